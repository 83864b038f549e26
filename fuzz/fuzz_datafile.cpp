// One data file, fed whole as the family's file, through the real window: the family's size
// list, then look-ups of listed sizes and a pitch click, as the handlers make them. The size
// list must hold exactly what the whole records' fields hold (never text from outside a field,
// never the trailing bytes), a listed name must always be found again, and every failure must
// be one the user is meant to meet. TARNEX_FUZZ_FAMILY picks the page (0 to 6).

#include "fuzz/common.h"

#include "core/bytes.h"
#include "core/errors.h"
#include "core/proc.h"
#include "core/zamiana.h"
#include "families/family.h"
#include "families/table.h"
#include "ui/main.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#ifndef TARNEX_FUZZ_FAMILY
#error "TARNEX_FUZZ_FAMILY selects the page"
#endif

namespace {

// Writes each input to disk as the page's data file, splits the same bytes into whole records, and
// compares what the window shows with values decoded here from those records. One window is kept
// for the whole run, so its widgets, the collected boxes and proc::CurrentThread carry over from
// input to input. The file has to be written before the start-up check and the listing, and the
// listing has to fill ComboBox1 before a look-up can choose from it. A hash of the input makes the
// choices, so the same bytes repeat the same steps.
constexpr int kPage = TARNEX_FUZZ_FAMILY;
// Bytes per record, indexed by page. kRecordSize is a constant expression, so a page outside 0 to
// 6 stops the build instead of reading past this table.
constexpr std::size_t kRecordSizes[] = {40, 48, 56, 24, 48, 56, 32};
constexpr std::size_t kRecordSize = kRecordSizes[kPage];
// The taper pipe pages (R, NPT): their rows are exact decimals at the gauge or hand-tight plane.
constexpr bool kTaper = kPage >= 5;

using Record = const std::uint8_t*;

// The fields as the record format lays them out, read here on their own so that the family's
// decoding is checked against them.
double Double(Record r, std::size_t offset)
{
    double v;
    // Records point straight into the fuzzer's bytes, which need not be aligned for a double;
    // memcpy reads them at any address.
    std::memcpy(&v, r + offset, 8);
    return v;
}

QString Name(Record r, std::size_t offset, std::size_t field)
{
    // The byte at offset is the length and the text follows it. A length byte of 200 in a 7-byte
    // field is cut to 7, so the loop ends at r[7] and never reaches the number that starts at byte
    // 8.
    const std::size_t length = std::min<std::size_t>(r[offset], field);
    QString s;
    for (std::size_t i = 0; i < length; ++i)
        s.append(bytes::FromWindows1250(r[offset + 1 + i]));
    return s;
}

std::uint8_t Series(Record r)
{
    switch (kPage) {
    case 0: return r[8];
    case 1: return r[40];
    case 2: return r[0];
    default: return 0;
    }
}

// The text a record should show in the size list. Page 1 keeps its size as two bytes, low byte
// first: 0xD2, 0x04 is 1234, which three significant digits turn into "1,23E3". The text can
// therefore stand for another number than the record holds, which Expected has to allow for.
QString SizeText(Record r)
{
    switch (kPage) {
    case 0: return proc::FormatGeneral(Double(r, 0), 3, 1);
    case 1: return proc::FormatGeneral(r[0] | (r[1] << 8), 3, 1);
    case 2: return Name(r, 1, 14);
    default: return Name(r, 0, 7);
    }
}

// A record can hold any bit pattern, and NaN is not equal to itself; without the second test a NaN
// copied correctly would be reported as a difference.
bool SameDouble(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

const QStringList& InputErrors()
{
    static const QStringList texts = {proc::InputErrorMessage(proc::InputError::BadPitch),
                                      proc::InputErrorMessage(proc::InputError::NoPitchChosen),
                                      proc::InputErrorMessage(proc::InputError::BadDiameter)};
    return texts;
}

void CheckBoxes()
{
    for (const QString& text : fuzzing::Boxes())
        if (!InputErrors().contains(text))
            fuzzing::Fail("a box other than an input error", text);
    // Boxes pile up until cleared, so clearing them here leaves the next check with just those of
    // its own step.
    fuzzing::ClearBoxes();
}

// Result labels: empty, or a number in the general format followed by a unit.
void CheckResults(TForm1* form, bool firstIsSizeText)
{
    // Trailing zeros are refused: "12,5 [mm]" matches, "12,50 [mm]" does not, because a fraction
    // must end in a digit from 1 to 9.
    static const QRegularExpression number(
        QStringLiteral("^(NAN|-?INF|0|-?[1-9][0-9]*(,[0-9]*[1-9])?|-?0,0*[1-9][0-9]*|-?[1-9](,[0-9]*[1-9])?E-?[0-9]+) "
                       "\\[(mm|cm|in)(\\^[234])?\\]$"));
    QLabel* labels[] = {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5,
                        form->Label6, form->Label7, form->Label8, form->Label10};
    for (QLabel* label : labels) {
        if (label == form->Label1 && firstIsSizeText)
            continue;
        const QString text = label->text();
        if (!text.isEmpty() && !number.match(text).hasMatch())
            fuzzing::Fail("result label outside the general format", label->objectName() + QStringLiteral(": ") + text);
    }
    static const QRegularExpression series(QStringLiteral("^([0-9]|[1-9][0-9]|1[0-9][0-9]|2[0-4][0-9]|25[0-5])?$"));
    if (!series.match(form->Label9->text()).hasMatch())
        fuzzing::Fail("series line not a byte", form->Label9->text());
}

// Runs the action and turns an exception into its text, which callers compare with the errors
// constants; nullopt means the action ran to its end. CheckCurrentFailure takes no exception
// argument, so it has to be called inside the catch block, while the exception is still current.
template <class Action>
std::optional<std::string> Run(Action action)
{
    try {
        action();
    } catch (...) {
        return fuzzing::CheckCurrentFailure(fuzzing::Source::DataFile);
    }
    return std::nullopt;
}

// Builds the window on the first call and returns the same one afterwards. The application must
// exist before any widget is made, and the boxes are cleared last so that nothing shown during
// set-up is counted against the first input.
TForm1* Window()
{
    static TForm1* form = [] {
        fuzzing::StartApplication();
        auto* f = new TForm1();
        f->PageControl1->SetActivePageIndex(kPage);
        f->PageControl1Change(nullptr); // fails on a page with a missing file; nothing is missing here
        fuzzing::ClearBoxes();
        return f;
    }();
    return form;
}

void CheckListing(TForm1* form, const std::vector<Record>& records, std::size_t size, bool seriesOne)
{
    // FillSizes is given no filter argument, so the check box has to be set before the listing
    // runs.
    form->CheckBox1->setChecked(seriesOne);
    // The family's own listing, as the page switch runs it once the picture is shown.
    const std::optional<std::string> failure = Run([form] { family::FillSizes(*form, *family::All()[kPage]); });
    if (size < kRecordSize) {
        // An empty optional is unequal to any string, so this one comparison catches both a wrong
        // failure and a listing that did not fail at all.
        if (failure != std::string(errors::kReadBeyondEnd))
            fuzzing::Fail("a file without a whole record did not fail at its first read");
        if (form->ComboBox1->count() != 0)
            fuzzing::Fail("failed listing left sizes");
        return;
    }
    if (failure)
        fuzzing::Fail("listing failed", QString::fromStdString(*failure));
    QStringList expected;
    for (Record r : records)
        if (!seriesOne || kPage > 2 || Series(r) == 1)
            expected.append(SizeText(r));
    QStringList listed;
    for (int i = 0; i < form->ComboBox1->count(); ++i)
        listed.append(form->ComboBox1->itemText(i));
    // Order and duplicates count: two records of the same size must give two equal items, in file
    // order.
    if (listed != expected)
        fuzzing::Fail("size list differs from the records' fields",
                      listed.join(QLatin1Char('|')) + QStringLiteral(" expected ") + expected.join(QLatin1Char('|')));
}

// The first record that the look-up of the item must find, or null when none is to be found.
Record Expected(const std::vector<Record>& records, const QString& item, bool* overflow)
{
    double d = 0;
    *overflow = false;
    if (kPage <= 1) {
        // Rounding to three digits can push a size out of range: the largest double, about
        // 1.7977e308, is listed as "1,8E308", which no double holds, so reading the item back
        // overflows.
        try {
            d = zamiana::CommaStrToFloat(item);
        } catch (const errors::MathError&) {
            *overflow = true;
            return nullptr;
        }
    }
    // The first match wins and the series filter is not applied. If record 0 has series 2 and
    // record 1 has the same size with series 1, the item listed for record 1 under the filter is
    // still expected to find record 0.
    for (Record r : records) {
        const bool match = kPage == 0   ? Double(r, 0) == d
                           : kPage == 1 ? static_cast<double>(r[0] | (r[1] << 8)) == d
                                        : SizeText(r) == item;
        if (match)
            return r;
    }
    return nullptr;
}

// The pitch at byte 16 comes first, or "-" when it is 0, so the list is never empty. Bytes 24 to
// 36 are flags for the fixed pitches, and only the value 1 counts: 1.75 at byte 16 with r[29] == 1
// gives "1,75", "1,5".
QStringList MetricPitches(Record r)
{
    static const char* fine[] = {"8", "6", "4", "3", "2", "1,5", "1,25", "1", "0,75", "0,5", "0,35", "0,25", "0,2"};
    QStringList items{Double(r, 16) != 0 ? proc::FormatGeneral(Double(r, 16), 4, 4) : QStringLiteral("-")};
    for (int i = 0; i < 13; ++i)
        if (r[24 + i] == 1)
            items.append(QString::fromLatin1(fine[i]));
    return items;
}

// Empty slots are skipped, so a row number is not a slot number: slots 0, 4, 2 give the rows "4",
// "2", and row 0 is then the slot at byte 16.
QStringList TrapezoidalPitches(Record r)
{
    QStringList items;
    for (std::size_t offset : {8, 16, 24})
        if (Double(r, offset) != 0)
            items.append(proc::FormatGeneral(Double(r, offset), 3, 1));
    return items;
}

// A taper page's rows: decimal numbers with their unit, the plane named, no core section.
void CheckTaper(TForm1* form, Record r, const QString& item, const std::optional<std::string>& failure)
{
    if (failure && !fuzzing::IsAllowedFailure(*failure, fuzzing::Source::Arithmetic))
        fuzzing::Fail("taper look-up failed", item + QStringLiteral(": ") + QString::fromStdString(*failure));
    // With every other number of the record usable, no threads per inch fail as a division.
    bool usable = true;
    // Page 5 keeps its threads per inch in the single byte at 16, so the eight bytes there are not
    // judged as a double; page 6 does store a double at that place.
    for (std::size_t offset = 8; offset + 8 <= kRecordSize; offset += 8)
        if (offset != 16 || kPage == 6)
            usable = usable && std::isfinite(Double(r, offset)) && std::fabs(Double(r, offset)) < 1e6;
    const bool none = kPage == 5 ? r[16] == 0 : Double(r, 16) == 0;
    if (none && usable && failure != std::string(errors::kDivisionByZero))
        fuzzing::Fail("no threads per inch did not fail with division by zero", item);
    if (failure)
        return;
    // Unlike the general format, the comma is required here and trailing zeros are allowed: "25,40
    // [mm]" passes, "25 [mm]" does not.
    static const QRegularExpression value(QStringLiteral("^-?[0-9]+,[0-9]+ \\[(mm|in)\\]$"));
    for (QLabel* label :
         {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5, form->Label6, form->Label10})
        if (!value.match(label->text()).hasMatch())
            fuzzing::Fail("taper result not a decimal with its unit",
                          label->objectName() + QStringLiteral(": ") + label->text());
    if (!form->Label7->text().startsWith(QStringLiteral("płaszczyzna ")) ||
        form->Label8->text() != QStringLiteral("bez przekroju rdzenia") || !form->Label9->text().isEmpty())
        fuzzing::Fail("taper rows do not name their plane", form->Label7->text());
}

// Chooses one listed item, calls the change handler directly, and compares the outcome with the
// record Expected finds. On the first three pages the outcome is an overflow, no matching record,
// or a record whose pitches are then listed and one of them clicked; the later pages give their
// results without a click.
void CheckLookup(TForm1* form, const std::vector<Record>& records, int index, std::uint32_t hash)
{
    const QString item = form->ComboBox1->itemText(index);
    form->ComboBox1->setCurrentIndex(index);
    bool overflow = false;
    const Record expected = Expected(records, item, &overflow);
    const std::optional<std::string> failure = Run([&] { form->ComboBox1Change(nullptr); });
    CheckBoxes();
    const proc::ThreadValues& t = proc::CurrentThread;

    if (kPage <= 2) {
        if (overflow) {
            if (failure != std::string(errors::kOverflow))
                fuzzing::Fail("a size beyond a double did not overflow", item);
            return;
        }
        // On pages 0 and 1 this can happen through rounding: a lone record of 1234 is listed as
        // "1,23E3", read back as 1230, and equals no record, so the look-up must run off the end
        // of the file. Page 2 compares the names themselves, so there a miss is an error.
        if (!expected) {
            if (kPage == 2)
                fuzzing::Fail("a listed name was not found again", item);
            if (failure != std::string(errors::kReadBeyondEnd) || form->ListBox1->count() != 0)
                fuzzing::Fail("a size with no record did not fail past the last record", item);
            return;
        }
        if (failure)
            fuzzing::Fail("look-up failed", item + QStringLiteral(": ") + QString::fromStdString(*failure));
        if (t.Series != Series(expected))
            fuzzing::Fail("series taken from another record", item);
        QStringList pitches;
        for (int i = 0; i < form->ListBox1->count(); ++i)
            pitches.append(form->ListBox1->item(i)->text());
        if (kPage == 0 && pitches != MetricPitches(expected))
            fuzzing::Fail("metric pitches differ from the record", pitches.join(QLatin1Char('|')));
        if (kPage == 1 && pitches != TrapezoidalPitches(expected))
            fuzzing::Fail("trapezoidal pitches differ from the record", pitches.join(QLatin1Char('|')));
        if (kPage == 2) {
            if (!SameDouble(t.d, Double(expected, 16)))
                fuzzing::Fail("inch diameter taken from another record", item);
            static const QRegularExpression thread(QStringLiteral("^\\S+ (UNC|UNF|UNEF|UN)$"));
            for (const QString& p : pitches)
                if (!thread.match(p).hasMatch())
                    fuzzing::Fail("inch thread item malformed", p);
        }
        // On page 1 a record with its three pitch slots at 0 leaves no row to click; returning
        // here also keeps the modulo below from dividing by zero.
        if (pitches.isEmpty())
            return;
        form->ListBox1->setCurrentRow(static_cast<int>(hash % static_cast<std::uint32_t>(pitches.size())));
        const std::optional<std::string> click = Run([&] { form->ListBox1Click(nullptr); });
        if (click && !fuzzing::IsAllowedFailure(*click, fuzzing::Source::Arithmetic))
            fuzzing::Fail("pitch click failed", QString::fromStdString(*click));
        CheckBoxes();
        CheckResults(form, kPage != 2);
        if (!click && kPage == 0 && form->Label1->text() != QString() && form->Label1->text() != item + proc::kMm)
            fuzzing::Fail("metric result not for the chosen size", form->Label1->text());
        return;
    }

    // Pipe pages: the look-up shows the results at once.
    if (!expected)
        fuzzing::Fail("a listed name was not found again", item);
    // From here on expected is read without another null check, which relies on Fail not
    // returning.
    if (kTaper) {
        CheckTaper(form, expected, item, failure);
        return;
    }
    if (failure && !fuzzing::IsAllowedFailure(*failure, fuzzing::Source::Arithmetic))
        fuzzing::Fail("pipe look-up failed", item + QStringLiteral(": ") + QString::fromStdString(*failure));
    const double diameter = kPage == 3 ? Double(expected, 8) : Double(expected, 16);
    // Compared even after a failed look-up, so the family has to store the diameter before the
    // arithmetic that may fail.
    if (!SameDouble(t.d, diameter))
        fuzzing::Fail("diameter taken from another record", item);
    if (kPage == 3 && expected[16] == 0 && failure != std::string(errors::kDivisionByZero))
        fuzzing::Fail("no threads per inch did not fail with division by zero", item);
    if (!failure) {
        CheckResults(form, false);
        if (form->Label1->text() != proc::FormatGeneral(diameter, 4, 4) + proc::kMm)
            fuzzing::Fail("result not for the chosen size", form->Label1->text());
    }
}

bool PositiveFinite(double v)
{
    return std::isfinite(v) && v > 0;
}

// NaN fails both tests, so a slot holding NaN counts neither as empty nor as a pitch.
bool SlotOrNone(double v)
{
    return v == 0 || PositiveFinite(v);
}

// Whether a record means a thread, from the fields read here: diameters and pitches positive
// and finite, an empty pitch slot 0.
bool MeansAThread(Record r)
{
    switch (kPage) {
    case 0: return PositiveFinite(Double(r, 0)) && SlotOrNone(Double(r, 16));
    case 1:
        return (r[0] | r[1]) != 0 && PositiveFinite(Double(r, 32)) && SlotOrNone(Double(r, 8)) &&
               SlotOrNone(Double(r, 16)) && SlotOrNone(Double(r, 24));
    case 2:
        return PositiveFinite(Double(r, 16)) && SlotOrNone(Double(r, 24)) && SlotOrNone(Double(r, 32)) &&
               SlotOrNone(Double(r, 40));
    case 3: return PositiveFinite(Double(r, 8)) && r[16] != 0;
    case 5: return PositiveFinite(Double(r, 8)) && r[16] != 0;
    case 6: return PositiveFinite(Double(r, 8)) && PositiveFinite(Double(r, 16));
    default:
        return PositiveFinite(Double(r, 8)) && PositiveFinite(Double(r, 16)) && PositiveFinite(Double(r, 24)) &&
               PositiveFinite(Double(r, 32));
    }
}

// Start-up's check refuses the file exactly when a whole record means no thread.
void CheckStartUp(const std::vector<Record>& records)
{
    bool refused = false;
    try {
        family::CheckDataFiles();
    } catch (const errors::InOutError&) {
        refused = true;
    }
    // With no whole record this stays false: on page 0 a 39-byte file must pass the start-up
    // check, although CheckListing demands that listing it fails.
    bool bad = false;
    for (Record r : records)
        bad = bad || !MeansAThread(r);
    if (refused != bad)
        fuzzing::Fail(refused ? "start-up refused records that mean threads"
                              : "start-up took a record without meaning");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Window();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TForm1* form = Window();
    fuzzing::WriteFile(family::All()[kPage]->fileName, data, size);
    std::vector<Record> records;
    // Stops at the last whole record: 100 bytes on page 0 give records at 0 and 40, and the 20
    // bytes left over are ignored. The pointers lead into data, so they are valid only during this
    // call.
    for (std::size_t offset = 0; offset + kRecordSize <= size; offset += kRecordSize)
        records.push_back(data + offset);

    CheckStartUp(records);

    // 32-bit FNV-1a; the unsigned multiplication is meant to wrap. Bit 0 sets the series filter,
    // the bits above it pick the middle item, and the hash shifted by 8 picks the pitch row.
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;

    // The series filter belongs to the first three pages; half the inputs list with it on.
    CheckListing(form, records, size, kPage <= 2 && (hash & 1));
    CheckBoxes();
    const int count = form->ComboBox1->count();
    if (count > 0) {
        std::vector<int> picks{0};
        if (count > 1)
            picks.push_back(count - 1);
        // Adds an item strictly between the first and the last: with 10 items the remainder is 0
        // to 7, giving index 1 to 8. The guard on count keeps the divisor above zero.
        if (count > 2)
            picks.push_back(1 + static_cast<int>((hash >> 1) % static_cast<std::uint32_t>(count - 2)));
        for (int index : picks)
            CheckLookup(form, records, index, hash >> 8);
    }
    return 0;
}
