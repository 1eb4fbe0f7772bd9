/*
 * Sends text messages to the publisher's Java activity and acts on the number codes that come
 * back. A code may arrive on any thread; VekCallC moves it to the engine's thread, where
 * mVekmanager passes it to JavaCallBack. initJni sets that pointer and the destructor clears it,
 * so codes outside that span are dropped.
 */
#include "Classes/App/Vekmanager.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "Classes/Common/Common.h"
#include "Classes/Manager/ProgressManager.h"

namespace {
constexpr int DEFAULT_ELAPSED_SECONDS = 180;
}

Vekmanager* mVekmanager = nullptr;

void initVekmanager(Vekmanager* manager) {
    mVekmanager = manager;
}

void VekCallJava(const char* text) {
    director().platform().java->callStatic({Vekmanager::ACTIVITY_CLASS, "VekCallJava", "(Ljava/lang/String;)V"},
                                           {text});
}

void VekCallC(int code) {
    Director::performOnEngineThread([code] {
        // Tested here and not before the hand-over, since the manager may go away while the code
        // waits.
        if (mVekmanager) mVekmanager->JavaCallBack(code);
    });
}

void Java_org_windmere_PublisherActivity_VekCallC(jni::Environment*, jni::Object, jni::Int code) {
    VekCallC(code);
}

Vekmanager::~Vekmanager() {
    initVekmanager(nullptr);
}

void Vekmanager::initJni() {
    // Registered before START goes out, so that a code sent in reply finds a receiver.
    initVekmanager(this);
    VekCallJava(START);
    logDebug("Vek ------ Vekmanager::initJni");
    logDebug("Vek ------ Vekmanager::initJni");
    state.anniu = director().store().getBool("anniu");
    state.daily = director().store().getInt("daily");
    getcd();
}

void Vekmanager::VekManagerCallJni(const std::string& text) {
    logDebug("---------------java call jni-----------");
    VekCallJava(text.c_str());
}

void Vekmanager::JavaCallBack(int code) {
    switch (code) {
        case VIDEO_WATCHED: ProgressManager::getInstance()->provideIncentive(); break;
        case APP_CLOSING:
            // The save comes before end, while the screen is still there to be saved.
            director().application()->applicationDidEnterBackground();
            director().end();
            break;
        case 51: state.flag51 = false; break;
        case 97: state.flag97 = true; break;
        case 98: state.flag98 = true; break;
        case 99: state.flag99 = false; break;
        case 100: state.flag100 = true; break;
        default: break;
    }
}

int Vekmanager::getcd() {
    const long since = director().store().getInt("CD");
    // A stored 0 counts as no time stored. A clock set back, say to 1000 with 1200 stored, gives 0
    // and not -200.
    state.elapsedSeconds =
        since == 0 ? DEFAULT_ELAPSED_SECONDS : static_cast<int>(std::clamp(getNowTime() - since, 0L, long{INT_MAX}));
    return state.elapsedSeconds;
}

int Vekmanager::getGameTime() {
    const int count = director().store().getInt("GameTime");
    // The caller gets the count from before the raise: with 4 stored, it returns 4 and stores 5.
    director().store().set("GameTime", Tarn::Common::countUp(count));
    return count;
}

void Vekmanager::OnTouchState() {
    state.touched = true;
    state.touchValue = 1;
}

std::string Vekmanager::formatTime(int seconds) {
    char text[16];
    // 3725 seconds leave 125 past the hour, so the text is 02:05.
    std::snprintf(text, sizeof text, "%02d:%02d", seconds % 3600 / 60, seconds % 60);
    return text;
}

void Vekmanager::SHOW_ALL(float a, float b, float c, float d, float e, float& outA, float& outB) {
    struct Rule {
        bool applies;
        float outA;
        float outB;
    };
    const float x = a / e;
    const float y = b / e;
    const std::array<Rule, 6> rules{{
        {c <= x && y <= d, b, y},
        {c <= x && x <= d && y > d, a, x},
        {c > x && y <= d && y >= c, b, y},
        {x > d, a, d},
        {y < c, b, c},
        {x < c && y > d, c * e, c},
    }};
    const auto report = [&](long number) { logDebug("Vek---_%ld-------------TW : %f , TH : %f", number, outA, outB); };
    // The first rule that holds wins, and they overlap: with c 1 and d 2, x 3 and y 1.5 fit rules
    // 1 and 4, and rule 1 gives b and y.
    if (const auto* rule = std::ranges::find_if(rules, &Rule::applies); rule != rules.end()) {
        outA = rule->outA;
        outB = rule->outB;
        report(rule - rules.begin() + 1);
    }
    report(std::ssize(rules) + 1);
}
