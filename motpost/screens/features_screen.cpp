/*
 * Lists the booked figures of the design slots as a table, one page at a time. Each page clears
 * the screen, repeats the heading and waits for a key before the next.
 */
#include "motpost/screens/features_screen.h"

#include "standutl/format/text_util.h"

#include <initializer_list>

namespace motpost {
namespace {

using standutl::LineEnd;

struct FeaturesPage {
    int first_slot;
    int last_slot;
};

// The pages must follow on without a gap or an overlap, or a slot would be missing or shown twice.
// The second ends at slot::last, so added slots lengthen that page alone.
constexpr FeaturesPage features_pages[] = {
    {1, 20},
    {21, slot::last},
};

// Where the figures of a row start: after the slot number.
constexpr int figures_col = 4;

void print_heading(standutl::Console& console) {
    console.print_text("N", LineEnd::none);
    console.tab_to(figures_col);
    for (const char* unit : {"KL", "TONS", "MW", "CR"}) {
        console.print_text(unit, LineEnd::zone);
    }
    console.print_text("FEATURE");
}

void print_slot_row(standutl::Console& console, const DesignRecord& design,
                    const Catalogue& catalogue, int k) {
    const SlotRecord& booked = design.slot(k);
    console.print_using("## ", k);
    console.tab_to(figures_col);
    // The picture is 13 characters wide with its closing blank, so the four figures take 52
    // columns from figures_col on. Captions lose their leading blanks to start in one column.
    console.print_using("#,###,###.## ", {booked.volume, booked.weight, booked.power, booked.cost});
    console.print_text(" " + standutl::trim_leading_blanks(list_text(catalogue.slot_captions, k)));
}

} // namespace

void show_features(standutl::Console& console, const DesignRecord& design,
                   const Catalogue& catalogue) {
    for (const FeaturesPage& page : features_pages) {
        console.clear_screen();
        print_heading(console);
        for (int k = page.first_slot; k <= page.last_slot; ++k) {
            print_slot_row(console, design, catalogue, k);
        }
        console.next_key();
    }
}

} // namespace motpost
