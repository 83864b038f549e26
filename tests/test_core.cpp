// The calculation core: reading typed numbers, the general number format, the section of the
// core circle, the floating-point failures and the data-file walks.

#include "support_core.h"

#include "core/errors.h"
#include "core/fpu.h"
#include "core/proc.h"
#include "core/recordfile.h"
#include "core/separator.h"
#include "core/zamiana.h"

#include <QTest>

#include <cerrno>
#include <cmath>
#include <limits>

// Checks the core without a window, one slot for each rule. Qt Test runs the slots in declared
// order, and a slot ending in _data first fills the table whose rows the slot of the same name
// then takes one at a time. The number tests compare parsed, formatted and computed values with
// fixed ones, and some of them work on the one shared proc::CurrentThread. The walk tests write
// small record files into a WorkDir, bind a RecordFile to a name there, and compare either the
// records seen or the text of the exception, which FailureOf turns into a plain string.
class TestCore : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row. Tests below change the
    // separator and proc::CurrentThread and do not put them back themselves.
    void init() { support::ResetNumbers(); }

    void commaStrToFloat_data();
    void commaStrToFloat();
    void commaStrToFloatLimits_data();
    void commaStrToFloatLimits();
    void formatGeneral_data();
    void formatGeneral();
    void formatGeneralSpecialValues();
    void formatGeneralFollowsSeparator();
    void computeSection();
    void floatingPointFailures();
    void listingWalk();
    void lookupWalk();
    void walkFailuresCloseTheFile();
    void openFailures();
    void keptLookups_data();
    void keptLookups();
    void keptFileIsReadOnce();
};

void TestCore::commaStrToFloat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("wellFormed");
    QTest::newRow("comma") << "1,5" << 1.5 << true;
    QTest::newRow("point") << "1.5" << 1.5 << true;
    QTest::newRow("leading spaces") << "  7" << 7.0 << true;
    QTest::newRow("plus") << "+2,5" << 2.5 << true;
    QTest::newRow("minus") << "-3" << -3.0 << true;
    QTest::newRow("lone comma") << "," << 0.0 << true;
    QTest::newRow("exponent") << "2e2" << 200.0 << true;
    QTest::newRow("comma and exponent") << "1,5e2" << 150.0 << true;
    // A missing mantissa counts as zero, so this is 0 times 10 to the 5th and still well formed.
    QTest::newRow("lone exponent") << "E5" << 0.0 << true;
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("spaces only") << "   " << 0.0 << false;
    QTest::newRow("letters") << "abc" << 0.0 << false;
    QTest::newRow("lone minus") << "-" << 0.0 << false;
    QTest::newRow("lone plus") << "+" << 0.0 << false;
    QTest::newRow("trailing letter") << "12a" << 12.0 << false;
    // In a malformed text the comma does not scale: the digits 1 and 5 read before the bad letter
    // come back as 15, not 1.5.
    QTest::newRow("comma, trailing letter") << "1,5x" << 15.0 << false;
    // A blank after the number is ignored like one before it; it used to multiply by ten.
    QTest::newRow("trailing blank") << "1,5 " << 1.5 << true;
    QTest::newRow("trailing blank, larger") << "12,5 " << 12.5 << true;
    QTest::newRow("blanks both sides") << "  20  " << 20.0 << true;
    // Reading ends at the second comma, so the 3 is left out and the digits before it give 25.
    QTest::newRow("second comma") << "2,5,3" << 25.0 << false;
    // The comma is the point: a point after it is a second one, not a decimal point.
    QTest::newRow("comma, then a point") << "1,2.5" << 12.0 << false;
    QTest::newRow("second point") << "1.2.5" << 12.0 << false;
    // The mantissa read so far is returned, but an exponent mark with nothing after it makes the
    // text malformed.
    QTest::newRow("exponent without digits") << "5e" << 5.0 << false;
    QTest::newRow("point at end") << "5." << 5.0 << true;
    // The minus is applied only to a well-formed number; here the digits alone come back.
    QTest::newRow("sign ignored when malformed") << "-3x" << 3.0 << false;
    QTest::newRow("blank inside") << "1 5" << 1.0 << false;
    QTest::newRow("negative exponent") << "25e-1" << 2.5 << true;
    QTest::newRow("tenth") << "0,1" << 0.1 << true;
    QTest::newRow("many fraction digits") << "1,000000000000000000000001" << 1.0 << true;
    // A value too small for a double quietly becomes zero, while one too large throws (see
    // floatingPointFailures).
    QTest::newRow("underflow to zero") << "1,5e-400" << 0.0 << true;
    QTest::newRow("minus zero") << "-0" << -0.0 << true;
}

