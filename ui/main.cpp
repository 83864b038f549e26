/*
 * Builds the main window from one layout table and lets the thread families fill it. A gesture
 * reaches its handler through an exception guard; the handler turns to the active page's family,
 * which reads the choices and writes sizes, pitches and results through the window's own methods.
 * What the gesture did to the thread is left in effect_, which is reset before each followed
 * handler and passed to the details window after it. Show replays a found choice through the same
 * signals. The controls must exist before the handlers are connected and before FormCreate fills
 * the first page.
 */
#include "ui/main.h"

#include "core/proc.h"
#include "core/zamiana.h"
#include "families/family.h"
#include "families/szukaj.h"
#include "families/table.h"
#include "ui/accessibility.h"
#include "ui/artwork.h"
#include "ui/errorbox.h"
#include "ui/guard.h"
#include "ui/info.h"
#include "ui/mainkeys.h"
#include "ui/picture.h"
#include "ui/szczegoly.h"
#include "ui/znajdz.h"

#include <QHash>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <iterator>

TForm1* Form1 = nullptr;

namespace {

// ---------------------------------------------------------------------------------------------
// The layout: one row per control, in creation order (later rows lie in front of earlier ones).

enum class Kind {
    Label,
    StaticText,
    // Aligned right, so that "d = " ends next to its value; the two kinds above are aligned left.
    Caption,
    CheckBox,
    RadioButton,
    GroupBox,
    ComboBox,
    ListBox,
    Image,
    SpeedButton,
    PushButton,
    PageControl
};

// One control of the layout. The name is both the object name and the key by which later rows and
// the member bindings find the control. A parent must stand in an earlier row: a name not yet made
// gives a null parent, and the control would become a window of its own.
struct ControlRow {
    const char* name;
    Kind kind;
    const char* parent; // nullptr: the form
    // Pixels, counted from the parent's top-left corner.
    int left, top, width, height;
    const char* caption;
    const char* hint;
};

// Result labels get the room up to the next column instead of growing with their text, so a
// long result never runs under its neighbour. The page control's tab sheets and their radio
// buttons come from the families' table, right after it.
constexpr ControlRow kLayout[] = {
    {"Image1", Kind::Image, nullptr, 264, 24, 350, 233, "", nullptr},
    {"Label11", Kind::Label, nullptr, 264, 288, 100, 30, "Label11", nullptr},
    {"Label12", Kind::Label, nullptr, 368, 288, 248, 45, "Label12", nullptr},
    {"Label13", Kind::Label, nullptr, 264, 320, 100, 30, "Label13", nullptr},
    {"Label14", Kind::Label, nullptr, 368, 320, 248, 45, "Label14", nullptr},
    {"SpeedButton1", Kind::SpeedButton, nullptr, 160, 8, 23, 22, "", nullptr},
    {"PageControl1", Kind::PageControl, nullptr, 8, 40, 249, 169, "", nullptr},
    {"ComboBox1", Kind::ComboBox, nullptr, 16, 112, 73, 21, "", nullptr},
    {"ListBox1", Kind::ListBox, nullptr, 112, 112, 57, 89, "", nullptr},
    {"StaticText1", Kind::StaticText, nullptr, 96, 112, 11, 20, "x", nullptr},
    {"CheckBox1", Kind::CheckBox, nullptr, 16, 88, 89, 17, "Tylko 1 szereg", nullptr},
    {"CheckBox2", Kind::CheckBox, nullptr, 112, 88, 97, 17, "Wymiar dowolny", nullptr},
    {"StaticText20", Kind::StaticText, nullptr, 176, 112, 60, 17, "<-- zwykły", nullptr},
    {"GroupBox1", Kind::GroupBox, nullptr, 8, 216, 249, 145, "Wymiary", nullptr},
    {"StaticText2", Kind::Caption, "GroupBox1", 8, 24, 33, 17, "d = ", nullptr},
    {"Label1", Kind::Label, "GroupBox1", 40, 24, 72, 13, "Label1", nullptr},
    {"StaticText3", Kind::Caption, "GroupBox1", 8, 40, 33, 17, "d2 = ", nullptr},
    {"Label2", Kind::Label, "GroupBox1", 40, 40, 72, 13, "Label2", nullptr},
    {"StaticText4", Kind::Caption, "GroupBox1", 8, 56, 33, 17, "d1 = ", nullptr},
    {"Label3", Kind::Label, "GroupBox1", 40, 56, 72, 13, "Label3", nullptr},
    {"StaticText5", Kind::Caption, "GroupBox1", 8, 72, 33, 17, "H = ", nullptr},
    {"Label4", Kind::Label, "GroupBox1", 40, 72, 72, 13, "Label4", nullptr},
    {"StaticText11", Kind::Caption, "GroupBox1", 8, 88, 33, 17, "P = ", nullptr},
    {"Label10", Kind::Label, "GroupBox1", 40, 88, 72, 13, "Label10", nullptr},
    {"StaticText10", Kind::Caption, "GroupBox1", 8, 112, 41, 17, "szereg: ", nullptr},
    {"Label9", Kind::Label, "GroupBox1", 48, 112, 64, 13, "Label9", nullptr},
    {"StaticText6", Kind::Caption, "GroupBox1", 112, 24, 33, 17, "S = ", "pole przekroju"},
    {"Label5", Kind::Label, "GroupBox1", 144, 24, 103, 13, "Label5", "pole przekroju"},
    {"StaticText7", Kind::Caption, "GroupBox1", 112, 40, 33, 17, "Ix = ", "moment bezwładnosci"},
    {"Label6", Kind::Label, "GroupBox1", 144, 40, 103, 13, "Label6", "moment bezwładnosci"},
    {"StaticText8", Kind::Caption, "GroupBox1", 112, 56, 33, 17, "Wx = ", "wskaznik przekroju na zginanie"},
    {"Label7", Kind::Label, "GroupBox1", 144, 56, 103, 13, "Label7", "wskaznik przekroju na zginanie"},
    {"StaticText9", Kind::Caption, "GroupBox1", 112, 72, 33, 17, "W0 = ", "wskaznik przekroju na skręcanie"},
    {"Label8", Kind::Label, "GroupBox1", 144, 72, 103, 13, "Label8", "wskaznik przekroju na skręcanie"},
    {"CheckBox3", Kind::CheckBox, nullptr, 8, 8, 129, 17, "Zawsze na wierzchu", nullptr},
    {"StaticText12", Kind::StaticText, nullptr, 264, 264, 120, 17, "Normy związane:", nullptr},
    // In the free strip above the drawing, flush with its right edge.
    {"DetailsButton", Kind::PushButton, nullptr, 526, 1, 88, 22, "Szczegóły…", nullptr},
    {"FindThreadButton", Kind::PushButton, nullptr, 434, 1, 88, 22, "Znajdź…", nullptr},
};

// A caption such as "<-- zwykły" holds a Polish letter that takes two bytes in UTF-8. fromLatin1,
// which is enough for the ASCII object names, would show it as two wrong characters.
QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A page's two radio buttons, in the tab sheet.
constexpr QRect kOptionRects[2] = {{8, 72, 113, 17}, {8, 96, 113, 17}};

// The layout leaves the page control room for this many rows of tabs; each further row moves
// the page area, and what lies in it and below it, one row lower.
constexpr int kDesignedTabRows = 2;

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    // Before anything is painted: the style's group-box frame would start Qt's image reader.
    artwork::PlaceStylePictures();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tarnex"));
    // CustomizeWindowHint drops the default title bar buttons, so each wanted one is named here.
    // There is no maximize button, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(620, 366);
    setWindowIcon(artwork::ProgramIcon());
    setFont(artwork::WindowFont());
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);

    CreateControls();
    ConnectHandlers();
    // The other windows find the main window through Form1, from its first handler on.
    Form1 = this;
    // Guarded, so that a failure while the first page is filled shows the exception box and still
    // leaves a built window, instead of an exception leaving the constructor.
    guard::Run([this] { FormCreate(this); });
}

