#include "Engine/Core/Ref.h"

#include <vector>

namespace engine {
namespace {
std::vector<RefPtr<Ref>> releasePool;
}

void autorelease(RefPtr<Ref> object) {
    releasePool.push_back(std::move(object));
}

void drainReleasePool() {
    // A destructor may put more objects into the pool.
    while (!releasePool.empty()) std::exchange(releasePool, {}).clear();
}

}  // namespace engine
