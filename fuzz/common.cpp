/*
 * Gives the fuzz targets one way to end a run and one way to judge exceptions: a broken property
 * prints its text and aborts, while a caught exception is sorted by type and its message compared
 * with those its source may produce. StartApplication has to come before anything that writes
 * input files or shows boxes, because it changes the working directory and installs the function
 * that fills g_boxes. Box texts then pile up until ClearBoxes empties them.
 */
#include "fuzz/common.h"

#include "core/errors.h"
#include "core/separator.h"
#include "core/sysfile.h"
#include "ui/errorbox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace fuzzing {

namespace {

QStringList g_boxes;

// The system's error texts are the only other messages a failure may carry.
bool IsSystemErrorText(const std::string& message)
{
    for (int code = 1; code < 200; ++code)
        if (message == sysfile::ErrorText(code).toStdString())
            return true;
    return false;
}

} // namespace

void Fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "PROPERTY FAILED: %s\n%s\n", what, qPrintable(detail));
    std::abort();
}

bool IsAllowedFailure(const std::string& message, Source source)
{
    const bool arithmetic =
        message == errors::kInvalidOperation || message == errors::kDivisionByZero || message == errors::kOverflow;
    switch (source) {
    case Source::Arithmetic: return arithmetic;
    case Source::DataFile: return arithmetic || message == errors::kReadBeyondEnd;
    case Source::Picture:
        // Only the start is compared, since the file name that follows differs from case to case.
        return message == errors::kBitmapNotValid || message.rfind("Cannot open file \"", 0) == 0 ||
               IsSystemErrorText(message);
    }
    return false;
}

std::string CheckCurrentFailure(Source source)
{
    try {
        // The bare throw raises the exception being handled again so that the clauses below can
        // sort it by type; outside a catch block it would terminate the program.
        throw;
    } catch (const errors::InOutError& e) {
        if (source != Source::DataFile || !IsAllowedFailure(e.what(), source))
            Fail("unexpected file failure", QString::fromUtf8(e.what()));
        return e.what();
    } catch (const errors::MathError& e) {
        // Arithmetic messages are accepted here whatever source the caller names, so a caller that
        // must not meet them has to check for itself.
        if (!IsAllowedFailure(e.what(), Source::Arithmetic))
            Fail("unexpected arithmetic failure", QString::fromUtf8(e.what()));
        return e.what();
    } catch (const errors::PictureError& e) {
        if (source != Source::Picture || !IsAllowedFailure(e.what(), source))
            Fail("unexpected picture failure", QString::fromUtf8(e.what()));
        return e.what();
    } catch (const std::exception& e) {
        Fail("foreign exception", QString::fromUtf8(e.what()));
    } catch (...) {
        Fail("unknown exception");
    }
}

void StartApplication()
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("QT_QPA_PLATFORMTHEME", "", 1);
    // QApplication keeps references to argc and argv, so both must live as long as it does.
    static int argc = 1;
    static char name[] = "tarnex-fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;

    // Never deleted, because the destructor would remove the directory the process is working in.
    static QTemporaryDir* dir = new QTemporaryDir();
    if (!dir->isValid())
        Fail("no temporary directory");
    QDir source(QStringLiteral(TARNEX_SOURCE_DIR "/data"));
    for (const QString& file : source.entryList(QDir::Files))
        QFile::copy(source.filePath(file), dir->filePath(file));
    QDir::setCurrent(dir->path());

    separator::Set(QLatin1Char(','));
    errorbox::SetBoxFunction([](errorbox::Kind, const QString&, const QString& text) { g_boxes.append(text); });
}

void WriteFile(const char* name, const unsigned char* data, std::size_t size)
{
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        Fail("cannot write the input file", QString::fromLocal8Bit(std::strerror(errno)));
    // write may take fewer bytes than asked, so the loop goes on from where it stopped; size 0
    // just leaves an empty file.
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::write(fd, data + done, size - done);
        if (got <= 0)
            Fail("cannot write the input file");
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
}

const QStringList& Boxes()
{
    return g_boxes;
}

void ClearBoxes()
{
    g_boxes.clear();
}

} // namespace fuzzing
