/*
 * Stops the game at one save after another while a tool is being used up for its reward, and
 * checks that the reward is there once the tool is gone. The same disk serves the whole test, so
 * the loop ends when one run gets far enough for the tool's use to last.
 */
#include "Tests/Support/GameTest.h"

namespace {

struct Exchange {
    std::string layer;
    std::string spot;
    ItemType tool;
    ItemType reward;
};

void PrintTo(const Exchange& exchange, std::ostream* out) {
    *out << exchange.layer;
}

class LeftWallRewardTest : public GameTest, public testing::WithParamInterface<Exchange> {};

TEST_P(LeftWallRewardTest, AKillAtAnySaveLeavesTheToolOrItsReward) {
    const auto& [layer, spot, tool, reward] = GetParam();
    const std::string toolId = std::to_string(static_cast<int>(tool));
    const auto disk = std::make_shared<FaultyDisk>();
    platform.files = disk;
    // The restart comes after the disk is swapped, so that the new run works on the faulty one.
    restart();
    play("given got " + toolId + "; wait 0.1");

    // Each run gets one save further, until the tool is gone.
    for (int saves = 1; !isUsed(tool); ++saves) {
        // Fails a tool that never gets used up, instead of looping for ever: 19 is the last number
        // of saves tried.
        ASSERT_LT(saves, 20);
        play("open " + layer + "; select " + toolId);
        killAfterReplacing(*disk, saves, [&, tap = "tap " + layer + "/front/" + spot + "; wait 3.5"] { play(tap); });
    }
    EXPECT_TRUE(isGot(reward));
}

INSTANTIATE_TEST_SUITE_P(, LeftWallRewardTest,
                         testing::Values(Exchange{"BalloonTree", "obj", ItemType::NEEDLE, ItemType::KEY},
                                         Exchange{"TreeTrunk", "carrot", ItemType::SCOOP_2, ItemType::CARROT_2}));

}  // namespace
