// The test's way into the game, loaded into the same Java VM. Its natives but `watchLog` and `handToEngine` are for
// the engine's thread: the test calls them in a turn that `handToEngine` has given it.

#include <mutex>
#include <thread>

#include "Classes/App/NativeLauncher.h"
#include "Classes/App/Vekmanager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Panels/FrameLayer.h"
#include "Classes/Panels/HintViewLayer.h"
#include "Engine/Java/Jni.h"

namespace {

constexpr char TEST_CLASS[] = "org/windmere/JavaBridgeTest";

std::mutex logMutex;
std::vector<std::string> logged;
bool forwardErrors = true;

void reportToJava(const std::string& text) {
    director().platform().java->callStatic({TEST_CLASS, "report", "(Ljava/lang/String;)V"}, {text});
}

template <class Panel>
long countOnScreen() {
    return std::ranges::count_if(currentLayer()->getChildren(),
                                 [](const RefPtr<Node>& child) { return dynamic_cast<Panel*>(child.get()); });
}

std::string answer(std::optional<bool> result) {
    return result ? (*result ? "true" : "false") : "nothing";
}

}  // namespace

using namespace engine::jni;

/// Keeps every line of the log for `describe`, and passes errors on unless the test expects them.
JAVA_NATIVE void Java_org_windmere_JavaBridgeTest_watchLog(Environment*, Object) {
    setLogSink([errors = terminalLog(false)](LogLevel level, const std::string& line) {
        const std::lock_guard lock(logMutex);
        logged.push_back(line);
        if (forwardErrors) errors(level, line);
    });
}

/// Has the engine's thread call the test's `onEngineThread`.
JAVA_NATIVE void Java_org_windmere_JavaBridgeTest_handToEngine(Environment*, Object) {
    Director::performOnEngineThread([] {
        director().platform().java->callStatic({TEST_CLASS, "onEngineThread", "()V"}, {});
    });
}

/// Reports what the natives under test have done, and the lines logged since the last report.
JAVA_NATIVE void Java_org_windmere_JavaBridgeTest_describe(Environment*, Object) {
    std::string lines;
    {
        const std::lock_guard lock(logMutex);
        for (const std::string& line : std::exchange(logged, {})) lines += line + "\n";
    }
    const Vekmanager::State& bridge = Vekmanager::getInstance()->getState();
    reportToJava("hints " + std::to_string(countOnScreen<HintViewLayer>()) + ", frames " +
                 std::to_string(countOnScreen<FrameLayer>()) + ", code 97 " + (bridge.flag97 ? "seen" : "unseen") +
                 "\n" + lines);
}

JAVA_NATIVE void Java_org_windmere_JavaBridgeTest_callEveryWrapper(Environment*, Object) {
    NativeLauncher::openTweetDialog();
    NativeLauncher::setupMovie();
    NativeLauncher::showMovie();
    NativeLauncher::jumpUrl("https://qbk.games/store/ünï-🎈");
    NativeLauncher::otherApp();
    NativeLauncher::push(60, std::string("Ünï\0🎈", 10), 7);
    NativeLauncher::cancel();
    NativeLauncher::showFooterBanner();
    NativeLauncher::hideFooterBanner();
    NativeLauncher::showHeaderBanner();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::showPanelView(3);
    NativeLauncher::hidePanelView(-4);
    NativeLauncher::createBanner();
    NativeLauncher::showIntersAd(100);
    NativeLauncher::showAdPopup();
    NativeLauncher::showRewardedVideoAd();
    const bool loaded = NativeLauncher::isLoadedRewardedVideoAd();
    const bool finished = NativeLauncher::isFinishRewardedVideoAd();
    NativeLauncher::createView(0.5f);
    NativeLauncher::vibration();
    reportToJava(std::string("loaded ") + (loaded ? "true" : "false") + ", finished " + (finished ? "true" : "false"));
}

/// From a thread that Java has never seen.
JAVA_NATIVE void Java_org_windmere_JavaBridgeTest_callFromNativeThread(Environment*, Object) {
    std::thread([] { NativeLauncher::jumpUrl("from a native thread"); }).join();
}

/// Reports the bridge's answers to calls that can't succeed.
JAVA_NATIVE void Java_org_windmere_JavaBridgeTest_callAmiss(Environment*, Object) {
    JavaBridge& java = *director().platform().java;
    {
        const std::lock_guard lock(logMutex);
        forwardErrors = false;
    }
    const std::string answers = answer(java.callStatic({"org/windmere/Missing", "run", "()V"}, {})) + " " +
                                answer(java.callStatic({TEST_CLASS, "missing", "()V"}, {})) + " " +
                                answer(java.callStatic({TEST_CLASS, "throwing", "()Z"}, {})) + " " +
                                answer(java.callStatic({TEST_CLASS, "report", "(Ljava/lang/String;)V"}, {1})) + " " +
                                answer(java.callStatic({TEST_CLASS, "answer", "()Z"}, {}));
    {
        const std::lock_guard lock(logMutex);
        forwardErrors = true;
        logged.clear();
    }
    reportToJava(answers);
}

/// The menu's hint button.
JAVA_NATIVE void Java_org_windmere_JavaBridgeTest_askForHint(Environment*, Object) {
    Vekmanager::getInstance()->VekManagerCallJni(Vekmanager::HINT_MOVIE);
}
