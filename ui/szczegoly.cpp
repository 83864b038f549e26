#include "ui/szczegoly.h"
#include "ui/printing.h"

#include "core/details.h"
#include "core/oznaczenie.h"
#include "core/separator.h"
#include "core/sysfile.h"
#include "ui/artwork.h"
#include "ui/errorbox.h"
#include "ui/guard.h"
#include "ui/main.h"
#include "ui/settings.h"
#include "ui/sheetcontent.h"
#include "ui/windowhints.h"
#include "ui/znajdz.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <algorithm>

#include <cmath>
#include <optional>

TForm3* Form3 = nullptr;

namespace szczegoly {

std::optional<Shown> g_shown;

} // namespace szczegoly

using szczegoly::g_shown;
using szczegoly::Shown;

namespace {

const QString kPrompt = QStringLiteral("Wybierz rozmiar i skok");
const QString kBadLength = QStringLiteral("Nieprawidłowa długość skręcenia");

// The keys of what the window keeps between runs.
const QString kQualityKey = QStringLiteral("details/quality");
const QString kPdfFolderKey = QStringLiteral("details/pdfFolder");
const QString kGeometryKey = QStringLiteral("details/geometry");

details::Marks MarksOf(const details::Family& d, const details::Thread& thread)
{
    return d.MarksOf ? d.MarksOf(thread) : details::Marks{};
}

// Which thread a length of engagement was given for: a new one takes its series' own again.
QString ThreadKey(const Shown& shown)
{
    const proc::ThreadValues& v = shown.thread.values;
    return QStringLiteral("%1 %2 %3").arg(v.d, 0, 'g', 17).arg(v.n, 0, 'g', 17).arg(shown.thread.series);
}

// Every limit of every class the family offers for `thread`, positive and computable: a length
// of engagement beyond that would give a screw a negative pitch diameter.
bool EveryLimitPositive(const details::Family& family, const details::Thread& thread)
{
    try {
        const details::Classes classes = details::ClassesOf(family, thread);
        const qsizetype count = std::max(classes.screw.size(), classes.nut.size());
        for (qsizetype i = 0; i < count; ++i) {
            const details::Report report = details::ReportOf(
                family, thread, classes.screw.value(i, classes.screwDefault), classes.nut.value(i, classes.nutDefault));
            for (const details::LimitSide& side : report.limits.sides)
                for (const details::LimitRow& row : side.rows)
                    for (const std::optional<tolerance::Decimal>& limit : {row.max, row.min})
                        if (limit && limit->units <= 0)
                            return false;
        }
    } catch (const std::exception&) {
        return false; // a step beyond the exact arithmetic
    }
    return true;
}

// A length typed in the page's unit [in], as the find window reads a measured length (digits
// with one decimal comma or point, no exponent, up to 10 000): from one pitch up, and as long as
// every limit stays positive. Empty for anything else.
std::optional<double> ReadLength(const QString& text, const details::Family& family, details::Thread thread)
{
    const std::optional<double> typed = oznaczenie::ReadLength(text);
    if (!typed)
        return std::nullopt;
    const double inches = thread.millimetres ? *typed / 25.4 : *typed;
    // The field shows the pitch rounded; typed back it is still one pitch.
    if (!(inches * thread.values.n >= 1 - 1e-6))
        return std::nullopt;
    thread.engagementLength = inches;
    if (!EveryLimitPositive(family, thread))
        return std::nullopt;
    return inches;
}

// The class an item of a class box stands for, whatever marks its text.
QString ClassOf(const QComboBox* box)
{
    return box->currentData().toString();
}

details::Writer InchWriter(const details::Thread& t)
{
    return details::Writer(t.millimetres ? details::Unit::InchesInMillimetres : details::Unit::Inches);
}

// Fills a class box with the classes offered, showing `wanted` where offered, else `fallback`;
// the note beside it says when the user's class gave way. The classes the standard recommends
// are bold, its third choices also in parentheses.
void SetItems(QComboBox* box, QLabel* note, const QStringList& items, const QString& wanted, const QString& fallback,
              const details::Marks& marks = {})
{
    // The same classes and marks as shown: only the choice may change (refilling would repaint
    // the box). Refilled, the items go in as one insertion: one at a time, the box would answer each.
    QStringList shown, texts;
    for (int i = 0; i < box->count(); ++i)
        shown.append(box->itemText(i));
    for (const QString& cls : items)
        texts.append(marks.third.contains(cls) ? QLatin1Char('(') + cls + QLatin1Char(')') : cls);
    bool sameMarks = shown == texts;
    for (int i = 0; sameMarks && i < box->count(); ++i)
        sameMarks = box->itemData(i, Qt::FontRole).isValid() == marks.recommended.contains(items[i]);
    if (!sameMarks) {
        box->clear();
        auto* model = qobject_cast<QStandardItemModel*>(box->model());
        QFont bold = box->font();
        bold.setBold(true);
        QList<QStandardItem*> rows;
        rows.reserve(items.size());
        for (qsizetype i = 0; i < items.size(); ++i) {
            auto* item = new QStandardItem(texts[i]);
            item->setData(items[i], Qt::UserRole);
            if (marks.recommended.contains(items[i]))
                item->setFont(bold);
            rows.append(item);
        }
        model->invisibleRootItem()->appendRows(rows);
    }
    const bool offered = items.contains(wanted);
    box->setCurrentIndex(box->findData(offered ? wanted : fallback));
    box->setEnabled(!items.isEmpty());
    note->setText(!items.isEmpty() && !wanted.isEmpty() && !offered
                      ? QStringLiteral("(brak ") + wanted + QStringLiteral(" dla tego gwintu)")
                      : QString());
    note->setVisible(!note->text().isEmpty());
}

// The sheet of what the main window shows now, titled by the part its designation asked for.
sheet::Content SheetOfMainWindow(const details::Report& report)
{
    const Shown* shown = szczegoly::LastThread();
    const details::Part part = shown && shown->asked ? shown->asked->part : details::Part::Fit;
    return sheetcontent::Of(Form1 != nullptr ? Form1->Shown() : shown::Page{}, report, part);
}

} // namespace

