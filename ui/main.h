#pragma once
// The main window: its controls, and the handlers that turn each user action into a call of the
// active family's operation through the table of the families (each family's descriptor holds
// its row of the page table). The families see the window only as their family::View.

#include "families/family.h"
#include "ui/controls.h"
#include "ui/pagecontrol.h"
#include "ui/shown.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

class TForm1 : public QWidget, public family::View {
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

    // The one door for another window: shows the finder's choice as the user would choose it
    // (its page, the series filter off where it hides the size, free-size mode, the size, the
    // pitch, the option), each step raising the control's own signal so that every handler and
    // the details window follow; then hands what a designation asked to the details window.
    void Show(const family::Selection& choice);
    // What the window shows now, for the details window and the sheet.
    shown::Page Shown() const;

    // The family of the active page; nullptr only while no page is active.
    const family::Descriptor* ActiveFamily() const;
    // What the details window shows for the active page's family; nullptr as above.
    const details::Family* ActiveDetails() const;
    // Free-size mode is on and applies: the page has a pitch list.
    bool FreeSizeMode() const;
    // The result rows shown, each as its caption and value, in reading order.
    QStringList ResultLines() const;

    // The page as the families see it.
    QString SizeText() const override;
    std::optional<family::Pitch> ChosenPitch() const override;
    bool SeriesFilter() const override;
    bool FreeSizeChecked() const override;
    QString Option(const family::Descriptor& family) const override;
    void ClearSizes() override;
    void SetSizes(const QStringList& sizes) override;
    void SetSizesEditable(bool editable) override;
    void ClearPitches() override;
    void SetPitches(const QList<family::Pitch>& pitches) override;
    // Puts the normal-pitch marker StaticText20 level with row `row` of the pitch list.
    void MarkNormalPitch(int row) override;
    void ShowMarker(bool shown) override;
    void ShowResults(const family::Rows& rows) override;
    void ClearResults() override;
    void SetNutCaptions(bool nut) override;
    void EnableOptions(const family::Descriptor& family, bool enabled) override;

private:
    void CreateControls();
    // The tab sheets of the families' table and the radio buttons of the pages with options.
    void AddPages(TPageControl* pages, QHash<QString, QWidget*>& made);
    // More rows of tabs than the layout leaves room for: the page area, the controls in it and
    // below it and the window grow by the rows added.
    void FollowTabRows(const QHash<QString, QWidget*>& made);
    void ConnectHandlers();
    // The page switch after the results are emptied: the family's row of the page table, its
    // picture, its sizes and its standards.
    void ShowPage(const family::Descriptor& family);
    // Runs the operation of the family whose page holds the radio button.
    void ChooseOption(QRadioButton* button);
    // Tells the details window what the last handler did to the thread.
    void Follow(const family::Effect& effect);
    // Makes the family's page the active one, as a click on its tab does.
    void ChoosePage(const family::Descriptor& family);
    // The radio button of the family's option named `name`; nullptr where the page has none.
    QRadioButton* OptionButton(const family::Descriptor& family, const QString& name) const;
    // The two radio buttons of a family's page; nullptr for a page without them.
    std::pair<QRadioButton*, QRadioButton*> OptionsOf(const family::Descriptor& family) const;
    QList<QLabel*> ResultLabels() const;

    QList<family::Pitch> pitches_; // what the pitch list's rows stand for
    // The radio buttons of each page that has options, in page order.
    QList<std::pair<const family::Descriptor*, std::pair<QRadioButton*, QRadioButton*>>> options_;
    family::Effect effect_; // what the last handler did to the thread
};

// The one main window, from start-up until the program ends.
extern TForm1* Form1;
