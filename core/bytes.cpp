/*
 * Converts between raw record bytes and C++ values: little-endian integers and doubles, and
 * length-prefixed Windows-1250 text. The numeric readers and writers are mirror pairs working at a
 * byte offset. Both text directions share one table, indexed directly to decode and searched to
 * encode. No function here learns the record's size, so the caller must pass offsets whose whole
 * field lies inside the buffer.
 */
#include "core/bytes.h"

#include <QtEndian>

#include <bit>

namespace bytes {

namespace {

// Upper half of Windows-1250 (0x80 to 0xFF). The five unassigned bytes map to the C1 code point
// of the same value, as the system codec does.
// clang-format off
constexpr char16_t kUpper[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
// clang-format on

} // namespace

std::uint8_t GetU8(const std::uint8_t* record, std::size_t offset)
{
    return record[offset];
}

std::uint16_t GetU16(const std::uint8_t* record, std::size_t offset)
{
    // Reads through a byte pointer, so the offset need not be aligned. The bytes 34 12 give
    // 0x1234.
    return qFromLittleEndian<quint16>(record + offset);
}

double GetDouble(const std::uint8_t* record, std::size_t offset)
{
    // The byte order is settled on the integer first; only then are the bits taken as a double, so
    // NaNs keep their exact pattern.
    return std::bit_cast<double>(qFromLittleEndian<quint64>(record + offset));
}

QChar FromWindows1250(std::uint8_t byte)
{
    if (byte < 0x80)
        return QChar(static_cast<char16_t>(byte));
    // The table starts at 0x80: byte 0xB9 reads entry 57, which is U+0105.
    return QChar(kUpper[byte - 0x80]);
}

std::uint8_t ToWindows1250(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u < 0x80)
        return static_cast<std::uint8_t>(u);
    // The table's values are distinct, so at most one entry matches: U+0105 is found at 57 and
    // gives back 0xB9.
    for (int i = 0; i < 128; ++i)
        if (kUpper[i] == u)
            return static_cast<std::uint8_t>(0x80 + i);
    // A real question mark also encodes to this byte, so the result alone does not reveal a
    // failure.
    return '?';
}

QString GetShortString(const std::uint8_t* record, std::size_t offset, std::size_t capacity)
{
    std::size_t length = record[offset];
    if (length > capacity)
        length = capacity;
    QString text;
    text.reserve(static_cast<qsizetype>(length));
    for (std::size_t i = 0; i < length; ++i)
        text.append(FromWindows1250(record[offset + 1 + i]));
    return text;
}

void PutU8(std::uint8_t* record, std::size_t offset, std::uint8_t value)
{
    record[offset] = value;
}

void PutU16(std::uint8_t* record, std::size_t offset, std::uint16_t value)
{
    qToLittleEndian<quint16>(value, record + offset);
}

void PutDouble(std::uint8_t* record, std::size_t offset, double value)
{
    qToLittleEndian<quint64>(std::bit_cast<quint64>(value), record + offset);
}

bool PutShortString(std::uint8_t* record, std::size_t offset, std::size_t capacity, const QString& text)
{
    // One UTF-16 unit becomes one byte, so size() is the byte count. The capacity must not exceed
    // 255, because the length is stored in a single byte.
    if (static_cast<std::size_t>(text.size()) > capacity)
        return false;
    // A character outside the code page comes back as '?' and differs from itself, while a real
    // '?' survives the round trip. The whole text is checked before the first write.
    for (QChar ch : text)
        if (FromWindows1250(ToWindows1250(ch)) != ch)
            return false;
    record[offset] = static_cast<std::uint8_t>(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        record[offset + 1 + static_cast<std::size_t>(i)] = ToWindows1250(text.at(i));
    return true;
}

} // namespace bytes
