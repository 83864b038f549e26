#pragma once
// What the main window tells assistive technology, and the Polish texts of Qt's own widgets.

class QWidget;

namespace accessibility {

// What the program's windows tell assistive technology; once per program. The windows answer
// as a frame (the main window) or dialogs, with their captions; the main window's labels with
// their row's caption and value; the combo boxes with their name, whatever their value.
void InstallLabelNames();

// Names every control of `form` that has no caption of its own (found by objectName).
void NameControls(QWidget* form);

// Installs Qt's own Polish texts when they are there; true if they were.
bool LoadQtTranslations();

} // namespace accessibility
