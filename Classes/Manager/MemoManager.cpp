/*
 * While enabled, shows the notes pad found by name on the current layer, or adds a new one.
 */
#include "Classes/Manager/MemoManager.h"

#include "Classes/Manager/SceneManager.h"
#include "Classes/Panels/MemoLayer.h"

void MemoManager::show() {
    if (!enabled) return;
    if (auto* pad = dynamic_cast<MemoLayer*>(currentLayer()->getChildByName(MemoLayer::NODE_NAME))) {
        pad->show();
    } else {
        currentLayer()->addChild(MemoLayer::create(), ZOrder::NOTES_PAD);
    }
}
