/*
 * Edits and describes the weapon list and the custom features of a design record. An entry counts
 * as fitted by its count alone, and the searches for a free entry, a neighbour or the whole list
 * all go through that one test. Both ways of fitting a weapon end in the same step, which takes
 * the first free entry. The edits touch only the record handed in: undo and settled figures come
 * from making them inside DesignSession::change.
 */
#include "motoria/model/fitted_weapons.h"

#include "motpost/model/slot_fields.h"
#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"

#include <utility>

namespace motoria {
namespace {

namespace extra = motpost::weapon_extra;
using motpost::table_size::weapons;

std::size_t at(int entry) {
    return static_cast<std::size_t>(entry);
}

// Entries run from 1 to `weapons`, both included; element 0 of the array is not an entry.
bool fitted(const motpost::DesignRecord& design, int entry) {
    return design.weapons[at(entry)].count > 0;
}

// The fitted entry next to `entry` in that direction, or none.
std::optional<int> neighbour(const motpost::DesignRecord& design, int entry, Direction direction) {
    const int step = direction == Direction::up ? -1 : 1;
    // Empty entries are passed over: with weapons at 1 and 4 only, going up from 4 finds 1, and
    // going down from 4 runs past the end and finds none.
    for (int other = entry + step; other >= 1 && other <= weapons; other += step) {
        if (fitted(design, other)) {
            return other;
        }
    }
    return std::nullopt;
}

std::string level_text(std::string_view what, float level) {
    return level > 0 ? ", " + std::string(what) + " " + standutl::number_bare(level) : "";
}

} // namespace

std::vector<int> fitted_weapon_entries(const motpost::DesignRecord& design) {
    std::vector<int> entries;
    for (int entry = 1; entry <= weapons; ++entry) {
        if (fitted(design, entry)) {
            entries.push_back(entry);
        }
    }
    return entries;
}

std::optional<int> free_weapon_entry(const motpost::DesignRecord& design) {
    for (int entry = 1; entry <= weapons; ++entry) {
        if (!fitted(design, entry)) {
            return entry;
        }
    }
    return std::nullopt;
}

std::optional<int> fit_weapon(motpost::DesignRecord& design, const motpost::WeaponRecord& weapon) {
    const std::optional<int> entry = free_weapon_entry(design);
    if (entry) {
        motpost::WeaponRecord& fitted_weapon = design.weapons[at(*entry)];
        fitted_weapon = weapon;
        // Set after the copy, which would otherwise bring the table's own count; being above 0, it
        // marks the entry as taken.
        fitted_weapon.count = 1;
    }
    return entry;
}

std::optional<int> fit_typed_weapon(motpost::DesignRecord& design, std::string_view name) {
    motpost::WeaponRecord weapon;
    weapon.name = standutl::fit_width(name, motpost::weapon_name_width);
    return fit_weapon(design, weapon);
}

// Each later entry moves one place forward, so numbers a caller holds for entries behind the
// removed one are one too high afterwards. For the last entry the loop does not run and the entry
// is just blanked.
void remove_weapon(motpost::DesignRecord& design, int entry) {
    for (int later = entry; later < weapons; ++later) {
        design.weapons[at(later)] = design.weapons[at(later + 1)];
    }
    design.weapons[at(weapons)] = motpost::WeaponRecord{};
}

int move_weapon(motpost::DesignRecord& design, int entry, Direction direction) {
    const std::optional<int> other = neighbour(design, entry, direction);
    if (!other) {
        return entry;
    }
    std::swap(design.weapons[at(entry)], design.weapons[at(*other)]);
    return *other;
}

std::string weapon_summary(const motpost::WeaponRecord& weapon,
                           const motpost::Catalogue& catalogue) {
    std::string line =
        standutl::trim_trailing_blanks(weapon.name) + " x " + standutl::number_bare(weapon.count);
    // The mount is stored among the weapon's figures and serves as an index; one the catalogue
    // does not contain is left out of the line.
    const int mount = motpost::table_index(weapon.extras[extra::mount]);
    if (catalogue.mount_types.contains(mount)) {
        line += ", " + standutl::trim_trailing_blanks(catalogue.mount_types.at(mount).name);
    }
    return line + level_text("guide", weapon.extras[extra::laser_guide]) +
           level_text("stabilizer", weapon.extras[extra::stabilizer]);
}

// The other features keep their numbers; nothing closes up as it does for weapons.
void remove_feature(motpost::DesignRecord& design, int feature) {
    design.custom_features[at(feature)] = motpost::SlotRecord{};
}

std::string feature_summary(const motpost::SlotRecord& feature) {
    const std::string name = standutl::trim_trailing_blanks(feature.name);
    // A name without a number, or a number without a name, still gets the full line.
    if (name.empty() && feature[motpost::number_fitted] == 0) {
        return "(empty)";
    }
    return name + " x " + standutl::number_bare(feature[motpost::number_fitted]) + ", " +
           standutl::number_bare(feature.volume) + " kl, " + standutl::number_bare(feature.weight) +
           " tons, Cr " + standutl::number_bare(feature.cost) + ", " +
           standutl::number_bare(feature.power) + " MW each";
}

} // namespace motoria
