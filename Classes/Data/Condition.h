/*
 * Keeps one flag per game step in the condition table, reading and writing it through `Record`, so
 * the object holds no state of its own.
 */
#pragma once

#include "Classes/Data/ConditionType.h"
#include "Classes/Data/Record.h"

/// Whether one step of the game has been taken.
class Condition : public Record {
public:
    Condition() : Record(CsvConstants::FileName::CONDITION) {}
    static Condition* createWithId(const std::string& id) { return createRecord<Condition>(id); }

    ConditionType getType() const { return ConditionType{getNumericId()}; }
    // Any value but "0" reads as done, so `reset` has to write "0" and not empty the cell.
    bool isComplate() const { return getFlag(CsvConstants::Keys::Condition::IS_COMPLATE); }
    void complate() { setFlag(CsvConstants::Keys::Condition::IS_COMPLATE, true); }
    void reset() { setFlag(CsvConstants::Keys::Condition::IS_COMPLATE, false); }
    /// See `promise` in Progress.h.
    void promise() { promiseFlag(CsvConstants::Keys::Condition::IS_COMPLATE); }
};
