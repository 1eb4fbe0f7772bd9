/*
 * Loads tables by file name, keeps them in one map and passes changes and saves on to them.
 * Changes go through `getCsvData`, so a table is loaded on demand and its users share one copy.
 * Writing to disk is a step of its own, by `save` or `saveAll`.
 */
#include "Classes/Manager/CsvManager.h"

#include <cstdio>

namespace FileName = CsvConstants::FileName;

void CsvManager::errorCheck() {
    getCsvData(FileName::HINT);
    if (isJapanese()) saveAll();
}

CsvData* CsvManager::getCsvData(const std::string& fileName) {
    // Swapped before the lookup, so both names lead to the same table and no second copy is loaded
    // here.
    if (fileName == FileName::HINT) return getCsvData(FileName::EN_HINT);
    if (fileName == FileName::SENTENCE) return getCsvData(FileName::EN_SENTENCE);
    const auto stored = store.find(fileName);
    return stored != store.end() ? stored->second.get() : createCsvData(fileName);
}

CsvData* CsvManager::createCsvData(const std::string& fileName) {
    CsvData* table = CsvData::create(fileName);
    // A failed load is not stored, so the next call tries again.
    if (table) store[fileName] = table;
    return table;
}

void CsvManager::saveAll() {
    // In one replacement, since a condition and the item that goes with it live in different tables.
    FileUtils::SavedFiles tables;
    // The map holds just the tables loaded so far; saving loads no others.
    for (const auto& [name, table] : store) tables.emplace_back(name, table->getSavedText());
    director().files().saveTogether(tables);
}

bool CsvManager::save(const std::string& fileName) {
    CsvData* table = getCsvData(fileName);
    if (!table) std::printf("保存できませんでした。 NotFound fileName = %s\n", fileName.c_str());
    return table && table->save();
}

bool CsvManager::addValue(const std::string& fileName, const CsvData::Row& row) {
    CsvData* table = getCsvData(fileName);
    if (!table) std::printf("追加できませんでした。 NotFound fileName = %s\n", fileName.c_str());
    return table && table->addValue(row);
}

bool CsvManager::removeValue(const std::string& fileName, const std::string& id) {
    CsvData* table = getCsvData(fileName);
    if (!table) std::printf("追加できませんでした。 NotFound fileName = %s\n", fileName.c_str());
    // Whether the row existed is not reported: the result only tells that the table was found.
    if (table) table->removeValue(id);
    return table != nullptr;
}

bool CsvManager::setValue(const std::string& fileName, const std::string& id, const std::string& key,
                          const std::string& value) {
    CsvData* table = getCsvData(fileName);
    if (!table) std::printf("更新できませんでした。 NotFound fileName = %s\n", fileName.c_str());
    return table && table->setValue(id, key, value);
}
