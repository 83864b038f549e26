#include "ui/szczegoly.h"

#include "core/details.h"
#include "ui/artwork.h"
#include "ui/guard.h"
#include "ui/main.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

TForm3* Form3 = nullptr;

namespace {

// The thread the main window computed last, and the family that computed it.
struct Shown {
    const details::Family* family;
    details::Thread thread;
};

std::optional<Shown> g_shown;

const QString kPrompt = QStringLiteral("Wybierz rozmiar i skok");
const QString kBadLength = QStringLiteral("Nieprawidłowa długość skręcenia");

details::Classes ClassesOf(const details::Family& d, const details::Thread& thread)
{
    return d.ClassesOf ? d.ClassesOf(thread) : details::Classes{};
}

details::Marks MarksOf(const details::Family& d, const details::Thread& thread)
{
    return d.MarksOf ? d.MarksOf(thread) : details::Marks{};
}

details::Report ReportOf(const details::Family& d, const details::Thread& thread, const QString& screwClass,
                         const QString& nutClass)
{
    return d.ReportOf ? d.ReportOf(thread, screwClass, nutClass) : details::Report{};
}

details::Report ReportOf(const Shown& shown, const QString& screwClass, const QString& nutClass)
{
    return ReportOf(*shown.family, shown.thread, screwClass, nutClass);
}

// Which thread a length of engagement was given for: a new one takes its series' own again.
QString ThreadKey(const Shown& shown)
{
    const proc::ThreadValues& v = shown.thread.values;
    return QStringLiteral("%1 %2 %3").arg(v.d, 0, 'g', 17).arg(v.n, 0, 'g', 17).arg(shown.thread.series);
}

// A length typed in the page's unit, with a decimal comma or point; empty when it is none.
std::optional<double> ReadLength(const QString& text)
{
    bool ok = false;
    const double value = QString(text).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(value) || !(value > 0))
        return std::nullopt;
    return value;
}

// The class an item of a class box stands for, whatever marks its text.
QString ClassOf(const QComboBox* box)
{
    return box->currentData().toString();
}

// The designation without classes, as the main window's copy starts.
QString PlainDesignation(const Shown& shown)
{
    return ReportOf(shown, QString(), QString()).designation.value(0);
}

// The classes the standard recommends are bold, its third choices also in parentheses. The
// items go in as one insertion: one at a time, the box would answer each.
void SetItems(QComboBox* box, const QStringList& items, const QString& keep, const QString& fallback,
              const details::Marks& marks = {})
{
    box->clear();
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    QFont bold = box->font();
    bold.setBold(true);
    QList<QStandardItem*> rows;
    rows.reserve(items.size());
    for (const QString& cls : items) {
        auto* item = new QStandardItem(marks.third.contains(cls) ? QLatin1Char('(') + cls + QLatin1Char(')') : cls);
        item->setData(cls, Qt::UserRole);
        if (marks.recommended.contains(cls))
            item->setFont(bold);
        rows.append(item);
    }
    model->invisibleRootItem()->appendRows(rows);
    box->setCurrentIndex(box->findData(items.contains(keep) ? keep : fallback));
    box->setEnabled(!items.isEmpty());
}

// Ctrl+C and Ctrl+D of the main window, ahead of what its controls make of them: the size
// editor deletes a character on Ctrl+D in some key schemes, and the pitch list copies its row.
class MainWindowKeys : public QObject {
public:
    explicit MainWindowKeys(TForm1* form) : QObject(form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || widget->window() != form_)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool copy = key->matches(QKeySequence::Copy);
        const bool details = key->key() == Qt::Key_D && key->modifiers() == Qt::ControlModifier;
        if (!copy && !details)
            return false;
        if (copy) {
            auto* edit = qobject_cast<QLineEdit*>(widget);
            if (edit != nullptr && edit->hasSelectedText())
                return false;
        }
        // Taking the override makes the key arrive as a key press, handled here once.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            if (copy)
                guard::Run([] {
                    const QString text = szczegoly::MainWindowText();
                    if (!text.isEmpty())
                        QGuiApplication::clipboard()->setText(text);
                });
            else
                guard::Run([] { TForm3::Open(); });
        }
        return true;
    }

