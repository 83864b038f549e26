#pragma once
// The main window: its controls, and the handlers that turn each user action into a call of the
// active family's operation through the table of the families (each family's descriptor holds
// its row of the page table).

#include "ui/controls.h"
#include "ui/pagecontrol.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace details {
struct Family;
}
namespace family {
struct Descriptor;
}

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Creates every control and then runs FormCreate.
    explicit TForm1(QWidget* parent = nullptr);

    // Controls, named as the window's layout names them; each has that name as objectName.
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;
    TTabSheet* TabSheet2 = nullptr;
    TTabSheet* TabSheet3 = nullptr;
    TTabSheet* TabSheet4 = nullptr;
    TTabSheet* TabSheet5 = nullptr;
    TImage* Image1 = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TListBox* ListBox1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* StaticText7 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QLabel* StaticText20 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QLabel* StaticText11 = nullptr;
    QLabel* Label10 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QLabel* StaticText12 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    QPushButton* DetailsButton = nullptr;
    QPushButton* FindThreadButton = nullptr;

    // Handlers; the sender is ignored.
    void FormCreate(QObject* Sender);
    void ComboBox1Change(QObject* Sender);
    void CheckBox1Click(QObject* Sender);
    void ListBox1Click(QObject* Sender);
    void CheckBox2Click(QObject* Sender);
    void PageControl1Change(QObject* Sender);
    void RadioButton1Click(QObject* Sender);
    void RadioButton2Click(QObject* Sender);
    // Empties the ten result labels.
    void WypisClear();
    void RadioButton3Click(QObject* Sender);
    void RadioButton4Click(QObject* Sender);
    void CheckBox3Click(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    // Opens the details window, or raises it (also Ctrl+D).
    void DetailsButtonClick(QObject* Sender);
    // Opens the find window, or raises it (also Ctrl+F).
    void FindThreadButtonClick(QObject* Sender);

    // The family of the active page; nullptr only while no page is active.
    const family::Descriptor* ActiveFamily() const;
    // What the details window shows for the active page's family; nullptr as above.
    const details::Family* ActiveDetails() const;
    // Free-size mode is on and applies: the page has a pitch list.
    bool FreeSizeMode() const;

    // Puts the normal-pitch marker StaticText20 level with row `row` of the pitch list.
    void MarkNormalPitch(int row);

private:
    void CreateControls();
    void ConnectHandlers();
    // The page switch after the results are emptied: the family's row of the page table, its
    // picture, its sizes and its standards.
    void ShowPage(const family::Descriptor& family);
    // Runs the operation of the family whose page holds the radio button.
    void ChooseOption(QRadioButton* button);

    bool sizeComputed_ = false; // the last size choice computed a thread
};

// The one main window, from start-up until the program ends.
extern TForm1* Form1;
