/*
 * Supplies tests that need no window with files, record bytes and a known numeric state. WorkDir
 * copies the data into a temporary directory and makes it current, so relative file names resolve
 * to copies that a test may damage freely. The record builders fill a family's struct and encode
 * it into zeroed bytes, which Records can repeat into the contents of a file for WorkDir::Write.
 * Helpers that take a Where report through Fail, which marks the failure at the caller's place and
 * then returns.
 */
#include "support_core.h"

#include "core/proc.h"
#include "core/separator.h"
#include "families/calowe.h"
#include "families/rurki_instalacyjne.h"
#include "families/npt.h"
#include "families/rurowe_G.h"
#include "families/rurowe_R.h"
#include "families/table.h"
#include "fixture/probne.h"
#include "tools/gendata/builders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <utility>

namespace support {

namespace {

// A run with TARNEX_FIXTURE_FAMILY set has the tests' own family after the shipped ones.
const bool kFixtureAppended = [] {
    // Evaluated once, while the file's static objects are initialised, so no test has to ask for
    // the family. A variable that is set but empty counts as not set.
    if (qEnvironmentVariableIsEmpty("TARNEX_FIXTURE_FAMILY"))
        return false;
    family::AppendForTests(&probne::Family);
    return true;
}();

} // namespace

bool FixtureFamily()
{
    const auto all = family::All();
    // The table is searched as well because a test can append the family itself, which the flag
    // would not show. The match is by address, not by contents.
    return kFixtureAppended || std::find(all.begin(), all.end(), &probne::Family) != all.end();
}

QString DataDir()
{
    // A test run again as another user is handed a copy it can read (see test_badinput).
    const QString copy = qEnvironmentVariable("TARNEX_TEST_DATA");
    return copy.isEmpty() ? QStringLiteral(TARNEX_SOURCE_DIR "/data") : copy;
}

QString TablesDir()
{
    return QStringLiteral(TARNEX_SOURCE_DIR "/tools/tables");
}

WorkDir::WorkDir() : previous_(QDir::currentPath())
{
    QDir source(DataDir());
    // Only the plain files directly in the folder are copied; subfolders are left out.
    for (const QString& name : source.entryList(QDir::Files))
        QFile::copy(source.filePath(name), dir_.filePath(name));
    // The fixture family's file lies outside data/, so the loop above does not bring it along.
    if (FixtureFamily())
        QFile::copy(QStringLiteral(TARNEX_SOURCE_DIR "/tests/fixture/") + QString::fromLatin1(probne::kFile),
                    dir_.filePath(QString::fromLatin1(probne::kFile)));
    QDir::setCurrent(dir_.path());
}

WorkDir::~WorkDir()
{
    // This runs before the member dir_ is destroyed, so the process has already left the temporary
    // directory when QTemporaryDir deletes it.
    QDir::setCurrent(previous_);
}

QString WorkDir::Path(const QString& name) const
{
    return dir_.filePath(name);
}

void WorkDir::Write(const QString& name, const QByteArray& bytes, Where where) const
{
    // QFile::copy carries the source's permissions over, so a copy of a read-only file could not
    // be opened for writing. Removing it first needs only rights on the directory, and the file is
    // then created anew.
    QFile::remove(Path(name));
    QFile file(Path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        Fail(QStringLiteral("cannot write %1").arg(Path(name)), where);
}

void WorkDir::Remove(const QString& name) const
{
    QFile::remove(Path(name));
}

QByteArray WorkDir::Read(const QString& name) const
{
    QFile file(Path(name));
    // A missing file and an empty one look the same to the caller: both give an empty array.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

namespace {

// Quotes switch the `quoted` state and are dropped themselves. In M10,"1,25",6g the first comma
// closes the field M10, the one inside the quotes is kept as text, and the result is M10, then
// 1,25, then 6g.
QStringList CsvFields(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (QChar c : line) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char(',') && !quoted)
            fields.append(std::exchange(field, QString()));
        else
            field += c;
    }
    // No comma follows the last field, so it is added here. A line with n separating commas
    // therefore gives n + 1 fields, and an empty line gives one empty field.
    fields.append(field);
    return fields;
}

} // namespace

std::vector<std::map<QString, QString>> ReferenceTable(const QString& path)
{
    const QStringList lines =
        QString::fromUtf8(ReadFile(QStringLiteral(TARNEX_SOURCE_DIR "/tests/reference/") + path))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::vector<std::map<QString, QString>> rows;
    if (lines.isEmpty())
        return rows;
    const QStringList header = CsvFields(lines[0].trimmed());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Trimming also removes the carriage return of a file with Windows line ends, which would
        // otherwise stick to the last field or header name.
        const QStringList fields = CsvFields(lines[i].trimmed());
        std::map<QString, QString> row;
        for (qsizetype f = 0; f < header.size() && f < fields.size(); ++f)
            row[header[f]] = fields[f];
        rows.push_back(row);
    }
    return rows;
}

