/*
 * Checks how the code letters of a world become numbers, by lookup or by asking at the console,
 * and how they are joined into the profile code. Each test fills the code texts of a fresh
 * WorldRecord, scripts the answers where a question is expected, and then reads the number slots
 * and the screen rows. Answers must be scripted before the call, in the order of the questions.
 */
#include "geoscribe/code_values.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace geoscribe {
namespace {

void set_codes(WorldRecord& world, const std::array<const char*, code_count>& codes) {
    for (int code = 1; code <= code_count; ++code) {
        // Codes are numbered from 1 and the array from 0: code 2, the size, comes from codes[1].
        world.text(code_text_slot(code)) = codes[code - 1];
    }
}

TEST(CodeValues, LettersDigitsAndTextsResolve) {
    struct Case {
        const char* text;
        double value;
    };
    // Letters count on from 9 and leave out I: A is 10, H is 17, J is 18 and L is 20.
    const Case cases[] = {
        {"A", 10}, {"0", 0},  {"9", 9}, {"10", 10}, {"H", 17},
        {"J", 18}, {"L", 20}, {"a", 0}, // a small letter sorts after "Z": its numeric value
        {"", 0},   {"Z7", 0},
    };
    for (const auto& c : cases) {
        testing_support::TestHost host;
        WorldRecord world;
        world.text(TextSlot::size_code) = c.text;
        resolve_code_value(host.context, world, 2);
        EXPECT_EQ(world.number(NumberSlot::size_value), c.value) << c.text;
        EXPECT_TRUE(host.console.script_done());
    }
}

TEST(CodeValues, AnUnknownLetterAsksForItsValue) {
    testing_support::TestHost host;
    WorldRecord world;
    set_codes(world, {"X", "S", "6", "5", "M", "4", "3", "C"});
    // Four answers serve three questions: 7 goes to X, "abc" is refused and S is asked again, the
    // empty line then counts as 0, and 2.5 goes to M.
    host.console.line("7").line("abc").line("").line("2.5");
    resolve_code_values(host.context, world);
    EXPECT_EQ(host.row(1), "Give numeric value for Starport=X? 7");
    EXPECT_EQ(host.row(2), "Give numeric value for Diameter=S? abc");
    EXPECT_EQ(host.row(3), "?Redo from start");
    EXPECT_EQ(host.row(4), "Give numeric value for Diameter=S?");
    EXPECT_EQ(host.row(5), "Give numeric value for Population=M? 2.5");
    EXPECT_EQ(world.number(NumberSlot::starport_value), 7);
    EXPECT_EQ(world.number(NumberSlot::size_value), 0);
    EXPECT_EQ(world.number(NumberSlot::atmosphere_value), 6);
    EXPECT_EQ(world.number(NumberSlot::population_value), 2.5);
    EXPECT_EQ(world.number(NumberSlot::tech_value), 12);
}

TEST(CodeValues, AnAskedPopulationValueMustFitThePopulationRules) {
    testing_support::TestHost host;
    WorldRecord world;
    set_codes(world, {"B", "5", "6", "5", "M", "4", "3", "C"});
    // 400 reads as a number and is still refused, so the limit is on its size; 20 answers the
    // repeated question.
    host.console.line("400").line("20");
    resolve_code_values(host.context, world);
    EXPECT_EQ(host.row(1), "Give numeric value for Population=M? 400");
    EXPECT_EQ(host.row(2), "?Redo from start");
    EXPECT_EQ(world.number(NumberSlot::population_value), 20);
}

TEST(CodeValues, ProfileCode) {
    WorldRecord world;
    set_codes(world, {"B", "5", "6", "7", "8", "9", "A", "C"});
    build_profile_code(world);
    EXPECT_EQ(world.text(TextSlot::profile_code), "B-56789A-C");
}

} // namespace
} // namespace geoscribe
