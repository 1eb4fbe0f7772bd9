/*
 * Goes through the menu and its settings by taps, and checks what each choice does to the music,
 * the counters, the saved switches and the hints. The tests enter the room first, since the menu
 * is opened from the item list there.
 */
#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/MemoManager.h"
#include "Classes/Manager/SoundManager.h"
#include "Tests/Support/GameTest.h"

namespace {

class Menu : public GameTest {
protected:
    void openMenu() {
        enterRoom();
        play("tap ItemListLayer/itemList/menu");
    }
};

TEST_F(Menu, LeavingForTheTitleEndsTheMusicAndLeavesTheNotesPadOff) {
    openMenu();
    const std::string roomMusic = director().audio().getMusicName();
    play("tap MenuLayer/back; wait 1.1; expect screen TitleScene");
    // Music may already be playing on the title, so this fails only if the room's own track is
    // still the one being played.
    EXPECT_FALSE(director().audio().isMusicPlaying() && director().audio().getMusicName() == roomMusic);
    MemoManager::getInstance()->show();
    EXPECT_EQ(findNode("MemoLayer/obj"), nullptr);
}

TEST_F(Menu, StartingAgainClearsProgressAndCounters) {
    openMenu();
    // The button is made visible by hand, so that the tap can reach it at this point of the game.
    requireNode("MenuLayer/retry").setVisible(true);
    play("tap MenuLayer/retry; wait 0.1; expect screen TitleScene; expect not done 2001");
    EXPECT_EQ(DataManager::getInstance()->getTime(), 0);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 0);
}

TEST_F(Menu, SwitchesActAtOnceAndAreRemembered) {
    openMenu();
    play("tap MenuLayer/setting; tap SettingLayer/bgm");
    EXPECT_EQ(director().audio().getMusicVolume(), 0);
    // The first tap has turned the music off and the knob is still sliding, so this tap must
    // change nothing. After 0.3 seconds a tap counts again and brings the volume back.
    player->tap(requireNode("SettingLayer/bgm").getScreenBox().centre());
    EXPECT_FALSE(isSeen(requireNode("SettingLayer/bgm/on"))) << "a second tap counted while the knob was sliding";
    play("wait 0.3; tap SettingLayer/bgm");
    EXPECT_EQ(director().audio().getMusicVolume(), SoundManager::BGM_GAME_VOLUME);
    play("tap SettingLayer/vib; tap SettingLayer/se");
    EXPECT_THAT(player->getHeard(), testing::IsEmpty());
    play("tap SettingLayer/close; tap MenuLayer/close; expect not visible MenuLayer/close");

    // After the restart the switches can only come from what was saved: music on again, sound and
    // vibration off.
    restart();
    play("open SettingLayer; expect visible SettingLayer/bgm/on");
    play("expect not visible SettingLayer/se/on; expect not visible SettingLayer/vib/on");
    EXPECT_EQ(requireNode("SettingLayer/se/button").getPosition().x, 70);
}

TEST_F(Menu, HintsAreCountedAndShowEvenIfTheyArriveOnTheTitle) {
    openMenu();
    play("tap MenuLayer/hint; wait 1; tap HintViewLayer/hintTexture/close; tap MenuLayer/back; wait 0.1");
    play("expect screen TitleScene; java 1; expect visible HintViewLayer/hintTexture/hintText");
    // One hint comes from the menu and one arrives on the title. The first was closed before
    // leaving, so the text seen there belongs to the second.
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), 2);
}

}  // namespace
