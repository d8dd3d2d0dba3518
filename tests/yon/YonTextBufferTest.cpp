// A text buffer of its own: room that grows without losing the text, a NUL after it, and moves that
// leave the source empty.
#include "YonTextBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

using YON::YonTextBuffer;

TEST(YonTextBuffer, GrowingKeepsTheTextAndItsEnd) {
    YonTextBuffer buffer;
    EXPECT_EQ(buffer.Data(), nullptr);
    EXPECT_EQ(buffer.Capacity(), 0u);
    buffer.Reserve(5);
    std::memcpy(buffer.Data(), "plans", 5);
    buffer.Resize(5);
    const std::size_t first = buffer.Capacity();
    ASSERT_GE(first, 5u);
    buffer.Reserve(first + 1);
    EXPECT_GT(buffer.Capacity(), first);
    EXPECT_EQ(std::string(buffer.Data()), "plans") << "the text and its NUL moved with the room";
    buffer.Resize(3);
    EXPECT_EQ(std::string(buffer.Data()), "pla");
    buffer.Resize(buffer.Capacity() + 10);
    EXPECT_EQ(buffer.Size(), buffer.Capacity()) << "a length beyond the room is cut to it";
    EXPECT_EQ(buffer.Data()[buffer.Size()], '\0');
}

TEST(YonTextBuffer, MovingLeavesTheSourceEmpty) {
    YonTextBuffer source;
    source.Resize(0);
    ASSERT_NE(source.Data(), nullptr);
    const char* block = source.Data();
    YonTextBuffer target(std::move(source));
    EXPECT_EQ(target.Data(), block);
    EXPECT_EQ(source.Data(), nullptr);
    YonTextBuffer other;
    other.Reserve(1);
    other = std::move(target);
    EXPECT_EQ(other.Data(), block);
    EXPECT_EQ(target.Data(), nullptr);
    other.Clear();
    EXPECT_EQ(other.Data(), nullptr);
    EXPECT_EQ(other.Size(), 0u);
}
