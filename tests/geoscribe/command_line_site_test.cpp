/*
 * Runs the command-line site maker against temporary folders of star system files and checks what
 * it leaves on disk, the messages it sends to its error stream and the status it returns. Most
 * tests build a Subsector, call make_site with a fixed clock and a set seed, then compare whole
 * directory trees through files_below or look for fragments in single pages. The index is checked
 * against the pages it links, one page against the single-sheet command, and the Markdown site
 * against the HTML one. The later tests vary the worker count and the progress bar, neither of
 * which may alter the files or the messages.
 */
#include "geoscribe/command_line_sheet.h"
#include "geoscribe/command_line_site.h"
#include "standutl/testing/fixed_clock.h"
#include "temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace geoscribe {
namespace {

namespace fs = std::filesystem;
using testing_support::read_file;
using testing_support::TempDir;

fs::path fixture(std::string_view name) {
    return fs::path(FIXTURE_DIR) / "systems" / name;
}

// A system of planets and satellites, with rings and a gas giant.
const fs::path moons_fixture = fs::path(FIXTURE_DIR) / "worlds" / "MOONS.STM";

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Both outcomes of one run: the exit status and all the text written to the error stream, which
// also carries the seed told for each world.
struct SiteRunResult {
    int status;
    std::string errors;
};

// The clock is fixed so that nothing depends on when the test runs. The date is a parameter so
// that a test can repeat a run on another day and show that the pages do not change with it.
SiteRunResult make_site(const SiteRequest& request, const std::string& date = "12-31-2026") {
    standutl::FixedClock clock{45123.45, date};
    std::ostringstream errors;
    const int status = run_command_line_site(request, clock, errors);
    return {status, errors.str()};
}

// A shorter form for the tests that leave the format, the workers and the progress bar at their
// defaults. It takes at least three arguments and the overload above at most two, so a braced
// first argument never makes a call ambiguous.
SiteRunResult make_site(const std::vector<fs::path>& directories, const fs::path& pages, bool all,
                        std::optional<double> seed = 2025, const std::string& date = "12-31-2026") {
    return make_site({directories, pages, seed, all}, date);
}

// Every file below the directory, by its path below it, with its bytes.
std::map<std::string, std::string> files_below(const fs::path& directory) {
    // An ordered map with forward slashes in its keys, so comparing two results with == compares
    // both the set of paths and the bytes of every file, wherever the two directories lie.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        // The iterator also visits the folders themselves, which have no bytes to read.
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), directory).generic_string()] = read_file(entry.path());
        }
    }
    return files;
}

// A subsector of star systems: two below the top, one in a subfolder.
struct Subsector {
    // The directory has to stay the first member: the two paths below it are initialised from dir,
    // and members are initialised in the order they are declared.
    TempDir dir;
    fs::path systems = dir.path() / "systems";
    fs::path pages = dir.path() / "site";

    // Only the systems are set up here. The pages directory is left uncreated, so a test can tell
    // from its absence that a run made no site. The files mix .STM and .stm, and both spellings
    // have to be picked up as systems.
    Subsector() {
        fs::create_directories(systems / "rimward");
        fs::copy_file(moons_fixture, systems / "MOONS.STM");
        fs::copy_file(fixture("RINGED.STM"), systems / "rimward" / "ringed.stm");
        fs::copy_file(fs::path(SAMPLE_DATA_DIR) / "systems" / "KORRIN.STM", systems / "KORRIN.STM");
    }
};

