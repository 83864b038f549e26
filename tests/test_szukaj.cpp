// Finding a thread without the window: the designation reader on every form people write,
// the finder on the real data files (every thread's own designation read back to the same
// thread), the measurement reader, and the ranking of real parts' measurements.

#include "support_core.h"

#include "core/dopasowanie.h"
#include "core/oznaczenie.h"
#include "core/zamiana.h"
#include "families/resolve.h"
#include "families/szukaj.h"
#include "families/table.h"

#include <QTest>

#include <cmath>
#include <memory>

class TestFind : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls it before every data row, so the numbers are reset between two designations of
    // one test and not just between two tests.
    void init() { support::ResetNumbers(); }

    void readsDesignations_data();
    void readsDesignations();
    void readsDocumentCharacters_data();
    void readsDocumentCharacters();
    void refusalNamesHiddenCharacters_data();
    void refusalNamesHiddenCharacters();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();
    void findsTheThread_data();
    void findsTheThread();
    void refusesWhatTheFamiliesLack_data();
    void refusesWhatTheFamiliesLack();
    void readsDrawingForms_data();
    void readsDrawingForms();
    void everyDesignationReadsBack();
    void readsMeasurements_data();
    void readsMeasurements();
    void matchingRule();
    void candidateLimits_data();
    void candidateLimits();
    void realParts_data();
    void realParts();
    void rankedAsByPlainWalks_data();
    void rankedAsByPlainWalks();
    void nearMisses_data();
    void nearMisses();

private:
    // Made in initTestCase and kept to the end, as later tests use the files bound there.
    std::unique_ptr<support::WorkDir> dir_;
};

void TestFind::initTestCase()
{
    // The work folder is made first, then the files are bound; the tests below that look a thread
    // up depend on both.
    dir_ = std::make_unique<support::WorkDir>();
    szukaj::BindFiles();
}

void TestFind::readsDesignations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family"); // its id
    QTest::addColumn<QString>("size");
    // The second meaning of a bare whole number in an inch designation: 10-24 may be ten inches or
    // the number size Nr 10. It is empty where the text leaves no such choice.
    QTest::addColumn<QString>("numbered");
    // The test compares with value_or(0), so a 0 in this column fits an absent number as well as
    // the number 0 of 0-80 UNF.
    QTest::addColumn<double>("number"); // 0: none
    QTest::addColumn<double>("pitch");  // 0: none; threads per inch for inch threads
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("screw");
    QTest::addColumn<QString>("nut");
    QTest::addColumn<QString>("length");

    // Ids of the families, held in one-letter names so that a row fits on one line of the table.
    const char *const M = "metric", *const T = "trapezoidal", *const I = "inch", *const G = "pipe_G", *const P = "tubes";
    // clang-format off
    QTest::newRow("M10")            << "M10"            << M << "10"   << "" << 10.0  << 0.0  << "" << ""     << ""   << "";
    QTest::newRow("M10x1,25")       << "M10x1,25"       << M << "10"   << "" << 10.0  << 1.25 << "" << ""     << ""   << "";
    QTest::newRow("times, point")   << "M10×1.25"       << M << "10"   << "" << 10.0  << 1.25 << "" << ""     << ""   << "";
    // Blanks between the parts and at both ends count for nothing: the result is that of M10x1,25.
    QTest::newRow("blanks")         << " M 10 x 1,25 "  << M << "10"   << "" << 10.0  << 1.25 << "" << ""     << ""   << "";
    QTest::newRow("any case")       << "m10X1.25"       << M << "10"   << "" << 10.0  << 1.25 << "" << ""     << ""   << "";
    // The size stays a text with the decimal comma, 1,4, while the number beside it is the value
    // 1.4.
    QTest::newRow("decimal size")   << "M1,4x0,3"       << M << "1,4"  << "" << 1.4   << 0.3  << "" << ""     << ""   << "";
    // A class with a small letter belongs to the screw and one with a capital to the nut, so a
    // single class is enough to tell the side.
    QTest::newRow("screw class")    << "M10-6g"         << M << "10"   << "" << 10.0  << 0.0  << "" << "6g"   << ""   << "";
    QTest::newRow("nut class")      << "M12×1,25-6H"    << M << "12"   << "" << 12.0  << 1.25 << "" << ""     << "6H" << "";
    QTest::newRow("fit")            << "M10-6H/6g"      << M << "10"   << "" << 10.0  << 0.0  << "" << "6g"   << "6H" << "";
    // Two grades for one part, 5g6g, make one class and are not split into two.
    QTest::newRow("two grades")     << "M10 - 5g6g"     << M << "10"   << "" << 10.0  << 0.0  << "" << "5g6g" << ""   << "";
    QTest::newRow("short group")    << "M10-6H/6g-S"    << M << "10"   << "" << 10.0  << 0.0  << "" << "6g"   << "6H" << "S";
    QTest::newRow("long group")     << "M10x1-6g-L"     << M << "10"   << "" << 10.0  << 1.0  << "" << "6g"   << ""   << "L";
    // An S or L right after the size is taken as the length group even though no class comes
    // before it.
    QTest::newRow("group alone")    << "M10-L"          << M << "10"   << "" << 10.0  << 0.0  << "" << ""     << ""   << "L";
    QTest::newRow("Tr40x7")         << "Tr40x7"         << T << "40"   << "" << 40.0  << 7.0  << "" << ""     << ""   << "";
    QTest::newRow("TR 40×7")        << "TR 40×7"        << T << "40"   << "" << 40.0  << 7.0  << "" << ""     << ""   << "";
    QTest::newRow("Tr screw class") << "Tr 40x7-7e"     << T << "40"   << "" << 40.0  << 7.0  << "" << "7e"   << ""   << "";
    QTest::newRow("Tr nut class")   << "Tr 40x7-7H"     << T << "40"   << "" << 40.0  << 7.0  << "" << ""     << "7H" << "";
    QTest::newRow("Tr fit")         << "Tr 40×7-8H/8e"  << T << "40"   << "" << 40.0  << 7.0  << "" << "8e"   << "8H" << "";
    // For inch threads the pitch column holds the 20 threads per inch as written, not millimetres.
    QTest::newRow("UNC")            << "1/4-20 UNC"     << I << "1/4"  << "" << 0.25  << 20.0 << "UNC" << "" << ""  << "";
    QTest::newRow("inch mark")      << "1/4\"-20 UNC-2A" << I << "1/4" << "" << 0.25  << 20.0 << "UNC" << "2A" << "" << "";
    // Without a series the reader leaves the field empty; it is the finder that takes UNC from the
    // list for the same text.
    QTest::newRow("no series")      << "1/4-20"         << I << "1/4"  << "" << 0.25  << 20.0 << ""    << "" << ""  << "";
    // The signs #, No. and Nr settle that a number size is meant, so the size is Nr 10 at once and
    // there is no second meaning.
    QTest::newRow("hash")           << "#10-24 UNC"     << I << "Nr 10" << "" << 0.0  << 24.0 << "UNC" << "" << ""  << "";
    QTest::newRow("No.")            << "No. 10-24"      << I << "Nr 10" << "" << 0.0  << 24.0 << ""    << "" << ""  << "";
    QTest::newRow("Nr, nut class")  << "Nr 10-24 UNC-2B" << I << "Nr 10" << "" << 0.0 << 24.0 << "UNC" << "" << "2B" << "";
    // Nothing tells here which is meant, so both readings are kept: the size 10 with its value and
    // Nr 10 as the alternative.
    QTest::newRow("bare number")    << "10-24 UNC"      << I << "10"   << "Nr 10" << 10.0 << 24.0 << "UNC" << "" << "" << "";
    // The whole number and the fraction add up, 1 + 1/8 = 1.125, and a size with a fraction has no
    // second meaning as a number size.
    QTest::newRow("whole, fraction") << "1 1/8-7 UNC"   << I << "1 1/8" << "" << 1.125 << 7.0 << "UNC" << "" << "" << "";
    QTest::newRow("UNF-3B")         << "3/8-24 UNF-3B"  << I << "3/8"  << "" << 0.375 << 24.0 << "UNF" << "" << "3B" << "";
    // The reader does not decide by the pitch: one inch and Nr 1 are both reported here, and
    // findsTheThread shows which one the catalogue confirms.
    QTest::newRow("one inch")       << "1-8 UNC"        << I << "1"    << "Nr 1" << 1.0 << 8.0 << "UNC" << "" << "" << "";
    QTest::newRow("UN")             << "2-8 UN"         << I << "2"    << "Nr 2" << 2.0 << 8.0 << "UN" << "" << "" << "";
    QTest::newRow("UNS, lower case") << "1/2-24 uns-2a" << I << "1/2"  << "" << 0.5   << 24.0 << "UNS" << "2A" << "" << "";
    // Threads per inch may be a decimal number, with a comma as in other values.
    QTest::newRow("4,5 tpi")        << "2-4,5 UNC"      << I << "2"    << "Nr 2" << 2.0 << 4.5 << "UNC" << "" << "" << "";
    QTest::newRow("number 0")       << "0-80 UNF"       << I << "0"    << "Nr 0" << 0.0 << 80.0 << "UNF" << "" << "" << "";
    QTest::newRow("G1/2")           << "G1/2"           << G << "G 1/2" << "" << 0.5  << 0.0 << "" << ""  << "" << "";
    // The pipe thread's A or B stands for the screw's class, and the nut's class stays empty.
    QTest::newRow("G 1/2 A")        << "G 1/2 A"        << G << "G 1/2" << "" << 0.5  << 0.0 << "" << "A" << "" << "";
    QTest::newRow("G 1 1/2 B")      << "G 1 1/2 B"      << G << "G 1 1/2" << "" << 1.5 << 0.0 << "" << "B" << "" << "";
    QTest::newRow("g 3/4")          << "g 3/4"          << G << "G 3/4" << "" << 0.75 << 0.0 << "" << ""  << "" << "";
    QTest::newRow("G 2")            << "G 2"            << G << "G 2"  << "" << 2.0   << 0.0 << "" << ""  << "" << "";
    QTest::newRow("Pg 21")          << "Pg 21"          << P << "Pg 21" << "" << 21.0 << 0.0 << "" << ""  << "" << "";
    QTest::newRow("PG21")           << "PG21"           << P << "Pg 21" << "" << 21.0 << 0.0 << "" << ""  << "" << "";
    // The size comes out in the form of the list, Pg 13,5, whether it was typed with a comma or a
    // point, with a blank or without.
    QTest::newRow("Pg 13,5")        << "Pg 13,5"        << P << "Pg 13,5" << "" << 13.5 << 0.0 << "" << "" << "" << "";
    QTest::newRow("PG 13.5")        << "PG 13.5"        << P << "Pg 13,5" << "" << 13.5 << 0.0 << "" << "" << "" << "";
    // clang-format on
}

