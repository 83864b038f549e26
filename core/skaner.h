#pragma once
// The shared toolkit of the families' designation grammars: a scanner that walks a text left to
// right, and the pieces that several families write alike (numbers, inch fractions, the letters
// of tolerance classes, the group of the length of engagement). Which forms make a designation
// is each family's own business.

#include "core/oznaczenie.h"

#include <QChar>
#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QString>

namespace skaner {

// Walks the text left to right; each step takes one expression at the current place or leaves
// the place where reading stopped.
class Scanner {
public:
    explicit Scanner(const QString& text) : text_(text) {}

    // Whether `re` matches here (blanks before it skipped), without taking it.
    bool Sees(const QRegularExpression& re) const;
    // Takes `re` here (blanks before it skipped); its captures stay in Last().
    bool Take(const QRegularExpression& re);
    bool AtEnd();
    const QRegularExpressionMatch& Last() const { return last_; }
    // The text from where reading stopped, without its blanks.
    QString Rest() const { return text_.mid(pos_).trimmed(); }

private:
    qsizetype Here() const;

    const QString& text_;
    qsizetype pos_ = 0;
    QRegularExpressionMatch last_;
};

QRegularExpression Re(const QString& pattern, bool anyCase = false);
QRegularExpression Re(const char* pattern, bool anyCase = false);

// A number with a decimal comma or point, at most 5 whole digits and 6 decimals: one capture.
extern const char* const kNumber;
// A whole number and a fraction (after a blank or a hyphen, "1 1/4", "1-1/4", or a fraction
// character, "1¼"), a fraction ("3/8", "⅜"), or a whole number, without leading zeros: five
// captures (whole, numerator, denominator, fraction character; or the whole number alone).
extern const char* const kFraction;

// A number as written, with a decimal comma or point.
double Number(const QString& text);

// The number as the size lists write it: decimal comma, no trailing zeros.
QString ListText(double value);

// A fraction captured by kFraction from capture `first` on: its text as the lists write it
// ("1 1/2", "3/4", "1") and its value; `whole` tells a whole number alone.
struct Fraction {
    QString text;
    double value = 0;
    bool whole = false;
};
Fraction TakeFraction(const QRegularExpressionMatch& m, int first);

// "LH" of a left-hand thread, after a hyphen or a blank or none ("7LH", "-LH", " LH").
bool TakeLeftHand(Scanner& s);

// The classes of a family's designations, from the letters of its screw's and its nut's
// tolerance positions: "-6H/6g", "-6g", "-5g6g", "-6H", "-4H5H", also after a blank instead
// of the hyphen and with the screw's class first ("-6g/6H"); then a group of the length of
// engagement "-S", "-N", "-L".
class ClassForms {
public:
    ClassForms(const char* screwLetters, const char* nutLetters);

    struct Taken {
        QString screw, nut;
        QChar length; // null: none written
    };
    Taken Take(Scanner& s) const;

private:
    QRegularExpression fit_, screwFirst_, screwOnly_, nutOnly_;
};

// Where reading stopped, as a refusal's part.
oznaczenie::Reading Stopped(const Scanner& s);
// The designation where the whole text is read, else where reading stopped.
oznaczenie::Reading Finish(Scanner& s, const oznaczenie::Designation& d);

// The form "<letters> <number>" (Pg 21, PG 13.5), for a family whose designations begin with
// `letters` (a pattern, any case) and a digit; its size is `prefix` and the number as the lists
// write it. None when the text does not begin so.
std::optional<oznaczenie::Reading> ReadLettersAndNumber(const QString& text, const char* letters,
                                                        const QString& prefix);

// The form "<letters> <diameter> [× <pitch>] [× <length>] [LH] [classes] [LH]" (M10x1,25-6g,
// Tr 40x7LH-7e, M16x1,5x40), for a family whose designations begin with `head` and name the
// size by `letters` (patterns, any case). A parts list's bolt length follows the pitch; where
// the pitch may be left out, a single number as large as the diameter or more is that length
// (no thread has such a pitch: M8x20). A multi-start lead and pitch ("12(P6)", "12 P6") is
// a form known but not covered. None when the text does not begin with `head`.
std::optional<oznaczenie::Reading> ReadDiameterAndPitch(const QString& text, const char* head, const char* letters,
                                                        bool pitchRequired, const ClassForms& classes);

} // namespace skaner
