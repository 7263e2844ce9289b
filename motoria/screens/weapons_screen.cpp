/*
 * Runs a menu over the weapons of a design. Each pass of its loop reads the fitted entries afresh
 * from the session, draws them with three further rows below, and acts on the row chosen. Two
 * numberings meet here: the row on the screen, and the entry, which indexes the design's weapons
 * array directly; the entries vector translates the first into the second. Fitting, moving and
 * removing go through session.change, whose callback hands the resulting entry back through a
 * captured local variable.
 */
#include "motoria/screens/weapons_screen.h"

#include "motoria/model/design_choices.h"
#include "motoria/model/fitted_weapons.h"
#include "motoria/screens/component_list.h"
#include "motoria/screens/dialogs.h"
#include "motoria/screens/group_screen.h"
#include "motoria/screens/screen_frame.h"
#include "standutl/format/text_util.h"

#include <optional>
#include <string>
#include <vector>

namespace motoria {
namespace {

// The list and the "above TL" marks both count their rows from here, so that a mark lands beside
// its weapon.
constexpr int first_row = 7;
constexpr int list_col = 2;
constexpr int mark_col = 70;
constexpr std::string_view title = "Weapons";
constexpr std::string_view keys =
    "Up/Down: move   Enter: change, move or remove   PgUp/PgDn or last entry: back";
constexpr std::string_view fit_entry = "Fit a weapon from the table";
constexpr std::string_view type_entry = "Type in a weapon";
constexpr std::string_view list_full = "All 15 weapons are fitted: remove one first";

// What Enter on a fitted weapon offers, on the option line.
enum class WeaponAction { change = 1, move_up, move_down, remove, keep };
// The order must follow WeaponAction: act_on_weapon casts the number of the chosen text straight
// to the enum. "Move down" is third here and move_down has the value 3.
const std::vector<std::string> weapon_actions = {"Change", "Move up", "Move down", "Remove",
                                                 "Keep"};

// Draws what surrounds the list; the rows' texts come afterwards from choose_from_list. The index
// k is the place in the list, not the weapon's entry, so a mark for the third weapon listed goes
// on row 7 + 2 = 9.
void draw_list(standutl::Context& context, const DesignSession& session,
               const std::vector<int>& entries) {
    draw_frame(context, session, title);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (weapon_above_tl(session.design(), session.catalogue(), entries[k])) {
            mark_above_tl(context.console, first_row + static_cast<int>(k), mark_col);
        }
    }
    show_keys(context, keys);
}

// The entry is itself the index into the weapons array, with no 1 taken off, unlike a number
// chosen from the catalogue's table.
std::string weapon_title(const DesignSession& session, int entry) {
    return "Weapon " + std::to_string(entry) + ": " +
           standutl::trim_trailing_blanks(
               session.design().weapons[static_cast<std::size_t>(entry)].name);
}

// Needs a free entry in the design, which show_weapons_screen checks first: the entry that comes
// back is dereferenced without a test.
void fit_from_table(standutl::Context& context, DesignSession& session) {
    if (session.catalogue().weapons.empty()) {
        tell(context, "The catalogue has no weapons table: type the weapon in");
        return;
    }
    const std::optional<int> chosen = choose_catalogue_weapon(context, session);
    if (!chosen) {
        return;
    }
    // The choice counts from 1 and the vector from 0, so choice 1 reads index 0. The record is
    // copied out before the design is changed.
    const motpost::WeaponRecord weapon =
        session.catalogue().weapons[static_cast<std::size_t>(*chosen - 1)];
    std::optional<int> entry;
    session.change([&](motpost::DesignRecord& design) { entry = fit_weapon(design, weapon); });
    show_weapon_screen(context, session, *entry);
}

// Has the same need of a free entry as fit_from_table. Either way of fitting ends on the new
// weapon's own screen, so that its fields can be set at once.
void type_in(standutl::Context& context, DesignSession& session) {
    const FieldAnswer answer =
        ask_on_prompt_row(context, "Name of the weapon: ", motpost::weapon_name_width);
    // An abandoned or empty answer returns before session.change, so the design is left as it was.
    if (answer.abandoned || answer.text.empty()) {
        return;
    }
    std::optional<int> entry;
    session.change(
        [&](motpost::DesignRecord& design) { entry = fit_typed_weapon(design, answer.text); });
    show_weapon_screen(context, session, *entry);
}

// Enter on a fitted weapon: the entry the list stands on afterwards.
int act_on_weapon(standutl::Context& context, DesignSession& session, int entry) {
    // A number that matches no enumerator runs past the switch and ends like "Keep", with the
    // entry unchanged.
    const auto action = static_cast<WeaponAction>(choose_on_line(context, weapon_actions));
    switch (action) {
    case WeaponAction::change:
        show_weapon_screen(context, session, entry);
        return entry;
    case WeaponAction::move_up:
    case WeaponAction::move_down: {
        const Direction direction =
            action == WeaponAction::move_up ? Direction::up : Direction::down;
        // The highlight is to follow the weapon, so the entry that move_weapon returns replaces
        // this one.
        int moved_to = entry;
        session.change([&](motpost::DesignRecord& design) {
            moved_to = move_weapon(design, entry, direction);
        });
        return moved_to;
    }
    // The number returned may now belong to another weapon or to none; the caller looks it up
    // again in the changed design.
    case WeaponAction::remove:
        session.change([&](motpost::DesignRecord& design) { remove_weapon(design, entry); });
        return entry;
    case WeaponAction::keep:
        break;
    }
    return entry;
}

} // namespace

