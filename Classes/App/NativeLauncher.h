#pragma once

#include "Classes/Common/Prelude.h"

/// The game activity's services on the Java side, one wrapper each: sharing, links, local notifications, banners and
/// panels, videos, and vibration. The game itself calls none of them.
class NativeLauncher {
public:
    NativeLauncher() = delete;

    static constexpr char ACTIVITY_CLASS[] = "org/windmere/GameActivity";
    /// What `vibration` asks the device for, in seconds.
    static constexpr float VIBRATION_SECONDS = 0.3f;

    static const char TWEET_MESSAGE[];
    static const char EN_TWEET_MESSAGE[];

    /// The studio's pages: in the app stores, each of its games, and its own feed.
    struct Url {
        static constexpr char DEVELOPER_PAGE[] = "https://qbk.games/store/developer";
        static constexpr char WINDMERE[] = "https://qbk.games/store/windmere";
        static constexpr char LANTERN_CELLAR[] = "https://qbk.games/store/lantern-cellar";
        static constexpr char CLOCKMAKERS_LOFT[] = "https://qbk.games/store/clockmakers-loft";
        static constexpr char PAPER_CRANE_INN[] = "https://qbk.games/store/paper-crane-inn";
        static constexpr char SNOWGLOBE_STATION[] = "https://qbk.games/store/snowglobe-station";
        static constexpr char TIN_SOLDIER_FORT[] = "https://qbk.games/store/tin-soldier-fort";
        static constexpr char MUSIC_BOX_MANOR[] = "https://qbk.games/store/music-box-manor";
        static constexpr char KITE_FESTIVAL[] = "https://qbk.games/store/kite-festival";
        static constexpr char BOOKBINDERS_ROOM[] = "https://qbk.games/store/bookbinders-room";
        static constexpr char PUPPET_THEATRE[] = "https://qbk.games/store/puppet-theatre";
        static constexpr char MARBLE_RUN[] = "https://qbk.games/store/marble-run";
        static constexpr char TEA_HOUSE[] = "https://qbk.games/store/tea-house";
        static constexpr char GLASSBLOWERS_WORKSHOP[] = "https://qbk.games/store/glassblowers-workshop";
        static constexpr char CAROUSEL[] = "https://qbk.games/store/carousel";
        static constexpr char OBSERVATORY[] = "https://qbk.games/store/observatory";
        static constexpr char BAKERY_AT_DAWN[] = "https://qbk.games/store/bakery-at-dawn";
        static constexpr char SHIP_IN_A_BOTTLE[] = "https://qbk.games/store/ship-in-a-bottle";
        static constexpr char TOY_TRAIN_DEPOT[] = "https://qbk.games/store/toy-train-depot";
        static constexpr char BEEKEEPERS_COTTAGE[] = "https://qbk.games/store/beekeepers-cottage";
        static constexpr char CANDLE_SHOP[] = "https://qbk.games/store/candle-shop";
        static constexpr char HOURGLASS[] = "https://qbk.games/store/hourglass";
        static constexpr char LIGHTHOUSE_KEEPER[] = "https://qbk.games/store/lighthouse-keeper";
        static constexpr char HATTERS_ATTIC[] = "https://qbk.games/store/hatters-attic";
        static constexpr char GREENHOUSE[] = "https://qbk.games/store/greenhouse";
        static constexpr char WEATHERVANE[] = "https://qbk.games/store/weathervane";
        static constexpr char SOCIAL_PAGE[] = "https://qbk.games/follow";
    };

    /// Shares `TWEET_MESSAGE` on a Japanese device, `EN_TWEET_MESSAGE` on any other.
    static void openTweetDialog();
    static void setupMovie();
    static void showMovie();
    static void jumpUrl(const std::string& url);
    /// The list of the studio's other games.
    static void otherApp();
    /// Schedules the text as notification 1, eight hours on. The time and the number asked for are not passed on.
    static void push(int seconds, const std::string& text, int number);
    /// Deletes notification 1.
    static void cancel();
    // The activity has no banners to show: showing one calls the same method as hiding it.
    static void showFooterBanner();
    static void hideFooterBanner();
    static void showHeaderBanner();
    static void hideHeaderBanner();
    static void showPanelView(int id);
    static void hidePanelView(int id);
    static void createBanner();
    /// Shows an interstitial with a chance of `percent` in 100.
    static void showIntersAd(int percent);
    /// The ad network's own pop-up.
    static void showAdPopup();
    static void showRewardedVideoAd();
    /// False also when Java can't be asked.
    static bool isLoadedRewardedVideoAd();
    static bool isFinishRewardedVideoAd();
    static void createView(float value);
    /// Only while vibration is switched on in the settings.
    static void vibration();

    static Rect getCGRectArray(float, float, float, float) { return {}; }
    static void setupNotification() {}
    static void showReviewAlart() {}
    static void showNativeAdvance() {}
    static void hideNativeAdvance() {}
    static bool isPhoneX() { return false; }
    static Size getScreenSize() { return {}; }
};
