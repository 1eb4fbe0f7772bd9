/*
 * Checks how the game keeps and saves its progress: which hint comes next, which flags reach the
 * disk, what a reset clears and how items change each other. HintChoice runs the hint choice on
 * tiny tables that it writes itself, while the Progress tests play the real game through script
 * lines. Several of them restart the game before looking, so that only what was saved can pass.
 */
#include "Classes/Manager/CsvManager.h"
#include "Classes/Manager/DataManager.h"
#include "Classes/Panels/ItemListLayer.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/GameTest.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

/// Progress on small tables of its own.
class HintChoice : public EngineTest {
protected:
    // The tables have to be written before start. In a hint row, ids and keys are lists cut at "|"
    // and paired by place, so 3001 is needless once item 1001 has isGet set or hint 3001 itself is
    // open. 3005 doesn't list itself.
    HintChoice() {
        writeResource("Item.csv", "id,isGet,isUse\n1001,0,0");
        writeResource("Condition.csv", "id,isComplate\n2001,0");
        writeResource("Hint_English.csv",
                      "id,text,conditionId,conditionKey,isOpen\n"
                      "3001,a,1001|3001,isGet|isOpen,0\n"
                      "3002,b,1001|3002,isUse|isOpen,0\n"
                      "3003,c,2999|3003,isComplate|isOpen,0\n"
                      "3004,d,2001|3004,isComplate,0\n"
                      "3005,e,2001,isComplate,0");
        start();
    }

    // The result is used unchecked, which works because the last hint is still offered when all
    // are needless.
    static int nextHint() { return ProgressManager::getInstance()->getHint()->getHintId(); }
    static void open(const char* hint) { Hint::createWithId(hint)->releaseHint(); }
};

// Getting 1001 rules out 3001 but not 3002, which asks for isUse. Opening 3002 rules that out too,
// and 3003 is passed over. Opening 3004 moves the choice on to 3005 although its own id has no key
// beside it. Once 2001 is complete 3005 is needless as well, but it stays on offer as the last.
TEST_F(HintChoice, FirstHintThatNothingHasMadeNeedlessElseTheLast) {
    EXPECT_EQ(nextHint(), 3001);
    Item::createWithId("1001")->obtainItem();
    EXPECT_EQ(nextHint(), 3002) << "getting counts only for an entry keyed isGet";
    open("3002");
    // 3003 waits for a condition that the table lacks, which reads as met; 3004 has fewer keys than ids.
    EXPECT_EQ(nextHint(), 3004);
    // Just one error, because the earlier calls stopped at 3001 and 3002 and never got as far as
    // 3003.
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("getByID:2999file :Condition.csv")));
    open("3004");
    EXPECT_EQ(nextHint(), 3005);
    Condition::createWithId("2001")->complate();
    EXPECT_EQ(nextHint(), 3005);
    EXPECT_THAT(log.takeErrors(), Each(HasSubstr("getByID:2999")));
}

using Progress = GameTest;

// Gathers, row by row, the cells of the columns whose heading starts with "is", skipping the id in
// column 0. "id,isGet,isUse" over "1001,0,1" gives "0" and "1". A row with too few cells throws.
std::vector<std::string> flagsOf(const std::string& table) {
    std::vector<std::string> flags;
    const auto lines = Tarn::Common::splitString(table, "\n");
    const auto keys = CsvData::subCsvLine(lines.front());
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const auto cells = CsvData::subCsvLine(lines[line]);
        for (std::size_t column = 1; column < keys.size(); ++column) {
            if (keys[column].starts_with("is")) flags.push_back(cells.at(column));
        }
    }
    return flags;
}

TEST_F(Progress, WatchedVideosOpenTheHintsInTurnAndSaveThem) {
    enterRoom();
    ProgressManager::getInstance()->provideIncentive();
    // The first hint is closed before the second video, so that the number read next can't be left
    // over from it.
    play("wait 0.1; expect text HintViewLayer/no 3001; tap HintViewLayer/hintTexture/close");
    ProgressManager::getInstance()->provideIncentive();
    play("wait 0.1; expect text HintViewLayer/no 3002");
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), 2);
    EXPECT_THAT(flagsOf(readSaved("Hint_English.csv")), testing::Contains("1").Times(2));
}

TEST_F(Progress, CompletingAConditionIsOnDiskAtOnce) {
    enterRoom();
    ProgressManager::getInstance()->complateCondition(ConditionType::CLEARED);
    // No time passes before the restart, so the condition survives only if completing it wrote the
    // file itself.
    restart();
    play("wait 0.1; expect done 2002");
}

TEST_F(Progress, BonusReplayResetsOnlyTheSecondRound) {
    play("given got 1024; given got 1105; given done 2105; given done 2030; given got 1005; given done 2002");
    play("open GameScene; settle");
    ProgressManager::getInstance()->resetGingerBread();
    restart();
    play("wait 0.1; expect not got 1024; expect not got 1105; expect not done 2105");
    play("expect done 2030; expect got 1005; expect done 2002");
}

