// Keys as the programs see them: one character for an ordinary key, or two for an extended key
// (code 0, then the key's scan code).
#pragma once

#include "standutl/screen/screen_layer.h"

#include <string>

namespace standutl::keys {

inline std::string extended(unsigned char scan_code) {
    return std::string{'\0', static_cast<char>(scan_code)};
}

inline bool is_extended(const std::string& key) {
    return key.size() == 2 && key[0] == '\0';
}

// Ordinary keys.
inline const std::string backspace{"\x08"};
inline const std::string tab{"\x09"};
inline const std::string enter{"\x0D"};
inline const std::string ctrl_q{"\x11"};
inline const std::string ctrl_y{"\x19"};
inline const std::string escape{"\x1B"};

// Extended keys, by scan code.
namespace scan {
inline constexpr unsigned char shift_tab = 15;
inline constexpr unsigned char f1 = 59;
inline constexpr unsigned char f3 = 61;
inline constexpr unsigned char f10 = 68;
inline constexpr unsigned char home = 71;
inline constexpr unsigned char up = 72;
inline constexpr unsigned char page_up = 73;
inline constexpr unsigned char left = 75;
inline constexpr unsigned char right = 77;
inline constexpr unsigned char end = 79;
inline constexpr unsigned char down = 80;
inline constexpr unsigned char page_down = 81;
inline constexpr unsigned char insert = 82;
inline constexpr unsigned char del = 83;
inline constexpr unsigned char shift_f1 = 84;
inline constexpr unsigned char ctrl_f1 = 94;
inline constexpr unsigned char ctrl_f3 = 96;
inline constexpr unsigned char ctrl_left = 115;
inline constexpr unsigned char ctrl_right = 116;
inline constexpr unsigned char ctrl_end = 117;
inline constexpr unsigned char ctrl_page_down = 118;
inline constexpr unsigned char ctrl_home = 119;
inline constexpr unsigned char ctrl_page_up = 132;
inline constexpr unsigned char f11 = 133;
inline constexpr unsigned char f12 = 134;
inline constexpr unsigned char ctrl_up = 141;
inline constexpr unsigned char ctrl_down = 145;
} // namespace scan

inline const std::string shift_tab = extended(scan::shift_tab);
inline const std::string f3 = extended(scan::f3);
inline const std::string f10 = extended(scan::f10);
inline const std::string home = extended(scan::home);
inline const std::string up = extended(scan::up);
inline const std::string page_up = extended(scan::page_up);
inline const std::string left = extended(scan::left);
inline const std::string right = extended(scan::right);
inline const std::string end = extended(scan::end);
inline const std::string down = extended(scan::down);
inline const std::string page_down = extended(scan::page_down);
inline const std::string insert = extended(scan::insert);
inline const std::string del = extended(scan::del);
inline const std::string ctrl_f3 = extended(scan::ctrl_f3);
inline const std::string ctrl_left = extended(scan::ctrl_left);
inline const std::string ctrl_right = extended(scan::ctrl_right);
inline const std::string ctrl_end = extended(scan::ctrl_end);
inline const std::string ctrl_home = extended(scan::ctrl_home);
inline const std::string ctrl_page_up = extended(scan::ctrl_page_up);
inline const std::string ctrl_page_down = extended(scan::ctrl_page_down);

} // namespace standutl::keys