TEST(CommandLineSite, TheSameCommandGivesTheSameFiles) {
    Subsector subsector;
    const SiteRunResult first = make_site({subsector.systems}, subsector.pages, true);
    EXPECT_EQ(first.status, 0) << first.errors;
    const auto files = files_below(subsector.pages);
    // MOONS gives 7 pages, KORRIN 4 and ringed 5, which with the index makes 17. The same 16
    // worlds and 17 files come back in the counts of later tests.
    EXPECT_EQ(files.size(), 7u + 4 + 5 + 1); // the worlds of each file and the index
    EXPECT_TRUE(files.count("index.html"));
    EXPECT_TRUE(files.count("MOONS-3.html"));
    EXPECT_TRUE(files.count("rimward/ringed-5.html"));

    // The second site goes to another directory, so equal bytes also show that no page contains
    // the path it was written to.
    TempDir elsewhere;
    const SiteRunResult second = make_site({subsector.systems}, elsewhere.path(), true);
    EXPECT_EQ(files_below(elsewhere.path()), files);
    // The messages end with "in " and the directory of the pages. Everything up to the last "in "
    // is kept from the first run and the other directory is put behind it, so all the lines
    // before, with their seeds, have to be the same.
    EXPECT_EQ(second.errors, first.errors.substr(0, first.errors.rfind("in ")) + "in " +
                                 elsewhere.path().string() + "\n");
    // A re-run writes nothing that has not changed, whatever the day.
    const SiteRunResult again =
        make_site({subsector.systems}, subsector.pages, true, 2025, "01-02-2027");
    EXPECT_TRUE(contains(again.errors, "0 pages written, 17 unchanged")) << again.errors;
    EXPECT_EQ(files_below(subsector.pages), files);
}

TEST(CommandLineSite, AnotherSystemLeavesTheOtherPagesAsTheyWere) {
    Subsector subsector;
    make_site({subsector.systems}, subsector.pages, true);
    const auto before = files_below(subsector.pages);
    fs::copy_file(fixture("GIANT.STM"), subsector.systems / "rimward" / "GIANT.STM");
    const SiteRunResult after = make_site({subsector.systems}, subsector.pages, true);
    // The added file brings two world pages, and the index has to be written again to list them: 3
    // written. The 16 world pages from before are left alone, which needs their seeds to be
    // independent of which other files are present.
    EXPECT_TRUE(contains(after.errors, "3 pages written, 16 unchanged")) << after.errors;
    const auto files = files_below(subsector.pages);
    for (const auto& [name, bytes] : before) {
        if (name != "index.html") {
            EXPECT_EQ(files.at(name), bytes) << name;
        }
    }
    EXPECT_TRUE(files.count("rimward/GIANT-1.html"));
    EXPECT_TRUE(contains(files.at("index.html"), "rimward/GIANT.STM"));
}

// The page of the site is the page --sheet --world K --seed S makes, with the link back to the
// index above it.
TEST(CommandLineSite, TheToldSeedOfAPageMakesItsWorldAgain) {
    Subsector subsector;
    const SiteRunResult site = make_site({subsector.systems}, subsector.pages, true);
    std::smatch told;
    // An ASSERT, since told[1] is read below and is empty without a match. The match refers to
    // characters inside site.errors, so that string has to outlive it.
    ASSERT_TRUE(std::regex_search(
        site.errors, told,
        std::regex(R"(rimward/ringed\.stm world 4 \(orbit 3, satellite 24\)  seed: (\d+))")))
        << site.errors;
    // The sheet is asked for with the seed told for this page, not with the 2025 given to the
    // whole site.
    SheetRequest request{subsector.systems / "rimward" / "ringed.stm", std::stod(told[1]),
                         SheetOutput::html};
    request.world = 4;
    standutl::FixedClock clock{45123.45, "12-31-2026"};
    std::ostringstream page;
    std::ostringstream errors;
    ASSERT_EQ(run_command_line_sheet(request, clock, page, errors), 0);
    const std::string nav =
        "<nav class=\"site\"><a href=\"../index.html\">All worlds of the site</a></nav>\n";
    std::string expected = page.str();
    // The link is the only difference allowed between the two pages. It goes directly before the
    // header element; if the sheet had none, find would give npos and insert would throw.
    expected.insert(expected.find("<header"), nav);
    EXPECT_EQ(read_file(subsector.pages / "rimward" / "ringed-4.html"), expected);
}

