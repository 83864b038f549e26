#include "ui/szczegoly.h"

#include "core/details.h"
#include "core/sysfile.h"
#include "ui/artwork.h"
#include "ui/errorbox.h"
#include "ui/guard.h"
#include "ui/main.h"
#include "ui/sheet.h"
#include "ui/windowhints.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

TForm3* Form3 = nullptr;

namespace {

// The thread the main window computed last, and the family that computed it.
struct Shown {
    const details::Family* family;
    details::Thread thread;
    // Classes a found designation gave, taken at the window's next refresh.
    QString screwClass, nutClass;
};

std::optional<Shown> g_shown;

const QString kPrompt = QStringLiteral("Wybierz rozmiar i skok");

details::Classes ClassesOf(const Shown& shown)
{
    const details::Family& d = *shown.family;
    return d.ClassesOf ? d.ClassesOf(shown.thread) : details::Classes{};
}

details::Report ReportOf(const Shown& shown, const QString& screwClass, const QString& nutClass)
{
    const details::Family& d = *shown.family;
    return d.ReportOf ? d.ReportOf(shown.thread, screwClass, nutClass) : details::Report{};
}

// The designation without classes, as the main window's copy starts.
QString PlainDesignation(const Shown& shown)
{
    return ReportOf(shown, QString(), QString()).designation.value(0);
}

// Fills a class box with the classes offered, showing `wanted` where offered, else `fallback`;
// the note beside it says when the user's class gave way.
void SetItems(QComboBox* box, QLabel* note, const QStringList& items, const QString& wanted, const QString& fallback)
{
    // The same classes as shown: only the choice may change (refilling would repaint the box).
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown.append(box->itemText(i));
    if (shown != items) {
        box->clear();
        box->addItems(items);
    }
    const bool offered = items.contains(wanted);
    box->setCurrentIndex(static_cast<int>(items.indexOf(offered ? wanted : fallback)));
    box->setEnabled(!items.isEmpty());
    note->setText(!items.isEmpty() && !wanted.isEmpty() && !offered
                      ? QStringLiteral("(brak ") + wanted + QStringLiteral(" dla tego gwintu)")
                      : QString());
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
    ExternalNote = new QLabel(this);
    ExternalNote->setObjectName(QStringLiteral("ExternalNote"));
    InternalNote = new QLabel(this);
    InternalNote->setObjectName(QStringLiteral("InternalNote"));
    CopyButton = new QPushButton(QStringLiteral("Kopiuj"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    PrintButton = new QPushButton(QStringLiteral("Drukuj…"), this);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    PdfButton = new QPushButton(QStringLiteral("Zapisz PDF…"), this);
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

    auto* classes = new QHBoxLayout;
    classes->addWidget(external);
    classes->addWidget(ExternalClass);
    classes->addWidget(ExternalNote);
    classes->addSpacing(8);
    classes->addWidget(internal);
    classes->addWidget(InternalClass);
    classes->addWidget(InternalNote);
    classes->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CopyButton);
    buttons->addWidget(PrintButton);
    buttons->addWidget(PdfButton);
    buttons->addStretch();
    // The controls keep a layout; the sheet below them is placed by Arrange, so that new text
    // costs no layout of the whole window.
    controls_ = new QWidget(this);
    auto* layout = new QVBoxLayout(controls_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(classes);
    layout->addLayout(buttons);
    // Room for the longest report (an inch thread in millimetres), so the window keeps its size;
    // narrow enough to stand beside the main window on a 1024 px screen.
    setFixedSize(390, 700);
    setTabOrder(ExternalClass, InternalClass);
    setTabOrder(InternalClass, LimitsTable);
    setTabOrder(LimitsTable, CopyButton);
    setTabOrder(CopyButton, PrintButton);
    setTabOrder(PrintButton, PdfButton);

    using guard::Guarded;
    connect(CopyButton, &QPushButton::clicked, this, Guarded([this] { CopyButtonClick(CopyButton); }));
    connect(ExternalClass, &QComboBox::activated, this, Guarded([this] { ExternalClassChange(ExternalClass); }));
    connect(InternalClass, &QComboBox::activated, this, Guarded([this] { InternalClassChange(InternalClass); }));
    connect(PrintButton, &QPushButton::clicked, this, Guarded([this] { PrintButtonClick(PrintButton); }));
    connect(PdfButton, &QPushButton::clicked, this, Guarded([this] { PdfButtonClick(PdfButton); }));
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, Guarded([this] { CopyButtonClick(this); }));
    auto* print = new QShortcut(QKeySequence::Print, this);
    connect(print, &QShortcut::activated, this, Guarded([this] { PrintButtonClick(this); }));
    // Escape closes the window and gives the keys back to the main window.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, Guarded([this] {
                close();
                if (Form1 != nullptr) {
                    Form1->activateWindow();
                    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
                        Form1->raise();
                }
            }));
}

