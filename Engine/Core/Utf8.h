#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

/// Cuts a text into its letters. A byte that starts no complete sequence is a letter of its own.
std::vector<std::string_view> letters(std::string_view text);
/// The code point of one of those letters; `REPLACEMENT` for a malformed one.
char32_t codePoint(std::string_view letter);
std::string encode(char32_t codePoint);

/// For Java, whose strings are UTF-16. Whatever is malformed on either side becomes `REPLACEMENT`.
std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view text);

}  // namespace engine::utf8