// -------------------------------------------------------------------------------------------------

// A dialog of the main window: the window manager keeps it above the main window, also when
// that stays on top, as it does only for dialogs and tools.
TForm3::TForm3(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Szczegóły gwintu"));
    setWindowIcon(artwork::ProgramIcon());
    setFont(artwork::WindowFont());
    setAttribute(Qt::WA_QuitOnClose, false);

    // Each caption and button has its Alt+letter, none twice in the window and none a Polish
    // letter, which a Polish keyboard types with AltGr.
    auto* external = new QLabel(QStringLiteral("Ś&ruba:"), this);
    ExternalClass = new QComboBox(this);
    ExternalClass->setObjectName(QStringLiteral("ExternalClass"));
    external->setBuddy(ExternalClass);
    auto* internal = new QLabel(QStringLiteral("&Nakrętka:"), this);
    InternalClass = new QComboBox(this);
    InternalClass->setObjectName(QStringLiteral("InternalClass"));
    internal->setBuddy(InternalClass);
    ExternalNote = new QLabel(this);
    ExternalNote->setObjectName(QStringLiteral("ExternalNote"));
    InternalNote = new QLabel(this);
    InternalNote->setObjectName(QStringLiteral("InternalNote"));
    LeftHand = new QCheckBox(QStringLiteral("lewy (L&H)"), this);
    LeftHand->setObjectName(QStringLiteral("LeftHand"));
    CopyButton = new QPushButton(QStringLiteral("&Kopiuj"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    PrintButton = new QPushButton(QStringLiteral("&Drukuj…"), this);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    PdfButton = new QPushButton(QStringLiteral("&Zapisz PDF…"), this);
    PdfButton->setObjectName(QStringLiteral("PdfButton"));
    for (QPushButton* button : {CopyButton, PrintButton, PdfButton})
        button->setAutoDefault(false);
    auto makeLines = [this](const char* name) {
        auto* label = new sheet::LinesLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    };
    Content = makeLines("Content");
    Notes = makeLines("Notes");
    LimitsTable = new sheet::LimitsView(this);
    LimitsTable->setObjectName(QStringLiteral("LimitsTable"));
    Zones = new sheet::ZonesView(this);
    Zones->setObjectName(QStringLiteral("Zones"));

    auto* quality = new QLabel(QStringLiteral("&Jakość:"), this);
    Quality = new QComboBox(this);
    Quality->setObjectName(QStringLiteral("Quality"));
    Quality->addItems(engagement::QualityTexts());
    if (const qsizetype kept = engagement::QualityTexts().indexOf(settings::Value(kQualityKey).toString()); kept >= 0)
        quality_ = static_cast<engagement::Quality>(kept);
    Quality->setCurrentIndex(static_cast<int>(quality_));
    quality->setBuddy(Quality);
    auto* group = new QLabel(QStringLiteral("Długość &skręcenia:"), this);
    EngagementGroup = new QComboBox(this);
    EngagementGroup->setObjectName(QStringLiteral("EngagementGroup"));
    EngagementGroup->addItems(engagement::GroupTexts());
    EngagementGroup->setCurrentIndex(static_cast<int>(group_));
    group->setBuddy(EngagementGroup);
    // A length field: its caption, the field named `name`, and its refusal under it, hidden.
    const auto lengthField = [this](const QString& caption, const QString& name, int width, QLineEdit*& field,
                                    QLabel*& error) {
        auto* label = new QLabel(caption, this);
        field = new QLineEdit(this);
        field->setObjectName(name);
        field->setFixedWidth(width);
        label->setBuddy(field);
        error = new QLabel(kBadLength, this);
        error->setObjectName(name + QStringLiteral("Error"));
        error->hide();
        return label;
    };
    QLabel* length = lengthField(QStringLiteral("Długość skręcenia &LE:"), QStringLiteral("EngagementLength"), 90,
                                 EngagementLength, EngagementLengthError);
    QLabel* metricLength = lengthField(QStringLiteral("Dłu&gość skręcenia [mm]"), QStringLiteral("MetricLength"), 70,
                                       MetricLength, MetricLengthError);
    // Wide enough for the longest class, bold in its parentheses, whatever the items shown first
    // (the box's own adjusting policies would make its popup at once, which costs more than the
    // rest of the window).
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (const auto& [box, widest] : {std::pair{ExternalClass, "(9e8e)"}, std::pair{InternalClass, "(8G)"},
                                      std::pair{EngagementGroup, "N: ponad 10,5 do 31,5"}}) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QSize text(metrics.horizontalAdvance(QLatin1String(widest)), metrics.height());
        box->setMinimumWidth(style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, box).width());
    }

    // Everything is laid out: the window can be resized, and its minimum size shows it all. The
    // class boxes side by side, a note under them where a class gave way; the engagement row
    // (the metric page's two boxes or the inch page's field, each shown with its buddy only for
    // the family that takes it, a refused length named under its field); the buttons; then the
    // report, the limits table, the notes and the zones, which take what height is left.
    auto* classes = new QHBoxLayout;
    classes->addWidget(external);
    classes->addWidget(ExternalClass);
    classes->addSpacing(8);
    classes->addWidget(internal);
    classes->addWidget(InternalClass);
    classes->addSpacing(8);
    classes->addWidget(LeftHand);
    classes->addStretch();
    for (QLabel* note : {ExternalNote, InternalNote})
        note->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CopyButton);
    buttons->addWidget(PrintButton);
    buttons->addWidget(PdfButton);
    buttons->addStretch();
    auto* engagementRow = new QGridLayout;
    int column = 0;
    for (QWidget* widget : {static_cast<QWidget*>(quality), static_cast<QWidget*>(Quality),
                            static_cast<QWidget*>(group), static_cast<QWidget*>(EngagementGroup),
                            static_cast<QWidget*>(length), static_cast<QWidget*>(EngagementLength)})
        engagementRow->addWidget(widget, 0, column++);
    engagementRow->addWidget(EngagementLengthError, 1, column - 2, 1, 2);
    engagementRow->addWidget(metricLength, 0, column++);
    engagementRow->addWidget(MetricLength, 0, column++);
    engagementRow->addWidget(MetricLengthError, 1, column - 2, 1, 2);
    engagementRow->setColumnStretch(column, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(9, 9, 9, 9);
    layout->setSpacing(4);
    layout->addLayout(classes);
    layout->addWidget(ExternalNote);
    layout->addWidget(InternalNote);
    layout->addLayout(engagementRow);
    layout->addLayout(buttons);
    // The report scrolls where the window is made shorter than it (a small screen, the main
    // window in its middle); the window is never narrower than its lines.
    ReportArea = new QScrollArea(this);
    ReportArea->setObjectName(QStringLiteral("ReportArea"));
    ReportArea->setWidgetResizable(true);
    ReportArea->setFrameShape(QFrame::NoFrame);
    ReportArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* report = new QWidget(ReportArea);
    auto* parts = new QVBoxLayout(report);
    parts->setContentsMargins(0, 0, 0, 0);
    parts->setSpacing(4);
    parts->addWidget(Content);
    parts->addWidget(LimitsTable);
    parts->addWidget(Notes);
    // Tall enough for both rows of zones with their captions.
    Zones->setMinimumHeight(150);
    parts->addWidget(Zones, 1);
    ReportArea->setWidget(report);
    ReportArea->setMinimumHeight(160);
    layout->addWidget(ReportArea, 1);
    resize(PreferredSize());
    setTabOrder(ExternalClass, InternalClass);
    setTabOrder(InternalClass, LeftHand);
    setTabOrder(LeftHand, Quality);
    setTabOrder(Quality, EngagementGroup);
    setTabOrder(EngagementGroup, EngagementLength);
    setTabOrder(EngagementLength, LimitsTable);
    setTabOrder(LimitsTable, CopyButton);
    setTabOrder(CopyButton, PrintButton);
    setTabOrder(PrintButton, PdfButton);

    using guard::Guarded;
    connect(CopyButton, &QPushButton::clicked, this, Guarded([this] { CopyButtonClick(CopyButton); }));
    connect(ExternalClass, &QComboBox::activated, this, Guarded([this] { ExternalClassChange(ExternalClass); }));
    connect(InternalClass, &QComboBox::activated, this, Guarded([this] { InternalClassChange(InternalClass); }));
    connect(LeftHand, &QCheckBox::clicked, this, Guarded([this] { LeftHandClick(LeftHand); }));
    connect(Quality, &QComboBox::activated, this, Guarded([this] { QualityChange(Quality); }));
    connect(EngagementGroup, &QComboBox::activated, this, Guarded([this] { EngagementGroupChange(EngagementGroup); }));
    connect(EngagementLength, &QLineEdit::editingFinished, this,
            Guarded([this] { EngagementLengthChange(EngagementLength); }));
    connect(MetricLength, &QLineEdit::editingFinished, this, Guarded([this] { MetricLengthChange(MetricLength); }));
    connect(PrintButton, &QPushButton::clicked, this, Guarded([this] { PrintButtonClick(PrintButton); }));
    connect(PdfButton, &QPushButton::clicked, this, Guarded([this] { PdfButtonClick(PdfButton); }));
    EngagementLength->installEventFilter(this);
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, Guarded([this] { CopyButtonClick(this); }));
    auto* print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    connect(print, &QShortcut::activated, this, Guarded([this] { PrintButtonClick(this); }));
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(save, &QShortcut::activated, this, Guarded([this] { PdfButtonClick(this); }));
    // The main window's keys for the two windows work here as well.
    auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(find, &QShortcut::activated, this, Guarded([] { TForm4::Open(); }));
    auto* details = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
    connect(details, &QShortcut::activated, this, Guarded([] { TForm3::Open(); }));
}