TEST_F(Progress, NewGameClearsEveryFlagAndTheCounters) {
    play("given used 1001; given got 1105; given done 2002; given done 2105");
    // From here to the counters each line leaves something for the reset to clear: an opened hint,
    // a time and a touch count.
    enterRoom();
    ProgressManager::getInstance()->provideIncentive();
    DataManager::getInstance()->saveTimeAndTouchCount(300, 40);
    ProgressManager::getInstance()->resetAllData();
    for (const char* table : {"Item.csv", "Condition.csv", "Hint_English.csv"}) {
        SCOPED_TRACE(table);
        // The size is checked too, as Each would also accept an empty list.
        EXPECT_THAT(flagsOf(readSaved(table)), testing::AllOf(testing::SizeIs(testing::Gt(100)), Each("0")));
    }
    EXPECT_EQ(DataManager::getInstance()->getTime(), 0);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 0);
}

TEST_F(Progress, SlidingDoorsKeepTheirBitsUntilANewGame) {
    using enum ProgressManager::FusumaType;
    enterRoom();
    ProgressManager* progress = ProgressManager::getInstance();
    EXPECT_EQ(progress->getFusumaFileName(FIRST), "fusuma100.png");
    progress->setFusumaValue(SECOND, 5);
    EXPECT_EQ(progress->getFusumaFileName(SECOND), "fusuma205.png");
    // The value 5 is 101 in binary, so bits 0 and 2 are set and bit 1 is not. Bits outside the
    // number, below zero or as high as 40, read as unset.
    for (const auto& [bit, set] :
         std::vector<std::pair<int, bool>>{{0, true}, {1, false}, {2, true}, {-1, false}, {40, false}}) {
        EXPECT_EQ(progress->getFusumaFlg(SECOND, bit), set) << bit;
    }
    EXPECT_FALSE(progress->getFusumaFlg(FIRST, 0));
    progress->resetAllData();
    EXPECT_EQ(progress->getFusumaFileName(SECOND), "fusuma200.png");
}

// Call it with the room entered, as the layer is used without a check.
const ItemListLayer& bar() {
    return *ItemManager::getInstance()->getItemListLayer();
}

TEST_F(Progress, SecondSingleBatteryJoinsTheFirstIntoThePack) {
    play("given got 1001");
    enterRoom();
    give(ItemType::BATTERY_FROM_CLOCK);
    play("wait 0.1; expect used 1001; expect used 1002; expect held 1023");
    EXPECT_EQ(bar().findSlot(ItemType::BATTERY_FROM_RABBIT), nullptr);
    EXPECT_EQ(ItemManager::getInstance()->getItemFileName(ItemType::BATTERY_PACK), "Battery2.jpg");
}

// The merge depends on the other battery being held, so a spent one must count no more than one
// never found.
TEST_F(Progress, SingleBatteryStaysSingleWhenTheOtherIsSpentOrNeverFound) {
    for (const std::string before : {"", "given used 1002"}) {
        SCOPED_TRACE(before);
        restart();
        play(before);
        enterRoom();
        give(ItemType::BATTERY_FROM_RABBIT);
        play("wait 0.1; expect held 1001; expect not got 1023");
    }
}

// Wherever the kill falls, the saves must show one of two states: the rabbit's battery held and
// the clock's not yet got, or the pack. Anything between would lose a battery for good.
TEST_F(Progress, KillDuringTheBatteryMergeLeavesTheSingleOrThePack) {
    const auto disk = std::make_shared<FaultyDisk>();
    platform.files = disk;
    restart();
    play("given got 1001; given done 2001; open GameScene; settle");
    // Each run gets one file further before it is killed, until the pack is saved.
    for (int files = 0; !isGot(ItemType::BATTERY_PACK); ++files) {
        // Ends the loop should the pack never be saved, however many files get through.
        ASSERT_LT(files, 10);
        SCOPED_TRACE(files);
        killAfterReplacing(*disk, files, [this] {
            give(ItemType::BATTERY_FROM_CLOCK);
            play("wait 0.5");
        });
        if (!isGot(ItemType::BATTERY_PACK)) {
            EXPECT_TRUE(ItemManager::getInstance()->getItem(ItemType::BATTERY_FROM_RABBIT)->isHeld());
            EXPECT_FALSE(isGot(ItemType::BATTERY_FROM_CLOCK));
            // Back to the room, where the next round gives the same battery again.
            play("open GameScene; settle");
        }
    }
    play("open GameScene; settle; expect held 1023; expect used 1001; expect used 1002");
}

TEST_F(Progress, ItemPicturesFollowTheStateOfTheItemsTheyDependOn) {
    enterRoom();
    const ItemManager* items = ItemManager::getInstance();
    EXPECT_EQ(items->getItemFileName(ItemType::INK), "Ink.jpg");
    EXPECT_EQ(items->getItemFileName(ItemType::LAMP), "Light.jpg");
    // The used screwdriver opens the ink, and the used battery pack lights the lamp.
    ItemManager::getInstance()->getItem(ItemType::SCREWDRIVER)->use();
    ItemManager::getInstance()->getItem(ItemType::BATTERY_PACK)->use();
    EXPECT_EQ(items->getItemFileName(ItemType::INK), "InkOpen.jpg");
    EXPECT_EQ(items->getItemFileName(ItemType::LAMP), "Light_on.jpg");
    EXPECT_EQ(items->getItemFileName(ItemType::BOOK_IN_SUITCASE), "bonus.jpg");
    EXPECT_EQ(items->getItemFileName(ItemType{1032}), "bonus.jpg");
    EXPECT_EQ(items->getItemFileName(ItemType::NONE), "");
    EXPECT_EQ(items->getItemFileName(ItemType::SCISSORS), "Sissors.jpg");
}

}  // namespace
