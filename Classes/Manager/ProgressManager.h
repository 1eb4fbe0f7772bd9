#pragma once

#include <array>

#include "Classes/Common/Singleton.h"
#include "Classes/Data/Condition.h"
#include "Classes/Data/Hint.h"

/// Owns the conditions, chooses the next hint, and puts the game or its second round back to the start.
class ProgressManager {
public:
    using ConditionType = ::ConditionType;
    /// One of the two sliding doors. A door's value is its number times 100, plus a bit mask.
    enum class FusumaType { FIRST = 1, SECOND = 2 };

    static ProgressManager* getInstance() { return singleton(instance); }
    void init();

    Condition* getCondition(ConditionType type) const;
    /// Completes it and saves.
    void complateCondition(ConditionType type);

    /// The first hint that nothing has made needless, else the last; null only if there are no hints.
    Hint* getHint() const;
    /// The reward for a watched video: opens and shows that hint.
    void provideIncentive();

    void resetAllData();
    /// Resets the second round alone.
    void resetGingerBread();

    std::string getFusumaFileName(FusumaType type) const;
    void setFusumaValue(FusumaType type, int bits);
    bool getFusumaFlg(FusumaType type, int bit) const;

private:
    static inline ProgressManager* instance = nullptr;
    std::vector<RefPtr<Condition>> conditions;
    std::array<int, 2> fusumaBits{};
};
