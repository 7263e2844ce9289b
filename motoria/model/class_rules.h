// What each craft class can have: its drive types (1-16 for a vehicle, 17-33 for an aircraft,
// 34-38 for a helicopter, which also has a rotor arrangement), the seats (slots 17-19) and four
// crew roles of a ground vehicle or the accommodation (slots 24-31) and five crew roles of a
// craft; and what a change of class clears: the slots and crew that only the other classes use.
#pragma once

#include "motpost/model/design_record.h"

#include <string>
#include <vector>

namespace motoria {

struct EntryRange {
    int first;
    int last;
    bool contains(int entry) const { return entry >= first && entry <= last; }
};

// The drive types a class may have.
EntryRange drive_types_of(int craft_class);

// The catalogue's names of the classes, vehicle to helicopter, as a choice offers them.
std::vector<std::string> class_names(const motpost::Catalogue& catalogue);

// True for an aircraft or a helicopter.
bool is_craft(int craft_class);

// The design made one of the class: what only the other classes use cleared (for a vehicle slots
// 23-33, as a load clears them; for a craft the seats and the vehicle crew), a drive the class
// cannot have taken out, and the configuration of a craft an airframe.
void change_class(motpost::DesignRecord& design, int craft_class);

// A new design of the class: the reset design, made one of the class.
void start_new_design(motpost::DesignRecord& design, int craft_class);

} // namespace motoria
