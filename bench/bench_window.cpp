// The families on their real data files, and the user's events through the window: each event
// is delivered as the user makes it (a click, a key) and is timed together with the file walk it
// causes and the repaint that follows. Runs offscreen in data/, as the program runs in its
// working directory. One window for all benchmarks, created as the program creates it.

#include "core/separator.h"
#include "families/table.h"
#include "ui/accessibility.h"
#include "ui/errorbox.h"
#include "ui/info.h"
#include "ui/main.h"
#include "ui/picture.h"
#include "ui/szczegoly.h"
#include "ui/znajdz.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

namespace {

TForm1* form = nullptr;
long paints = 0;
long boxes = 0;

// Counts the paint events of the window and its controls, so that each benchmark shows that
// its repaint did happen inside the timed part.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Delivers the repaint that the event scheduled, and deletes what the event left for deletion,
// as the running event loop does (processEvents alone never deletes: the editor that the size
// list drops at each free-size toggle would pile up and slow every later event).
void Repaint()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ClickTab(int page)
{
    QTest::mouseClick(form->PageControl1, Qt::LeftButton, {}, form->PageControl1->TabRect(page).center());
    Repaint();
}

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
    Repaint();
}

void ClickPitchRow(int row)
{
    QListWidgetItem* item = form->ListBox1->item(row);
    QTest::mouseClick(form->ListBox1->viewport(), Qt::LeftButton, {}, form->ListBox1->visualItemRect(item).center());
    Repaint();
}

// The page, with free-size mode off and no filter, and its size list freshly filled.
void OnPage(int page)
{
    if (form->CheckBox2->isChecked())
        Click(form->CheckBox2);
    if (form->CheckBox1->isChecked())
        Click(form->CheckBox1);
    ClickTab(page == 0 ? 1 : 0);
    ClickTab(page);
}

// The last size of the list, so that a look-up walks the whole file.
void ChooseLastSize()
{
    form->ComboBox1->setFocus();
    QTest::keyClick(form->ComboBox1, Qt::Key_End);
    Repaint();
}

void Counters(benchmark::State& state, long paintsBefore)
{
    state.counters["paints/event"] =
        benchmark::Counter(static_cast<double>(paints - paintsBefore), benchmark::Counter::kAvgIterations);
}

const char* PageName(int page)
{
    return family::All()[static_cast<std::size_t>(page)]->id;
}

// Every page of the table, as a benchmark's range.
const int kLastPage = static_cast<int>(family::All().size()) - 1;

bool HasPitchList(int page)
{
    return family::All()[static_cast<std::size_t>(page)]->page.pitchList;
}

// ---------------------------------------------------------------------------------------------
// The family operations alone, on the real files.

void FillSizes(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    OnPage(page);
    for (auto _ : state)
        family::FillSizes(*form, *family::All()[page]);
    state.SetLabel(PageName(page));
}
BENCHMARK(FillSizes)->DenseRange(0, kLastPage)->Unit(benchmark::kMicrosecond);

// The look-up of the last size: the pitch list of pages that have one, the results of the others.
void LookUp(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    OnPage(page);
    form->ComboBox1->setCurrentIndex(form->ComboBox1->count() - 1);
    for (auto _ : state)
        family::All()[page]->SizeChosen(*form);
    state.SetLabel(PageName(page));
}
BENCHMARK(LookUp)->DenseRange(0, kLastPage)->Unit(benchmark::kMicrosecond);

// A page's picture read from its file and decoded, as every page switch does.
void PictureLoad(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(picture::LoadBitmap(QStringLiteral("trapezowy.bmp")));
}
BENCHMARK(PictureLoad)->Unit(benchmark::kMicrosecond);

// The whole window painted once, as after it is first shown.
void FullRepaint(benchmark::State& state)
{
    OnPage(0);
    for (auto _ : state)
        form->repaint();
}
BENCHMARK(FullRepaint)->UseRealTime()->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------------
// User events through the window.

// A click on the page's tab, from the previous page; the switch loads the picture and fills
// the size list.
void PageSwitch(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    const int from = (page + kLastPage) % (kLastPage + 1);
    OnPage(from);
    const long before = paints;
    long untimed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const long p = paints;
        ClickTab(from);
        untimed += paints - p;
        state.ResumeTiming();
        ClickTab(page);
    }
    // Only the timed switches' paints count.
    Counters(state, before + untimed);
    state.SetLabel(PageName(page));
}
BENCHMARK(PageSwitch)->DenseRange(0, kLastPage)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A size chosen with the keyboard on the closed list: End and Home in turn, the last and the
// first size; pages with a pitch list look up the pitches, the others show the results.
void SizeChoice(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    OnPage(page);
    form->ComboBox1->setFocus();
    bool last = true;
    const long before = paints;
    for (auto _ : state) {
        QTest::keyClick(form->ComboBox1, last ? Qt::Key_End : Qt::Key_Home);
        Repaint();
        last = !last;
    }
    Counters(state, before);
    state.SetLabel(PageName(page));
}
BENCHMARK(SizeChoice)->DenseRange(0, kLastPage)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The first listed pitch of a size ("-" is no pitch).
int FirstPitchRow()
{
    for (int row = 0; row < form->ListBox1->count(); ++row)
        if (form->ListBox1->item(row)->text() != QLatin1String("-"))
            return row;
    return 0;
}

