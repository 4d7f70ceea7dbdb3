/*
 * Replaces global operator new and delete with versions over malloc and free that tally heap use
 * while a flag is on. Starting zeroes the tallies and raises the flag; stopping lowers it and
 * returns the allocation count, and the byte totals then stay readable until the next start.
 */
#include "CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {
std::atomic<bool> g_counting{false};
std::atomic<unsigned long> g_allocations{0};
std::atomic<unsigned long long> g_bytes{0};
// Signed because freeing a block obtained before the start subtracts a size that was never added.
std::atomic<long long> g_held{0};

void count(std::size_t size) {
    if (!g_counting.load(std::memory_order_relaxed)) return;
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(size, std::memory_order_relaxed);
}

void* counted(void* p) {
    if (p && g_counting.load(std::memory_order_relaxed))
        g_held.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

// Not inlined into the operators, so the compiler does not pair malloc and free across them.
[[gnu::noinline]] void releaseBlock(void* p) noexcept {
    // The size has to be read before free, while the block is still valid.
    if (p && g_counting.load(std::memory_order_relaxed))
        g_held.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) {
    count(size);
    // malloc(0) may return null, which would be taken for failure here, so an empty request asks
    // for one byte but adds zero to the byte total.
    if (void* p = counted(std::malloc(size ? size : 1))) return p;
    throw std::bad_alloc();
}
// Forwards without counting, so an array allocation is tallied once.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    count(size);
    return counted(std::malloc(size ? size : 1));
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { releaseBlock(p); }
void operator delete[](void* p) noexcept { releaseBlock(p); }
void operator delete(void* p, std::size_t) noexcept { releaseBlock(p); }
void operator delete[](void* p, std::size_t) noexcept { releaseBlock(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { releaseBlock(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { releaseBlock(p); }

namespace lvalloc {

void startCountingAllocations() {
    g_allocations.store(0, std::memory_order_relaxed);
    g_bytes.store(0, std::memory_order_relaxed);
    g_held.store(0, std::memory_order_relaxed);
    // Raised last, so the resets above cannot wipe out allocations already counted on this thread.
    g_counting.store(true, std::memory_order_relaxed);
}

unsigned long stopCountingAllocations() {
    g_counting.store(false, std::memory_order_relaxed);
    return g_allocations.load(std::memory_order_relaxed);
}

}  // namespace lvalloc

namespace lvalloc {

unsigned long long countedBytes() { return g_bytes.load(std::memory_order_relaxed); }

long long heldBytes() { return g_held.load(std::memory_order_relaxed); }

}  // namespace lvalloc
