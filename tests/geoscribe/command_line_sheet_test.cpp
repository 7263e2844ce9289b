/*
 * Runs the command-line sheet in memory, with a fixed clock and string streams, and checks its
 * status, its output and what it tells on standard error. The early tests make one world from a
 * sample or a small written file; the later ones go through a file of seven world lines. Much of
 * the checking is by comparison: a run's printed seed is fed back in, and the second output must
 * equal the first. Tests that file a sheet work on a copy in a temporary directory, because filing
 * changes the layout file itself.
 */
#include "geoscribe/command_line_sheet.h"
#include "geoscribe/star_system/star_system_layout.h"
#include "standutl/host/text_file.h"
#include "standutl/testing/fixed_clock.h"
#include "temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace geoscribe {
namespace {

namespace fs = std::filesystem;
using testing_support::read_file;
using testing_support::TempDir;

// Shared by many tests as input and as the source of expected text, so a test that appends must
// copy it first.
const fs::path sample_file = fs::path(SAMPLE_DATA_DIR) / "systems" / "VELTRANE.STM";

struct SheetRun {
    int status;
    std::string output;
    std::string errors;
};

// The default seed equals the one the fixed clock yields. A test of the clock's seed must
// therefore pass std::nullopt outright, or it would get 2025 without the clock being asked.
SheetRun run(const fs::path& file, SheetOutput kind, std::optional<double> seed = 2025,
             bool force = false) {
    standutl::FixedClock clock{45123.45, "12-31-2026"};
    std::ostringstream output;
    std::ostringstream errors;
    // The request is filled by position, so the order of file, seed, kind and force has to match
    // the members of SheetRequest.
    const int status = run_command_line_sheet({file, seed, kind, force}, clock, output, errors);
    return {status, output.str(), errors.str()};
}

fs::path fixture(std::string_view name) {
    return fs::path(FIXTURE_DIR) / "systems" / name;
}

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

TEST(CommandLineSheet, TheSeedAndTheFileMakeTheKnownSheet) {
    // The same sheet from g++ and clang: the golden file was made by one and is checked by both.
    const SheetRun sheet = run(sample_file, SheetOutput::sheet);
    EXPECT_EQ(sheet.status, 0);
    EXPECT_EQ(sheet.errors, "seed: 2025\n");
    EXPECT_EQ(sheet.output, read_file(fs::path(FIXTURE_DIR) / "golden" / "veltrane-seed-2025.txt"));
    EXPECT_EQ(sheet.output.back(), '\n'); // no form feed at the end
    // A second run in the same process gives the same text, so no state of the first run leaks
    // into the next.
    EXPECT_EQ(run(sample_file, SheetOutput::sheet).output, sheet.output);
}

TEST(CommandLineSheet, WithoutASeedTheClockGivesOne) {
    const SheetRun sheet = run(sample_file, SheetOutput::sheet, std::nullopt);
    EXPECT_EQ(sheet.errors, "seed: 2025\n"); // 45123.45 seconds since midnight
}

TEST(CommandLineSheet, AppendFilesTheSheetThatTheReaderFindsAgain) {
    TempDir dir;
    const fs::path copy = dir.path() / "copy.stm";
    fs::copy_file(sample_file, copy);
    const std::string before = read_file(copy);
    const SheetRun filed = run(copy, SheetOutput::append);
    EXPECT_EQ(filed.status, 0);
    EXPECT_EQ(filed.output, "");
    const std::string after = read_file(copy);
    // The old content must stand unchanged at the front. This is an ASSERT because the next line
    // cuts the text at that length.
    ASSERT_EQ(after.substr(0, before.size()), before);
    EXPECT_EQ(after.substr(before.size()), "\r\n" + run(sample_file, SheetOutput::sheet).output);
    EXPECT_TRUE(
        extract_star_system_lines(standutl::read_text_lines(copy).lines).detail_sheet_filed);
}

TEST(CommandLineSheet, JsonHoldsTheFieldsByName) {
    const SheetRun json = run(sample_file, SheetOutput::json);
    EXPECT_EQ(json.status, 0);
    // The two namings treat text differently: "Star size" keeps the padding of its field, "V ",
    // while "star_size" gives the trimmed "V".
    for (const char* expected : {
             "\"seed\" : 2025",
             "\"Name\" : \"Veltrane/Tharsis\"",
             "\"Star size\" : \"V \"",
             "\"star_size\" : \"V\"",
             "\"profile_code\" : \"B-867A98-C\"",
             "\"density\" : 1.4,",
             "\"total_population\" : 42373381670",
             "\"Agricultural\" : \"N\"",
             "\"Islands\" : 1",
             "\"hex\" : 11",
             "\"terraforming_list\" : \"\"",
         }) {
        EXPECT_NE(json.output.find(expected), std::string::npos) << expected;
    }
    // Figures are the decimals the program shows, not the binary fractions behind them.
    EXPECT_EQ(json.output.find("0000000"), std::string::npos);
}

// A crowded world: population code F, multiplier 9.
constexpr std::string_view crowded_layout =
    "Crowded  G2V \r\n"
    " 3>      A 866F75 C                  7900   24                   15\r\n"
    "        IIHHOOOOOOOOOOOO   PAG: 9 0 1\r\n";

// Gives the whole line around the first place the part is found, without its line end, or an empty
// string when it is not there. On the first line rfind finds no line feed and returns npos; adding
// 1 wraps that to 0, the start of the text. On a last line without an end the count is so large
// that substr stops at the end of the text.
std::string line_holding(const std::string& text, std::string_view part) {
    const std::size_t at = text.find(part);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t start = text.rfind('\n', at) + 1;
    return text.substr(start, text.find_first_of("\r\n", at) - start);
}

// Drops grouping commas, the mask's "%" and the label, so that the sheet's and the JSON's way of
// writing one number can be compared: "%9,000" and "9000" both give "9000".
std::string digits_of(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits;
}

TEST(CommandLineSheet, ALargePopulationKeepsAllItsDigits) {
    TempDir dir;
    const fs::path crowded = dir.write("crowded.stm", crowded_layout);
    const SheetRun sheet = run(crowded, SheetOutput::sheet, 3);
    // Code F stands for 15, and multiplier 9 makes this 9 times 10 to the 15th and a little more:
    // 16 digits, all of which must be printed. The "%" marks a number wider than its mask.
    EXPECT_EQ(line_holding(sheet.output, "Total population"),
              "Total population : %9,000,046,373,481,350");
    const SheetRun json = run(crowded, SheetOutput::json, 3);
    EXPECT_EQ(line_holding(json.output, "total_population"),
              "        \"total_population\" : 9000046373481350,");

    // Codes K and L go beyond the integers of the JSON formatter; the digits are the same still.
    for (const char code : {'H', 'J', 'K', 'L'}) {
        std::string layout(crowded_layout);
        // The population code is the fourth character of "866F75", hence the 3. Replacing that one
        // character leaves the columns of the line where they were.
        layout[layout.find("866F75") + 3] = code;
        const fs::path file = dir.write(std::string("code_") + code + ".stm", layout);
        const std::string shown =
            line_holding(run(file, SheetOutput::sheet, 3).output, "Total population");
        const std::string written =
            line_holding(run(file, SheetOutput::json, 3).output, "total_population");
        // The first 20 characters are the label, " : " and the "%", so this checks that the number
        // overflowed its mask without fixing its digits.
        EXPECT_EQ(shown.substr(0, 20), "Total population : %") << code;
        // H is 17, and 9 times 10 to the 17th has 18 digits; the later codes have more. The check
        // also keeps the next one from passing on two empty strings.
        EXPECT_GE(digits_of(shown).size(), 18u) << code;
        EXPECT_EQ(digits_of(written), digits_of(shown)) << code;
        // No quotation mark may follow the colon: even the largest population is written as a JSON
        // number and not as a string.
        EXPECT_EQ(written.find('"', written.find(':')), std::string::npos) << written;
    }
}

TEST(CommandLineSheet, ThePrintedSeedMakesTheSameWorldAgain) {
    // These seeds need more digits than a stream's default six: 1234567.89 would come out as
    // 1.23457e+06, which reads back as another number and so makes another world.
    for (const double seed : {1234567.89, 12345678.0, 98765432.1, 0.25}) {
        const SheetRun first = run(sample_file, SheetOutput::sheet, seed);
        ASSERT_EQ(first.errors.substr(0, 6), "seed: ") << seed;
        // Cuts the number out between "seed: ", which is 6 characters long, and the line end. In
        // "seed: 1234567.89" the line end is at 16, which leaves 10 characters.
        const std::string printed = first.errors.substr(6, first.errors.find('\n') - 6);
        EXPECT_EQ(std::stod(printed), seed) << printed;
        EXPECT_EQ(run(sample_file, SheetOutput::sheet, std::stod(printed)).output, first.output)
            << printed;
    }
    EXPECT_EQ(run(sample_file, SheetOutput::sheet, 1234567.89).errors, "seed: 1234567.89\n");
    // The web page's footer gives the seed with the same digits.
    EXPECT_TRUE(contains(run(sample_file, SheetOutput::html, 1234567.89).output,
                         "Generation date: 12-31-2026, seed 1234567.89</footer>"));
    // Another seed does make another world, so the comparison above means something.
    EXPECT_NE(run(sample_file, SheetOutput::sheet, 1234568).output,
              run(sample_file, SheetOutput::sheet, 1234567.89).output);
    const SheetRun json = run(sample_file, SheetOutput::json, 1234567.89);
    EXPECT_NE(json.output.find("\"seed\" : 1234567.89,"), std::string::npos);
}

// The page's text as a reader sees it: tags left out, character references read.
std::string visible_text(const std::string& page) {
    // A tag becomes a space and not nothing, so that the texts of neighbouring cells do not run
    // together into one figure.
    std::string text = std::regex_replace(page, std::regex("<[^>]*>"), " ");
    // The ampersand must come last. Were it read first, "&amp;lt;" would turn into "&lt;" and then
    // into "<", although the reader sees "&lt;".
    for (const auto& [reference, character] : {std::pair{"&lt;", "<"},
                                               {"&gt;", ">"},
                                               {"&quot;", "\""},
                                               {"&#39;", "'"},
                                               {"&amp;", "&"}}) {
        text = std::regex_replace(text, std::regex(reference), character);
    }
    return text;
}

// A sheet's figure as the page shows it: one written after the mask's "%" for want of room stands
// whole, its digits grouped ("%9552.05" is 9,552.05).
std::string page_form(const std::string& item) {
    if (item.front() != '%') {
        return item;
    }
    std::string figure = item.substr(1);
    const std::size_t digits_end = figure.find_first_not_of("0123456789");
    // Commas go in from the right, starting at the end of the whole digits, so an insertion never
    // moves a place still to come. For "9552.05" the digits end at 4: a comma goes in at 1, giving
    // "9,552.05", and then at is 1 and the loop ends.
    for (std::size_t at = digits_end == std::string::npos ? figure.size() : digits_end; at > 3;
         at -= 3) {
        figure.insert(at - 3, ",");
    }
    return figure;
}

TEST(CommandLineSheet, TheWebPageShowsEveryFigureOfTheSheetFromTheSameSeed) {
    const SheetRun page = run(sample_file, SheetOutput::html);
    EXPECT_EQ(page.status, 0);
    EXPECT_EQ(page.errors, "seed: 2025\n");
    EXPECT_EQ(page.output.rfind("<!DOCTYPE html>", 0), 0u);
    const std::string shown = visible_text(page.output);
    // Every item of the printed sheet that holds a digit is a figure, and the page has it. The
    // code summary's digits are the legend's line numbers; the profiles in it are page 2's.
    const std::string text_sheet = run(sample_file, SheetOutput::sheet).output;
    // Reading with >> splits the sheet at white space, so a figure with its unit or sign attached
    // is looked up as one piece.
    std::istringstream sheet(text_sheet.substr(0, text_sheet.find("CODE SUMMARY")));
    std::string item;
    int figures = 0;
    while (sheet >> item) {
        if (item.find_first_of("0123456789") != std::string::npos) {
            EXPECT_NE(shown.find(page_form(item)), std::string::npos) << item;
            ++figures;
        }
    }
    // A figure too wide for its mask is the figure itself on the page, not the mask's "%".
    EXPECT_TRUE(contains(text_sheet, "Seismic stress    : %9552.05"));
    EXPECT_EQ(shown.find('%' + std::string("9552")), std::string::npos);
    // Guards against a loop that compared next to nothing, as it would if the sheet came out empty
    // or were cut too early.
    EXPECT_GT(figures, 250);
    for (const char* expected :
         {"Veltrane/Tharsis", "B-867A98-C", "G2 V", "42,373,381,670", "9,552.05",
          "Standard, salt oceans", "Rep: Several Councils (All)",
          "One group eats other's leftovers - Certain races", "Interstellar: Aloof",
          "Generation date: 12-31-2026", "seed 2025"}) {
        EXPECT_NE(shown.find(expected), std::string::npos) << expected;
    }
}

TEST(CommandLineSheet, BadFilesEndWithStatusTwo) {
    TempDir dir;
    // The orbit is followed by blanks where a marked line has ">", so the file can be read but
    // offers no world to generate.
    const fs::path unmarked = dir.write("plain.stm", "Nowhere  G2V \r\n 3       B 867A98 C\r\n");
    const SheetRun missing = run(dir.path() / "none.stm", SheetOutput::sheet);
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.errors.find("none.stm"), std::string::npos);
    EXPECT_EQ(missing.output, "");
    const SheetRun no_world = run(unmarked, SheetOutput::json);
    EXPECT_EQ(no_world.status, 2);
    EXPECT_NE(no_world.errors.find("has no marked world"), std::string::npos);
    EXPECT_EQ(run(dir.path(), SheetOutput::sheet).status, 2); // a directory is no file
}

