/*
 * Leads the player through the tutorial pages, one tap at a time. init collects an image per PAGES
 * row, swaps the pictures if the device is not Japanese, and fades in the first page and the veil.
 * Each accepted tap fades the current page out and the next one in; the last page and the skip
 * button both end in finish, which fades the layer, turns the memo on and removes the layer.
 * GameManager's tutorial flag stays set for as long as the object lives.
 */
#include "Classes/Panels/TutorialLayer.h"

#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/MemoManager.h"
#include "Classes/Manager/Progress.h"
#include "Classes/Panels/FrameLayer.h"
#include "Classes/Scenes/GameScene.h"

namespace Names = Constants::TutorialLayer;

namespace {

constexpr Opacity VEIL_OPACITY = 204;
constexpr float LEAVE_TIME = 0.5f;

struct Page {
    const char* node;
    const char* english;
    const char* korean;
};

// Rows stand in display order, and localize pairs them with pages by index, so both must keep the
// same order and length.
constexpr Page PAGES[] = {
    {Names::TAP, TutorialLayer::EN_SINGLE_TOUCH_ICON, "tutorial_kor_1.png"},
    {Names::PRESS_HOLD, TutorialLayer::EN_DOUBLE_TOUCH_ICON, "tutorial_kor_2.png"},
    {Names::SWIPE, TutorialLayer::EN_LONG_TOUCH_ICON, "tutorial_kor_3.png"},
    {Names::MUSIC, TutorialLayer::EN_MUSIC_ICON, "tutorial_kor_4.png"},
    {Names::MEMO, TutorialLayer::EN_MEMO_ICON, "tutorial_kor_5.png"},
    {Names::HINT, TutorialLayer::EN_HINT_ICON, "tutorial_kor_6.png"},
};

}  // namespace

TutorialLayer::TutorialLayer() {
    GameManager::getInstance()->setTutorialFlg(true);
}

TutorialLayer::~TutorialLayer() {
    GameManager::getInstance()->setTutorialFlg(false);
    // The tutorial may be destroyed when no game screen is current, hence the null check.
    if (auto* screen = GameScene::current()) screen->setVisibleAds();
}

bool TutorialLayer::init() {
    if (!BaseLayer::init()) return false;
    root = addSceneFile(*this, Names::NAME);
    setContentSize(root->getContentSize());
    complete(ConditionType::OPENING_SEEN);

    for (const Page& page : PAGES) pages.push_back(root->get<ImageView>(page.node));
    if (!isJapanese()) localize();
    pages.front()->run(easeInOut(sequence(delay(1), fadeIn(1))));
    run(easeInOut(fadeTo(1, VEIL_OPACITY)));

    Widget* skip = root->get("skip");
    skip->setOpacity(TRANSPARENT);
    skip->runAfter(2, fadeIn(1));
    setWidgetEvent(skip, [this] {
        GameManager::getInstance()->createTouchBlockLayer(LEAVE_TIME);
        finish();
    });
    touchArea = root->get(ObjectName::TOUCH);
    setWidgetEvent(touchArea, [this] { turnPage(); });
    return true;
}

void TutorialLayer::localize() {
    const bool korean = deviceLanguage() == Language::KOREAN;
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->loadTexture(korean ? PAGES[i].korean : PAGES[i].english);
}

void TutorialLayer::turnPage() {
    // The index test comes first, since after the last page pageIndex equals pages.size() and must
    // not be used as an index. A page still fading in is not yet opaque, so it can't be tapped
    // away.
    if (pageIndex == pages.size() || pages[pageIndex]->getOpacity() != OPAQUE) return;
    touchArea->setTouchEnabled(false);
    pages[pageIndex]->run(sequence(easeInOut(fadeOut(1)), [this] {
        touchArea->setTouchEnabled(true);
        if (++pageIndex == pages.size()) return finish();
        pages[pageIndex]->runAfter(0.5, fadeIn(1));
    }));
}

void TutorialLayer::finish() {
    root->run(fadeOut(LEAVE_TIME));
    run(sequence(
        fadeOut(LEAVE_TIME), [] { MemoManager::getInstance()->setEnabled(true); }, removeSelf()));
}

void TutorialLayer::showFrameLayer() {
    auto* frame = FrameLayer::createWithText(FrameLayer::FrameType::ONE_BUTTON, MessageConstants::FrameLayer::HINT_MENU,
                                             FrameLayer::fileName::HINT);
    frame->setTouchEvent([overlay = RefPtr(this)] { overlay->runAfter(1.1, removeSelf()); });
}
