/*
 * Reads a comma-separated table, answers lookups by row id and column name, and writes the table
 * back. init takes the saved copy if it passes the damage checks and the packaged one otherwise;
 * the first line becomes the keys and the others the rows. A row may be shorter than the keys, so
 * cells are read through cellOf, which gives an empty text past the end. Flags handed to
 * promiseFlag show up in the saved text but not in lookups, until setValue replaces them.
 */
#include "Classes/Common/CsvData.h"

#include <algorithm>

#include "Classes/Common/Common.h"

using namespace Tarn::Common;

namespace {

using Lines = std::vector<std::string>;
using Row = CsvData::Row;

// Assertion reports name these fixed places, whichever method made the check: a comma refused in
// addValue is reported under setValue.
constexpr char SOURCE[] = "Classes/Common/CsvData";
constexpr SourcePlace IN_SET_VALUE{.file = SOURCE, .function = "setValue", .line = 196};
constexpr SourcePlace IN_CHECK_COLUMN_NUMBER{.file = SOURCE, .function = "checkColumnNumber", .line = 242};

Lines splitLines(const std::string& bytes) {
    Lines lines = splitString(replaceString(bytes, "\r", ""), "\n");
    // Editors end a file with a line feed; it starts no row.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    // Turned back into line breaks only after the split, or a break inside a cell would start a
    // new row.
    for (std::string& line : lines) line = replaceString(line, "\\n", "\n");
    return lines;
}

std::string cellOf(const Row& row, std::size_t column) {
    return column < row.size() ? row[column] : "";
}

/// Far longer than any cell of the game's, the longest of which is a sentence of a few hundred bytes.
constexpr std::size_t LONGEST_CELL = 4096;

std::optional<std::string> findOverlongCell(const Lines& saved) {
    for (std::size_t line = 0; line < saved.size(); ++line) {
        for (const std::string& cell : CsvData::subCsvLine(saved[line])) {
            if (cell.size() > LONGEST_CELL)
                return "line " + to_string(line + 1) + " has a cell of " + to_string(cell.size()) + " bytes";
        }
    }
    return std::nullopt;
}

bool isFlag(const std::string& cell) {
    return cell == "0" || cell == "1";
}

/// What is wrong with a saved copy, if anything: it must hold all that the packaged table does, in the same places.
std::optional<std::string> findDamage(const Lines& saved, const Lines& packaged) {
    const Row keys = CsvData::subCsvLine(packaged.front());
    // The added commas make whole names match: id,name accepts id,name,isOpen but not id,names.
    // Further columns on the right are allowed.
    if (!(saved.front() + ',').starts_with(packaged.front() + ',')) return "its columns are wrong";
    if (saved.size() < packaged.size()) return "rows are missing";
    const std::size_t columnCount = CsvData::subCsvLine(saved.front()).size();
    // Each packaged line is compared with the saved line at the same position, so added rows have
    // to come after them.
    for (std::size_t line = 1; line < packaged.size(); ++line) {
        const Row row = CsvData::subCsvLine(saved[line]);
        const Row original = CsvData::subCsvLine(packaged[line]);
        // A short row stays short until a cell of it is set.
        bool sound = (row.size() == columnCount || row.size() == original.size()) && row.front() == original.front();
        for (std::size_t column = 1; sound && column < std::min(keys.size(), row.size()); ++column) {
            // Setting a cell of a short row fills the cells before it with empty ones.
            const bool filled = column >= original.size() && row[column].empty();
            sound = !keys[column].starts_with("is") || isFlag(row[column]) || filled;
        }
        if (!sound) return "line " + to_string(line + 1) + " is garbled";
    }
    return std::nullopt;
}

// Cells are written without quotes, so a comma would come back as two cells. A line break is fine,
// as getSavedText escapes it.
bool canBeStored(const Row& row) {
    const auto bad = std::ranges::find_if(row, [](const auto& cell) { return cell.find(',') != std::string::npos; });
    if (bad != row.end()) reportAssertion("a cell cannot hold a comma: " + *bad, IN_SET_VALUE);
    return bad == row.end();
}

}  // namespace

