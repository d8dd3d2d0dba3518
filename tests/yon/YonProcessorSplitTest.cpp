// Two threads that hand work to each other each keep to processors of their own while the split lasts, and
// the thread that made it gets all its processors back.
#include "YonProcessorSplit.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <thread>
#include <vector>

using YON::YonProcessorSplit;

namespace {

// The processors the calling thread may run on.
std::vector<int> Mine() {
    cpu_set_t set;
    CPU_ZERO(&set);
    EXPECT_EQ(::sched_getaffinity(0, sizeof set, &set), 0);
    std::vector<int> processors;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set))
            processors.push_back(cpu);
    return processors;
}

void KeepTo(const std::vector<int>& processors) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu : processors)
        CPU_SET(cpu, &set);
    ASSERT_EQ(::sched_setaffinity(0, sizeof set, &set), 0);
}

// Runs body on a thread of its own, so that the test's own thread keeps its processors whatever happens.
template <typename Body> void OnAThreadOfItsOwn(Body body) { std::thread(body).join(); }

} // namespace

TEST(YonProcessorSplit, DividesTheCallersProcessorsWithAnotherThreadUntilItEnds) {
    const std::vector<int> all = Mine();
    if (all.size() < 2)
        GTEST_SKIP() << "this test needs two processors";
    for (const std::size_t count : {std::size_t{2}, std::size_t{3}, all.size()}) {
        const std::vector<int> given(all.begin(),
                                     all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size())));
        OnAThreadOfItsOwn([&given] {
            KeepTo(given);
            std::vector<int> kept;
            {
                YonProcessorSplit split;
                ASSERT_TRUE(split.Divided());
                kept = Mine();
                EXPECT_NE(std::find(kept.begin(), kept.end(), ::sched_getcpu()), kept.end())
                    << "the thread keeps the processor it runs on";
                std::vector<int> others;
                std::thread([&split, &others] {
                    split.TakeOtherPart();
                    others = Mine();
                }).join();
                ASSERT_FALSE(kept.empty());
                ASSERT_FALSE(others.empty());
                std::vector<int> both = kept;
                both.insert(both.end(), others.begin(), others.end());
                std::sort(both.begin(), both.end());
                EXPECT_EQ(both, given) << "the parts share nothing and leave nothing out";
                split.End();
                EXPECT_EQ(Mine(), given);
            }
            EXPECT_EQ(Mine(), given);
            {
                YonProcessorSplit split;
                EXPECT_NE(Mine(), given);
            }
            EXPECT_EQ(Mine(), given) << "the destructor ends the split";
        });
    }
    // One processor is not divided: both threads keep it.
    OnAThreadOfItsOwn([&all] {
        KeepTo({all.front()});
        YonProcessorSplit split;
        EXPECT_FALSE(split.Divided());
        EXPECT_EQ(Mine(), std::vector<int>{all.front()});
        std::vector<int> others;
        std::thread([&split, &others] {
            split.TakeOtherPart();
            others = Mine();
        }).join();
        EXPECT_EQ(others, std::vector<int>{all.front()});
    });
}
