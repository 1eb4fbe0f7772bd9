#pragma once

#include "Classes/Common/Singleton.h"

/// Opens the notes pad, at the times when that is allowed.
class MemoManager {
public:
    static MemoManager* getInstance() { return singleton(obj); }

    void setEnabled(bool allowed) { enabled = allowed; }
    /// Slides the current screen's pad in, making it on first use.
    void show();
    void close() {}

private:
    static inline MemoManager* obj = nullptr;
    bool enabled = false;
};
