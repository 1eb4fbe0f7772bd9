#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace assets {

/// Calls `work` for every item, on a few threads, and passes on an exception that it throws.
template <class Items, class Work>
void forEachInParallel(Items& items, Work work) {
    // The build already runs several compilers side by side.
    constexpr size_t MOST_THREADS = 4;
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::min(items.size(), MOST_THREADS));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t i = next++; i < items.size(); i = next++) work(items[i]);
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace assets
