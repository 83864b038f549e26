#include "ui/szczegoly.h"

#include "core/iso228.h"
#include "core/iso2903.h"
#include "core/iso965.h"
#include "core/proc.h"
#include "core/separator.h"
#include "core/threadchecks.h"
#include "core/unified.h"
#include "ui/artwork.h"
#include "ui/guard.h"
#include "ui/main.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QVBoxLayout>

#include <optional>

TForm3* Form3 = nullptr;

namespace {

using tolerance::Decimal;
using L = long double;

enum Page { kMetric = 0, kTrapezoidal = 1, kInch = 2, kPipeG = 3, kTube = 4 };

// The thread the main window computed last, as its controls and the current-thread record
// held it then: the window recomputes from this alone when the classes change.
struct Thread {
    int page = -1;
    QString size;        // the size text
    QString item;        // the chosen pitch-list item
    bool coarse = false; // metric: the size's coarse pitch (the list's first row)
    bool freeSize = false;
    bool millimetres = false; // inch page shown in millimetres
    proc::ThreadValues values;
};

std::optional<Thread> g_thread;

const QString kPrompt = QStringLiteral("Wybierz rozmiar i skok");

QString Number(double value)
{
    return proc::FormatGeneral(value, 15, 1);
}

// ---------------------------------------------------------------------------------------------
// Per family: the classes offered and the lines of the report.

struct Classes {
    QStringList screw, nut;
    QString screwDefault, nutDefault;
};

// Inch series of a list item ("20 UNC", "16 UN"); free sizes are special threads.
QString InchSeries(const Thread& t)
{
    if (t.freeSize)
        return QStringLiteral("UNS");
    const qsizetype blank = t.item.indexOf(QLatin1Char(' '));
    return blank < 0 ? QStringLiteral("UNS") : t.item.mid(blank + 1);
}

unified::Engagement InchEngagement(const Thread& t)
{
    const QString series = InchSeries(t);
    const double n = t.values.n;
    const bool coarse = series == QLatin1String("UNC") || series == QLatin1String("UNF") ||
                        (series == QLatin1String("UN") && (n == 4 || n == 6 || n == 8));
    return coarse ? unified::Engagement::Diameter : unified::Engagement::NinePitches;
}

Classes ClassesOf(const Thread& t)
{
    const proc::ThreadValues& v = t.values;
    switch (t.page) {
    case kMetric:
        return {iso965::OfferedScrewClasses(v.d, v.P), iso965::OfferedNutClasses(v.d, v.P),
                iso965::DefaultScrewClass(v.d, v.P), iso965::DefaultNutClass(v.d, v.P)};
    case kTrapezoidal:
        if (!iso2903::Covered(v.d))
            return {};
        return {iso2903::ScrewClasses(), iso2903::NutClasses(), iso2903::DefaultScrewClass(),
                iso2903::DefaultNutClass()};
    case kInch:
        return {unified::ScrewClasses(), unified::NutClasses(), unified::DefaultScrewClass(),
                unified::DefaultNutClass()};
    case kPipeG:
        if (!iso228::Nut(t.size, v.d, v.n))
            return {};
        return {iso228::ScrewClasses(), {}, iso228::DefaultScrewClass(), {}};
    default: return {};
    }
}

// Lengths in the thread's unit: millimetres at 3 decimals, inches at 4 (limits keep the
// decimals the standard prints).
class Writer {
public:
    explicit Writer(bool inches, bool millimetres) : inches_(inches), millimetres_(millimetres) {}

    QStringList lines;

    QString Length(Decimal value) const
    {
        const QChar sep = separator::Decimal();
        if (inches_ && millimetres_)
            return tolerance::Format(tolerance::ToMillimetres(value), sep) + proc::kMm;
        return tolerance::Format(value, sep) + (inches_ ? proc::kIn : proc::kMm);
    }
    // A length computed in the thread's own unit, rounded to what the unit shows.
    QString Length(long double value) const
    {
        if (inches_ && millimetres_)
            return Length(tolerance::Round(value * 25.4L, 3), false);
        return Length(tolerance::Round(value, inches_ ? 4 : 3), inches_);
    }
    QString Length(Decimal value, bool inches) const
    {
        return tolerance::Format(value, separator::Decimal()) + (inches ? proc::kIn : proc::kMm);
    }