TForm3::~TForm3()
{
    // The children go after this window's members: the length field, losing the focus then,
    // would finish its editing into them.
    EngagementLength->removeEventFilter(this);
    disconnect(EngagementLength, nullptr, this, nullptr);
    if (Form3 == this)
        Form3 = nullptr;
}

QString TForm3::ReportText() const
{
    if (report_.designation.isEmpty() && report_.lines.isEmpty())
        return kPrompt;
    return (report_.designation + report_.lines).join(QLatin1Char('\n'));
}

void TForm3::CopyButtonClick(QObject*)
{
    QGuiApplication::clipboard()->setText(ReportText());
}

void TForm3::ExternalClassChange(QObject*)
{
    ExternalClassChosen();
    Refresh();
}

void TForm3::InternalClassChange(QObject*)
{
    InternalClassChosen();
    Refresh();
}

void TForm3::LeftHandClick(QObject*)
{
    leftHand_ = LeftHand->isChecked();
    if (g_shown && g_shown->asked)
        g_shown->asked->leftHand = leftHand_;
    Refresh();
}

void TForm3::ExternalClassChosen()
{
    if (!g_shown)
        return;
    ChosenOf(g_shown->family).screw = ClassOf(ExternalClass);
    KeepChosen(g_shown->family);
    if (g_shown->asked)
        g_shown->asked->screwClass = ClassOf(ExternalClass);
}