void TForm1::CreateControls()
{
    accessibility::InstallLabelNames();
    // The controls made so far, by object name. Parents are looked up here while the table is
    // read, and the members are bound from it afterwards.
    QHash<QString, QWidget*> made;
    for (const ControlRow& row : kLayout) {
        QWidget* parent = row.parent ? made.value(QString::fromLatin1(row.parent)) : this;
        const QString caption = Text(row.caption);
        QWidget* widget = nullptr;
        switch (row.kind) {
        case Kind::Label:
        case Kind::StaticText:
        case Kind::Caption: {
            auto* label = new QLabel(caption, parent);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment((row.kind == Kind::Caption ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
            widget = label;
            break;
        }
        case Kind::CheckBox: widget = new QCheckBox(caption, parent); break;
        case Kind::RadioButton: widget = new QRadioButton(caption, parent); break;
        case Kind::GroupBox: widget = new QGroupBox(caption, parent); break;
        case Kind::ComboBox: widget = new TComboBox(parent); break;
        case Kind::ListBox: widget = new TListBox(parent); break;
        case Kind::Image: widget = new TImage(parent); break;
        case Kind::SpeedButton: widget = new TSpeedButton(parent); break;
        case Kind::PushButton: widget = new QPushButton(caption, parent); break;
        case Kind::PageControl: widget = new TPageControl(parent); break;
        }
        widget->setObjectName(QString::fromLatin1(row.name));
        widget->setGeometry(row.left, row.top, row.width, row.height);
        if (row.hint)
            widget->setToolTip(Text(row.hint));
        made.insert(widget->objectName(), widget);
        // Puts the tab sheets and radio buttons into `made` too, so that TabSheet1 or RadioButton1
        // can be bound below like a control of the table.
        if (row.kind == Kind::PageControl)
            AddPages(static_cast<TPageControl*>(widget), made);
    }

    // Points a member at the control of the given name. The cast is not checked at run time, so
    // the kind in the table must agree with the member's declared type. A name that was not made
    // gives a null member: TabSheet5, for example, needs at least five families.
    auto bind = [&](auto*& member, const char* name) {
        member = static_cast<std::remove_reference_t<decltype(member)>>(made.value(QString::fromLatin1(name)));
    };
// Makes the looked-up name from the member's own name, so a renamed member must be renamed in the
// table as well.
#define TARNEX_BIND(control) bind(control, #control)
    TARNEX_BIND(PageControl1);
    TARNEX_BIND(TabSheet1);
    TARNEX_BIND(TabSheet2);
    TARNEX_BIND(TabSheet3);
    TARNEX_BIND(TabSheet4);
    TARNEX_BIND(TabSheet5);
    TARNEX_BIND(Image1);
    TARNEX_BIND(ComboBox1);
    TARNEX_BIND(ListBox1);
    TARNEX_BIND(StaticText1);
    TARNEX_BIND(CheckBox1);
    TARNEX_BIND(GroupBox1);
    TARNEX_BIND(StaticText2);
    TARNEX_BIND(StaticText3);
    TARNEX_BIND(StaticText4);
    TARNEX_BIND(StaticText5);
    TARNEX_BIND(StaticText6);
    TARNEX_BIND(StaticText7);
    TARNEX_BIND(StaticText8);
    TARNEX_BIND(StaticText9);
    TARNEX_BIND(StaticText10);
    TARNEX_BIND(Label1);
    TARNEX_BIND(Label2);
    TARNEX_BIND(Label3);
    TARNEX_BIND(Label4);
    TARNEX_BIND(Label5);
    TARNEX_BIND(Label6);
    TARNEX_BIND(Label7);
    TARNEX_BIND(Label8);
    TARNEX_BIND(Label9);
    TARNEX_BIND(CheckBox2);
    TARNEX_BIND(RadioButton1);
    TARNEX_BIND(RadioButton2);
    TARNEX_BIND(StaticText20);
    TARNEX_BIND(RadioButton3);
    TARNEX_BIND(RadioButton4);
    TARNEX_BIND(StaticText11);
    TARNEX_BIND(Label10);
    TARNEX_BIND(CheckBox3);
    TARNEX_BIND(StaticText12);
    TARNEX_BIND(Label11);
    TARNEX_BIND(Label12);
    TARNEX_BIND(Label13);
    TARNEX_BIND(Label14);
    TARNEX_BIND(SpeedButton1);
    TARNEX_BIND(DetailsButton);
    TARNEX_BIND(FindThreadButton);
#undef TARNEX_BIND

    StaticText1->setFont(artwork::SeparatorFont());
    // The first option of each page starts checked. This runs before ConnectHandlers, so no family
    // is told of a choice that the user did not make.
    for (const auto& [family, buttons] : options_)
        buttons.first->setChecked(true);
    SpeedButton1->setIcon(artwork::AboutGlyph());
    SpeedButton1->setIconSize(QSize(16, 16));
    FollowTabRows(made);

    accessibility::NameControls(this);

    // Focus order of the form's children; the radio buttons follow their page control. The
    // about button comes last, so that the keyboard reaches the about box too.
    QList<QWidget*> order = {PageControl1};
    for (const auto& [family, buttons] : options_)
        order << buttons.first << buttons.second;
    order << ComboBox1 << ListBox1 << CheckBox1 << CheckBox2 << FindThreadButton << DetailsButton << CheckBox3
          << SpeedButton1;
    // Each call places the second widget right after the first, so the pairs must be linked from
    // the front of the list: first to second, then second to third.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The window's first focus goes to the tabs, not to the first control that Qt finds.
    PageControl1->setFocus(Qt::OtherFocusReason);
}

void TForm1::AddPages(TPageControl* pages, QHash<QString, QWidget*>& made)
{
    // A tab sheet per family, named by its page number from 1; a page with options gets its two
    // radio buttons, named by their number among all pages' buttons.
    int buttons = 0;
    for (const family::Descriptor* family : family::All()) {
        auto* sheet = new TTabSheet(Text(family->page.tab), pages);
        // The count is taken before the sheet is added, hence the 1: with no page yet, the first
        // sheet becomes TabSheet1.
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(pages->PageCount() + 1));
        pages->AddPage(sheet);
        made.insert(sheet->objectName(), sheet);
        if (!family->page.HasOptions())
            continue;
        QRadioButton* pair[2];
        for (int i = 0; i < 2; ++i) {
            pair[i] = new QRadioButton(Text(family->page.options[i].caption), sheet);
            // The number runs on from page to page: the first page with options has RadioButton1
            // and RadioButton2, the next one RadioButton3 and RadioButton4.
            pair[i]->setObjectName(QStringLiteral("RadioButton%1").arg(++buttons));
            pair[i]->setGeometry(kOptionRects[i]);
            made.insert(pair[i]->objectName(), pair[i]);
        }
        // The pair keeps the order of the page's options, first for options[0] and second for
        // options[1]. Option and OptionButton translate between button and name by this order.
        options_.append({family, {pair[0], pair[1]}});
    }
}

// Makes room when the tabs need more rows than the layout was drawn for. It must run after the
// pages are added, because it asks the page control how many rows its tabs take.
void TForm1::FollowTabRows(const QHash<QString, QWidget*>& made)
{
    const int rows = PageControl1->RowCount();
    if (rows <= kDesignedTabRows)
        return;
    // The top of the page area divided by the rows gives the height of one row. With 3 rows and a
    // page area starting at 63, a row is 63 / 3 = 21 pixels, and the shift is (3 - 2) * 21 = 21.
    const int shift = (rows - kDesignedTabRows) * (PageControl1->PageRect().top() / rows);
    // The page control grows; what the layout puts in its page area or below it, in its column,
    // moves down with the page area, and the window grows as much.
    const QRect pages = PageControl1->geometry();
    // The page control spans x from 8 to 256 and starts at y 40. ComboBox1 (16, 112) and GroupBox1
    // (8, 216) therefore move, the drawing at x 264 keeps its place, and so does CheckBox3 at y 8.
    // The labels inside GroupBox1 have a parent in the table and are passed over, since they move
    // with their box.
    for (const ControlRow& row : kLayout) {
        QWidget* widget = made.value(QString::fromLatin1(row.name));
        if (row.parent == nullptr && widget != PageControl1 && row.left < pages.right() && row.top > pages.top())
            widget->move(widget->x(), widget->y() + shift);
    }
    PageControl1->resize(pages.width(), pages.height() + shift);
    setFixedSize(width(), height() + shift);
}

void TForm1::ConnectHandlers()
{
    using guard::Guarded;
    // The details window follows what each handler did to the thread; a handler that fails
    // leaves the last thread as it was.
    auto followed = [this](auto handler) {
        return Guarded([this, handler] {
            // effect_ outlives the call. Without this reset, a handler that leaves it alone, such
            // as ComboBox1Change with no active family, would report the previous gesture's effect
            // once more.
            effect_ = family::Effect::Kept();
            handler();
            Follow(effect_);
        });
    };
    connect(PageControl1, &TPageControl::Change, this, followed([this] { PageControl1Change(PageControl1); }));
    connect(ComboBox1, &TComboBox::Change, this, followed([this] { ComboBox1Change(ComboBox1); }));
    connect(ListBox1, &TListBox::Click, this, followed([this] { ListBox1Click(ListBox1); }));
    // Not followed, because CheckBox1Click sets no effect_ and so has nothing to report.
    connect(CheckBox1, &QCheckBox::clicked, this, Guarded([this] { CheckBox1Click(CheckBox1); }));
    connect(CheckBox2, &QCheckBox::clicked, this, followed([this] { CheckBox2Click(CheckBox2); }));
    connect(CheckBox3, &QCheckBox::clicked, this, Guarded([this] { CheckBox3Click(CheckBox3); }));
    // A radio button's event is its becoming checked; a click on the checked one raises nothing.
    auto onChecked = [this](QRadioButton* button) {
        // Checking one button of a pair raises toggled on both, on the one that loses its mark as
        // well. The test of `checked` lets the newly chosen one through, so the family is asked
        // once.
        connect(button, &QRadioButton::toggled, this, [this, button](bool checked) {
            if (checked)
                guard::Run([&] {
                    effect_ = family::Effect::Kept();
                    ChooseOption(button);
                    Follow(effect_);
                });
        });
    };
    for (const auto& [family, buttons] : options_)
        for (QRadioButton* button : {buttons.first, buttons.second})
            onChecked(button);
    connect(SpeedButton1, &QToolButton::clicked, this, Guarded([this] { SpeedButton1Click(SpeedButton1); }));
    connect(DetailsButton, &QPushButton::clicked, this, Guarded([this] { DetailsButtonClick(DetailsButton); }));
    connect(FindThreadButton, &QPushButton::clicked, this,
            Guarded([this] { FindThreadButtonClick(FindThreadButton); }));
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this,
            Guarded([this] { FindThreadButtonClick(this); }));
    mainkeys::Install(this);
}

