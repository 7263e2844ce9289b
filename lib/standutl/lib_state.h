// The shared library state of one program: the menus' defaults and results, mode words, the
// last directory of the file selector and the list colours. Callers set the default in it,
// call a routine, and read the result from it.
#pragma once

#include <string>

namespace standutl {

struct LibState {
    double menu_choice = 0; // in: the option to highlight first; out: the chosen option
    std::string menu_word;  // in: a mode word ("RANDOM", "RADIO", ...); out: the chosen text
    std::string key_word;   // how a list or key wait was left ("TAB", "ESC", ...)
    std::string last_dir;   // the directory of the file selector's last choice
    int list_fg = 0;        // colours of the option list's entries; 0 means the default
    int list_bg = 0;
    std::string file_pattern;
    std::string colour_scheme;  // "MONO" for the monochrome look of the field editor
    bool automatic_run = false; // a batch runs without questions

    bool operator==(const LibState&) const = default;
};

} // namespace standutl
