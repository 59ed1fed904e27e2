/*
 * Tests KeepOffProcessor: a thread made while its creator is held to chosen processors must drop
 * the creator's processor from its own mask, and must keep its mask when it has one processor only
 * or is given a number outside the set. Masks are read and set for the calling thread, and each
 * run gives the test thread its original mask back.
 */
#include "shell/StartThreads.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <thread>
#include <vector>

namespace cindral {
namespace {

cpu_set_t AllowedForThisThread() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // Passing 0 reads the calling thread's mask; on failure the test is marked failed but the
    // zeroed set is still returned.
    EXPECT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    return allowed;
}

std::vector<int> AllowedProcessors() {
    const cpu_set_t allowed = AllowedForThisThread();
    std::vector<int> processors;
    // Every index up to CPU_SETSIZE is checked, so gaps are kept: allowed {0, 2} gives {0, 2}.
    for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
        if (CPU_ISSET(static_cast<std::size_t>(processor), &allowed)) processors.push_back(processor);
    }
    return processors;
}

struct Outcome {
    int CreatorProcessor = -1;
    cpu_set_t Before{};
    cpu_set_t After{};
};

// The test thread is held to the given processors while it makes a thread that keeps off the
// creator's processor, as the start's threads do.
Outcome KeepOffWhileHeldTo(const std::vector<int>& processors) {
    const cpu_set_t original = AllowedForThisThread();
    cpu_set_t held;
    CPU_ZERO(&held);
    for (const int processor : processors) CPU_SET(static_cast<std::size_t>(processor), &held);
    EXPECT_EQ(sched_setaffinity(0, sizeof held, &held), 0);
    Outcome outcome;
    outcome.CreatorProcessor = CurrentProcessor();
    // A new thread takes its creator's mask, so Before is the held set.
    std::thread helper([&outcome, creator = outcome.CreatorProcessor] {
        outcome.Before = AllowedForThisThread();
        KeepOffProcessor(creator);
        outcome.After = AllowedForThisThread();
    });
    // Joined before the original mask is restored, so all the helper's readings are taken under
    // the held set.
    helper.join();
    EXPECT_EQ(sched_setaffinity(0, sizeof original, &original), 0);
    return outcome;
}

TEST(StartThreads, AThreadMadeBesideTheCreatorMayRunAnywhereButOnTheCreatorsProcessor) {
    const std::vector<int> processors = AllowedProcessors();
    if (processors.size() < 2) GTEST_SKIP() << "one processor only";
    const Outcome outcome = KeepOffWhileHeldTo({processors[0], processors[1]});
    ASSERT_TRUE(outcome.CreatorProcessor == processors[0] || outcome.CreatorProcessor == processors[1]);
    // With held {p0, p1} and the creator on p0, other is p1, the only processor After may keep.
    const int other = outcome.CreatorProcessor == processors[0] ? processors[1] : processors[0];
    EXPECT_EQ(CPU_COUNT(&outcome.Before), 2);
    EXPECT_EQ(CPU_COUNT(&outcome.After), 1);
    EXPECT_TRUE(CPU_ISSET(static_cast<std::size_t>(other), &outcome.After));
}

TEST(StartThreads, AThreadAllowedOneProcessorOrNotToldTheCreatorsKeepsWhatItHad) {
    const std::vector<int> processors = AllowedProcessors();
    ASSERT_FALSE(processors.empty());
    const Outcome one = KeepOffWhileHeldTo({processors[0]});
    EXPECT_TRUE(CPU_EQUAL(&one.Before, &one.After));

    // -1 and CPU_SETSIZE both lie just outside the set's range.
    for (const int unknown : {-1, CPU_SETSIZE}) {
        bool kept = false;
        std::thread helper([&kept, unknown] {
            const cpu_set_t before = AllowedForThisThread();
            KeepOffProcessor(unknown);
            const cpu_set_t after = AllowedForThisThread();
            kept = CPU_EQUAL(&before, &after);
        });
        helper.join();
        EXPECT_TRUE(kept) << unknown;
    }
}

}  // namespace
}  // namespace cindral
