// The keys of the three windows: Ctrl+F and Ctrl+D from each, Ctrl+P and Ctrl+S in the details
// window, and the Alt+letter of every caption and button of the details and find windows.

#include "support.h"

#include "ui/szczegoly.h"
#include "ui/znajdz.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

using support::Window;

namespace {

// Where a key is pressed: the widget with the focus, in its window made the active one.
using Place = std::function<QWidget*(const Window&)>;

QWidget* Focused(QWidget* widget)
{
    // The offscreen platform activates only a window it has exposed.
    QWidget* window = widget->window();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("%s not exposed", qPrintable(window->objectName()));
    for (int tries = 0; tries < 50 && QApplication::activeWindow() != window; ++tries) {
        window->activateWindow();
        QTest::qWait(10);
    }
    widget->setFocus(Qt::OtherFocusReason);
    return widget;
}

QWidget* MainSizeBox(const Window& w)
{
    return Focused(w->ListBox1);
}

QWidget* DetailsClassBox(const Window& w)
{
    w.OpenDetails();
    return Focused(Form3->ExternalClass);
}

QWidget* FindDesignation(const Window& w)
{
    QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
    return Focused(Form4->DesignationEdit);
}

QWidget* FindCandidates(const Window& w)
{
    QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
    return Focused(Form4->Candidates);
}

// A caption's Alt+letter: the letter after its one '&', lower case; empty for none or several.
QString Mnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QString());
    if (text.count(QLatin1Char('&')) != 1)
        return {};
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return text.mid(at + 1, 1).toLower();
}

// The window's captions (labels with a buddy, group boxes) and buttons with their texts.
QList<std::pair<QWidget*, QString>> Captions(QWidget* window)
{
    QList<std::pair<QWidget*, QString>> captions;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() != nullptr)
            captions.append({label, label->text()});
    for (QGroupBox* box : window->findChildren<QGroupBox*>())
        captions.append({box, box->title()});
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (!button->text().isEmpty())
            captions.append({button, button->text()});
    return captions;
}

} // namespace

class TestKeys : public QObject {
    Q_OBJECT
private slots:
    void init() { support::ResetCore(); }
    void windowKeys_data();
    void windowKeys();
    void printAndSaveInTheDetailsWindow();
    void mnemonics_data();
    void mnemonics();
};

void TestKeys::windowKeys_data()
{
    QTest::addColumn<Place>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("active");  // the window active afterwards
    QTest::addColumn<QString>("focused"); // its control with the focus; empty: any
    QTest::newRow("Ctrl+F, main window") << Place(MainSizeBox) << int(Qt::Key_F) << "Form4" << "DesignationEdit";
    QTest::newRow("Ctrl+D, main window") << Place(MainSizeBox) << int(Qt::Key_D) << "Form3" << "";
    QTest::newRow("Ctrl+F, details window") << Place(DetailsClassBox) << int(Qt::Key_F) << "Form4" << "DesignationEdit";
    QTest::newRow("Ctrl+D, details window") << Place(DetailsClassBox) << int(Qt::Key_D) << "Form3" << "ExternalClass";
    QTest::newRow("Ctrl+D, find window's designation") << Place(FindDesignation) << int(Qt::Key_D) << "Form3" << "";
    QTest::newRow("Ctrl+D, find window's list") << Place(FindCandidates) << int(Qt::Key_D) << "Form3" << "";
    QTest::newRow("Ctrl+F, find window's list") << Place(FindCandidates) << int(Qt::Key_F) << "Form4" << "DesignationEdit";
}

