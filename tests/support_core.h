#pragma once
// Shared fixtures of the tests that run without widgets: a working directory holding copies of
// the data files, the source tree's tables, record builders, and a reset of the numbers.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace support {

// Where a helper was called from, for its failure message: the default argument takes the
// caller's place (std::source_location needs a newer clang than the sanitizer build's).
struct Where {
    Where(const char* at = __builtin_FILE(), int lineAt = __builtin_LINE()) : file(at), line(lineAt) {}
    const char* file;
    int line;
};

// The source tree's data/ folder (or the copy named by TARNEX_TEST_DATA) and tools/tables.
QString DataDir();
// Whether the fixture family (tests/fixture) is appended to the families' table: by
// TARNEX_FIXTURE_FAMILY, or by the test itself.
bool FixtureFamily();
QString TablesDir();

// A fresh temporary directory made the working directory for the fixture's lifetime, holding
// copies of every file of data/. Files can be replaced or removed to show a fault.
class WorkDir {
public:
    WorkDir();
    ~WorkDir();
    QString Path(const QString& name) const;
    void Write(const QString& name, const QByteArray& bytes,
               Where where = {}) const;
    void Remove(const QString& name) const;
    QByteArray Read(const QString& name) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

// For each guiless test function's init(): resets the shared current-thread record, pins the
// Polish decimal comma, and makes any Qt warning fail the test function.
void ResetNumbers();

// The system's own text for an error code, in the test's locale, as the program shows it.
QString SystemText(int code);

// Fails the current test function (or data row) at the caller's place without stopping the
// test program, so that the rows after it still report.
void Fail(const QString& message, Where where);

// The whole contents of a file; empty when it cannot be read.
QByteArray ReadFile(const QString& path);

// The rows of a standard's table in tests/reference/ (`path` below it), header dropped, fields
// by the header's names; a quoted field may hold commas. None when the file cannot be read.
std::vector<std::map<QString, QString>> ReferenceTable(const QString& path);

// A data file built again from its text table (the pairs of tools/gendata's kDataFiles), and
// whether data/ holds those bytes; `message` says what to run when it does not.
struct Regenerated {
    QByteArray built;
    bool matches = false;
    QString message;
};
Regenerated RegenerateDataFile(const QString& name, Where where = {});

// Bytes of a record file made of `count` copies of `record` followed by `spare` zero bytes.
QByteArray Records(const QByteArray& record, int count, int spare = 0);

// One record of `size` bytes, zeroed and then filled by `fill` (a family's Encode).
QByteArray RecordBytes(std::size_t size, const std::function<void(std::uint8_t*)>& fill);
// Records of the families whose list shows the size's name, with the fields the shared tests set.
QByteArray InchRecordBytes(const QString& name, double diameter, double unc); // series 1
QByteArray PipeGRecordBytes(const QString& name, double diameter, int tpi);
QByteArray TubeRecordBytes(const QString& name, double tpi, double d, double d1, double d2, double radius);
// A taper size of ISO 7-1 with the lengths of 1/2, and of NPT with the L1 of 1/2.
QByteArray TaperRRecordBytes(const QString& name, double d, int tpi);
QByteArray NptRecordBytes(const QString& name, double D, double tpi);

} // namespace support
