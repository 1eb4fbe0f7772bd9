/*
 * Wraps static methods of the Java game activity. The wrappers hand callActivity a method name, a
 * JNI signature and the arguments, and it sends them through the platform's Java bridge, so a
 * director has to exist first. Nothing is kept between calls: chance, language and the vibration
 * setting are looked up anew each time.
 */
#include "Classes/App/NativeLauncher.h"

#include "Classes/Manager/DataManager.h"

namespace {

/// The hours from now of the one notification, and its number.
constexpr int PUSH_HOURS = 8;
// push and cancel share this number, which is how cancel names the notification that push
// scheduled.
constexpr int PUSH_NUMBER = 1;
constexpr std::uint32_t PERCENT = 100;

// JNI signatures: argument types in the brackets, the return type after them, V for void and Z for
// boolean. Each must fit both the Java method and the arguments passed with it, as JNI looks a
// method up by name and signature together.
constexpr char NO_ARGUMENTS[] = "()V";
constexpr char TEXT[] = "(Ljava/lang/String;)V";
constexpr char NUMBER[] = "(I)V";
constexpr char FRACTION[] = "(F)V";
constexpr char ANSWER[] = "()Z";

// Empty when the call brought no answer, which the two questions about rewarded videos read as
// false; the other wrappers drop the result.
std::optional<bool> callActivity(const char* name, const char* signature,
                                 const std::vector<JavaArgument>& arguments = {}) {
    return director().platform().java->callStatic({NativeLauncher::ACTIVITY_CLASS, name, signature}, arguments);
}

}  // namespace

const char NativeLauncher::TWEET_MESSAGE[] =
    "iOS: https://qbk.games/ios/windmere\n"
    "Android: https://qbk.games/android/windmere\n"
    "【脱出ゲーム ウィンドミア】\n"
    "おもちゃ職人の屋根裏部屋から、きみは抜け出せるかな？\n"
    "#クイルベック";
const char NativeLauncher::EN_TWEET_MESSAGE[] =
    "iOS: https://qbk.games/ios/windmere\n"
    "Android: https://qbk.games/android/windmere\n"
    "Can you find your way out of the toymaker's attic? Windmere, a free escape game by Quillbeck Toyworks.";

void NativeLauncher::openTweetDialog() {
    callActivity("openTweetDialog", TEXT, {isJapanese() ? TWEET_MESSAGE : EN_TWEET_MESSAGE});
}

void NativeLauncher::setupMovie() {
    callActivity("setupMovie", NO_ARGUMENTS);
}

void NativeLauncher::showMovie() {
    callActivity("showMovie", NO_ARGUMENTS);
}

void NativeLauncher::jumpUrl(const std::string& url) {
    callActivity("jumpUrl", TEXT, {url});
}

void NativeLauncher::otherApp() {
    callActivity("otherApp", NO_ARGUMENTS);
}

void NativeLauncher::push(int, const std::string& text, int) {
    callActivity("push", "(Ljava/lang/String;II)V", {text, PUSH_HOURS, PUSH_NUMBER});
}

void NativeLauncher::cancel() {
    callActivity("deletePush", NUMBER, {PUSH_NUMBER});
}

void NativeLauncher::showFooterBanner() {
    hideFooterBanner();
}

void NativeLauncher::hideFooterBanner() {
    callActivity("hideFooterBanner", NO_ARGUMENTS);
}

void NativeLauncher::showHeaderBanner() {
    hideHeaderBanner();
}

void NativeLauncher::hideHeaderBanner() {
    callActivity("hideHeaderBanner", NO_ARGUMENTS);
}

void NativeLauncher::showPanelView(int id) {
    callActivity("showPanelView", NUMBER, {id});
}

void NativeLauncher::hidePanelView(int id) {
    callActivity("hidePanelView", NUMBER, {id});
}

void NativeLauncher::createBanner() {
    callActivity("createBanner", NO_ARGUMENTS);
}

// The remainder runs from 0 to 99, so 30 lets 0 to 29 through, 30 cases in 100; 0 shows nothing,
// and 100 or more always shows.
void NativeLauncher::showIntersAd(int percent) {
    // Compared unsigned, so that a negative chance means always.
    if (director().random() % PERCENT < static_cast<std::uint32_t>(percent)) callActivity("showIntersAd", NO_ARGUMENTS);
}

void NativeLauncher::showAdPopup() {
    callActivity("showAdPopup", NO_ARGUMENTS);
}

void NativeLauncher::showRewardedVideoAd() {
    callActivity("showRewardedVideoAd", NO_ARGUMENTS);
}

bool NativeLauncher::isLoadedRewardedVideoAd() {
    return callActivity("isLoadedRewardedVideoAd", ANSWER).value_or(false);
}

bool NativeLauncher::isFinishRewardedVideoAd() {
    return callActivity("isFinishRewardedVideoAd", ANSWER).value_or(false);
}

void NativeLauncher::createView(float value) {
    callActivity("createView", FRACTION, {value});
}

void NativeLauncher::vibration() {
    if (DataManager::getInstance()->isVib()) callActivity("vibration", FRACTION, {VIBRATION_SECONDS});
}
