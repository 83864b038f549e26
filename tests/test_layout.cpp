// The details and find windows at their least size, with what takes the most room shown: both
// class notes, a refused length, small zones, a list of candidates. Nothing is cut (no text
// wider than its widget), nothing lies over a neighbour, everything lies inside the window.
// ctest runs this at QT_SCALE_FACTOR 1 and 2.

#include "support.h"

#include "ui/szczegoly.h"
#include "ui/znajdz.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

#include <functional>

using support::Window;

namespace {

using Scene = std::function<QWidget*(const Window&)>;

QWidget* BothClassNotes(const Window& w)
{
    // 8g and 7H chosen on M10 give way on M2×0,4, which offers neither.
    w.ShowThread(0, QStringLiteral("10"), QStringLiteral("1,5"), false);
    w.OpenDetails();
    support::ChooseClass(Form3->ExternalClass, QStringLiteral("8g"));
    support::ChooseClass(Form3->InternalClass, QStringLiteral("7H"));
    w.ShowThread(0, QStringLiteral("2"), QStringLiteral("0,4"), false);
    return Form3;
}

QWidget* RefusedLength(const Window& w)
{
    w.ShowThread(2, QStringLiteral("1/4"), QStringLiteral("20 UNC"), true);
    w.OpenDetails();
    Form3->EngagementLength->setFocus();
    Form3->EngagementLength->selectAll();
    QTest::keyClicks(Form3->EngagementLength, QStringLiteral("wiele"));
    QTest::keyClick(Form3->EngagementLength, Qt::Key_Return);
    return Form3;
}

QWidget* SmallZones(const Window& w)
{
    w.ShowThread(0, QStringLiteral("1"), QStringLiteral("0,25"), false);
    w.OpenDetails();
    return Form3;
}

QWidget* Candidates(const Window& w)
{
    QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(Form4->DesignationEdit, QStringLiteral("M10 x 7"));
    QTest::keyClick(Form4->DesignationEdit, Qt::Key_Return);
    QTest::keyClicks(Form4->MeasuredDiameter, QStringLiteral("9,9"));
    QTest::keyClick(Form4->MeasuredDiameter, Qt::Key_Return);
    return Form4;
}

// What of `widget`'s text its rectangle cannot show; empty when it all fits.
QString CutText(const QWidget* widget)
{
    const QFontMetrics metrics(widget->font());
    int room = widget->contentsRect().width();
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->wordWrap() || label->text().isEmpty())
            return {};
        text = label->text();
        room -= 2 * label->margin() + label->indent() * 0;
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
        // A button's text stands beside its indicator or inside its bevel.
        room = widget->width() - (qobject_cast<const QPushButton*>(widget) ? 8 : 18);
    } else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
        text = box->currentText();
        room = widget->width() - 20; // the arrow
    } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        text = box->title();
        room = widget->width() - 16;
    } else {
        return {};
    }
    text.remove(QLatin1Char('&'));
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (metrics.horizontalAdvance(line) > room)
            return QStringLiteral("%1: \"%2\" is %3 px in %4 px").arg(widget->objectName(), line).arg(metrics.horizontalAdvance(line)).arg(room);
    return {};
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void init() { support::ResetCore(); }
    void leastSizeShowsAll_data();
    void leastSizeShowsAll();
};

void TestLayout::leastSizeShowsAll_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::newRow("details, both class notes") << Scene(BothClassNotes);
    QTest::newRow("details, a refused length") << Scene(RefusedLength);
    QTest::newRow("details, small zones") << Scene(SmallZones);
    QTest::newRow("find, candidates") << Scene(Candidates);
}

void TestLayout::leastSizeShowsAll()
{
    QFETCH(Scene, scene);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    QWidget* window = scene(w);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The scene's notes shown, as the user sees them.
    if (window == Form3) {
        const bool notes = QString(QTest::currentDataTag()).contains(QLatin1String("notes"));
        QCOMPARE(!Form3->ExternalNote->isHidden() && !Form3->InternalNote->isHidden(), notes);
        if (QString(QTest::currentDataTag()).contains(QLatin1String("refused")))
            QVERIFY(!Form3->EngagementLengthError->isHidden());
    }
    window->resize(window->minimumSizeHint());
    QTRY_COMPARE(window->size(), window->minimumSizeHint());
    QCoreApplication::processEvents();

    const QRect inside = window->rect();
    QList<QWidget*> shown;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->window() != window)
            continue;
        // Inside the scroll area the page may run on below the window: it scrolls; it never
        // runs on sideways.
        auto* area = qobject_cast<QScrollArea*>(widget->parentWidget() ? widget->parentWidget()->parentWidget() : nullptr);
        if (area && widget == area->widget()) {
            QVERIFY2(widget->width() <= area->viewport()->width(), "the report is wider than its area");
            continue;
        }
        const QString cut = CutText(widget);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        const auto* report = window->findChild<QScrollArea*>();
        const bool scrolled = report != nullptr && report->isAncestorOf(widget);
        if (!scrolled) {
            const QRect at(widget->mapTo(window, QPoint(0, 0)), widget->size());
            QVERIFY2(inside.contains(at), qPrintable(widget->objectName() + QStringLiteral(" lies outside the window")));
        }
        shown.append(widget);
    }
    // No two widgets of one parent over each other.
    for (QWidget* a : shown)
        for (QWidget* b : shown)
            if (a < b && a->parentWidget() == b->parentWidget() && !a->isWindow() && !b->isWindow())
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + QStringLiteral(" (") + a->metaObject()->className() +
                                    QStringLiteral(") over ") + b->objectName() + QStringLiteral(" (") +
                                    b->metaObject()->className() + QLatin1Char(')')));
}

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
