/*
 * Converts text between UTF-8 and UTF-16 both ways: sound text must come back unchanged, and
 * malformed input must become U+FFFD.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Utf8.h"

namespace {

using namespace engine::utf8;

TEST(Utf16, CarriesEveryLetterBothWays) {
    using namespace std::string_literals;
    // The s suffix keeps the length, so the text after the nul is compared too.
    for (const std::string& text : {""s, "plain"s, "Ünï ☃"s, "🎈 and 𝄞"s, "nul\0inside"s}) {
        EXPECT_EQ(fromUtf16(toUtf16(text)), text);
    }
    // U+1F388 less 0x10000 is 0xF388: its top bits 0x3C give D83C, its low ten 0x388 give DF88.
    EXPECT_EQ(toUtf16("é🎈"), u"é\xD83C\xDF88");
    EXPECT_EQ(fromUtf16(u"é\xD83C\xDF88"), "é🎈");
}

TEST(Utf16, ReplacesWhatIsMalformed) {
    struct Case {
        std::string text;
        std::u16string units;
    };
    for (const auto& [text, units] : {Case{"a\xFF"
                                           "b",
                                           u"a\xFFFD"
                                           "b"},
                                      Case{"\xF0\x9F\x8E", u"\xFFFD\xFFFD\xFFFD"}, Case{"\xED\xA0\x80", u"\xFFFD"}}) {
        EXPECT_EQ(toUtf16(text), units) << text;
    }
    EXPECT_EQ(fromUtf16(u"a\xD83C"
                        "b"),
              "a\uFFFD"
              "b")
        << "a lone high surrogate";
    EXPECT_EQ(fromUtf16(u"\xDF88\xD83C"), "\uFFFD\uFFFD") << "a pair in the wrong order";
}

}  // namespace
