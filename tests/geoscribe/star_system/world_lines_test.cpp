#include "geoscribe/star_system/star_system_layout.h"
#include "geoscribe/star_system/world_lines.h"
#include "standutl/format/number_text.h"
#include "standutl/host/text_file.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace geoscribe {
namespace {

std::vector<std::string> fixture_lines(const std::string& name) {
    return standutl::read_text_lines(std::string(FIXTURE_DIR) + "/systems/" + name).lines;
}

// A system of planets and satellites, with rings and a gas giant.
std::vector<std::string> moons_lines() {
    return standutl::read_text_lines(std::string(FIXTURE_DIR) + "/worlds/MOONS.STM").lines;
}

// Planets, satellites with codes, a ring of a planet, a gas giant with a moon and a ring, a belt
// and a far planet; the column heading, the gas giant, the rings and the zone line carry none.
TEST(WorldLines, EveryOrbitLineWithAWorldCodeSatellitesIncluded) {
    struct Expected {
        std::size_t position;
        const char* orbit;
        bool satellite;
        const char* primary;
        bool marked;
        const char* designation;
    };
    const Expected expected[] = {
        {2, "0", false, "", false, "0"},
        {3, "1", false, "", true, "1"},
        {4, "4", true, "1", false, "1, satellite 4"},
        {5, "17", true, "1", false, "1, satellite 17"},
        {8, "9", true, "2", false, "2, satellite 9"},
        {10, "3", false, "", false, "3"},
        {11, "10", false, "", false, "10"},
    };
    const std::vector<WorldLine> found = world_lines_of(moons_lines());
    ASSERT_EQ(found.size(), std::size(expected));
    for (std::size_t index = 0; index < found.size(); ++index) {
        const WorldLine& line = found[index];
        const Expected& e = expected[index];
        EXPECT_EQ(line.number, static_cast<int>(index) + 1);
        EXPECT_EQ(line.position, e.position) << index;
        EXPECT_EQ(line.orbit, e.orbit) << index;
        EXPECT_EQ(line.satellite, e.satellite) << index;
        EXPECT_EQ(line.primary_orbit, e.primary) << index;
        EXPECT_EQ(line.marked, e.marked) << index;
        EXPECT_EQ(orbit_designation(line), e.designation) << index;
    }
}

TEST(WorldLines, TheLinesOfAFiledSheetAreNoWorldLines) {
    const std::vector<std::string> lines = fixture_lines("FILED.STM");
    const std::vector<WorldLine> found = world_lines_of(lines);
    const std::size_t sheet =
        std::find_if(lines.begin(), lines.end(),
                     [](const std::string& line) {
                         return line.find("WORLD DETAIL SHEET") != std::string::npos;
                     }) -
        lines.begin();
    ASSERT_FALSE(found.empty());
    EXPECT_LT(found.back().position, sheet);
}

TEST(WorldLines, LinesThatOnlyLookLikeWorldLines) {
    const std::vector<std::string> lines = {
        "Odd  G2V ",
        " Orbit   S DAHPGL T Bases",       // the heading: S is no starport, Orbit no number
        " 4       D 9A5455 8",             // a world line, nothing after its tech level
        " 5       Q 9A5455 8",             // no such starport
        " 6       D 9A54-5 8",             // a code that is no code character
        " 7     x D 9A5455 8",             // something between the orbit and the starport
        " 1.5     D 9A5455 8",             // a decimal orbit is an orbit
        "         D 9A5455 8",             // no orbit
        " 8       D 9A5455 8 S     Std >", // a ">" out in the line marks it
    };
    const std::vector<WorldLine> found = world_lines_of(lines);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].position, 2u);
    EXPECT_EQ(found[1].orbit, "1.5");
    EXPECT_EQ(found[2].orbit, "8");
    EXPECT_TRUE(found[2].marked);
    // The first marked line is a world line, so it is the one the reading takes.
    EXPECT_EQ(marked_world_line(lines, found)->position, 8u);
}

TEST(WorldLines, TheMarkedWorldLineIsTheOneTheReadingTakes) {
    const std::vector<std::string> moons = moons_lines();
    EXPECT_EQ(marked_world_line(moons, world_lines_of(moons))->number, 2);
    std::vector<std::string> none = moons;
    none[3][2] = ' ';
    EXPECT_FALSE(marked_world_line(none, world_lines_of(none)));
    // The first ">" stands on a gas giant's line: no world line is marked, though a later one is.
    std::vector<std::string> giant = none;
    giant[7][2] = '>';
    giant[10][2] = '>';
    EXPECT_FALSE(marked_world_line(giant, world_lines_of(giant)));
}

// Each world line read as if it alone were marked: the reading takes that line, and a planet's
// satellites under it, a satellite's sister satellites under it.
TEST(WorldLines, MarkingAWorldLineLeavesItTheOnlyMarkedLine) {
    const std::vector<std::string> lines = moons_lines();
    const std::vector<WorldLine> found = world_lines_of(lines);
    for (const WorldLine& world_line : found) {
        const std::vector<std::string> marked = lines_marking(lines, world_line);
        ASSERT_EQ(marked.size(), lines.size());
        for (std::size_t position = 0; position < lines.size(); ++position) {
            const bool is_world = position == world_line.position;
            EXPECT_EQ(marked[position].find('>') != std::string::npos, is_world) << position;
            std::string unmarked = marked[position];
            std::replace(unmarked.begin(), unmarked.end(), '>', ' ');
            std::string original = lines[position];
            std::replace(original.begin(), original.end(), '>', ' ');
            EXPECT_EQ(unmarked, original) << position;
        }
        const StarSystemExtract extract = extract_star_system_lines(marked);
        EXPECT_EQ(extract.world_line, marked[world_line.position]);
        EXPECT_FALSE(extract.further_marked_worlds);
        const StarSystemParameters parameters = parameters_from(extract);
        EXPECT_EQ(standutl::numeric_value(parameters[10]), std::stod(world_line.orbit));
    }
    EXPECT_EQ(lines_marking(lines, found[0])[2].substr(0, 10), " 0>      X");
    EXPECT_EQ(lines_marking(lines, found[2])[4].substr(0, 10), "    4>   Y");
    // The marked planet keeps its two satellites; its ring is none.
    EXPECT_EQ(extract_star_system_lines(lines_marking(lines, found[1])).satellite_count, 2);
    // The first satellite of the planet takes its sister as a satellite, as a marked line would.
    EXPECT_EQ(extract_star_system_lines(lines_marking(lines, found[2])).satellite_count, 1);
}

} // namespace
} // namespace geoscribe
