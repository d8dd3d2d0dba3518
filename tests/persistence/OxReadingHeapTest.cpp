// The heap while a plan is read: room for the expected bytes at the heap's top at once, given back once the
// reading is over, after which the heap grows by small steps again.
#include "OxReadingHeap.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define OX_TEST_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define OX_TEST_OWN_ALLOCATOR 1
#endif
#endif

#if defined(__GLIBC__) && !defined(OX_TEST_OWN_ALLOCATOR)
#include <malloc.h>
#include <unistd.h>

TEST(OxReadingHeapTest, TheExpectedBytesFitWithoutGrowingTheHeapAndGoBackAfterwards) {
    constexpr std::size_t kExpected = std::size_t{96} << 20;
    ::malloc_trim(0);
    ASSERT_LT(::mallinfo2().keepcost, kExpected);
    std::vector<std::unique_ptr<char[]>> blocks;
    {
        OX::OxProject::OxReadingHeap heap(kExpected);
        EXPECT_GE(::mallinfo2().keepcost, kExpected) << "the room is at the heap's top";
        const void* const end = ::sbrk(0);
        // Blocks small enough to come from the heap, filling most of the room.
        for (std::size_t taken = 0; taken < kExpected / 2; taken += 32 * 1024)
            blocks.push_back(std::make_unique<char[]>(32 * 1024));
        EXPECT_EQ(::sbrk(0), end) << "the heap did not grow while the room lasted";
        blocks.clear();
    }
    ::malloc_trim(0);
    EXPECT_LT(::mallinfo2().keepcost, kExpected / 2) << "the room left over went back to the system";
    // Growth is back to small steps.
    const char* const before = static_cast<const char*>(::sbrk(0));
    while (static_cast<const char*>(::sbrk(0)) == before && blocks.size() < 4096)
        blocks.push_back(std::make_unique<char[]>(32 * 1024));
    EXPECT_LT(static_cast<std::size_t>(static_cast<const char*>(::sbrk(0)) - before), kExpected / 8);
}

TEST(OxReadingHeapTest, RoomThatIsThereAlreadyIsKept) {
    constexpr std::size_t kExpected = std::size_t{32} << 20;
    OX::OxProject::OxReadingHeap first(kExpected);
    const std::size_t room = ::mallinfo2().keepcost;
    const void* const end = ::sbrk(0);
    {
        OX::OxProject::OxReadingHeap second(kExpected / 2);
        EXPECT_EQ(::sbrk(0), end);
        EXPECT_EQ(::mallinfo2().keepcost, room);
    }
}
#endif
