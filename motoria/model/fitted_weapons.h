// The weapons fitted to a design, as a list: a weapon fitted from the catalogue's table or typed
// in takes the first empty entry (an entry of count 0 is empty), a weapon removed closes the gap
// behind it, and a weapon moves up or down past its fitted neighbour, so that the order of the
// list is the order the profile shows. A custom feature removed is blank again.
#pragma once

#include "motpost/model/design_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace motoria {

// The entries of the weapons fitted, in their order.
std::vector<int> fitted_weapon_entries(const motpost::DesignRecord& design);

// The entry a new weapon would take, or none when all fifteen are fitted.
std::optional<int> free_weapon_entry(const motpost::DesignRecord& design);

// The weapon as the table gives it, one of it fitted; the entry it took, or none when the list
// is full (nothing changes).
std::optional<int> fit_weapon(motpost::DesignRecord& design, const motpost::WeaponRecord& weapon);
// A weapon of that name and no figures yet, to be typed in.
std::optional<int> fit_typed_weapon(motpost::DesignRecord& design, std::string_view name);

void remove_weapon(motpost::DesignRecord& design, int entry);

enum class Direction { up, down };
// The entry the weapon stands at afterwards (the same when it is first or last already).
int move_weapon(motpost::DesignRecord& design, int entry, Direction direction);

// One line of the weapons list: "Laser cannon x 2, Small turret, guide 3, stabilizer 2".
std::string weapon_summary(const motpost::WeaponRecord& weapon,
                           const motpost::Catalogue& catalogue);

void remove_feature(motpost::DesignRecord& design, int feature);
// "Winch x 1, .5 kl, .3 tons, Cr 4000, .002 MW each", or "(empty)".
std::string feature_summary(const motpost::SlotRecord& feature);

} // namespace motoria
