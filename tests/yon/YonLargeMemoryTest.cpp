// Large blocks: zero-filled when made, and their bytes untouched by the faulting in that goes on ahead
// of their user, also while blocks are given back under way.
#include "YonLargeMemory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

using YON::YonLargeMemory;

TEST(YonLargeMemory, BlocksKeepWhatIsWrittenWhileTheyAreFaultedIn) {
    constexpr std::size_t kBlock = 4 * YonLargeMemory::kUnit;
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < 12; ++i) {
        auto* block = static_cast<unsigned char*>(YonLargeMemory::Allocate(kBlock));
        ASSERT_NE(block, nullptr);
        // Written at once, at both ends of every unit, before the faulting in can have reached it.
        for (std::size_t unit = 0; unit < kBlock; unit += YonLargeMemory::kUnit) {
            EXPECT_EQ(block[unit + YonLargeMemory::kUnit - 1], 0) << "a new block reads zero";
            block[unit] = static_cast<unsigned char>(i + 1);
            block[unit + YonLargeMemory::kUnit - 1] = static_cast<unsigned char>(i + 1);
        }
        blocks.push_back(block);
        if (i % 3 == 2) { // one given back while others are still waiting to be faulted in
            YonLargeMemory::Free(blocks.front(), kBlock);
            blocks.erase(blocks.begin());
        }
    }
    for (unsigned char* block : blocks) {
        const unsigned char mark = block[0];
        for (std::size_t unit = 0; unit < kBlock; unit += YonLargeMemory::kUnit) {
            EXPECT_EQ(block[unit], mark);
            EXPECT_EQ(block[unit + YonLargeMemory::kUnit - 1], mark);
            EXPECT_EQ(block[unit + YonLargeMemory::kUnit / 2], 0);
        }
        YonLargeMemory::Free(block, kBlock);
    }
}
