/*
 * Shows one hint on a black layer and adds to the saved count of hints. The constructor and
 * destructor keep the game manager's hint flag in step with the layer's lifetime, so no path that
 * destroys the layer needs to clear it. `init` fills in the number and the text, and the close
 * button removes the layer.
 */
#include "Classes/Panels/HintViewLayer.h"

#include "Classes/Common/Common.h"
#include "Classes/Manager/CsvManager.h"
#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/SoundManager.h"
#include "Classes/Scenes/GameScene.h"

namespace Names = Constants::HintViewLayer;

namespace {

constexpr char NUMBER_LABEL[] = "no";
constexpr float TEXT_SCALE = 0.95f;
constexpr float TOO_WIDE = 620;
constexpr int TOO_WIDE_WARNINGS = 5;

/// A table's field can't hold a comma, so its first asterisk stands for one.
std::string withComma(std::string text) {
    if (const auto star = text.find('*'); star != std::string::npos) text[star] = ',';
    return text;
}

// Text of 620 or wider is still shown as it is. The log line, repeated to stand out, only names
// the hint to shorten.
void showText(Text& label, const Hint& hint) {
    label.setString(withComma(hint.getHintText()));
    label.setScale(TEXT_SCALE);
    if (label.getContentSize().width < TOO_WIDE) return;
    for (int i = 0; i < TOO_WIDE_WARNINGS; ++i) logDebug("はみだし%d", hint.getHintId());
}

}  // namespace

HintViewLayer::HintViewLayer() {
    GameManager::getInstance()->setHintViewFlg(true);
}

HintViewLayer::~HintViewLayer() {
    GameManager::getInstance()->setHintViewFlg(false);
}

// The hint must not be null. The count goes up each time a layer opens, with no check for a hint
// seen before.
bool HintViewLayer::init(const Hint* hint) {
    if (!BaseLayer::init(Color::BLACK)) return false;
    DataManager::getInstance()->saveHintCount(Tarn::Common::countUp(DataManager::getInstance()->getHintCount()));
    SoundManager::getInstance()->resumptionMusci();
    // The reward for a video may arrive after the player has left for another screen.
    if (GameScene* screen = GameScene::current()) screen->setVisibleAds(/*onHeader=*/false, /*onFooter=*/false);
    CsvManager::getInstance()->getCsvData(CsvConstants::FileName::HINT)->output();

    Node* root = addSceneFile(*this, Names::NAME);
    root->get<Text>(NUMBER_LABEL)->setString(Tarn::Common::to_string(hint->getHintId()));
    Widget* note = root->get(Names::TEXTURE);
    showText(*note->get<Text>(Names::TEXT), *hint);
    setWidgetEvent(note->get(Names::CLOSE), [this] { close(); });
    return true;
}

// Removal may destroy the layer, so nothing after it may touch a member.
void HintViewLayer::close() {
    removeFromParent();
    playClick(SoundManager::fileName::NO_BTN);
}
