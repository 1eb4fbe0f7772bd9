/*
 * Tries the CSV tables, the store that shares them and the records that read them, on small files
 * that a test can replace. A table comes from its saved copy if that is sound and from the
 * packaged resource otherwise. Changes stay in memory until a save, and `start` begins a new run
 * that knows nothing of the last one but what was saved. The order of saving matters as well,
 * since a save can fail between two tables. The last tests try the text and number helpers by
 * themselves.
 */
#include "Classes/Common/Common.h"
#include "Classes/Common/CsvData.h"
#include "Classes/Data/Condition.h"
#include "Classes/Data/Hint.h"
#include "Classes/Data/Item.h"
#include "Classes/Manager/CsvManager.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/SmallTables.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using namespace small_tables;

class Tables : public EngineTest {
protected:
    // The store loads the hint table unasked, so it is laid out even for tests that have nothing
    // to do with hints.
    Tables() {
        writeResource(ITEMS, PACKAGED_ITEMS);
        writeResource(CONDITIONS, "id,isComplate\n2001,0");
        writeResource("Hint_English.csv", "id,text,conditionId,conditionKey,isOpen");
        writeResource("Sentence_English.csv", "id,text,fileName");
        start();
    }

    /// The table as the next run reads it.
    CsvData* reread(const std::string& name) {
        // Ending the run drops what was not saved, so the table comes from the saved copy if there
        // is a sound one and from the resources if not.
        start();
        return CsvData::create(name);
    }
};

TEST_F(Tables, LineEndsOfEitherKindReadAlikeAndAreWrittenBackAsLineFeeds) {
    for (const std::string file : {"id,isGet,isUse\n1001,0,0\n1002,1,0", "id,isGet,isUse\r\n1001,0,0\r\n1002,1,0\r\n",
                                   "id,isGet,isUse\n1001,0,0\n1002,1,0\n"}) {
        SCOPED_TRACE(file);
        writeResource("T.csv", file);
        // The round before saved this table, and that copy would be read in place of the new
        // resource.
        std::filesystem::remove(saves.path() / "T.csv");
        start();
        CsvData* table = CsvData::create("T.csv");
        EXPECT_THAT(table->getKeys(), ElementsAre("id", "isGet", "isUse"));
        EXPECT_THAT(table->getValues("id"), ElementsAre("1001", "1002"));
        EXPECT_EQ(table->getByID("1002")["isGet"], "1");
        EXPECT_TRUE(table->save());
        EXPECT_EQ(readSaved("T.csv"), "id,isGet,isUse\n1001,0,0\n1002,1,0");
    }
}

TEST_F(Tables, CellsKeepLineBreaksEmptinessAndLists) {
    // The file holds a backslash and an n where the cell has a line break. Its blank line counts
    // as a row with an empty id, and the row of 3 stops one cell short.
    writeResource("T.csv", "id,text,list\n1,one\\ntwo,1003|2005|3001\n2,,\n\n3,");
    CsvData* table = CsvData::create("T.csv");
    EXPECT_EQ(table->getValue("1", "text"), "one\ntwo");
    EXPECT_THAT(CsvData::getNestData(table->getValue("1", "list")), ElementsAre("1003", "2005", "3001"));
    EXPECT_THAT(CsvData::getNestData(table->getValue("2", "list")), ElementsAre(""));
    EXPECT_THAT(table->getValues("id"), ElementsAre("1", "2", "", "3"));
    // A short row reads as empty where it has no cells.
    EXPECT_THAT(table->getValues("list"), ElementsAre("1003|2005|3001", "", "", ""));
    EXPECT_EQ(table->getByID("3")["list"], "");
    EXPECT_THAT(table->getValues("list", ""), testing::SizeIs(3));

    ASSERT_TRUE(table->setValue("3", "list", "4"));
    ASSERT_TRUE(table->save());
    // The changed row is filled up to its new cell, from `3,` to `3,,4`, while the blank line
    // stays blank.
    EXPECT_EQ(readSaved("T.csv"), "id,text,list\n1,one\\ntwo,1003|2005|3001\n2,,\n\n3,,4");
    EXPECT_EQ(reread("T.csv")->getValue("1", "text"), "one\ntwo");
}

