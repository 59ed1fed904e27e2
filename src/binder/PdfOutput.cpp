#include "binder/PdfOutput.h"

#include "platform/forms/AppState.h"

#include "model/FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace cindral {

namespace {

QString Reason(int error) {
    return QString::fromStdString(std::error_code(error, std::generic_category()).message());
}

// Whether the file ends as the PDF writer ends a whole document: "startxref", the offset of the
// cross-reference table and "%%EOF", with the table where the offset says. A write lost on the
// way (a full disk, the file size limit) leaves the end missing or the table elsewhere.
bool IsCompletePdf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size < 32) return false;
    const off_t size = info.st_size;
    std::string tail(static_cast<std::size_t>(std::min<off_t>(size, 1024)), '\0');
    if (::pread(fd, tail.data(), tail.size(), size - static_cast<off_t>(tail.size())) !=
        static_cast<ssize_t>(tail.size())) {
        return false;
    }
    while (!tail.empty() && std::isspace(static_cast<unsigned char>(tail.back()))) tail.pop_back();
    const std::size_t at = tail.rfind("startxref");
    if (!tail.ends_with("%%EOF") || at == std::string::npos) return false;
    std::size_t digits = at + 9;
    while (digits < tail.size() && std::isspace(static_cast<unsigned char>(tail[digits]))) ++digits;
    long long offset = 0;
    const auto [end, ec] = std::from_chars(tail.data() + digits, tail.data() + tail.size(), offset);
    if (ec != std::errc() || end == tail.data() + digits || offset <= 0 || offset >= size - 4) return false;
    char table[4] = {};
    return ::pread(fd, table, sizeof table, static_cast<off_t>(offset)) == 4 && std::memcmp(table, "xref", 4) == 0;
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

// Removes the hidden ".<name>.XXXXXXXX.part" files earlier versions left beside the target
// when publishing was killed: this user's plain files only.
void RemoveOldPartials(const QString& target) {
    const QFileInfo info(target);
    const QString prefix = QStringLiteral(".") + info.fileName() + QStringLiteral(".");
    const QDir folder = info.dir();
    for (const QString& name : folder.entryList({prefix + QStringLiteral("*.part")}, QDir::Files | QDir::Hidden)) {
        if (name.size() != prefix.size() + 8 + 5) continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        struct stat entry {};
        if (::lstat(path.constData(), &entry) == 0 && S_ISREG(entry.st_mode) && entry.st_uid == ::geteuid()) {
            ::unlink(path.constData());
        }
    }
}

}  // namespace

bool PdfPublishService::SetPrintQuality(int dotsPerInch) {
    if (Printer().printerState() == QPrinter::Active) return false;
    return PdfPrintService::SetPrintQuality(dotsPerInch);
}

void PdfPublishService::SetCopies(int copies) {
    if (Printer().printerState() != QPrinter::Active) PdfPrintService::SetCopies(copies);
}

void PdfPublishService::SetPaper(const PageLayout& page) {
    Printer().setPageSize(
        QPageSize(QSizeF(page.width / 20.0, page.height / 20.0), QPageSize::Point, QString(), QPageSize::ExactMatch));
    Printer().setPageOrientation(QPageLayout::Portrait);
    Printer().setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    Printer().setFullPage(true);
}

void PdfDriver::InitPdfDriver(const QString& tempFolder) {
    // The PDF writer is part of the program; what can fail is the folder it needs. The printer
    // itself is set up only when publishing starts, so the start of the program does not load
    // the print support.
    const QFileInfo folder(tempFolder);
    ready_ = folder.isDir() && folder.isWritable();
}

PdfDriver::~PdfDriver() = default;

PdfDriver::Begin PdfDriver::BeginPdfOutput(const QString& path, std::optional<unsigned> permissions) {
    if (!ready_) {
        printer_.reset();
        return Begin::NotReady;
    }
    if (printer_ != nullptr) return Begin::Ready;
    failure_.clear();
    const std::filesystem::path target(QFile::encodeName(path).toStdString());
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && !S_ISREG(old.st_mode)) {
        failure_ = QStringLiteral("it is not a plain file");
        return Begin::CannotCreate;
    }
    try {
        file_ = std::make_unique<FileReplacement>(target, permissions);
    } catch (const std::system_error& error) {
        failure_ = Reason(error.code().value());
        return Begin::CannotCreate;
    }
    RemoveOldPartials(path);
    target_ = path;
    printer_ = std::make_unique<PdfPublishService>();
    printer_->SetOutputFile(QFile::decodeName(file_->WritePath().c_str()));
    return Begin::Ready;
}

bool PdfDriver::FinishOutput() {
    if (printer_ == nullptr || file_ == nullptr) {
        failure_ = QStringLiteral("publishing was not started");
        return false;
    }
    const int fd = file_->Descriptor();
    failure_.clear();
    if (::fsync(fd) != 0) {
        failure_ = Reason(errno);
    } else if (!IsCompletePdf(fd)) {
        const int error = ProbeWrite(fd);
        failure_ = error != 0 ? Reason(error) : QStringLiteral("the PDF writer did not finish the file");
    } else {
        try {
            file_->Commit();
        } catch (const std::system_error& error) {
            failure_ = Reason(error.code().value());
        }
    }
    file_.reset();
    return failure_.isEmpty();
}

QString PdfDriver::WriteProblem() const {
    if (file_ == nullptr) return {};
    const int error = ProbeWrite(file_->Descriptor());
    return error != 0 ? Reason(error) : QString();
}

void PdfDriver::EndPdfOutput() {
    printer_.reset();
    file_.reset();
}

void PdfDriver::EndPdfDriver() {
    EndPdfOutput();
    ready_ = false;
}

}  // namespace cindral
