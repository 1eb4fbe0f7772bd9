/*
 * Ties a record to its row id and the shared table, and reads the id as a number.
 */
#include "Classes/Data/Record.h"

#include "Classes/Common/Common.h"
#include "Classes/Manager/CsvManager.h"

bool Record::initWithId(const std::string& rowId) {
    id = rowId;
    table = CsvManager::getInstance()->getCsvData(tableName);
    return table != nullptr;
}

int Record::getNumericId() const {
    return Tarn::Common::stoi(id);
}
