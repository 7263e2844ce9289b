/*
 * Takes a design record through recalculation, the status header, the profile writer and two
 * rounds of saving and loading, and stops at the first demand that does not hold. The figures are
 * recalculated in place before anything else, since the later steps work on the result. The saved
 * lines stay in memory and go straight back to the loader, so no design file is written on the
 * way. The small predicates only answer true or false; require turns a false into a stop.
 */
#include "vehicle_checks.h"

#include "fuzz_support.h"
#include "motpost/files/catalogue_file.h"
#include "motpost/files/design_file.h"
#include "motpost/files/design_loading.h"
#include "motpost/model/recalculation.h"
#include "motpost/profile/profile_writer.h"
#include "motpost/screens/calculation_screen.h"
#include "motpost/screens/status_header.h"

#include <cmath>
#include <filesystem>
#include <span>

namespace fuzzing {
namespace {

using motpost::DesignRecord;
using motpost::SlotRecord;

// The loader gets this name along with lines held in memory; its use here is to be recognised at
// the start of a refusal.
constexpr std::string_view again_file = "A:\\AGAIN.MTD";

// An empty span counts as finite. Callers may pass a temporary array, which lives until the full
// expression ends and so outlasts the span.
bool all_finite(std::span<const float> values) {
    for (const float value : values) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

bool slot_finite(const SlotRecord& record) {
    for (int position = 0; position < SlotRecord::real_positions; ++position) {
        if (!std::isfinite(record.real_at(position))) {
            return false;
        }
    }
    // std::array deduces one element type from the list, so a figure added here must be a float
    // like the others or the line will not compile.
    return all_finite(std::array{record.volume, record.weight, record.cost, record.power});
}

// Both sizes are deduced, so crew tables of different shapes can go through the same check.
template <std::size_t Columns, std::size_t Rows>
bool rows_finite(const std::array<std::array<float, Columns>, Rows>& rows) {
    for (const auto& row : rows) {
        if (!all_finite(row)) {
            return false;
        }
    }
    return true;
}

} // namespace

const motpost::Catalogue& shipped_catalogue() {
    // Read on the first call and kept until the program ends. The reference is const, so a caller
    // that needs a catalogue for loaded_design or check_design_in_use has to make its own copy.
    static const motpost::Catalogue catalogue =
        motpost::read_catalogue_file(std::filesystem::path(SAMPLE_DATA_DIR) / "catalogue.toml");
    return catalogue;
}

void require_finite(const DesignRecord& design) {
    require(all_finite(std::array{design.available_volume, design.available_lift,
                                  design.available_power, design.used_volume, design.used_weight,
                                  design.used_power, design.total_cost, design.support_cost}),
            "the design's totals are finite numbers");
    for (const SlotRecord& record : design.slots) {
        require(slot_finite(record), "every slot's figures are finite numbers");
    }
    for (const SlotRecord& record : design.custom_features) {
        require(slot_finite(record), "every custom feature's figures are finite numbers");
    }
    for (const motpost::WeaponRecord& weapon : design.weapons) {
        require(all_finite(std::array{weapon.tl, weapon.count, weapon.extra1, weapon.extra2,
                                      weapon.volume, weapon.weight, weapon.cost, weapon.power,
                                      weapon.pen, weapon.att, weapon.max_target, weapon.danger,
                                      weapon.spare}) &&
                    all_finite(weapon.extras),
                "every weapon's figures are finite numbers");
    }
    require(all_finite(design.sensor_choices) && all_finite(design.communicator_choices) &&
                all_finite(design.environment_choices) && all_finite(design.accessory_choices) &&
                all_finite(design.face_armour) && all_finite(design.sensor_bands),
            "the design's choices and bands are finite numbers");
    require(rows_finite(design.vehicle_crew) && rows_finite(design.craft_crew),
            "the crew tables hold finite numbers");
}

std::optional<DesignRecord> loaded_design(standutl::Context& context, motpost::Catalogue& catalogue,
                                          const std::vector<std::string>& lines) {
    DesignRecord design;
    // Set before loading, so that each load starts from the same blank record and two loads can
    // differ only through their lines.
    design.program_version = 3.2f;
    const motpost::LoadOutcome outcome =
        motpost::load_design_lines(context.console, design, catalogue, lines, again_file);
    if (!outcome.loaded) {
        require(outcome.message.starts_with(again_file), "a refusal names the file");
        require(outcome.message.size() < 200, "a refusal is a short message");
        return std::nullopt;
    }
    require(design.changed == 0, "a loaded design is not changed");
    return design;
}

void check_design_in_use(standutl::Context& context, DesignRecord& design,
                         motpost::Catalogue& catalogue) {
    motpost::recalculate(context.console, design, catalogue);
    require_finite(design);
    motpost::draw_status_header(context.console, design, catalogue);
    motpost::profile_lines(context, design, catalogue, nullptr, motpost::index_mode::menu_save);

    // Saved and loaded twice: the first load may cut a text at a comma that stood in quotes;
    // from then on the file stays the same.
    const std::optional<DesignRecord> again =
        loaded_design(context, catalogue, motpost::design_file_lines(design));
    // The design came from memory, so a refusal here means that the writer produced lines the
    // loader does not take.
    require(again.has_value(), "a saved design loads again");
    require_finite(*again);
    const std::vector<std::string> saved = motpost::design_file_lines(*again);
    const std::optional<DesignRecord> third = loaded_design(context, catalogue, saved);
    require(third.has_value(), "a saved design loads again");
    // The comparison is between the second and third saves. The first save is left out because its
    // load may still shorten a text.
    require(motpost::design_file_lines(*third) == saved,
            "a design saved and loaded again saves the same file");
}

} // namespace fuzzing
