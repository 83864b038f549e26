#pragma once
// The thread's details window: limits of size of screw and nut for the chosen classes, tap
// drill, stress area, the check over three wires and a designation to paste. One window,
// modeless, made on first use; it follows what the main window has computed.

#include "core/engagement.h"
#include "families/family.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <optional>

class TForm1;

class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent);
    ~TForm3() override;

    QComboBox* ExternalClass = nullptr;
    QComboBox* InternalClass = nullptr;
    QPushButton* CopyButton = nullptr;
    QLabel* Content = nullptr;
    // Metric threads: the quality wanted and the group of the length of engagement, which pick
    // the recommended classes. Inch threads: the length of engagement in the page's unit, and
    // the line that refuses a text that is not one.
    QComboBox* Quality = nullptr;
    QComboBox* EngagementGroup = nullptr;
    QLineEdit* EngagementLength = nullptr;
    QLabel* EngagementLengthError = nullptr;

    // Everything the window shows, as the plain text that Copy puts on the clipboard.
    QString ReportText() const;

    void CopyButtonClick(QObject* Sender);
    void ExternalClassChange(QObject* Sender);
    void InternalClassChange(QObject* Sender);
    void QualityChange(QObject* Sender);
    void EngagementGroupChange(QObject* Sender);
    void EngagementLengthChange(QObject* Sender);

    // Shows the thread the main window has computed last, or the prompt.
    void Refresh();

    // Creates the window on first use, else raises it.
    static void Open();

protected:
    // Closed, the window does not follow the main window: shown again, it catches up.
    void showEvent(QShowEvent* event) override;

private:
    // The quality or group changed: each side takes the class recommended for its position.
    void TakeRecommendedClasses();
    void ShowEngagement(bool rewriteLength);
    void ShowReport();
    // The thread shown, with the quality, group and length chosen here.
    details::Thread ChosenThread() const;

    // The family of the thread shown last: a class the user chose stays only within it.
    const details::Family* shownFamily_ = nullptr;
    engagement::Quality quality_ = engagement::Quality::Medium;
    engagement::Group group_ = engagement::Group::N;
    // The length of engagement given [in], for the thread it was given for.
    std::optional<double> length_;
    QString lengthThread_;
};

// The details window; nullptr until it is first opened.
extern TForm3* Form3;

namespace szczegoly {

// The main window's one hook: called after each of its handlers with what the handler did to
// the thread (a thread it computed, none, or the last one kept) and the active page's family.
void MainWindowChanged(const family::Effect& effect, const details::Family* family);

// The main window's keys: Ctrl+D opens the details window; Ctrl+C copies the designation and
// the result rows, unless the size text has a selection, which it copies as usual.
void InstallKeys(TForm1* form);

// What Ctrl+C puts on the clipboard in the main window; empty while no thread is computed.
QString MainWindowText();

} // namespace szczegoly
