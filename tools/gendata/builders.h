#pragma once
// Each data file is built from a text table kept in tools/tables. A builder returns the file's
// bytes, or throws std::runtime_error naming the line of the table that is wrong.

#include <QByteArray>
#include <QString>

namespace gendata {

QByteArray BuildMetric(const QString& table);
QByteArray BuildTrapezoidal(const QString& table);
QByteArray BuildInch(const QString& table);
QByteArray BuildPipeG(const QString& table);
QByteArray BuildTube(const QString& table);
QByteArray BuildTaperR(const QString& table);
QByteArray BuildNpt(const QString& table);

struct DataFile {
    const char* table;  // in tools/tables
    const char* output; // in data/
    QByteArray (*build)(const QString& table);
};

inline constexpr DataFile kDataFiles[] = {
    {"metryczne.txt", "metryczne.dan", BuildMetric},
    {"trapezowe.txt", "trapezowe.dan", BuildTrapezoidal},
    {"calowe.txt", "calowe.dan", BuildInch},
    {"rurowe_G.txt", "rurowe_G.dan", BuildPipeG},
    {"rur_instalac.txt", "rur_instalac.dan", BuildTube},
    {"rurowe_R.txt", "rurowe_R.dan", BuildTaperR},
    {"npt.txt", "npt.dan", BuildNpt},
};

} // namespace gendata
