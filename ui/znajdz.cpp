#include "ui/znajdz.h"

#include "core/separator.h"
#include "ui/artwork.h"
#include "ui/guard.h"
#include "ui/main.h"
#include "ui/settings.h"
#include "ui/szczegoly.h"
#include "ui/windowhints.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>

TForm4* Form4 = nullptr;

namespace {

const QString kGeometryKey = QStringLiteral("find/geometry");
const QString kRecentKey = QStringLiteral("find/recent");
constexpr int kRecentCount = 10;
// The size the window opens at where the screen has room.
const QSize kPreferred(480, 470);

const QString kNothingFits = QStringLiteral("Żaden gwint nie pasuje do pomiaru");
const QString kNearest = QStringLiteral("Żaden gwint nie pasuje; najbliższe:");
// How many near misses a measurement that nothing matches lists.
constexpr std::size_t kNearMisses = 3;

const QString kRule =
    QStringLiteral("Pasuje średnica w granicach wymiaru (śruba: d min … d max, nakrętka: D1 min … D1 max; Pg: wymiar "
                   "nominalny −0,3 … +0,1 mm) albo do 0,3 mm poniżej d min (zużyta śruba) lub powyżej D1 max (zużyta "
                   "nakrętka); klasy 6g/6H, 7e/7H, 2A/2B, A. Skok zgodny do 1 %. Kolejność: najbliższy skok, potem "
                   "odległość średnicy od granic. Gwint stożkowy pasuje na całej długości gwintu i stoi za "
                   "gwintami, których granice obejmują pomiar.");

// A length at `decimals` places without trailing zeros, with the system's decimal separator.
QString Fixed(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // The test protects whole numbers: at 0 decimals "10" has no point and would otherwise lose
    // its zero. With one, "1.2500" becomes "1.25" and "10.000" becomes "10".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A tiny negative value rounds to "-0.000", which the trimming turns into "-0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    // The separator is replaced last because the trimming above looks for a point.
    return text.replace(QLatin1Char('.'), separator::Decimal()).replace(QLatin1Char('-'), QStringLiteral("−"));
}

QString Signed(double value, int decimals)
{
    const QString text = Fixed(value, decimals);
    // The sign is decided on the rounded text as well: 0.0002 at 3 places reads "0", not "+0".
    return value > 0 && text != QLatin1String("0") ? QLatin1Char('+') + text : text;
}

QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    // Named without its mnemonic's mark, as Qt names a button.
    buddy->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    return label;
}

