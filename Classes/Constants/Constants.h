/*
 * Gives compile-time names to the strings by which code finds resources, so that a mistyped
 * constant fails to build where a mistyped string would fail only at run time. `SearchPath::LIST`
 * holds the folders, and the file names below it are bare, so a file can move between listed
 * folders without a change to its constant. In the namespaces of scenes and layers, `NAME` is the
 * scene file and the others are mostly nodes within it. The compiler cannot compare these strings
 * with the resources, so a rename has to be made on both sides.
 */
#pragma once

#include <array>
#include <string>

/// The names that the code shares with the resources: folders, scene files, their nodes, and pictures.
namespace Constants {

namespace SearchPath {
/// Tried in this order.
inline constexpr std::array LIST{
    "res",
    "res/TitleScene",
    "res/TitleScene/Images",
    "res/GameScene",
    "res/GameScene/SettingLayer",
    "res/ClearScene",
    "res/ClearScene/Images",
    "res/GameScene/Images",
    "res/GameScene/Images/menu_icon/Buttons",
    "res/GameScene/Images/menu_icon/Labels",
    "res/GameScene/Images/number",
    "res/ObjectLayers",
    "res/ObjectLayers/Game",
    "res/ObjectLayers/Game/Images",
    "res/ObjectLayers/Bonus",
    "res/ObjectLayers/Bonus/Images",
    "res/ObjectLayers/Images",
    "res/ObjectLayers/View1",
    "res/ObjectLayers/View1/Images",
    "res/ObjectLayers/View2",
    "res/ObjectLayers/View2/Images",
    "res/ObjectLayers/View3",
    "res/ObjectLayers/View3/Images",
    "res/ObjectLayers/View4",
    "res/ObjectLayers/View4/Images",
    "res/ObjectLayers/View5",
    "res/ObjectLayers/View5/Images",
    "res/ObjectLayers/View6",
    "res/ObjectLayers/View6/Images",
    "res/ObjectLayers/Expansions",
    "res/ObjectLayers/Images/fusuma",
    "res/ObjectLayers/Bonus/Button",
    "res/Items",
    "res/Items/Images",
    "res/Images",
    "res/Sound",
    "res/Particle",
    "res/CsvData",
};
}  // namespace SearchPath

namespace Common {
// The scene file comes first and a node inside it second, the same pattern as in the scene and
// layer namespaces below.
inline constexpr char DIALOG_BOX[] = "DialogBox.csb";
inline constexpr char DIALOG_MESSAGE[] = "message";
}  // namespace Common

namespace Font {
// This is the name of the font file, not of the font family, and the number in it is part of the
// name. Another release of the font under a new file name needs a new string here.
inline constexpr char OSAKA_MONO[] = "font_1_kokugl_1.15_rls.ttf";
}  // namespace Font

namespace ImageFileName {
// Callers must spell VLOUME as it stands in these four constants. The first two are label
// pictures, the next two icons.
inline constexpr char VLOUME_ON_LABEL[] = "name_on.png";
inline constexpr char VLOUME_OFF_LABEL[] = "name_off.png";
// `SettingLayer::VOLUME_ON` holds the same file name, and `SettingLayer::VOLUME_OFF` the same as
// the next line. If one of these pictures is renamed, change both places.
inline constexpr char VLOUME_ON_BTN[] = "icon_volume_on.png";
inline constexpr char VLOUME_OFF_BTN[] = "icon_volume_off.png";
inline constexpr char CLOSE_BTN[] = "icon_volume_off.png";
inline constexpr char AGAIN[] = "icon_restart.png";
inline constexpr char BLACK[] = "black.jpg";
inline constexpr char WHITE[] = "white.jpg";
inline constexpr char CLEAR[] = "clear.png";
inline constexpr char TITLE_BACK[] = "titleBack.jpg";
inline constexpr char TITLE_ZOOM[] = "title_zoom.jpg";
inline constexpr char TITLE_CREDIT[] = "title_credit.jpg";
inline constexpr char TITLE_LIGHTUP[] = "title_lightup.png";
inline constexpr char ARROW[] = "yajirushi03_tobidashi.png";
inline constexpr char BALL[] = "ball.png";
inline constexpr char GAUGE[] = "powerGauge.png";
inline constexpr char MARU[] = "maru.png";
inline constexpr char BATSU[] = "batsu.png";
// Both title pictures are separate files with the number in the name, so they are two constants
// and not a function such as `BonusListLayer::NUMBER`.
inline constexpr char GAME_TITLE_EN_1[] = "title_en_1.png";
inline constexpr char GAME_TITLE_EN_2[] = "title_en_2.png";
}  // namespace ImageFileName

namespace Expansions {
// Bare names need their folder in `SearchPath::LIST`, where the first folder with a match wins. A
// picture of the same name in an earlier folder would therefore hide one in
// `res/ObjectLayers/Expansions`.
inline constexpr char COOKIE[] = "Cookie.jpg";
inline constexpr char RECEIPT[] = "Receipt_ex.jpg";
inline constexpr char RECEIPT2[] = "Receipt_ex2.jpg";
inline constexpr char SNOW_GLOBE[] = "Snowglobe.jpg";
}  // namespace Expansions

namespace TitleScene {
// The constants that follow are nodes of this scene file, so they can be found only once it is
// loaded.
inline constexpr char NAME[] = "TitleScene.csb";
inline constexpr char NEW_GAME[] = "new";
inline constexpr char LOAD_GAME[] = "load";
inline constexpr char TITLE[] = "title";
inline constexpr char CREDIT[] = "credit";
// `NAME` already stands for the scene file, so the node called `name` needs a constant of another
// name.
inline constexpr char TITLE_NAME[] = "name";
inline constexpr char LIGHTUP[] = "lightup";
inline constexpr char GINGER[] = "ginger";
inline constexpr char TITLE_CHANGE[] = "titleChange";
inline constexpr char FADE[] = "fade";
inline constexpr char CHALLENGE[] = "challenge";
}  // namespace TitleScene

namespace GameScene {
// `NAME` recurs in each scene and layer namespace. Keep the qualifier when using it, as two `using
// namespace` lines would make it ambiguous.
inline constexpr char NAME[] = "GameScene.csb";
inline constexpr char BACK[] = "back";
inline constexpr char LEFT[] = "left";
inline constexpr char RIGHT[] = "right";
inline constexpr char FOOTER[] = "footer";
inline constexpr char HEADER[] = "header";
inline constexpr char LAYER[] = "layer";
}  // namespace GameScene

namespace ClearScene {
inline constexpr char NAME[] = "ClearScene.csb";
// `TITLE` and `GINGER` hold the same strings as in `TitleScene`, but for another scene file. Use
// the constant that belongs to the scene being searched, so that a node renamed in one file needs
// a change in one namespace only.
inline constexpr char TITLE[] = "title";
inline constexpr char FRAME[] = "frame";
inline constexpr char CLOSE[] = "close";
inline constexpr char APP_STORE[] = "app_store";
inline constexpr char GOOGLE_PLAY[] = "google_play";
inline constexpr char REVIEW[] = "review";
inline constexpr char GINGER[] = "ginger";
inline constexpr char BACKGROUND[] = "clear_back";
inline constexpr char SENTENCE[] = "sentence";
inline constexpr char LABEL[] = "label";
}  // namespace ClearScene

namespace CreditScene {
inline constexpr char NAME[] = "CreditScene.csb";
inline constexpr char SENTENCE[] = "sentence";
inline constexpr char BACK[] = "back";
}  // namespace CreditScene

namespace SplashScene {
inline constexpr char NAME[] = "SplashScene.csb";
inline constexpr char SPLASH[] = "splash";
}  // namespace SplashScene

namespace MenuLayer {
inline constexpr char NAME[] = "MenuLayer.csb";
inline constexpr char CLOSE[] = "close";
inline constexpr char BACK[] = "back";
inline constexpr char HINT[] = "hint";
inline constexpr char ABOUT_AS[] = "aboutAs";
inline constexpr char OTHER_APP[] = "otherApp";
inline constexpr char SHARE[] = "share";
inline constexpr char REVIEW[] = "review";
inline constexpr char RETRY[] = "retry";
inline constexpr char VOLUME[] = "volume";
inline constexpr char VOLUME_LABEL[] = "volumeLabel";
// Here ON and OFF are plain words, while the constants of the same name in `SettingLayer` are
// picture files. Both are character arrays, so the compiler accepts one in place of the other.
inline constexpr char VOLUME_ON[] = "ON";
inline constexpr char VOLUME_OFF[] = "OFF";
inline constexpr char HELP[] = "help";
inline constexpr char SETTING[] = "setting";
inline constexpr char ART[] = "art";
inline constexpr char MEMO[] = "memo";
}  // namespace MenuLayer

namespace ItemListLayer {
inline constexpr char NAME[] = "ItemListLayer.csb";
inline constexpr char ITEMLIST[] = "itemList";
inline constexpr char MENU[] = "menu";
inline constexpr char IMAGE[] = "itemImage";
inline constexpr char BORDER[] = "border";
/// The node of a slot, from 1.
inline std::string ITEM(int n) {
    // Slot 3 gives `item3`. The number is not checked, so 0 gives `item0`, and the caller must
    // keep to slots that the scene has. The result is a temporary string: a pointer from its
    // `c_str()` is dead after the full expression.
    return "item" + std::to_string(n);
}
}  // namespace ItemListLayer

namespace HintViewLayer {
inline constexpr char NAME[] = "HintViewLayer.csb";
inline constexpr char TEXT[] = "hintText";
inline constexpr char TEXTURE[] = "hintTexture";
inline constexpr char CLOSE[] = "close";
// Upper and lower case count when strings are compared, so the capital G must be the same in the
// scene file.
inline constexpr char BACK_GROUND[] = "backGround";
}  // namespace HintViewLayer

namespace ItemViewLayer {
inline constexpr char NAME[] = "ItemViewLayer.csb";
inline constexpr char LAYER[] = "itemViewLayer";
inline constexpr char CLOSE[] = "close";
}  // namespace ItemViewLayer

namespace FrameLayer {
inline constexpr char NAME[] = "FrameLayer.csb";
inline constexpr char FRAME[] = "frame";
// Objective-C defines YES and NO as macros. In an Objective-C++ source, this header meets them if
// a system header comes first.
inline constexpr char YES[] = "Yes";
inline constexpr char NO[] = "No";
inline constexpr char TEXT[] = "text";
inline constexpr char IMAGE[] = "image";
}  // namespace FrameLayer

namespace TutorialLayer {
inline constexpr char NAME[] = "TutorialLayer.csb";
inline constexpr char TAP[] = "tap";
inline constexpr char PRESS_HOLD[] = "press_hold";
inline constexpr char SWIPE[] = "swipe";
inline constexpr char MUSIC[] = "music";
inline constexpr char HINT[] = "hint";
inline constexpr char MEMO[] = "memo";
}  // namespace TutorialLayer

namespace Particle {
// `res/Particle` is in `SearchPath::LIST`, so a new effect file put there needs only its bare name
// here.
inline constexpr char SNOW[] = "snow.plist";
inline constexpr char SNOW_WINDOW[] = "snow_window.plist";
inline constexpr char SNOW_CURTAIN[] = "snow_curtain.plist";
inline constexpr char FIRE[] = "fire.plist";
inline constexpr char FIRE_STONE[] = "fire_stone.plist";
inline constexpr char MATCH[] = "match.plist";
inline constexpr char FIREFLOWER[] = "fireflower.plist";
inline constexpr char STAR[] = "star.plist";
inline constexpr char STEAM[] = "steam.plist";
inline constexpr char STEAM_KETTLE[] = "steam_kettle.plist";
inline constexpr char STOVE[] = "stove.plist";
inline constexpr char NINJA_SMOKE[] = "ninja_smoke.plist";
inline constexpr char BURST[] = "burst.plist";
inline constexpr char GAUGE[] = "gauge.plist";
inline constexpr char FUSE[] = "spark.plist";
inline constexpr char SMOKE[] = "smoke.plist";
}  // namespace Particle

namespace BonusListLayer {
inline constexpr char NAME[] = "BonusListLayer.csb";
inline constexpr char LAYER[] = "layer";
inline constexpr char GULL[] = "bear";
inline constexpr char LABEL[] = "label";
/// The picture of a count.
inline std::string NUMBER(int n) {
    // A count of 7 gives `number_7.png` and 12 gives `number_12.png`: one picture shows the whole
    // count, without leading zeros. Each count that can occur needs its own file.
    return "number_" + std::to_string(n) + ".png";
}
}  // namespace BonusListLayer

namespace GameAdLayer {
inline constexpr char NAME[] = "GameAdLayer.csb";
// A C++ name cannot begin with a digit, so the constant spells out what the node's name writes as
// a figure.
inline constexpr char SIX_Q[] = "6q";
inline constexpr char CINDERHALL[] = "cinderhall";
inline constexpr char DISPLYA[] = "display";
inline constexpr char LABEL[] = "label";
}  // namespace GameAdLayer

namespace SettingLayer {
inline constexpr char NAME[] = "SettingLayer.csb";
inline constexpr char CLOSE[] = "close";
inline constexpr char SE[] = "se";
inline constexpr char BGM[] = "bgm";
// These two are pictures, not nodes, unlike the other constants here apart from `NAME`. Looking
// them up as nodes would compile all the same.
inline constexpr char VOLUME_ON[] = "icon_volume_on.png";
inline constexpr char VOLUME_OFF[] = "icon_volume_off.png";
inline constexpr char LABEL[] = "label";
inline constexpr char BLACK[] = "black";
}  // namespace SettingLayer

namespace ChocoEggLayer {
inline constexpr char NAME[] = "ChocoEggLayer.csb";
// `BOX` and `OPEN` have the same strings in `PresentsLayer`, but each pair belongs to its own
// scene file and can change alone.
inline constexpr char BOX[] = "box";
inline constexpr char OPEN[] = "open";
inline constexpr char CHOCO_EGG[] = "chocoEgg";
inline constexpr char CHOCOLATE[] = "chocolate";
inline constexpr char EGG[] = "egg";
}  // namespace ChocoEggLayer

namespace PresentsLayer {
inline constexpr char NAME[] = "PresentsLayer.csb";
inline constexpr char BOX[] = "box";
inline constexpr char OPEN[] = "open";
inline constexpr char CAKE[] = "cake";
inline constexpr char LETTER[] = "letter";
inline constexpr char MESSAGE[] = "message";
inline constexpr char TAG[] = "tag";
inline constexpr char TAG_EN[] = "tag_en";
}  // namespace PresentsLayer

}  // namespace Constants
