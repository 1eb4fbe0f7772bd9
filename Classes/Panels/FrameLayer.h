#pragma once

#include "Classes/Common/BaseLayer.h"

/// The icons and button titles of framed dialogs.
struct DialogKit {
    struct fileName {
        static constexpr char ESCAPE[] = "iconmonstr-handshake-6-240.png";
        static constexpr char HINT[] = "iconmonstr-light-bulb-18-240-2.png";
        static constexpr char WARNING[] = "iconmonstr-warning-3-240.png";
        static constexpr char CLEAR[] = "clear.png";
    };
    static constexpr char EN_YES[] = "Yes";
    static constexpr char EN_NO[] = "No";
    static constexpr char EN_OK[] = "OK";
    static constexpr char BORING[] = "Boring";
};

/// The modal message dialog. It puts itself on the current screen, and any of its buttons closes it. At language
/// code 9 a message that one of the scene file's pictures stands for is shown by that picture alone.
class FrameLayer : public BaseLayer, public DialogKit {
public:
    enum class FrameType { NO_BUTTON, ONE_BUTTON, TWO_BUTTONS };

    static FrameLayer* createWithText(FrameType type, const std::string& text, const std::string& iconFile);
    /// A message in the device's language, with an OK button.
    static FrameLayer* createNotice(const Translations& message, const std::string& iconFile);
    bool initWithText(FrameType type, const std::string& text, const std::string& iconFile);

    /// Replaces the text, the button titles and the picture that goes with the message.
    void setMessage(const std::string& message);
    /// What "Yes", or the only button, does before the frame closes.
    void setTouchEvent(Callback callback);
    /// What "No" does in place of closing the frame.
    void setTouchEventNo(Callback callback);
    void runAnimation(bool open);
    /// Holds everything that is seen.
    Widget* getFrameNode() const { return frame; }

private:
    static void setWidgetEvent(Widget* button, Callback callback);
    void show();
    void createButtons();
    void setup(FrameType type);
    void hiddenButtons();
    void hiddenNoButton();
    void showPictureOf(const std::string& message);
    void fitText();

    Button* yesButton = nullptr;
    Button* noButton = nullptr;
    Widget* closeButton = nullptr;
    Widget* frame = nullptr;
    Text* label = nullptr;
};