    void Value(const QString& symbol, const QString& text) { lines.append(symbol + QStringLiteral(" = ") + text); }
    void Value(const QString& symbol, Decimal value) { Value(symbol, Length(value)); }
    void Bounds(const QString& symbol, const tolerance::Bounds& b, bool maxFirst)
    {
        if (maxFirst && b.max)
            Value(symbol + QStringLiteral(" max"), *b.max);
        if (b.min)
            Value(symbol + QStringLiteral(" min"), *b.min);
        if (!maxFirst && b.max)
            Value(symbol + QStringLiteral(" max"), *b.max);
    }
    void Screw(const QString& heading, const tolerance::ScrewLimits& s)
    {
        lines.append(heading + QStringLiteral(": ") + tolerance::SourceText(s.source));
        Bounds(QStringLiteral("d"), s.d, true);
        Bounds(QStringLiteral("d2"), s.d2, true);
        Bounds(QStringLiteral("d3"), s.d3, true);
    }
    void Nut(const QString& heading, const tolerance::NutLimits& n)
    {
        lines.append(heading + QStringLiteral(": ") + tolerance::SourceText(n.source));
        Bounds(QStringLiteral("D"), n.D, false);
        Bounds(QStringLiteral("D1"), n.D1, false);
        Bounds(QStringLiteral("D2"), n.D2, false);
        Bounds(QStringLiteral("D4"), n.D4, false);
    }
    // The stress area: 3 significant figures in mm^2, 4 in in^2.
    void StressArea(long double area)
    {
        const bool inchArea = inches_ && !millimetres_;
        const long double shown = inches_ && millimetres_ ? area * 645.16L : area;
        Value(QStringLiteral("As"),
              tolerance::Format(tolerance::RoundSignificant(shown, inchArea ? 4 : 3), separator::Decimal()) +
                  (inchArea ? proc::kIn2 : proc::kMm2));
    }
    // Best wire and the size over wires for the screw's pitch-diameter limits (or its nominal
    // pitch diameter), in the thread's unit.
    void Wires(long double P, double angle, const std::optional<Decimal>& d2max, const std::optional<Decimal>& d2min,
               Decimal d2)
    {
        Value(QStringLiteral("w"), Length(wires::BestWire(P, angle)));
        if (d2max && d2min) {
            Value(QStringLiteral("M max"), Length(wires::OverWires(d2max->Value(), P, angle)));
            Value(QStringLiteral("M min"), Length(wires::OverWires(d2min->Value(), P, angle)));
        } else {
            Value(QStringLiteral("M"), Length(wires::OverWires(d2.Value(), P, angle)));
        }
        lines.append(QStringLiteral("M bez poprawki na kąt wzniosu linii śrubowej"));
    }
    // A drill that must fall between the nut's minor limits.
    void DrillRange(const tolerance::Bounds& D1)
    {
        if (!D1.min || !D1.max)
            return;
        Value(QStringLiteral("Wiertło"),
              tolerance::Format(inches_ && millimetres_ ? tolerance::ToMillimetres(*D1.min) : *D1.min,
                                separator::Decimal()) +
                  QStringLiteral(" ... ") + Length(*D1.max) + QStringLiteral(" (w granicach D1)"));
    }

private:
    bool inches_;
    bool millimetres_;
};

// A chart drill as the chart writes it: no trailing zeros, at least one decimal ("8,5", "19,0").
QString DrillText(double mm)
{
    QString text = QString::number(mm, 'f', 3);
    while (text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 2)
        text.chop(1);
    return text.replace(QLatin1Char('.'), separator::Decimal());
}

const QString kNoTolerances = QStringLiteral("Tolerancje: norma nie obejmuje tej średnicy");

struct Report {
    QStringList designation;
    QStringList lines;
};

Report MetricReport(const Thread& t, const QString& screwClass, const QString& nutClass)
{
    const proc::ThreadValues& v = t.values;
    Writer w(false, false);
    Report r;
    const QString base = QStringLiteral("M") + Number(v.d) + (t.coarse ? QString() : QStringLiteral("×") + Number(v.P));
    const auto screw = iso965::Screw(v.d, v.P, screwClass);
    const auto nut = iso965::Nut(v.d, v.P, nutClass);
    r.designation.append(screw && nut ? base + QLatin1Char('-') + nutClass + QLatin1Char('/') + screwClass : base);
    const iso965::Basic b = iso965::BasicValues(v.d, v.P);
    w.Value(QStringLiteral("d"), b.d);
    w.Value(QStringLiteral("d2"), b.d2);
    w.Value(QStringLiteral("d1"), b.d1);
    w.Value(QStringLiteral("d3"), b.d3);
    w.Value(QStringLiteral("P"), b.P);
    w.Value(QStringLiteral("H"), b.H);
    w.Value(QStringLiteral("h3"), b.h3);
    w.Value(QStringLiteral("H1"), b.H1);
    if (screw && nut) {
        w.Screw(QStringLiteral("Śruba ") + screwClass, *screw);
        w.Nut(QStringLiteral("Nakrętka ") + nutClass, *nut);
    } else {
        w.lines.append(kNoTolerances);
    }
    w.StressArea(stressarea::Metric(v.d, v.P));
    if (const auto drill = tapdrill::Metric(v.d, v.P))
        w.Value(QStringLiteral("Wiertło"), DrillText(*drill) + proc::kMm);
    else
        w.Value(QStringLiteral("Wiertło"),
                w.Length(tapdrill::MetricRule(v.d, v.P)) + QStringLiteral(" (reguła D − P)"));
    w.Wires(v.P, 60, screw ? screw->d2.max : std::nullopt, screw ? screw->d2.min : std::nullopt, b.d2);
    r.lines = w.lines;
    return r;
}

Report TrapezoidalReport(const Thread& t, const QString& screwClass, const QString& nutClass)
{
    const proc::ThreadValues& v = t.values;
    Writer w(false, false);
    Report r;
    const QString base = QStringLiteral("Tr ") + Number(v.d) + QStringLiteral("×") + Number(v.P);
    const auto screw = iso2903::Screw(v.d, v.P, screwClass);
    const auto nut = iso2903::Nut(v.d, v.P, nutClass);
    r.designation.append(screw && nut ? base + QLatin1Char('-') + nutClass + QLatin1Char('/') + screwClass : base);
    const iso2903::Basic b = iso2903::BasicValues(v.d, v.P);
    w.Value(QStringLiteral("d"), b.d);
    w.Value(QStringLiteral("d2"), b.d2);
    w.Value(QStringLiteral("d3"), b.d3);
    w.Value(QStringLiteral("D1"), b.D1);
    w.Value(QStringLiteral("D4"), b.D4);
    w.Value(QStringLiteral("P"), b.P);
    w.Value(QStringLiteral("H"), b.H);
    w.Value(QStringLiteral("H1"), b.H1);
    w.Value(QStringLiteral("h3"), b.h3);
    if (screw && nut) {
        w.Screw(QStringLiteral("Śruba ") + screwClass, *screw);
        w.Nut(QStringLiteral("Nakrętka ") + nutClass, *nut);
        w.DrillRange(nut->D1);
    } else {
        w.lines.append(kNoTolerances);
    }
    w.Wires(v.P, 30, screw ? screw->d2.max : std::nullopt, screw ? screw->d2.min : std::nullopt, b.d2);
    r.lines = w.lines;
    return r;
}

Report InchReport(const Thread& t, const QString& screwClass, const QString& nutClass)
{
    const proc::ThreadValues& v = t.values;
    Writer w(true, t.millimetres);
    Report r;
    const QString series = InchSeries(t);
    const QString base = t.size + QLatin1Char('-') + Number(v.n) + QLatin1Char(' ') + series;
    const auto engagement = InchEngagement(t);
    const auto screw = unified::Screw(v.d, v.n, engagement, screwClass);
    const auto nut = unified::Nut(v.d, v.n, engagement, nutClass);
    if (screw && nut) {
        r.designation.append(base + QLatin1Char('-') + screwClass);
        r.designation.append(base + QLatin1Char('-') + nutClass);
    } else {
        r.designation.append(base);
    }
    const unified::Basic b = unified::BasicValues(v.d, v.n);
    w.Value(QStringLiteral("d"), b.D);
    w.Value(QStringLiteral("d2"), b.E);
    w.Value(QStringLiteral("d1"), b.K);
    w.Value(QStringLiteral("d3"), b.d3);
    w.Value(QStringLiteral("P"), w.Length(1.0L / L(v.n)));
    w.Value(QStringLiteral("n"), Number(v.n) + QStringLiteral(" [1/in]"));
    w.Value(QStringLiteral("H"), b.H);
    w.Value(QStringLiteral("h3"), b.h3);
    w.Value(QStringLiteral("H1"), b.H1);
    if (screw && nut) {
        w.Screw(QStringLiteral("Śruba ") + screwClass, *screw);
        w.Nut(QStringLiteral("Nakrętka ") + nutClass, *nut);
    }
    w.StressArea(stressarea::Inch(v.d, v.n));
    if (const auto drill = tapdrill::Inch(t.size, series, v.n)) {
        const QString shown = t.millimetres ? w.Length(tolerance::Round(drill->mm, 3), false)
                                            : w.Length(tolerance::Round(L(drill->mm) / 25.4L, 4), true);
        w.Value(QStringLiteral("Wiertło"), shown + QStringLiteral(" (") + drill->name + QLatin1Char(')'));
    } else {
        w.Value(QStringLiteral("Wiertło"),
                w.Length(tapdrill::InchRule(v.d, v.n)) + QStringLiteral(" (reguła 75 %: D − 0,974/n)"));
    }
    w.Wires(1.0L / L(v.n), 60, screw ? screw->d2.max : std::nullopt, screw ? screw->d2.min : std::nullopt, b.E);
    r.lines = w.lines;
    return r;
}

Report PipeGReport(const Thread& t, const QString& screwClass)
{
    const proc::ThreadValues& v = t.values;
    Writer w(false, false);
    Report r;
    const auto screw = iso228::Screw(t.size, v.d, v.n, screwClass);
    const auto nut = iso228::Nut(t.size, v.d, v.n);
    if (screw && nut) {
        r.designation.append(t.size + QLatin1Char(' ') + screwClass);
        r.designation.append(t.size);
    } else {
        r.designation.append(t.size);
    }
    const iso228::Basic b = iso228::BasicValues(v.d, v.n);
    w.Value(QStringLiteral("d"), b.d);
    w.Value(QStringLiteral("d2"), b.d2);
    w.Value(QStringLiteral("d1"), b.d1);
    w.Value(QStringLiteral("P"), b.P);
    w.Value(QStringLiteral("n"), Number(v.n) + QStringLiteral(" [1/in]"));
    w.Value(QStringLiteral("H"), b.H);
    w.Value(QStringLiteral("h"), b.h);
    if (screw && nut) {
        w.Screw(QStringLiteral("Śruba klasy ") + screwClass, *screw);
        w.Nut(QStringLiteral("Nakrętka"), *nut);
        if (const auto drill = iso228::TapDrill(t.size))
            w.Value(QStringLiteral("Wiertło"), DrillText(*drill) + proc::kMm);
        else
            w.DrillRange(nut->D1);
    } else {
        w.lines.append(kNoTolerances);
    }
    w.Wires(25.4L / L(v.n), 55, screw ? screw->d2.max : std::nullopt, screw ? screw->d2.min : std::nullopt, b.d2);
    r.lines = w.lines;
    return r;
}

Report TubeReport(const Thread& t)
{
    const proc::ThreadValues& v = t.values;
    Writer w(false, false);
    Report r;
    r.designation.append(t.size);
    const L P = 25.4L / L(v.n);
    w.Value(QStringLiteral("d"), tolerance::Round(v.d, 3));
    w.Value(QStringLiteral("d2"), tolerance::Round(v.d2, 3));
    w.Value(QStringLiteral("d1"), tolerance::Round(v.d1, 3));
    w.Value(QStringLiteral("P"), tolerance::Round(P, 3));
    w.Value(QStringLiteral("n"), Number(v.n) + QStringLiteral(" [1/in]"));
    w.Value(QStringLiteral("H"), tolerance::Round(0.595875L * P, 3));
    w.Value(QStringLiteral("R"), tolerance::Round(v.R, 3));
    w.lines.append(QStringLiteral("Tolerancje i wiertła wg PN-E-02502 nie są dostępne w programie"));
    w.Wires(P, 80, std::nullopt, std::nullopt, tolerance::Round(v.d2, 3));
    r.lines = w.lines;
    return r;
}

Report ReportOf(const Thread& t, const QString& screwClass, const QString& nutClass)
{
    switch (t.page) {
    case kMetric: return MetricReport(t, screwClass, nutClass);
    case kTrapezoidal: return TrapezoidalReport(t, screwClass, nutClass);
    case kInch: return InchReport(t, screwClass, nutClass);
    case kPipeG: return PipeGReport(t, screwClass);
    case kTube: return TubeReport(t);
    default: return {};
    }
}

// The designation without classes, as the main window's copy starts.
QString PlainDesignation(const Thread& t)
{
    return ReportOf(t, QString(), QString()).designation.value(0);
}

Thread Snapshot(const TForm1* form)
{
    Thread t;
    t.page = form->PageControl1->ActivePageIndex();
    t.size = form->ComboBox1->Text();
    t.item = form->ListBox1->SelectedText();
    t.freeSize = t.page <= kInch && form->CheckBox2->isChecked();
    t.coarse = t.page == kMetric && !t.freeSize && form->ListBox1->ItemIndex() == 0;
    t.millimetres = form->RadioButton4->isChecked();
    t.values = proc::CurrentThread;
    return t;
}

void SetItems(QComboBox* box, const QStringList& items, const QString& keep, const QString& fallback)
{
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(static_cast<int>(items.indexOf(items.contains(keep) ? keep : fallback)));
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

    auto* classes = new QHBoxLayout;
    classes->addWidget(external);
    classes->addWidget(ExternalClass);
    classes->addSpacing(8);
    classes->addWidget(internal);
    classes->addWidget(InternalClass);
    classes->addStretch();
    classes->addWidget(CopyButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(classes);
    layout->addWidget(Content, 1);
    // Room for the longest report (an inch thread in millimetres), so the window keeps its size.
    setFixedSize(340, 450);

    using guard::Guarded;
    connect(CopyButton, &QPushButton::clicked, this, Guarded([this] { CopyButtonClick(CopyButton); }));
    connect(ExternalClass, &QComboBox::activated, this, Guarded([this] { ExternalClassChange(ExternalClass); }));
    connect(InternalClass, &QComboBox::activated, this, Guarded([this] { InternalClassChange(InternalClass); }));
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

void TForm3::Refresh()
{
    if (!g_thread) {
        SetItems(ExternalClass, {}, {}, {});
        SetItems(InternalClass, {}, {}, {});
        Content->setText(kPrompt);
        return;
    }
    // A class the user chose stays while the next thread offers it.
    const Classes classes = ClassesOf(*g_thread);
    const QString screw = ExternalClass->currentText();
    const QString nut = InternalClass->currentText();
    const bool sameFamily = property("page").toInt() == g_thread->page;
    SetItems(ExternalClass, classes.screw, sameFamily ? screw : QString(), classes.screwDefault);
    SetItems(InternalClass, classes.nut, sameFamily ? nut : QString(), classes.nutDefault);
    setProperty("page", g_thread->page);
    const Report report = ReportOf(*g_thread, ExternalClass->currentText(), InternalClass->currentText());
    Content->setText((report.designation + report.lines).join(QLatin1Char('\n')));
}

void TForm3::Open()
{
    if (Form3 == nullptr) {
        Form3 = new TForm3(Form1);
        Form3->setProperty("page", -1);
        Form3->Refresh();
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

void MainWindowChanged(bool computed)
{
    const TForm1* form = Form1;
    if (form == nullptr)
        return;
    // No result shown: none is computed (a page switch, free-size mode toggled, an input error).
    if (form->Label1->text().isEmpty())
        g_thread.reset();
    else if (computed)
        g_thread = Snapshot(form);
    if (Form3 != nullptr && Form3->isVisible())
        Form3->Refresh();
}

void InstallKeys(TForm1* form)
{
    // A new main window has computed nothing yet.
    g_thread.reset();
    qApp->installEventFilter(new MainWindowKeys(form));
}

QString MainWindowText()
{
    const TForm1* form = Form1;
    if (form == nullptr || !g_thread)
        return {};
    QStringList lines = {PlainDesignation(*g_thread)};
    const std::pair<QLabel*, QLabel*> rows[] = {
        {form->StaticText2, form->Label1}, {form->StaticText3, form->Label2},   {form->StaticText4, form->Label3},
        {form->StaticText5, form->Label4}, {form->StaticText11, form->Label10}, {form->StaticText6, form->Label5},
        {form->StaticText7, form->Label6}, {form->StaticText8, form->Label7},   {form->StaticText9, form->Label8},
        {form->StaticText10, form->Label9}};
    for (const auto& [caption, value] : rows)
        if (!value->text().isEmpty())
            lines.append(caption->text() + value->text());
    return lines.join(QLatin1Char('\n'));
}

} // namespace szczegoly