void TForm3::InternalClassChosen()
{
    if (!g_shown)
        return;
    ChosenOf(g_shown->family).nut = ClassOf(InternalClass);
    KeepChosen(g_shown->family);
    if (g_shown->asked)
        g_shown->asked->nutClass = ClassOf(InternalClass);
}

TForm3::Chosen& TForm3::ChosenOf(const details::Family* family)
{
    auto found = chosen_.find(family);
    if (found == chosen_.end()) {
        // What was chosen in an earlier run; a class the thread does not offer gives way as any.
        const Chosen kept{settings::Value(settings::FamilyKey(family, QStringLiteral("screwClass"))).toString(),
                          settings::Value(settings::FamilyKey(family, QStringLiteral("nutClass"))).toString()};
        found = chosen_.insert(family, kept);
    }
    return *found;
}

void TForm3::KeepChosen(const details::Family* family)
{
    const Chosen& chosen = ChosenOf(family);
    if (!chosen.screw.isEmpty())
        settings::SetValue(settings::FamilyKey(family, QStringLiteral("screwClass")), chosen.screw);
    if (!chosen.nut.isEmpty())
        settings::SetValue(settings::FamilyKey(family, QStringLiteral("nutClass")), chosen.nut);
}

void TForm3::QualityChange(QObject*)
{
    quality_ = static_cast<engagement::Quality>(Quality->currentIndex());
    settings::SetValue(kQualityKey, Quality->currentText());
    TakeRecommendedClasses();
}