void TestCore::commaStrToFloat()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, wellFormed);
    // Starts as the opposite of the expected answer, so a call that left the flag unset would fail
    // the test.
    bool ok = !wellFormed;
    const double got = zamiana::CommaStrToFloat(text, &ok);
    QCOMPARE(got, value);
    // QCOMPARE takes 0.0 and -0.0 as equal, so the sign of the "minus zero" row needs a check of
    // its own.
    QCOMPARE(std::signbit(got), std::signbit(value));
    QCOMPARE(ok, wellFormed);
}

void TestCore::commaStrToFloatLimits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    const double inf = std::numeric_limits<double>::infinity();
    // From a scale of 5120 the result is infinity with no exception, unlike 1e400, which throws an
    // overflow.
    QTest::newRow("scale 5120 is infinity") << "1e5120" << inf;
    // The scale decides before the digits do: even a zero mantissa gives infinity here.
    QTest::newRow("infinity whatever the digits") << "0e6000" << inf;
    QTest::newRow("negative infinity") << "-2e9999" << -inf;
    QTest::newRow("scale -5120 is zero") << "9e-5120" << 0.0;
    // The exponent has more digits than a 64-bit integer can hold; it must end as a huge scale and
    // not wrap round to a small or negative one.
    QTest::newRow("huge exponent digits") << "1e99999999999999999999" << inf;
    QTest::newRow("largest double") << "1,7976931348623157e308" << std::numeric_limits<double>::max();
    QTest::newRow("denormal") << "5e-324" << std::numeric_limits<double>::denorm_min();
}

void TestCore::commaStrToFloatLimits()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(zamiana::CommaStrToFloat(text), value);
}

void TestCore::formatGeneral_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");
    QTest::newRow("2.5") << 2.5 << 3 << 1 << "2,5";
    QTest::newRow("100") << 100.0 << 3 << 1 << "100";
    QTest::newRow("0.05") << 0.05 << 3 << 1 << "0,05";
    // The last argument is the least number of exponent digits: 2 gives E-05 here, where 1 gives
    // E-5 in the "just below 1e-4" row.
    QTest::newRow("5e-5") << 5e-5 << 3 << 2 << "5E-05";
    // The integer part needs three digits and the precision allows two, so the exponent form is
    // taken.
    QTest::newRow("123 at 2") << 123.0 << 2 << 1 << "1,2E2";
    // The form is chosen after rounding: 99.9 at two digits becomes 100, which needs three digits
    // and so turns into 1E2.
    QTest::newRow("carry into a new digit") << 99.9 << 2 << 1 << "1E2";
    // 2.25 is exact in binary, so this is a true tie; rounding half to even would give 2,2.
    QTest::newRow("half goes up") << 2.25 << 2 << 1 << "2,3";
    QTest::newRow("negative") << -0.5 << 4 << 4 << "-0,5";
    QTest::newRow("negative zero") << -0.0 << 3 << 1 << "0";
    // The limit between the plain and the exponent form for small values; the next row lies just
    // under it.
    QTest::newRow("1e-4 stays plain") << 1e-4 << 3 << 1 << "0,0001";
    QTest::newRow("just below 1e-4") << 9.99e-5 << 3 << 1 << "9,99E-5";
    QTest::newRow("integer padded") << 1200.0 << 4 << 1 << "1200";
    // A precision of 0 is raised to 2, so the text is the same as for "123 at 2".
    QTest::newRow("precision below 2") << 123.0 << 0 << 1 << "1,2E2";
    // The precision is cut to 18 digits, enough to show that the double nearest 0.1 is slightly
    // above it.
    QTest::newRow("precision above 18") << 0.1 << 40 << 1 << "0,100000000000000006";
    // Taken as 7, the count would pad the exponent to E0000010; as 0 it adds no padding.
    QTest::newRow("digits out of range count as 0") << 1e10 << 3 << 7 << "1E10";
    QTest::newRow("exponent digits padded") << 1072980.0 << 6 << 4 << "1,07298E0006";
    QTest::newRow("largest double") << 1.7976931348623157e308 << 18 << 4 << "1,79769313486231571E0308";
    QTest::newRow("denormal") << 4.9406564584124654e-324 << 5 << 1 << "4,9407E-324";
}

