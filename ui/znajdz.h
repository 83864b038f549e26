#pragma once
// The find window: a thread by the designation on a drawing, or from what was measured on a
// part, shown in the main window as if the user had chosen it. One window, modeless, made on
// first use (Ctrl+F or the main window's "Znajdź…").

#include "families/szukaj.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QTreeWidget>
#include <QWidget>

#include <vector>

class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent);
    ~TForm4() override;

    QLineEdit* DesignationEdit = nullptr;
    // The last designations shown, newest first, kept between runs: a list under the field
    // that Down opens.
    QCompleter* Recent = nullptr;
    QStringListModel* RecentList = nullptr;
    QPushButton* FindButton = nullptr;
    QLabel* DesignationMessage = nullptr;
    QLineEdit* MeasuredDiameter = nullptr;
    QComboBox* DiameterUnit = nullptr; // "mm" or "cale"
    QLineEdit* MeasuredPitch = nullptr;
    QCheckBox* PitchInTpi = nullptr;
    QRadioButton* ExternalThread = nullptr;
    QRadioButton* InternalThread = nullptr;
    QPushButton* SearchButton = nullptr;
    QTreeWidget* Candidates = nullptr;
    QLabel* MeasurementMessage = nullptr;
    QLabel* RuleText = nullptr;

    // The designation typed: its thread in the main window, or the line that refuses it.
    void FindButtonClick(QObject* Sender);
    // The measurement typed: the threads that fit it, best first, or the line that says why none.
    void SearchButtonClick(QObject* Sender);
    // The candidate's thread in the main window.
    void CandidatesActivate(QObject* Sender);

    // Creates the window on first use, else shows and raises it.
    static void Open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Set while the program places the window; a move elsewhere is the user's.
    bool placing_ = false;
    QPoint placed_;
    QSize placedSize_;
    std::vector<szukaj::Choice> shown_; // the candidates' threads, row by row
    void Remember(const QString& designation);
};

// The find window; nullptr until it is first opened.
extern TForm4* Form4;
