/*
 * Finds the first difference between two TOML tables, and rebuilds a whole table from a parse that
 * hands out entries piecemeal. The comparison is a recursive walk: node_difference checks the
 * types and passes tables and arrays to their own functions, which call it again for each child
 * with a longer path. The first text returned ends the walk and goes up unchanged; nullopt means
 * that nothing differed.
 */
#include "standutl/testing/toml_difference.h"

#include <cmath>
#include <type_traits>

namespace standutl {
namespace {

std::string position_text(const toml::source_position& position) {
    return std::to_string(position.line) + ":" + std::to_string(position.column);
}

// Declared ahead because tables and arrays call it for their children and it calls them in turn.
std::optional<std::string> node_difference(const toml::node& first, const toml::node& second,
                                           const std::string& path);

std::optional<std::string> table_difference(const toml::table& first, const toml::table& second,
                                            const std::string& path) {
    // The loop below tests only the first table's end, so equal sizes are what keep the second
    // iterator in range.
    if (first.size() != second.size()) {
        return path + ": " + std::to_string(first.size()) + " keys against " +
               std::to_string(second.size());
    }
    // A toml::table iterates in key order, so equal key sets pair up by position. Keys a, c
    // against b, c stop at the first pair with ".a: the key against b".
    for (auto one = first.begin(), other = second.begin(); one != first.end(); ++one, ++other) {
        const std::string key_path = path + "." + std::string(one->first.str());
        if (one->first != other->first) {
            return key_path + ": the key against " + std::string(other->first.str());
        }
        const toml::source_position& begins = one->first.source().begin;
        const toml::source_position& other_begins = other->first.source().begin;
        // Equal keys and values are not enough: the key must also stand at the same line and
        // column in both sources.
        if (begins != other_begins) {
            return key_path + ": the key at " + position_text(begins) + " against " +
                   position_text(other_begins);
        }
        if (auto difference = node_difference(one->second, other->second, key_path)) {
            return difference;
        }
    }
    return std::nullopt;
}

std::optional<std::string> array_difference(const toml::array& first, const toml::array& second,
                                            const std::string& path) {
    if (first.size() != second.size()) {
        return path + ": " + std::to_string(first.size()) + " entries against " +
               std::to_string(second.size());
    }
    for (std::size_t index = 0; index < first.size(); ++index) {
        // The index joins the path, so the second entry of list in table t is reported as
        // ".t.list[1]".
        if (auto difference = node_difference(first[index], second[index],
                                              path + "[" + std::to_string(index) + "]")) {
            return difference;
        }
    }
    return std::nullopt;
}

std::optional<std::string> node_difference(const toml::node& first, const toml::node& second,
                                           const std::string& path) {
    // Past this check both nodes have one type, so the casts of the second node below cannot give
    // null.
    if (first.type() != second.type()) {
        return path + ": a value of another type";
    }
    if (const toml::table* table = first.as_table()) {
        if (table->is_inline() != second.as_table()->is_inline()) {
            return path + ": inline against not";
        }
        return table_difference(*table, *second.as_table(), path);
    }
    if (const toml::array* array = first.as_array()) {
        return array_difference(*array, *second.as_array(), path);
    }
    // Values of one type: a NaN is not equal to itself, and a float's sign counts (-0.0).
    bool same = false;
    first.visit([&](const auto& value) {
        using Value = std::decay_t<decltype(value)>;
        // Tables and arrays have returned by now, but the visitor is compiled for every node type,
        // and they have no single value to get.
        if constexpr (toml::is_value<Value>) {
            const auto& other = *second.as<typename Value::value_type>();
            if constexpr (std::is_same_v<typename Value::value_type, double>) {
                // 0.0 and -0.0 compare equal, so the sign bit tells them apart; two NaNs of the
                // same sign count as the same value.
                same = std::signbit(value.get()) == std::signbit(other.get()) &&
                       (value.get() == other.get() ||
                        (std::isnan(value.get()) && std::isnan(other.get())));
            } else {
                same = value.get() == other.get();
            }
        }
    });
    if (!same) {
        return path + ": another value";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> toml_difference(const toml::table& first, const toml::table& second) {
    // The empty path makes a top-level key a read ".a". Whether the two root tables are inline is
    // not compared.
    return table_difference(first, second, "");
}

std::optional<toml::table> plain_toml_taken_whole(std::string_view text, std::string_view source) {
    toml::table taken;
    const auto put_back = [&taken](const toml::key& key, toml::node& node) {
        // The visit gives the node's concrete type, which insert needs. The key is copied along
        // with its source position, which toml_difference compares; the value is moved out,
        // leaving the node hollow. Insert keeps an entry already there under the same key.
        node.visit([&](auto& value) { taken.insert(toml::key(key), std::move(value)); });
    };
    std::optional<toml::table> rest = parse_plain_toml(text, source, put_back);
    // A failed parse drops whatever the callback had already gathered.
    if (!rest) {
        return std::nullopt;
    }
    // The entries left in the returned table go through the same lambda, so both sources end up in
    // one table.
    for (auto& entry : *rest) {
        put_back(entry.first, entry.second);
    }
    return taken;
}

} // namespace standutl
