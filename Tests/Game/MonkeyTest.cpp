/*
 * Lets the monkey play an entered room, once freely for 60 s with a count for each kind of move,
 * and then under a layer that blocks touches for a set time.
 */
#include "Classes/Manager/GameManager.h"
#include "Tests/Support/GameTest.h"
#include "Tools/ScriptPlayer/Monkey.h"

namespace {

using testing::Each;
using testing::Gt;
using testing::HasSubstr;

using Monkey = GameTest;

TEST_F(Monkey, TriesEveryKindOfInputWithinAMinute) {
    enterRoom();
    EXPECT_THAT(playLikeAMonkey(*player, 60).moves, Each(Gt(0)));
}

TEST_F(Monkey, FailsOnceInputHasBeenBlockedForThirtySeconds) {
    struct Block {
        float seconds;
        bool fails;
    };
    // Both runs last 40 s: a 25 s block ends within the 30 s limit, a 35 s one outlasts it.
    for (const auto [seconds, fails] : {Block{25, false}, Block{35, true}}) {
        SCOPED_TRACE(seconds);
        restart();
        enterRoom();
        GameManager::getInstance()->createTouchBlockLayer(seconds);
        if (!fails) {
            EXPECT_NO_THROW(playLikeAMonkey(*player, 40));
            continue;
        }
        try {
            playLikeAMonkey(*player, 40);
            ADD_FAILURE() << "the monkey went on while input was blocked";
        } catch (const Unexpected& failure) {
            EXPECT_THAT(failure.what(), HasSubstr("it blocked for 30 s on GameScene"));
            // A time below 35 shows that the monkey gave up while the block still stood.
            EXPECT_LT(director().getTime(), 35);
        }
    }
}

}  // namespace
