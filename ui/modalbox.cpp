/*
 * Runs a critical-icon message box in a nested event loop, whatever kind the caller passes.
 */
#include "ui/modalbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace errorbox {

void ShowModalBox(Kind, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // Escape or closing the box counts as pressing OK.
    box.setEscapeButton(ok);
    box.exec();
}

} // namespace errorbox