TForm3::~TForm3()
{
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

void TForm3::ExternalClassChosen()
{
    if (g_shown)
        chosen_[g_shown->family].screw = ExternalClass->currentText();
}

void TForm3::InternalClassChosen()
{
    if (g_shown)
        chosen_[g_shown->family].nut = InternalClass->currentText();
}

void TForm3::Refresh()
{
    if (!g_shown) {
        SetItems(ExternalClass, ExternalNote, {}, {}, {});
        SetItems(InternalClass, InternalNote, {}, {}, {});
        ShowReport({});
        return;
    }
    const details::Classes classes = ClassesOf(*g_shown);
    // Classes of a found designation are the user's choice for the family from now on.
    Chosen& chosen = chosen_[g_shown->family];
    if (!g_shown->screwClass.isEmpty())
        chosen.screw = g_shown->screwClass;
    if (!g_shown->nutClass.isEmpty())
        chosen.nut = g_shown->nutClass;
    g_shown->screwClass.clear();
    g_shown->nutClass.clear();
    SetItems(ExternalClass, ExternalNote, classes.screw, chosen.screw, classes.screwDefault);
    SetItems(InternalClass, InternalNote, classes.nut, chosen.nut, classes.nutDefault);
    ShowReport(ReportOf(*g_shown, ExternalClass->currentText(), InternalClass->currentText()));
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
    Zones->setVisible(!none);
    Arrange();
    PrintButton->setEnabled(!none);
    PdfButton->setEnabled(!none);
}

void TForm3::Arrange()
{
    const int margin = 9, gap = 4, width = this->width() - 2 * margin;
    // A label's lines are laid out on whole pixels: each as tall as the line spacing rounded up.
    const int line = static_cast<int>(std::ceil(QFontMetricsF(Content->font()).lineSpacing()));
    auto linesOf = [](const QLabel* label) {
        return label->text().isEmpty() ? 0 : static_cast<int>(label->text().count(QLatin1Char('\n'))) + 1;
    };
    int y = margin;
    const int controls = controls_->sizeHint().height();
    controls_->setGeometry(margin, y, width, controls);
    y += controls + gap;
    for (QWidget* part :
         {static_cast<QWidget*>(Content), static_cast<QWidget*>(LimitsTable), static_cast<QWidget*>(Notes)}) {
        if (part->isHidden())
            continue;
        auto* label = qobject_cast<QLabel*>(part);
        const int height = label ? linesOf(label) * line : part->height();
        part->setGeometry(margin, y, width, height);
        y += height + gap;
    }
    Zones->setGeometry(margin, y, width, std::max(0, this->height() - margin - y));
}

void TForm3::PrintButtonClick(QObject*)
{
    if (!PrintButton->isEnabled())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(report_.designation.value(0));
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter(&printer);
    // The sheet is laid out in points.
    const QRectF page = printer.pageRect(QPrinter::Point);
    painter.scale(printer.resolution() / 72.0, printer.resolution() / 72.0);
    sheet::PaintPage(painter, page.size(), sheet::FromMainWindow(report_));
}

void TForm3::PdfButtonClick(QObject*)
{
    if (!PdfButton->isEnabled())
        return;
    auto* dialog = new QFileDialog(this, QStringLiteral("Zapisz PDF"), QDir::homePath(), QStringLiteral("PDF (*.pdf)"));
    dialog->setObjectName(QStringLiteral("PdfDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->selectFile(sheet::ProposedFileName(report_));
    connect(dialog, &QFileDialog::fileSelected, this,
            [this](const QString& file) { guard::Run([&] { SavePdf(file); }); });
    dialog->open();
}

bool TForm3::SavePdf(const QString& file)
{
    const int failure = sheet::WritePdf(file, sheet::FromMainWindow(report_));
    if (failure != 0)
        errorbox::ShowInputErrorBox(QStringLiteral("Nie można zapisać pliku ") + QDir::toNativeSeparators(file) +
                                    QStringLiteral(": ") + sysfile::ErrorText(failure));
    return failure == 0;
}

void TForm3::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A move the program did not make is the user's: the window stays where it was put.
    if (!placing_ && isVisible() && frameGeometry().topLeft() != placed_)
        movedByUser_ = true;
}

void TForm3::Place()
{
    if (Form1 == nullptr || movedByUser_)
        return;
    const QScreen* screen = Form1->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    placed_ = windowhints::Beside(Form1->frameGeometry(), Form1->geometry(), size(), available);
    placing_ = true;
    move(placed_);
    placing_ = false;
}

void TForm3::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    guard::Run([this] { Refresh(); });
}

void TForm3::Open()
{
    if (Form3 == nullptr)
        Form3 = new TForm3(Form1);
    // Shown, it catches up with the main window (showEvent).
    if (!Form3->isVisible())
        Form3->Place();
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
            g_shown = Shown{family, effect.thread, {}, {}};
        else
            g_shown.reset();
        break;
    }
    if (Form3 != nullptr && Form3->isVisible())
        Form3->Refresh();
}

void TakeClasses(const QString& screwClass, const QString& nutClass)
{
    if (!g_shown)
        return;
    g_shown->screwClass = screwClass;
    g_shown->nutClass = nutClass;
    // A window already made shows them now; else they wait for its first showing.
    if (Form3 != nullptr)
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