void TestFind::readsDesignations()
{
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(QString, size);
    QFETCH(QString, numbered);
    QFETCH(double, number);
    QFETCH(double, pitch);
    QFETCH(QString, series);
    QFETCH(QString, screw);
    QFETCH(QString, nut);
    QFETCH(QString, length);

    const szukaj::Reading r = szukaj::Read(text);
    // When nothing was recognised, the failure shows the part of the text that could not be read.
    QVERIFY2(r.reading.designation, qPrintable(r.reading.unread));
    const oznaczenie::Designation& d = *r.reading.designation;
    QCOMPARE(QString::fromLatin1(r.family->id), family);
    QCOMPARE(d.size, size);
    QCOMPARE(d.numbered, numbered);
    QCOMPARE(d.number.value_or(0), number);
    // Inch threads carry tpi and the others a pitch in millimetres, in separate fields; reading
    // the wrong one would give 0 through value_or.
    QCOMPARE(family == "inch" ? d.tpi.value_or(0) : d.pitch.value_or(0), pitch);
    QCOMPARE(d.series, series);
    QCOMPARE(d.screwClass, screw);
    QCOMPARE(d.nutClass, nut);
    // The group is a single character, null when there is none, and is turned into an empty text
    // for the comparison.
    QCOMPARE(d.length.isNull() ? QString() : QString(d.length), length);
    // The size as typed is the part of the text that names it.
    QVERIFY(!d.written.isEmpty() && text.contains(d.written));
    // Compared with the trimmed text, since blanks before the designation, as in " M 10 x 1,25 ",
    // do not belong to the size.
    QVERIFY(text.trimmed().startsWith(d.written));
}

void TestFind::readsDocumentCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain"); // the same as typed on a keyboard
    QTest::newRow("no-break space") << QString::fromUtf8("M\u00A010") << "M 10";
    QTest::newRow("narrow no-break space") << QString::fromUtf8("M\u202F10\u202Fx\u202F1,25") << "M 10 x 1,25";
    QTest::newRow("em space") << QString::fromUtf8("Tr\u200340x7") << "Tr 40x7";
    // The figure space at the end is matched by an ordinary blank at the end of the plain text;
    // neither may disturb the reading.
    QTest::newRow("thin and figure spaces") << QString::fromUtf8("Pg\u200913,5\u2007") << "Pg 13,5 ";
    QTest::newRow("en dash, tpi") << QString::fromUtf8("1/4\u201320 UNC") << "1/4-20 UNC";
    QTest::newRow("en dash, class") << QString::fromUtf8("M10x1,25\u20136g") << "M10x1,25-6g";
    // The same sign stands in two places with two tasks, before the threads per inch and before
    // the class.
    QTest::newRow("minus sign") << QString::fromUtf8("1/4\u221220 UNC\u22122A") << "1/4-20 UNC-2A";
    QTest::newRow("non-breaking hyphen") << QString::fromUtf8("M10\u20116H/6g") << "M10-6H/6g";
    QTest::newRow("figure dash, hyphen") << QString::fromUtf8("Tr\u00A040x7\u20127H\u2010L") << "Tr 40x7-7H-L";
    QTest::newRow("no-break space in a G size") << QString::fromUtf8("G\u00A01\u00A01/2\u00A0A") << "G 1 1/2 A";
}

// A designation copied from a document reads as the one typed, and finds the same thread.
void TestFind::readsDocumentCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    const szukaj::Reading read = szukaj::Read(text);
    const szukaj::Reading typed = szukaj::Read(plain);
    // The plain text is checked first: if it did not read, a failure of the copied one would say
    // nothing about its characters.
    QVERIFY2(typed.reading.designation, qPrintable(plain));
    QVERIFY2(read.reading.designation, qPrintable(read.reading.unread));
    // The descriptors are compared as pointers, so both texts must lead to the very same family
    // object.
    QCOMPARE(read.family, typed.family);
    const oznaczenie::Designation& r = *read.reading.designation;
    const oznaczenie::Designation& p = *typed.reading.designation;
    QCOMPARE(r.size, p.size);
    QCOMPARE(r.pitch, p.pitch);
    QCOMPARE(r.tpi, p.tpi);
    QCOMPARE(r.series, p.series);
    QCOMPARE(r.screwClass, p.screwClass);
    QCOMPARE(r.nutClass, p.nutClass);
    QCOMPARE(r.length, p.length);
    // Reading alike is not enough; the search in the catalogue has to succeed on the copied text
    // as well and give the size of the typed one.
    const szukaj::Found found = szukaj::Find(text);
    QVERIFY2(found.choice, qPrintable(found.message));
    QCOMPARE(szukaj::Find(plain).choice->size, found.choice->size);
}

void TestFind::refusalNamesHiddenCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The fixed beginning of the message; what follows is the unread part with its hidden or
    // look-alike characters spelled out by code.
    const QString refused = QStringLiteral("Nie rozpoznano oznaczenia: ");
    QTest::newRow("zero-width space") << QString::fromUtf8("M10\u200B") << refused + "U+200B";
    // The Cyrillic letter becomes U+041C and the digits typed after it follow directly, which
    // gives U+041C10.
    QTest::newRow("Cyrillic M") << QString::fromUtf8("\u041C10") << refused + "U+041C10";
    // M10x1 is read and only the rest is refused, so the message holds the Greek letter alone.
    QTest::newRow("Greek M in a pitch") << QString::fromUtf8("M10x1\u039C") << refused + "U+039C";
    QTest::newRow("fullwidth digit") << QString::fromUtf8("M1\uFF10") << refused + "U+FF10";
    QTest::newRow("soft hyphen") << QString::fromUtf8("1/4\u00AD20 UNC") << refused + "U+00AD20 UNC";
    // The hidden character sits between Tr and the size, so nothing before it counts as read and
    // the whole text is repeated.
    QTest::newRow("word joiner") << QString::fromUtf8("Tr\u206040x7") << refused + "TrU+206040x7";
    // A character outside the basic plane takes two units in a QString but must appear as one code
    // of five digits.
    QTest::newRow("outside the basic plane") << QString::fromUtf8("M10\U0001D7CE") << refused + "U+1D7CE";
    QTest::newRow("Polish letters and the times sign stay") << QString::fromUtf8("śruba M10×1")
                                                            << refused + QString::fromUtf8("śruba M10×1");
    // A newline would break the message into two lines; it is shown as a blank, not as a code.
    QTest::newRow("a line break stays a blank") << QStringLiteral("M10 x\ny") << refused + "x y";
}

// The refused part never looks like a text that would be read.
void TestFind::refusalNamesHiddenCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Refused already by the reader, so the message does not come from a failed search in the
    // catalogue.
    QVERIFY(!szukaj::Read(text).reading.designation);
    QCOMPARE(szukaj::Find(text).message, message);
}