// Returns the same pointer with its concrete type, so a widget can be created, named and stored in
// one expression.
template <class W>
W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// A dialog of the main window, as the details window is: kept above it by the window manager.
TForm4::TForm4(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Znajdź gwint"));
    setWindowIcon(artwork::ProgramIcon());
    setFont(artwork::WindowFont());
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* byName = new QGroupBox(QStringLiteral("&Według oznaczenia"), this);
    DesignationEdit = Named(new QLineEdit(byName), "DesignationEdit");
    DesignationEdit->setPlaceholderText(QStringLiteral("np. M12×1,25-6H, 1/4-20 UNC, G 1/2 A"));
    FindButton = Named(new QPushButton(QStringLiteral("&Pokaż"), byName), "FindButton");
    RecentList = new QStringListModel(settings::Value(kRecentKey).toStringList().mid(0, kRecentCount), this);
    Recent = Named(new QCompleter(RecentList, this), "Recent");
    Recent->setCaseSensitivity(Qt::CaseInsensitive);
    // Not the field's own completer: typing works as ever, and only Down opens the list.
    Recent->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    Recent->setWidget(DesignationEdit);
    DesignationEdit->installEventFilter(this);
    DesignationMessage = Named(new QLabel(byName), "DesignationMessage");
    DesignationMessage->setTextFormat(Qt::PlainText);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(Caption(QStringLiteral("&Oznaczenie:"), DesignationEdit, byName));
    nameRow->addWidget(DesignationEdit, 1);
    nameRow->addWidget(FindButton);
    auto* nameLayout = new QVBoxLayout(byName);
    nameLayout->addLayout(nameRow);
    nameLayout->addWidget(DesignationMessage);

    auto* byMeasure = new QGroupBox(QStringLiteral("Wedł&ug pomiaru"), this);
    MeasuredDiameter = Named(new QLineEdit(byMeasure), "MeasuredDiameter");
    DiameterUnit = Named(new QComboBox(byMeasure), "DiameterUnit");
    DiameterUnit->addItems({QStringLiteral("mm"), QStringLiteral("cale")});
    MeasuredPitch = Named(new QLineEdit(byMeasure), "MeasuredPitch");
    MeasuredPitch->setToolTip(QStringLiteral("skok w mm, zwoje na cal albo długość/liczba skoków w mm, np. 12,5/10"));
    PitchInTpi = Named(new QCheckBox(QStringLiteral("&zwojów na cal"), byMeasure), "PitchInTpi");
    ExternalThread =
        Named(new QRadioButton(QStringLiteral("ś&ruba (średnica zewnętrzna)"), byMeasure), "ExternalThread");
    InternalThread =
        Named(new QRadioButton(QStringLiteral("&nakrętka (średnica otworu)"), byMeasure), "InternalThread");
    ExternalThread->setChecked(true);
    SearchButton = Named(new QPushButton(QStringLiteral("&Szukaj"), byMeasure), "SearchButton");
    Candidates = Named(new QTreeWidget(byMeasure), "Candidates");
    Candidates->setRootIsDecorated(false);
    Candidates->setUniformRowHeights(true);
    Candidates->setAllColumnsShowFocus(true);
    Candidates->setHeaderLabels({QStringLiteral("Oznaczenie"), QStringLiteral("d [mm]"), QStringLiteral("P [mm]"),
                                 QStringLiteral("Δd [mm]"), QStringLiteral("ΔP [mm]")});
    Candidates->header()->setStretchLastSection(false);
    Candidates->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 5; ++column)
        Candidates->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    Candidates->setAccessibleName(QStringLiteral("Pasujące gwinty"));
    MeasurementMessage = Named(new QLabel(byMeasure), "MeasurementMessage");
    MeasurementMessage->setTextFormat(Qt::PlainText);
    RuleText = Named(new QLabel(kRule, byMeasure), "RuleText");
    RuleText->setWordWrap(true);
    RuleText->setTextFormat(Qt::PlainText);

    auto* fields = new QGridLayout;
    fields->addWidget(Caption(QStringLiteral("Średnica z&mierzona [mm]"), MeasuredDiameter, byMeasure), 0, 0);
    auto* diameterRow = new QHBoxLayout;
    diameterRow->addWidget(MeasuredDiameter, 1);
    diameterRow->addWidget(Caption(QStringLiteral("J&ednostka:"), DiameterUnit, byMeasure));
    diameterRow->addWidget(DiameterUnit);
    fields->addLayout(diameterRow, 0, 1);
    fields->addWidget(ExternalThread, 0, 2);
    fields->addWidget(Caption(QStringLiteral("S&kok"), MeasuredPitch, byMeasure), 1, 0);
    fields->addWidget(MeasuredPitch, 1, 1);
    fields->addWidget(InternalThread, 1, 2);
    fields->addWidget(PitchInTpi, 2, 1);
    fields->addWidget(SearchButton, 2, 2, Qt::AlignRight);
    auto* measureLayout = new QVBoxLayout(byMeasure);
    measureLayout->addLayout(fields);
    measureLayout->addWidget(Candidates, 1);
    measureLayout->addWidget(MeasurementMessage);
    measureLayout->addWidget(RuleText);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(byName);
    layout->addWidget(byMeasure, 1);
    resize(kPreferred);

    setTabOrder(DesignationEdit, FindButton);
    setTabOrder(FindButton, MeasuredDiameter);
    setTabOrder(MeasuredDiameter, MeasuredPitch);
    setTabOrder(MeasuredPitch, PitchInTpi);
    setTabOrder(PitchInTpi, ExternalThread);
    setTabOrder(ExternalThread, SearchButton);
    setTabOrder(SearchButton, Candidates);
    // Last, so that the walk through the fields stays as it was.
    setTabOrder(Candidates, DiameterUnit);

    using guard::Guarded;
    connect(FindButton, &QPushButton::clicked, this, Guarded([this] { FindButtonClick(FindButton); }));
    connect(DesignationEdit, &QLineEdit::returnPressed, this, Guarded([this] { FindButtonClick(DesignationEdit); }));
    // A designation taken from the list is shown at once (the completer has put it in the field).
    connect(Recent, qOverload<const QString&>(&QCompleter::activated), this, [this](const QString& text) {
        guard::Run([this, &text] {
            DesignationEdit->setText(text);
            FindButtonClick(Recent);
        });
    });
    connect(SearchButton, &QPushButton::clicked, this, Guarded([this] { SearchButtonClick(SearchButton); }));
    for (QLineEdit* field : {MeasuredDiameter, MeasuredPitch})
        connect(field, &QLineEdit::returnPressed, this, Guarded([this, field] { SearchButtonClick(field); }));
    // Enter on a row, or a double click.
    connect(Candidates, &QTreeWidget::activated, this, Guarded([this] { CandidatesActivate(Candidates); }));
    // The main window's keys for the two windows work here as well: Ctrl+F takes the user back
    // to the designation.
    auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(find, &QShortcut::activated, this, Guarded([] { TForm4::Open(); }));
    auto* details = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
    connect(details, &QShortcut::activated, this, Guarded([] { TForm3::Open(); }));
}