void TForm1::Follow(const family::Effect& effect)
{
    szczegoly::MainWindowChanged(effect, ActiveDetails());
}

// Gives each family its data file, routes input errors to the message box and shows the first
// page. The files and the box come first, because filling the page already calls into a family.
void TForm1::FormCreate(QObject*)
{
    for (const family::Descriptor* family : family::All())
        family->file->Assign(QString::fromLatin1(family->fileName));
    proc::SetInputErrorBox(errorbox::ShowInputErrorBox);
    PageControl1->SetActivePageIndex(0);
    // A direct call, outside the followed wrapper: the effect it leaves is not passed to the
    // details window.
    PageControl1Change(PageControl1);
}

void TForm1::PageControl1Change(QObject*)
{
    ComboBox1->Clear();
    WypisClear();
    // None rather than Kept, because the results have just been emptied and the previous page's
    // thread is no longer shown.
    effect_ = family::Effect::None();
    const family::Descriptor* family = ActiveFamily();
    if (family)
        ShowPage(*family);
}

// Sets the window up from the family's table row, then lets the family adjust it.
// PageControl1Change has already emptied the size list and the results.
void TForm1::ShowPage(const family::Descriptor& family)
{
    const family::Page& row = family.page;

    // The boxes are enabled or disabled here, but their check marks carry over from the previous
    // page. That is why FreeSizeMode asks for a pitch list as well as for the mark.
    CheckBox1->setEnabled(row.checkBoxes);
    CheckBox2->setEnabled(row.checkBoxes);
    StaticText20->setVisible(row.marker);
    StaticText1->setText(Text(row.separator));
    StaticText6->setText(Text(row.captions[0]));
    StaticText7->setText(Text(row.captions[1]));
    StaticText8->setText(Text(row.captions[2]));
    StaticText9->setText(Text(row.captions[3]));
    ListBox1->setVisible(row.pitchList);

    Image1->SetPicture(picture::LoadBitmap(QString::fromLatin1(row.picture)));

    // While CheckBox2 is checked, the size field stays empty for a typed diameter, unless the page
    // is marked to list its sizes in that mode too.
    if (row.sizesAlways || !CheckBox2->isChecked())
        family::FillSizes(*this, family);
    if (family.PageEntered)
        family.PageEntered(*this);

    // Set after PageEntered, so these four labels take the row's texts whatever the family did to
    // the page. The marker, captions and sizes are set before it, so the family's own changes to
    // them last.
    Label11->setText(Text(row.standards[0]));
    Label12->setText(Text(row.standards[1]));
    Label13->setText(Text(row.standards[2]));
    Label14->setText(Text(row.standards[3]));
}

