/*
 * Builds a message dialog from its scene file, puts it on the current layer and removes it when it
 * is closed. `initWithText` finds the nodes, wires the buttons, trims them to the frame type and
 * opens the frame. A caller may then change the text with `setMessage` and the buttons' actions
 * with the two setters. Closing goes through `runAnimation(false)`, and an action that skips it
 * leaves the dialog up.
 */
#include "Classes/Panels/FrameLayer.h"

#include <algorithm>

#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Manager/SoundManager.h"

namespace Names = Constants::FrameLayer;
namespace Messages = MessageConstants::FrameLayer;
namespace ObjectName = ObjectConstants::ObjectName;

namespace {

// This name is looked up in the frame and also in each of the two buttons.
constexpr char HINT_PICTURE[] = "hint";
constexpr float HUNT_MESSAGE_SCALE = 1.2f;

struct MessagePicture {
    const char* node;
    const char* message;
};
// Pairs a node of the frame with the message that it stands for. `isPictured` and `showPictureOf`
// both read this table, so a new picture needs only a new row and its node.
constexpr MessagePicture MESSAGE_PICTURES[] = {
    {HINT_PICTURE, Messages::HINT_MOVIE}, {"restart", Messages::NEW_GAME}, {"item", Messages::ITEM_MAX},
    {"movie", Messages::NOT_HINT_MOVIE},  {"bonus", Messages::GINGER},
};

bool isPictured(const std::string& message) {
    return std::ranges::any_of(MESSAGE_PICTURES,
                               [&](const MessagePicture& picture) { return message == picture.message; });
}

/// At this language the scene file's pictures carry the messages that they stand for, and the buttons' pictures
/// their titles. A message that none stands for is written out, or the dialog would ask nothing.
std::string unlessPictured(const std::string& text) {
    return isJapanese() && isPictured(text) ? "" : text;
}

std::string buttonTitle(const char* title) {
    return isJapanese() ? "" : title;
}

}  // namespace

FrameLayer* FrameLayer::createWithText(FrameType type, const std::string& text, const std::string& iconFile) {
    return makeWith<FrameLayer>([&](FrameLayer& layer) { return layer.initWithText(type, text, iconFile); });
}

// The frame starts with the English text, which stands at every language but the two tested here.
FrameLayer* FrameLayer::createNotice(const Translations& message, const std::string& iconFile) {
    FrameLayer* frame = createWithText(FrameType::ONE_BUTTON, message.english, iconFile);
    // Relabelled as every translated frame is, which also gives its button the translated titles.
    if (frame && (isJapanese() || deviceLanguage() == Language::KOREAN)) frame->setMessage(translated(message));
    return frame;
}

bool FrameLayer::initWithText(FrameType type, const std::string& text, const std::string& iconFile) {
    if (!BaseLayer::init()) return false;
    frame = addSceneFile(*this, Names::NAME)->get(Names::FRAME);
    frame->setOpacity(TRANSPARENT);
    frame->get<ImageView>(Names::IMAGE)->loadTexture(iconFile);
    // The text doubles as a switch: when it equals this node's own name, the node is shown.
    frame->get(ObjectName::AD)->setVisible(text == ObjectName::AD);
    label = frame->get<Text>(Names::TEXT);
    label->setString(unlessPictured(text));
    if (text == Messages::GINGER || text == Messages::EN_GINGER) label->setScale(HUNT_MESSAGE_SCALE);
    // Not every caller goes on to `setMessage`, and the frame would be blank.
    if (isJapanese()) showPictureOf(text);

    // This must come before `setup` and `runAnimation`, which use the button pointers that it
    // fills in.
    createButtons();
    setup(type);
    runAnimation(/*open=*/true);
    show();
    return true;
}

// The frame has a parent from here on, so callers must not add it again.
void FrameLayer::show() {
    currentLayer()->addChild(this, ZOrder::MESSAGE_FRAME);
}