TForm4::~TForm4()
{
    // The check leaves the global alone if it refers to another instance. Form1 is the parent and
    // may delete this window itself, and Form4 must not keep pointing to it then.
    if (Form4 == this)
        Form4 = nullptr;
}

void TForm4::FindButtonClick(QObject*)
{
    const szukaj::Found found = szukaj::Find(DesignationEdit->text());
    if (!found.choice) {
        DesignationMessage->setText(found.message);
        return;
    }
    Remember(DesignationEdit->text().trimmed());
    // What was read but left aside stays in sight; else the line is emptied.
    DesignationMessage->setText(found.note);
    if (Form1 != nullptr)
        Form1->Show(*found.choice);
}

void TForm4::SearchButtonClick(QObject*)
{
    const bool inches = DiameterUnit->currentIndex() == 1;
    const szukaj::MeasurementReading reading = szukaj::ReadMeasurement(
        MeasuredDiameter->text(), MeasuredPitch->text(), PitchInTpi->isChecked(), InternalThread->isChecked(), inches);
    // A length over pitches is millimetres whatever the tick says: the tick goes, so that the
    // window shows what was read.
    if (reading.measurement && reading.overPitches)
        PitchInTpi->setChecked(false);
    // The list answers this search alone: a refused one leaves it empty under its message.
    Candidates->clear();
    shown_.clear();
    if (!reading.measurement) {
        MeasurementMessage->setText(reading.message);
        return;
    }
    const szukaj::Catalogue all = szukaj::Candidates();
    const std::vector<dopasowanie::Match> ranked = dopasowanie::Rank(all.candidates, *reading.measurement);
    // Nothing matches: the nearest threads, marked as beyond their limits, for the designer
    // to choose from.
    const std::vector<dopasowanie::Match> rows =
        ranked.empty() ? dopasowanie::Nearest(all.candidates, *reading.measurement, kNearMisses) : ranked;
    for (const dopasowanie::Match& m : rows) {
        const dopasowanie::Candidate& c = all.candidates[m.index];
        const szukaj::Choice& choice = all.choices[m.index];
        auto* row = new QTreeWidgetItem(Candidates);
        row->setText(0, szukaj::DesignationOf(choice) + (c.taper ? QStringLiteral(" (stożkowy)") : QString()));
        row->setText(1, Fixed(c.d, 3));
        row->setText(2, Fixed(c.P, 4));
        row->setText(3, Signed(m.diameterOff, 3) + (m.worn      ? QStringLiteral(" zużyty")
                                                    : m.outside ? QStringLiteral(" poza granicami")
                                                                : QString()));
        row->setText(4, m.pitchOff ? Signed(*m.pitchOff, 4) : QString());
        for (int column = 1; column < 5; ++column)
            row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        shown_.push_back(choice);
    }
    if (ranked.empty()) {
        // A bare number that fits nothing in millimetres may be inches: say so when it fits then.
        QString hint;
        if (!inches && !reading.unitWritten) {
            dopasowanie::Measurement asInches = *reading.measurement;
            asInches.diameter *= 25.4;
            if (const auto fit = dopasowanie::Rank(all.candidates, asInches); !fit.empty())
                hint =
                    QStringLiteral("%1 cala pasuje do %2 (wybierz „cale”). ")
                        .arg(Fixed(reading.measurement->diameter, 4), szukaj::DesignationOf(all.choices[fit[0].index]));
        }
        MeasurementMessage->setText(hint + (rows.empty() ? kNothingFits : kNearest));
        if (!rows.empty())
            Candidates->setCurrentItem(Candidates->topLevelItem(0));
        return;
    }
    MeasurementMessage->setText(ranked.size() == 1 ? QStringLiteral("1 pasujący gwint")
                                                   : QStringLiteral("Pasujące gwinty: %1").arg(ranked.size()));
    Candidates->setCurrentItem(Candidates->topLevelItem(0));
}

