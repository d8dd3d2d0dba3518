/*
 * Wraps realloc and free, settling size zero itself because realloc's answer to it varies between
 * C libraries.
 */
#include "YonMemory.h"

#include <cstdlib>

namespace YON {

void* qMemReAlloc(void* block, std::size_t size) {
    if (size == 0) {
        std::free(block);
        return nullptr;
    }
    return std::realloc(block, size);
}

void qMemFree(void* block) { std::free(block); }

} // namespace YON