// A click on the first pitch of the last size (a click on the selected item runs again).
void PitchClick(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    OnPage(page);
    ChooseLastSize();
    const int row = FirstPitchRow();
    const long before = paints;
    for (auto _ : state)
        ClickPitchRow(row);
    Counters(state, before);
    state.SetLabel(PageName(page));
}
BENCHMARK(PitchClick)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMicrosecond);

// "Tylko 1 szereg" on and off: the size list filled again.
void SeriesFilter(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    OnPage(page);
    const long before = paints;
    for (auto _ : state)
        Click(form->CheckBox1);
    Counters(state, before);
    state.SetLabel(PageName(page));
}
BENCHMARK(SeriesFilter)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMicrosecond);

// "Wymiar dowolny" on and off: the combo restyled, the fixed pitches or the sizes listed.
void FreeSizeToggle(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    OnPage(page);
    const long before = paints;
    for (auto _ : state)
        Click(form->CheckBox2);
    Counters(state, before);
    state.SetLabel(PageName(page));
}
BENCHMARK(FreeSizeToggle)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A key typed into the free size and taken back, each edit listing the pitches.
void TypeFreeSize(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    OnPage(page);
    Click(form->CheckBox2);
    QLineEdit* editor = form->ComboBox1->lineEdit();
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("2"));
    bool type = true;
    const long before = paints;
    for (auto _ : state) {
        if (type)
            QTest::keyClick(editor, Qt::Key_4);
        else
            QTest::keyClick(editor, Qt::Key_Backspace);
        Repaint();
        type = !type;
    }
    Counters(state, before);
    Click(form->CheckBox2);
    state.SetLabel(PageName(page));
}
BENCHMARK(TypeFreeSize)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Screw and nut (page 1) or inches and millimetres (page 2) in turn, after a pitch was chosen.
void RadioChoice(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    OnPage(page);
    ChooseLastSize();
    ClickPitchRow(FirstPitchRow());
    QRadioButton* pair[2] = {page == 1 ? form->RadioButton2 : form->RadioButton4,
                             page == 1 ? form->RadioButton1 : form->RadioButton3};
    int next = 0;
    const long before = paints;
    for (auto _ : state) {
        Click(pair[next]);
        next = 1 - next;
    }
    Counters(state, before);
    state.SetLabel(PageName(page));
}
BENCHMARK(RadioChoice)->DenseRange(1, 2)->UseRealTime()->Unit(benchmark::kMicrosecond);

// "Zawsze na wierzchu" on and off.
void StayOnTop(benchmark::State& state)
{
    OnPage(0);
    const long before = paints;
    for (auto _ : state)
        Click(form->CheckBox3);
    Counters(state, before);
}
BENCHMARK(StayOnTop)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The about box opened and closed again by its own button.
void AboutBox(benchmark::State& state)
{
    OnPage(0);
    const long before = paints;
    for (auto _ : state) {
        Click(form->SpeedButton1);
        Click(Form2->Button1);
    }
    Counters(state, before);
}
BENCHMARK(AboutBox)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A thread of the page shown in the main window: the first pitch of the last size, or the
// last pipe size.
void ComputeThread(int page)
{
    OnPage(page);
    ChooseLastSize();
    if (HasPitchList(page))
        ClickPitchRow(FirstPitchRow());
}

// The details window made and shown by the main window's button with the thread computed
// (made anew each time, as at its first use), and closed again.
void DetailsOpen(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    ComputeThread(page);
    const long before = paints;
    for (auto _ : state) {
        Click(form->DetailsButton);
        state.PauseTiming();
        delete Form3;
        Repaint();
        state.ResumeTiming();
    }
    Counters(state, before);
    state.SetLabel(PageName(page));
}
BENCHMARK(DetailsOpen)->DenseRange(0, kLastPage)->UseRealTime()->Unit(benchmark::kMicrosecond);

