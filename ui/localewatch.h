#pragma once
// The system announces a change of its regional settings to the application; the decimal
// separator of every shown number follows it.

#include <QObject>

class LocaleWatcher : public QObject {
public:
    // Watches `application` for the announcement.
    explicit LocaleWatcher(QObject* application);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* application_;
};
