#pragma once

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/Geometry.h"

/// Small helpers for text and numbers.
namespace Tarn::Common {

/// As a stream writes it; an enumerator as its number.
template <class T>
std::string to_string(const T& value) {
    std::ostringstream text;
    if constexpr (std::is_enum_v<T>) {
        text << static_cast<int>(value);
    } else {
        text << value;
    }
    return text.str();
}
inline std::string to_string(const std::vector<char>* chars) {
    return {chars->begin(), chars->end()};
}
inline std::string to_string(std::vector<char>* chars) {
    return {chars->begin(), chars->end()};
}

/// The number that a text starts with: 0 if there is none, and the nearest `int` if it is too large.
int stoi(const std::string& text);
/// Always at least one piece; empty pieces are kept.
std::vector<std::string> splitString(const std::string& text, const std::string& separator);
std::string joinStrings(const std::vector<std::string>& list, const std::string& separator);
std::string replaceString(const std::string& text, const std::string& from, const std::string& to);
/// Whether there is nothing but white space.
bool isEmptyString(const std::string& text);

/// To the nearest ten, halves upward.
int round(int value);
/// One more, held at the largest `int` rather than wrapped round, so that a saved counter never breaks its own range
/// however long the game is played.
int countUp(int count);
engine::Rect rectAdd(const engine::Rect& rect, engine::Vec2 offset);

}  // namespace Tarn::Common
