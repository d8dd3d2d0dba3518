// A text buffer of its own: room that grows without losing the text, a NUL after it, and moves that
// leave the source empty; a file mapped as the text.
#include "YonTextBuffer.h"

#include "YonLargeMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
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

// A mapped file reads as the file, ends in a NUL whatever its size against the pages, and takes writes
// without passing them on to the file.
TEST(YonTextBuffer, AMappedFileReadsAsItsBytesAndKeepsItsChangesToItself) {
    const std::string path = ::testing::TempDir() + "/mapped-text";
    for (const std::size_t size : {std::size_t{1}, std::size_t{4095}, std::size_t{4096}, std::size_t{4097},
                                   YON::YonLargeMemory::kUnit, YON::YonLargeMemory::kUnit + 3}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>('a' + i % 26);
        {
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            file << bytes;
        }
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        YonTextBuffer text;
        ASSERT_TRUE(text.MapFile(fd, size)) << size;
        ::close(fd); // the mapping stays
        ASSERT_EQ(text.Size(), size);
        EXPECT_EQ(std::memcmp(text.Data(), bytes.data(), size), 0) << size;
        EXPECT_EQ(text.Data()[size], '\0') << size;
        text.Data()[0] = '!';
        text.Data()[size] = '?';
        std::ifstream file(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), bytes) << size;
    }
}

// A file whose pages the system does not hold in memory (here: never written, a hole) is not mapped, so that
// no page of it is read from the disk through the mapping; the buffer stays empty.
TEST(YonTextBuffer, AFileNotHeldInMemoryIsNotMapped) {
    const std::string path = ::testing::TempDir() + "/unread-text";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 1 << 16), 0);
    YonTextBuffer text;
    EXPECT_FALSE(text.MapFile(fd, 1 << 16));
    EXPECT_EQ(text.Data(), nullptr);
    EXPECT_EQ(text.Size(), 0u);
    ::close(fd);
}