// What the menu's reading notes under the listing, the command line tells as warnings.
TEST(CommandLineSheet, WhatTheReadingLeftOutIsAWarning) {
    struct Case {
        const char* file;
        const char* warning;
    };
    // Each of these files still yields a sheet and status 0; only standard error tells that
    // something was passed over. The sample file after the loop is the counter-check that an
    // ordinary file brings no warning.
    for (const Case& c : {
             Case{"TWOMARKS.STM", "only the first world marked with \">\" is generated"},
             Case{"FILED.STM", "already holds a world detail sheet; it is read up to the sheet"},
             Case{"MANYSATS.STM", "satellite lines after the 7th are not taken"},
         }) {
        const SheetRun sheet = run(fixture(c.file), SheetOutput::sheet);
        EXPECT_EQ(sheet.status, 0) << c.file;
        EXPECT_TRUE(contains(sheet.errors, "geoscribe: warning: ")) << sheet.errors;
        EXPECT_TRUE(contains(sheet.errors, c.warning)) << sheet.errors;
    }
    EXPECT_FALSE(contains(run(sample_file, SheetOutput::sheet).errors, "warning"));
}

TEST(CommandLineSheet, ASecondSurveyIsFiledOnlyWhenForced) {
    TempDir dir;
    const fs::path copy = dir.path() / "filed.stm";
    fs::copy_file(fixture("FILED.STM"), copy);
    const std::string before = read_file(copy);
    const SheetRun refused = run(copy, SheetOutput::append);
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(contains(refused.errors, "already holds a world detail sheet: nothing filed "
                                         "(--force files another)"))
        << refused.errors;
    // The refusal comes before a seed is announced, so the user is not given a seed for a sheet
    // that was never filed.
    EXPECT_FALSE(contains(refused.errors, "seed"));
    EXPECT_EQ(read_file(copy), before);

    const SheetRun forced = run(copy, SheetOutput::append, 2025, true);
    EXPECT_EQ(forced.status, 0) << forced.errors;
    // Only growth is checked here. What an appended sheet looks like is the matter of the append
    // test above.
    EXPECT_GT(read_file(copy).size(), before.size());
}