void FrameLayer::createButtons() {
    const auto closeOnTap = [this](Widget* button, const char* sound) {
        setWidgetEvent(button, [this, sound] {
            runAnimation(/*open=*/false);
            playClick(sound);
        });
    };
    closeOnTap(yesButton = frame->get<Button>(Names::YES), SoundManager::fileName::YES_BTN);
    closeOnTap(noButton = frame->get<Button>(Names::NO), SoundManager::fileName::NO_BTN);
    closeOnTap(closeButton = frame->get(ObjectName::CLOSE), SoundManager::fileName::NO_BTN);
    if (isJapanese()) return;
    yesButton->setTitleText(EN_YES);
    noButton->setTitleText(EN_NO);
}

// A frame of two buttons stays as the scene file lays it out.
void FrameLayer::setup(FrameType type) {
    if (type == FrameType::NO_BUTTON) hiddenButtons();
    if (type == FrameType::ONE_BUTTON) hiddenNoButton();
}

// With no button left to tap, the caller has to close the frame with `runAnimation(false)`. The
// last part is a child that bears the frame's own name, so the outer node and its label stay in
// view, and the label moves to the middle.
void FrameLayer::hiddenButtons() {
    for (Widget* part : std::array<Widget*, 4>{yesButton, noButton, closeButton, frame->get(Names::FRAME)}) {
        part->setVisible(false);
    }
    label->setPositionY(frame->getContentSize().centre().y);
}

void FrameLayer::hiddenNoButton() {
    noButton->setVisible(false);
    closeButton->setVisible(false);
    yesButton->setPositionX(frame->getContentSize().centre().x);
    yesButton->setTitleText(EN_OK);
}

// The button is used again after the callback, so a callback must not destroy the frame at once.
// `runAnimation` leaves the removal to an action.
void FrameLayer::setWidgetEvent(Widget* button, Callback callback) {
    button->onTap([button, callback = std::move(callback)] {
        callback();
        ignoreTapsFor(button, 1);
    });
}

// Takes the place of the closing action from `createButtons`, so it has to play the click and
// close the frame itself.
void FrameLayer::setTouchEvent(Callback callback) {
    setWidgetEvent(yesButton, [this, callback = std::move(callback)] {
        playClick(SoundManager::fileName::YES_BTN);
        callback();
        runAnimation(/*open=*/false);
    });
}

// The frame stays open unless the callback closes it.
void FrameLayer::setTouchEventNo(Callback callback) {
    setWidgetEvent(noButton, [callback = std::move(callback)] {
        playClick(SoundManager::fileName::YES_BTN);
        callback();
    });
}

// Both fades take no time. Opening undoes the transparency set in `initWithText`; closing turns
// off "Yes" and "No" before the layer removes itself.
void FrameLayer::runAnimation(bool open) {
    GameManager::getInstance()->createTouchBlockLayer(0);
    yesButton->setTouchEnabled(open);
    noButton->setTouchEnabled(open);
    frame->run(open ? fadeIn(0) : sequence(fadeOut(0), [this] { removeFromParent(); }));
}

void FrameLayer::setMessage(const std::string& message) {
    label->setString(unlessPictured(message));
    yesButton->setTitleText(buttonTitle(EN_YES));
    noButton->setTitleText(buttonTitle(EN_NO));
    const bool offersHint = message == Messages::HINT_MOVIE;
    // Each button holds a hint picture and a plain one. The hint offer shows the first at any
    // language; other messages show the second, and only in Japanese.
    for (Button* button : {yesButton, noButton}) {
        button->get(HINT_PICTURE)->setVisible(offersHint);
        button->get(Names::IMAGE)->setVisible(isJapanese() && !offersHint);
    }
    showPictureOf(message);
    fitText();
}

// Every row is set, not just the match, so the last message's picture is cleared. A message that
// isn't in the table hides them all.
void FrameLayer::showPictureOf(const std::string& message) {
    for (const MessagePicture& picture : MESSAGE_PICTURES) {
        frame->get(picture.node)->setVisible(message == picture.message);
    }
}

void FrameLayer::fitText() {
    const double screenWidths = double{label->getContentSize().width} / getContentSize().width;
    if (screenWidths > 1) label->setScale(static_cast<float>(2 - screenWidths * 1.05));
}