void TForm3::EngagementGroupChange(QObject*)
{
    group_ = static_cast<engagement::Group>(EngagementGroup->currentIndex());
    TakeRecommendedClasses();
}

void TForm3::EngagementLengthChange(QObject*)
{
    if (!g_shown || !g_shown->family->EngagementLength)
        return;
    // A bad text is refused under the field; the last good length stays in force.
    const std::optional<double> typed = ReadLength(EngagementLength->text(), *g_shown->family, ChosenThread());
    EngagementLengthError->setVisible(!typed);
    if (!typed)
        return;
    const details::Thread& t = g_shown->thread;
    const double inches = *typed;
    // The series' own length, as the field shows it, stays the default.
    const details::Writer w = InchWriter(t);
    const bool assumed = w.Length(static_cast<long double>(inches)) == w.Length(g_shown->family->EngagementLength(t));
    length_ = assumed ? std::nullopt : std::optional<double>(inches);
    lengthThread_ = ThreadKey(*g_shown);
    Refresh();
}

void TForm3::MetricLengthChange(QObject*)
{
    if (!g_shown || !g_shown->family->Recommend)
        return;
    const proc::ThreadValues& v = g_shown->thread.values;
    const std::optional<engagement::Lengths> lengths = engagement::Metric(v.d, v.P);
    // An empty field takes the group's box alone again; a bad text is refused under the field
    // and the last good length stays, as on the inch page.
    if (MetricLength->text().trimmed().isEmpty()) {
        MetricLengthError->hide();
        if (metricLength_) {
            metricLength_.reset();
            Refresh();
        }
        return;
    }
    const std::optional<double> typed = oznaczenie::ReadLength(MetricLength->text());
    MetricLengthError->setVisible(!typed || !lengths);
    if (!typed || !lengths)
        return;
    metricLength_ = *typed;
    metricLengthThread_ = ThreadKey(*g_shown);
    // Exactly as choosing the group in its box.
    group_ = engagement::GroupOf(*typed, *lengths);
    EngagementGroup->setCurrentIndex(static_cast<int>(group_));
    TakeRecommendedClasses();
}

