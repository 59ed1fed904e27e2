/*
 * Round-trips any bytes through the RTF reader and writer. Input the reader refuses with an Error
 * ends the run. For an accepted document, the writer's output must read back and write to the same
 * text, or the run aborts.
 */
#include "model/Error.h"
#include "platform/richtext/rtf/RtfReader.h"
#include "platform/richtext/rtf/RtfWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    cindral::rtf::Document document;
    try {
        document = cindral::rtf::ReadRtf(input);
    } catch (const cindral::Error&) {
        return 0;  // refused with a message: fine
    }
    const std::string written = cindral::rtf::WriteRtf(document);
    try {
        if (cindral::rtf::WriteRtf(cindral::rtf::ReadRtf(written)) != written) std::abort();
    } catch (const cindral::Error&) {
        std::abort();  // what the writer writes must always read back
    }
    return 0;
}
