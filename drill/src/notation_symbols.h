// The characters and numbers of the drill sheet's notation, shared by the
// equation texts and the worked solutions.
#pragma once

#include <cstdlib>
#include <string>

namespace drill {

inline constexpr const char* kChi = "χ";      // U+03C7
inline constexpr const char* kY = "ｙ";       // U+FF59
inline constexpr const char* kZ = "ｚ";       // U+FF5A
inline constexpr const char* kPlus = "＋";    // U+FF0B
inline constexpr const char* kMinus = "－";   // U+FF0D
inline constexpr const char* kEquals = "＝";  // U+FF1D
inline constexpr const char* kTimes = "×";    // U+00D7
inline constexpr const char* kOpen = "（";    // U+FF08
inline constexpr const char* kClose = "）";   // U+FF09

// A number's magnitude in ASCII digits; its sign is written apart, as a
// fullwidth "－", where the notation wants one.
inline std::string Digits(int value)
{
    return std::to_string(std::abs(value));
}

}  // namespace drill
