// What every menu of the programs makes from its one table of entries: each entry holds the key
// that chooses it (a `key` member; an entry without a key chooses nothing, as an empty line), and
// the menu's key wait takes the keys of all its entries, in the table's order. The heading row
// over the entries is the same in every menu: "Press" and "Action" in cyan, in the second and
// third print zones.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace standutl {

class Console;

// The keys of the entries, for the menu's key wait.
template <typename Entry>
std::string menu_keys(std::span<const Entry> entries) {
    std::string keys;
    for (const Entry& entry : entries) {
        keys += entry.key;
    }
    return keys;
}

// The entry a key chooses, or nullptr for a key that no entry has (an empty key included).
template <typename Entry>
const Entry* entry_of_key(std::span<const Entry> entries, std::string_view key) {
    if (key.empty()) {
        return nullptr;
    }
    for (const Entry& entry : entries) {
        if (entry.key == key) {
            return &entry;
        }
    }
    return nullptr;
}

// The "Press  Action" heading row at the cursor, in cyan; the colour stays cyan after it.
void print_menu_heads(Console& console);

} // namespace standutl
