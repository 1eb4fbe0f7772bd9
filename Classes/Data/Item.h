#pragma once

#include "Classes/Data/ItemType.h"
#include "Classes/Data/Record.h"

/// Whether one item has been picked up, and whether it has been used up.
class Item : public Record {
public:
    Item() : Record(CsvConstants::FileName::ITEM) {}
    static Item* createWithId(const std::string& id) { return createRecord<Item>(id); }

    int getItemId() const { return getNumericId(); }
    ItemType getType() const { return ItemType{getItemId()}; }
    bool isGet() const { return getFlag(CsvConstants::Keys::Item::IS_GET); }
    bool isUse() const { return getFlag(CsvConstants::Keys::Item::IS_USE); }
    bool isHeld() const { return isGet() && !isUse(); }

    void obtainItem() { setFlag(CsvConstants::Keys::Item::IS_GET, true); }
    void use() { setFlag(CsvConstants::Keys::Item::IS_USE, true); }
    void reset() {
        setFlag(CsvConstants::Keys::Item::IS_USE, false);
        setFlag(CsvConstants::Keys::Item::IS_GET, false);
    }
    /// See `promise` in Progress.h.
    void promise() { promiseFlag(CsvConstants::Keys::Item::IS_GET); }
    /// See `promiseToSpend` in Progress.h.
    void promiseUse() { promiseFlag(CsvConstants::Keys::Item::IS_USE); }
};

/// The records of every row of the item table, in the table's order.
using ItemRecords = std::vector<RefPtr<Item>>;

/// The record of an item among them: the row that is as far from the first as its type is from the first item. An empty
/// record, whose flags read as set, when the table has no such row.
inline Item* findItem(const ItemRecords& records, ItemType type) {
    const auto index = static_cast<std::size_t>(type) - static_cast<std::size_t>(ItemType::BATTERY_FROM_RABBIT);
    return index < records.size() ? records[index].get() : Item::createWithId(std::to_string(static_cast<int>(type)));
}