TEST_F(Tables, FirstOfRowsWithOneIdIsTheOneLookedUpChangedAndRemoved) {
    writeResource("T.csv", "id,v\n7,a\n7,b\n8,a\n9,c");
    CsvData* table = CsvData::create("T.csv");
    EXPECT_EQ(table->getByID("7")["v"], "a");
    // Removal by a column's value takes every match, here the first 7 and the 8, so from now on
    // the id 7 finds the row that was second. Removing 8 again further down changes nothing and
    // logs no error.
    table->removeValue("v", "a");
    EXPECT_THAT(table->getValues("id"), ElementsAre("7", "9"));
    table->setValue("7", "v", "x");
    table->removeValue("8");
    EXPECT_THAT(table->getValues("v"), ElementsAre("x", "c"));
    table->removeValue("7");
    EXPECT_THAT(table->getValues("id"), ElementsAre("9"));
    EXPECT_EQ(table->getLastValue()["v"], "c");
}

TEST_F(Tables, MissesAreReportedAndChangeNothing) {
    CsvData* table = CsvData::create(ITEMS);
    EXPECT_THAT(table->getByID("1999"), IsEmpty());
    EXPECT_EQ(table->getValue("1999", "isGet"), "");
    // `getValue` looks its row up through `getByID`, so both misses log the same line. The errors
    // have to be taken, or the fixture fails the test.
    EXPECT_THAT(log.takeErrors(), ElementsAre("該当のIDが存在しません\ngetByID:1999file :Item.csv",
                                              "該当のIDが存在しません\ngetByID:1999file :Item.csv"));

    EXPECT_FALSE(table->setValue("1999", "isGet", "1"));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("not found ID =1999\nClasses/Common/CsvData function:setValue "
                                                        "line:196")));
    EXPECT_FALSE(table->setValue("1001", "isLost", "1"));
    EXPECT_THAT(log.takeErrors(), ElementsAre("key = isLost", HasSubstr("key is not found\nClasses/Common/CsvData "
                                                                        "function:checkColumnNumber line:242")));

    // A table with no rows has empty columns, and says nothing of keys it lacks.
    CsvData* nowhere = CsvData::create("Nowhere.csv");
    log.takeErrors();
    EXPECT_THAT(nowhere->getValues("isGet"), IsEmpty());
    EXPECT_THAT(log.takeErrors(), IsEmpty());
    EXPECT_TRUE(nowhere->save());
    EXPECT_EQ(readSaved("Nowhere.csv"), "");
}

TEST_F(Tables, ValueWithACommaIsRefusedAndNeverReachesTheFile) {
    CsvData* table = CsvData::create(ITEMS);
    EXPECT_FALSE(table->setValue("1001", "isGet", "1,1"));
    EXPECT_FALSE(table->addValue({"1003", "0", "0,0"}));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("a cell cannot hold a comma: 1,1"),
                                              HasSubstr("a cell cannot hold a comma: 0,0")));
    EXPECT_TRUE(table->save());
    EXPECT_EQ(readSaved(ITEMS), PACKAGED_ITEMS);
}

TEST_F(Tables, DamagedSavedCopyIsKeptAsideAndThePackagedTableServes) {
    const std::pair<std::string, std::string> damages[] = {
        {"", "its columns are wrong"},
        {"id,isUse,isGet\n1001,1,0\n1002,1,0", "its columns are wrong"},
        {"id,isGet,isUse\n1001,1,0", "rows are missing"},
        {"id,isGet,isUse\n1001,1,0\n1002,1", "line 3 is garbled"},
        {"id,isGet,isUse\n1001,1,0\n1002,1,\x01", "line 3 is garbled"},
        {"id,isGet,isUse\n1001,1,0\n1003,1,0", "line 3 is garbled"},
    };
    for (const auto& [saved, problem] : damages) {
        SCOPED_TRACE(saved);
        writeSaved(ITEMS, saved);
        CsvData* table = reread(ITEMS);
        // From the third case on, the saved text has 1001 as got, so the 0 can come only from the
        // packaged table.
        EXPECT_EQ(table->getValue("1001", "isGet"), "0");
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Item.csv is damaged (" + problem + ")")));
        EXPECT_EQ(readSaved("Item.csv.damaged"), saved);
        EXPECT_FALSE(isSaved(ITEMS));

        EXPECT_TRUE(table->save());
        EXPECT_EQ(readSaved(ITEMS), PACKAGED_ITEMS);
    }
}