TEST(CommandLineSheet, NoMarkedWorldSaysWhatWasFound) {
    struct Case {
        const char* bytes;
        const char* message;
    };
    // A ">" counts only on a line after the title and before a filed sheet. The cases are, in
    // turn, no ">" at all, a file that is nothing but a title, a ">" inside a title, and a marked
    // line that comes after the sheet's heading.
    for (const Case& c : {
             Case{"Nowhere  G2V \r\n 3       B 867A98 C\r\n", "(no line holds \">\")"},
             Case{">", "only its first line, the title, holds \">\""},
             Case{"Sol > Vega  G2V \r\n 3       B 867A98 C\r\n",
                  "only its first line, the title, holds \">\""},
             Case{"Sol  G2V \r\nWORLD DETAIL SHEET\r\n 3>      B 867A98 C\r\n",
                  "has no marked world before its world detail sheet"},
         }) {
        TempDir dir;
        const SheetRun sheet = run(dir.write("x.stm", c.bytes), SheetOutput::sheet);
        EXPECT_EQ(sheet.status, 2);
        EXPECT_TRUE(contains(sheet.errors, c.message)) << c.bytes << "\n" << sheet.errors;
    }
}

// Line ends of CR alone (old Macintosh files) are line ends: the file is not one long title.
TEST(CommandLineSheet, AFileWithCrLineEndsGivesItsWorld) {
    TempDir dir;
    std::string bytes = read_file(sample_file);
    // Taking out each LF leaves the CR of a CR LF pair as the only line end.
    bytes.erase(std::remove(bytes.begin(), bytes.end(), '\n'), bytes.end());
    const SheetRun sheet = run(dir.write("mac.stm", bytes), SheetOutput::sheet);
    EXPECT_EQ(sheet.status, 0) << sheet.errors;
    EXPECT_EQ(sheet.output, run(sample_file, SheetOutput::sheet).output);
}

