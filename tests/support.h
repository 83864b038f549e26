#pragma once
// Shared fixtures of the tests: a working directory holding copies of the data files, a
// recorder that stands in for the message boxes, and the user's actions on the main window.

#include "ui/errorbox.h"
#include "ui/main.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>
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

// Records every box instead of showing it; the real box is restored on destruction.
class BoxRecorder {
public:
    struct Box {
        errorbox::Kind kind;
        QString caption;
        QString text;
    };
    BoxRecorder();
    ~BoxRecorder();
    const std::vector<Box>& Boxes() const { return *boxes_; }
    QStringList Texts() const;
    void Clear() { boxes_->clear(); }

private:
    std::shared_ptr<std::vector<Box>> boxes_;
};

// For each test function's init(): resets the shared current-thread record, pins the Polish
// decimal comma, and makes any message box outside a BoxRecorder, and any Qt warning, fail the
// test function instead of waiting for a click or scrolling past in the log.
void ResetCore();

// The system's own text for an error code, in the test's locale, as the program shows it.
QString SystemText(int code);

// Where the details window's limits table and the lines around it differ from its report
// (ReportText()): each heading, nominal, max and min cell is one of the report's lines, the
// tolerance and the deviation are the differences of the cells, every limit line of the report
// has its cell, and the other lines stand above and below the table in order. Empty when they
// agree; `rows` gets the table's rows ("|d d2 d3|D D2 D1", a heading as "|").
QString LimitsTableMismatch(QString* rows = nullptr);

// Fails the current test function (or data row) at the caller's place without stopping the
// test program, so that the rows after it still report.
void Fail(const QString& message, Where where);

// A main window created as the program creates it (FormCreate included), shown offscreen, and
// destroyed with the fixture.
class Window {
public:
    Window();
    ~Window();
    TForm1* operator->() const { return form_; }
    TForm1* get() const { return form_; }

    // The user's actions. One that cannot be done (the size or pitch is not listed) fails the
    // test function at the caller's line and does nothing.
    void SwitchPage(int index) const; // click on the page's tab
    // Picks the item from the drop-down list.
    void ChooseSize(const QString& text, Where where = {}) const;
    // Types into the editable combo, key by key.
    void TypeSize(const QString& text, Where where = {}) const;
    // Clicks the list item with this text.
    void ClickPitch(const QString& text, Where where = {}) const;
    void ClickPitchRow(int row, Where where = {}) const;
    void Click(QWidget* widget) const; // check boxes, radio buttons, buttons

    QStringList Results() const;   // Label1 to Label10
    QStringList Sizes() const;     // items of ComboBox1
    QStringList Pitches() const;   // items of ListBox1
    QStringList Standards() const; // Label11 to Label14

private:
    TForm1* form_ = nullptr;
};

// The whole contents of a file; empty when it cannot be read.
QByteArray ReadFile(const QString& path);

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

} // namespace support