void TForm3::TakeRecommendedClasses()
{
    if (g_shown && g_shown->family->Recommend) {
        // Each side's new class is the user's choice for the family, as one picked by hand.
        const details::Thread t = ChosenThread();
        Chosen& chosen = ChosenOf(g_shown->family);
        chosen.screw = g_shown->family->Recommend(t, true, ClassOf(ExternalClass));
        chosen.nut = g_shown->family->Recommend(t, false, ClassOf(InternalClass));
        KeepChosen(g_shown->family);
        if (g_shown->asked) {
            g_shown->asked->screwClass = chosen.screw;
            g_shown->asked->nutClass = chosen.nut;
        }
    }
    Refresh();
}

details::Thread TForm3::ChosenThread() const
{
    details::Thread t = g_shown->thread;
    t.quality = quality_;
    t.group = group_;
    t.engagementLength = length_;
    t.leftHand = leftHand_ && g_shown->family->leftHand;
    // A length typed stands while the group it chose does.
    if (metricLength_ && metricLengthThread_ == ThreadKey(*g_shown) && g_shown->family->Recommend) {
        const std::optional<engagement::Lengths> lengths = engagement::Metric(t.values.d, t.values.P);
        if (lengths && engagement::GroupOf(*metricLength_, *lengths) == group_)
            t.typedLength = metricLength_;
    }
    return t;
}

void TForm3::ShowEngagement(bool rewriteLength)
{
    const details::Family* family = g_shown ? g_shown->family : nullptr;
    const bool groups = family && family->Recommend;
    const bool length = family && family->EngagementLength;
    Quality->setVisible(groups);
    EngagementGroup->setVisible(groups);
    MetricLength->setVisible(groups);
    if (!groups)
        MetricLengthError->hide();
    if (groups) {
        // The box names each group's bounds for the thread; a new thread empties the length.
        const proc::ThreadValues& v = g_shown->thread.values;
        const std::optional<engagement::Lengths> bounds = engagement::Metric(v.d, v.P);
        for (int i = 0; i < EngagementGroup->count(); ++i)
            EngagementGroup->setItemText(
                i, bounds ? engagement::GroupText(static_cast<engagement::Group>(i), *bounds, separator::Decimal())
                          : engagement::GroupTexts()[i]);
        if (metricLengthThread_ != ThreadKey(*g_shown)) {
            metricLength_.reset();
            metricLengthThread_ = ThreadKey(*g_shown);
            MetricLength->clear();
            MetricLengthError->hide();
        }
    }
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->buddy() == Quality || label->buddy() == EngagementGroup || label->buddy() == MetricLength)
            label->setVisible(groups);
        else if (label->buddy() == EngagementLength)
            label->setVisible(length);
    }
    EngagementLength->setVisible(length);
    if (!length) {
        EngagementLengthError->hide();
    } else {
        // A new thread takes its series' length again.
        const QString key = ThreadKey(*g_shown);
        if (key != lengthThread_) {
            length_.reset();
            lengthThread_ = key;
            EngagementLengthError->hide();
        }
        if (rewriteLength) {
            const details::Thread& t = g_shown->thread;
            const long double inches = length_ ? *length_ : family->EngagementLength(t);
            // The number without its unit, which the page's unit buttons give.
            EngagementLength->setText(InchWriter(t).Length(inches).section(QLatin1Char(' '), 0, 0));
            EngagementLengthError->hide();
        }
    }
}