void show_weapon_screen(standutl::Context& context, DesignSession& session, int entry) {
    // A weapon's record has more fields than one screen holds: they run on two pages.
    show_entry_pages(context, session,
                     choice_pages(weapon_title(session, entry), weapon_choices(entry)),
                     "Back to the weapons");
}

// The variable highlighted holds a row of the list, counted from 1, and lives outside the loop so
// that the cursor keeps its place when the screen is redrawn.
void show_weapons_screen(standutl::Context& context, DesignSession& session) {
    int highlighted = 1;
    for (;;) {
        // Read again on each pass, because the action before may have added, removed or moved a
        // weapon.
        const std::vector<int> entries = fitted_weapon_entries(session.design());
        draw_list(context, session, entries);
        std::vector<std::string> lines;
        for (const int entry : entries) {
            lines.push_back(weapon_summary(
                session.design().weapons[static_cast<std::size_t>(entry)], session.catalogue()));
        }
        // The order of these three rows is what the tests on fitted + 1 and fitted + 3 below rely
        // on. With 4 weapons fitted, row 5 fits from the table, row 6 types one in and row 7 goes
        // back.
        lines.emplace_back(fit_entry);
        lines.emplace_back(type_entry);
        lines.emplace_back(back_to_design_menu);
        const standutl::Choice answer =
            choose_from_list(context, lines, {first_row, list_col, highlighted, 0});
        const int fitted = static_cast<int>(entries.size());
        if (answer.kind != standutl::ChoiceKind::option || answer.number == fitted + 3) {
            return;
        }
        highlighted = answer.number;
        if (answer.number <= fitted) {
            const int moved_to = act_on_weapon(
                context, session, entries[static_cast<std::size_t>(answer.number - 1)]);
            // Turns the entry back into a row of the changed list: with entries 1, 2 and 4, entry
            // 4 is row 3. When no entry matches, as may happen after a removal, the row chosen
            // before stays highlighted.
            const std::vector<int> now = fitted_weapon_entries(session.design());
            for (std::size_t k = 0; k < now.size(); ++k) {
                if (now[k] == moved_to) {
                    highlighted = static_cast<int>(k) + 1;
                }
            }
        } else if (!free_weapon_entry(session.design())) {
            // Tested ahead of both ways of fitting, since each of them dereferences the entry it
            // is given.
            tell(context, list_full);
        } else if (answer.number == fitted + 1) {
            fit_from_table(context, session);
        } else {
            type_in(context, session);
        }
    }
}

} // namespace motoria