// A byte-order mark is no part of the title, NUL bytes reach neither the sheet nor the file, and
// a sheet filed into a file that ends in an end-of-file mark goes before the mark.
TEST(CommandLineSheet, OddBytesOfTheFileStayOutOfTheSheet) {
    TempDir dir;
    const std::string layout = read_file(sample_file);
    const SheetRun plain = run(sample_file, SheetOutput::sheet);
    EXPECT_EQ(run(dir.write("bom.stm", "\xEF\xBB\xBF" + layout), SheetOutput::sheet).output,
              plain.output);

    std::string with_nul = layout;
    // The NUL replaces the "t" of "Veltrane" and must come out as a blank, "Vel rane", so the
    // columns after it do not shift. It is built with a count because a plain "\0" literal would
    // convert to an empty string.
    with_nul.replace(with_nul.find("Veltrane") + 3, 1, std::string(1, '\0'));
    const SheetRun nul = run(dir.write("nul.stm", with_nul), SheetOutput::sheet);
    EXPECT_EQ(nul.output.find('\0'), std::string::npos);
    EXPECT_TRUE(contains(nul.output, "Vel rane/Tharsis")) << nul.output.substr(0, 200);

    const fs::path marked = dir.write("eof.stm", layout + "\x1A");
    EXPECT_EQ(run(marked, SheetOutput::append).status, 0);
    const std::string filed = read_file(marked);
    // The end-of-file mark appears once, behind the new sheet. Left where it was, it would stand
    // between the layout and the sheet.
    EXPECT_EQ(filed, layout + "\r\n" + plain.output + "\x1A");
}

