#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Classes/Common/Prelude.h"

/// One comma-separated table: a line of column keys, then rows whose first cell is their id. There is no quoting, and
/// a line break in a cell is written `\n`. It is read from its saved copy if there is a sound one, else from the
/// resources; edits stay in memory until `save`.
class CsvData : public Ref {
public:
    using Row = std::vector<std::string>;
    using RowMap = std::map<std::string, std::string>;

    static CsvData* create(const std::string& fileName) { return make<CsvData>(fileName); }
    bool init(const std::string& name);
    static std::vector<std::string> readData(const std::string& fileName);
    void setCsvData(const std::vector<std::string>& lines);
    /// Returns whether the saved copy now holds the table.
    bool save();
    /// The table as its saved copy holds it.
    std::string getSavedText() const;
    void output() const;

    // Look-ups. Of rows with the same id, the first counts.
    RowMap getByID(const std::string& id) const;
    /// Empty for a key that the table lacks.
    std::string getValue(const std::string& id, const std::string& key) const;
    int getValueCount(const std::string& id, const std::string& key) const;
    /// One column.
    std::vector<std::string> getValues(const std::string& key) const;
    /// The rows that hold a value.
    std::vector<RowMap> getValues(const std::string& key, const std::string& value) const;
    std::vector<RowMap> getValues(const std::string& key, int value) const;
    RowMap getLastValue() const { return rows.empty() ? RowMap{} : setKeyValue(keys, rows.back()); }
    std::vector<RowMap> getAllValues() const;
    int getCount() const { return static_cast<int>(rows.size()); }
    Row getKeys() const { return keys; }
    /// -1, and reported, for a key that the table lacks.
    int checkColumnNumber(const std::string& key) const;
    /// -1 when there is no such row.
    int getIndexByID(const std::string& id) const;

    // Edits. A cell with a comma could not be read back, so it is refused with a report and the result false.
    bool setValue(const std::string& id, const std::string& key, const std::string& value);
    bool setValue(const std::string& id, const std::string& key, int value);
    void setValue(const std::string& id, const Row& row);
    bool addValue(const Row& row);
    void removeValue(const std::string& id);
    void removeValue(const std::string& key, const std::string& value);
    void removeValue(const std::string& key, int value);
    void resetValue() { rows.clear(); }
    /// Saves a flag as set from now on, although it reads as before until it really is given a value.
    void promiseFlag(const std::string& id, const std::string& key);

    static RowMap setKeyValue(const Row& keys, const Row& row);
    static Row subCsvLine(const std::string& line);
    static std::string makeCsvLine(const Row& cells);
    /// A cell may hold a list, with `|` between its entries.
    static std::vector<std::string> getNestData(const std::string& text);
    static std::string convertNestDataToString(const std::vector<std::string>& list);

private:
    const Row* findRow(const std::string& id) const;

    std::string fileName;
    Row keys;
    std::vector<Row> rows;
    /// Row ids and column numbers.
    std::set<std::pair<std::string, std::size_t>> promisedFlags;
};
