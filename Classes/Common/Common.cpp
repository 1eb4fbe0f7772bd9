/*
 * Parses, splits, joins and rounds, with number results held at the limits of int instead of
 * overflowing.
 */
#include "Classes/Common/Common.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace Tarn::Common {

int stoi(const std::string& text) {
    // strtoll stops at the first character that doesn't fit and holds at its own limits, so 12ab
    // gives 12 and 99999999999 gives INT_MAX.
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

std::vector<std::string> splitString(const std::string& text, const std::string& separator) {
    // An empty separator would be found at the same place again and again, and the loop would not
    // end.
    if (separator.empty()) return {text};
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (auto end = text.find(separator); end != std::string::npos; end = text.find(separator, start)) {
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string joinStrings(const std::vector<std::string>& list, const std::string& separator) {
    std::string text;
    for (const std::string& entry : list) {
        // Compares addresses, not text, so a later entry equal to the first still gets its
        // separator.
        if (&entry != list.data()) text += separator;
        text += entry;
    }
    return text;
}

std::string replaceString(const std::string& text, const std::string& from, const std::string& to) {
    return joinStrings(splitString(text, from), to);
}

bool isEmptyString(const std::string& text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}

int round(int value) {
    // The sum is taken to single precision first, so numbers beyond 2^24 round as floats do. Near the ends of the
    // range the result is the nearest int.
    const auto shifted = static_cast<float>(static_cast<long long>(value) + 5);
    // Truncation would round negatives the wrong way: -16 shifts to -11, and floor leads to -20
    // where truncation leads to -10.
    const auto tens = static_cast<long long>(std::floor(shifted / 10.0));
    return static_cast<int>(std::clamp<long long>(tens * 10, INT_MIN, INT_MAX));
}

int countUp(int count) {
    return count < INT_MAX ? count + 1 : count;
}

engine::Rect rectAdd(const engine::Rect& rect, engine::Vec2 offset) {
    return {rect.origin + offset, rect.size};
}

}  // namespace Tarn::Common