void TestFind::refusesWhatItCannotRead_data()
{
    QTest::addColumn<QString>("text");
    // The part of the text from the point where reading stopped, empty when the text ran out
    // before the designation was complete.
    QTest::addColumn<QString>("unread");
    QTest::newRow("letters") << "abc" << "abc";
    QTest::newRow("metric letters") << "M10xa" << "xa";
    // The whole x1.2.5 is refused; reading x1.2 and leaving .5 would quietly give another pitch.
    QTest::newRow("two decimal points") << "M10x1.2.5" << "x1.2.5";
    QTest::newRow("negative") << "M-10" << "M-10";
    // A fit needs one class for each side. Two for the screw leave the nut without one, so the
    // pair is refused as a whole.
    QTest::newRow("two screw classes") << "M10-6g/6g" << "-6g/6g";
    QTest::newRow("unknown class") << "M10-6x" << "-6x";
    QTest::newRow("right hand is not written") << "Tr 40x7-RH" << "-RH";
    // The first LH and the class are accepted, and the second LH is what remains.
    QTest::newRow("left hand twice") << "M10-LH-6g-LH" << "-LH";
    // Nothing is left unread, yet the pitch is missing, so the unread part is empty and the
    // message falls back to the whole text.
    QTest::newRow("trapezoidal needs a pitch") << "Tr 40" << "";
    QTest::newRow("inch without pitch or series") << "1/4 2A" << "2A";
    QTest::newRow("series first and last") << "UNC 1/4-20 UNC" << "UNC";
    // The character ⅜ is already a complete fraction; a slash after it cannot be joined to it.
    QTest::newRow("fraction character and slash") << "⅜/8-24 UNF" << "/8-24 UNF";
    QTest::newRow("inch trailing") << "1/4-20 UNC-2A extra" << "extra";
    QTest::newRow("unknown series") << "1/4-20 UNX" << "UNX";
    // The hyphen belongs to the refused part, as with the metric classes above.
    QTest::newRow("unknown inch class") << "1/4-20 UNC-4A" << "-4A";
    QTest::newRow("pipe letter") << "G 1/2 C" << "C";
    // Seven digits are more than a size may have, and the number is refused whole instead of being
    // cut.
    QTest::newRow("huge") << "M1234567" << "M1234567";
    QTest::newRow("conduit trailing") << "Pg 9 x" << "x";
}

void TestFind::refusesWhatItCannotRead()
{
    QFETCH(QString, text);
    QFETCH(QString, unread);
    const szukaj::Reading r = szukaj::Read(text);
    QVERIFY(!r.reading.designation);
    QCOMPARE(r.reading.unread, unread);
    const szukaj::Found f = szukaj::Find(text);
    QVERIFY(!f.choice);
    // For "Tr 40" the unread part is empty, so the message ends with the trimmed text itself, as
    // otherwise it would name nothing.
    QCOMPARE(f.message, "Nie rozpoznano oznaczenia: " + (unread.isEmpty() ? text.trimmed() : unread));
}

void TestFind::findsTheThread_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family"); // its id
    QTest::addColumn<QString>("size");
    // True when the thread comes from the free sizes, either because the size is not listed or
    // because the pitch is not listed for it.
    QTest::addColumn<bool>("freeSize");
    // The text of the pitch as the list shows it, series included for inch threads; empty for a
    // family without a choice of pitches.
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QString>("option"); // empty: as it is
    QTest::addColumn<QString>("screw");
    QTest::addColumn<QString>("nut");
    // clang-format off
    QTest::newRow("coarse")             << "M10"          << "metric" << "10"   << false << "1,5"    << "" << ""   << "";
    QTest::newRow("fine")               << "M12×1,25-6H"  << "metric" << "12"   << false << "1,25"   << "" << ""   << "6H";
    // Naming the coarse pitch gives the same row as M10 alone, not a second kind of M10.
    QTest::newRow("coarse by its pitch") << "M10x1,5"     << "metric" << "10"   << false << "1,5"    << "" << ""   << "";
    QTest::newRow("fit")                << "M10-6H/6g"    << "metric" << "10"   << false << "1,5"    << "" << "6g" << "6H";
    QTest::newRow("free metric size")   << "M10,5x1,25"   << "metric" << "10,5" << true  << "1,25"   << "" << ""   << "";
    // The size 10 is listed but 0,6 is not among its pitches, so the finder goes over to the free
    // sizes and finds the pitch there.
    QTest::newRow("pitch of free list") << "M10x0,6"      << "metric" << "10"   << true  << "0,6"    << "" << ""   << "";
    QTest::newRow("trapezoidal")        << "Tr40x7"       << "trapezoidal" << "40"   << false << "7"      << "" << ""   << "";
    // A class for one side chooses that side in the option; a fit with both classes, as two rows
    // below, leaves the option as it is.
    QTest::newRow("trapezoidal screw")  << "Tr 40x7-7e"   << "trapezoidal" << "40"   << false << "7"      << "śruba" << "7e" << "";
    QTest::newRow("trapezoidal nut")    << "Tr 40x7-7H"   << "trapezoidal" << "40"   << false << "7"      << "nakrętka" << ""   << "7H";
    QTest::newRow("trapezoidal fit")    << "Tr 40x7-8H/8e" << "trapezoidal" << "40"  << false << "7"      << "" << "8e" << "8H";
    QTest::newRow("free trapezoidal")   << "Tr 41x7"      << "trapezoidal" << "41"   << true  << "7"      << "" << ""   << "";
    QTest::newRow("UNC")                << "1/4-20 UNC"   << "inch" << "1/4"  << false << "20 UNC" << "" << ""   << "";
    // With no series typed, the 20 threads per inch pick the entry from the size's list, and the
    // series comes with it.
    QTest::newRow("series from list")   << "1/4-20"       << "inch" << "1/4"  << false << "20 UNC" << "" << ""   << "";
    QTest::newRow("UNF, nut class")     << "3/8-24 UNF-3B" << "inch" << "3/8" << false << "24 UNF" << "" << ""   << "3B";
    QTest::newRow("number by hash")     << "#10-24 UNC"   << "inch" << "Nr 10" << false << "24 UNC" << "" << ""  << "";
    QTest::newRow("number by No.")      << "No. 10-24"    << "inch" << "Nr 10" << false << "24 UNC" << "" << ""  << "";
    QTest::newRow("number, screw class") << "10-24 UNC-2A" << "inch" << "Nr 10" << false << "24 UNC" << "" << "2A" << "";
    // The bare 1 may be one inch or Nr 1. 8 threads per inch belong to the one-inch size and 64,
    // in the next row, to Nr 1, so the pitch decides.
    QTest::newRow("one inch")           << "1-8 UNC"      << "inch" << "1"    << false << "8 UNC"  << "" << ""   << "";
    QTest::newRow("number 1")           << "1-64 UNC"     << "inch" << "Nr 1" << false << "64 UNC" << "" << ""   << "";
    QTest::newRow("whole and fraction") << "1 1/8-7 UNC"  << "inch" << "1 1/8" << false << "7 UNC" << "" << ""   << "";
    QTest::newRow("constant pitch")     << "2-8 UN"       << "inch" << "2"    << false << "8 UN"   << "" << ""   << "";
    // At one inch the list has 8 threads per inch as UNC, so UN with that pitch is led to the UNC
    // entry.
    QTest::newRow("UN of a graded pitch") << "1-8 UN"     << "inch" << "1"    << false << "8 UNC"  << "" << ""   << "";
    QTest::newRow("UNEF")               << "1/4-32 UNEF"  << "inch" << "1/4"  << false << "32 UNEF" << "" << ""  << "";
    // UNS names no listed entry: the thread is taken as a free size and its pitch text is the bare
    // 24 without a series.
    QTest::newRow("special thread")     << "1/4-24 UNS"   << "inch" << "1/4"  << true  << "24"     << "" << ""   << "";
    // 1 1/32 is not in the list; without a series the free size takes the 10 threads per inch as
    // given.
    QTest::newRow("free inch size")     << "1 1/32-10"    << "inch" << "1 1/32" << true << "10"    << "" << ""   << "";
    QTest::newRow("G")                  << "G1/2"         << "pipe_G" << "G 1/2" << false << ""      << "" << ""   << "";
    QTest::newRow("G class A")          << "G 1/2 A"      << "pipe_G" << "G 1/2" << false << ""      << "" << "A"  << "";
    QTest::newRow("G 1 1/2 B")          << "G 1 1/2 B"    << "pipe_G" << "G 1 1/2" << false << ""    << "" << "B"  << "";
    QTest::newRow("g 3/4")              << "g 3/4"        << "pipe_G" << "G 3/4" << false << ""      << "" << ""   << "";
    QTest::newRow("Pg 21")              << "Pg 21"        << "tubes" << "Pg 21" << false << ""      << "" << ""   << "";
    QTest::newRow("PG 13.5")            << "PG 13.5"      << "tubes" << "Pg 13,5" << false << ""    << "" << ""   << "";
    // clang-format on
}

