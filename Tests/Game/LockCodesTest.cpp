/*
 * Checks that the answer to a solved lock can be seen on the furniture outside it, and that
 * nothing shows there before. Tables pair each lock with the condition that marks it solved and
 * with the node paths where its answer appears. The shared check looks at all places, completes
 * the conditions, restarts and looks again. The last test enters a code by taps instead.
 */
#include "Tests/Support/GameTest.h"

namespace {

using enum ConditionType;

/// A lock whose input outlives it, and the places outside it that wear its face.
struct Face {
    std::string lock;
    ConditionType solved;
    std::vector<std::string> places;
};

// The part before the slash is the layer to open; the lock's name is added at the end, as in
// KingDrawer/front/KingDrawerInputTop.
const std::vector<std::string> KING_CABINET = {"HomeLayer/right", "KingDrawerView/front", "KingDrawer/front"};
const std::vector<std::string> DOOR_CABINET = {"HomeLayer/left", "DoorDrawerView/front", "DoorDrawer/front"};
const std::vector<std::string> SUITCASE = {"HomeLayer/left", "SuitcaseView/front"};

const std::vector<Face> FIRST_ROUND = {
    {"KingDrawerInputTop", KING_DRAWER_TOP_SOLVED, KING_CABINET},
    {"KingDrawerInputBottom", KING_DRAWER_BOTTOM_SOLVED, KING_CABINET},
    {"DoorDrawerInputTop", DOOR_DRAWER_TOP_SOLVED, DOOR_CABINET},
    {"DoorDrawerInputCenter", DOOR_DRAWER_CENTER_SOLVED, DOOR_CABINET},
    {"DoorDrawerInputBottom", DOOR_DRAWER_BOTTOM_SOLVED, DOOR_CABINET},
    {"SuitcaseInput", SUITCASE_SOLVED, SUITCASE},
};

const std::vector<Face> SECOND_ROUND = {
    {"DoorDrawerInputTop2", DOOR_DRAWER_TOP_2_SOLVED, DOOR_CABINET},
    {"DoorDrawerInputCenter2", DOOR_DRAWER_CENTER_2_SOLVED, DOOR_CABINET},
    {"SuitcaseInput2", SUITCASE_2_SOLVED, SUITCASE},
};

class LockCodes : public GameTest {
protected:
    /// Whether each place shows the lock's answer, looked at in a fresh visit.
    void expectAnswers(const std::vector<Face>& faces, bool shown) {
        for (const Face& face : faces) {
            for (const std::string& place : face.places) {
                SCOPED_TRACE(place + "/" + face.lock);
                const std::string layer = place.substr(0, place.find('/'));
                // HomeLayer is not opened here, so the caller must already be in the room.
                if (layer != "HomeLayer") play("open " + layer + "; settle");
                EXPECT_EQ(requireNode(place + "/" + face.lock).isVisible(), shown);
            }
        }
    }

    /// Before its lock is solved no place shows a code; once it is, they show its answer, also after a restart.
    void expectAnswersOnlyOnceSolved(const std::vector<Face>& faces) {
        // This has to come first, since completing the conditions is what brings the answers out.
        expectAnswers(faces, false);
        for (const Face& face : faces) complete(face.solved);
        // After the restart the answers can come only from saved progress, not from nodes changed
        // while the game ran.
        restart();
        enterRoom();
        expectAnswers(faces, true);
    }
};

TEST_F(LockCodes, FirstRoundLocksShowTheirAnswersOutsideOnlyOnceSolved) {
    enterRoom();
    expectAnswersOnlyOnceSolved(FIRST_ROUND);
}

TEST_F(LockCodes, SecondRoundLocksShowTheirAnswersOutsideOnlyOnceSolved) {
    // The condition is given before the room is entered, so that the room is built for the second
    // round.
    play("given done 2002");
    enterRoom();
    expectAnswersOnlyOnceSolved(SECOND_ROUND);
}

TEST_F(LockCodes, TheKingsTopDrawerShowsTheCodeThatHasJustOpenedIt) {
    enterRoom();
    play("open KingDrawer; tap KingDrawer/front/#1; expect top KingDrawerInputTop");
    for (int i = 0; i < 8; ++i) play("tap KingDrawerInputTop/front/1");
    for (int i = 0; i < 6; ++i) play("tap KingDrawerInputTop/front/3");
    // No tap on the back button: the lock has to close by itself after the last digit.
    play("wait 0.4; settle; expect top KingDrawer");
    // The drawer is not opened again before this look, unlike in expectAnswers, so the layer that
    // lay under the lock must have been brought up to date.
    EXPECT_TRUE(requireNode("KingDrawer/front/KingDrawerInputTop").isVisible());
    play("tap GameScene/footer/back; settle");
    EXPECT_TRUE(requireNode("HomeLayer/right/KingDrawerInputTop").isVisible());
}

}  // namespace
