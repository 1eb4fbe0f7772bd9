/*
 * Converts between seconds and local calendar text with the C library, taking the present from the
 * platform's clock.
 */
#include "Classes/Manager/TimeManager.h"

#include <cstdio>
#include <ctime>

void TimeManager::init() {
    logDebug("現在 %ld", now());
    logDebug("\nリリース日 %s\n", toString(RELEASE_DATE).c_str());
}

std::string TimeManager::toString(long time, const std::string& format) const {
    std::tm local{};
    localtime_r(&time, &local);
    char timeText[255];
    // Built from the length that strftime returns, because after its 0 for a text that is too long
    // the buffer's contents are unspecified.
    return {timeText, std::strftime(timeText, sizeof timeText, format.c_str(), &local)};
}

std::string TimeManager::toTime(long seconds) const {
    char timeText[64];
    // Hours are neither padded nor wrapped at a day: 90000 gives 25:00:00.
    std::snprintf(timeText, sizeof timeText, "%ld:%02ld:%02ld", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return timeText;
}

int TimeManager::toUnixTime(const char* text, const std::string& format) const {
    // Zeroed because strptime need not set fields that the format leaves out.
    std::tm local{};
    if (!strptime(text, format.c_str(), &local)) {
        std::puts("文字列からUnixTimeへの変換に失敗しました");
        return 0;
    }
    local.tm_isdst = -1;  // Or a date in summer would come out an hour late.
    return static_cast<int>(std::mktime(&local));
}

int TimeManager::diffCurrentTime(long start) const {
    return static_cast<int>(std::difftime(now(), start));
}
