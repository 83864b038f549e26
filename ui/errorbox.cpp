/*
 * Words the program's error messages and hands them to one replaceable function, g_show. Input
 * errors go there as they are; exceptions first get the application title and a closing period.
 */
#include "ui/errorbox.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace errorbox {

namespace {

BoxFunction g_show;

void Show(Kind kind, const QString& caption, const QString& text)
{
    if (g_show) {
        g_show(kind, caption, text);
        return;
    }
    // No window has installed its box: the message still reaches the user.
    std::fprintf(stderr, "%s: %s\n", caption.toUtf8().constData(), text.toUtf8().constData());
}

} // namespace

void SetBoxFunction(BoxFunction show)
{
    g_show = std::move(show);
}

void ShowInputErrorBox(const QString& message)
{
    Show(Kind::InputError, QStringLiteral("Błąd"), message);
}

QString WithClosingPeriod(const QString& message)
{
    // An exclamation mark (33) sorts before the period (46) and stays last; a letter gets a
    // period.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString ApplicationTitle()
{
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (name.isEmpty())
        name = QCoreApplication::applicationName();
    return name.left(1) + name.mid(1).toLower();
}

void ShowException(const QString& message)
{
    Show(Kind::Exception, ApplicationTitle(), WithClosingPeriod(message));
}

void HandleCurrentException()
{
    try {
        // Rethrows the exception being handled to learn its type, so a call outside a catch block
        // would end the program.
        throw;
    } catch (const std::exception& failure) {
        ShowException(QString::fromUtf8(failure.what()));
    } catch (...) {
        ShowException(QStringLiteral("Unknown failure"));
    }
}

} // namespace errorbox
