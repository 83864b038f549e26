#pragma once
// What the main window tells assistive technology, and the Polish texts of Qt's own widgets.

class QWidget;

namespace accessibility {

// Makes the window's labels answer with their row's caption and value; once per program.
void InstallLabelNames();

// Names every control of `form` that has no caption of its own (found by objectName).
void NameControls(QWidget* form);

// Installs Qt's own Polish texts when they are there; true if they were.
bool LoadQtTranslations();

} // namespace accessibility