TEST_F(Tables, SavedCopyWithOtherLineEndsOrMoreRowsIsSound) {
    // A further column and a further row are accepted, where a missing row would count as damage.
    writeSaved(ITEMS, "id,isGet,isUse,note\r\n1001,1,0,\r\n1002,1,1,x\r\n1003,0,0,\r\n");
    CsvData* table = reread(ITEMS);
    EXPECT_EQ(table->getValue("1001", "isGet"), "1");
    EXPECT_THAT(table->getValues("id"), ElementsAre("1001", "1002", "1003"));
    EXPECT_FALSE(isSaved("Item.csv.damaged"));
}

TEST_F(Tables, StoreServesHintsAndSentencesFromTheirEnglishTablesAndLoadsEachOnce) {
    CsvManager* store = CsvManager::getInstance();
    EXPECT_EQ(store->getCsvData("Hint.csv"), store->getCsvData("Hint_English.csv"));
    EXPECT_EQ(store->getCsvData("Sentence.csv"), store->getCsvData("Sentence_English.csv"));
    CsvData* items = store->getCsvData(ITEMS);
    // Changed in memory and not saved, so loading the table a second time would bring back the 0.
    items->setValue("1001", "isGet", "1");
    EXPECT_EQ(store->getCsvData(ITEMS), items);
    EXPECT_EQ(store->getCsvData(ITEMS)->getValue("1001", "isGet"), "1");
}

TEST_F(Tables, StoreWritesOnlyTheTablesItHasLoaded) {
    CsvManager::getInstance()->saveAll();
    EXPECT_TRUE(isSaved("Hint_English.csv"));
    EXPECT_FALSE(isSaved(ITEMS));
    EXPECT_FALSE(isSaved(CONDITIONS));

    // Asked for by name, a table is written even though nothing had loaded it before.
    EXPECT_TRUE(CsvManager::getInstance()->save("Condition.csv"));
    EXPECT_EQ(readSaved("Condition.csv"), "id,isComplate\n2001,0");
}

TEST_F(Tables, StoreWritesTheHintsAtOnceOnAJapaneseDevice) {
    // The language is part of the platform from which `start` builds the engine, so it is set
    // first. There is no call to `saveAll` here: creating the store is enough to write the hints.
    platform.language = Language::JAPANESE;
    start();
    CsvManager::getInstance();
    EXPECT_TRUE(isSaved("Hint_English.csv"));
}

TEST_F(Tables, ItemTableNeverGetsAheadOfTheConditionTable) {
    Condition* condition = Condition::createWithId("2001");
    Item* item = Item::createWithId("1001");
    CsvManager::getInstance()->saveAll();

    item->use();
    condition->complate();
    // Only the next disk operation fails and later ones work, so an item table written in spite of
    // the failure would show in its file. It would tell the next run that item 1001 is used while
    // condition 2001 is still open.
    disk->breakAt(1);
    CsvManager::getInstance()->saveAll();
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("could not save")));
    EXPECT_EQ(readSaved(ITEMS), PACKAGED_ITEMS);

    // The failed save has not lost the changes: this one writes both tables.
    CsvManager::getInstance()->saveAll();
    EXPECT_EQ(readSaved("Condition.csv"), "id,isComplate\n2001,1");
    EXPECT_EQ(readSaved(ITEMS), "id,isGet,isUse\n1001,0,1\n1002,1,0");
}

TEST_F(Tables, PromisedRewardIsSavedWithTheNextChangeButReadsAsItIsUntilGiven) {
    Item* reward = Item::createWithId("1001");
    Item* spent = Item::createWithId("1002");
    reward->promise();
    spent->use();
    CsvManager::getInstance()->saveAll();
    EXPECT_FALSE(reward->isGet());
    // The file has the reward as got while the running game does not, so a run that ended here
    // would be followed by one with the reward in hand.
    EXPECT_EQ(readSaved(ITEMS), "id,isGet,isUse\n1001,1,0\n1002,1,1");

    // Once given and taken back, the promise is spent.
    reward->obtainItem();
    reward->reset();
    CsvManager::getInstance()->saveAll();
    EXPECT_EQ(readSaved(ITEMS), "id,isGet,isUse\n1001,0,0\n1002,1,1");
}

TEST_F(Tables, RecordsOfOneRowShareItsCells) {
    Item* first = Item::createWithId("1001");
    Item* second = Item::createWithId("1001");
    first->obtainItem();
    EXPECT_TRUE(second->isGet());
    EXPECT_FALSE(second->isUse());
    EXPECT_EQ(second->getItemId(), 1001);

    start();
    EXPECT_FALSE(Item::createWithId("1001")->isGet()) << "nothing was saved";
}

