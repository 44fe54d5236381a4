/*
 * Replaces the global operator new and delete with counting versions over malloc and free.
 */
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t count = 0;

}  // namespace

std::size_t allocationCount() {
    return count;
}

void* operator new(std::size_t size) {
    ++count;
    // malloc(0) may return null, which would pass for a failure, so one byte is requested.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