// With the details window open: another pitch clicked (another pipe size chosen) and the
// window's update with it, and a class chosen in the window. Each event shows another thread,
// so the sheet is made again every time (a click on the thread shown changes nothing in it).
void DetailsUpdate(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    ComputeThread(page);
    Click(form->DetailsButton);
    const int row = FirstPitchRow();
    // The last size's pitches: two that differ, where it has them.
    const int other = row + 1 < form->ListBox1->count() ? row + 1 : row;
    const long before = paints;
    bool first = true;
    for (auto _ : state) {
        if (HasPitchList(page)) {
            ClickPitchRow(first ? other : row);
            first = !first;
        } else {
            QTest::keyClick(form->ComboBox1, first ? Qt::Key_Home : Qt::Key_End);
            Repaint();
            first = !first;
        }
    }
    Counters(state, before);
    state.SetLabel(PageName(page));
    delete Form3;
    Repaint();
}
BENCHMARK(DetailsUpdate)->DenseRange(0, kLastPage)->UseRealTime()->Unit(benchmark::kMicrosecond);

void DetailsClass(benchmark::State& state)
{
    ComputeThread(0);
    Click(form->DetailsButton);
    Form3->ExternalClass->setFocus();
    bool down = true;
    for (auto _ : state) {
        QTest::keyClick(Form3->ExternalClass, down ? Qt::Key_Down : Qt::Key_Up);
        Repaint();
        down = !down;
    }
    delete Form3;
    Repaint();
}
BENCHMARK(DetailsClass)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A group of engagement (arg 0) or a quality (arg 1) chosen for the metric thread: both sides
// take their recommended classes, the boxes their marks, and the report is made again.
void DetailsEngagement(benchmark::State& state)
{
    ComputeThread(0);
    Click(form->DetailsButton);
    QComboBox* box = state.range(0) == 0 ? Form3->EngagementGroup : Form3->Quality;
    box->setFocus();
    bool down = true;
    for (auto _ : state) {
        QTest::keyClick(box, down ? Qt::Key_Down : Qt::Key_Up);
        Repaint();
        down = !down;
    }
    delete Form3;
    Repaint();
    state.SetLabel(state.range(0) == 0 ? "group" : "quality");
}
BENCHMARK(DetailsEngagement)->DenseRange(0, 1)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A length of engagement typed for the inch thread and taken with Enter, every tolerance
// computed again with it.
void DetailsLength(benchmark::State& state)
{
    ComputeThread(2);
    Click(form->DetailsButton);
    QLineEdit* field = Form3->EngagementLength;
    field->setFocus();
    bool longer = true;
    for (auto _ : state) {
        field->setText(longer ? QStringLiteral("2") : QStringLiteral("1"));
        QTest::keyClick(field, Qt::Key_Return);
        Repaint();
        longer = !longer;
    }
    delete Form3;
    Repaint();
}
BENCHMARK(DetailsLength)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A designation typed in the find window and Enter: the thread found and shown in the main
// window through its handlers (a page switch each time, its size and pitch), repaint included.
void FindShow(benchmark::State& state)
{
    OnPage(0);
    TForm4::Open();
    Repaint();
    const QString texts[] = {QStringLiteral("Tr 40x7-7H"), QStringLiteral("M12×1,25-6H")};
    int next = 0;
    for (auto _ : state) {
        Form4->DesignationEdit->setText(texts[next]);
        QTest::keyClick(Form4->DesignationEdit, Qt::Key_Return);
        Repaint();
        next = 1 - next;
    }
    delete Form4;
    Repaint();
}
BENCHMARK(FindShow)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Measurements typed and Enter: every thread's candidate, the ranking and the list filled.
void FindMeasured(benchmark::State& state)
{
    TForm4::Open();
    Repaint();
    Form4->MeasuredDiameter->setText(QStringLiteral("9,48"));
    Form4->MeasuredPitch->setText(QStringLiteral("1,25"));
    for (auto _ : state) {
        QTest::keyClick(Form4->MeasuredPitch, Qt::Key_Return);
        Repaint();
    }
    delete Form4;
    Repaint();
}
BENCHMARK(FindMeasured)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The offscreen platform cannot raise a window and says so at every about box.
QtMessageHandler standardMessages = nullptr;

void QuietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support raise()")))
        return;
    if (standardMessages)
        standardMessages(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[])
{
    standardMessages = qInstallMessageHandler(QuietRaise);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    accessibility::LoadQtTranslations();
    separator::ReadFromSystem();
    if (!QDir::setCurrent(QStringLiteral(TARNEX_DATA_DIR))) {
        std::fprintf(stderr, "no data folder %s\n", TARNEX_DATA_DIR);
        return 1;
    }
    // Any box would be a fault here: count it instead of waiting for a click.
    errorbox::SetBoxFunction([](errorbox::Kind, const QString&, const QString& text) {
        ++boxes;
        std::fprintf(stderr, "unexpected box: %s\n", qPrintable(text));
    });
    PaintCounter counter;
    app.installEventFilter(&counter);

    form = new TForm1();
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        return 1;
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form))
        return 1;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    TForm2::DestroyAll();
    delete form;
    return boxes == 0 ? 0 : 1;
}
