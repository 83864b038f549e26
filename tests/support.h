#pragma once
// Shared fixtures of the window tests: a recorder that stands in for the message boxes, and the
// user's actions on the main window (and those of support_core.h).

#include "support_core.h"
#include "ui/errorbox.h"
#include "ui/main.h"

#include <QByteArray>
#include <QComboBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace support {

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

// For each test function's init(): ResetNumbers, and makes any message box outside a
// BoxRecorder fail the test function instead of waiting for a click.
void ResetCore();

// Where the details window's limits table and the lines around it differ from its report
// (ReportText()): each heading, nominal, max and min cell is one of the report's lines, the
// tolerance and the deviation are the differences of the cells, every limit line of the report
// has its cell, and the other lines stand above and below the table in order. Empty when they
// agree; `rows` gets the table's rows ("|d d2 d3|D D2 D1", a heading as "|").
QString LimitsTableMismatch(QString* rows = nullptr);

// Picks item `target` of a closed combo box with Down and Up, as a user does, so the box
// announces the choice. At most one key per item: a box that snaps back fails the test function
// at the caller's line, naming `what`.
void ChooseItem(QComboBox* box, int target, const QString& what);

// A class picked by its text with the keyboard on the closed box, which announces the choice.
void ChooseClass(QComboBox* box, const QString& text);

// The details window's report (ReportText()) as lines; none when the window is not open.
QStringList ReportLines();

// How many of Qt's image plugins this process has mapped (-1: its map cannot be read). Qt's
// image reader maps them all on its first use.
int ImagePluginsMapped();

// The details window made the active one (the offscreen platform activates only a window it
// has exposed).
void ActivateDetails();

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
    void OpenDetails() const;          // Ctrl+D
    // The page, the size, the pitch (none on the pipe pages) and, with `millimetres`, the page's
    // second option: the millimetre unit of the inch page, the nut Rc of the taper page.
    void ShowThread(int page, const QString& size, const QString& pitch, bool millimetres, Where where = {}) const;

    QStringList Results() const;   // Label1 to Label10
    QStringList Sizes() const;     // items of ComboBox1
    QStringList Pitches() const;   // items of ListBox1
    QStringList Standards() const; // Label11 to Label14

private:
    TForm1* form_ = nullptr;
};

} // namespace support
