// Feeds the table reader a packaged table and a saved copy, uses the table as the game does, saves it and reads it
// back. Input: the packaged table, then after the first 0xFF byte (which no UTF-8 text holds) the saved copy. A
// side that is empty, or a missing 0xFF, means no such file.

#include "Classes/Common/CsvData.h"
#include "Tests/Fuzz/Fuzzing.h"

namespace {

using fuzzing::require;

constexpr char NAME[] = "Fuzz.csv";
constexpr char DAMAGED[] = "Fuzz.csv.damaged";
const std::filesystem::path RESOURCES = "/res";
const std::filesystem::path SAVES = "/saves";
/// Enough of a table to reach every kind of row and cell, without making an input's cost grow with the square of its
/// size.
constexpr std::size_t ROWS_USED = 8;
constexpr std::size_t KEYS_USED = 8;

struct Engine {
    explicit Engine(const std::shared_ptr<fuzzing::MemoryDisk>& disk)
        : director(
              Platform{.resourceDirectory = RESOURCES, .writableDirectory = SAVES, .randomSeed = 1, .files = disk}) {}
    ~Engine() { drainReleasePool(); }
    Director director;
};

RefPtr<CsvData> read() {
    RefPtr<CsvData> table = CsvData::create(NAME);
    require(table != nullptr, "a table is had for any bytes at all");
    return table;
}

/// The first column, whatever its key.
std::vector<std::string> idsOf(const CsvData& table) {
    return table.getValues(table.getKeys().front());
}

/// Whether the reader would refuse a saved copy that is the packaged table byte for byte.
bool isRefused(const std::string& packaged) {
    const auto disk = std::make_shared<fuzzing::MemoryDisk>();
    disk->put(RESOURCES / NAME, packaged);
    disk->put(SAVES / NAME, packaged);
    Engine engine(disk);
    read();
    return disk->exists(SAVES / DAMAGED);
}

void use(CsvData& table) {
    const CsvData::Row keys = table.getKeys();
    const std::vector<std::string> ids = idsOf(table);
    require(ids.empty() || ids.size() == static_cast<std::size_t>(table.getCount()),
            "a column has a cell for each row");
    const CsvData::Row someKeys(keys.begin(), keys.begin() + static_cast<long>(std::min(keys.size(), KEYS_USED)));
    for (const std::string& key : someKeys) table.getValues(key);
    table.getAllValues();
    table.getLastValue();
    for (std::size_t row = 0; row < std::min(ids.size(), ROWS_USED); ++row) {
        const std::string& id = ids[row];
        require(table.getIndexByID(id) >= 0, "a row is found by its id");
        const CsvData::RowMap found = table.getByID(id);
        for (const std::string& key : someKeys) {
            require(found.contains(key), "a row has a cell under every key");
            CsvData::getNestData(table.getValue(id, key));
        }
        if (row == 0) table.getValues(keys.back(), found.at(keys.back()));
        // The first column holds the ids, which the game never sets; a later key that repeats the first names it too.
        if (keys.back() != keys.front()) table.setValue(id, keys.back(), row % 2 ? "1" : "0");
        if (keys.size() > 1 && keys[1] != keys.front()) table.promiseFlag(id, keys[1]);
    }
    table.addValue({"added", "1"});
}

/// Rows are found by their place, so a table that has lost one is not saved again.
void removeRows(CsvData& table) {
    const std::vector<std::string> ids = idsOf(table);
    if (ids.empty()) return;
    table.removeValue(ids.front());
    table.removeValue(table.getKeys().back(), "1");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzzing::bytesOf(data, size);
    const std::size_t split = input.find('\xFF');
    const std::string packaged = input.substr(0, split);
    const auto disk = std::make_shared<fuzzing::MemoryDisk>();
    if (!packaged.empty()) disk->put(RESOURCES / NAME, packaged);
    if (split != std::string::npos) disk->put(SAVES / NAME, input.substr(split + 1));

    CsvData::Row keys;
    std::vector<std::string> ids;
    {
        Engine engine(disk);
        const RefPtr<CsvData> table = read();
        use(*table);
        require(table->save(), "a table is saved");
        keys = table->getKeys();
        ids = idsOf(*table);
        removeRows(*table);
    }
    const std::string saved = *disk->find(SAVES / NAME);
    disk->remove(SAVES / DAMAGED);
    // Unless the packaged table itself would pass for a damaged copy of itself, the next start reads what was saved.
    if (!packaged.empty() && isRefused(packaged)) return 0;

    Engine nextStart(disk);
    const RefPtr<CsvData> again = read();
    require(!disk->exists(SAVES / DAMAGED), "a table that was saved is not taken for damaged");
    require(again->getKeys() == keys, "the keys are read back");
    require(idsOf(*again) == ids, "the rows are read back, in their order");
    require(again->save() && *disk->find(SAVES / NAME) == saved, "a table read back saves the same bytes");
    return 0;
}
