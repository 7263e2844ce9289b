// The profile of a design: the text summary (.MTP) that the referee reads, prints or views, one
// label column of 16 characters and the figures after it, section by section. A save writes it
// beside the design file; a batch that builds the help-source files makes it one topic of the
// help-source file instead and adds the design's name to its class's index there. Either way the
// profile's entry in the directory's description list is set.
#pragma once

#include "motpost/files/save_files.h"
#include "motpost/model/design_record.h"
#include "standutl/context.h"

#include <string>
#include <string_view>
#include <vector>

namespace motpost {

// How a save writes the profile: index mode 1 makes it a help-source topic, any other value
// (0 from the menu, 2 in a batch without help-source files) writes the profile file.
namespace index_mode {
inline constexpr int menu_save = 0;
inline constexpr int help_source = 1;
inline constexpr int batch_save = 2;
} // namespace index_mode

// The name with its last three characters replaced: "A:\TANK.MTD" gives "A:\TANK.MTP" for "MTP".
// A letter goes in the case of the one it replaces, so that a design's files spelt as
// "jeep2.mtd" are "jeep2.mtp" and "jeep2.mtn", and sort together on a host that minds the case.
std::string with_last_three(std::string_view name, std::string_view replacement);
inline std::string profile_name_of(std::string_view design_file) {
    return with_last_three(design_file, "MTP");
}
inline std::string notes_name_of(std::string_view design_file) {
    return with_last_three(design_file, "MTN");
}

// The sections of the profile, from the identification line to the custom features, for a
// design that has just been recalculated. Lines are in code page 437, without line ends.
std::vector<std::string> profile_sections(const DesignRecord& design, const Catalogue& catalogue);

// The profile's sections, each from the line that carries its label ("HULL:", the class's "ID:"
// on the identification line) to the line before the next label; profile_sections in order.
struct ProfileSection {
    std::string label;
    std::vector<std::string> lines; // whole lines, the label column included
};
std::vector<ProfileSection> profile_by_section(const DesignRecord& design,
                                               const Catalogue& catalogue);

// A row of the profile's weapons table, cell by cell as the profile writes them: the name (25
// characters), "E" for a weapon carried outside a craft, the number, penetration/attenuation,
// damage, maximum range, maximum targets, danger, signature, rate of fire, and the mount, laser
// guide and stabilizer written below the row ("" for none).
struct WeaponRow {
    std::string name;
    std::string mark;
    std::string number;
    std::string pen_att;
    std::string damage;
    std::string max_range;
    std::string max_target;
    std::string danger;
    std::string sig;
    std::string rof;
    std::string accessories;
};
std::vector<WeaponRow> weapon_rows(const DesignRecord& design, const Catalogue& catalogue);

// The lines of the notes that the profile copies: those that hold more than blanks.
std::vector<std::string> copied_notes(const std::vector<std::string>& notes);

// The start of the profile's footer, before "  on " and the date: "Craft designed by MOTORIA
// v 3.2 ", with the main design program's version.
std::string designed_by(const DesignRecord& design);

// The whole profile text as written: in index mode 1 the topic's context line first; the
// sections; an empty line and the copied notes when there are notes; the footer with the main
// design program's version and today's date; in index mode 1 the three link lines.
std::vector<std::string> profile_lines(standutl::Context& context, const DesignRecord& design,
                                       const Catalogue& catalogue,
                                       const std::vector<std::string>* notes, int index_mode);

// The help index line of a design: "\a\b" + name + "\b\v" + name, the name 30 characters wide.
std::string class_index_line(const DesignRecord& design);

// The description of a design's files in the description list: the name, " TL" and its digit,
// the class in brackets and the fit mark (" √" or " No").
std::string design_description(const DesignRecord& design);

// The profile step of a save: recalculates the design, writes the profile of the design file
// (its own copy of the name made the profile name; the design's file name is not changed), in
// index mode 1 as a help-source topic with the class index line, and sets the profile's
// description. The files go where `files` puts them. Throws standutl::DiskError when the profile
// cannot be written.
void write_profile(standutl::Context& context, DesignRecord& design, Catalogue& catalogue,
                   std::string_view design_file, int index_mode, SaveFiles& files);

} // namespace motpost