void TForm4::CandidatesActivate(QObject*)
{
    const int row = Candidates->indexOfTopLevelItem(Candidates->currentItem());
    if (row >= 0 && row < static_cast<int>(shown_.size()))
        if (Form1 != nullptr)
            Form1->Show(shown_[static_cast<std::size_t>(row)]);
}

void TForm4::Remember(const QString& designation)
{
    QStringList list = RecentList->stringList();
    if (!list.isEmpty() && list.first() == designation)
        return;
    list.removeAll(designation);
    list.prepend(designation);
    list = list.mid(0, kRecentCount);
    RecentList->setStringList(list);
    settings::SetValue(kRecentKey, list);
}

bool TForm4::eventFilter(QObject* watched, QEvent* event)
{
    // Down in the field opens the whole list, its newest first chosen: two keys to show it again.
    if (watched == DesignationEdit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && !Recent->popup()->isVisible() &&
        RecentList->rowCount() > 0) {
        Recent->setCompletionPrefix(QString());
        Recent->complete();
        Recent->popup()->setCurrentIndex(Recent->completionModel()->index(0, 0));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm4::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window and hands the keyboard back to the main window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Closing only hides the window, as it is not set to delete itself on close; the typed
        // text and the candidates are there at the next Open.
        close();
        if (Form1) {
            Form1->activateWindow();
            Form1->setFocus(Qt::ActiveWindowFocusReason);
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm4::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Where the user puts the window is kept for the next run.
    if (!placing_ && isVisible() && frameGeometry().topLeft() != placed_)
        settings::SaveGeometry(this, kGeometryKey);
}

void TForm4::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!placing_ && isVisible() && size() != placedSize_)
        settings::SaveGeometry(this, kGeometryKey);
}

void TForm4::Open()
{
    if (Form4 == nullptr) {
        Form4 = new TForm4(Form1);
        Form4->placing_ = true;
        // Where the user left it in an earlier run, when that is on a screen now.
        // Beside the main window where the screen has room, else as large as the room allows:
        // at worst in its compact form, its least size, over the main window's picture side.
        if (!settings::RestoreGeometry(Form4, kGeometryKey) && Form1)
            windowhints::PlaceBesideMainWindow(Form4, kPreferred, Form3);
    }
    Form4->placed_ = Form4->pos();
    Form4->placedSize_ = Form4->size();
    Form4->show();
    Form4->placing_ = false;
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        Form4->raise();
    Form4->activateWindow();
    Form4->DesignationEdit->setFocus(Qt::OtherFocusReason);
}
