#include "Engine/Core/Utf8.h"

#include <algorithm>
#include <bit>

namespace engine::utf8 {
namespace {

constexpr int BITS_PER_CONTINUATION = 6;

std::size_t leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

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
    char32_t value = lead & (0x7F >> letter.size());
    for (const char byte : letter.substr(1)) value = value << BITS_PER_CONTINUATION | (byte & 0x3F);
    return value <= 0x10FFFF ? value : REPLACEMENT;
}

std::string encode(char32_t codePoint) {
    if (codePoint < 0x80) return {static_cast<char>(codePoint)};
    const int length = codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
    std::string bytes(length, '\0');
    for (int i = length - 1; i > 0; --i, codePoint >>= BITS_PER_CONTINUATION) {
        bytes[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    bytes[0] = static_cast<char>(0xFF00 >> length | codePoint);
    return bytes;
}

}  // namespace engine::utf8