private:
    TForm1* form_;
};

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

    auto* external = new QLabel(QStringLiteral("Śruba:"), this);
    ExternalClass = new QComboBox(this);
    ExternalClass->setObjectName(QStringLiteral("ExternalClass"));
    external->setBuddy(ExternalClass);
    auto* internal = new QLabel(QStringLiteral("Nakrętka:"), this);
    InternalClass = new QComboBox(this);
    InternalClass->setObjectName(QStringLiteral("InternalClass"));
    internal->setBuddy(InternalClass);
    CopyButton = new QPushButton(QStringLiteral("Kopiuj"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    Content = new QLabel(this);
    Content->setObjectName(QStringLiteral("Content"));
    Content->setTextFormat(Qt::PlainText);
    Content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* quality = new QLabel(QStringLiteral("Jakość:"), this);
    Quality = new QComboBox(this);
    Quality->setObjectName(QStringLiteral("Quality"));
    Quality->addItems(engagement::QualityTexts());
    Quality->setCurrentIndex(static_cast<int>(quality_));
    quality->setBuddy(Quality);
    auto* group = new QLabel(QStringLiteral("Długość skręcenia:"), this);
    EngagementGroup = new QComboBox(this);
    EngagementGroup->setObjectName(QStringLiteral("EngagementGroup"));
    EngagementGroup->addItems(engagement::GroupTexts());
    EngagementGroup->setCurrentIndex(static_cast<int>(group_));
    group->setBuddy(EngagementGroup);
    auto* length = new QLabel(QStringLiteral("Długość skręcenia LE:"), this);
    EngagementLength = new QLineEdit(this);
    EngagementLength->setObjectName(QStringLiteral("EngagementLength"));
    length->setBuddy(EngagementLength);
    EngagementLengthError = new QLabel(kBadLength, this);
    EngagementLengthError->setObjectName(QStringLiteral("EngagementLengthError"));
    EngagementLengthError->hide();

    // Wide enough for the longest class, bold in its parentheses, whatever the items shown first
    // (the box's own adjusting policies would make its popup at once, which costs more than the
    // rest of the window).
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (const auto& [box, widest] : {std::pair{ExternalClass, "(9e8e)"}, std::pair{InternalClass, "(8G)"}}) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QSize text(metrics.horizontalAdvance(QLatin1String(widest)), metrics.height());
        box->setMinimumWidth(style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, box).width());
    }
    auto* classes = new QHBoxLayout;
    classes->addWidget(external);
    classes->addWidget(ExternalClass);
    classes->addSpacing(8);
    classes->addWidget(internal);
    classes->addWidget(InternalClass);
    classes->addStretch();
    classes->addWidget(CopyButton);
    // One row of engagement: the metric page's two boxes or the inch page's field, each shown
    // with its buddy only for the family that takes it; a refused length is named under its field.
    auto* engagementRow = new QGridLayout;
    int column = 0;
    for (QWidget* widget : {static_cast<QWidget*>(quality), static_cast<QWidget*>(Quality),
                            static_cast<QWidget*>(group), static_cast<QWidget*>(EngagementGroup),
                            static_cast<QWidget*>(length), static_cast<QWidget*>(EngagementLength)})
        engagementRow->addWidget(widget, 0, column++);
    engagementRow->addWidget(EngagementLengthError, 1, column - 1, 1, 2);
    engagementRow->setColumnStretch(column, 1);
    EngagementLength->setFixedWidth(90);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(classes);
    layout->addLayout(engagementRow);
    layout->addWidget(Content, 1);
    // Room for the longest report (an inch thread in millimetres), so the window keeps its size.
    setFixedSize(340, 560);

    using guard::Guarded;
    connect(CopyButton, &QPushButton::clicked, this, Guarded([this] { CopyButtonClick(CopyButton); }));
    connect(ExternalClass, &QComboBox::activated, this, Guarded([this] { ExternalClassChange(ExternalClass); }));
    connect(InternalClass, &QComboBox::activated, this, Guarded([this] { InternalClassChange(InternalClass); }));
    connect(Quality, &QComboBox::activated, this, Guarded([this] { QualityChange(Quality); }));
    connect(EngagementGroup, &QComboBox::activated, this, Guarded([this] { EngagementGroupChange(EngagementGroup); }));
    connect(EngagementLength, &QLineEdit::editingFinished, this,
            Guarded([this] { EngagementLengthChange(EngagementLength); }));
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, Guarded([this] { CopyButtonClick(this); }));
}

TForm3::~TForm3()
{
    if (Form3 == this)
        Form3 = nullptr;
}

QString TForm3::ReportText() const
{
    return Content->text();
}

void TForm3::CopyButtonClick(QObject*)
{
    QGuiApplication::clipboard()->setText(ReportText());
}

void TForm3::ExternalClassChange(QObject*)
{
    Refresh();
}

void TForm3::InternalClassChange(QObject*)
{
    Refresh();
}

