#pragma once
// Shared by the fuzz targets: property failures, the failures a user may meet, and a private
// working directory holding copies of data/ so that no run ever touches the source tree.

#include <QString>
#include <QStringList>

#include <exception>
#include <string>

namespace fuzzing {

// Reports a broken property and aborts, so that libFuzzer keeps the input as a crash.
[[noreturn]] void Fail(const char* what, const QString& detail = QString());

// The messages that may end an event, by where the failure came from.
enum class Source { DataFile, Picture, Arithmetic };
bool IsAllowedFailure(const std::string& message, Source source);

// Checks the exception being handled: one of ours, with an allowed message; otherwise Fail().
// Returns its message.
std::string CheckCurrentFailure(Source source);

// Creates the application (offscreen) once, makes a fresh temporary directory holding copies
// of data/ the working directory, and pins the Polish decimal comma.
void StartApplication();

// Replaces a file of the working directory with the given bytes.
void WriteFile(const char* name, const unsigned char* data, std::size_t size);

// Every box that a handler shows is recorded here instead of waiting for a click.
const QStringList& Boxes();
void ClearBoxes();

} // namespace fuzzing
