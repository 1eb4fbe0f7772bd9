#pragma once

// The vocabulary of all game code: the engine's names, unqualified, and the shared constants.

#include "Classes/Constants/Constants.h"
#include "Classes/Constants/CsvConstants.h"
#include "Classes/Constants/MessageConstants.h"
#include "Classes/Constants/ObjectConstants.h"
#include "Engine/Engine.h"

using namespace engine;

inline Language deviceLanguage() {
    return director().platform().language;
}

/// At this language pictures stand in for messages, and scene files keep their own texts.
inline bool isJapanese() {
    return deviceLanguage() == Language::JAPANESE;
}

struct Translations {
    const char* english;
    const char* korean;
    const char* japanese;
};

/// The text for the device's language; English for any but the other two.
inline const char* translated(const Translations& text) {
    if (isJapanese()) return text.japanese;
    return deviceLanguage() == Language::KOREAN ? text.korean : text.english;
}