void TestFind::findsTheThread()
{
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(QString, size);
    QFETCH(bool, freeSize);
    QFETCH(QString, pitch);
    QFETCH(QString, option);
    QFETCH(QString, screw);
    QFETCH(QString, nut);

    const szukaj::Found f = szukaj::Find(text);
    QVERIFY2(f.choice, qPrintable(f.message));
    const szukaj::Choice& c = *f.choice;
    QCOMPARE(QString::fromLatin1(c.family->id), family);
    QCOMPARE(c.size, size);
    QCOMPARE(c.freeSize, freeSize);
    // A family without pitches leaves the pitch unset, which counts as the empty text of the
    // table.
    QCOMPARE(c.pitch ? c.pitch->text : QString(), pitch);
    QCOMPARE(c.option, option);
    QCOMPARE(c.screwClass, screw);
    QCOMPARE(c.nutClass, nut);
    // The row is the list's own: the item there has the text.
    if (!pitch.isEmpty())
        QCOMPARE(c.family->catalogue.Pitches(size, freeSize).items.value(c.pitchRow).text, pitch);
    QCOMPARE(proc::CurrentThread.d, 0.0); // the free-size check leaves the current thread alone
}

void TestFind::refusesWhatTheFamiliesLack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The message for a thread that the tables do not hold; it goes on with the designation in its
    // tidy form, not as typed.
    const QString no = QStringLiteral("Nie rozpoznano oznaczenia: ");
    // clang-format off
    QTest::newRow("metric size") << "M13" << no + "M13";
    // The designation asks for the coarse pitch by naming none, and the size 5,5 has none to take.
    QTest::newRow("no coarse pitch") << "M5,5" << no + "M5,5";
    // The size exists, so the message names the pitch as the fault and lists those offered for
    // M10.
    QTest::newRow("metric pitch") << "M10x1,3" << "M10×1,3: skok 1,3 nie występuje dla M10; dostępne: 1,5; 1,25; 1; 0,75";
    // M13 is not a listed size, so the pitches offered are those of the free sizes, a much longer
    // list than that of M10.
    QTest::newRow("free size, pitch") << "M13x1,3"
        << "M13×1,3: skok 1,3 nie występuje dla M13; dostępne: 0,2; 0,25; 0,3; 0,35; 0,4; 0,45; 0,5; 0,6; 0,7; 0,75; "
           "0,8; 1; 1,25; 1,5; 1,75; 2; 2,5; 3; 3,5; 4; 4,5; 5; 5,5; 6; 8";
    // Both numbers can be read, but a pitch of 8 cannot be cut on a diameter of 2, and the thread
    // is refused like an unknown one.
    QTest::newRow("free size too small for its pitch") << "Tr 2x8" << no + "Tr 2×8";
    QTest::newRow("class not offered") << "M1-6e" << "M1-6e: klasa 6e nie występuje w tablicach dla tego gwintu";
    QTest::newRow("screw class not in the tables") << "M10-4g6g" << "M10-4g6g: klasa 4g6g nie występuje w tablicach dla tego gwintu";
    // The typed 12x1.25 comes back as 12×1,25: the message is built from what was read, with the
    // times sign and the decimal comma.
    QTest::newRow("nut class not in the tables") << "M12x1.25-4H5H" << "M12×1,25-4H5H: klasa 4H5H nie występuje w tablicach dla tego gwintu";
    QTest::newRow("trapezoidal pitch") << "Tr 40x11" << "Tr 40×11: skok 11 nie występuje dla Tr 40; dostępne: 10; 7; 3";
    QTest::newRow("trapezoidal class") << "Tr 40x7-9e" << "Tr 40×7-9e: klasa 9e nie występuje w tablicach dla tego gwintu";
    QTest::newRow("inch series") << "1/4-20 UNF" << no + "1/4-20 UNF";
    QTest::newRow("inch pitch") << "1/4-22" << no + "1/4-22";
    // UNS has no listed pitch to fall back on, so the user is asked for the threads per inch
    // instead of being told that the text was not understood.
    QTest::newRow("series without its pitch") << "1/4 UNS" << "1/4 UNS: podaj liczbę zwojów na cal";
    // When the size itself is missing, the message stops at the size; for Nr 10, which exists, the
    // next row names the pitch too.
    QTest::newRow("number size") << "Nr 7-40" << no + "Nr 7";
    QTest::newRow("number pitch") << "Nr 10-13" << no + "Nr 10-13";
    QTest::newRow("pipe size") << "G 5/16" << no + "G 5/16";
    QTest::newRow("conduit size") << "Pg 10" << no + "Pg 10";
    // Forms known but not covered, and the empty field.
    QTest::newRow("empty") << "  " << "Wpisz oznaczenie";
    // Here the text is quoted as typed, with x and the parentheses, since it was recognised as a
    // multi-start form and not read any further.
    QTest::newRow("multi-start") << "Tr 36x12(P6)" << "Tr 36x12(P6): gwinty wielokrotne nie są obsługiwane";
    QTest::newRow("multi-start, blank") << "Tr 36x12 P6" << "Tr 36x12 P6: gwinty wielokrotne nie są obsługiwane";
    QTest::newRow("metric multi-start") << "M16x3(P1,5)" << "M16x3(P1,5): gwinty wielokrotne nie są obsługiwane";
    // The taper families read R, Rp, Rc and NPT (test_taper); the dryseal NPTF is none of them.
    QTest::newRow("NPTF") << "1/2-14 NPTF" << "1/2-14 NPTF: gwinty NPTF nie są obsługiwane";
    // clang-format on
}

void TestFind::refusesWhatTheFamiliesLack()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    const szukaj::Found f = szukaj::Find(text);
    QVERIFY(!f.choice);
    QCOMPARE(f.message, message);
}

// Every form that drawings and parts lists write, to its canonical designation: the details
// window's line for the part it names, with the classes it asks for.
void TestFind::readsDrawingForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("designation");
    // What the finder set aside while reading, such as a bolt length; empty for a text used in
    // full.
    QTest::addColumn<QString>("note");
    // clang-format off
    QTest::newRow("mixed number, hyphen")   << "1-1/4-7 UNC"   << "1 1/4-7 UNC-2A" << "";
    // The hyphen between the whole number and the fraction joins them into 1 1/4 and does not
    // introduce a pitch.
    QTest::newRow("G mixed number, hyphen") << "G1-1/4"        << "G 1 1/4" << "";
    QTest::newRow("G fraction character")   << "G1¼"           << "G 1 1/4" << "";
    QTest::newRow("G half character")       << "G ½"           << "G 1/2" << "";
    QTest::newRow("G eighths character")    << "G ⅜"           << "G 3/8" << "";
    QTest::newRow("inch mark, no blank")    << "3/8\"-24UNF"   << "3/8-24 UNF-2A" << "";
    QTest::newRow("inch fraction character") << "⅜-24 UNF"     << "3/8-24 UNF-2A" << "";
    // The sign between 3 and 8 is the fraction slash U+2044, not the ordinary slash; the two look
    // alike.
    QTest::newRow("fraction slash")         << "3⁄8-24 UNF"    << "3/8-24 UNF-2A" << "";
    // The series alone is enough where the size has one pitch in it: 3/8 UNF gives 24 threads per
    // inch. The 2A is the default class, which the text did not name.
    QTest::newRow("series alone UNF")       << "3/8 UNF"       << "3/8-24 UNF-2A" << "";
    QTest::newRow("series alone UNC")       << "1/2 UNC"       << "1/2-13 UNC-2A" << "";
    QTest::newRow("series first")           << "UNF 3/8-24"    << "3/8-24 UNF-2A" << "";
    QTest::newRow("class after a blank")    << "m16x1,5 6g"    << "M16×1,5-6g" << "";
    QTest::newRow("hyphen between blanks")  << "M16x1,5 - 6H/6g" << "M16×1,5-6H/6g" << "";
    // The order of the two classes in the text does not matter; the canonical form puts the nut's
    // before the screw's.
    QTest::newRow("screw's class first")    << "M16x1,5-6g/6H" << "M16×1,5-6H/6g" << "";
    // After a size and its pitch the third number can only be a length. It is dropped from the
    // designation, and the note tells the user so.
    QTest::newRow("bolt length")            << "M16x1,5x40"    << "M16×1,5-6H/6g" << "40 mm przyjęto jako długość śruby i pominięto";
    // 20 is no pitch of M8, so it is read as a length and the thread keeps its coarse pitch.
    // M10x1,3, in the refusals above, is still answered as a wrong pitch.
    QTest::newRow("bolt length, coarse")    << "M8x20"         << "M8-6H/6g" << "20 mm przyjęto jako długość śruby i pominięto";
    // A length as long as the diameter is still a length, never a pitch.
    QTest::newRow("bolt length, the diameter") << "M8x8"       << "M8-6H/6g" << "8 mm przyjęto jako długość śruby i pominięto";
    // Left hand where the standards and catalogues put it, written back in each one's place.
    QTest::newRow("LH after the pitch")     << "M10x1,25-LH"   << "M10×1,25-6H/6g-LH" << "";
    QTest::newRow("LH after the classes")   << "M10x1,25-6H/6g-LH" << "M10×1,25-6H/6g-LH" << "";
    QTest::newRow("LH before the class")    << "M16x1LH-6G"    << "M16×1-6G-LH" << "";
    QTest::newRow("LH, group")              << "M20x2-6g-L-LH" << "M20×2-6g-L-LH" << "";
    // For trapezoidal threads LH stands directly after the pitch, before the class; for metric
    // ones it comes last.
    QTest::newRow("Tr LH after the pitch")  << "Tr 40x7LH-7e"  << "Tr 40×7LH-7e" << "";
    // No class was typed, so the fit of the default classes is written, and LH moves from the end
    // to its place after the pitch.
    QTest::newRow("Tr LH last")             << "Tr 40x7-LH"    << "Tr 40×7LH-7H/7e" << "";
    QTest::newRow("UN LH last")             << "1/2-13 UNC-2A-LH" << "1/2-13 UNC-2A-LH" << "";
    QTest::newRow("G LH")                   << "G 1/2 LH"      << "G 1/2 LH" << "";
    QTest::newRow("G screw LH")             << "G 1/2 A LH"    << "G 1/2 A LH" << "";
    // From here on the texts are current forms, which must come through with their meaning
    // unchanged and at most the signs and blanks tidied.
    QTest::newRow("current: metric fit")    << "M10x1,25-6H/6g" << "M10×1,25-6H/6g" << "";
    QTest::newRow("current: Tr screw")      << "Tr 40x7-7e"    << "Tr 40×7-7e" << "";
    QTest::newRow("current: inch nut")      << "Nr 10-24 UNC-2B" << "Nr 10-24 UNC-2B" << "";
    QTest::newRow("current: G screw")       << "G 1 1/2 B"     << "G 1 1/2 B" << "";
    QTest::newRow("current: Pg")            << "PG 13.5"       << "Pg 13,5" << "";
    // clang-format on
}

