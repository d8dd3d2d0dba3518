/*
 * Checks reallocation on one block: null allocates, growing from 16 bytes to 1 MiB keeps the
 * contents, and size zero returns null. Freeing null is accepted.
 */
#include "YonMemory.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(YonMemory, ReAllocKeepsTheContentsAndZeroSizeFrees) {
    auto* block = static_cast<unsigned char*>(YON::qMemReAlloc(nullptr, 16));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 16; ++i)
        block[i] = static_cast<unsigned char>(i);
    block = static_cast<unsigned char*>(YON::qMemReAlloc(block, 1 << 20));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(block[i], i);
    EXPECT_EQ(YON::qMemReAlloc(block, 0), nullptr);
    YON::qMemFree(nullptr);
}
