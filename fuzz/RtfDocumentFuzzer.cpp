/*
 * Feeds any bytes to the rich text document as RTF, under an offscreen Qt application. Input that
 * is refused with an Error ends the run. An accepted document must have at least one page, and its
 * saved RTF must load again and save to the same bytes. The reloaded text must also equal the
 * first text. Any breach prints both versions to stderr and aborts.
 */
#include "model/Error.h"
#include "platform/richtext/RichTextDocument.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Font caches of the system libraries live as long as the process: not leaks of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libQt6\nleak:libfreetype\nleak:libglib\n";
}

// Runs once, before any input. The platform variable is set before the application is made because
// the application reads it when it starts. The application is static, so it lasts through every
// input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    cindral::RichTextDocument document;
    try {
        document.SetRtf(input);
    } catch (const cindral::Error&) {
        return 0;  // refused with a message: fine
    }
    if (document.PageCount() < 1) std::abort();
    const QByteArray saved = document.ToRtf();
    cindral::RichTextDocument again;
    try {
        again.SetRtf(saved);
    } catch (const cindral::Error&) {
        std::abort();  // what was saved must load
    }
    if (again.ToRtf() != saved) {
        std::fprintf(stderr, "Saved again, the document differs:\n%s\n--- against ---\n%s\n", again.ToRtf().constData(),
                     saved.constData());
        std::abort();
    }
    if (again.Text() != document.Text()) {
        std::fprintf(stderr, "Read again, the text differs:\n%s\n--- against ---\n%s\n",
                     again.Text().toUtf8().constData(), document.Text().toUtf8().constData());
        std::abort();
    }
    return 0;
}