void TestKeys::windowKeys()
{
    QFETCH(Place, from);
    QFETCH(int, key);
    QFETCH(QString, active);
    QFETCH(QString, focused);
    support::WorkDir dir;
    Window w;
    w.ShowThread(0, QStringLiteral("10"), QStringLiteral("1,5"), false);
    QWidget* at = from(w);
    const QString typed = Form4 ? Form4->DesignationEdit->text() : QString();
    QCOMPARE(QApplication::activeWindow(), at->window());
    QTest::keyClick(at, Qt::Key(key), Qt::ControlModifier);
    QTRY_VERIFY(QApplication::activeWindow() != nullptr);
    QTRY_COMPARE(QApplication::activeWindow()->objectName(), active);
    if (!focused.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    // A key taken by the window is not typed into a field.
    if (Form4)
        QCOMPARE(Form4->DesignationEdit->text(), typed);
}

void TestKeys::printAndSaveInTheDetailsWindow()
{
    support::WorkDir dir;
    Window w;
    w.ShowThread(0, QStringLiteral("10"), QStringLiteral("1,5"), false);
    QWidget* at = DetailsClassBox(w);
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
    QString seen;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            seen = modal->objectName();
            modal->close();
        }
    });
    QTest::keyClick(at, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(seen, QStringLiteral("PrintDialog"));
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
    QTest::keyClick(Focused(at), Qt::Key_S, Qt::ControlModifier);
    auto* save = Form3->findChild<QFileDialog*>(QStringLiteral("PdfDialog"));
    QVERIFY(save != nullptr && save->isVisible());
    save->reject();
}

void TestKeys::mnemonics_data()
{
    QTest::addColumn<Place>("open");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("pitch");
    // The metric page shows the quality and the group, the inch page the length LE.
    QTest::newRow("details window, metric") << Place(DetailsClassBox) << 0 << "10" << "1,5";
    QTest::newRow("details window, inch") << Place(DetailsClassBox) << 2 << "1/4" << "20 UNC";
    QTest::newRow("find window") << Place(FindDesignation) << 0 << "10" << "1,5";
}

// Each caption and button has one Alt+letter of its own in the window, no Polish letter (typed
// with AltGr on a Polish keyboard); pressing it takes the focus to the caption's control, or
// presses the button.
void TestKeys::mnemonics()
{
    QFETCH(Place, open);
    QFETCH(int, page);
    QFETCH(QString, size);
    QFETCH(QString, pitch);
    support::WorkDir dir;
    support::BoxRecorder boxes;
    Window w;
    w.ShowThread(page, size, pitch, false);
    QWidget* window = open(w)->window();

    QHash<QString, QString> taken;
    const auto captions = Captions(window);
    QVERIFY(captions.size() >= 6);
    for (const auto& [widget, text] : captions) {
        const QString letter = Mnemonic(text);
        QVERIFY2(letter.size() == 1 && letter[0] >= QLatin1Char('a') && letter[0] <= QLatin1Char('z'),
                 qPrintable(text + QStringLiteral(" has no Alt+letter a to z")));
        QVERIFY2(!taken.contains(letter), qPrintable(text + QStringLiteral(" and ") + taken[letter]));
        taken.insert(letter, text);
    }

    for (const auto& [widget, text] : captions) {
        if (!widget->isVisibleTo(window))
            continue;
        auto* label = qobject_cast<QLabel*>(widget);
        auto* box = qobject_cast<QGroupBox*>(widget);
        auto* button = qobject_cast<QAbstractButton*>(widget);
        Focused(window == Form3 ? static_cast<QWidget*>(Form3->LimitsTable) : Form4->Candidates);
        std::optional<QSignalSpy> clicks;
        if (button)
            clicks.emplace(button, &QAbstractButton::clicked);
        // A dialog a button opens is closed as soon as it is there.
        if (window == Form3 && (widget == Form3->PrintButton || widget == Form3->PdfButton))
            QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
        QTimer closer;
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        closer.start(20);
        const char key = Mnemonic(text).toUpper().at(0).toLatin1();
        QTest::keyClick(window, Qt::Key(key), Qt::AltModifier);
        if (label)
            QVERIFY2(QApplication::focusWidget() == label->buddy() || label->buddy()->isAncestorOf(QApplication::focusWidget()),
                     qPrintable(text));
        else if (box)
            QVERIFY2(box->isAncestorOf(QApplication::focusWidget()), qPrintable(text));
        else if (button) // a push button shows itself pressed a moment first
            QTRY_VERIFY2(clicks->count() == 1 || (button->isCheckable() && button->hasFocus()), qPrintable(text));
        if (auto* save = window->findChild<QFileDialog*>(QStringLiteral("PdfDialog")); save && save->isVisible())
            save->reject();
    }
}

QTEST_MAIN(TestKeys)
#include "test_keys.moc"