// The rows of the index's table, as its cells read.
std::vector<std::vector<std::string>> index_rows(const std::string& index) {
    std::vector<std::vector<std::string>> rows;
    // Only the text from the worlds table to its closing tag is searched, so rows of other tables
    // on the page are not counted. An index without this table makes substr throw, which fails the
    // calling test.
    const std::string table = index.substr(index.find("<table class=\"grid worlds\">"));
    // [\s\S] stands in for a dot, which does not match line breaks in this regex grammar. The lazy
    // *? ends each row at its own closing tag instead of the last one in the table.
    const std::regex row("<tr>([\\s\\S]*?)</tr>");
    // This pattern would also match a thead tag, but it is only applied to the text inside a row.
    // Markup within a cell is kept, which lets link_of find the href later.
    const std::regex cell("<t[hd][^>]*>([\\s\\S]*?)</t[hd]>");
    for (auto r = std::sregex_iterator(table.begin(), table.begin() + table.find("</table>"), row);
         r != std::sregex_iterator(); ++r) {
        // A named copy, because the inner iterator holds on to positions in this string for as
        // long as the loop runs.
        const std::string text = (*r)[1];
        std::vector<std::string> cells;
        for (auto c = std::sregex_iterator(text.begin(), text.end(), cell);
             c != std::sregex_iterator(); ++c) {
            cells.push_back((*c)[1]);
        }
        rows.push_back(cells);
    }
    return rows;
}

// Gives the first href in the cell, or an empty string if the cell has no link.
std::string link_of(const std::string& cell) {
    std::smatch link;
    return std::regex_search(cell, link, std::regex("href=\"([^\"]*)\"")) ? link[1].str() : "";
}

TEST(CommandLineSite, TheIndexListsEveryWorldAsItsPageHasIt) {
    Subsector subsector;
    make_site({subsector.systems}, subsector.pages, true);
    const std::string index = read_file(subsector.pages / "index.html");
    const auto rows = index_rows(index);
    // An ASSERT, because fixed positions in the rows are read below.
    ASSERT_EQ(rows.size(), 17u); // the heading row and sixteen worlds
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Name", "System", "Orbit", "Profile", "Star",
                                                 "Pop.", "Gov.", "Law", "Tech", "Port", "Page"}));
    // By system and world line: the files by their paths, each file's worlds in file order.
    std::vector<std::string> order;
    // Row 0 is the heading, so order[n] comes from rows[n + 1]. Column 1 holds the system and
    // column 10 the link to the page.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        order.push_back(rows[r][1] + " " + link_of(rows[r][10]));
    }
    EXPECT_EQ(order.front(), "KORRIN.STM KORRIN-1.html");
    // KORRIN's four worlds take places 0 to 3, so MOONS starts at 4 and its seventh world stands
    // at 10; ringed fills 11 to 15.
    EXPECT_EQ(order[4], "MOONS.STM MOONS-1.html");
    EXPECT_EQ(order[10], "MOONS.STM MOONS-7.html");
    EXPECT_EQ(order.back(), "rimward/ringed.stm rimward/ringed-5.html");
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string>& cells = rows[r];
        const std::string page = read_file(subsector.pages / link_of(cells[10]));
        EXPECT_TRUE(contains(page, "<h1>" + cells[0] + "</h1>")) << cells[10];
        EXPECT_TRUE(contains(page, "<span class=\"profile-code\">" + cells[3] + "</span>"));
        EXPECT_TRUE(contains(page, "Star <strong>" + cells[4] + "</strong>"));
        // The codes are the profile's: starport, population, government, law and tech.
        const std::string& code = cells[3];
        // Positions in the profile, taking C-766776-9: character 0 is the port C, characters 5 to
        // 7 are 776 for population, government and law, and character 9, after the second hyphen,
        // is the tech level 9.
        EXPECT_EQ(cells[9], code.substr(0, 1));
        EXPECT_EQ(cells[5] + cells[6] + cells[7], code.substr(5, 3));
        EXPECT_EQ(cells[8], code.substr(9, 1));
    }
    EXPECT_TRUE(contains(index, "<p>16 worlds in 3 star systems</p>"));
    EXPECT_TRUE(contains(index, "<figcaption>Starports</figcaption>"));
    EXPECT_TRUE(contains(index, "<figcaption>Populations</figcaption>"));
    EXPECT_TRUE(contains(index, "<figcaption>Tech levels</figcaption>"));
    EXPECT_FALSE(contains(index, "Files left out"));
}

