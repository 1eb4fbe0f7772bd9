#pragma once

#include "Classes/Common/Prelude.h"
#include "Classes/Common/Singleton.h"
#include "Engine/Java/Jni.h"

/// The game's end of the publisher's bridge: short messages go out to the Java side, and numeric codes come back.
class Vekmanager {
public:
    static constexpr char ACTIVITY_CLASS[] = "org/windmere/PublisherActivity";
    static constexpr char START[] = "start";
    static constexpr char HINT_MOVIE[] = "hintmovie";
    static constexpr int VIDEO_WATCHED = 1;
    static constexpr int APP_CLOSING = 50;

    /// What the bridge has been told. The game acts on none of it.
    struct State {
        bool flag51 = false;
        bool flag97 = false;
        bool flag98 = false;
        bool flag99 = true;
        bool flag100 = false;
        bool anniu = false;
        int daily = 0;
        int elapsedSeconds = 0;
        bool touched = false;
        float touchValue = 0;
    };

    static Vekmanager* getInstance() { return singleton(instance); }
    ~Vekmanager();

    /// Starts listening for codes, and sends `START`.
    void initJni();
    void VekManagerCallJni(const std::string& text);
    void JavaCallBack(int code);
    const State& getState() const { return state; }

    static int getNowTime() { return static_cast<int>(director().platform().wallClock()); }
    /// Seconds since the time stored under "CD".
    int getcd();
    /// The count stored under "GameTime", which it raises by one.
    int getGameTime();
    void OnTouchState();
    /// Minutes and seconds, without whole hours.
    static std::string formatTime(int seconds);
    /// Fits `a / e` or `b / e` into the range from `c` to `d`. The outputs stay as they are when no rule applies.
    static void SHOW_ALL(float a, float b, float c, float d, float e, float& outA, float& outB);

private:
    static inline Vekmanager* instance = nullptr;
    State state;
};

/// Receives the codes; null until `initJni`.
extern Vekmanager* mVekmanager;

extern "C" {
void initVekmanager(Vekmanager* manager);
void VekCallJava(const char* text);
/// Takes a code from the Java side, on any thread.
void VekCallC(int code);
}
/// `VekCallC`, as the publisher's activity declares it.
JAVA_NATIVE void Java_org_windmere_PublisherActivity_VekCallC(engine::jni::Environment*, engine::jni::Object,
                                                              engine::jni::Int code);