TEST(CommandLineSheet, ACodeWithoutValueCountsAsZeroWithAWarning) {
    TempDir dir;
    const fs::path file = dir.write("x.stm", "Outpost  M4V \r\n 1>      X 300000 0\r\n");
    const SheetRun sheet = run(file, SheetOutput::sheet);
    EXPECT_EQ(sheet.status, 0);
    // Where the screen asks for the value of an unknown letter, this run warns and goes on with 0.
    // The profile code still shows the letter X itself.
    EXPECT_NE(sheet.errors.find("warning: Starport=X has no numeric value; it counts as 0"),
              std::string::npos);
    EXPECT_NE(sheet.output.find("X-300000-0"), std::string::npos);
}

// ---- Every world line of a file ----

// A system of planets and satellites, with rings and a gas giant.
const fs::path moons_file = fs::path(FIXTURE_DIR) / "worlds" / "MOONS.STM";
// Has to agree with the fixture: loops, page counts and the "there is no world 8" check rest on
// it.
constexpr int moons_world_lines = 7;

// Takes a whole request, for the members that run does not set, and a date, so that a test can
// repeat a run on another day.
SheetRun run_request(const SheetRequest& request, const std::string& date = "12-31-2026") {
    standutl::FixedClock clock{45123.45, date};
    std::ostringstream output;
    std::ostringstream errors;
    const int status = run_command_line_sheet(request, clock, output, errors);
    return {status, output.str(), errors.str()};
}

// The members not named in the braces keep their defaults; tests that need pages or jobs set them
// on the returned request.
SheetRequest every_world(SheetOutput kind, std::optional<double> seed = 5) {
    SheetRequest request{moons_file, seed, kind};
    request.all = true;
    return request;
}

SheetRun one_world(int world_line, double seed, SheetOutput kind) {
    SheetRequest request{moons_file, seed, kind};
    request.world = world_line;
    return run_request(request);
}