void TestFind::readsDrawingForms()
{
    QFETCH(QString, text);
    QFETCH(QString, designation);
    QFETCH(QString, note);
    const szukaj::Found f = szukaj::Find(text);
    QVERIFY2(f.choice, qPrintable(f.message));
    // The way of the details window: the choice gives the classes and the part asked for, then the
    // thread, then the report, from which Title takes the line of that part.
    const details::Asked asked = szukaj::AskedOf(*f.choice);
    const details::Report report = details::ReportOf(f.choice->family->details, szukaj::AskedThread(*f.choice, asked),
                                                     asked.screwClass, asked.nutClass);
    QCOMPARE(details::Title(report, asked.part), designation);
    QCOMPARE(f.note, note);
}

// Every listed thread, its designation without classes and with every class it offers (each
// class at least once, paired with the other side's in turn), read back to the same thread.
void TestFind::everyDesignationReadsBack()
{
    // Counts the designations read, for the check at the end.
    int read = 0;
    for (const family::Descriptor* each : family::All()) {
        const family::Descriptor& f = *each;
        const QByteArray id = f.id;
        const details::Family& family = f.details;
        for (const QString& size : f.catalogue.Sizes(false)) {
            // A family without a function for pitches gets an empty list here and is still visited
            // once per size below.
            const QList<family::Pitch> items =
                f.catalogue.Pitches ? f.catalogue.Pitches(size, false).items : QList<family::Pitch>{};
            const int rows = static_cast<int>(items.size());
            // With rows the loop runs over 0 … rows - 1. Without rows it starts at -1, and since
            // -1 < 0 the body runs exactly once, with no pitch; -1 is also the row expected back
            // from the finder.
            for (int row = rows > 0 ? 0 : -1; row < rows; ++row) {
                const std::optional<family::Pitch> pitch =
                    row >= 0 ? std::optional<family::Pitch>(items[row]) : std::nullopt;
                // An entry with the value 0 offers no pitch of its own, so it has no thread to
                // write and read back.
                if (pitch && pitch->value == 0)
                    continue;
                const details::Thread thread = family::ListedThread(f, size, pitch, {}).thread;
                const details::Classes classes = family.ClassesOf ? family.ClassesOf(thread) : details::Classes{};
                // The first pair is empty and asks for the report without classes.
                QList<std::pair<QString, QString>> pairs = {{QString(), QString()}};
                // The longer list sets the count and the shorter one starts again from its
                // beginning. With three screw classes and two nut classes the pairs are 0/0, 1/1
                // and 2/0. The lower bound of 1 avoids a remainder by zero, and value() on an
                // empty list gives an empty text.
                const qsizetype n = std::max(classes.screw.size(), classes.nut.size());
                for (qsizetype i = 0; i < n; ++i)
                    pairs.append({classes.screw.value(i % std::max<qsizetype>(classes.screw.size(), 1)),
                                  classes.nut.value(i % std::max<qsizetype>(classes.nut.size(), 1))});
                for (const auto& [screw, nut] : pairs) {
                  // Right- and left-handed: a left hand changes the designations alone.
                  const details::Report right = family.ReportOf(thread, screw, nut);
                  for (const bool leftHand : {false, true}) {
                    // Families that have no left-hand form are read in the right-handed one alone.
                    if (leftHand && !family.leftHand)
                        continue;
                    details::Thread handed = thread;
                    handed.leftHand = leftHand;
                    const details::Report report = family.ReportOf(handed, screw, nut);
                    // The lines and limits must be equal in full, while of the designations just
                    // the count is compared, since LH is expected to change their text.
                    if (leftHand && (report.lines != right.lines || report.limits != right.limits ||
                                     report.designation.size() != right.designation.size())) {
                        support::Fail(right.designation.value(0) + ": a left hand changed a value", {});
                        return;
                    }
                    const QStringList& lines = report.designation;
                    for (qsizetype line = 0; line < lines.size(); ++line) {
                        const QString& text = lines[line];
                        // This f is the finder's result and hides the descriptor f from here on,
                        // so the family is compared through each further down.
                        const szukaj::Found f = szukaj::Find(text);
                        ++read;
                        if (!f.choice) {
                            support::Fail(text + ": " + f.message, {});
                            return;
                        }
                        const szukaj::Choice& c = *f.choice;
                        // Inch and pipe lines name one side's class each; one line alone names none.
                        QString wantScrew = screw, wantNut = nut;
                        // Inch reports name the screw in the first line and the nut in the second,
                        // so a class is expected back only from the line of its own side.
                        if (id == "inch") { // "…-2A" then "…-2B"
                            wantScrew = line == 0 && lines.size() > 1 ? screw : QString();
                            wantNut = line == 1 ? nut : QString();
                        }
                        // The fit, then each part's own: "Tr 20×4-7e" names the screw, "…-7H" the nut.
                        QString wantOption;
                        if ((id == "metric" || id == "trapezoidal") && line > 0) {
                            wantScrew = line == 1 ? screw : QString();
                            wantNut = line == 2 ? nut : QString();
                            if (id == "trapezoidal")
                                wantOption = line == 1 ? QStringLiteral("śruba") : QStringLiteral("nakrętka");
                        }
                        // The first of two lines carries the screw's class and the second none.
                        // The nut's class is cleared for every line, as the designation never
                        // shows it.
                        if (id == "pipe_G") { // "G 1/2 A" then "G 1/2"
                            wantScrew = line == 0 && lines.size() > 1 ? screw : QString();
                            wantNut.clear();
                        }
                        if (id == "pipe_R") // "R 1/2", then the nut "Rp 1/2", which chooses its option
                            wantOption = line == 1 ? QStringLiteral("Rp") : QString();
                        // A report of one line shows no class for these families, so none can be
                        // expected back. The nut's is empty by now in both.
                        if (lines.size() == 1 && (id == "inch" || id == "pipe_G"))
                            wantScrew.clear();
                        // The row has to agree too: two entries of one size differ by it alone,
                        // and -1 stands for a family without pitches.
                        const bool same = c.family == each && c.size == size && !c.freeSize &&
                                          c.pitchRow == row && c.screwClass == wantScrew && c.nutClass == wantNut &&
                                          c.option == wantOption && c.leftHand == leftHand &&
                                          text.contains(QStringLiteral("LH")) == leftHand;
                        if (!same) {
                            support::Fail(QStringLiteral("%1 read back as %2, size %3, row %4, classes %5/%6")
                                              .arg(text)
                                              .arg(QString::fromLatin1(c.family->id))
                                              .arg(c.size)
                                              .arg(c.pitchRow)
                                              .arg(c.screwClass, c.nutClass),
                                          {});
                            return;
                        }
                    }
                  }
                }
            }
        }
    }
    // Guards against passing without having tested anything: with empty catalogues or skipped rows
    // the loops above would end without a failure.
    QVERIFY(read > 2000);
}

