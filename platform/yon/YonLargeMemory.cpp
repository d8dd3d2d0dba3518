#include "YonLargeMemory.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include <sys/mman.h>
#include <unistd.h>

namespace YON {

namespace {

// Faults in the pages of new blocks on a thread of its own, one unit at a time from the front, so that
// the thread filling a block (a text being read, a tree growing) finds them present instead of waiting
// for each one to be cleared. Faulting in changes no byte of a block. A block is forgotten before it
// is unmapped. Made once and never destroyed (blocks are freed until the very end of the process);
// where the system cannot fault in ahead, or no thread can be started, it does nothing.
class Prefaulter {
public:
    static Prefaulter& Instance() {
        static Prefaulter* instance = new Prefaulter;
        return *instance;
    }

    void Add(std::uintptr_t begin, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_blnUnavailable)
            return;
        if (!m_blnStarted) {
            try {
                std::thread([this] { Run(); }).detach();
            } catch (const std::system_error&) {
                m_blnUnavailable = true;
                return;
            }
            m_blnStarted = true;
        }
        try {
            m_arrPending.push_back(Range{begin, begin + size});
        } catch (const std::bad_alloc&) {
            return; // only a hint
        }
        m_objWake.notify_one();
#else
        (void)begin;
        (void)size;
#endif
    }

    /// Drops the work on [begin, begin + size) and waits until no unit of it is being faulted in.
    void Forget(std::uintptr_t begin, std::size_t size) {
        const std::uintptr_t end = begin + size;
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_blnStarted)
            return;
        for (auto it = m_arrPending.begin(); it != m_arrPending.end();) {
            if (it->begin < end && begin < it->end)
                it = m_arrPending.erase(it);
            else
                ++it;
        }
        m_objStepDone.wait(lock, [&] { return !(m_objStep.begin < end && begin < m_objStep.end); });
    }

private:
    struct Range {
        std::uintptr_t begin;
        std::uintptr_t end;
    };

    Prefaulter() = default;

    void Run() {
#ifdef MADV_POPULATE_WRITE
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_objWake.wait(lock, [this] { return !m_arrPending.empty(); });
            Range& front = m_arrPending.front();
            m_objStep = Range{front.begin, std::min(front.end, front.begin + YonLargeMemory::kUnit)};
            front.begin = m_objStep.end;
            if (front.begin == front.end)
                m_arrPending.pop_front();
            lock.unlock();
            const int result = madvise(reinterpret_cast<void*>(m_objStep.begin),
                                       m_objStep.end - m_objStep.begin, MADV_POPULATE_WRITE);
            lock.lock();
            m_objStep = Range{0, 0};
            if (result != 0 && errno == EINVAL) {
                m_blnUnavailable = true; // a system without faulting in ahead
                m_arrPending.clear();
            }
            m_objStepDone.notify_all();
        }
#endif
    }

    std::mutex m_mutex;
    std::condition_variable m_objWake;
    std::condition_variable m_objStepDone;
    std::deque<Range> m_arrPending;
    Range m_objStep{0, 0}; ///< the unit being faulted in now; empty when none
    bool m_blnStarted = false;
    bool m_blnUnavailable = false;
};

std::size_t Rounded(std::size_t bytes) {
    return (bytes + YonLargeMemory::kUnit - 1) / YonLargeMemory::kUnit * YonLargeMemory::kUnit;
}

} // namespace

void* YonLargeMemory::Allocate(std::size_t bytes) {
    const std::size_t size = Rounded(bytes ? bytes : 1);
    // Map one unit more, then trim the ends so that the block starts on a unit boundary (huge pages
    // are only used for aligned ranges).
    void* mapped = mmap(nullptr, size + kUnit, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kUnit - 1) & ~(kUnit - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    const std::uintptr_t end = start + size + kUnit;
    if (end > aligned + size)
        munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
#ifdef MADV_HUGEPAGE
    madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
#endif
    Prefaulter::Instance().Add(aligned, size);
    return reinterpret_cast<void*>(aligned);
}

void* YonLargeMemory::MapFile(int fd, std::size_t bytes) {
    const std::size_t size = Rounded(bytes + 1);
    // Room for the whole block, zero-filled, then the file over its front.
    void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return nullptr;
    if (bytes > 0 &&
        mmap(block, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, fd, 0) == MAP_FAILED) {
        munmap(block, size);
        return nullptr;
    }
    // Only a file the system holds in memory whole: reading a page from the disk through the mapping could
    // meet a fault of the disk that ends the program, where reading the file reports it as an error.
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    unsigned char resident[4096];
    for (std::size_t from = 0; from < bytes; from += sizeof resident * page) {
        const std::size_t length = std::min(bytes - from, sizeof resident * page);
        const std::size_t pages = (length + page - 1) / page;
        if (mincore(static_cast<char*>(block) + from, length, resident) != 0 ||
            std::any_of(resident, resident + pages, [](unsigned char state) { return (state & 1) == 0; })) {
            munmap(block, size);
            return nullptr;
        }
    }
#ifdef MADV_SEQUENTIAL
    madvise(block, bytes, MADV_SEQUENTIAL);
#endif
    return block;
}

void YonLargeMemory::AdviseFill(void* memory, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    const auto start = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t first = (start + kUnit - 1) & ~(kUnit - 1);
    const std::uintptr_t last = (start + bytes) & ~(kUnit - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)memory;
    (void)bytes;
#endif
}

void YonLargeMemory::Discard(void* memory, std::size_t bytes) {
    constexpr std::uintptr_t kPage = 4096;
    const auto start = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t first = (start + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t last = (start + bytes) & ~(kPage - 1);
    if (last <= first)
        return;
    // No faulting in ahead may bring the pages back.
    Prefaulter::Instance().Forget(first, last - first);
    madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

void YonLargeMemory::Free(void* block, std::size_t bytes) {
    if (!block)
        return;
    const std::size_t size = Rounded(bytes ? bytes : 1);
    Prefaulter::Instance().Forget(reinterpret_cast<std::uintptr_t>(block), size);
    munmap(block, size);
}

} // namespace YON