// The seed each world line was told with on standard error, by its line ("MOONS.STM world 3
// (orbit 1, satellite 4)  seed: 4902674").
std::vector<double> told_seeds(const std::string& errors) {
    std::vector<double> seeds;
    // Only whole-number seeds match, which is the form the told seeds of single world lines have.
    // A line told in another form would be skipped and then show up as a gap in the count.
    const std::regex told(R"(MOONS\.STM world (\d+) \(orbit [^)]*\)  seed: (\d+))");
    for (auto match = std::sregex_iterator(errors.begin(), errors.end(), told);
         match != std::sregex_iterator(); ++match) {
        // World lines must be told in file order and without gaps: with two seeds collected, the
        // next line has to be world 3.
        EXPECT_EQ(std::stoi((*match)[1]), static_cast<int>(seeds.size()) + 1);
        // The seed is stored as a number and keeps no tie to the text, so a caller may pass the
        // errors of a temporary run.
        seeds.push_back(std::stod((*match)[2]));
    }
    return seeds;
}

TEST(CommandLineSheet, EveryWorldLineInTurnEachMadeAgainByItsToldSeed) {
    const SheetRun all = run_request(every_world(SheetOutput::sheet));
    EXPECT_EQ(all.status, 0) << all.errors;
    EXPECT_EQ(all.errors.substr(0, 8), "seed: 5\n");
    EXPECT_TRUE(contains(all.errors, "MOONS.STM world 3 (orbit 1, satellite 4)  seed: "));
    EXPECT_TRUE(contains(all.errors, "MOONS.STM world 5 (orbit 2, satellite 9)  seed: "));
    const std::vector<double> seeds = told_seeds(all.errors);
    // An ASSERT, because the loop below indexes seeds by world line and would read past the end of
    // a shorter vector.
    ASSERT_EQ(seeds.size(), static_cast<std::size_t>(moons_world_lines));
    std::string one_by_one;
    for (int line = 1; line <= moons_world_lines; ++line) {
        // World lines count from 1 and the vector from 0. Given its told seed, a line run alone
        // must give the same sheet, so a world does not depend on the worlds made before it.
        const SheetRun world = one_world(line, seeds[line - 1], SheetOutput::sheet);
        EXPECT_EQ(world.status, 0);
        one_by_one += world.output;
    }
    EXPECT_EQ(all.output, one_by_one);
    // Planets and satellites alike, each its own world.
    for (const char* code : {"X-300000-0", "C-766776-9", "Y-100000-0", "E-420300-6", "H-530110-7",
                             "Y-000000-0", "Y-200000-0"}) {
        EXPECT_TRUE(contains(all.output, code)) << code;
    }
    // The same command makes the same worlds; another seed other worlds.
    EXPECT_EQ(run_request(every_world(SheetOutput::sheet)).output, all.output);
    // Comparing the told seeds is enough to show that the run's seed feeds into them.
    EXPECT_NE(told_seeds(run_request(every_world(SheetOutput::sheet, 6)).errors), seeds);
}

TEST(CommandLineSheet, WithoutASeedTheClockGivesTheRunsSeed) {
    const SheetRun all = run_request(every_world(SheetOutput::sheet, std::nullopt));
    EXPECT_EQ(all.errors.substr(0, 11), "seed: 2025\n");
    // The run without a seed equals one given 2025 outright, so the announced seed is enough to
    // repeat the whole run.
    EXPECT_EQ(all.output, run_request(every_world(SheetOutput::sheet, 2025)).output);
    SheetRequest second{moons_file, std::nullopt, SheetOutput::sheet};
    second.world = 2;
    EXPECT_EQ(run_request(second).errors, "seed: 2025\n");
}

TEST(CommandLineSheet, EveryWorldAsJsonIsOneArrayOfTheWorlds) {
    const SheetRun all = run_request(every_world(SheetOutput::json));
    EXPECT_EQ(all.status, 0);
    const std::vector<double> seeds = told_seeds(all.errors);
    std::string expected = "[\n";
    for (int line = 1; line <= moons_world_lines; ++line) {
        std::string object = one_world(line, seeds[line - 1], SheetOutput::json).output;
        // A single object ends with a line feed, which has to go so that the comma can follow the
        // closing brace directly. The array adds its own line feed at the end.
        object.pop_back();
        expected += (line == 1 ? "" : ",\n") + object;
    }
    EXPECT_EQ(all.output, expected + "\n]\n");
}