// Has to run before each test function, not once per program, because QTest forgets the
// failOnWarning patterns when a test function ends.
void ResetNumbers()
{
    proc::CurrentThread = proc::ThreadValues{};
    separator::Set(QLatin1Char(','));
    // Every warning fails; QTest::ignoreMessage still lets a test expect one. The offscreen
    // platform's notes that it cannot raise a window (the about box raises itself) nor pass a
    // laid-out window's size limits to a window manager say nothing about the program.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support (raise|propagateSizeHints)\\(\\)$)"),
                                            QRegularExpression::DotMatchesEverythingOption));
}

QString SystemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

void Fail(const QString& message, Where where)
{
    // Only records the failure. The calling code goes on, so a helper that cannot continue must
    // return by itself.
    QTest::qFail(qPrintable(message), where.file, where.line);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

Regenerated RegenerateDataFile(const QString& name, Where where)
{
    for (const gendata::DataFile& file : gendata::kDataFiles) {
        if (name != QLatin1String(file.output))
            continue;
        const QString table = QString::fromLatin1(file.table);
        Regenerated result;
        result.built = file.build(QString::fromUtf8(ReadFile(TablesDir() + "/" + table)));
        // The comparison is byte for byte, and against DataDir(), so it follows TARNEX_TEST_DATA.
        // The message is filled in whether or not the bytes match; the caller looks at `matches`
        // first.
        result.matches = result.built == ReadFile(DataDir() + "/" + name);
        result.message = QStringLiteral("data/%1 differs from tools/tables/%2: run the regenerate-data target")
                             .arg(name, table);
        return result;
    }
    Fail(QStringLiteral("%1 is not a data file").arg(name), where);
    return {};
}

// The length is count times the record's size plus `spare`: three records of 40 bytes with 5 spare
// give 125. A spare smaller than a record makes a file that ends in an incomplete one.
QByteArray Records(const QByteArray& record, int count, int spare)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(record);
    bytes.append(QByteArray(spare, '\0'));
    return bytes;
}

QByteArray RecordBytes(std::size_t size, const std::function<void(std::uint8_t*)>& fill)
{
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    // `fill` receives the bare start of the buffer and must stay within `size`. Bytes it does not
    // write remain zero, so equal input gives equal bytes.
    fill(reinterpret_cast<std::uint8_t*>(bytes.data()));
    return bytes;
}

QByteArray InchRecordBytes(const QString& name, double diameter, double unc)
{
    calowe::TInchRecord r;
    r.Series = 1;
    r.SizeName = name;
    r.Diameter = diameter;
    r.UncTpi = unc;
    return RecordBytes(calowe::kRecordSize, [&](std::uint8_t* b) { calowe::Encode(r, b); });
}

QByteArray PipeGRecordBytes(const QString& name, double diameter, int tpi)
{
    rurowe_G::TPipeGRecord r;
    r.SizeName = name;
    r.Diameter = diameter;
    // The field is one byte, so `tpi` must lie between 0 and 255; 256 would be stored as 0.
    r.Tpi = static_cast<std::uint8_t>(tpi);
    return RecordBytes(rurowe_G::kRecordSize, [&](std::uint8_t* b) { rurowe_G::kLayout.Encode(r, b); });
}

QByteArray TubeRecordBytes(const QString& name, double tpi, double d, double d1, double d2, double radius)
{
    rurki_instalacyjne::TTubeRecord r;
    r.SizeName = name;
    r.Tpi = tpi;
    r.Diameter = d;
    r.MinorDiameter = d1;
    r.PitchDiameter = d2;
    r.Radius = radius;
    return RecordBytes(rurki_instalacyjne::kRecordSize, [&](std::uint8_t* b) { rurki_instalacyjne::kLayout.Encode(r, b); });
}

QByteArray TaperRRecordBytes(const QString& name, double d, int tpi)
{
    rurowe_R::TTaperRecord r;
    r.SizeName = name;
    r.Diameter = d;
    r.Tpi = static_cast<std::uint8_t>(tpi);
    // These tolerances and lengths stay the same whatever name and diameter are passed, so only
    // the name, the diameter and the thread count tell two such records apart.
    r.GaugeTol = 4;
    r.PlaneTol = 5;
    r.Fitting = 11;
    r.GaugeLength = 8.2;
    r.RpTolerance = 0.142;
    r.UsefulNoRunout = 9.1;
    r.UsefulWithRunout = 12.7;
    return RecordBytes(rurowe_R::kRecordSize, [&](std::uint8_t* b) { rurowe_R::kLayout.Encode(r, b); });
}

QByteArray NptRecordBytes(const QString& name, double D, double tpi)
{
    npt::TNptRecord r;
    r.SizeName = name;
    r.Diameter = D;
    // Kept as a double, so a count such as 11.5 threads per inch is not rounded before encoding,
    // unlike the byte fields of the rurowe_G and rurowe_R records.
    r.Tpi = tpi;
    r.L1 = 0.32;
    return RecordBytes(npt::kRecordSize, [&](std::uint8_t* b) { npt::kLayout.Encode(r, b); });
}

} // namespace support
