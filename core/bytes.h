#pragma once
// Little-endian field decoding for the data-file records. Fields are read from the record's
// bytes at their offsets, never by casting a struct, and every length byte is clamped to its
// field so that nothing outside the field is ever taken as text.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace bytes {

std::uint8_t GetU8(const std::uint8_t* record, std::size_t offset);
std::uint16_t GetU16(const std::uint8_t* record, std::size_t offset);
double GetDouble(const std::uint8_t* record, std::size_t offset);

// A length-prefixed Windows-1250 string: the length byte at `offset`, then up to `capacity`
// character bytes. A length above the capacity is cut to the capacity.
QString GetShortString(const std::uint8_t* record, std::size_t offset, std::size_t capacity);

// Windows-1250 to Unicode, one byte at a time.
QChar FromWindows1250(std::uint8_t byte);
// Unicode to Windows-1250; characters outside the code page give '?'.
std::uint8_t ToWindows1250(QChar ch);

void PutU8(std::uint8_t* record, std::size_t offset, std::uint8_t value);
void PutU16(std::uint8_t* record, std::size_t offset, std::uint16_t value);
void PutDouble(std::uint8_t* record, std::size_t offset, double value);
// Writes the length byte and the text's Windows-1250 bytes; the rest of the field stays as it is.
// Returns false, writing nothing, when the text does not fit `capacity` or holds a character
// that Windows-1250 lacks.
bool PutShortString(std::uint8_t* record, std::size_t offset, std::size_t capacity, const QString& text);

} // namespace bytes
