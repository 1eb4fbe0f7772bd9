#pragma once

#include "Classes/Common/CsvData.h"
#include "Classes/Common/Singleton.h"

/// The store of the game's tables: each is loaded on first use and shared for the rest of the run.
class CsvManager {
public:
    static CsvManager* getInstance() { return singleton(instance); }
    void init() { errorCheck(); }
    void errorCheck();

    /// Hints and sentences always come from their English tables.
    CsvData* getCsvData(const std::string& fileName);
    CsvData* createCsvData(const std::string& fileName);
    /// One record for each row of a table, in order.
    template <class T>
    std::vector<RefPtr<T>> createRecords(const std::string& fileName) {
        std::vector<RefPtr<T>> records;
        for (const auto& id : getCsvData(fileName)->getValues(CsvConstants::Keys::ID)) {
            records.emplace_back(T::createWithId(id));
        }
        return records;
    }

    /// Writes every loaded table that has changed.
    void saveAll();
    bool save(const std::string& fileName);
    bool addValue(const std::string& fileName, const CsvData::Row& row);
    bool removeValue(const std::string& fileName, const std::string& id);
    bool setValue(const std::string& fileName, const std::string& id, const std::string& key, const std::string& value);

private:
    static inline CsvManager* instance = nullptr;
    std::map<std::string, RefPtr<CsvData>> store;
};