void TestFind::readsMeasurements_data()
{
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("pitch");
    // The state of the box "threads per inch", which decides how a plain number in the pitch field
    // is taken.
    QTest::addColumn<bool>("tpi");
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("P"); // 0: none
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("comma")             << "9,85"  << "1,5"    << false << 9.85  << 1.5         << "";
    QTest::newRow("point")             << "9.85"  << "1.5"    << false << 9.85  << 1.5         << "";
    // 20 threads per inch become a pitch of 25.4 / 20 = 1.27 mm.
    QTest::newRow("threads per inch")  << "6,3"   << "20"     << true  << 6.3   << 25.4 / 20   << "";
    // A length measured over several pitches: 12,5 over 10 gives 1.25 mm.
    QTest::newRow("over ten pitches")  << "9,9"   << "12,5/10" << false << 9.9  << 1.25        << "";
    // The form with a slash is a length in millimetres by itself, so the box has no say and the
    // result is again 1.25.
    QTest::newRow("over pitches, tpi box") << "9,9" << "12,5/10" << true << 9.9 << 1.25        << "";
    QTest::newRow("diameter alone")    << " 20 "  << ""       << false << 20.0  << 0.0         << "";
    // The inch mark applies to the diameter, 0.495 × 25.4 = 12.573 mm; the pitch depends on the
    // box as before.
    QTest::newRow("inch mark")         << "0,495\"" << "20"  << true  << 0.495 * 25.4 << 25.4 / 20 << "";
    QTest::newRow("in")                << "0.495 in" << ""    << false << 0.495 * 25.4 << 0.0 << "";
    // The mark without a number is not an empty field: the user is told what was not understood,
    // not asked for a diameter.
    QTest::newRow("inch mark alone")   << "\""    << ""       << false << 0.0   << 0.0         << "Nie rozpoznano średnicy: \"";
    QTest::newRow("empty")             << ""      << ""       << false << 0.0   << 0.0         << "Podaj zmierzoną średnicę";
    // The diameter is needed in any case; a pitch alone brings the same request as two empty
    // fields.
    QTest::newRow("only a pitch")      << ""      << "1,5"    << false << 0.0   << 0.0         << "Podaj zmierzoną średnicę";
    QTest::newRow("letters")           << "abc"   << ""       << false << 0.0   << 0.0         << "Nie rozpoznano średnicy: abc";
    QTest::newRow("two decimal points") << "9,8,5" << ""      << false << 0.0   << 0.0         << "Nie rozpoznano średnicy: 9,8,5";
    QTest::newRow("negative")          << "-10"   << ""       << false << 0.0   << 0.0         << "Nie rozpoznano średnicy: -10";
    QTest::newRow("zero")              << "0"     << ""       << false << 0.0   << 0.0         << "Nie rozpoznano średnicy: 0";
    // The exponent form is not accepted as a number, which also keeps out a value too large for a
    // double.
    QTest::newRow("exponent")          << "1e400" << ""       << false << 0.0   << 0.0         << "Nie rozpoznano średnicy: 1e400";
    QTest::newRow("huge")              << "99999999" << ""    << false << 0.0   << 0.0         << "Nie rozpoznano średnicy: 99999999";
    // The largest diameter taken is 10000 itself; 10000,5 in the next row is already refused.
    QTest::newRow("largest")           << "10000" << ""       << false << 10000.0 << 0.0       << "";
    QTest::newRow("beyond the largest") << "10000,5" << ""    << false << 0.0   << 0.0         << "Nie rozpoznano średnicy: 10000,5";
    QTest::newRow("five digits")       << "99999" << ""       << false << 0.0   << 0.0         << "Nie rozpoznano średnicy: 99999";
    QTest::newRow("pitch letters")     << "10"    << "x"      << false << 0.0   << 0.0         << "Nie rozpoznano skoku: x";
    // Zero threads per inch would mean a division by zero, so it is refused before the conversion.
    QTest::newRow("pitch zero")        << "10"    << "0"      << true  << 0.0   << 0.0         << "Nie rozpoznano skoku: 0";
    QTest::newRow("pitch negative")    << "10"    << "-1,5"   << false << 0.0   << 0.0         << "Nie rozpoznano skoku: -1,5";
    QTest::newRow("pitch two points")  << "10"    << "1.2.5"  << false << 0.0   << 0.0         << "Nie rozpoznano skoku: 1.2.5";
    // A count of zero pitches is refused for the same reason, and a missing length in the next row
    // because nothing is left to divide.
    QTest::newRow("over zero pitches") << "10"    << "12,5/0" << false << 0.0   << 0.0         << "Nie rozpoznano skoku: 12,5/0";
    QTest::newRow("over no length")    << "10"    << "/10"    << false << 0.0   << 0.0         << "Nie rozpoznano skoku: /10";
    // clang-format on
}

void TestFind::readsMeasurements()
{
    QFETCH(QString, diameter);
    QFETCH(QString, pitch);
    QFETCH(bool, tpi);
    QFETCH(double, d);
    QFETCH(double, P);
    QFETCH(QString, message);
    // The last argument is the one that realParts passes as internal; false takes the reading as a
    // screw's, which makes no difference to the numbers checked here.
    const szukaj::MeasurementReading r = szukaj::ReadMeasurement(diameter, pitch, tpi, false);
    QCOMPARE(r.message, message);
    // There is either a measurement or a message: a reading with both, or with neither, fails
    // here.
    QCOMPARE(r.measurement.has_value(), message.isEmpty());
    if (r.measurement) {
        QCOMPARE(r.measurement->diameter, d);
        QCOMPARE(r.measurement->pitch.value_or(0), P);
    }
}

// The rule on a fixture of three threads, one without limits of its own.
void TestFind::matchingRule()
{
    using dopasowanie::Candidate;
    // The fields are the designation, the diameter, the pitch, the screw's limits and the nut's
    // limits. C has a window around its nominal, 9.9 to 10.3 for the screw and 8.2 to 8.6 for the
    // nut, and a pitch within 1 % of A's.
    const Candidate kinds[] = {
        {"A", 10, 1.5, {9.732, 9.968}, {8.376, 8.676}},
        {"B", 10, 1.25, {9.760, 9.972}, {8.647, 8.912}},
        {"C", 10.2, 1.51, dopasowanie::AroundNominal(10.2), dopasowanie::AroundNominal(8.5)},
    };
    // Ranks the fixture for one reading and joins the designations in the order of rank, so that a
    // single comparison checks both who matches and in which order; no match gives an empty text.
    const auto names = [&](double diameter, std::optional<double> pitch, bool internal) {
        QStringList out;
        for (const dopasowanie::Match& m : dopasowanie::Rank(kinds, {diameter, pitch, internal}))
            out.append(kinds[m.index].designation);
        return out.join(QLatin1Char(' '));
    };
    // Inside every window: the exact pitch first, then the one within 1 %; 1,25 is 17 % off.
    QCOMPARE(names(9.9, 1.5, false), QStringLiteral("A C"));
    // A thread without limits never outranks one whose limits hold the reading, even by its
    // closer pitch; it keeps its place among the others.
    QCOMPARE(names(9.9, 1.51, false), QStringLiteral("A C"));
    // 9.7 lies below the limits of both A (9.732) and C (9.9), so neither holds the reading, and
    // the pitch decides: C's is exact, A's is off by 0.7 %.
    QCOMPARE(names(9.7, 1.51, false), QStringLiteral("C A"));
    // Without a pitch: inside the limits first, then the nearer to them.
    QCOMPARE(names(9.75, std::nullopt, false), QStringLiteral("A B C"));
    // A worn screw down to 0,3 below d min, not below that and never above d max.
    QCOMPARE(names(9.432, 1.5, false), QStringLiteral("A"));
    // A's limit is 9.732 - 0.3 = 9.432, met exactly above and missed by 0.001 here. C ends at 9.9
    // - 0.3 = 9.6 and drops out in both cases.
    QCOMPARE(names(9.431, 1.5, false), QString());
    // 0.001 above A's maximum of 9.968 is enough to lose A, since wear cannot make a screw
    // thicker. The window of C holds the value.
    QCOMPARE(names(9.969, 1.5, false), QStringLiteral("C"));
    // The limit itself counts as inside.
    QCOMPARE(dopasowanie::Rank(kinds, {9.968, 1.5, false}).at(0).diameterOff, 0.0);
    // A worn nut up to 0,3 above D1 max, never below D1 min; the deviation from the limit.
    QCOMPARE(names(8.976, 1.5, true), QStringLiteral("A"));
    // 0.001 below A's minimum of 8.376 loses A in the same way, while C's window for the nut
    // begins at 8.2.
    QCOMPARE(names(8.375, 1.5, true), QStringLiteral("C"));
    const auto worn = dopasowanie::Rank(kinds, {8.8, 1.5, true});
    // A and C remain; B's pitch of 1.25 is too far from 1.5, although 8.8 lies within its nut
    // limits.
    QCOMPARE(worn.size(), std::size_t(2));
    QVERIFY(worn[0].worn);
    // The deviation counts from the nearer limit, not from the nominal size: 8.8 - 8.676 = 0.124.
    QVERIFY(qAbs(worn[0].diameterOff - 0.124) < 1e-9);
    QVERIFY(qAbs(*worn[0].pitchOff) < 1e-12);
    // A pitch 1 % off agrees, more does not.
    QCOMPARE(names(9.9, 1.5 * 1.01, false), QStringLiteral("A C"));
    // 1.5 × 1.0102 is 1.02 % away from A's pitch, but about 0.35 % away from C's 1.51, so C stays.
    QCOMPARE(names(9.9, 1.5 * 1.0102, false), QStringLiteral("C"));
}