void TForm3::Refresh()
{
    ShowEngagement(!EngagementLength->hasFocus());
    // The hand is the user's until a found designation states its own.
    if (g_shown && g_shown->asked && g_shown->fresh)
        leftHand_ = g_shown->asked->leftHand;
    LeftHand->setChecked(leftHand_);
    LeftHand->setEnabled(g_shown && g_shown->family->leftHand);
    if (!g_shown) {
        SetItems(ExternalClass, ExternalNote, {}, {}, {});
        SetItems(InternalClass, InternalNote, {}, {}, {});
        ShowReport({});
        return;
    }
    // A found designation's quality and group are chosen as the user would choose them.
    if (g_shown->asked && g_shown->fresh && g_shown->family->Recommend) {
        quality_ = g_shown->asked->quality;
        group_ = g_shown->asked->group;
        Quality->setCurrentIndex(static_cast<int>(quality_));
        EngagementGroup->setCurrentIndex(static_cast<int>(group_));
    }
    g_shown->fresh = false;
    const details::Thread t = ChosenThread();
    const details::Classes classes = details::ClassesOf(*g_shown->family, t);
    const Chosen& remembered = ChosenOf(g_shown->family);
    const Chosen wanted = g_shown->asked ? Chosen{g_shown->asked->screwClass, g_shown->asked->nutClass} : remembered;
    const details::Marks marks = MarksOf(*g_shown->family, t);
    SetItems(ExternalClass, ExternalNote, classes.screw, wanted.screw, classes.screwDefault, marks);
    SetItems(InternalClass, InternalNote, classes.nut, wanted.nut, classes.nutDefault, marks);
    ShowReport(details::ReportOf(*g_shown->family, t, ClassOf(ExternalClass), ClassOf(InternalClass)));
}

void TForm3::ShowReport(const details::Report& report)
{
    // The same thread again (its pitch clicked again): nothing to redraw.
    if (report == report_ && LimitsTable->isHidden() == report.limits.Empty() && !Content->text().isEmpty())
        return;
    report_ = report;
    const details::LimitTable& table = report.limits;
    const bool none = report.designation.isEmpty() && report.lines.isEmpty();
    const QStringList before = table.Empty() ? report.lines : report.lines.mid(0, table.first);
    const QStringList after = table.Empty() ? QStringList() : report.lines.mid(table.first + table.count);
    Content->setText(none ? kPrompt : (report.designation + before).join(QLatin1Char('\n')));
    Notes->setText(after.join(QLatin1Char('\n')));
    LimitsTable->Show(table);
    LimitsTable->setVisible(!table.Empty());
    Zones->Show(table);
    Zones->setVisible(!table.Empty());
    // Never narrower than the report's lines, with room for the scroll bar.
    ReportArea->setMinimumWidth(ReportArea->widget()->minimumSizeHint().width() +
                                ReportArea->verticalScrollBar()->sizeHint().width());
    PrintButton->setEnabled(!none);
    PdfButton->setEnabled(!none);
}

void TForm3::PrintButtonClick(QObject*)
{
    if (!PrintButton->isEnabled())
        return;
    const sheet::Content content = SheetOfMainWindow(report_);
    printing::Job job;
    job.parent = this;
    // The dialog proposes the name for a file: the title cleaned as the PDF's file name is.
    job.documentName = sheet::DocumentName(content.title);
    job.paint = [&content](QPagedPaintDevice& printer) { sheet::Print(printer, content); };
    printing::Run(job);
    // Printed to a file, the sheet is that PDF, written as the PDF button writes it: a file
    // that cannot be written gets its one box, not a page painted on nothing.
    if (job.accepted && !job.pdfFile.isEmpty())
        WritePdfFile(job.pdfFile);
}

