#pragma once

#include "Classes/Data/Record.h"

/// One hint: its text, whether it has been shown, and the items, conditions and hints that make it needless.
class Hint : public Record {
public:
    Hint() : Record(CsvConstants::FileName::HINT) {}
    static Hint* createWithId(const std::string& id) { return createRecord<Hint>(id); }

    int getHintId() const { return getNumericId(); }
    std::string getHintText() const { return getValue(CsvConstants::Keys::Hint::TEXT); }
    bool isOpen() const { return getFlag(CsvConstants::Keys::Hint::IS_OPEN); }
    void releaseHint() { setFlag(CsvConstants::Keys::Hint::IS_OPEN, true); }
    void reset() { setFlag(CsvConstants::Keys::Hint::IS_OPEN, false); }

    std::vector<std::string> getConditionIds() const { return getList(CsvConstants::Keys::Hint::CONDITION_ID); }
    /// One for each id. Only an item's matters: it says whether getting or using the item counts.
    std::vector<std::string> getConditionKeys() const { return getList(CsvConstants::Keys::Hint::CONDITION_KEY); }

private:
    std::vector<std::string> getList(const std::string& key) const { return CsvData::getNestData(getValue(key)); }
};