// Only the marked worlds; a file without one, and one that cannot be read, are listed with the
// reason, and a file that could not be read gives status 2 after the site is written.
TEST(CommandLineSite, FilesThatGiveNoPageAreListedWithTheReason) {
    Subsector subsector;
    const fs::path bare = subsector.systems / "BARE.STM";
    std::string unmarked = read_file(moons_fixture);
    // The mark is overwritten with a blank of the same width, so that every other column of the
    // line stays where it was.
    unmarked.replace(unmarked.find(" 1>"), 3, " 1 ");
    testing_support::TempDir scratch;
    // The edited text is first written outside the systems folder, so only the copy named BARE.STM
    // is found by the run.
    fs::copy_file(scratch.write("bare", unmarked), bare);
    const SiteRunResult marked_only = make_site({subsector.systems}, subsector.pages, false);
    EXPECT_EQ(marked_only.status, 0) << marked_only.errors;
    EXPECT_TRUE(contains(marked_only.errors, "BARE.STM has no marked world"));
    std::string index = read_file(subsector.pages / "index.html");
    EXPECT_EQ(index_rows(index).size(), 4u); // KORRIN, MOONS and ringed: one world each
    EXPECT_TRUE(contains(index,
                         "<th scope=\"row\">BARE.STM</th><td>has no marked world (no line holds "
                         "&quot;&gt;&quot;)</td>"));
    // The page keeps the world's number among all the worlds of its file: the single MOONS page is
    // MOONS-2, not MOONS-1, even when only marked worlds are made.
    EXPECT_TRUE(contains(read_file(subsector.pages / "MOONS-2.html"), "C-766776-9"));

    // A link whose target does not exist: the name is found in the folder, but there is nothing
    // behind it to open.
    fs::create_symlink(subsector.systems / "nowhere.stm", subsector.systems / "GONE.STM");
    // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
    // does here. The run has to list it as unreadable instead of waiting on it.
    ASSERT_EQ(mkfifo((subsector.systems / "PIPE.STM").c_str(), 0600), 0);
    const SiteRunResult unreadable = make_site({subsector.systems}, subsector.pages, true);
    EXPECT_EQ(unreadable.status, 2);
    index = read_file(subsector.pages / "index.html");
    EXPECT_TRUE(contains(index, "<th scope=\"row\">GONE.STM</th><td>cannot be read: "));
    EXPECT_TRUE(contains(index, "<th scope=\"row\">PIPE.STM</th><td>cannot be read: "));
    EXPECT_FALSE(contains(index, ">BARE.STM</th>")); // with every world line it has seven
    // The heading, the 16 worlds of the subsector and the seven of BARE.STM, which now has pages
    // because every world line counts.
    EXPECT_EQ(index_rows(index).size(), 24u);
}

TEST(CommandLineSite, SeveralDirectoriesEachAFolderOfItsOwn) {
    Subsector subsector;
    TempDir other;
    fs::create_directories(other.path() / "systems");
    fs::copy_file(moons_fixture, other.path() / "systems" / "MOONS.STM");
    const SiteRunResult site =
        make_site({subsector.systems, other.path() / "systems"}, subsector.pages, false);
    EXPECT_EQ(site.status, 0) << site.errors;
    const auto files = files_below(subsector.pages);
    EXPECT_TRUE(files.count("systems/MOONS-2.html"));
    EXPECT_TRUE(files.count("systems-2/MOONS-2.html"));
    // The seeds come from the path below each directory: the same file, the same world.
    EXPECT_EQ(files.at("systems/MOONS-2.html"), files.at("systems-2/MOONS-2.html"));
    // This page lies two folders below the index, one for the directory and one for rimward, so
    // its link climbs twice.
    EXPECT_TRUE(contains(files.at("systems/rimward/ringed-2.html"), "href=\"../../index.html\""));
}

