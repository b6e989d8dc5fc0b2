// Loops that spread over the processor's cores. They may nest, and all share one allowance of threads.
#pragma once

#include <functional>

namespace bake {

void setThreadCount(int threads);

/// Calls `work` with each index below `count`. When all are done, rethrows the failure with the lowest index.
void inParallel(size_t count, const std::function<void(size_t)>& work);

} // namespace bake