void TForm1::ComboBox1Change(QObject*)
{
    // In the editable style this runs for each edit of the text, so typing "12" also brings the
    // family the unfinished "1".
    if (const family::Descriptor* family = ActiveFamily())
        effect_ = family->SizeChosen(*this);
}

void TForm1::CheckBox1Click(QObject*)
{
    const family::Descriptor* family = ActiveFamily();
    // Pages without a pitch list do not refill their sizes when the series filter changes.
    if (family && family->page.pitchList)
        family::FillSizes(*this, *family);
}

void TForm1::ListBox1Click(QObject*)
{
    WypisClear();
    // The results are empty now: a thread only if the family shows one.
    effect_ = family::Effect::None();
    const family::Descriptor* family = ActiveFamily();
    // FreeSizeMode is true only with an active family, so the condition below can use `family`
    // without testing it first.
    const QString size = ComboBox1->Text();
    // An empty size text never gets a result; in free-size mode neither does a typed text that the
    // family cannot read, which would otherwise be read as some other diameter.
    if (size.isEmpty() || (FreeSizeMode() && !family->ReadsFreeSize(size))) {
        // The results are already empty and effect_ is None, so a refused size does not leave the
        // last thread's numbers beside it.
        proc::ShowInputError(proc::InputError::BadDiameter);
        return;
    }
    if (family && family->PitchClicked) {
        const family::Effect effect = family->PitchClicked(*this);
        // Another kind is dropped and None stays. Taking over Kept would hold on to the old thread
        // although its results were cleared above.
        if (effect.kind == family::Effect::Kind::Thread)
            effect_ = effect;
    }
}