bool CsvData::init(const std::string& name) {
    fileName = name;
    setCsvData(readData(name));
    return true;
}

Lines CsvData::readData(const std::string& fileName) {
    FileUtils& files = director().files();
    const auto savedBytes = files.readSaved(fileName);
    // With no packaged table to compare against, only the length of the cells can be checked.
    const bool savedOnly = savedBytes && !files.findResource(fileName);
    Lines packaged = splitLines(savedOnly ? "" : files.readResource(fileName).value_or(""));
    if (savedBytes) {
        Lines saved = splitLines(*savedBytes);
        auto damage = findOverlongCell(saved);
        if (!damage && !savedOnly) damage = findDamage(saved, packaged);
        if (!damage) {
            logDebug("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", fileName.c_str());
            return saved;
        }
        files.setAsideDamaged(fileName, *damage);
    }
    logDebug("%s:デフォルトデータ", fileName.c_str());
    return packaged;
}

void CsvData::setCsvData(const Lines& lines) {
    if (lines.empty()) return;
    // The first line holds the column names. Rows are appended to those already held, so a second
    // call would add to the table and not replace it.
    keys = subCsvLine(lines.front());
    std::transform(lines.begin() + 1, lines.end(), std::back_inserter(rows), subCsvLine);
}

bool CsvData::save() {
    return director().files().save(fileName, getSavedText());
}

std::string CsvData::getSavedText() const {
    Lines lines{makeCsvLine(keys)};
    // Works on a copy of each row, so a promised flag reaches the text while lookups still give
    // the old cell.
    for (Row row : rows) {
        for (const auto& [id, column] : promisedFlags) {
            if (cellOf(row, 0) == id && column < row.size()) row[column] = "1";
        }
        lines.push_back(makeCsvLine(row));
    }
    // The reverse of what splitLines does, so that each row stays on one line.
    for (std::string& line : lines) line = replaceString(line, "\n", "\\n");
    return joinStrings(lines, "\n");
}

void CsvData::output() const {
    logDebug("%s", fileName.c_str());
    logDebug("%s", makeCsvLine(keys).c_str());
    for (const Row& row : rows) logDebug("%s", makeCsvLine(row).c_str());
}

const Row* CsvData::findRow(const std::string& id) const {
    if (const int index = getIndexByID(id); index >= 0) return &rows[index];
    logError("該当のIDが存在しません\ngetByID:%sfile :%s", id.c_str(), fileName.c_str());
    return nullptr;
}

CsvData::RowMap CsvData::getByID(const std::string& id) const {
    const Row* row = findRow(id);
    return row ? setKeyValue(keys, *row) : RowMap{};
}

// An unknown key gives an empty text without the assertion that checkColumnNumber raises; an
// unknown id is logged by findRow.
std::string CsvData::getValue(const std::string& id, const std::string& key) const {
    const Row* row = findRow(id);
    const auto column = std::ranges::find(keys, key);
    return row && column != keys.end() ? cellOf(*row, column - keys.begin()) : "";
}

int CsvData::getValueCount(const std::string& id, const std::string& key) const {
    return static_cast<int>(getValue(id, key).size());
}

std::vector<std::string> CsvData::getValues(const std::string& key) const {
    std::vector<std::string> cells;
    // An empty table answers with nothing and doesn't report the key, known or not.
    const int column = rows.empty() ? -1 : checkColumnNumber(key);
    if (column < 0) return cells;
    for (const Row& row : rows) cells.push_back(cellOf(row, column));
    return cells;
}

std::vector<CsvData::RowMap> CsvData::getValues(const std::string& key, const std::string& value) const {
    if (checkColumnNumber(key) < 0) return {};
    std::vector<RowMap> matches = getAllValues();
    // at can't fail here: the key was checked above, and setKeyValue gives every row all the keys,
    // short rows included.
    std::erase_if(matches, [&](const RowMap& row) { return row.at(key) != value; });
    return matches;
}