// The limits of the default classes, from the standards' worked examples, in millimetres.
void TestFind::candidateLimits_data()
{
    QTest::addColumn<QString>("designation");
    // In millimetres for inch threads as well, hence the 25.4 / 20 in their rows.
    QTest::addColumn<double>("P");
    QTest::addColumn<double>("dmax");
    QTest::addColumn<double>("dmin");
    QTest::addColumn<double>("D1min");
    QTest::addColumn<double>("D1max");
    // clang-format off
    QTest::newRow("M10 6g/6H")        << "M10"        << 1.5       << 9.968          << 9.732          << 8.376          << 8.676;
    // A tolerance of 0.300 below the full 20 for the screw and of 0.375 above 16 for the nut's
    // bore.
    QTest::newRow("Tr 20x4 7e/7H")    << "Tr 20×4"    << 4.0       << 20.000         << 19.700         << 16.000         << 16.375;
    // The limits are given in inches and multiplied by 25.4, since a candidate holds millimetres
    // throughout.
    QTest::newRow("1/4-20 UNC 2A/2B") << "1/4-20 UNC" << 25.4 / 20 << 0.2489 * 25.4  << 0.2408 * 25.4  << 0.196 * 25.4   << 0.207 * 25.4;
    // 6h below 1,6 mm, 6g from 1,6 up (es g = -19, Td 6 = 85, TD1 6 = 100 at P 0,35; Td 6 = 75, TD1 6 = 85 at 0,3).
    QTest::newRow("M1,4 6h/6H")       << "M1,4"       << 0.3       << 1.400          << 1.325          << 1.075          << 1.160;
    // Traced with the values above: 1.6 - 0.019 = 1.581, less 0.085 gives 1.496; the bore goes
    // from 1.221 to 1.221 + 0.100 = 1.321.
    QTest::newRow("M1,6 6g/6H")       << "M1,6"       << 0.35      << 1.581          << 1.496          << 1.221          << 1.321;
    // 8-UN engages over D (LE = 2 in: T = 0,001890 + 0,002121 + 0,003750, es = 0,0023; over 9P es would be 0,0022).
    QTest::newRow("2-8 UN 2A/2B")     << "2-8 UN"     << 25.4 / 8  << 1.9977 * 25.4  << 1.9827 * 25.4  << 1.865 * 25.4   << 1.890 * 25.4;
    QTest::newRow("G 1/2 A")          << "G 1/2"      << 25.4 / 14 << 20.955         << 20.671         << 18.631         << 19.172;
    // No limits in the standard: nominal -0,3 ... +0,1.
    QTest::newRow("Pg 9")             << "Pg 9"       << 25.4 / 18 << 15.2 + 0.1     << 15.2 - 0.3     << 13.86 - 0.3    << 13.86 + 0.1;
    // clang-format on
}

void TestFind::candidateLimits()
{
    QFETCH(QString, designation);
    QFETCH(double, P);
    QFETCH(double, dmax);
    QFETCH(double, dmin);
    QFETCH(double, D1min);
    QFETCH(double, D1max);
    // Made once, at the first row, and shared by the others. As a static inside the function it is
    // not built before initTestCase has bound the files.
    static const szukaj::Catalogue all = szukaj::Candidates();
    const szukaj::Found found = szukaj::Find(designation);
    QVERIFY(found.choice);
    int index = -1;
    // A choice and its candidate share one index in two parallel lists. Family, size and pitch row
    // together identify the thread, so the index found here serves both lists.
    for (std::size_t i = 0; i < all.choices.size(); ++i)
        if (all.choices[i].family == found.choice->family && all.choices[i].size == found.choice->size &&
            all.choices[i].pitchRow == found.choice->pitchRow)
            index = static_cast<int>(i);
    QVERIFY(index >= 0);
    // The way back from the catalogue must give the designation of the row, which also shows that
    // the right entry was found.
    QCOMPARE(szukaj::DesignationOf(all.choices[index]), designation);
    const dopasowanie::Candidate& c = all.candidates[index];
    // The expected values are products such as 0.2489 × 25.4, so they are compared within 1e-9 mm
    // and not bit by bit; rounding of the limits themselves would still show.
    const auto near = [](double a, double b) { return qAbs(a - b) < 1e-9; };
    QVERIFY(near(c.P, P));
    QVERIFY2(near(c.screw.max, dmax) && near(c.screw.min, dmin),
             qPrintable(QStringLiteral("%1 … %2").arg(c.screw.min, 0, 'f', 6).arg(c.screw.max, 0, 'f', 6)));
    QVERIFY2(near(c.nut.min, D1min) && near(c.nut.max, D1max),
             qPrintable(QStringLiteral("%1 … %2").arg(c.nut.min, 0, 'f', 6).arg(c.nut.max, 0, 'f', 6)));
}

void TestFind::realParts_data()
{
    // Diameter and pitch are texts as a user types them, so a row goes through the measurement
    // reader before it is ranked.
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<bool>("tpi");
    QTest::addColumn<bool>("internal");
    QTest::addColumn<QString>("first");
    // clang-format off
    QTest::newRow("new M8 screw")            << "7,92"  << "1,25"  << false << false << "M8";
    // A screw below its smallest permitted diameter still has to be found by its pitch, through
    // the allowance for wear.
    QTest::newRow("worn M8 screw")           << "7,55"  << "1,25"  << false << false << "M8";
    QTest::newRow("M10 nut")                 << "8,5"   << "1,5"   << false << true  << "M10";
    // 25 mm over ten pitches give 2.5 mm, and the bore is that of a nut worn beyond its upper
    // limit.
    QTest::newRow("worn M20 nut")            << "17,9"  << "25/10" << false << true  << "M20";
    QTest::newRow("fine M12 screw")          << "11,9"  << "1,25"  << false << false << "M12×1,25";
    QTest::newRow("G 1/2 fitting")           << "20,9"  << "14"    << true  << false << "G 1/2";
    QTest::newRow("G 1/2 socket")            << "18,8"  << "14"    << true  << true  << "G 1/2";
    QTest::newRow("Pg 9 gland")              << "15,1"  << "18"    << true  << false << "Pg 9";
    QTest::newRow("leadscrew")               << "19,85" << "4"     << false << false << "Tr 20×4";
    // An inch thread measured with a metric gauge: 25.4 / 18 = 1.411 mm, and the reading of 1.41
    // is less than 0.1 % away, well within the 1 % allowed.
    QTest::newRow("imperial bolt, mm pitch") << "7,85"  << "1,41"  << false << false << "5/16-18 UNC";
    QTest::newRow("number-size screw")       << "4,75"  << "24"    << true  << false << "Nr 10-24 UNC";
    QTest::newRow("inch nut")                << "5,1"   << "20"    << true  << true  << "1/4-20 UNC";
    // Pairs a caliper cannot tell apart, each with its own pitch.
    QTest::newRow("M10x1,25 of the pair")    << "9,48"  << "1,25"  << false << false << "M10×1,25";
    // The same diameter as the row before. 24 threads per inch are 1.058 mm, far from 1.25, so the
    // pitch alone separates the two threads.
    QTest::newRow("3/8-24 UNF of the pair")  << "9,48"  << "24"    << true  << false << "3/8-24 UNF";
    QTest::newRow("M6 of the pair")          << "5,95"  << "1"     << false << false << "M6";
    // 20 threads per inch are 1.27 mm against the 1 mm of M6. The diameter lies under the limit of
    // 0.2408 in = 6.116 mm, but by less than the 0.3 mm allowed for wear.
    QTest::newRow("1/4-20 UNC of the pair")  << "5,95"  << "20"    << true  << false << "1/4-20 UNC";
    QTest::newRow("G 1/8 of the pair")       << "9,7"   << "28"    << true  << false << "G 1/8";
    // 28 threads per inch of the row before are 0.907 mm, more than 9 % away from this 1 mm.
    QTest::newRow("M10x1 of the pair")       << "9,7"   << "1"     << false << false << "M10×1";
    // A micrometer in inches; a gauge's length over ten pitches with the tick left set.
    QTest::newRow("inch micrometer")         << "0,495\"" << "20" << true << false << "1/2-20 UNF";
    // Taken as threads per inch, 1.25 would become a pitch of 20.32 mm and find nothing of the
    // kind; the slash keeps the value in millimetres.
    QTest::newRow("gauge, tick set")         << "9,9"   << "12,5/10" << true << false << "M10×1,25";
    // A taper fitting: below G 1/2's limits R 1/2 holds it along its thread; above R 1/2's
    // useful thread, the NPT 1/2 of the same pitch.
    QTest::newRow("R 1/2 fitting")           << "20,5"  << "14"    << true  << false << "R 1/2";
    // With 14 threads per inch the pitch agrees with G 1/2 and R 1/2 as well, so the diameter has
    // to decide.
    QTest::newRow("NPT 1/2 fitting")         << "21,3"  << "14"    << true  << false << "1/2-14 NPT";
    QTest::newRow("NPT 1/8 fitting")         << "10,2"  << "27"    << true  << false << "1/8-27 NPT";
    // clang-format on
}

