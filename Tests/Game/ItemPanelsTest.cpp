/*
 * Plays scripted moves against the item bar, the close-up view and the book counter, and compares
 * what is on screen with the item state behind it. Starting progress is laid down with `given`
 * lines before enterRoom(), since the panels are checked against what the room finds on entry;
 * items given, spent or selected afterwards test the live updates. The parameterised suite at the
 * end cuts a combination short at successive saves, carrying on from what each kill left on disk.
 */
#include "Classes/Panels/BonusListLayer.h"
#include "Classes/Scenes/GameScene.h"
#include "Tests/Support/GameTest.h"

namespace {

using ItemPanels = GameTest;

std::string pictureOf(const std::string& path) {
    // The cast to a reference throws std::bad_cast for a node of another type, so a wrong path
    // fails the test instead of reading through null.
    return dynamic_cast<ImageView&>(requireNode(path)).getTextureName();
}

TEST_F(ItemPanels, EveryItemHasBothItsPictures) {
    enterRoom();
    // Both ends are included, and the loop relies on the item values between them having no gaps.
    for (int id = static_cast<int>(ItemType::BATTERY_FROM_RABBIT); id <= static_cast<int>(ItemType::SCOOP_2); ++id) {
        const std::string picture = ItemManager::getInstance()->getItemFileName(ItemType{id});
        EXPECT_NE(director().textures().get(picture), nullptr) << picture;
        EXPECT_NE(director().textures().get(picture + ".png"), nullptr) << picture;
    }
}

TEST_F(ItemPanels, ASlotStartsUnselectedAndASeventhItemIsKeptButNotShown) {
    // Six items fill the bar before the room opens, so the lever is the seventh.
    play("given got 1003; given got 1004; given got 1005; given got 1006; given got 1007; given got 1008");
    enterRoom();
    give(ItemType::LEVER);
    EXPECT_TRUE(isGot(ItemType::LEVER));
    play("expect not visible ItemListLayer/itemList/#1013; expect not visible ItemViewLayer/itemViewLayer");

    const std::string slot = "ItemListLayer/itemList/item2/itemImage";
    play("select 1004");
    EXPECT_EQ(requireNode(slot).getOpacity(), OPAQUE);
    // Spending the selected item must clear the selection too. The ax then takes the freed second
    // slot, and its opacity of 64 shows that the slot did not keep the old highlight.
    spend(ItemType::NEEDLE);
    EXPECT_EQ(selectedItem(), ItemType::NONE);
    give(ItemType::AX);
    EXPECT_EQ(pictureOf(slot), "Ax.jpg.png");
    EXPECT_EQ(requireNode(slot).getOpacity(), 64);
}

TEST_F(ItemPanels, AnItemAlreadyInTheBarIsNotShownTwice) {
    play("given got 1003; given got 1007");
    enterRoom();
    spend(ItemType::CARROT);
    give(ItemType::SCREWDRIVER);
    // Two items less the one spent leaves one; a second copy of 1007 would make it two and fill
    // item1.
    EXPECT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 1);
    play("expect not visible ItemListLayer/itemList/item1; expect visible ItemListLayer/itemList/#1007");
}

TEST_F(ItemPanels, TheWateringCanShowsWaterOnceFilled) {
    play("given got 1016");
    enterRoom();
    play("select 1016; inspect 1016; settle; expect not visible Jolo/water");
    complete(ConditionType::WATERING_CAN_FILLED);
    play("tap ItemViewLayer/itemViewLayer/close; settle; inspect 1016; settle; expect visible Jolo/water");
}

TEST_F(ItemPanels, ClosingTheCloseUpInMidCombinationLeavesInputFree) {
    play("given used 1007; given got 1008; given got 1009");
    enterRoom();
    play("select 1009; inspect 1009; settle; select 1008");
    // Finger 1 stays down on the close button while another tap combines the items, so the close
    // arrives only after the combination has begun.
    player->press(requireNode("ItemViewLayer/itemViewLayer/close").getScreenBox().centre(), 1);
    play("tap 320 568");
    player->release(1);
    play("settle; expect held 1010; expect not visible ItemViewLayer/itemViewLayer");
}

TEST_F(ItemPanels, OnlyTheEighthBookEndsTheHunt) {
    play("given done 2002");
    // Six books are already used, so the next one must show 6 + 1 = 7 and leave the room running.
    for (int id = 1101; id <= 1106; ++id) play("given used " + std::to_string(id));
    enterRoom();
    BonusListLayer* counter = GameScene::current()->getBonusListLayer();
    counter->addGinger(ItemType::BOOK_IN_POT);
    EXPECT_EQ(pictureOf("BonusListLayer/layer/label"), "number_7.png");
    play("wait 3; expect visible BonusListLayer/layer; tap ItemViewLayer/itemViewLayer/close; settle");

    counter->addGinger(ItemType::BOOK_FROM_RABBIT);
    // The change of scene must fall between 1.9 and 2.1 seconds after the eighth book, with the
    // header already hidden.
    play("wait 1.9; expect screen GameScene; expect not visible GameScene/header; wait 0.2; expect screen ClearScene");
}

struct Combination {
    std::string progress;
    // The item open in the close-up; `selected` is the one then used on it.
    ItemType shown;
    ItemType selected;
    ItemType result;
};

void PrintTo(const Combination& combination, std::ostream* out) {
    *out << static_cast<int>(combination.shown) << " with " << static_cast<int>(combination.selected);
}

class ItemCombination : public GameTest, public testing::WithParamInterface<Combination> {};

TEST_P(ItemCombination, AKillAtAnySaveLeavesTheIngredientsOrTheResult) {
    const auto& [progress, shown, selected, result] = GetParam();
    const auto id = [](ItemType item) { return std::to_string(static_cast<int>(item)); };
    const auto disk = std::make_shared<FaultyDisk>();
    platform.files = disk;
    restart();
    play(progress + "; wait 0.1");

    // Each run gets one save further, until an ingredient is gone.
    for (int saves = 1; !isUsed(shown) && !isUsed(selected); ++saves) {
        // Stops a combination that never uses up an ingredient from looping for ever.
        ASSERT_LT(saves, 20);
        play("open GameScene; settle; select " + id(shown) + "; inspect " + id(shown) + "; settle");
        play("select " + id(selected));
        killAfterReplacing(*disk, saves, [this] { play("tap 320 568; wait 2"); });
    }
    // The loop ends once an ingredient is used, so a save holding that loss without the result
    // fails here.
    EXPECT_TRUE(isGot(result));
}

INSTANTIATE_TEST_SUITE_P(, ItemCombination,
                         testing::Values(Combination{"given done 2001; given got 1014; given got 1012; given used 1023",
                                                     ItemType::SMALL_SPANNER, ItemType::LAMP, ItemType::BIG_SPANNER},
                                         Combination{"given done 2001; given used 1007; given got 1008; given got 1009",
                                                     ItemType::INK, ItemType::WHITE_ROLLER, ItemType::RED_ROLLER},
                                         Combination{"given done 2001; given used 1007; given got 1008; given got 1009",
                                                     ItemType::WHITE_ROLLER, ItemType::INK, ItemType::RED_ROLLER}));

}  // namespace