void TForm1::CheckBox2Click(QObject*)
{
    WypisClear();
    effect_ = family::Effect::None();
    const family::Descriptor* family = ActiveFamily();
    const bool pitchList = family && family->page.pitchList;
    if (CheckBox2->isChecked()) {
        // The style changes before the combo is emptied, because Clear removes the typed text only
        // from an editable combo. The pitches are then filled at once, as there is no listed size
        // to choose first.
        ComboBox1->SetEditableStyle(true);
        StaticText20->hide();
        CheckBox1->setEnabled(false);
        ComboBox1->Clear();
        if (pitchList)
            family->FillPitches(*this);
    } else {
        // Back to the drop-down list before the sizes are filled in, so that they land in a combo
        // that no longer takes typed text.
        ComboBox1->SetEditableStyle(false);
        StaticText20->show();
        CheckBox1->setEnabled(true);
        if (pitchList)
            family::FillSizes(*this, *family);
    }
}

void TForm1::RadioButton1Click(QObject*)
{
    ChooseOption(RadioButton1);
}

void TForm1::RadioButton2Click(QObject*)
{
    ChooseOption(RadioButton2);
}

void TForm1::WypisClear()
{
    // Empties the values and leaves their captions and the standards as they are. ResultLines
    // skips empty values, so it then returns no lines.
    for (QLabel* label : ResultLabels())
        label->setText(QString());
}

