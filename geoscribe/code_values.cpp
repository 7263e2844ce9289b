/*
 * Turns the world's code characters into numbers and joins them into the profile line. Plain
 * string comparison sorts a text first: outside "A" to "Z" it goes through numeric_value, inside
 * through the table, and a text the table lacks is put to the user. The checks on a text use the
 * same split as the resolving, so they must change together. Resolving overwrites the number slots
 * from the text slots, while the profile line is built from the texts alone and does not depend on
 * it.
 */
#include "geoscribe/code_values.h"

#include "standutl/context.h"
#include "standutl/dialogs/typed_answer.h"
#include "standutl/format/number_text.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace geoscribe {
namespace {

struct CodeValue {
    std::string_view code;
    double value;
};

// "I" has no entry though it sorts between "A" and "Z", so it leads to a question.
constexpr std::array<CodeValue, 21> code_value_table = {{
    {"0", 0},  {"1", 1},  {"2", 2},  {"3", 3},  {"4", 4},  {"5", 5},  {"6", 6},
    {"7", 7},  {"8", 8},  {"9", 9},  {"A", 10}, {"B", 11}, {"C", 12}, {"D", 13},
    {"E", 14}, {"F", 15}, {"G", 16}, {"H", 17}, {"J", 18}, {"K", 19}, {"L", 20},
}};

} // namespace

std::optional<double> code_table_value(std::string_view code) {
    for (const CodeValue& entry : code_value_table) {
        if (entry.code == code) {
            return entry.value;
        }
    }
    return std::nullopt;
}

namespace {

// A text that sorts before "A" or after "Z" (a digit, a small letter, "Z" and more) is read by
// its numeric value.
bool read_by_numeric_value(std::string_view code) {
    // The whole text is compared, so "Z" itself is not above "Z" and goes on to the table and then
    // the question, while "a" and "ZA" are read as numbers. An empty text sorts before "A" and is
    // read as a number too.
    return code < "A" || code > "Z";
}

} // namespace

bool fits_population_rules(double value) {
    return value <= highest_population_value; // NaN fits nothing
}

namespace {

bool is_population_code(int code) {
    return code_text_slot(code) == TextSlot::population_code;
}

} // namespace

bool acceptable_code_text(int code, std::string_view text) {
    // A population text from "A" to "Z" passes even when the table lacks it, because the limit is
    // then put on the user's answer.
    return !is_population_code(code) || !read_by_numeric_value(text) ||
           fits_population_rules(standutl::numeric_value(text));
}

bool code_needs_question(std::string_view code) {
    return !read_by_numeric_value(code) && !code_table_value(code);
}

void resolve_code_value(standutl::Context& context, WorldRecord& world, int code) {
    const std::string& text = world.text(code_text_slot(code));
    double& value = world.number(code_number_slot(code));
    if (read_by_numeric_value(text)) {
        value = standutl::numeric_value(text);
    } else if (const auto known = code_table_value(text)) {
        value = *known;
    } else {
        // Codes count from 1 and the labels from 0.
        const std::string question =
            "Give numeric value for " + std::string(code_labels[code - 1]) + "=" + text;
        std::function<bool(double)> accepts;
        // For the other seven codes the check stays empty, as the limit belongs to the population
        // rules.
        if (is_population_code(code)) {
            accepts = fits_population_rules;
        }
        value = standutl::ask_number(context.console, question, accepts);
    }
}

void resolve_code_values(standutl::Context& context, WorldRecord& world) {
    for (int code = 1; code <= code_count; ++code) {
        resolve_code_value(context, world, code);
    }
}

void build_profile_code(WorldRecord& world) {
    std::string line;
    for (int code = 1; code <= code_count; ++code) {
        line += world.text(code_text_slot(code));
        if (code == 1 || code == 7) {
            line += "-";
        }
    }
    world.text(TextSlot::profile_code) = line;
}

} // namespace geoscribe
