/*
 * Ranks a list of names by edit distance to a given text. nearest_names lower-cases both sides for
 * the comparison, filters and sorts the list, and copies out the first names as they were spelt.
 * nearest_names_text joins that result into the tail of a message.
 */
#include "motpost/files/nearest_names.h"

#include "standutl/format/text_util.h"

#include <algorithm>
#include <numeric>

namespace motpost {
namespace {

// The edit distance of two texts: the fewest characters to insert, delete or replace.
std::size_t edit_distance(std::string_view a, std::string_view b) {
    // One row of the distance table is enough. Before pass i, row[j] is the distance from the
    // first i - 1 characters of a to the first j of b, hence the start 0, 1, 2 and so on.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before row[j] is overwritten, since the next column needs it as its diagonal.
            // For "ab" and "b" the last cell is min(1 + 1, 2 + 1, 1 + 0) = 1.
            const std::size_t above = row[j];
            const std::size_t replace = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, replace});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::vector<std::string>
nearest_names(std::string_view given, const std::vector<std::string>& names, std::size_t how_many) {
    const std::string wanted = standutl::to_lower(given);
    struct Candidate {
        std::size_t distance;
        const std::string* name;
    };
    std::vector<Candidate> candidates;
    for (std::size_t k = 0; k < names.size(); ++k) {
        const std::string& name = names[k];
        // Repeats are matched exactly, so "Wheels" and "wheels" both stay.
        const bool repeated = std::find(names.begin(), names.begin() + static_cast<long>(k),
                                        name) != names.begin() + static_cast<long>(k);
        if (standutl::trim_blanks(name).empty() || repeated) {
            continue;
        }
        candidates.push_back({edit_distance(wanted, standutl::to_lower(name)), &name});
    }
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    std::vector<std::string> nearest;
    for (std::size_t k = 0; k < candidates.size() && k < how_many; ++k) {
        nearest.push_back(*candidates[k].name);
    }
    return nearest;
}

std::string nearest_names_text(std::string_view given, const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : nearest_names(given, names)) {
        text += (text.empty() ? "; nearest: \"" : ", \"") + name + "\"";
    }
    return text;
}

} // namespace motpost
