#pragma once
// The about box: name and version, author and contact lines, and a button that closes it.
// Modeless; every click on the main window's glyph button opens one more.

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class TForm2 : public QWidget {
    Q_OBJECT
public:
    TForm2();
    ~TForm2() override;

    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* StaticText3 = nullptr;

    // Releases this box: closed now, destroyed once the click has been handled.
    void Button1Click(QObject* Sender);

    // Creates a new box, stores it in Form2, centres it over the main window and shows it.
    static void CreateAndShow();
    // The boxes that exist now, oldest first.
    static QList<TForm2*> OpenBoxes();
    // Destroys every box; the program calls it when it ends.
    static void DestroyAll();
};

// The box created last; none before the first click.
extern TForm2* Form2;
