#include "ui/info.h"

#include "ui/artwork.h"
#include "ui/guard.h"
#include "ui/main.h"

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
    // No system menu and no caption buttons: the box closes only through its own button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(220, 124);
    setFont(artwork::WindowFont());
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    // Closing the main window ends the program whatever boxes are open.
    setAttribute(Qt::WA_QuitOnClose, false);

    QFont bold = artwork::WindowFont();
    bold.setPixelSize(13);
    bold.setBold(true);
    // The static texts size themselves to their captions, centred on their layout places.
    StaticText1 = MakeText(this, "StaticText1", QStringLiteral("Tarnex 2.0"), QRect(72, 16, 73, 20));
    StaticText1->setFont(bold);
    StaticText2 = MakeText(this, "StaticText2", QStringLiteral("Autor: zespół Tarnex"), QRect(56, 40, 112, 17));
    Button1 = new QPushButton(QStringLiteral("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(72, 88, 75, 25);
    // The README comes with the program: in the source tree and, installed, under share/doc/tarnex.
    StaticText3 = MakeText(this, "StaticText3", QStringLiteral("Instrukcja: plik README.md"), QRect(64, 56, 93, 17));
    for (QLabel* text : {StaticText1, StaticText2, StaticText3}) {
        const int width = text->sizeHint().width();
        const QRect place = text->geometry();
        text->setGeometry(place.center().x() - width / 2, place.top(), width, place.height());
    }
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
    if (Form1) {
        const QRect main = Form1->frameGeometry();
        // The frame of a window not shown yet is its client area; the window manager adds its
        // border when it maps the box.
        const QSize box = Form2->frameGeometry().size();
        const int left = qMax(0, main.left() + (main.width() - box.width()) / 2);
        const int top = qMax(0, main.top() + (main.height() - box.height()) / 2);
        Form2->move(left, top);
    }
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
