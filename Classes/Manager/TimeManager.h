#pragma once

#include "Classes/Common/Prelude.h"
#include "Classes/Common/Singleton.h"

/// Turns times into text and back. Times are seconds since 1970, and calendar times are local.
class TimeManager {
public:
    struct formatList {
        static constexpr char DEFALUT[] = "%Y/%m/%d %H:%M:%S";
        static constexpr char DATETIME[] = "%H:%M";
        static constexpr char DATETIMECELL[] = "%m/%d(%w)";
        static constexpr char TALKLISTCELL[] = "%m月%d日 %H:%M:%S";
    };
    static constexpr long RELEASE_DATE = 1540173600;

    static TimeManager* getInstance() { return singleton(timeManager); }
    void init();

    int getCurrentTimeForInteger() const { return static_cast<int>(now()); }
    std::string getCurrentTime(const std::string& format) const { return toString(now(), format); }
    /// Empty if the text would be longer than 254 bytes.
    std::string toString(long time, const std::string& format = formatList::DEFALUT) const;
    /// A duration, as in 1:02:03.
    std::string toTime(long seconds) const;
    /// 0 for a text that does not fit the format.
    int toUnixTime(const char* text, const std::string& format) const;
    /// Seconds from then to now; negative for a time to come.
    int diffCurrentTime(long start) const;

private:
    static long now() { return static_cast<long>(director().platform().wallClock()); }

    static inline TimeManager* timeManager = nullptr;
};
