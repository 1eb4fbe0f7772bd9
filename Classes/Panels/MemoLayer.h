#pragma once

#include <optional>

#include "Classes/Common/BaseLayer.h"

/// The notes pad: a sheet to draw and type on, which slides in from the right. It keeps its notes for as long as its
/// screen lasts, and saves nothing.
class MemoLayer : public BaseLayer, private EditBoxDelegate {
public:
    /// Its name among the screen's children.
    static constexpr char NODE_NAME[] = "MemoLayer";

    /// A new pad slides in by itself.
    static MemoLayer* create() { return make<MemoLayer>(); }
    bool init() override;

    void show();
    void close();
    /// Undoes the last stroke.
    void remove();
    /// Clears the strokes and the text.
    void removeAll();
    /// Dims every tool but one.
    void lightupButton(Widget* lit);
    void insertLine() {}

    bool hitTest(Vec2 /*screenPoint*/) const override { return isVisible(); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    // The sheet lies above any on-screen keyboard as it is.
    virtual void keyboardWillShow(const KeyboardNotification& /*notification*/) {}
    virtual void keyboardDidShow(const KeyboardNotification& /*notification*/) {}
    virtual void keyboardWillHide(const KeyboardNotification& /*notification*/) {}
    virtual void keyboardDidHide(const KeyboardNotification& /*notification*/) {}

private:
    struct Pen {
        Color color;
        float width = 0;
    };
    static constexpr Pen PENCIL{.color = Color::BLACK, .width = 3};
    /// It paints the sheet's colour, so its strokes can be undone like any other.
    static constexpr Pen ERASER{.color = Color::WHITE, .width = 15};

    void setupTools();
    void setupPen(Widget* button, Pen chosen);
    void createEditBox(Node& sheet);
    DrawNode* addToStroke();
    void finishStroke();
    void editBoxEditingDidBegin(EditBox*) override;
    void editBoxEditingDidEnd(EditBox*) override;

    Node* root = nullptr;
    Widget* toolBar = nullptr;
    /// Each of its children is tagged with the number of the stroke that it is a piece of.
    Sketch* strokes = nullptr;
    Text* label = nullptr;
    Widget* doneButton = nullptr;
    EditBox* editBox = nullptr;

    Color penColor = PENCIL.color;
    float penWidth = PENCIL.width;
    bool isEditing = false;
    Vec2 beganPoint;
    std::optional<Vec2> lastPoint;
    /// Above 0 once the current touch has drawn a line.
    int moveCount = 0;
    int strokeCount = 0;
};
