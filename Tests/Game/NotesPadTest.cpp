/*
 * Drives the notes pad through scripted touches and checks it by what is drawn and typed. The
 * fixture enters a room and swipes the pad open, so each of its tests starts on an open pad, and
 * ink is read back from screenshots. The last test uses the plain fixture instead, because it
 * needs the pad still closed when its press begins.
 */
#include "Classes/Common/BaseLayer.h"
#include "Classes/Manager/MemoManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Tests/Support/GameTest.h"

namespace {

class NotesPad : public GameTest {
protected:
    NotesPad() {
        enterRoom();
        swipe();
    }

    void swipe() { play("press 630 100; move 560 100; release; settle"); }
    bool isInkedAt(int x, int y) {
        const Image shot = player->screenshot();
        // Scripts count y from the bottom and the image counts rows from the top: in an image 1136
        // high, y 600 is row 536. Ink is told by a dark red channel.
        return shot.at(x, shot.height - y).r < 128;
    }
};

TEST_F(NotesPad, StrokesAreErasedAndUndoneWhole) {
    play("press 100 600; move 110 600; move 200 600; move 300 600; release");
    play("tap MemoLayer/obj/white; tap 250 600");
    EXPECT_TRUE(isInkedAt(150, 600));
    EXPECT_FALSE(isInkedAt(250, 600));

    play("tap MemoLayer/obj/back");
    EXPECT_TRUE(isInkedAt(250, 600));
    play("tap MemoLayer/obj/back; tap MemoLayer/obj/back");
    EXPECT_FALSE(isInkedAt(150, 600));
    EXPECT_FALSE(isInkedAt(250, 600));
}

TEST_F(NotesPad, AnInterruptedStrokeIsNotJoinedToTheNext) {
    // The stroke is cut off with no release. A line joining 200 to 400 would pass through 300,
    // which is why that point is checked.
    play("press 100 600; move 110 600; move 200 600; background; foreground");
    play("press 400 600; move 410 600; move 500 600; release");
    EXPECT_FALSE(isInkedAt(300, 600));
    EXPECT_TRUE(isInkedAt(450, 600));
}

TEST_F(NotesPad, NotesOutlastClosingUntilTheyAreThrownAway) {
    // The tap at 400 comes while the label is being typed into, so unlike the one at 200 it must
    // leave no dot.
    play("tap 200 600; tap MemoLayer/obj/label; type fish moon key; tap 400 600; wait 0.2");
    EXPECT_FALSE(isInkedAt(400, 600));
    play("tap MemoLayer/obj/close; settle; tap ItemListLayer/itemList/menu");
    swipe();
    play("expect not visible MemoLayer/obj; tap MenuLayer/close");
    swipe();
    play("expect text MemoLayer/label fish moon key");
    EXPECT_TRUE(isInkedAt(200, 600));

    play("tap MemoLayer/obj/trash");
    EXPECT_EQ(textOf(requireNode("MemoLayer/label")), "");
    EXPECT_FALSE(isInkedAt(200, 600));
}

TEST_F(NotesPad, LongTextShrinksToStayAboveTheTools) {
    play("tap MemoLayer/obj/label; type " + std::string(1000, 'W') + "; tap MemoLayer/close");
    auto& label = dynamic_cast<Text&>(requireNode("MemoLayer/label"));
    // The text size is taken before scaling, so only the product is the height on screen.
    EXPECT_NEAR(label.getTextSize().height * label.getScaleY(), 936, 0.1);
}

using PadSlide = GameTest;

TEST_F(PadSlide, WidgetTapThatEndsWhileThePadSlidesInIsIgnored) {
    enterRoom();
    play("wait 2");
    int taps = 0;
    auto* button = ImageView::create();
    button->setContentSize({100, 100});
    button->setPosition({320, 568});
    button->setTouchEnabled(true);
    BaseLayer::setWidgetEvent(button, [&taps] { ++taps; });
    // Above the pad, so that it can be tapped once the pad is open.
    currentLayer()->addChild(button, ZOrder::NOTES_PAD + 1);

    play("press 320 568");
    MemoManager::getInstance()->show();
    play("wait 0.1; release");
    EXPECT_EQ(taps, 0);
    play("settle; tap 320 568");
    EXPECT_EQ(taps, 1);
}

}  // namespace
