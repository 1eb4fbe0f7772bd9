#pragma once

#include <stdexcept>

#include "Classes/Common/Prelude.h"
#include "Classes/Data/ItemType.h"
#include "Engine/Core/MainLoop.h"

/// The game was not as a script or a test needed it to be.
struct Unexpected : std::runtime_error {
    Unexpected(const std::string& expected, const std::string& found)
        : std::runtime_error("expected " + expected + ", found " + found) {}
};

/// Plays the real game in place of a person: real touches, on a simulated 60 Hz clock. It is the engine's host, so
/// there is one at a time. Operations that can't be carried out throw `Unexpected`.
class Player {
public:
    enum class Drawing {
        /// Needs no display, and draws only for a screenshot.
        ON_REQUEST,
        /// In a window, as fast as it can.
        EVERY_FRAME,
        /// In a window, with sound, at the speed of the game.
        REAL_TIME,
    };
    static constexpr float FRAME = 1.0f / 60;
    static constexpr double LONGEST_BLOCK = 30;

    /// Readies the engine. The game does not start until `launch`, so that progress can be laid out first. While every
    /// frame is drawn, a `frameLog` path has each noted there, with "opened" and the top layer's class when a close-up
    /// opened in it, "saved" when progress was written, and the class of a screen that has just started running.
    explicit Player(Platform platform, Drawing drawing = Drawing::ON_REQUEST,
                    const std::filesystem::path& frameLog = {});

    /// Changes the progress that the game is to start from.
    void given(const Callback& layOutProgress);
    void launch();
    /// Leaves the game to the mouse until its window is closed.
    void handOver();

    /// One frame, which begins with `input` as a real one begins with the window's events.
    void step(const Callback& input = {});
    void wait(double seconds);
    /// Whether a touch would reach anything, and nothing that was held back is still to return.
    static bool isInputFree();
    void settle();

    void press(Vec2 point, TouchDispatcher::FingerId finger = 0);
    void move(Vec2 point, TouchDispatcher::FingerId finger = 0);
    void release(TouchDispatcher::FingerId finger = 0);
    void tap(Vec2 point);
    /// At the point nearest its centre where the node receives the touch.
    void tap(Node& node);
    /// A path as `findNode` takes it.
    void tap(const std::string& path);
    /// Taps the item's slot, unless it is selected.
    void select(ItemType item);
    /// Taps the selected slot again, which opens its close-up.
    void inspect(ItemType item);

    /// Whether a sound has started since the last touch began.
    bool hasHeard(const std::string& file) const;
    const std::vector<std::string>& getHeard() const { return *heard; }
    Image screenshot();

private:
    static Widget& slotOf(ItemType item);
    static std::size_t countCloseUps();
    /// For the frame log.
    std::string describeFrame(std::size_t closeUpsBefore, int savesBefore);

    Drawing drawing;
    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<int> saves = std::make_shared<int>(0);
    FrameLog frameLog;
    std::string lastScreen;
    Director engine;
    MainLoop loop;
    std::map<TouchDispatcher::FingerId, Vec2> fingers;
    bool hasGivens = false;
    bool launched = false;
};
