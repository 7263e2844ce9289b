// Reading a world from a star-system file on a real terminal: main menu "1", the file selector
// over the sample systems with their descriptions, the listing of the marked world's lines, the
// override screen with the values read, one value overridden, and acceptance.
#include "temp_dir.h"
#include "tmux_session.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace e2e {
namespace {

namespace fs = std::filesystem;

// The twelve table rows as the screen shows them, without trailing spaces. Row n holds parameter n
// on the left and n + 12 on the right. The third satellite's fields are blank because this world
// has two.
const std::vector<std::string> override_rows = {
    "1  Name            Veltrane/Tharsis    13 Zone             H",
    "2  Starport        B                   14 Star type        G2",
    "3  Diameter        8                   15 Star size        V",
    "4  Atmosphere      6                   16 Base temp        14",
    "5  Hydro           7                   17 Day in hours     26",
    "6  Population      A                   18 Population mult  4",
    "7  Government      9                   19 Sat 1 orbit       12",
    "8  Law             8                   20 Sat 2 orbit       31",
    "9  Tech level      C                   21 Sat 3 orbit",
    "10 Primary orbit    3                  22 Sat 1 diameter   1800",
    "11 Orbit if sat    0                   23 Sat 2 diameter   2450",
    "12 Number of sats   2                  24 Sat 3 diameter",
};

// Copies count rows from index first: 7 and 12 give rows 7 to 18. The screen must have at least
// first + count rows, as the range is not checked.
std::vector<std::string> rows_from(const std::vector<std::string>& rows, std::size_t first,
                                   std::size_t count) {
    return {rows.begin() + static_cast<long>(first),
            rows.begin() + static_cast<long>(first + count)};
}

TEST(StarSystemReading, ListsTheMarkedWorldAndTakesAnOverride) {
    testing_support::TempDir drive_a;
    // The program works on a copy of the sample systems, so the samples themselves stay as they
    // are.
    fs::copy(fs::path(SAMPLE_DATA_DIR) / "systems", drive_a.path(), fs::copy_options::recursive);
    SessionOptions options;
    options.directory = drive_a.path();
    TmuxSession session(program_path("geoscribe").string(), options);
    // Each key is sent only once the screen it answers is up, since the program draws in its own
    // time. The screen is printed on failure to show where it stopped.
    ASSERT_TRUE(session.wait_for("Main Menu")) << session.screen();

    session.send_keys({"1"});
    ASSERT_TRUE(session.wait_for("Select disk drive")) << session.screen();
    EXPECT_NE(session.screen().find("Select star system layout file"), std::string::npos);
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Total files: 4")) << session.screen();
    auto rows = session.rows();
    // File number n stands in row n + 2, so files 1 and 4 are in rows 3 and 6.
    EXPECT_EQ(rows.at(3), "  1  ASHFALL.STM    Hot tainted world, survey already filed");
    EXPECT_EQ(rows.at(6), "  4  VELTRANE.STM   Garden world with a ring and two moons");

    session.type("4");
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Enter number of parameter to override [ACCEPT] ?"))
        << session.screen();
    // The rows are a snapshot, so they are fetched again after every change of screen.
    rows = session.rows();
    EXPECT_EQ(rows.at(0), "Veltrane/Tharsis  G2V");
    EXPECT_EQ(rows.at(1), " Orbit   S DAHPGL T Bases AtP Gr  Rg Diam  Day Yr(Ys) Trade Cds  T°C");
    // The world's codes come back one by one as parameters 2 to 9 below: B is the starport, 867A98
    // gives diameter 8, atmosphere 6, hydro 7, population A, government 9 and law 8, and C is the
    // tech level.
    EXPECT_EQ(rows.at(2), " 3>      B 867A98 C N S   Std .9  R  7900   26   1.04 Hi    40   14");
    EXPECT_EQ(rows.at(3), "   12    Y 200000 0                   1800  12                   -18");
    EXPECT_EQ(rows.at(4), "   31    H 310412 9                   2450  40                   -31");
    EXPECT_EQ(rows.at(5), "        IIIHOOOOOOOOOOOOOO   PAG: 4 1 2");
    EXPECT_EQ(rows.at(6), "        0123456789ABCDEFGH");
    // The listing fills rows 0 to 6, so the table begins at row 7.
    EXPECT_EQ(rows_from(rows, 7, 12), override_rows);

    // Parameter 2, the starport, becomes A; the screen is drawn again with it.
    session.type("2");
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for(" 2            B")) << session.screen();
    session.type("A");
    session.send_keys({"Enter"});
    // The prompt waited for next was already on the first screen, so waiting for it alone could
    // succeed before the redraw. The listing's heading has to vanish first.
    ASSERT_TRUE(session.wait_for_absence("Veltrane/Tharsis  G2V")) << session.screen();
    ASSERT_TRUE(session.wait_for("Enter number of parameter to override [ACCEPT] ?"))
        << session.screen();
    rows = session.rows();
    std::vector<std::string> overridden = override_rows;
    // Index 1 is the table's second row, which parameter 2 shares with 14; only the B turns into
    // A.
    overridden[1] = "2  Starport        A                   14 Star type        G2";
    // The redrawn screen has no listing above the table, so it now starts at row 0, and every
    // other value must be unchanged.
    EXPECT_EQ(rows_from(rows, 0, 12), overridden);

    // Enter accepts; the generation asks about the axial tilt, and the report shows the world
    // with its new starport.
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("New value [OLD] ?")) << session.screen();
    EXPECT_NE(session.screen().find("SIZE RELATED"), std::string::npos);
    // Enter alone keeps the old value, as the prompt's [OLD] offers.
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("WORLD DETAIL SHEET")) << session.screen();
    // The override reaches the report: the starport is A, while 867A98 and C are still as read
    // from the file.
    EXPECT_NE(session.rows().at(0).find("Veltrane/Tharsis  A-867A98-C  G2 V"), std::string::npos)
        << session.screen();
    session.send_keys({"q"});
    EXPECT_EQ(session.wait_for_exit(), 0) << session.screen();
}

} // namespace
} // namespace e2e
