#pragma once

#include "Classes/Panels/PageLayer.h"

/// The band along the bottom of the opening in which the story is typed, piece by piece. It turns the opening's frames
/// as it goes, and ends the opening after its last piece.
class SentenceLayer : public BaseLayer {
public:
    /// `texts` and `pictures` are lists, with one entry for each piece.
    static SentenceLayer* createWithText(const std::string& texts, const std::string& pictures,
                                         const std::string& separator) {
        return makeWith<SentenceLayer>(
            [&](SentenceLayer& box) { return box.initWithText(texts, pictures, separator); });
    }
    bool initWithText(const std::string& texts, const std::string& pictures, const std::string& separator);

    /// One tick of the letter timer.
    void update(float delta) override;
    using BaseLayer::onTouchBegan;
    /// A tap on the opening: hurries the typing, or goes on from where it rests.
    bool onTouchBegan();

    void readAgain();
    void close();
    void showKeywordLayer() {}

private:
    Button* createButton(Vec2 position, const std::string& title, Callback callback);
    void setText(const std::string& texts, const std::string& pictures, const std::string& separator);
    void startTyping(float firstDelay);
    void waitForTap();
    /// Lets the piece fade away, and types the next once the opening has had time to change its frame.
    void runSlideAnimation();
    void endOpening();

    Button* closeButton = nullptr;
    Button* replayButton = nullptr;
    /// Blinks while the text waits for a tap.
    Button* waitMark = nullptr;
    Layer* container = nullptr;
    std::vector<RefPtr<PageLayer>> pieces;
    std::size_t pieceIndex = 0;
};
