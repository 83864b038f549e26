#pragma once
// The thread's details window: limits of size of screw and nut for the chosen classes, tap
// drill, stress area, the check over three wires and a designation to paste. One window,
// modeless, made on first use; it follows what the main window has computed.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "families/family.h"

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

    // Everything the window shows, as the plain text that Copy puts on the clipboard.
    QString ReportText() const;

    void CopyButtonClick(QObject* Sender);
    void ExternalClassChange(QObject* Sender);
    void InternalClassChange(QObject* Sender);

    // Shows the thread the main window has computed last, or the prompt.
    void Refresh();

    // Creates the window on first use, else raises it.
    static void Open();

protected:
    // Closed, the window does not follow the main window: shown again, it catches up.
    void showEvent(QShowEvent* event) override;

private:
    // The family of the thread shown last: a class the user chose stays only within it.
    const details::Family* shownFamily_ = nullptr;
};

// The details window; nullptr until it is first opened.
extern TForm3* Form3;

namespace szczegoly {

// The main window's one hook: called after each of its handlers with what the handler did to
// the thread (a thread it computed, none, or the last one kept) and the active page's family.
void MainWindowChanged(const family::Effect& effect, const details::Family* family);

// The classes a found designation gave, for the thread the main window computed last: the
// details window chooses them, now or when it is first shown (empty: that side as it is).
void TakeClasses(const QString& screwClass, const QString& nutClass);

// The main window's keys: Ctrl+D opens the details window; Ctrl+C copies the designation and
// the result rows, unless the size text has a selection, which it copies as usual.
void InstallKeys(TForm1* form);

// What Ctrl+C puts on the clipboard in the main window; empty while no thread is computed.
QString MainWindowText();

} // namespace szczegoly