std::vector<CsvData::RowMap> CsvData::getValues(const std::string& key, int value) const {
    return getValues(key, to_string(value));
}

std::vector<CsvData::RowMap> CsvData::getAllValues() const {
    std::vector<RowMap> all;
    all.reserve(rows.size());
    for (const Row& row : rows) all.push_back(setKeyValue(keys, row));
    return all;
}

int CsvData::checkColumnNumber(const std::string& key) const {
    if (const auto found = std::ranges::find(keys, key); found != keys.end()) {
        return static_cast<int>(found - keys.begin());
    }
    logError("key = %s", key.c_str());
    reportAssertion("key is not found", IN_CHECK_COLUMN_NUMBER);
    return -1;
}

int CsvData::getIndexByID(const std::string& id) const {
    // The id is the first cell, and the first of several equal ids wins. Rows without cells are
    // passed over, as front needs one.
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return !row.empty() && row.front() == id; });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

bool CsvData::setValue(const std::string& id, const std::string& key, const std::string& value) {
    // Both lookups run before either is judged, so a call with a wrong key and a wrong id reports
    // both.
    const int column = checkColumnNumber(key);
    const int index = getIndexByID(id);
    if (index < 0) reportAssertion("not found ID =" + id, IN_SET_VALUE);
    if (index < 0 || column < 0 || !canBeStored({value})) return false;
    Row& row = rows[index];
    // Grows a short row with empty cells so that the column exists; a longer row is not cut.
    row.resize(std::max(row.size(), keys.size()));
    row[column] = value;
    // A value set for real ends the promise, or getSavedText would write 1 over it.
    promisedFlags.erase({id, column});
    return true;
}

bool CsvData::setValue(const std::string& id, const std::string& key, int value) {
    return setValue(id, key, to_string(value));
}

void CsvData::setValue(const std::string& id, const Row& row) {
    if (const int index = getIndexByID(id); index >= 0 && canBeStored(row)) rows[index] = row;
}

bool CsvData::addValue(const Row& row) {
    if (!canBeStored(row)) return false;
    rows.push_back(row);
    return true;
}

// Removes the first row with the id, while the overloads that take a key remove every match.
void CsvData::removeValue(const std::string& id) {
    if (const int index = getIndexByID(id); index >= 0) rows.erase(rows.begin() + index);
}

void CsvData::removeValue(const std::string& key, const std::string& value) {
    const int column = checkColumnNumber(key);
    if (column >= 0) std::erase_if(rows, [&](const Row& row) { return cellOf(row, column) == value; });
}

void CsvData::removeValue(const std::string& key, int value) {
    removeValue(key, to_string(value));
}

// The promise holds until setValue sets the same cell. The id isn't checked: without a row for it,
// getSavedText finds nothing to mark.
void CsvData::promiseFlag(const std::string& id, const std::string& key) {
    if (const int column = checkColumnNumber(key); column >= 0) promisedFlags.emplace(id, column);
}

CsvData::RowMap CsvData::setKeyValue(const Row& keys, const Row& row) {
    RowMap map;
    // emplace keeps the first of two columns with the same name, the one getValue finds too.
    for (std::size_t column = 0; column < keys.size(); ++column) map.emplace(keys[column], cellOf(row, column));
    return map;
}

Row CsvData::subCsvLine(const std::string& line) {
    return splitString(line, ",");
}

std::string CsvData::makeCsvLine(const Row& cells) {
    return joinStrings(cells, ",");
}

// A cell may hold a list with bars between its entries; an empty text gives one empty entry, not
// none.
std::vector<std::string> CsvData::getNestData(const std::string& text) {
    return splitString(text, "|");
}

std::string CsvData::convertNestDataToString(const std::vector<std::string>& list) {
    return joinStrings(list, "|");
}