void TForm1::RadioButton3Click(QObject*)
{
    ChooseOption(RadioButton3);
}

void TForm1::RadioButton4Click(QObject*)
{
    ChooseOption(RadioButton4);
}

void TForm1::CheckBox3Click(QObject*)
{
    // Starts from the flags in force and changes one of them, so that the title bar buttons set in
    // the constructor stay.
    const Qt::WindowFlags flags = windowFlags().setFlag(Qt::WindowStaysOnTopHint, CheckBox3->isChecked());
    if (QWindow* window = windowHandle()) {
        // The window system changes the stacking of the open window in place; setWindowFlags
        // would hide the window, make a new one and map it again, slower than a user's event
        // may take.
        overrideWindowFlags(flags);
        // This call reaches the window system. The one above merely records the flags in the
        // widget, so that windowFlags gives the right starting point at the next click.
        window->setFlags(flags);
        return;
    }
    // With no native window yet there is nothing to hide or map again, so the plain call will do.
    setWindowFlags(flags);
}

void TForm1::SpeedButton1Click(QObject*)
{
    TForm2::CreateAndShow();
}

// Leaves effect_ as the caller set it when the family has no OptionChosen.
void TForm1::ChooseOption(QRadioButton* button)
{
    // A radio button belongs to the family of the page that holds it, whichever page is active.
    for (const auto& [family, buttons] : options_)
        if ((buttons.first == button || buttons.second == button) && family->OptionChosen) {
            effect_ = family->OptionChosen(*this);
            return;
        }
}

QList<QLabel*> TForm1::ResultLabels() const
{
    // The order matters: ShowResults writes rows[i] into the i-th label, so rows[0] goes to Label1
    // and rows[9] to Label10. Label10 comes last here although it stands above Label9 in the
    // window. A family must not hand over more than ten rows, or the index would run past the
    // list.
    return {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10};
}

// Gives two null pointers for a page without options, which callers must test. Families are
// compared by address, so a copy of a descriptor would not be found.
std::pair<QRadioButton*, QRadioButton*> TForm1::OptionsOf(const family::Descriptor& family) const
{
    for (const auto& [owner, buttons] : options_)
        if (owner == &family)
            return buttons;
    return {nullptr, nullptr};
}

