#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// What all locks share: buttons "1", "2" and so on change an input, and once that has been right for a moment the
/// lock completes its condition and leaves. A subclass says what a tap does and when the input is right.
class CombinationLock : public ObjectLayer {
public:
    using Numbers = std::vector<int>;

    void update(float delta) override;
    using ObjectLayer::close;
    /// Leaves as a solved lock does, whatever the input.
    void close() { onSolved(); }

protected:
    struct Frame {
        const char* scene = "";
        ConditionType solves{};
        /// Until this holds the right input opens nothing, so that a lock can't be guessed ahead of its clue.
        bool (*ready)() = [] { return true; };
        /// How long the player is held from the moment of solving, which covers the furniture's opening.
        float holdTime = 2;
        Floats floats = Floats::NO;
        /// An item that the lock takes from the bar once it has gone. It is spent on disk with the condition.
        ItemType spendsAfterPop = ItemType::NONE;
    };

    /// A lock's whole `init`, once its kind has taken its own tables.
    bool initLock(const Frame& lockFrame, std::size_t buttonCount);

    // `index` counts the buttons from 0.
    virtual void showInput(Button* /*button*/, int /*index*/) {}
    virtual void changeInput(Button* button, int index) = 0;
    virtual bool matchesAnswer() const = 0;
    /// Completes the condition, holds the player and pops the lock.
    virtual void onSolved();

    std::vector<Button*> buttons;

private:
    void setupButton(Button* button, int index);
    void keepPlayerHere(bool keep);

    Frame frame;
};