TEST_F(Tables, FlagIsSetUnlessItReadsZero) {
    writeResource(ITEMS, "id,isGet,isUse\n1,0,0\n2,1,0\n3,,0\n4,2,0\n5,yes,0");
    start();
    std::vector<bool> flags;
    for (const char* id : {"1", "2", "3", "4", "5"}) flags.push_back(Item::createWithId(id)->isGet());
    EXPECT_THAT(flags, ElementsAre(false, true, true, true, true));

    // A missing row reads as an empty cell, which is not `0`, so the flag counts as set. Both
    // calls log the miss, as each looks the row up anew.
    Condition* missing = Condition::createWithId("2999");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isComplate());
    EXPECT_TRUE(missing->isComplate());
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("getByID:2999"), HasSubstr("getByID:2999")));
}

TEST_F(Tables, HintListsItsConditionsAndTheirKeys) {
    writeResource(
        "Hint_English.csv",
        "id,text,conditionId,conditionKey,isOpen\n3001,Look up.\\nHigher.,1003|2005|3001,isGet|isComplate|isOpen,0");
    start();
    const Hint* hint = Hint::createWithId("3001");
    EXPECT_EQ(hint->getHintId(), 3001);
    EXPECT_EQ(hint->getHintText(), "Look up.\nHigher.");
    // The two lists run in parallel: 1003 goes with `isGet`, 2005 with `isComplate` and 3001 with
    // `isOpen`, so their order has to be kept.
    EXPECT_THAT(hint->getConditionIds(), ElementsAre("1003", "2005", "3001"));
    EXPECT_THAT(hint->getConditionKeys(), ElementsAre("isGet", "isComplate", "isOpen"));
}

TEST(TextHelpers, SplitKeepsEveryPieceAndJoinAndReplaceUndoEachOther) {
    using namespace Tarn::Common;
    EXPECT_THAT(splitString("a,b,,c", ","), ElementsAre("a", "b", "", "c"));
    EXPECT_THAT(splitString(",a", ","), ElementsAre("", "a"));
    EXPECT_THAT(splitString("", ","), ElementsAre(""));
    // The search goes from left to right, so of three dashes the first two separate and the third
    // stays with the `c`.
    EXPECT_THAT(splitString("a--b---c", "--"), ElementsAre("a", "b", "-c"));
    EXPECT_EQ(joinStrings({"a", "b", "c"}, "|"), "a|b|c");
    EXPECT_EQ(joinStrings({}, "|"), "");
    // The search goes on behind the inserted text; going over it again would find another `a`
    // without end.
    EXPECT_EQ(replaceString("a", "a", "aa"), "aa");
    const std::string escaped = "one\\ntwo\\n";
    EXPECT_EQ(replaceString(escaped, "\\n", "\n"), "one\ntwo\n");
    EXPECT_EQ(replaceString(replaceString(escaped, "\\n", "\n"), "\n", "\\n"), escaped);
}

TEST(TextHelpers, NumbersReadAndWriteAsTheTablesAndNamesNeed) {
    using namespace Tarn::Common;
    EXPECT_EQ(stoi("1001"), 1001);
    EXPECT_EQ(stoi("  +42"), 42);
    EXPECT_EQ(stoi("12ab"), 12);
    EXPECT_EQ(stoi("-7"), -7);
    EXPECT_EQ(to_string(-7), "-7");
    EXPECT_EQ(to_string(1.5f), "1.5");
    EXPECT_EQ(to_string(2.0f), "2");
    // Floats are written with six significant digits and no trailing zeros, so a large one loses
    // digits and takes an exponent.
    EXPECT_EQ(to_string(1234567.0f), "1.23457e+06");
    EXPECT_EQ(to_string(ItemType{1103}), "1103");
    EXPECT_TRUE(isEmptyString(" \t\n"));
    EXPECT_FALSE(isEmptyString(" x "));
}

// Adding 5 and going down to a multiple of ten gives the small cases: 14 makes 19 and so 10, 15
// makes 20, -5 makes 0, and -6 makes -1 and so -10.
TEST(TextHelpers, RoundGoesToTheNearestTenHalvesUpward) {
    // The sum is taken to single precision: 16777234 + 5 is no float, and becomes 16777240. The largest int does not
    // overflow.
    const std::vector<std::pair<int, int>> cases{
        {14, 10}, {15, 20}, {-5, 0}, {-6, -10}, {0, 0}, {16777234, 16777240}, {INT_MAX, 2147483640}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(Tarn::Common::round(value), rounded) << value;
}

}  // namespace
