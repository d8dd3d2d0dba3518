/*
 * Checks the lock from both sides: a key that does not hold it cannot free it, and threads sharing
 * it never overlap.
 */
#include "YonSpinLock.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using YON::YonGUID128;
using YON::YonSpinLock;

TEST(YonSpinLock, OnlyItsHolderFreesIt) {
    YonSpinLock lock;
    YonGUID128 holder;
    holder.newID();
    YonGUID128 other;
    other.newID();
    lock.lock(holder);
    EXPECT_TRUE(lock.isLocked());
    // A key other than the holder's leaves the lock taken and returns.
    lock.unlock(other);
    EXPECT_TRUE(lock.isLocked());
    lock.unlock(holder);
    EXPECT_FALSE(lock.isLocked());
    lock.lock(other);
    EXPECT_TRUE(lock.isLocked());
    lock.unlock(other);
    EXPECT_FALSE(lock.isLocked());
}

TEST(YonSpinLock, KeepsThreadsOutOfEachOther) {
    YonSpinLock lock;
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            YonGUID128 key;
            for (int i = 0; i < 5000; ++i) {
                lock.lock(key);
                // Reading, yielding and writing separately invites lost updates: without exclusion
                // two threads could both store seen + 1, and the sum would miss 20000.
                const long seen = counter;
                std::this_thread::yield();
                counter = seen + 1;
                lock.unlock(key);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(counter, 4 * 5000);
}
