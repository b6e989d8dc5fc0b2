/*
 * Hands out indices from one atomic counter to the calling thread and to any workers it can hire
 * from a global count of spare threads.
 */
#include "core/Parallel.h"

#include <atomic>
#include <thread>
#include <vector>

namespace bake {
namespace {

std::atomic<int> spareThreads = 0;

// Gives up if another thread changes the count meanwhile; the caller then just hires no one this
// time.
bool takeSpareThread() {
    int spare = spareThreads;
    return spare > 0 && spareThreads.compare_exchange_strong(spare, spare - 1);
}

} // namespace

// The calling thread works too, so it is not spare.
void setThreadCount(int threads) {
    spareThreads = threads - 1;
}

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto workOnNext = [&] {
        const size_t index = next++;
        if (index >= count)
            return false;
        try {
            work(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
        return true;
    };

    // Workers are hired before each item, so a long loop takes up the threads that others finish with.
    std::vector<std::jthread> workers;
    do {
        // One item is left for this thread: with three items untouched, at most two workers are
        // hired.
        for (size_t item = next + 1; item < count && takeSpareThread(); ++item)
            workers.emplace_back([&] {
                while (workOnNext()) {
                }
                ++spareThreads;
            });
    } while (workOnNext());

    if (!workers.empty()) {
        ++spareThreads; // This one only waits.
        workers.clear();
        // May dip below zero while a nested loop still uses the lent place; no one is hired until
        // it recovers.
        --spareThreads;
    }
    for (const auto& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace bake