void TestCore::formatGeneral()
{
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(int, digits);
    QFETCH(QString, text);
    QCOMPARE(proc::FormatGeneral(value, precision, digits), text);
}

void TestCore::formatGeneralSpecialValues()
{
    // FormatGeneral is given long double values here, so the 1e4000L case below needs a long
    // double with a wider range than double.
    const long double inf = std::numeric_limits<long double>::infinity();
    QCOMPARE(proc::FormatGeneral(inf, 4, 4), QStringLiteral("INF"));
    QCOMPARE(proc::FormatGeneral(-inf, 4, 4), QStringLiteral("-INF"));
    QCOMPARE(proc::FormatGeneral(std::numeric_limits<long double>::quiet_NaN(), 4, 4), QStringLiteral("NAN"));
    // An extended value beyond any double is formatted as it stands.
    QCOMPARE(proc::FormatGeneral(1e4000L, 3, 1), QStringLiteral("1E4000"));
}

void TestCore::formatGeneralFollowsSeparator()
{
    // Both the plain and the exponent form have to take the new separator.
    separator::Set(QLatin1Char('.'));
    QCOMPARE(proc::FormatGeneral(2.5, 3, 1), QStringLiteral("2.5"));
    QCOMPARE(proc::FormatGeneral(123.0, 2, 1), QStringLiteral("1.2E2"));
}

void TestCore::computeSection()
{
    proc::ComputeSection(0);
    // A reference, so the checks after the second ComputeSection call see its results without
    // fetching them again.
    const proc::ThreadValues& t = proc::CurrentThread;
    QCOMPARE(t.S, 0.0);
    QCOMPARE(t.Wx, 0.0);
    QCOMPARE(t.W0, 0.0);
    QCOMPARE(t.Ix, 0.0);

    // A negative diameter: the odd powers keep the sign.
    proc::ComputeSection(-2);
    // For d = -2 the circle formulas give S = pi*4/4 = pi, Ix = pi*16/64 = pi/4, Wx = pi*(-8)/32 =
    // -pi/4 and W0 = pi*(-8)/16 = -pi/2.
    const double pi = static_cast<double>(fpu::kPi);
    QCOMPARE(t.S, pi);
    QCOMPARE(t.Ix, pi / 4);
    QCOMPARE(t.Wx, -pi / 4);
    QCOMPARE(t.W0, -pi / 2);
}

