#include "shell/FontConfiguration.h"

#include "shell/StartThreads.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <thread>

namespace cindral {

namespace {

// The reading thread; joined at the latest when the program ends.
struct Reader {
    std::mutex Lock;
    std::thread Thread;
    ~Reader() {
        if (Thread.joinable()) Thread.join();
    }
};

Reader& TheReader() {
    static Reader reader;
    return reader;
}

}  // namespace

void BeginReadingFontConfiguration() {
    Reader& reader = TheReader();
    const std::lock_guard<std::mutex> lock(reader.Lock);
    if (reader.Thread.joinable()) return;
    // Qt asks for the same configuration when it fills its font database; the library keeps
    // the first one read for the whole process.
    reader.Thread = std::thread([mainProcessor = CurrentProcessor()] {
        KeepOffProcessor(mainProcessor);
        FcInit();
    });
}

void AwaitFontConfiguration() {
    Reader& reader = TheReader();
    const std::lock_guard<std::mutex> lock(reader.Lock);
    if (reader.Thread.joinable()) reader.Thread.join();
}

}  // namespace cindral
