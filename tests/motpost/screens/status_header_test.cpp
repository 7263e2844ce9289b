// The status header on the in-memory console: its four rows from a design's figures, the cost
// units, the colours of figures over their limit, the stall warning.
#include "catalogue_fixture.h"
#include "motpost/screens/status_header.h"
#include "standutl/format/cp437.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace motpost {
namespace {

namespace colour = standutl::colour;

// A row of 80 cells with texts placed at their columns over a background of blanks or dashes.
std::string row_of(std::vector<std::pair<int, std::string>> texts, char background = ' ') {
    // Columns count from 1 as on the screen, so a text at column 65 starts at index 64. It must
    // end by column 80, because replacing past the end would lengthen the row and it could no
    // longer match a console row.
    std::string row(80, background);
    for (const auto& [col, text] : texts) {
        row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
    }
    return row;
}

// An aircraft of 2 displacement tons at 149 km/h on two jet engines.
DesignRecord small_aircraft() {
    DesignRecord design = fixture::new_design(2);
    design.slot(slot::craft_class).value1 = craft::aircraft;
    design.slot(slot::drive).value1 = fixture::drive::jet;
    design.slot(slot::drive).value3 = 149;
    design.slot(slot::weapons).value3 = 3;
    // One displacement ton is 13.5 of these units, so 27 make the craft's 2 tons, and the 20 used
    // are shown as 1.5 tons (20 / 13.5 = 1.48).
    design.available_volume = 27;
    // Against the used weight of 10 this lift leaves an excess of (12.5 - 10) / 10 = 0.25g, the
    // figure on row 4.
    design.available_lift = 12.5f;
    design.available_power = 3;
    design.used_volume = 20;
    design.used_weight = 10;
    design.used_power = 2;
    design.total_cost = 9999;
    design.program_version = 2.1f;
    return design;
}

std::string drawn_row(const DesignRecord& design, int row) {
    const Catalogue catalogue = fixture::catalogue_fixture();
    standutl::MemoryConsole console;
    draw_status_header(console, design, catalogue);
    return console.row_text(row);
}

const std::string square_root(1, standutl::cp437::square_root);

TEST(StatusHeader, FourRowsOfAnAircraft) {
    const Catalogue catalogue = fixture::catalogue_fixture();
    standutl::MemoryConsole console;
    draw_status_header(console, small_aircraft(), catalogue);

    EXPECT_EQ(
        console.row_text(1),
        row_of(
            {{1, "Aircraft"}, {10, "    KL"}, {30, "  TONS"}, {50, "    MW"}, {70, "    COST"}}));
    EXPECT_EQ(console.row_text(2), row_of({{1, "AVAIL"},
                                           {10, "   27.0 (  2.0)"},
                                           {30, "   12.5"},
                                           {50, "    3.0"},
                                           {65, "TL F"}}));
    EXPECT_EQ(console.row_text(3), row_of({{1, "USED"},
                                           {10, "   20.0 (  1.5)"},
                                           {30, "   10.0"},
                                           {50, "    2.0"},
                                           {70, "Cr9,999.0"}}));
    // The row is a rule of dashes with the texts laid over it. Miles are kilometres divided by 1.6
    // and are not rounded to a fixed number of decimals: 149 / 1.6 = 93.125.
    EXPECT_EQ(console.row_text(4),
              row_of({{3, square_root},
                      {6, "Speed:- 149 Kph/ 93.125 Mph 0.25g--Stall!-Agil:- 3 "},
                      {70, "v 2.1 "}},
                     '-'));

    const standutl::ScreenGrid& screen = console.screen();
    EXPECT_EQ(screen.cell(1, 1).fg, colour::green);
    EXPECT_EQ(screen.cell(2, 1).fg, colour::green);
    EXPECT_EQ(screen.cell(2, 13).fg, colour::cyan);
    EXPECT_EQ(screen.cell(2, 65).fg, colour::white);
    EXPECT_EQ(screen.cell(2, 68).fg, colour::cyan);
    EXPECT_EQ(screen.cell(3, 1).fg, colour::white);
    EXPECT_EQ(screen.cell(3, 13).fg, colour::cyan);
    // Column of the S in "Stall!": the 35 characters before it start at column 6, so it falls on
    // 41. The red covers columns 41 to 46, and the cells on both sides stay white.
    const int stall =
        6 + static_cast<int>(std::string("Speed:- 149 Kph/ 93.125 Mph 0.25g--").size());
    EXPECT_EQ(screen.cell(4, stall).fg, colour::red);
    EXPECT_EQ(screen.cell(4, stall - 1).fg, colour::white);
    EXPECT_EQ(screen.cell(4, stall + 6).fg, colour::white);
}

TEST(StatusHeader, TheCostInItsUnit) {
    struct Case {
        float cost;
        const char* text;
    };
    // The unit follows from the figure as printed, to one decimal: 9999.95 rounds to 10,000.0 and
    // so goes to KCr, and 999950 would round to 1,000.0 KCr and so goes to MCr. A negative cost of
    // this size stays in Cr.
    for (const Case c :
         {Case{9999, "Cr9,999.0"}, Case{10000, "KCr   10.0"}, Case{1000000, "MCr    1.0"},
          Case{9999.5f, "Cr9,999.5"}, Case{-250, "Cr -250.0"}, Case{9999.95f, "KCr   10.0"},
          Case{999950, "MCr    1.0"}}) {
        DesignRecord design = small_aircraft();
        design.total_cost = c.cost;
        EXPECT_EQ(drawn_row(design, 3).substr(69), row_of({{1, c.text}}).substr(0, 11)) << c.cost;
    }
}

// A craft just short of its thrust is not shown as balanced.
TEST(StatusHeader, ThrustJustShortOfTheWeightKeepsItsSign) {
    // (37 - 37.18) / 37.18 is about -0.005, which rounds to zero at two decimals, so the minus
    // sign is the one thing that still shows the craft as too heavy.
    DesignRecord design = small_aircraft();
    design.available_lift = 37;
    design.used_weight = 37.18f;
    EXPECT_EQ(drawn_row(design, 4).substr(5, 35), "Speed:- 149 Kph/ 93.125 Mph-0.00g--");
    design.used_weight = 37;
    EXPECT_EQ(drawn_row(design, 4).substr(5, 35), "Speed:- 149 Kph/ 93.125 Mph 0.00g--");
}

TEST(StatusHeader, FiguresOverTheirLimitAreRedAndTheDesignIsMarkedNo) {
    const Catalogue catalogue = fixture::catalogue_fixture();
    struct Case {
        float volume;
        float weight;
        float power;
        int red_column; // 0 when the design fits
    };
    // The first three cases go over one limit each: volume 28 of 27, weight 13 of 12.5, power 4 of
    // 3. The last has weight and power equal to their limits, which still fits.
    for (const Case c :
         {Case{28, 10, 2, 13}, Case{20, 13, 2, 33}, Case{20, 10, 4, 53}, Case{20, 12.5f, 3, 0}}) {
        DesignRecord design = small_aircraft();
        design.used_volume = c.volume;
        design.used_weight = c.weight;
        design.used_power = c.power;
        standutl::MemoryConsole console;
        draw_status_header(console, design, catalogue);

        // These columns lie inside the volume, weight and power fields of row 3. Column 53 is a
        // blank before the power figure, but it carries the colour of its field.
        for (const int column : {13, 33, 53}) {
            const int expected = column == c.red_column ? colour::red : colour::cyan;
            EXPECT_EQ(console.screen().cell(3, column).fg, expected) << "column " << column;
        }
        const std::string mark = c.red_column == 0 ? square_root + "-" : "No";
        EXPECT_EQ(console.row_text(4).substr(2, 2), mark);
        EXPECT_EQ(design.valid, 1); // the header only reads the design
    }
}

TEST(StatusHeader, WithoutLiftTheWeightIsNeverOver) {
    DesignRecord design = small_aircraft();
    // A lift of 0 switches the weight limit off: the lift figure in columns 30 to 36 is left
    // blank, and a weight of 500 does not turn the mark to "No".
    design.available_lift = 0;
    design.used_weight = 500;
    EXPECT_EQ(drawn_row(design, 2).substr(29, 7), "       ");
    EXPECT_EQ(drawn_row(design, 4).substr(2, 1), square_root);
}

TEST(StatusHeader, OnlyAnAircraftWithoutVtolStalls) {
    struct Case {
        int craft_class;
        float take_off; // s[34].value2: 1 STOL, 2 VTOL
        float speed;
        bool stalls;
    };
    // At 2 tons the limit is 150 and the speed must be below it to stall, so 149 stalls and 150
    // does not. STOL halves the limit to 75. VTOL takes the stall away even at speed 0.
    for (const Case c : {Case{craft::aircraft, 0, 149, true}, Case{craft::aircraft, 0, 150, false},
                         Case{craft::aircraft, 2, 149, false}, Case{craft::aircraft, 2, 0, false},
                         Case{craft::aircraft, 1, 74, true}, Case{craft::aircraft, 1, 75, false},
                         Case{craft::helicopter, 0, 20, false}}) {
        DesignRecord design = small_aircraft();
        design.slot(slot::craft_class).value1 = static_cast<float>(c.craft_class);
        design.slot(slot::special_capabilities).value2 = c.take_off;
        design.slot(slot::drive).value3 = c.speed;
        EXPECT_EQ(stalls(design), c.stalls) << c.craft_class << " " << c.take_off << " " << c.speed;
        EXPECT_EQ(drawn_row(design, 4).find("Stall!") != std::string::npos, c.stalls);
    }
}

TEST(StatusHeader, StallSpeedBySize) {
    struct Case {
        float tons;
        float speed;
    };
    for (const Case c :
         {Case{1, 150}, Case{2.9f, 150}, Case{3, 160}, Case{5, 160}, Case{6, 176}, Case{10, 176},
          Case{11, 280}, Case{20, 280}, Case{21, 300}, Case{500, 300}}) {
        DesignRecord design = small_aircraft();
        // The size comes from the available volume; the used volume stays at 20 in these cases.
        // 2.9 tons still gets the speed of the smallest size, so the tonnage is not rounded up to
        // 3 first.
        design.available_volume = c.tons * 13.5f;
        EXPECT_EQ(stall_speed(design), c.speed) << c.tons;
    }
}

// Without speed only the speed text is left out; a plant-driven craft shows no excess thrust.
TEST(StatusHeader, TheRuleWithoutSpeedOrThrust) {
    DesignRecord design = small_aircraft();
    design.slot(slot::drive).value3 = 0;
    // The thrust moves up to column 6, where the speed text would start. Speed 0 is below the
    // limit of 150, so the warning stays.
    EXPECT_EQ(drawn_row(design, 4).substr(5, 24), " 0.25g--Stall!-Agil:- 3 ");

    design.slot(slot::craft_class).value1 = craft::vehicle;
    design.slot(slot::drive).value1 = fixture::drive::grav;
    design.slot(slot::drive).value3 = 120;
    EXPECT_EQ(drawn_row(design, 4).substr(5, 36), "Speed:- 120 Kph/ 75 Mph-Agil:- 3 ---");

    // Wheels: the capacity over the used weight, 0 with no weight.
    design.slot(slot::drive).value1 = fixture::drive::wheels;
    // The excess is the capacity over the weight, less 1: 30 / 12 - 1 = 1.50g. A weight of 0
    // cannot be the divisor and has its own result.
    design.slot(slot::drive).value2 = 30;
    design.slot(slot::drive).value3 = 0;
    design.used_weight = 0;
    EXPECT_EQ(drawn_row(design, 4).substr(5, 6), " 0.00g");
    design.used_weight = 12;
    EXPECT_EQ(drawn_row(design, 4).substr(5, 6), " 1.50g");
}

} // namespace
} // namespace motpost
