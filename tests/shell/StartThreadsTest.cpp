#include "shell/StartThreads.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace cindral {
namespace {

cpu_set_t AllowedFor(pthread_t thread) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    EXPECT_EQ(pthread_getaffinity_np(thread, sizeof allowed, &allowed), 0);
    return allowed;
}

// The test thread is held to the given processors while it makes a thread that waits to be
// released, and keeps that thread off its own processor.
struct Outcome {
    int CreatorProcessor = -1;
    cpu_set_t Before{};
    cpu_set_t After{};
};

Outcome KeepOffWhileHeldTo(const std::vector<int>& processors) {
    const cpu_set_t original = AllowedFor(pthread_self());
    cpu_set_t held;
    CPU_ZERO(&held);
    for (const int processor : processors) CPU_SET(static_cast<std::size_t>(processor), &held);
    EXPECT_EQ(pthread_setaffinity_np(pthread_self(), sizeof held, &held), 0);

    std::mutex lock;
    std::condition_variable released;
    bool done = false;
    std::thread helper([&] {
        std::unique_lock<std::mutex> wait(lock);
        released.wait(wait, [&] { return done; });
    });
    Outcome outcome;
    outcome.Before = AllowedFor(helper.native_handle());
    outcome.CreatorProcessor = sched_getcpu();
    KeepOffThisProcessor(helper);
    outcome.After = AllowedFor(helper.native_handle());
    {
        const std::lock_guard<std::mutex> guard(lock);
        done = true;
    }
    released.notify_one();
    helper.join();
    EXPECT_EQ(pthread_setaffinity_np(pthread_self(), sizeof original, &original), 0);
    return outcome;
}

std::vector<int> AllowedProcessors() {
    const cpu_set_t allowed = AllowedFor(pthread_self());
    std::vector<int> processors;
    for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
        if (CPU_ISSET(static_cast<std::size_t>(processor), &allowed)) processors.push_back(processor);
    }
    return processors;
}

TEST(StartThreads, AThreadMadeBesideTheCallerMayRunAnywhereButOnTheCallersProcessor) {
    const std::vector<int> processors = AllowedProcessors();
    if (processors.size() < 2) GTEST_SKIP() << "one processor only";
    const Outcome outcome = KeepOffWhileHeldTo({processors[0], processors[1]});
    ASSERT_TRUE(outcome.CreatorProcessor == processors[0] || outcome.CreatorProcessor == processors[1]);
    const int other = outcome.CreatorProcessor == processors[0] ? processors[1] : processors[0];
    EXPECT_EQ(CPU_COUNT(&outcome.Before), 2);
    EXPECT_EQ(CPU_COUNT(&outcome.After), 1);
    EXPECT_TRUE(CPU_ISSET(static_cast<std::size_t>(other), &outcome.After));
}

TEST(StartThreads, AThreadAllowedOneProcessorOnlyKeepsIt) {
    const std::vector<int> processors = AllowedProcessors();
    ASSERT_FALSE(processors.empty());
    const Outcome outcome = KeepOffWhileHeldTo({processors[0]});
    EXPECT_EQ(CPU_COUNT(&outcome.After), 1);
    EXPECT_TRUE(CPU_EQUAL(&outcome.Before, &outcome.After));
}

}  // namespace
}  // namespace cindral
