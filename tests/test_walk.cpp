// Every size, pitch and option of every family through the window, held against what the
// family's catalogue and report give for the same choice without a window, so that the window
// and the catalogue cannot drift apart.

#include "support.h"

#include "families/table.h"
#include "ui/szczegoly.h"

#include <QTest>

using support::Window;

// Walks one window page per family and compares each choice with family::ListedThread, computed
// from the same size, pitch and option. The data rows number the pages, and the test then loops
// over the sizes and, where the family has them, the pitches. After each click the lambda check
// compares message boxes, results and the report in Form3, so the clicks must come before it.
class TestWalk : public QObject {
    Q_OBJECT
private slots:
    void init() { support::ResetCore(); }

    void windowShowsTheCatalogue_data();
    void windowShowsTheCatalogue();
};

void TestWalk::windowShowsTheCatalogue_data()
{
    QTest::addColumn<int>("page");
    int page = 0;
    // Pages are numbered in the order of family::All(), so a row's name fits its page only while
    // OfPage follows that order.
    for (const family::Descriptor* f : family::All())
        QTest::newRow(f->id) << page++;
}

void TestWalk::windowShowsTheCatalogue()
{
    QFETCH(int, page);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.SwitchPage(page);
    // Opens the details, whose report check reads from Form3.
    w.Click(w->DetailsButton);
    const family::Descriptor& f = *family::OfPage(page);
    // The page's own option buttons, in the order of its row.
    const QList<QRadioButton*> radio = w->PageControl1->Page(page)->findChildren<QRadioButton*>();
    QCOMPARE(radio.size(), f.page.HasOptions() ? 2 : 0);

    int compared = 0;
    auto check = [&](const QString& size, const std::optional<family::Pitch>& pitch, int option) {
        const family::Computed c =
            family::ListedThread(f, size, pitch, QString::fromUtf8(f.page.options[option].name));
        const QString what = size + QLatin1Char(' ') + (pitch ? pitch->text : QString()) + QLatin1Char(' ') +
                             QString::number(option);
        // A refused choice must show one message, ten empty results and the report's prompt.
        if (c.error) {
            QCOMPARE(boxes.Texts(), QStringList{proc::InputErrorMessage(*c.error)});
            QCOMPARE(w.Results(), QStringList(10));
            QCOMPARE(Form3->ReportText(), QStringLiteral("Wybierz rozmiar i skok"));
        } else {
            QVERIFY2(boxes.Texts().isEmpty(), qPrintable(what));
            QCOMPARE(w.Results(), QStringList(c.rows.begin(), c.rows.end()));
            // The report depends on the tolerance classes, so those currently selected in the
            // window are passed on.
            const details::Report report =
                f.details.ReportOf(c.thread, Form3->ExternalClass->currentText(), Form3->InternalClass->currentText());
            QCOMPARE(Form3->ReportText(), (report.designation + report.lines).join(QLatin1Char('\n')));
            const details::Classes classes = f.details.ClassesOf ? f.details.ClassesOf(c.thread) : details::Classes{};
            QCOMPARE(Form3->ExternalClass->count(), classes.screw.size());
        }
        // Leaves the next check only its own messages.
        boxes.Clear();
        ++compared;
    };

    const QStringList sizes = w.Sizes();
    QCOMPARE(sizes, f.catalogue.Sizes(false));
    for (const QString& size : sizes) {
        w.ChooseSize(size);
        if (!f.catalogue.Pitches) {
            check(size, std::nullopt, 0);
            // The options are tried only where the choice gave results. Returning to the first
            // button shows that the switch reverses and readies the next size.
            if (!radio.isEmpty() && !w.Results().first().isEmpty()) {
                w.Click(radio[1]);
                check(size, std::nullopt, 1);
                w.Click(radio[0]);
                check(size, std::nullopt, 0);
            }
            continue;
        }
        const family::PitchList list = f.catalogue.Pitches(size, false);
        QCOMPARE(w.Pitches(), list.Texts());
        // Rows are clicked by index, so equal pitch texts remain distinct.
        for (int row = 0; row < list.items.size(); ++row) {
            w.ClickPitchRow(row);
            check(size, list.items[row], 0);
            if (!radio.isEmpty() && !w.Results().first().isEmpty()) {
                w.Click(radio[1]);
                check(size, list.items[row], 1);
                w.Click(radio[0]);
                check(size, list.items[row], 0);
            }
        }
    }
    // Guards against loops that compared too little: checks completed must at least match the
    // number of sizes.
    QVERIFY(compared >= sizes.size());
}

QTEST_MAIN(TestWalk)
#include "test_walk.moc"
