#include "platform/services/PdfFileCheck.h"

#include "model/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <system_error>

namespace cindral {

namespace {

QString SystemReason(int error) {
    return QString::fromStdString(std::error_code(error, std::generic_category()).message());
}

// Whether the file ends as a PDF writer ends a whole document: "startxref", the offset of the
// cross-reference table and "%%EOF", with the table where the offset says. A write lost on the
// way (a full disk, the file size limit) leaves the end missing or the table elsewhere.
bool IsCompletePdf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size < 32) return false;
    const off_t size = info.st_size;
    std::string tail(static_cast<std::size_t>(std::min<off_t>(size, 1024)), '\0');
    if (ReadAt(fd, tail.data(), tail.size(), size - static_cast<off_t>(tail.size())) != tail.size()) return false;
    while (!tail.empty() && std::isspace(static_cast<unsigned char>(tail.back()))) tail.pop_back();
    const std::size_t at = tail.rfind("startxref");
    if (!tail.ends_with("%%EOF") || at == std::string::npos) return false;
    std::size_t digits = at + 9;
    while (digits < tail.size() && std::isspace(static_cast<unsigned char>(tail[digits]))) ++digits;
    long long offset = 0;
    const auto [end, ec] = std::from_chars(tail.data() + digits, tail.data() + tail.size(), offset);
    if (ec != std::errc() || end == tail.data() + digits || offset <= 0 || offset >= size - 4) return false;
    char table[4] = {};
    return ReadAt(fd, table, sizeof table, static_cast<off_t>(offset)) == sizeof table &&
           std::memcmp(table, "xref", 4) == 0;
}

// Whether the file can grow where the writer left it: a write there meets what stopped the
// writer (a full disk, the file size limit) and gives the system's error number, else 0. The
// probe is cut off again.
int ProbeWrite(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return errno;
    const std::string probe(std::size_t{1} << 16, '\0');
    off_t at = info.st_size;
    int error = 0;
    for (std::size_t done = 0; done < probe.size() && error == 0;) {
        const ssize_t n = ::pwrite(fd, probe.data() + done, probe.size() - done, at);
        if (n < 0 && errno != EINTR) error = errno;
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            at += n;
        }
    }
    (void)::ftruncate(fd, info.st_size);
    return error;
}

// The new file as the PDF writer left it, through a descriptor of its own (read and write), or
// -1 with errno. A FUSE file system may keep the state of a descriptor opened before another
// one grew the file: fusefat then answers reads and writes past its first bytes with EPERM.
int OpenWritten(const FileReplacement& file) {
    int fd = -1;
    do {
        fd = ::open(file.WritePath().c_str(), O_RDWR | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

QString IncompletePdf(const FileReplacement& file) {
    const int fd = OpenWritten(file);
    if (fd < 0) return SystemReason(errno);
    QString problem;
    if (::fsync(fd) != 0) {
        problem = SystemReason(errno);
    } else if (!IsCompletePdf(fd)) {
        const int error = ProbeWrite(fd);
        problem = error != 0 ? SystemReason(error) : QStringLiteral("the PDF writer did not finish the file");
    }
    ::close(fd);
    return problem;
}

QString PdfWriteProblem(const FileReplacement& file) {
    const int fd = OpenWritten(file);
    if (fd < 0) return SystemReason(errno);
    const int error = ProbeWrite(fd);
    ::close(fd);
    return error != 0 ? SystemReason(error) : QString();
}

}  // namespace cindral