void TestCore::floatingPointFailures()
{
    proc::ThreadValues& t = proc::CurrentThread;
    t.d = 20;
    // The pipe pitch is 25.4 / n, so zero threads per inch makes the formula divide by zero.
    t.n = 0;
    QVERIFY_THROWS_EXCEPTION(errors::MathError, proc::ComputePipeG());
    // The macro above checks only the exception's type; the call is repeated to read its message.
    try {
        proc::ComputePipeG();
    } catch (const errors::MathError& failure) {
        QCOMPARE(QString::fromLatin1(failure.what()), QStringLiteral("Floating point division by zero"));
    }

    // A result too large for a double.
    t.P = 1e308;
    // Both inputs are finite doubles, below about 1.8e308, so the overflow can only arise in the
    // computing.
    t.d = 1e308;
    try {
        proc::ComputeMetric();
        // Reached only if the call returns normally; without it a missing exception would pass
        // unnoticed.
        QFAIL("no overflow");
    } catch (const errors::MathError& failure) {
        QCOMPARE(QString::fromLatin1(failure.what()), QStringLiteral("Floating point overflow"));
    }

    // inf - inf is invalid.
    t.d = std::numeric_limits<double>::infinity();
    // The pitch diameter is d less a multiple of P, which with both infinite has no value.
    t.P = std::numeric_limits<double>::infinity();
    try {
        proc::ComputeMetric();
        QFAIL("no invalid operation");
    } catch (const errors::MathError& failure) {
        QCOMPARE(QString::fromLatin1(failure.what()), QStringLiteral("Invalid floating point operation"));
    }

    try {
        // The scale of 400 is below the 5120 at which infinity is returned, yet the value exceeds
        // any double, so the conversion throws.
        zamiana::CommaStrToFloat(QStringLiteral("1e400"));
        QFAIL("no overflow");
    } catch (const errors::MathError& failure) {
        QCOMPARE(QString::fromLatin1(failure.what()), QStringLiteral("Floating point overflow"));
    }
    // So does a run of digits too long for any double, even when the text is malformed.
    QVERIFY_THROWS_EXCEPTION(errors::MathError, zamiana::CommaStrToFloat(QString(400, QLatin1Char('9')) + "x"));
}

namespace {

// Builds count records of size bytes, each filled with its own letter, then spare bytes of 'z'.
// Numbered(3, 4, 2) is "aaaabbbbcccczz", so a 'z' in a result would show that the incomplete tail
// had been read.
QByteArray Numbered(int count, int size, int spare)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(QByteArray(size, static_cast<char>('a' + i)));
    bytes.append(QByteArray(spare, 'z'));
    return bytes;
}

// Gathers what ListingWalk hands over, one string for each record in file order. A failure of the
// walk passes through to the caller, and the records gathered before it are lost.
QStringList ReadAll(recordfile::RecordFile& file, int size)
{
    QStringList seen;
    recordfile::ListingWalk(file, static_cast<std::size_t>(size), [&](const std::uint8_t* record) {
        seen.append(QString::fromLatin1(reinterpret_cast<const char*>(record), size));
    });
    return seen;
}

// Gives the exception's message, or an empty string when the action returns normally. Only
// exceptions derived from std::exception are caught.
QString FailureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& failure) {
        return QString::fromUtf8(failure.what());
    }
    return {};
}

} // namespace

void TestCore::listingWalk()
{
    support::WorkDir dir;
    recordfile::RecordFile file;
    file.Assign(QStringLiteral("records.dan"));

    // Three whole records and spare bytes: the spare bytes are never read.
    dir.Write(QStringLiteral("records.dan"), Numbered(3, 4, 3));
    // The file has 15 bytes: three records of 4, and 3 left over. The same RecordFile is used
    // again below after the file is rewritten, since outside a Kept scope each walk reads it
    // afresh.
    QCOMPARE(ReadAll(file, 4), QStringList({"aaaa", "bbbb", "cccc"}));
    QVERIFY(!file.IsOpen());

    // A file without one whole record fails at the first read.
    dir.Write(QStringLiteral("records.dan"), Numbered(0, 4, 3));
    // Three bytes cannot fill a record of 4. The walk reports this as a failure rather than an
    // empty list, and so it does for the file of no bytes below.
    QCOMPARE(FailureOf([&] { ReadAll(file, 4); }), QStringLiteral("Read beyond end of file"));
    dir.Write(QStringLiteral("records.dan"), QByteArray());
    QCOMPARE(FailureOf([&] { ReadAll(file, 4); }), QStringLiteral("Read beyond end of file"));
}

