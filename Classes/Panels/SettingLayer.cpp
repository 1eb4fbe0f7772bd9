/*
 * Shows three switches, for sound effects, music and vibration, and stores each change as soon as
 * it is tapped. The name of a switch's widget is the key to its setting: the same name selects
 * what to read, what to save and how to draw it. No state is kept in the layer, so the stored
 * settings alone decide what is on.
 */
#include "Classes/Panels/SettingLayer.h"

#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/SoundManager.h"

namespace Names = Constants::SettingLayer;
namespace ObjectName = ObjectConstants::ObjectName;

namespace {

constexpr char VIBRATION[] = "vib";
constexpr char ON_MARK[] = "on";
constexpr Vec2 KNOB_ON{127, 60};
constexpr Vec2 KNOB_OFF{70, 60};
constexpr float SLIDE_TIME = 0.2f;

// The switches know two volumes: 0 becomes full, and any other value becomes 0.
int toggled(int volume) {
    return volume == 0 ? DataManager::FULL_VOLUME : 0;
}

}  // namespace

bool SettingLayer::init() {
    if (!BaseLayer::init()) return false;
    Node* root = addSceneFile(*this, Names::NAME);
    setWidgetEvent(root->get(Names::CLOSE), [this] {
        playClick(SoundManager::fileName::NO_BTN);
        removeFromParent();
    });
    for (const char* name : {Names::SE, Names::BGM, VIBRATION}) setupButton(root->get(name));
    return true;
}

void SettingLayer::setupButton(Widget* widget) {
    const bool on = getFlg(widget->getName());
    widget->get(ON_MARK)->setVisible(on);
    widget->get(ObjectName::BUTTON)->setPosition(on ? KNOB_ON : KNOB_OFF);
    // The caption is a picture in Japanese and a text label in other languages; just one of the
    // two is visible.
    widget->get(ObjectName::IMAGE)->setVisible(isJapanese());
    widget->get(Names::LABEL)->setVisible(!isJapanese());
    setWidgetEvent(widget, [widget] { toggle(widget); });
}

void SettingLayer::toggle(Widget* widget) {
    setFlg(widget->getName());
    // The state is read back after the change, so the sound, the mark and the knob all follow what
    // was stored.
    const bool on = getFlg(widget->getName());
    playClick(on ? SoundManager::fileName::SE_ON : SoundManager::fileName::SE_OFF);
    // The wait is as long as the knob's slide, so a second tap can't start a new move during the
    // first.
    ignoreTapsFor(widget, SLIDE_TIME);
    widget->get(ON_MARK)->setVisible(on);
    widget->get(ObjectName::BUTTON)->run(easeInOut(moveTo(SLIDE_TIME, on ? KNOB_ON : KNOB_OFF)));
}

// A volume counts as on only when it is exactly full. A name that isn't known counts as off.
bool SettingLayer::getFlg(const std::string& name) {
    const DataManager* settings = DataManager::getInstance();
    if (name == Names::SE) return settings->getSeVolume() == DataManager::FULL_VOLUME;
    if (name == Names::BGM) return settings->getBgmVolume() == DataManager::FULL_VOLUME;
    return name == VIBRATION && settings->isVib();
}

void SettingLayer::setFlg(const std::string& name) {
    DataManager* settings = DataManager::getInstance();
    if (name == Names::SE) {
        settings->saveSeVolume(toggled(settings->getSeVolume()));
        logDebug("%d", settings->getSeVolume());
    } else if (name == Names::BGM) {
        settings->saveBgmVolume(toggled(settings->getBgmVolume()));
        // The playing music changes at once, so the new value must be saved before `getFlg` reads
        // it. Switched on, it plays at the default music volume, not at `FULL_VOLUME`.
        director().audio().setMusicVolume(getFlg(name) ? SoundManager::getInstance()->getDefaultBgmVolume() : 0);
    } else if (name == VIBRATION) {
        settings->saveVibFlg(!settings->isVib());
    }
}