void TestFind::realParts()
{
    QFETCH(QString, diameter);
    QFETCH(QString, pitch);
    QFETCH(bool, tpi);
    QFETCH(bool, internal);
    QFETCH(QString, first);
    // Built at the first row from the bound files; the later rows rank against the same catalogue.
    static const szukaj::Catalogue all = szukaj::Candidates();
    const szukaj::MeasurementReading r = szukaj::ReadMeasurement(diameter, pitch, tpi, internal);
    QVERIFY(r.measurement);
    const std::vector<dopasowanie::Match> ranked = dopasowanie::Rank(all.candidates, *r.measurement);
    QVERIFY(!ranked.empty());
    // Only the first place is checked; other threads may follow it in the ranking.
    QCOMPARE(szukaj::DesignationOf(all.choices[ranked[0].index]), first);
}

namespace {

// The candidates as each family's catalogue gives them, one plain walk of its file per size
// looked up: what a search found before it kept the files' records.
std::vector<dopasowanie::Candidate> ByPlainWalks()
{
    std::vector<dopasowanie::Candidate> all;
    for (const family::Descriptor* f : family::All()) {
        // A family that gives no candidate takes no part in the search by measurement and is left
        // out of the list.
        if (!f->finder.Candidate)
            continue;
        for (const QString& size : f->catalogue.Sizes(false)) {
            if (!f->catalogue.Pitches) {
                // Without a choice of pitches the listed size is resolved as a whole, with row -1
                // for "no pitch", and the candidate gets a null pitch.
                const auto values = family::ThreadOf(resolve::Listed(*f, size, {}, -1)).values;
                all.push_back(f->finder.Candidate(size, values, nullptr));
                continue;
            }
            const family::PitchList list = f->catalogue.Pitches(size, false);
            proc::ThreadValues values;
            // The diameter is set from the size's text first, then the list adds what it holds for
            // the size; the candidates below are made from both.
            values.d = zamiana::CommaStrToFloat(size);
            list.ApplyTo(values);
            // One candidate per real pitch, in the list's order. The order matters, since the test
            // compares the two sets index by index.
            for (const family::Pitch& pitch : list.items)
                if (pitch.value != 0)
                    all.push_back(f->finder.Candidate(size, values, &pitch));
        }
    }
    return all;
}

// Writes a ranking as one text. With 17 significant digits two doubles give the same text only if
// they are equal, so comparing the texts compares the order, the deviations and the wear exactly.
// -1 marks a match without a pitch deviation.
QString Ranking(std::span<const dopasowanie::Candidate> candidates, const dopasowanie::Measurement& m)
{
    QString text;
    for (const dopasowanie::Match& match : dopasowanie::Rank(candidates, m))
        text += QStringLiteral("%1 %2 %3 %4;")
                    .arg(match.index)
                    .arg(match.diameterOff, 0, 'g', 17)
                    .arg(match.pitchOff.value_or(-1), 0, 'g', 17)
                    .arg(match.worn);
    return text;
}

} // namespace

// Every measurement of the real parts, and a sweep of diameters 3 mm either side of it with
// its pitch and without, finds the same threads in the same order with the same deviations as
// the candidates made by plain walks of the files; the candidates themselves are equal.
void TestFind::rankedAsByPlainWalks_data()
{
    // Takes over the rows of realParts; its column first goes unused here.
    realParts_data();
}

void TestFind::rankedAsByPlainWalks()
{
    QFETCH(QString, diameter);
    QFETCH(QString, pitch);
    QFETCH(bool, tpi);
    QFETCH(bool, internal);
    // Both sets are built once and shared by the rows, as the plain walks read the files anew for
    // each size.
    static const szukaj::Catalogue kept = szukaj::Candidates();
    static const std::vector<dopasowanie::Candidate> plain = ByPlainWalks();
    // Checked before the loop, which takes the same index in both lists.
    QCOMPARE(kept.candidates.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const dopasowanie::Candidate &a = kept.candidates[i], &b = plain[i];
        // Compared with == on purpose: the kept records have to lead to the same numbers, not to
        // close ones. The index in the message tells which candidate differs.
        QVERIFY2(a.d == b.d && a.P == b.P && a.screw.min == b.screw.min && a.screw.max == b.screw.max &&
                     a.nut.min == b.nut.min && a.nut.max == b.nut.max && a.screw.nominal == b.screw.nominal &&
                     a.nut.nominal == b.nut.nominal && a.taper == b.taper,
                 qPrintable(QString::number(i)));
    }
    const szukaj::MeasurementReading r = szukaj::ReadMeasurement(diameter, pitch, tpi, internal);
    QVERIFY(r.measurement);
    QCOMPARE(Ranking(kept.candidates, *r.measurement), Ranking(plain, *r.measurement));
    // 601 diameters from -3.00 to +3.00 mm in steps of 0.01. Counting in whole steps keeps
    // rounding errors from adding up.
    for (int step = -300; step <= 300; ++step) {
        // A fresh copy in every step, since the pitch is removed further down and has to be there
        // again for the next diameter.
        dopasowanie::Measurement m = *r.measurement;
        m.diameter += step / 100.0;
        QCOMPARE(Ranking(kept.candidates, m), Ranking(plain, m));
        // Without a pitch many more threads match, so the order then rests on the diameter alone.
        m.pitch.reset();
        QCOMPARE(Ranking(kept.candidates, m), Ranking(plain, m));
    }
}

// Measurements that no thread matches: the three nearest by the same ranking, offset from the
// limits of ISO 965-1's tables (M12×1,5 6H: D1 min 10,376; M20 6g: d max 20 − 0,042 = 19,958).
void TestFind::nearMisses_data()
{
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<bool>("internal");
    QTest::addColumn<QString>("first");
    // The limit that the reading misses: the nut's smallest bore or the screw's largest diameter.
    QTest::addColumn<double>("limit");
    // Measured minus limit, with its sign: 10.25 - 10.376 = -0.126, and 20.2 - 19.958 = 0.242.
    QTest::addColumn<double>("off");
    QTest::newRow("nut bore below M12x1,5") << "10,25" << "1,5" << true << "M12×1,5" << 10.376 << -0.126;
    QTest::newRow("screw above M20") << "20,2" << "2,5" << false << "M20" << 19.958 << 0.242;
}

void TestFind::nearMisses()
{
    QFETCH(QString, diameter);
    QFETCH(QString, pitch);
    QFETCH(bool, internal);
    QFETCH(QString, first);
    QFETCH(double, limit);
    QFETCH(double, off);
    static const szukaj::Catalogue all = szukaj::Candidates();
    const szukaj::MeasurementReading r = szukaj::ReadMeasurement(diameter, pitch, false, internal);
    QVERIFY(r.measurement);
    // Both readings lie on the side that wear cannot explain, a bore too small and a screw too
    // thick, so the ordinary ranking has to stay empty before the nearest are asked for.
    QVERIFY(dopasowanie::Rank(all.candidates, *r.measurement).empty());
    const std::vector<dopasowanie::Match> near = dopasowanie::Nearest(all.candidates, *r.measurement, 3);
    QCOMPARE(near.size(), std::size_t(3));
    QCOMPARE(szukaj::DesignationOf(all.choices[near[0].index]), first);
    const dopasowanie::Candidate& c = all.candidates[near[0].index];
    // Confirms that the deviation was taken from the limit on the missed side and that the right
    // pitch row of the size was found.
    QCOMPARE(internal ? c.nut.min : c.screw.max, limit);
    QVERIFY(std::abs(near[0].diameterOff - off) < 1e-9);
    // These deviations are on the side opposite to wear, so the match must not be reported as a
    // worn part.
    QVERIFY(!near[0].worn);
    // Each beyond its limits, nearest first among the threads of the measured pitch.
    double last = 0;
    // Goes through the three in their order; last holds the distance of the one before, so
    // distances may stay equal or grow but not shrink.
    for (const dopasowanie::Match& m : near) {
        QVERIFY(m.outside && m.diameterOff != 0);
        // Among the nearest, the threads of the measured pitch come first, and here there are at
        // least three of them, so each has no deviation in pitch.
        QCOMPARE(*m.pitchOff, 0.0);
        QVERIFY(std::abs(m.diameterOff) >= last);
        last = std::abs(m.diameterOff);
    }
}

// Runs with a core application and no window system, which is enough because the finder is tested
// without the window.
QTEST_GUILESS_MAIN(TestFind)
#include "test_szukaj.moc"
