#pragma once
// The thread's details window: limits of size of screw and nut for the chosen classes, tap
// drill, stress area, the check over three wires and a designation to paste. One window,
// modeless, made on first use; it follows what the main window has computed.

#include "core/details.h"
#include "core/engagement.h"
#include "ui/sheetviews.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QString>
#include <QWidget>

#include <optional>

#include "families/family.h"

namespace sheet {
class LimitsView;
class ZonesView;
} // namespace sheet

class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent);
    ~TForm3() override;

    QComboBox* ExternalClass = nullptr;
    QComboBox* InternalClass = nullptr;
    QPushButton* CopyButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* PdfButton = nullptr;
    // The report's lines above the limits table (the designation and the basic values), and
    // below it (stress area, drill, wires).
    QLabel* Content = nullptr;
    QLabel* Notes = nullptr;
    sheet::LimitsView* LimitsTable = nullptr;
    sheet::ZonesView* Zones = nullptr;
    // The report, the limits table, the notes and the zones, scrolled in a short window.
    QScrollArea* ReportArea = nullptr;
    // Beside a class box: the class the user chose where this thread does not offer it.
    QLabel* ExternalNote = nullptr;
    QLabel* InternalNote = nullptr;
    // A left-hand thread: its designations carry LH (families whose designations write it).
    QCheckBox* LeftHand = nullptr;
    // Metric threads: the quality wanted and the group of the length of engagement, which pick
    // the recommended classes. Inch threads: the length of engagement in the page's unit, and
    // the line that refuses a text that is not one.
    QComboBox* Quality = nullptr;
    QComboBox* EngagementGroup = nullptr;
    QLineEdit* EngagementLength = nullptr;
    QLabel* EngagementLengthError = nullptr;
    // Metric threads: a length of engagement [mm], which chooses the group as the box does.
    QLineEdit* MetricLength = nullptr;
    QLabel* MetricLengthError = nullptr;

    // Everything the window shows, as the plain text that Copy puts on the clipboard.
    QString ReportText() const;

    void CopyButtonClick(QObject* Sender);
    void ExternalClassChange(QObject* Sender);
    void InternalClassChange(QObject* Sender);
    void LeftHandClick(QObject* Sender);
    void QualityChange(QObject* Sender);
    void EngagementGroupChange(QObject* Sender);
    void EngagementLengthChange(QObject* Sender);
    void MetricLengthChange(QObject* Sender);
    // The system's print dialog, then the sheet on the printer chosen.
    void PrintButtonClick(QObject* Sender);
    // A file dialog proposing the designation as the name; the sheet is written when accepted.
    void PdfButtonClick(QObject* Sender);
    // Writes the sheet of the thread shown; a failure gets one box naming the file and the reason.
    // SavePdf, the PDF button's, also keeps the folder for its next dialog.
    bool SavePdf(const QString& file);
    bool WritePdfFile(const QString& file);
    // What the window shows now, for the sheet.
    const details::Report& ShownReport() const { return report_; }

    // Shows the thread the main window has computed last, or the prompt.
    void Refresh();

    // Creates the window on first use, else raises it.
    static void Open();

protected:
    // Ctrl+C in the length field without a selection: the report, as everywhere in the window.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Closed, the window does not follow the main window: shown again, it catches up.
    void showEvent(QShowEvent* event) override;

private:
    void ShowReport(const details::Report& report);
    // The quality or group changed: each side takes the class recommended for its position.
    void TakeRecommendedClasses();
    void ShowEngagement(bool rewriteLength);
    // The thread shown, with the quality, group and length chosen here.
    details::Thread ChosenThread() const;
    void Place();
    // The size that shows everything without scrolling.
    QSize PreferredSize() const;
    void ExternalClassChosen();
    void InternalClassChosen();

    // The classes the user chose last, per family: a thread that does not offer one shows its
    // fallback, and the next thread that offers it shows it again.
    struct Chosen {
        QString screw, nut;
    };
    // The family's choice, as an earlier run kept it until one is made in this run.
    Chosen& ChosenOf(const details::Family* family);
    void KeepChosen(const details::Family* family);
    QHash<const details::Family*, Chosen> chosen_;
    details::Report report_;
    engagement::Quality quality_ = engagement::Quality::Medium;
    engagement::Group group_ = engagement::Group::N;
    bool leftHand_ = false;
    // The length of engagement given [in], for the thread it was given for.
    std::optional<double> length_;
    // The metric length typed [mm], for the thread it was typed for.
    std::optional<double> metricLength_;
    QString metricLengthThread_;
    QString lengthThread_;
    QPoint placed_;
    QSize placedSize_;
    bool placing_ = false;
    bool movedByUser_ = false;
};

// The details window; nullptr until it is first opened.
extern TForm3* Form3;

namespace szczegoly {

// The main window's one hook: called after each of its handlers with what the handler did to
// the thread (a thread it computed, none, or the last one kept) and the active page's family.
void MainWindowChanged(const family::Effect& effect, const details::Family* family);

// What a found designation asks for, for the thread the main window computed last: the details
// window shows its classes, quality and group, now or when it is first shown, and titles the
// sheet by its part; the classes remembered for the family stay for the threads picked later.
void TakeClasses(const details::Asked& asked);

// The thread the main window computed last, and the family that computed it.
struct Shown {
    const details::Family* family;
    details::Thread thread;
    // What a found designation asks for: the thread shows it instead of the classes remembered
    // for the family (the user's own choices in the boxes update it). Its quality and group are
    // put in their boxes at the window's next refresh (`fresh`).
    std::optional<details::Asked> asked;
    bool fresh = false;
};

// What the main window shows now; nullptr while it shows no thread.
const Shown* LastThread();
// A new main window has computed nothing yet.
void Forget();

} // namespace szczegoly