// ---------------------------------------------------------------------------------------------
// The page as the families see it.

QString TForm1::SizeText() const
{
    return ComboBox1->Text();
}

std::optional<family::Pitch> TForm1::ChosenPitch() const
{
    // The families fill the list only through SetPitches, so each row has its item.
    const int row = ListBox1->ItemIndex();
    // The row is -1 while no pitch is selected.
    if (row < 0 || row >= pitches_.size())
        return std::nullopt;
    return pitches_[row];
}

bool TForm1::SeriesFilter() const
{
    return CheckBox1->isChecked();
}

bool TForm1::FreeSizeChecked() const
{
    return CheckBox2->isChecked();
}

QString TForm1::Option(const family::Descriptor& family) const
{
    const auto [first, second] = OptionsOf(family);
    // Index 0 also stands for a page without buttons, where `second` is null; the result is then
    // the name in that page's first option.
    return QString::fromUtf8(family.page.options[second && second->isChecked() ? 1 : 0].name);
}

// Null when the page has no options or none of them has this name. Show then leaves the buttons
// alone.
QRadioButton* TForm1::OptionButton(const family::Descriptor& family, const QString& name) const
{
    const auto [first, second] = OptionsOf(family);
    for (int i = 0; i < 2 && first != nullptr; ++i)
        if (name == QString::fromUtf8(family.page.options[i].name))
            return i == 0 ? first : second;
    return nullptr;
}

void TForm1::ChoosePage(const family::Descriptor& family)
{
    const auto all = family::All();
    const auto at = std::find(all.begin(), all.end(), &family);
    if (at == all.end())
        return;
    // AddPages made the sheets in the order of family::All, so a family's place in that list is
    // its page index.
    const int page = static_cast<int>(at - all.begin());
    // Nothing happens when the page is already active, so its sizes and results stay. Otherwise
    // Change is raised here by hand, so that PageControl1Change fills the new page.
    if (PageControl1->ActivePageIndex() != page) {
        PageControl1->SetActivePageIndex(page);
        emit PageControl1->Change();
    }
}

void TForm1::ClearSizes()
{
    ComboBox1->Clear();
}

void TForm1::SetSizes(const QStringList& sizes)
{
    ComboBox1->SetItems(sizes);
}

void TForm1::SetSizesEditable(bool editable)
{
    ComboBox1->SetEditableStyle(editable);
}

void TForm1::ClearPitches()
{
    // The list and pitches_ must be emptied together, because ChosenPitch uses the list's row as
    // an index into pitches_.
    ListBox1->clear();
    pitches_.clear();
}

void TForm1::SetPitches(const QList<family::Pitch>& pitches)
{
    // Row i of the list shows pitches_[i]. SetItems leaves no row selected, so ChosenPitch has no
    // value until a pitch is clicked.
    pitches_ = pitches;
    QStringList texts;
    for (const family::Pitch& p : pitches)
        texts.append(p.text);
    ListBox1->SetItems(texts);
}

void TForm1::MarkNormalPitch(int row)
{
    // Rows count from 0. With the list at y 112 and rows 13 pixels high, row 2 puts the marker at
    // 112 + 2 * 13 = 138. The list's present position is used, so a shift by FollowTabRows is
    // included.
    StaticText20->move(StaticText20->x(), ListBox1->y() + row * ListBox1->ItemHeight());
}

void TForm1::ShowMarker(bool shown)
{
    StaticText20->setVisible(shown);
}

void TForm1::ShowResults(const family::Rows& rows)
{
    const QList<QLabel*> labels = ResultLabels();
    for (std::size_t i = 0; i < rows.size(); ++i)
        labels[static_cast<qsizetype>(i)]->setText(rows[i]);
}

void TForm1::ClearResults()
{
    WypisClear();
}

void TForm1::SetNutCaptions(bool nut)
{
    // Diameters of a nut thread are written with capital letters, those of a screw thread with
    // small ones. ResultLines reads these captions, so its lines change with them.
    StaticText2->setText(nut ? QStringLiteral("D = ") : QStringLiteral("d = "));
    StaticText3->setText(nut ? QStringLiteral("D2 = ") : QStringLiteral("d2 = "));
    StaticText4->setText(nut ? QStringLiteral("D1 = ") : QStringLiteral("d1 = "));
}

void TForm1::EnableOptions(const family::Descriptor& family, bool enabled)
{
    const auto [first, second] = OptionsOf(family);
    if (first == nullptr)
        return;
    first->setEnabled(enabled);
    second->setEnabled(enabled);
}

