// The design file (.MTD): a plain text file of one value a line, lines ended by CR LF, that the
// main design program of the family reads and writes as well. In order:
//
//   design name (30 characters); TL (a whole number); available volume, lift and power;
//   the count of design slots (37), then per slot name, code, value1-value5, volume, weight,
//   cost, power (a file of 21 slots or fewer leaves out value4 and value5);
//   the count of sensor choices (77) and the choices; the same for the communicators (33);
//   the count of weapons (15), then per weapon count, name, volume, weight, cost, power, pen,
//   att, damage, max_range, rof, sig, max_target, danger, spare and extras 1-4;
//   the count of environment choices (8) and the choices; 4 and the vehicle crew by role;
//   the count of weapon accessory choices (10) and the choices;
//   the count of custom features (10), then per feature the lines of a design slot;
//   the armour of faces 1-6.
//
// The last two sections came later: a file that ends before them is an older design. A real is
// written in the form that reads back to the same 32-bit value; a text is written whole at its
// width. On reading, a number is the numeric value of its line, a text is its line or its first
// item (up to a comma, or a quoted field), cut or padded to the width, and every count is limited
// to its table, so that a list longer than its table runs on into the next section as the other
// program reads it too.
#pragma once

#include "motpost/model/design_record.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace motpost {

// A file that is no whole design file: it ends inside the first thirteen sections (or inside a
// later one it has begun), a count line holds no number, or a real does not fit in 32 bits.
struct DesignFileError : std::runtime_error {
    DesignFileError(const std::string& message, int line)
        : std::runtime_error(message), line(line) {}
    int line; // the line, counted from 1, that is missing or wrong
};

// The lines of the design's file: every entry of every table, used or not.
std::vector<std::string> design_file_lines(const DesignRecord& design);

// Writes the design's file through a temporary file and a rename. Throws standutl::DiskError;
// the old file then stands as it was.
void write_design_file(const std::filesystem::path& path, const DesignRecord& design);

// Reads a design file's lines into a design that the reset has prepared, then takes the craft
// crew from slot 33 and clears slots 23-33 of a vehicle. Throws DesignFileError, naming
// `file_name` and the line; the design is then half read, so read into a copy.
void read_design_lines(const std::vector<std::string>& lines, std::string_view file_name,
                       DesignRecord& design);

// The same from a file. Throws standutl::DiskError when it cannot be read.
void read_design_file(const std::filesystem::path& path, std::string_view file_name,
                      DesignRecord& design);

} // namespace motpost
