/*
 * A box for typing, and the listener that it reports to. Editing begins with a tap or a call of
 * beginEditing, and ends when focusLost is called. The text lives in the label alone, so the caret
 * has to be kept in step with each change to it.
 */
#pragma once

#include "Engine/Input/Keyboard.h"
#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/Text.h"

namespace engine {

class EditBox;

// Hears of an edit box's editing. The methods do nothing by default, so a listener overrides just
// those it needs.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox*) {}
};

/// A box to type lines of text into. A tap on it starts the editing; Escape, or a tap anywhere else, ends it.
class EditBox : public ImageView, private TextReceiver {
public:
    static EditBox* create(Size size, const std::string& background) { return make<EditBox>(size, background); }
    bool init() override { return init({}, ""); }
    bool init(Size size, const std::string& background);
    ~EditBox() override;

    const std::string& getText() const { return label->getString(); }
    // Puts the caret at the end.
    void setText(const std::string& text);
    /// In letters.
    void setMaxLength(std::size_t length) { maxLength = length; }
    void setFontSize(float size) { label->setFontSize(size); }
    void setFontColor(Color color) { label->setTextColor(color); }
    // The box does not own the listener, which has to live for as long as it is set here; null
    // means none.
    void setDelegate(EditBoxDelegate* listener) { delegate = listener; }

    void beginEditing();
    bool isEditing() const { return editing; }

protected:
    void notify(TouchEvent event) override;
    void drawChildren(Renderer& renderer, const DrawState& state) override;

private:
    // Takes as many leading letters as the maximum length leaves room for, and puts them at the
    // caret.
    void insertText(const std::string& text) override;
    void pressKey(Key key) override;
    bool containsScreenPoint(Vec2 point) const override { return hitTest(point); }
    void focusLost() override;

    void replace(std::size_t from, std::size_t to, std::string_view text);
    std::size_t previousLetter() const;
    std::size_t nextLetter() const;

    RefPtr<Text> label;
    EditBoxDelegate* delegate = nullptr;
    std::size_t maxLength = std::string::npos;
    /// A byte offset into the text.
    std::size_t caret = 0;
    bool editing = false;
};

}  // namespace engine