const family::Descriptor* TForm1::ActiveFamily() const
{
    return family::OfPage(PageControl1->ActivePageIndex());
}

const details::Family* TForm1::ActiveDetails() const
{
    const family::Descriptor* family = ActiveFamily();
    return family ? &family->details : nullptr;
}

bool TForm1::FreeSizeMode() const
{
    const family::Descriptor* family = ActiveFamily();
    // The check mark alone does not decide: it stays set on a page without a pitch list, where
    // FreeSizeChecked is still true but this is false.
    return family && family->page.pitchList && CheckBox2->isChecked();
}

QStringList TForm1::ResultLines() const
{
    // Pairs each caption with its value in reading order, left column first and the series last,
    // which differs from the order of ResultLabels. The caption "d = " and the value "12" become
    // the line "d = 12".
    const std::pair<QLabel*, QLabel*> rows[] = {{StaticText2, Label1}, {StaticText3, Label2},   {StaticText4, Label3},
                                                {StaticText5, Label4}, {StaticText11, Label10}, {StaticText6, Label5},
                                                {StaticText7, Label6}, {StaticText8, Label7},   {StaticText9, Label8},
                                                {StaticText10, Label9}};
    QStringList lines;
    for (const auto& [caption, value] : rows)
        if (!value->text().isEmpty())
            lines.append(caption->text() + value->text());
    return lines;
}

void TForm1::Show(const family::Selection& c)
{
    // Each step is the control's own signal, as the user's gesture raises it, so that every
    // handler, label and the details window follow as for the user.
    ChoosePage(*c.family);
    // A negative pitch row marks a choice from a page without a pitch list, so both the free-size
    // box and the list are left alone.
    const bool pitchList = c.pitchRow >= 0;
    if (pitchList && CheckBox2->isChecked() != c.freeSize)
        CheckBox2->click();
    if (c.freeSize) {
        // The combo has an editor only in its editable style. If the click above did not bring
        // that about, there is nowhere to type the size.
        QLineEdit* editor = ComboBox1->lineEdit();
        if (editor == nullptr)
            return;
        editor->setText(c.size);
        // setText does not raise textEdited, the signal that TComboBox turns into Change, so it is
        // raised here.
        emit editor->textEdited(c.size);
    } else {
        // A size missing from the list may be hidden by the series filter. Clicking the checked
        // box turns the filter off and refills the list, and the size is then looked up again
        // below.
        if (ComboBox1->findText(c.size) < 0 && CheckBox1->isChecked() && CheckBox1->isEnabled())
            CheckBox1->click();
        const int index = ComboBox1->findText(c.size);
        if (index < 0)
            return; // the data file changed under the search
        ComboBox1->setCurrentIndex(index);
        // setCurrentIndex selects without raising activated, which stands for a user's choice and
        // which TComboBox listens to.
        emit ComboBox1->activated(index);
    }
    if (pitchList) {
        // Both the row and its text must match, so that a list filled differently from the one
        // searched does not give a neighbouring pitch. A choice with a pitch row must therefore
        // carry its pitch.
        if (c.pitchRow >= ListBox1->count() || ListBox1->item(c.pitchRow)->text() != c.pitch->text)
            return;
        ListBox1->setCurrentRow(c.pitchRow);
        // Selecting a row from code raises no Click, and without it ListBox1Click would not
        // compute the thread.
        emit ListBox1->Click();
    }
    // An already checked button is left alone, as clicking it would raise nothing.
    if (QRadioButton* button = OptionButton(*c.family, c.option); button && !button->isChecked())
        button->click();
    // A designation asks for its own classes; a candidate shows the family's remembered ones.
    if (c.designated)
        szczegoly::TakeClasses(szukaj::AskedOf(c));
}

shown::Page TForm1::Shown() const
{
    shown::Page page;
    page.family = ActiveFamily();
    // Null when there is no thread to show. The page then has neither thread nor rows, but still
    // its family, drawing and standards.
    if (const szczegoly::Shown* last = szczegoly::LastThread()) {
        page.thread = last->thread;
        page.rows = ResultLines();
    }
    page.picture = Image1->Picture();
    for (const QLabel* label : {Label11, Label12, Label13, Label14})
        page.standards.append(label->text());
    return page;
}

void TForm1::DetailsButtonClick(QObject*)
{
    TForm3::Open();
}

void TForm1::FindThreadButtonClick(QObject*)
{
    TForm4::Open();
}
