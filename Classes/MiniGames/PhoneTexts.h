#pragma once

#include "Classes/Common/Prelude.h"

// Texts on the phone's screens, which speak Japanese at that language and English at any other.

inline const char* inDeviceLanguage(const char* japanese, const char* english) {
    return isJapanese() ? japanese : english;
}

/// Puts a message on a label and blinks it three times, so that it is not missed.
void blinkMessage(Text* label, const std::string& message);

/// Warns on a label in red for a moment, blinking, and then shows its usual text in black again.
void warnOnLabel(Text* label, const std::string& warning, const std::string& usual);
