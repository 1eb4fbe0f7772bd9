/*
 * Converts between UTF-8, code points and UTF-16 without ever failing on malformed text. letters
 * cuts the bytes into pieces and codePoint decodes one such piece, relying on the checks made
 * while cutting. toUtf16 chains the two, while fromUtf16 joins surrogate pairs and passes each
 * code point to encode.
 */
#include "Engine/Core/Utf8.h"

#include <algorithm>
#include <bit>

namespace engine::utf8 {
namespace {

constexpr int BITS_PER_CONTINUATION = 6;
constexpr char32_t FIRST_SURROGATE = 0xD800;
constexpr char32_t FIRST_LOW_SURROGATE = 0xDC00;
constexpr char32_t LAST_SURROGATE = 0xDFFF;
constexpr char32_t FIRST_BEYOND_16_BITS = 0x10000;
constexpr int BITS_PER_SURROGATE = 10;

bool isSurrogate(char32_t unit) {
    return unit >= FIRST_SURROGATE && unit <= LAST_SURROGATE;
}

// Gives 0 for ASCII, 1 for a continuation byte, and the sequence's length for a lead byte.
std::size_t leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

// Needs a text that is not empty. Stray continuation bytes, impossible lengths and cut-off
// sequences all give 1, so letters always moves forward.
std::size_t firstLetterLength(std::string_view text) {
    const std::size_t length = leadingOnes(text.front());
    if (length < 2 || length > 4 || length > text.size()) return 1;
    return std::ranges::all_of(text.substr(1, length - 1), [](char byte) { return leadingOnes(byte) == 1; }) ? length
                                                                                                             : 1;
}

}  // namespace

std::vector<std::string_view> letters(std::string_view text) {
    std::vector<std::string_view> result;
    while (!text.empty()) {
        result.push_back(text.substr(0, firstLetterLength(text)));
        text.remove_prefix(result.back().size());
    }
    return result;
}

char32_t codePoint(std::string_view letter) {
    const auto lead = static_cast<unsigned char>(letter.front());
    if (letter.size() == 1) return lead < 0x80 ? lead : REPLACEMENT;
    // The shift leaves just the lead byte's payload, such as 0x1F for two bytes. C3 A9 gives 3,
    // then 3 << 6 | 0x29 = 0xE9.
    char32_t value = lead & (0x7F >> letter.size());
    for (const char byte : letter.substr(1)) value = value << BITS_PER_CONTINUATION | (byte & 0x3F);
    // Four bytes can carry values up to 0x1FFFFF, beyond the last code point.
    return value <= 0x10FFFF ? value : REPLACEMENT;
}

std::string encode(char32_t codePoint) {
    if (codePoint < 0x80) return {static_cast<char>(codePoint)};
    const int length = codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
    std::string bytes(length, '\0');
    // Fills from the back, six bits at a time, leaving the top bits for the lead byte: 0x20AC
    // becomes E2 82 AC.
    for (int i = length - 1; i > 0; --i, codePoint >>= BITS_PER_CONTINUATION) {
        bytes[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    // The low byte of the shifted mask has `length` ones and then a zero: C0, E0 or F0.
    bytes[0] = static_cast<char>(0xFF00 >> length | codePoint);
    return bytes;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    // Always enough, as no letter needs more units than it has bytes.
    units.reserve(text.size());
    for (const std::string_view letter : letters(text)) {
        char32_t value = codePoint(letter);
        // codePoint lets a surrogate written as three bytes through, but alone it would be
        // malformed UTF-16.
        if (isSurrogate(value)) value = REPLACEMENT;
        if (value < FIRST_BEYOND_16_BITS) {
            units.push_back(static_cast<char16_t>(value));
        } else {
            // 0x1F600 leaves 0xF600, whose upper bits give D83D and lower ten bits DE00.
            value -= FIRST_BEYOND_16_BITS;
            units.push_back(static_cast<char16_t>(FIRST_SURROGATE + (value >> BITS_PER_SURROGATE)));
            units.push_back(static_cast<char16_t>(FIRST_LOW_SURROGATE + (value & 0x3FF)));
        }
    }
    return units;
}

std::string fromUtf16(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t value = text[i];
        // This alone is also true of an ordinary unit before a low surrogate, hence the
        // isSurrogate test beside it.
        const bool pairs = value < FIRST_LOW_SURROGATE && i + 1 < text.size() && text[i + 1] >= FIRST_LOW_SURROGATE &&
                           text[i + 1] <= LAST_SURROGATE;
        if (isSurrogate(value) && pairs) {
            // The increment consumes the second half of the pair, so the loop does not meet it
            // again.
            value = FIRST_BEYOND_16_BITS + ((value - FIRST_SURROGATE) << BITS_PER_SURROGATE) +
                    (text[++i] - FIRST_LOW_SURROGATE);
        } else if (isSurrogate(value)) {
            value = REPLACEMENT;
        }
        bytes += encode(value);
    }
    return bytes;
}

}  // namespace engine::utf8
