#include "ui/info.h"

#include "ui/artwork.h"
#include "ui/guard.h"
#include "ui/main.h"
#include "ui/windowhints.h"

#include <QApplication>

TForm2* Form2 = nullptr;

namespace {

QList<TForm2*> g_boxes;

QLabel* MakeText(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

} // namespace

TForm2::TForm2() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("info"));
    // No system menu and no caption buttons: the box closes only through its own button. A
    // dialog, so that the window system keeps it with the main window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(220, 124);
    setFont(artwork::WindowFont());
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    // Closing the main window ends the program whatever boxes are open.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A window manager may close the box although it has no close button: that releases it as
    // its own button does.
    setAttribute(Qt::WA_DeleteOnClose);

    QFont bold = artwork::WindowFont();
    bold.setPixelSize(13);
    bold.setBold(true);
    // The static texts stand at their layout places and size themselves to their captions.
    StaticText1 = MakeText(this, "StaticText1", QStringLiteral("Tarnex 2.0"), QRect(72, 16, 73, 20));
    StaticText1->setFont(bold);
    StaticText2 = MakeText(this, "StaticText2", QStringLiteral("Autor: zespół Tarnex"), QRect(56, 40, 112, 17));
    Button1 = new QPushButton(QStringLiteral("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(72, 88, 75, 25);
    // The README comes with the program: in the source tree and, installed, under share/doc/tarnex.
    StaticText3 = MakeText(this, "StaticText3", QStringLiteral("Instrukcja: plik README.md"), QRect(64, 56, 93, 17));
    // A screen reader names the box by the caption it shows, not by its title "info".
    setAccessibleName(StaticText1->text());
    for (QLabel* text : {StaticText1, StaticText2, StaticText3})
        text->resize(text->sizeHint());
    Button1->setDefault(true);
    Button1->setFocus();
    connect(Button1, &QPushButton::clicked, this, guard::Guarded([this] { Button1Click(Button1); }));
    g_boxes.append(this);
}

TForm2::~TForm2()
{
    g_boxes.removeAll(this);
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::Button1Click(QObject*)
{
    hide();
    deleteLater();
}

void TForm2::CreateAndShow()
{
    Form2 = new TForm2();
    // Placed before its native window exists, so that the place is that of its frame.
    if (Form1)
        Form2->move(windowhints::CentredOver(Form1->frameGeometry(), Form1->geometry(), Form2->size()));
    windowhints::AskNoCaptionButtons(Form2);
    windowhints::BelongToMainWindow(Form2);
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

QList<TForm2*> TForm2::OpenBoxes()
{
    return g_boxes;
}

void TForm2::DestroyAll()
{
    const QList<TForm2*> boxes = g_boxes;
    qDeleteAll(boxes);
}
