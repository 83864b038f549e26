// The yardstick of the start-up benchmark: the least a Qt Widgets program does to show a
// window of Tarnex's size. Same libraries, same build flags, same platform plugin.
// With the argument "text" the window also shows one line of text, so that the second figure
// tells apart what any window with text pays (the font system) from what Tarnex adds.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[])
{
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(620, 366);
    if (text)
        (new QLabel(QStringLiteral("Normy związane:"), &window))->move(8, 8);
    window.show();
    return app.exec();
}
