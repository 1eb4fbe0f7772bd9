/*
 * Holds the strings with which code names a `CsvData` table and picks its columns. A key must
 * equal the header cell letter for letter, odd spellings included, since a look-up by a key that
 * the table lacks yields an empty value.
 */
#pragma once

/// The tables' file names and column keys.
namespace CsvConstants {

namespace FileName {
inline constexpr char HINT[] = "Hint.csv";
inline constexpr char ITEM[] = "Item.csv";
inline constexpr char CONDITION[] = "Condition.csv";
inline constexpr char SENTENCE[] = "Sentence.csv";
inline constexpr char EN_HINT[] = "Hint_English.csv";
inline constexpr char KOR_HINT[] = "Hint_Korea.csv";
inline constexpr char EN_SENTENCE[] = "Sentence_English.csv";
inline constexpr char KOR_SENTENCE[] = "Sentence_Korea.csv";
}  // namespace FileName

namespace Keys {
inline constexpr char ID[] = "id";
}  // namespace Keys

namespace Keys::Hint {
// Hint and Sentence each have their own `TEXT` and `FILENAME`, though the strings are equal, so a
// column can be renamed in one table alone.
inline constexpr char TEXT[] = "text";
inline constexpr char FILENAME[] = "fileName";
inline constexpr char CONDITION_ID[] = "conditionId";
inline constexpr char CONDITION_KEY[] = "conditionKey";
inline constexpr char IS_OPEN[] = "isOpen";
}  // namespace Keys::Hint

namespace Keys::Item {
inline constexpr char IS_GET[] = "isGet";
inline constexpr char IS_USE[] = "isUse";
}  // namespace Keys::Item

namespace Keys::Condition {
inline constexpr char IS_COMPLATE[] = "isComplate";
}  // namespace Keys::Condition

namespace Keys::Sentence {
inline constexpr char TEXT[] = "text";
inline constexpr char FILENAME[] = "fileName";
inline constexpr char IS_INDICATE[] = "isIndicate";
}  // namespace Keys::Sentence

}  // namespace CsvConstants
