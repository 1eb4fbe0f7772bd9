/*
 * Holds the condition records from init on, but asks for hint and item records afresh whenever it
 * needs them. A hint lists ids that may stand for items, conditions or other hints, and getHint
 * passes over a hint as soon as one of them holds. The methods that change records call saveAll
 * once their changes are made. The door bits stay apart from this: they are a plain array here,
 * which both resets clear.
 */
#include "Classes/Manager/ProgressManager.h"

#include <algorithm>
#include <limits>

#include "Classes/Common/Common.h"
#include "Classes/Data/Item.h"
#include "Classes/Manager/CsvManager.h"
#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/ObjectLayers/Locks/LockInputs.h"
#include "Classes/Panels/HintViewLayer.h"

namespace FileName = CsvConstants::FileName;
using Tarn::Common::to_string;

namespace {

constexpr int FIRST_CONDITION_ID = 2000;
constexpr int FIRST_HINT_ID = 3000;

template <class T>
std::vector<RefPtr<T>> recordsOf(const char* fileName) {
    return CsvManager::getInstance()->createRecords<T>(fileName);
}

// The id's range picks the kind of record: 3005 is a hint, 2005 a condition and 5 an item. The
// higher bound must be tested first, since 3005 would also pass the test for conditions. The key
// matters for items alone, where anything but IS_GET asks whether the item is used.
bool holds(int id, const std::string& key) {
    if (id >= FIRST_HINT_ID) return Hint::createWithId(to_string(id))->isOpen();
    if (id >= FIRST_CONDITION_ID) return Condition::createWithId(to_string(id))->isComplate();
    const Item* item = Item::createWithId(to_string(id));
    return key == CsvConstants::Keys::Item::IS_GET ? item->isGet() : item->isUse();
}

// One condition that holds is enough to make the hint needless. A hint without conditions stays
// needed.
bool isNeeded(const Hint* hint) {
    const auto ids = hint->getConditionIds();
    auto keys = hint->getConditionKeys();
    // Keys may be fewer than ids; the padding keeps keys[i] in range.
    keys.resize(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (holds(Tarn::Common::stoi(ids[i]), keys[i])) return false;
    }
    return true;
}

// The doors count from 1 and the array from 0.
std::size_t indexOf(ProgressManager::FusumaType type) {
    return static_cast<std::size_t>(type) - 1;
}

}  // namespace

void ProgressManager::init() {
    conditions = recordsOf<Condition>(FileName::CONDITION);
    resetLockInputs();
}

// Works by position, so the records must lie in the order of the enum, starting at OPENING_SEEN. A
// type below that wraps round to a huge unsigned index, fails the range test and is looked up by
// id, as is any type before init has filled the list.
Condition* ProgressManager::getCondition(ConditionType type) const {
    const auto index = static_cast<std::size_t>(type) - static_cast<std::size_t>(ConditionType::OPENING_SEEN);
    return index < conditions.size() ? conditions[index].get() : Condition::createWithId(to_string(type));
}

void ProgressManager::complateCondition(ConditionType type) {
    getCondition(type)->complate();
    CsvManager::getInstance()->saveAll();
}

Hint* ProgressManager::getHint() const {
    const auto hints = recordsOf<Hint>(FileName::HINT);
    if (hints.empty()) return nullptr;
    // The search ends one short of the last hint, so a failed search yields the last one itself:
    // of three hints, two are tested. This needs a list that isn't empty.
    return *std::find_if(hints.begin(), hints.end() - 1, isNeeded);
}

void ProgressManager::provideIncentive() {
    // Chosen once, before it is opened, because an open hint can count as a condition of another
    // and so change the next choice.
    Hint* hint = getHint();
    if (!hint) return;
    hint->releaseHint();
    currentLayer()->addChild(HintViewLayer::create(hint), ZOrder::HINT_VIEW);
    CsvManager::getInstance()->saveAll();
}

void ProgressManager::resetAllData() {
    fusumaBits = {};
    DataManager::getInstance()->saveTime(0);
    DataManager::getInstance()->saveTouchCount(0);
    resetLockInputs();
    GameManager::currentGirlsPos = GameManager::FIRST_GIRLS_POS;
    for (Hint* hint : recordsOf<Hint>(FileName::HINT)) hint->reset();
    for (Item* item : recordsOf<Item>(FileName::ITEM)) item->reset();
    for (Condition* condition : conditions) condition->reset();

    CsvManager* tables = CsvManager::getInstance();
    tables->saveAll();
    for (const char* name : {FileName::HINT, FileName::ITEM, FileName::CONDITION}) tables->getCsvData(name)->output();
}

// Leaves the play time, the touch count, the hints and the first round's records as they are.
void ProgressManager::resetGingerBread() {
    fusumaBits = {};
    resetSecondRoundLockInputs();
    for (Item* item : recordsOf<Item>(FileName::ITEM)) {
        if (belongsToSecondRound(item->getType())) item->reset();
    }
    for (Condition* condition : conditions) {
        if (belongsToSecondRound(condition->getType())) condition->reset();
    }
    CsvManager::getInstance()->saveAll();
}

// FIRST with bits 5 gives 1 * 100 + 5, so fusuma105.png. Bits above 99 would run into the next
// hundred.
std::string ProgressManager::getFusumaFileName(FusumaType type) const {
    std::string name = "fusuma" + to_string(static_cast<int>(type) * 100 + fusumaBits.at(indexOf(type))) + ".png";
    logDebug("%s", name.c_str());
    return name;
}

void ProgressManager::setFusumaValue(FusumaType type, int bits) {
    fusumaBits.at(indexOf(type)) = bits;
}

// With bits 5, which is binary 101, bits 0 and 2 are set and bit 1 is not. The range test comes
// first because shifting by a negative count, or by the full width or more, is undefined.
bool ProgressManager::getFusumaFlg(FusumaType type, int bit) const {
    constexpr int BITS = std::numeric_limits<unsigned>::digits;
    return bit >= 0 && bit < BITS && (static_cast<unsigned>(fusumaBits.at(indexOf(type))) >> bit & 1) != 0;
}