void TForm3::PdfButtonClick(QObject*)
{
    if (!PdfButton->isEnabled())
        return;
    // The folder the last sheet went to, while it is there; else the home folder.
    const QString kept = settings::Value(kPdfFolderKey).toString();
    const QString folder = !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : QDir::homePath();
    auto* dialog = new QFileDialog(this, QStringLiteral("Zapisz PDF"), folder, QStringLiteral("PDF (*.pdf)"));
    dialog->setObjectName(QStringLiteral("PdfDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->selectFile(sheet::ProposedFileName(SheetOfMainWindow(report_).title));
    connect(dialog, &QFileDialog::fileSelected, this,
            [this](const QString& file) { guard::Run([&] { SavePdf(file); }); });
    dialog->open();
}

bool TForm3::SavePdf(const QString& file)
{
    const bool written = WritePdfFile(file);
    if (written)
        settings::SetValue(kPdfFolderKey, QFileInfo(file).absolutePath());
    return written;
}

bool TForm3::WritePdfFile(const QString& file)
{
    const int failure = sheet::WritePdf(file, SheetOfMainWindow(report_));
    if (failure != 0)
        errorbox::ShowInputErrorBox(QStringLiteral("Nie można zapisać pliku ") + QDir::toNativeSeparators(file) +
                                    QStringLiteral(": ") + sysfile::ErrorText(failure));
    return failure == 0;
}

void TForm3::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window and gives the keys back to the main window. A key press, not a
    // shortcut: a box's open list takes its Escape first and closes alone.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        if (Form1 != nullptr) {
            Form1->activateWindow();
            if (QGuiApplication::platformName() != QLatin1String("offscreen"))
                Form1->raise();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    // The field takes Ctrl+C as its own even with nothing to copy: left unclaimed, the key
    // reaches the window's shortcut.
    if (watched == EngagementLength && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !EngagementLength->hasSelectedText())
        return true;
    return QWidget::eventFilter(watched, event);
}

void TForm3::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A move the program did not make is the user's: the window stays where it was put.
    if (!placing_ && isVisible() && frameGeometry().topLeft() != placed_)
        movedByUser_ = true;
    if (movedByUser_ && !placing_ && isVisible())
        settings::SaveGeometry(this, kGeometryKey);
}

QSize TForm3::PreferredSize() const
{
    // The whole report without scrolling, as wide as the longest report (an inch thread in
    // millimetres) needs.
    const QSize least = minimumSizeHint();
    const int report = ReportArea->widget()->minimumSizeHint().height();
    return QSize(std::max(390, least.width()), least.height() + std::max(0, report - ReportArea->minimumHeight()));
}

void TForm3::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A size the program did not give is the user's: it stays, as a place does.
    if (!placing_ && isVisible() && size() != placedSize_) {
        movedByUser_ = true;
        settings::SaveGeometry(this, kGeometryKey);
    }
}

void TForm3::Place()
{
    if (Form1 == nullptr || movedByUser_)
        return;
    placing_ = true;
    // Measured with what it shows now: the controls hidden for this family no longer count.
    layout()->invalidate();
    layout()->activate();
    placed_ = windowhints::PlaceBesideMainWindow(this, PreferredSize(), Form4);
    placedSize_ = size();
    placing_ = false;
}

void TForm3::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    guard::Run([this] { Refresh(); });
}

void TForm3::Open()
{
    if (Form3 == nullptr) {
        Form3 = new TForm3(Form1);
        // Where the user left it in an earlier run, when that is on a screen now.
        Form3->placing_ = true;
        Form3->movedByUser_ = settings::RestoreGeometry(Form3, kGeometryKey);
        Form3->placing_ = false;
    }
    // Shown, it catches up with the main window (showEvent); placed, it is measured with what
    // it will show.
    if (!Form3->isVisible()) {
        Form3->Refresh();
        Form3->Place();
    }
    Form3->show();
    // The offscreen platform of the tests has no stacking to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        Form3->raise();
    Form3->activateWindow();
}

namespace szczegoly {

void MainWindowChanged(const family::Effect& effect, const details::Family* family)
{
    if (Form1 == nullptr)
        return;
    switch (effect.kind) {
    case family::Effect::Kind::Kept: break;
    case family::Effect::Kind::None: g_shown.reset(); break;
    case family::Effect::Kind::Thread:
        if (family) {
            Shown shown{family, effect.thread, std::nullopt, false};
            // The same thread again (its pitch clicked again, the other unit) still shows what
            // its designation asked.
            if (g_shown && g_shown->family == family && ThreadKey(*g_shown) == ThreadKey(shown))
                shown.asked = g_shown->asked;
            g_shown = shown;
        } else {
            g_shown.reset();
        }
        break;
    }
    if (Form3 != nullptr && Form3->isVisible())
        Form3->Refresh();
}

void TakeClasses(const details::Asked& asked)
{
    if (!g_shown)
        return;
    g_shown->asked = asked;
    g_shown->fresh = true;
    // A window already made shows them now; else they wait for its first showing.
    if (Form3 != nullptr)
        Form3->Refresh();
}

const Shown* LastThread()
{
    return g_shown ? &*g_shown : nullptr;
}

void Forget()
{
    g_shown.reset();
}

} // namespace szczegoly