TEST(CommandLineSheet, EveryWorldAsWebPagesOnePageAWorldWrittenWhenItChanged) {
    TempDir dir;
    SheetRequest request = every_world(SheetOutput::html);
    request.pages = dir.path() / "pages";
    const SheetRun all = run_request(request);
    EXPECT_EQ(all.status, 0) << all.errors;
    EXPECT_EQ(all.output, "");
    EXPECT_TRUE(contains(all.errors, "pages: 7 written, 0 unchanged"));
    const std::vector<double> seeds = told_seeds(all.errors);
    for (int line = 1; line <= moons_world_lines; ++line) {
        // A page is named after its layout file and the number of its world line, counted from 1,
        // and holds the same bytes as the page made for that world alone.
        EXPECT_EQ(read_file(request.pages / ("MOONS-" + std::to_string(line) + ".html")),
                  one_world(line, seeds[line - 1], SheetOutput::html).output)
            << line;
    }
    // Another day, the same worlds: nothing is written again.
    const fs::path first = request.pages / "MOONS-1.html";
    const std::string before = read_file(first);
    // The new date would change the footer, yet the pages count as unchanged, so the date is left
    // out of the comparison. The file keeps its old footer, as the next check shows.
    EXPECT_TRUE(
        contains(run_request(request, "01-01-2027").errors, "pages: 0 written, 7 unchanged"));
    EXPECT_EQ(read_file(first), before);
    // Only the seed differs now and the directory still holds the old pages, so this shows that a
    // changed world does replace its page.
    request.seed = 6;
    EXPECT_TRUE(contains(run_request(request).errors, "pages: 7 written, 0 unchanged"));
}

TEST(CommandLineSheet, WhatEveryWorldAndOneWorldLineRefuse) {
    TempDir dir;
    const fs::path copy = dir.path() / "MOONS.STM";
    fs::copy_file(moons_file, copy);
    const std::string before = read_file(copy);

    SheetRequest append = every_world(SheetOutput::append);
    append.file = copy;
    const SheetRun filed = run_request(append);
    EXPECT_EQ(filed.status, 2);
    EXPECT_TRUE(contains(filed.errors, "--append files the sheet of one world")) << filed.errors;
    // Being refused is not enough: the file must also be byte for byte what it was.
    EXPECT_EQ(read_file(copy), before);

    // Each page format needs a directory to put one file per world in. These requests leave pages
    // unset, so they are refused.
    for (const SheetOutput kind : {SheetOutput::html, SheetOutput::markdown}) {
        const SheetRun pages = run_request(every_world(kind));
        EXPECT_EQ(pages.status, 2);
        EXPECT_TRUE(contains(pages.errors, "-o DIR")) << pages.errors;
    }

    // The first number past the last world line; the message gives the count so that the user can
    // see the range.
    const SheetRun beyond = one_world(8, 5, SheetOutput::sheet);
    EXPECT_EQ(beyond.status, 2);
    EXPECT_TRUE(contains(beyond.errors, "has 7 world lines: there is no world 8"));
    EXPECT_EQ(beyond.output, "");

    // A gas giant's line is no world line, so a system that holds only such a line has nothing to
    // generate.
    SheetRequest bare{dir.write("BARE.STM", "Bare  G2V \r\n 1       Small Gas Giant\r\n"), 5,
                      SheetOutput::sheet};
    bare.all = true;
    const SheetRun none = run_request(bare);
    EXPECT_EQ(none.status, 2);
    EXPECT_TRUE(contains(none.errors, "has no world line")) << none.errors;
}

// One world line filed: the sheet of that world goes to the end of the file.
TEST(CommandLineSheet, OneWorldLineFiledIntoItsFile) {
    TempDir dir;
    const fs::path copy = dir.path() / "MOONS.STM";
    fs::copy_file(moons_file, copy);
    SheetRequest request{copy, 5, SheetOutput::append};
    request.world = 4;
    EXPECT_EQ(run_request(request).status, 0);
    const std::string filed = read_file(copy);
    EXPECT_TRUE(contains(filed, "WORLD DETAIL SHEET"));
    // The code is looked for only in what was added after the original content. The fourth world
    // line of the file is the one with this code.
    EXPECT_TRUE(contains(filed.substr(read_file(moons_file).size()), "E-420300-6"));
}

