/*
 * Holds a freehand sketch and a typed text on one sheet that slides in from the right. The touch
 * handlers turn a finger's path into small DrawNodes, each tagged with the number of its stroke,
 * which is what lets remove() undo a whole stroke. Typed text lives in the edit box and is copied
 * to the label when editing ends, while isEditing keeps the touches from drawing. Closing only
 * hides the pad, so its contents are still there at the next show().
 */
#include "Classes/Panels/MemoLayer.h"

#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/SoundManager.h"

namespace ObjectName = ObjectConstants::ObjectName;

namespace {

constexpr float SLIDE_TIME = 0.3f;
constexpr float PAPER_VOLUME = 0.7f;
constexpr float TOOL_BAR_Y = -100;
constexpr Opacity DIMMED_TOOL = 51;
constexpr Opacity LINE_OPACITY = 216;
constexpr int STROKES_Z = 20;
constexpr int DONE_BUTTON_Z = 110;

constexpr Size EDIT_BOX_SIZE{640, 250};
constexpr float EDIT_BOX_TOP = 1126;
constexpr int EDIT_BOX_TAG = -2;
constexpr std::size_t MOST_LETTERS = 1000;
constexpr float FONT_SIZE = 30;
constexpr Size TEXT_AREA{630, 2272};
constexpr float TEXT_TOP = 1116;
/// Taller text is scaled down to stay clear of the tool bar.
constexpr float TALLEST_TEXT = 936;

}  // namespace

bool MemoLayer::init() {
    if (!BaseLayer::init()) return false;
    setName(NODE_NAME);
    root = addSceneFile(*this, "MemoLayer.csb");
    Widget* sheet = root->get(ObjectName::BACK);
    strokes = Sketch::create();
    strokes->setContentSize(sheet->getContentSize());
    sheet->addChild(strokes, STROKES_Z);
    createEditBox(*sheet);
    setupTools();

    setPositionX(getContentSize().width);
    // show() returns at once for a visible pad, so it must be hidden before that call.
    setVisible(false);
    show();
    return true;
}

void MemoLayer::createEditBox(Node& sheet) {
    editBox = EditBox::create(EDIT_BOX_SIZE, Constants::ImageFileName::WHITE);
    editBox->setAnchorPoint({0, 1});
    editBox->setPosition({0, EDIT_BOX_TOP});
    editBox->setMaxLength(MOST_LETTERS);
    editBox->setFontSize(FONT_SIZE);
    editBox->setFontColor(Color::BLACK);
    editBox->setDelegate(this);
    editBox->setTag(EDIT_BOX_TAG);
    editBox->setVisible(false);
    sheet.addChild(editBox);

    label = root->get<Text>(ObjectName::LABEL);
    label->setTextAreaSize(TEXT_AREA);
    label->setPositionY(TEXT_TOP);
    doneButton = root->get(ObjectName::CLOSE);
    doneButton->setGlobalZOrder(DONE_BUTTON_Z);
    doneButton->setLocalZOrder(DONE_BUTTON_Z);
}

void MemoLayer::setupTools() {
    toolBar = root->get(ObjectName::OBJ);
    toolBar->setPositionY(TOOL_BAR_Y);
    setupPen(toolBar->get(ObjectName::BLACK), PENCIL);
    setupPen(toolBar->get(ObjectName::WHITE), ERASER);
    setWidgetEvent(toolBar->get(ObjectName::LABEL), [this] { editBox->beginEditing(); });
    setWidgetEvent(toolBar->get(ObjectName::BACK), [this] { remove(); });
    setWidgetEvent(toolBar->get(ObjectName::TRASH), [this] { removeAll(); });
    setWidgetEvent(toolBar->get(ObjectName::CLOSE), [this] { close(); });
}

void MemoLayer::setupPen(Widget* button, Pen chosen) {
    setWidgetEvent(button, [this, button, chosen] {
        penColor = chosen.color;
        penWidth = chosen.width;
        toolBar->get(ObjectName::IMAGE)->setPosition(button->getPosition());
    });
}

void MemoLayer::lightupButton(Widget* lit) {
    using namespace ObjectName;
    // All five are dimmed before one is lit, since the lit button may be among them. The close
    // button is left as it is.
    for (const char* tool : {LABEL, TRASH, BLACK, WHITE, BACK}) toolBar->get(tool)->setOpacity(DIMMED_TOOL);
    lit->setOpacity(OPAQUE);
}

