#pragma once
// Failures that end the handling of the current event. The message is what the user reads in
// the error box; the default exception handler adds the closing period.

#include <stdexcept>
#include <string>

namespace errors {

// File input: "File not found", "Read beyond end of file" or the system's error text.
class InOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Floating-point failures detected from the status flags.
class MathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Picture loading: cannot open the file, or not a bitmap.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kFileNotFound = "File not found";
inline constexpr const char* kReadBeyondEnd = "Read beyond end of file";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kOverflow = "Floating point overflow";
inline constexpr const char* kBitmapNotValid = "Bitmap image is not valid";

} // namespace errors
