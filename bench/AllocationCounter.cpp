/*
 * Routes the global operator new and the hooks of Bullet, Detour and Recast through malloc or
 * aligned_alloc, adding one to a shared atomic counter per request. The hooks are installed by a
 * static initialiser, so linking the file is enough. Each delete form and the shared release hook
 * end in std::free, which accepts blocks from both allocation functions. Count() reads the running
 * total, so a caller measures a stretch of code by subtracting two readings.
 */
#include "AllocationCounter.h"

#include <DetourAlloc.h>
#include <LinearMath/btAlignedAllocator.h>
#include <RecastAlloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so it is ready before static constructors that allocate.
std::atomic<std::uint64_t> allocations{0};

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which operator new would take for exhaustion and throw.
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 100
    // bytes at 64 become (100 + 63) / 64 * 64 = 128.
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}

void* BulletAllocate(std::size_t size) { return Allocate(size); }
void* DetourAllocate(std::size_t size, dtAllocHint) { return Allocate(size); }
void* RecastAllocate(std::size_t size, rcAllocHint) { return Allocate(size); }
void Release(void* memory) { std::free(memory); }

// The libraries' defaults are malloc and free too, so memory they handed out before these hooks
// can still be freed through them.
const bool hooked = [] {
    btAlignedAllocSetCustom(BulletAllocate, Release);
    dtAllocSetCustom(DetourAllocate, Release);
    rcAllocSetCustom(RecastAllocate, Release);
    return true;
}();

}  // namespace

std::uint64_t AllocationCounter::Count() {
    return allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    if (void* memory = Allocate(size)) {
        return memory;
    }
    throw std::bad_alloc();
}
// Forwards to the single-object form, so an array is counted once.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* memory = AllocateAligned(size, alignment)) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