// ---- Markdown and the workers ----

TEST(CommandLineSheet, TheMarkdownPageSaysWhatTheWebPageSays) {
    const fs::path veltrane = fs::path(SAMPLE_DATA_DIR) / "systems" / "VELTRANE.STM";
    const SheetRun markdown = run(veltrane, SheetOutput::markdown);
    const SheetRun html = run(veltrane, SheetOutput::html);
    EXPECT_EQ(markdown.status, 0);
    // Both formats must announce the same seed and the same warnings, as the format may not
    // influence how a world is made.
    EXPECT_EQ(markdown.errors, html.errors);
    EXPECT_EQ(markdown.output.rfind("# Veltrane/Tharsis\n", 0), 0u) << markdown.output;
    // Every section of the web page under its heading, the same figures in the tables, the
    // code summary as lists, each picture's figures as a table.
    const std::regex section_title("<h2>([^<]+)</h2>");
    int sections = 0;
    // The iterator points into html.output, so that string has to stay alive and unchanged through
    // the loop.
    for (auto match = std::sregex_iterator(html.output.begin(), html.output.end(), section_title);
         match != std::sregex_iterator(); ++match, ++sections) {
        EXPECT_TRUE(contains(markdown.output, "\n## " + (*match)[1].str() + "\n")) << (*match)[1];
    }
    // Without this count the loop would also pass on a web page in which the pattern found no
    // heading.
    EXPECT_EQ(sections, 10);
    for (const char* part :
         {"| Seismic stress | 9,552.05 |", "| Gravity | 1.4g |", "### Customs\n\n- ",
          "| 3 | 31.85\u00B0 | 18.85\u00B0 | 1.25\u00B0 | -11.75\u00B0 | L |",
          "- **1** God View: ", "| Resource | Target | Present |\n| --- | --- | --- |\n",
          "| Cities | Population level | People | Port |", "| 2 | A | 20,000,000,000 | D |",
          "\nGeneration date: 12-31-2026, seed 2025\n"}) {
        EXPECT_TRUE(contains(markdown.output, part)) << part;
    }
    EXPECT_TRUE(contains(html.output, "9,552.05"));
    // No tag and no bare "<" may be left over, which would show that web page text had slipped
    // into the Markdown.
    EXPECT_FALSE(contains(markdown.output, "<"));
}

TEST(CommandLineSheet, EveryWorldTheSameFromOneWorkerAsFromMany) {
    for (const SheetOutput kind : {SheetOutput::sheet, SheetOutput::json}) {
        SheetRequest one = every_world(kind);
        one.jobs = 1;
        SheetRequest many = every_world(kind);
        many.jobs = 8;
        const SheetRun by_one = run_request(one);
        const SheetRun by_many = run_request(many);
        EXPECT_EQ(by_many.output, by_one.output);
        // Standard error is compared too: however the workers finish, the world lines must be told
        // in the same order.
        EXPECT_EQ(by_many.errors, by_one.errors);
    }
    TempDir dir;
    SheetRequest one = every_world(SheetOutput::markdown);
    one.pages = dir.path() / "one";
    one.jobs = 1;
    SheetRequest many = one;
    // The copy needs a directory of its own. In the first one it would find the pages already
    // there and report them as unchanged instead of written.
    many.pages = dir.path() / "many";
    many.jobs = 8;
    const SheetRun by_one = run_request(one);
    EXPECT_TRUE(contains(by_one.errors, "pages: 7 written, 0 unchanged")) << by_one.errors;
    EXPECT_TRUE(contains(run_request(many).errors, "pages: 7 written, 0 unchanged"));
    const std::vector<double> seeds = told_seeds(by_one.errors);
    for (int line = 1; line <= moons_world_lines; ++line) {
        const std::string name = "MOONS-" + std::to_string(line) + ".md";
        EXPECT_EQ(read_file(many.pages / name), read_file(one.pages / name));
        // Comparing the two directories alone would miss an error common to both, so each page is
        // also held against the world made singly from its told seed.
        EXPECT_EQ(read_file(one.pages / name),
                  one_world(line, seeds[line - 1], SheetOutput::markdown).output)
            << line;
    }
}

} // namespace
} // namespace geoscribe