void MemoLayer::show() {
    // A pad that is still sliding out counts as visible, so it cannot be called back until it has
    // gone.
    if (isVisible()) return;
    GameManager::getInstance()->createTouchBlockLayer(SLIDE_TIME);
    // Stays raised until the slide has ended.
    GameManager::isTouch = true;
    setVisible(true);
    root->setOpacity(TRANSPARENT);
    root->run(easeInOut(fadeIn(SLIDE_TIME)));
    run(sequence(easeInOut(moveTo(SLIDE_TIME, {0, 0})), [] { GameManager::isTouch = false; }));
    playEffect(SoundManager::fileName::PAPER, {.volume = PAPER_VOLUME});
}

void MemoLayer::close() {
    playEffect(SoundManager::fileName::PAPER, {.volume = PAPER_VOLUME});
    GameManager::getInstance()->createTouchBlockLayer(SLIDE_TIME);
    root->run(easeInOut(fadeOut(SLIDE_TIME)));
    run(sequence(easeInOut(moveTo(SLIDE_TIME, {getContentSize().width, 0})), [this] { setVisible(false); }));
}

bool MemoLayer::onTouchBegan(const Touch& touch) {
    beganPoint = touch.location;
    return BaseLayer::onTouchBegan(touch);
}

void MemoLayer::onTouchMoved(const Touch& touch) {
    // The first move only records a point, so a line starts there and not where the finger landed.
    // After a touch at (10, 10), moves to (12, 10) and (15, 10) draw one segment, from 12 to 15.
    if (lastPoint && touch.location != beganPoint && !isEditing) {
        DrawNode* segment = addToStroke();
        segment->setOpacity(LINE_OPACITY);
        segment->drawSegment(*lastPoint, touch.location, penWidth, penColor);
        // Adds up line widths, not moves. onTouchEnded() only asks whether the sum is still 0.
        moveCount += static_cast<int>(segment->getLineWidth());
    }
    lastPoint = touch.location;
}

void MemoLayer::onTouchEnded(const Touch& touch) {
    // A touch that drew no line leaves a dot, which is a stroke of its own and can be undone like
    // one.
    if (moveCount == 0 && !isEditing) addToStroke()->drawDot(touch.location, penWidth, penColor);
    finishStroke();
}

void MemoLayer::onTouchCancelled(const Touch&) {
    // Or the next touch would join its line to this one.
    if (lastPoint) finishStroke();
}

DrawNode* MemoLayer::addToStroke() {
    auto* piece = DrawNode::create();
    // The pieces of one stroke share this number, because it rises only in finishStroke().
    piece->setTag(strokeCount);
    strokes->addChild(piece);
    return piece;
}

void MemoLayer::finishStroke() {
    ++strokeCount;
    logDebug("count %d", moveCount);
    logDebug("draw count %d", strokeCount);
    moveCount = 0;
    lastPoint.reset();
}

void MemoLayer::remove() {
    logDebug("%d", strokeCount);
    if (strokeCount == 0) return;
    // With strokes 0, 1 and 2 drawn the count falls from 3 to 2, and pieces tagged 2 are taken off
    // the end until one tagged 1 is met. Looking at the last piece is enough, since pieces are
    // added in the order of their strokes.
    --strokeCount;
    const auto& pieces = strokes->getChildren();
    while (!pieces.empty() && pieces.back()->getTag() >= strokeCount) pieces.back()->removeFromParent();
}

void MemoLayer::removeAll() {
    label->setString("");
    // The edit box has to be emptied along with the label, or the end of the next typing would
    // bring the old text back.
    editBox->setText("");
    playEffect(SoundManager::fileName::TRASH);
    ignoreTapsFor(toolBar->get(ObjectName::TRASH), 1);
    logDebug("%d", strokeCount);
    strokes->removeAllChildren();
    // Restarts the numbering, so that it again matches the pieces on the now empty sheet.
    strokeCount = 0;
}

void MemoLayer::editBoxEditingDidBegin(EditBox*) {
    doneButton->setVisible(true);
    doneButton->setOpacity(TRANSPARENT);
    doneButton->run(fadeIn(0.2f));
    editBox->setVisible(true);
    label->setVisible(false);
    // From here on touches neither draw lines nor leave dots.
    isEditing = true;
}

void MemoLayer::editBoxEditingDidEnd(EditBox*) {
    editBox->setVisible(false);
    doneButton->setVisible(false);
    label->setVisible(true);
    label->setString(editBox->getText());
    const float height = label->getTextSize().height;
    // Text 1872 high is shown at 936 / 1872 = 0.5, and text of up to 936 keeps its full size.
    label->setScale(height > TALLEST_TEXT ? TALLEST_TEXT / height : 1);
    // The tap that ended the typing must leave no dot. If it was on the text button, typing has begun again.
    runAfter(0.1, [this] { isEditing = editBox->isEditing(); });
}