TEST(CommandLineSite, AMissingDirectoryMakesNoSite) {
    Subsector subsector;
    // The first directory is good and the second does not exist. Even so nothing is written, not
    // even the pages directory.
    const SiteRunResult site =
        make_site({subsector.systems, subsector.dir.path() / "none"}, subsector.pages, true);
    EXPECT_EQ(site.status, 2);
    EXPECT_TRUE(contains(site.errors, "none is not a directory: no site made")) << site.errors;
    EXPECT_FALSE(fs::exists(subsector.pages));
}

TEST(CommandLineSite, APageThatCannotBeWrittenStopsTheRun) {
    Subsector subsector;
    fs::create_directories(subsector.pages);
    // A folder where the page of a world would go.
    fs::create_directories(subsector.pages / "KORRIN-1.html");
    const SiteRunResult site = make_site({subsector.systems}, subsector.pages, true);
    EXPECT_EQ(site.status, 2);
    EXPECT_TRUE(contains(site.errors, "the site is not complete")) << site.errors;
    // After a failed page no index is left, so an incomplete site has no front page that links to
    // missing worlds.
    EXPECT_FALSE(fs::exists(subsector.pages / "index.html"));
}

// ---- Markdown, the workers and the progress bar ----

// Standard error less its last line, which names the directory of the pages.
std::string without_last_line(const std::string& errors) {
    // The search starts at size - 2 to step over the final line break: for "a\nb\n" it finds the
    // break at 1 and keeps "a\n". With a single line rfind gives npos, and adding 1 wraps to 0, so
    // the result is empty.
    return errors.substr(0, errors.rfind('\n', errors.size() - 2) + 1);
}

TEST(CommandLineSite, OneWorkerOrManyGiveTheSameFilesAndTheSameMessages) {
    Subsector subsector;
    // A file without a marked world is told between the others' worlds.
    std::ofstream(subsector.systems / "rimward" / "UNMARKED.STM")
        << "Nowhere  G2V \r\n 3       B 867A98 C\r\n";
    for (const PageFormat format : {PageFormat::html, PageFormat::markdown}) {
        for (const bool all : {true, false}) {
            // The last two values are the format and the number of workers. The second request is
            // a copy that differs only in its directory and its eight workers.
            SiteRequest one{
                {subsector.systems}, subsector.dir.path() / "one", 2025, all, format, 1};
            SiteRequest many = one;
            many.pages = subsector.dir.path() / "many";
            many.jobs = 8;
            const SiteRunResult by_one = make_site(one);
            const SiteRunResult by_many = make_site(many);
            EXPECT_EQ(by_one.status, 0) << by_one.errors;
            // Comparing the text in order shows that messages come out in the order of the worlds,
            // not in the order in which the workers finish.
            EXPECT_EQ(without_last_line(by_many.errors), without_last_line(by_one.errors));
            EXPECT_EQ(contains(by_one.errors, "UNMARKED.STM has no marked world"), !all)
                << by_one.errors;
            const auto files = files_below(one.pages);
            EXPECT_EQ(files_below(many.pages), files);
            // UNMARKED.STM holds one world line. With all worlds there are 17 pages and the index;
            // with marked ones only, three pages and the index.
            EXPECT_EQ(files.size(), all ? 18u : 4u);
            // Both directories are cleared before the next round, or files of the previous format
            // or of unmarked worlds would remain and spoil the counts.
            fs::remove_all(one.pages);
            fs::remove_all(many.pages);
        }
    }
}

