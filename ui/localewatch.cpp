/*
 * Re-reads the decimal separator when the application object itself gets a LocaleChange event; a
 * filter on the application sees other objects' events too.
 */
#include "ui/localewatch.h"

#include "core/separator.h"

#include <QEvent>

LocaleWatcher::LocaleWatcher(QObject* application) : QObject(application), application_(application)
{
    application->installEventFilter(this);
}

bool LocaleWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == application_ && event->type() == QEvent::LocaleChange)
        separator::ReadFromSystem();
    return QObject::eventFilter(watched, event);
}
