#pragma once

#include "Classes/Common/CsvData.h"

/// A handle on one row of one of the game's tables. It keeps no cells itself, so all records of a row agree. Writing
/// changes memory only; the caller saves with `CsvManager::saveAll`.
class Record : public Ref {
public:
    bool initWithId(const std::string& rowId);
    std::string getValue(const std::string& key) const { return table->getValue(id, key); }

protected:
    explicit Record(const char* tableName) : tableName(tableName) {}

    template <class T>
    static T* createRecord(const std::string& rowId) {
        return makeWith<T>([&](T& record) { return record.initWithId(rowId); });
    }

    int getNumericId() const;
    /// Anything but "0" counts as set.
    bool getFlag(const std::string& key) const { return getValue(key) != "0"; }
    void setFlag(const std::string& key, bool set) { table->setValue(id, key, set ? "1" : "0"); }
    void promiseFlag(const std::string& key) { table->promiseFlag(id, key); }

private:
    const char* tableName;
    std::string id;
    RefPtr<CsvData> table;
};
