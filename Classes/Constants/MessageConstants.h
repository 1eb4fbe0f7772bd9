/*
 * Keeps the wording of dialogs together as constant character arrays. Nothing here picks a
 * language: the caller names the constant it wants, so a text gains a language only when a
 * constant is added and its callers choose it. Line breaks are written into the texts by hand, and
 * a doubled one leaves an empty line.
 */
#pragma once

/// Dialog texts: English under the names with `EN_`, and a second set, used at language code 9, under those without.
namespace MessageConstants {

namespace FrameLayer {
inline constexpr char HINT_MOVIE[] = "看短视频看提示吗？";
inline constexpr char EN_HINT_MOVIE[] = "Watch a movie and look at the hint?";
inline constexpr char NOT_HINT_MOVIE[] = "视频获取失败。";
inline constexpr char EN_NOT_HINT_MOVIE[] = "Failed to fetch video.";
inline constexpr char NEW_GAME[] = "此前的数据将丢失。\n\n可以吗？";
inline constexpr char EN_NEW_GAME[] = "Saved game data will be deleted.\n\nIs it ok?";
inline constexpr char SETUP_TWEET[] = "正在准备推特。。。";
inline constexpr char EN_SETUP_TWEET[] = "Getting ready to tweet..";
inline constexpr char HINT_MENU[] = "";
inline constexpr char EN_HINT_MENU[] = "Let's check the hint from the above MENU\n\nwhen it gets stuck in escape!";
inline constexpr char TUTORIAL_FINISH[] = "";
inline constexpr char EN_TUTORIAL_FINISH[] = "";
inline constexpr char TUTORIAL_START[] = "";
inline constexpr char EN_TUTORIAL_START[] = "";
inline constexpr char REVIEW[] = "这个游戏玩得开心吗？\n\n请务必协助评论。\n\n对今后的开发非常有用。";
inline constexpr char EN_REVIEW[] =
    "Did you enjoy the game?\n\nPlease write a review.\n\nWe will make good use of\n\nit for the next game.";
inline constexpr char GINGER[] = "让我们来寻找姜汁面包超人吧！\n\n\n回到标题画面玩吧！";
inline constexpr char EN_GINGER[] = "Find a copy of The Clockwork Heron!\n\nGo back to the title, and let’s play!";
// This text and `NOT_SAVED` also have a Korean form. `Translations` takes English first and Korean
// second, which is not the order in which the three stand here.
inline constexpr char ITEM_MAX[] = "有很多项目。";
inline constexpr char EN_ITEM_MAX[] = "Item is full.";
inline constexpr char KO_ITEM_MAX[] = "아이템이 가득 찼습니다.";
inline constexpr char NOT_SAVED[] = "无法保存进度。\n\n存储空间已满、不可写入，\n或正被游戏的另一个副本使用。";
inline constexpr char EN_NOT_SAVED[] =
    "Your progress can't be saved:\n\nthe storage is full or read-only,\nor another copy of the game is using it.";
inline constexpr char KO_NOT_SAVED[] =
    "진행 상황을 저장할 수 없습니다.\n\n저장 공간이 가득 찼거나 읽기 전용이거나,\n다른 게임 사본이 사용 중입니다.";
// From here to the end of this namespace the texts exist in English only, so there is no
// counterpart to switch to.
inline constexpr char EN_DISC_INSERT[] = "Please insert coins.";
inline constexpr char EN_GAME_1_1[] = "Tap the screen,\n\nthen hit the erasers!";
inline constexpr char EN_GAME_1_2[] = "Slide the blackboard eraser and\n\nhit the erasers!";
inline constexpr char EN_GAME_1_3[] = "Clear the all blocks!";
inline constexpr char EN_GAME_2_1[] = "Oh no!\n\nTaro’s stationery is gone somewhere.";
inline constexpr char EN_GAME_2_2[] = "Oh yeah!\n\nLet’s flying to the sky using the trampoline!";
inline constexpr char EN_GAME_2_3[] =
    "Tap the left on the screen, the boy moves to the left,\n\nand the tap the right, he moves to the right!";
inline constexpr char EN_GAME_2_4[] = "Be careful do not drop from the trampoline!";
}  // namespace FrameLayer

namespace GameMachine {
// The English form of this one is `EN_PLAY_MORE`; the two names do not match as the other pairs
// do.
inline constexpr char ONE_MORE_PLAY[] = "还玩吗？";
inline constexpr char EN_PLAY_MORE[] = "Do you play again?";
// Sizes count bytes, not characters: in UTF-8 these three characters take nine bytes, and `sizeof`
// gives 10 with the terminator.
inline constexpr char INSERT_COIN[] = "请投币";
inline constexpr char EN_INSERT_COIN[] = "Please insert coins.";
inline constexpr char POWER[] = "请打开电源";
inline constexpr char EN_POWER[] = "Please turn on the power";
}  // namespace GameMachine

namespace Common {
inline constexpr char UNLOCKED[] = "UNLOCKED";
// The Windows headers define ERROR as a macro, which would replace this name if they were included
// first.
inline constexpr char ERROR[] = "ERROR";
}  // namespace Common

}  // namespace MessageConstants