void TestCore::lookupWalk()
{
    support::WorkDir dir;
    dir.Write(QStringLiteral("records.dan"), Numbered(3, 4, 2));
    recordfile::RecordFile file;
    file.Assign(QStringLiteral("records.dan"));

    int reads = 0;
    recordfile::LookupWalk(file, 4, [&](const std::uint8_t* record) {
        ++reads;
        return record[0] == 'b';
    });
    // "aaaa" is refused and "bbbb" accepted, so "cccc" is not handed over.
    QCOMPARE(reads, 2); // stops at the first match
    QVERIFY(!file.IsOpen());

    // No match: the read after the last whole record fails, the spare bytes included.
    reads = 0;
    // The comma operator counts the record and then answers false, so no record matches and the
    // walk runs off the end.
    QCOMPARE(FailureOf([&] { recordfile::LookupWalk(file, 4, [&](const std::uint8_t*) { return ++reads, false; }); }),
             QStringLiteral("Read beyond end of file"));
    // The fourth read finds only two bytes and fails before the callback is called, so the count
    // stays at three.
    QCOMPARE(reads, 3);
}

void TestCore::walkFailuresCloseTheFile()
{
    support::WorkDir dir;
    dir.Write(QStringLiteral("records.dan"), Numbered(2, 4, 0));
    recordfile::RecordFile file;
    file.Assign(QStringLiteral("records.dan"));
    // The walk itself fails here, having no match. FailureOf serves only to hold the exception
    // back; its text is not looked at.
    FailureOf([&] { recordfile::LookupWalk(file, 4, [](const std::uint8_t*) { return false; }); });
    QVERIFY(!file.IsOpen());
    FailureOf([&] {
        // Here the callback throws, in the middle of the walk, and the file must be closed on that
        // way out too.
        recordfile::ListingWalk(file, 4, [](const std::uint8_t*) { throw errors::MathError("stop"); });
    });
    QVERIFY(!file.IsOpen());
}

void TestCore::openFailures()
{
    support::WorkDir dir;
    recordfile::RecordFile file;
    file.Assign(QStringLiteral("missing.dan"));
    QCOMPARE(FailureOf([&] { ReadAll(file, 4); }), QStringLiteral("File not found"));

    // The name exists but is a folder, so the message is the system's own text for EISDIR and not
    // "File not found".
    QDir(dir.Path(QString())).mkdir(QStringLiteral("folder.dan"));
    file.Assign(QStringLiteral("folder.dan"));
    QCOMPARE(FailureOf([&] { ReadAll(file, 4); }), support::SystemText(EISDIR));
}

namespace {

// The fixture's key: a record's first byte.
std::size_t FirstByte(const std::uint8_t* record, recordfile::Field field)
{
    // The position comes from the caller's Field; Lookup passes {0}, which selects the first byte.
    return record[field.offset];
}

// The record a keyed look-up finds for `wanted` (its first byte, then its second where not
// '*'), or the failure.
QString Lookup(recordfile::RecordFile& file, const QByteArray& wanted)
{
    QString found;
    const QString failure = FailureOf([&] {
        // The key only narrows the search. Several records may share it, so the predicate below
        // still has the last word on each record offered.
        recordfile::LookupWalk(file, 4, FirstByte, {0}, static_cast<std::uint8_t>(wanted[0]),
                               [&](const std::uint8_t* record) {
                                   // The key is compared again, so the answer does not rest on the
                                   // walk offering only records with that key. The fixture holds
                                   // plain ASCII, where char and uint8_t compare as equal.
                                   if (record[0] != wanted[0] || (wanted[1] != '*' && record[1] != wanted[1]))
                                       return false;
                                   found = QString::fromLatin1(reinterpret_cast<const char*>(record), 4);
                                   return true;
                               });
    });
    // A record and a failure message share one return value, so a single column of the data table
    // can expect either.
    return failure.isEmpty() ? found : failure;
}

} // namespace

// A keyed look-up finds what the plain walk finds, in a Kept scope (through its index) and
// outside one: the first record that matches, also behind another with the same key, and the
// plain walk's failure where none does.
void TestCore::keptLookups_data()
{
    QTest::addColumn<QByteArray>("wanted");
    QTest::addColumn<QString>("found");
    QTest::newRow("first of equal keys") << QByteArray("b*") << "b1xx";
    // The key leads first to b1xx, which the predicate refuses; the search must go on to the next
    // record with the same key.
    QTest::newRow("behind an equal key") << QByteArray("b2") << "b2xx";
    QTest::newRow("the last record") << QByteArray("c1") << "c1xx";
    // The key is there but its only record is c1xx, and the failure must read the same as for a
    // key that is absent.
    QTest::newRow("key, no match") << QByteArray("c2") << "Read beyond end of file";
    QTest::newRow("no such key") << QByteArray("d*") << "Read beyond end of file";
    QTest::newRow("only in the spare bytes") << QByteArray("z*") << "Read beyond end of file";
}

