#include "ui/settings.h"

#include "families/table.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace settings {

namespace {

QSettings* g_store = nullptr;

// Qt's reader complains on standard error of a damaged value, when the file is read and when the
// value is: the file is the program's own business, read in silence.
class Quiet {
public:
    Quiet() : previous_(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
    ~Quiet() { qInstallMessageHandler(previous_); }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    QtMessageHandler previous_;
};

QSettings& Store()
{
    if (g_store == nullptr) {
        // On Linux the native format is an INI file under XDG_CONFIG_HOME (else ~/.config).
        const Quiet quiet;
        g_store = new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tarnex"),
                                QStringLiteral("tarnex"), QCoreApplication::instance());
        // Half a file is no better than none: the defaults, and the next choice rewrites it.
        if (g_store->status() != QSettings::NoError)
            g_store->clear();
        QObject::connect(g_store, &QObject::destroyed, [] { g_store = nullptr; });
    }
    return *g_store;
}

} // namespace

QVariant Value(const QString& key)
{
    QSettings& store = Store();
    const Quiet quiet;
    return store.value(key);
}

void SetValue(const QString& key, const QVariant& value)
{
    if (Value(key) != value)
        Store().setValue(key, value);
}

QString FamilyKey(const details::Family* family, const QString& name)
{
    for (const family::Descriptor* d : family::All())
        if (&d->details == family)
            return QStringLiteral("%1/%2").arg(QLatin1String(d->id), name);
    return {};
}

bool RestoreGeometry(QWidget* window, const QString& key)
{
    const QByteArray kept = Value(key).toByteArray();
    if (kept.isEmpty() || !window->restoreGeometry(kept))
        return false;
    // A place on a screen that is gone, or a size no screen holds now, is dropped.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(window->frameGeometry().topLeft()) &&
            window->width() <= screen->availableGeometry().width() &&
            window->height() <= screen->availableGeometry().height())
            return true;
    return false;
}

void SaveGeometry(const QWidget* window, const QString& key)
{
    SetValue(key, window->saveGeometry());
}

void Forget()
{
    Store().clear();
    Store().sync();
}

} // namespace settings
