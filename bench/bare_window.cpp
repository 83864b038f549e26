// The yardstick of the start-up benchmark: the least a Qt Widgets program does to show a
// window of Tarnex's size. Same libraries, same build flags, same platform plugin.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(620, 366);
    window.show();
    return app.exec();
}