void TestCore::keptLookups()
{
    QFETCH(QByteArray, wanted);
    QFETCH(QString, found);
    support::WorkDir dir;
    // Four whole records of 4 bytes and two spare ones. The "z*" row asks for a key found only in
    // that tail, which must not be indexed.
    dir.Write(QStringLiteral("records.dan"), QByteArray("a1xxb1xxb2xxc1xxzz"));
    recordfile::RecordFile file;
    file.Assign(QStringLiteral("records.dan"));
    // The plain walk sets the standard; the same question is then asked twice inside a scope and
    // once after it.
    QCOMPARE(Lookup(file, wanted), found);
    {
        const recordfile::Kept kept;
        QCOMPARE(Lookup(file, wanted), found);
        QCOMPARE(Lookup(file, wanted), found); // the index made by the first
        // What the scope keeps is the contents, not an open file.
        QVERIFY(!file.IsOpen());
    }
    QCOMPARE(Lookup(file, wanted), found);
}

// In a scope the file is read by its first walk and not again; the scope's end lets it go, and
// the walks after it read the file as it is then.
void TestCore::keptFileIsReadOnce()
{
    support::WorkDir dir;
    recordfile::RecordFile file;
    file.Assign(QStringLiteral("records.dan"));
    {
        const recordfile::Kept kept;
        // A failed open is not remembered: once the file is written, the next walk in the same
        // scope finds it.
        QCOMPARE(FailureOf([&] { ReadAll(file, 4); }), QStringLiteral("File not found"));
        dir.Write(QStringLiteral("records.dan"), Numbered(3, 4, 3));
        QCOMPARE(ReadAll(file, 4), QStringList({"aaaa", "bbbb", "cccc"}));
        // The disk now holds only "aaaa", so any "bbbb" or "cccc" seen from here on comes from the
        // kept contents.
        dir.Write(QStringLiteral("records.dan"), Numbered(1, 4, 0));
        {
            const recordfile::Kept inner;
            // A nested scope uses what the outer one holds: "cccc" is no longer on the disk.
            QCOMPARE(Lookup(file, "c*"), QStringLiteral("cccc"));
        }
        dir.Remove(QStringLiteral("records.dan"));
        // The inner scope's end has not dropped the contents; they last until the outermost scope
        // ends, even with the file removed.
        QCOMPARE(ReadAll(file, 4), QStringList({"aaaa", "bbbb", "cccc"}));
        QCOMPARE(Lookup(file, "c*"), QStringLiteral("cccc"));
    }
    QCOMPARE(FailureOf([&] { ReadAll(file, 4); }), QStringLiteral("File not found"));
    dir.Write(QStringLiteral("records.dan"), Numbered(1, 4, 0));
    {
        const recordfile::Kept kept;
        // A new scope starts empty and reads the one-record file, not the three records kept
        // earlier.
        QCOMPARE(ReadAll(file, 4), QStringList({"aaaa"}));
        // Rebound to another name, the variable reads that file.
        dir.Write(QStringLiteral("other.dan"), Numbered(2, 4, 0));
        file.Assign(QStringLiteral("other.dan"));
        QCOMPARE(ReadAll(file, 4), QStringList({"aaaa", "bbbb"}));
        // An empty file fails at its first read, as outside the scope.
        dir.Write(QStringLiteral("empty.dan"), QByteArray());
        file.Assign(QStringLiteral("empty.dan"));
        QCOMPARE(FailureOf([&] { ReadAll(file, 4); }), QStringLiteral("Read beyond end of file"));
    }
}

// Makes a main() with a QCoreApplication, so no display is needed. The class is declared in a
// source file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestCore)
#include "test_core.moc"
