#include "ui/szczegoly.h"

#include "core/details.h"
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
    if (!g_shown) {
        SetItems(ExternalClass, {}, {}, {});
        SetItems(InternalClass, {}, {}, {});
        Content->setText(kPrompt);
        return;
    }
    // A class the user chose stays while the next thread offers it.
    const details::Classes classes = ClassesOf(*g_shown);
    const QString screw = ExternalClass->currentText();
    const QString nut = InternalClass->currentText();
    const bool sameFamily = shownFamily_ == g_shown->family;
    const QString keepScrew = !g_shown->screwClass.isEmpty() ? g_shown->screwClass : sameFamily ? screw : QString();
    const QString keepNut = !g_shown->nutClass.isEmpty() ? g_shown->nutClass : sameFamily ? nut : QString();
    g_shown->screwClass.clear();
    g_shown->nutClass.clear();
    SetItems(ExternalClass, classes.screw, keepScrew, classes.screwDefault);
    SetItems(InternalClass, classes.nut, keepNut, classes.nutDefault);
    shownFamily_ = g_shown->family;
    const details::Report report = ReportOf(*g_shown, ExternalClass->currentText(), InternalClass->currentText());
    Content->setText((report.designation + report.lines).join(QLatin1Char('\n')));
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
