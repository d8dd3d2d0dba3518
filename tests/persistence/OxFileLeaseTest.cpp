// A read lease keeps other descriptors from opening the file for writing until it ends, and is not granted
// while one has the file open for writing.
#include "OxFileLease.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>

using OX::OxProject::OxFileLease;

TEST(OxFileLease, KeepsWritersOutUntilItEndsAndIsNotTakenWhileOneIsIn) {
    const std::string path = ::testing::TempDir() + "/leased-plan";
    std::ofstream(path, std::ios::trunc) << "<m_objProject/>";
    {
        OxFileLease lease;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(lease.Take(fd)) << std::strerror(errno);
        EXPECT_TRUE(lease.Held());
        EXPECT_FALSE(lease.Take(fd)) << "taken once";
        // A writer that would have to wait for the lease is told so at once.
        EXPECT_EQ(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC), -1);
        EXPECT_EQ(errno, EWOULDBLOCK);
    }
    const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0) << "the lease ended: " << std::strerror(errno);
    OxFileLease refused;
    const int reader = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(refused.Take(reader));
    EXPECT_FALSE(refused.Held());
    EXPECT_EQ(::close(reader), 0) << "the descriptor stayed the caller's";
    ::close(writer);
}
