/*
 * Edits the text of a label at a caret, which is a byte offset that moves by whole UTF-8 letters.
 * A finished tap takes the keyboard's focus, and typed text and keys then go through replace,
 * which changes the label, moves the caret and tells the delegate.
 */
#include "Engine/Widgets/EditBox.h"

#include "Engine/Core/Director.h"
#include "Engine/Core/Utf8.h"

namespace engine {
namespace {
constexpr float PADDING = 5;
constexpr float CARET_WIDTH = 2;
}  // namespace

bool EditBox::init(Size size, const std::string& background) {
    setContentSize(size);
    if (!background.empty()) setPicture(background, getLocalBox());
    setTouchEnabled(true);
    label = Text::create();
    label->setAnchorPoint({0, 0});
    label->setTextAreaSize({size.width - 2 * PADDING, size.height - 2 * PADDING});
    return true;
}

EditBox::~EditBox() {
    // The keyboard was given this object's address in beginEditing and must not keep it any
    // longer.
    director().keyboard().forget(this);
}

void EditBox::setText(const std::string& text) {
    label->setString(text);
    // The caret must not stay at an offset past the end of a shorter text. The delegate is not
    // told, and the maximum length is not applied.
    caret = text.size();
}

void EditBox::beginEditing() {
    // A tap during editing neither takes the focus again nor tells the delegate twice.
    if (std::exchange(editing, true)) return;
    director().keyboard().focus(this);
    if (delegate) delegate->editBoxEditingDidBegin(this);
}

void EditBox::focusLost() {
    editing = false;
    if (delegate) delegate->editBoxEditingDidEnd(this);
}

void EditBox::notify(TouchEvent event) {
    if (event == TouchEvent::ENDED) beginEditing();
    ImageView::notify(event);
}

void EditBox::insertText(const std::string& text) {
    std::size_t length = utf8::letters(getText()).size();
    std::string accepted;
    for (const std::string_view letter : utf8::letters(text)) {
        // With a maximum of 5 and 3 letters present, "abcd" adds only "ab".
        if (length++ < maxLength) accepted += letter;
    }
    replace(caret, caret, accepted);
}

void EditBox::pressKey(Key key) {
    // At the start of the text both ends of the range are equal, so replace changes nothing and
    // tells nobody.
    if (key == Key::BACKSPACE) replace(previousLetter(), caret, "");
    if (key == Key::DELETE) replace(caret, nextLetter(), "");
    if (key == Key::LEFT) caret = previousLetter();
    if (key == Key::RIGHT) caret = nextLetter();
    if (key != Key::RETURN) return;
    insertText("\n");
    if (delegate) delegate->editBoxReturn(this);
}

void EditBox::replace(std::size_t from, std::size_t to, std::string_view text) {
    if (from == to && text.empty()) return;
    label->setString(std::string(getText()).replace(from, to - from, text));
    caret = from + text.size();
    if (delegate) delegate->editBoxTextChanged(this, getText());
}

std::size_t EditBox::previousLetter() const {
    const auto before = utf8::letters(std::string_view(getText()).substr(0, caret));
    // After "aé" the caret is 3, and é takes two bytes, so this gives 1.
    return before.empty() ? caret : caret - before.back().size();
}

std::size_t EditBox::nextLetter() const {
    const auto after = utf8::letters(std::string_view(getText()).substr(caret));
    return after.empty() ? caret : caret + after.front().size();
}

void EditBox::drawChildren(Renderer& renderer, const DrawState& state) {
    // The text slides up as far as keeps the caret's line in the box.
    const Vec2 caretInLabel = label->getCaretPosition(caret);
    // A caret at -30 in the label puts the label at 35, and so the caret at 5, just inside the
    // padding.
    label->setPosition({PADDING, PADDING + std::max(-caretInLabel.y, 0.0f)});
    renderer.clipTo(state.toScreen.apply(getLocalBox()), [&] {
        label->visit(renderer, state);
        if (!editing || std::fmod(director().getTime(), 1) > 0.6) return;
        renderer.fill({label->getPosition() + caretInLabel, {CARET_WIDTH, label->getLineHeight()}},
                      {state.toScreen, state.tint * label->getTextColor()});
    });
    ImageView::drawChildren(renderer, state);
}

}  // namespace engine
