#pragma once

#include "Classes/Common/Prelude.h"
#include "Classes/Common/Singleton.h"

/// Two effects that cover the whole screen: an iris wipe and a video.
class Animator {
public:
    static Animator* getInstance() { return singleton(obj); }

    /// Adds an iris to `parent`. One that opens removes itself afterwards; one that only closes stays. Asked for both,
    /// it covers the parent at once, stays shut for the given time and a second more, and opens.
    void clipping(bool open, bool close, float seconds, Node* parent);
    /// Plays a video over the current screen, with input blocked, and removes it when the time is up.
    void showMovie(const std::string& file, float seconds);

private:
    static inline Animator* obj = nullptr;
};
