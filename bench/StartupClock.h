#pragma once
// The clock of the start-up probes (cindral_startup_probe and its two yardsticks): made first
// thing in main(), it notes the wall clock there, so that a caller can tell the time before
// main() (loading and linking the libraries) from the time in it; Shown() prints, as the main
// window is shown, what scripts/measure-startup.sh reads:
//   main window shown after N ms of main(); main() entered at N ns; at N ns
// Needs nothing but the standard library, so that the bare yardstick stays bare.
#include <chrono>
#include <cstdio>

namespace cindral::bench {

class StartupClock {
public:
    StartupClock() : entered_(Now()), start_(std::chrono::steady_clock::now()) {}

    void Shown() const {
        const long long shown =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
        std::printf("main window shown after %lld ms of main(); main() entered at %lld ns; at %lld ns\n", shown,
                    entered_, Now());
    }

private:
    static long long Now() {
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
    }

    long long entered_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace cindral::bench