TEST(CommandLineSite, AMarkdownSiteLinksItsIndexAndItsPages) {
    Subsector subsector;
    SiteRequest request{{subsector.systems}, subsector.pages, 2025, true, PageFormat::markdown};
    const SiteRunResult site = make_site(request);
    EXPECT_EQ(site.status, 0) << site.errors;
    const auto files = files_below(subsector.pages);
    EXPECT_FALSE(files.count("index.html"));
    const std::string index = files.at("index.md");
    // rfind with position 0 can only match at the very start, so this tests that the index begins
    // with the heading.
    EXPECT_EQ(index.rfind("# Worlds of the site\n", 0), 0u) << index;
    EXPECT_TRUE(contains(index, "| Starport | Worlds |"));
    EXPECT_TRUE(contains(index, "| [World 3](MOONS-3.md) |"));
    EXPECT_TRUE(contains(index, "| [World 5](rimward/ringed-5.md) |"));
    EXPECT_TRUE(contains(files.at("MOONS-3.md"), "[All worlds of the site](index.md)"));
    EXPECT_TRUE(contains(files.at("rimward/ringed-5.md"), "[All worlds of the site](../index.md)"));
    // The same worlds as the web pages: each row of the index as the HTML index has it.
    request.format = PageFormat::html;
    // The web pages go to a directory of their own, so the Markdown site stays as it was for the
    // re-run at the end of this test.
    request.pages = subsector.dir.path() / "web";
    ASSERT_EQ(make_site(request).status, 0);
    const std::string html_index = read_file(request.pages / "index.html");
    for (const char* code : {"X-300000-0", "C-766776-9", "E-420300-6"}) {
        EXPECT_TRUE(contains(index, std::string("| ") + code + " |")) << code;
        EXPECT_TRUE(contains(html_index, code)) << code;
    }
    // A re-run another day rewrites nothing.
    EXPECT_TRUE(
        contains(make_site({{subsector.systems}, subsector.pages, 2025, true, PageFormat::markdown},
                           "01-01-2027")
                     .errors,
                 "0 pages written, 17 unchanged"));
}

TEST(CommandLineSite, TheProgressBarStandsUnderTheMessagesOnlyWhereShown) {
    Subsector subsector;
    SiteRequest request{{subsector.systems}, subsector.pages, 2025, true, PageFormat::html, 4};
    const SiteRunResult plain = make_site(request);
    // Carriage returns are used only to redraw the bar, so without it the messages must not
    // contain one.
    EXPECT_EQ(plain.errors.find('\r'), std::string::npos);
    EXPECT_FALSE(contains(plain.errors, "worlds  "));

    request.progress_shown = true;
    request.pages = subsector.dir.path() / "shown";
    const SiteRunResult shown = make_site(request);
    // The bar is 20 characters wide. It has to appear empty before the first world is done and
    // full at 16 of 16.
    EXPECT_TRUE(contains(shown.errors, "\r[--------------------]  0/16 worlds  time left"));
    EXPECT_TRUE(contains(shown.errors, "\r[####################] 16/16 worlds"));
    // Wiped before each message and at the end: without the bar, the same lines.
    std::string lines;
    // Rebuilds the messages by cutting out each bar. Text up to the next "\r[" is kept, then the
    // position jumps past the wipe that follows; when there is no further bar the rest is kept and
    // the loop ends.
    for (std::size_t at = 0; at < shown.errors.size();) {
        const std::size_t bar = shown.errors.find("\r[", at);
        lines += shown.errors.substr(at, bar - at);
        if (bar == std::string::npos) {
            break;
        }
        // A wipe is a run of blanks closed by a carriage return, and the bar's own blanks are not
        // followed by one. This finds the last blank of the wipe, and the next line steps over the
        // carriage return to where the message starts.
        const std::size_t wiped = shown.errors.find(" \r", bar + 1);
        at = shown.errors.find_first_not_of(' ', wiped) + 1;
    }
    EXPECT_EQ(without_last_line(lines), without_last_line(plain.errors));
}

} // namespace
} // namespace geoscribe
