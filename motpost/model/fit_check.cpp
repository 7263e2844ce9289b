/*
 * Compares used figures with available ones through a single table of limits, which the flags, the
 * list of excesses and the sentence for the first excess all go through, so they cannot disagree.
 * The table's order decides which excess is named first. The valid flag is a stored result and
 * goes stale until the check is applied again.
 */
#include "motpost/model/fit_check.h"

#include "standutl/format/number_text.h"

#include <cmath>

namespace motpost {
namespace {

// A limit of the fit check: the used figure against the available one, of which lift counts
// only where the drive gives some.
struct FitLimit {
    std::string_view limit;
    std::string_view unit;
    float DesignRecord::*used;
    float DesignRecord::*available;
    bool FitCheck::*over;
    bool only_when_available;
};

// In the order the batch names the first exceeded.
constexpr FitLimit fit_limits[] = {
    {"volume", "kl", &DesignRecord::used_volume, &DesignRecord::available_volume,
     &FitCheck::volume_over, false},
    {"lift", "tons", &DesignRecord::used_weight, &DesignRecord::available_lift,
     &FitCheck::weight_over, true},
    {"power", "MW", &DesignRecord::used_power, &DesignRecord::available_power,
     &FitCheck::power_over, false},
};

bool exceeds(const DesignRecord& design, const FitLimit& limit) {
    const float available = design.*limit.available;
    // An available lift of 0 means not applicable, so weight is then not limited at all.
    if (limit.only_when_available && available <= 0) {
        return false;
    }
    // Strictly greater: a design that uses exactly what is available fits.
    return design.*limit.used > available;
}

constexpr double tenths = 10;

} // namespace

FitCheck check_fit(const DesignRecord& design) {
    FitCheck fit;
    for (const FitLimit& limit : fit_limits) {
        fit.*limit.over = exceeds(design, limit);
    }
    return fit;
}

void apply_fit_check(DesignRecord& design) {
    design.valid = check_fit(design).fits() ? 1 : 0;
}

std::vector<Excess> excesses(const DesignRecord& design) {
    std::vector<Excess> found;
    for (const FitLimit& limit : fit_limits) {
        if (exceeds(design, limit)) {
            // Widened to double before subtracting, so the difference is not rounded to a float.
            found.push_back({limit.limit, limit.unit,
                             static_cast<double>(design.*limit.used) - design.*limit.available});
        }
    }
    return found;
}

std::string first_excess_text(const DesignRecord& design) {
    const std::vector<Excess> found = excesses(design);
    if (found.empty()) {
        return {};
    }
    const Excess& first = found.front();
    // An excess is above 0 by the strict test, so 0 here means it rounded away: 0.04 becomes 0.4,
    // rounds to 0 and reads "less than 0.1", while 12.34 gives 12.3.
    const double shown = std::round(first.over_by * tenths) / tenths;
    std::string amount = shown > 0 ? standutl::number_bare(shown) : "less than 0.1";
    if (amount.front() == '.') {
        amount.insert(0, "0"); // "0.5 MW" in a sentence
    }
    return std::string(first.limit) + " over by " + amount + " " + std::string(first.unit);
}

} // namespace motpost