void TForm3::QualityChange(QObject*)
{
    quality_ = static_cast<engagement::Quality>(Quality->currentIndex());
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
    const std::optional<double> typed = ReadLength(EngagementLength->text());
    EngagementLengthError->setVisible(!typed);
    if (!typed)
        return;
    const details::Thread& t = g_shown->thread;
    const double inches = t.millimetres ? *typed / 25.4 : *typed;
    // The series' own length, as the field shows it, stays the default.
    const details::Writer w(t.millimetres ? details::Unit::InchesInMillimetres : details::Unit::Inches);
    const bool assumed = w.Length(static_cast<long double>(inches)) == w.Length(g_shown->family->EngagementLength(t));
    length_ = assumed ? std::nullopt : std::optional<double>(inches);
    lengthThread_ = ThreadKey(*g_shown);
    ShowReport();
}

void TForm3::TakeRecommendedClasses()
{
    if (!g_shown || !g_shown->family->Recommend) {
        Refresh();
        return;
    }
    const details::Thread t = ChosenThread();
    const QString screw = g_shown->family->Recommend(t, true, ClassOf(ExternalClass));
    const QString nut = g_shown->family->Recommend(t, false, ClassOf(InternalClass));
    const details::Classes classes = ClassesOf(*g_shown->family, t);
    const details::Marks marks = MarksOf(*g_shown->family, t);
    SetItems(ExternalClass, classes.screw, screw, classes.screwDefault, marks);
    SetItems(InternalClass, classes.nut, nut, classes.nutDefault, marks);
    ShowReport();
}

void TForm3::ShowEngagement(bool rewriteLength)
{
    const details::Family* family = g_shown ? g_shown->family : nullptr;
    const bool groups = family && family->Recommend;
    const bool length = family && family->EngagementLength;
    Quality->setVisible(groups);
    EngagementGroup->setVisible(groups);
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->buddy() == Quality || label->buddy() == EngagementGroup)
            label->setVisible(groups);
        else if (label->buddy() == EngagementLength)
            label->setVisible(length);
    }
    EngagementLength->setVisible(length);
    if (!length) {
        EngagementLengthError->hide();
        return;
    }
    // A new thread takes its series' length again.
    const QString key = ThreadKey(*g_shown);
    if (key != lengthThread_) {
        length_.reset();
        lengthThread_ = key;
        EngagementLengthError->hide();
    }
    if (rewriteLength) {
        const details::Thread& t = g_shown->thread;
        const details::Writer w(t.millimetres ? details::Unit::InchesInMillimetres : details::Unit::Inches);
        const long double inches = length_ ? *length_ : family->EngagementLength(t);
        // The number without its unit, which the page's unit buttons give.
        EngagementLength->setText(w.Length(inches).section(QLatin1Char(' '), 0, 0));
        EngagementLengthError->hide();
    }
}

details::Thread TForm3::ChosenThread() const
{
    details::Thread t = g_shown->thread;
    t.quality = quality_;
    t.group = group_;
    t.engagementLength = length_;
    return t;
}

void TForm3::ShowReport()
{
    const details::Report report =
        ReportOf(*g_shown->family, ChosenThread(), ClassOf(ExternalClass), ClassOf(InternalClass));
    Content->setText((report.designation + report.lines).join(QLatin1Char('\n')));
}

void TForm3::Refresh()
{
    ShowEngagement(true);
    if (!g_shown) {
        SetItems(ExternalClass, {}, {}, {});
        SetItems(InternalClass, {}, {}, {});
        Content->setText(kPrompt);
        return;
    }
    // A class the user chose stays while the next thread offers it.
    const details::Thread t = ChosenThread();
    const details::Classes classes = ClassesOf(*g_shown->family, t);
    const QString screw = ClassOf(ExternalClass);
    const QString nut = ClassOf(InternalClass);
    const bool sameFamily = shownFamily_ == g_shown->family;
    const details::Marks marks = MarksOf(*g_shown->family, t);
    SetItems(ExternalClass, classes.screw, sameFamily ? screw : QString(), classes.screwDefault, marks);
    SetItems(InternalClass, classes.nut, sameFamily ? nut : QString(), classes.nutDefault, marks);
    shownFamily_ = g_shown->family;
    ShowReport();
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
        if (Form1) {
            const QRect main = Form1->frameGeometry();
            Form3->move(main.right() + 8, main.top());
        }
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
        if (family)
            g_shown = Shown{family, effect.thread};
        else
            g_shown.reset();
        break;
    }
    if (Form3 != nullptr && Form3->isVisible())
        Form3->Refresh();
}

void InstallKeys(TForm1* form)
{
    // A new main window has computed nothing yet.
    g_shown.reset();
    qApp->installEventFilter(new MainWindowKeys(form));
}

QString MainWindowText()
{
    const TForm1* form = Form1;
    if (form == nullptr || !g_shown)
        return {};
    return (QStringList{PlainDesignation(*g_shown)} + form->ResultLines()).join(QLatin1Char('\n'));
}

} // namespace szczegoly
