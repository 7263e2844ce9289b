// The design program on a real terminal: a wheeled vehicle and a helicopter designed from a new
// design to one that fits, each saved with its profile; the profiles hold the figures worked out
// by hand from the rules and the shipped catalogue below; then the post-design menu and back, with
// the same figures in the header.
#include "temp_dir.h"
#include "tmux_session.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace e2e {
namespace {

namespace fs = std::filesystem;
using testing_support::read_file;

std::vector<std::string> header_rows(const TmuxSession& session) {
    const std::vector<std::string> rows = session.rows();
    return {rows.begin(), rows.begin() + 4};
}

struct DesigningVehicles : ::testing::Test {
    DesigningVehicles() {
        options.directory = drive_a.path();
        options.environment = {{"DRIVE_A", drive_a.path().string()},
                               {"XDG_RUNTIME_DIR", runtime.path().string()}};
    }

    // Opens a group screen from the design menu.
    static void open(TmuxSession& session, const std::string& key, const std::string& title) {
        session.send_keys({key});
        ASSERT_TRUE(session.wait_for(title)) << session.screen();
    }
    // Types a value for the highlighted choice, then waits for its row to show it.
    static void type_value(TmuxSession& session, const std::string& value,
                           const std::string& row_text) {
        session.send_keys({"Enter"});
        ASSERT_TRUE(session.wait_for("Enter keeps it")) << session.screen();
        session.type(value);
        session.send_keys({"Enter"});
        ASSERT_TRUE(session.wait_for(row_text)) << session.screen();
    }
    // Opens the list of the highlighted choice, moves to an entry of it and takes that entry,
    // then waits for what it shows.
    static void choose(TmuxSession& session, const std::string& list,
                       std::vector<std::string> moves, const std::string& chosen) {
        session.send_keys({"Enter"});
        ASSERT_TRUE(session.wait_for(list)) << session.screen();
        moves.push_back("Enter");
        session.send_keys(moves);
        ASSERT_TRUE(session.wait_for(chosen)) << session.screen();
    }
    static void back_to_menu(TmuxSession& session) {
        session.send_keys({"PgDn"});
        ASSERT_TRUE(session.wait_for("Vehicle Design Menu")) << session.screen();
    }
    // From the design menu: a hull of 2 tons, of the standard type; back on the menu after it.
    static void two_ton_standard_hull(TmuxSession& session) {
        open(session, "2", "Chassis");
        type_value(session, "2", "Hull size (displacement tons)   2");
        session.send_keys({"Down", "Enter"});
        ASSERT_TRUE(session.wait_for("Choose the hull type")) << session.screen();
        session.send_keys({"Down", "Down", "Enter"});
        ASSERT_TRUE(session.wait_for("Standard hull")) << session.screen();
        back_to_menu(session);
    }
    // From the design menu: no computer; back on the menu after it.
    static void no_computer(TmuxSession& session) {
        open(session, "5", "Control and environment");
        choose(session, "Choose the computer", {}, "No computer");
        back_to_menu(session);
    }
    // A new design of the class (0 vehicle, 1 aircraft, 2 helicopter steps to the right); the
    // question for an unsaved design answered "Yes" when asked.
    static void new_design(TmuxSession& session, int class_steps, const std::string& name,
                           const std::string& tl, bool unsaved = false) {
        session.send_keys({"n"});
        if (unsaved) {
            ASSERT_TRUE(session.wait_for("The design is not saved. Start a new one anyway?"))
                << session.screen();
            session.send_keys({"Right", "Enter"});
        }
        ASSERT_TRUE(session.wait_for("Class of the new design:")) << session.screen();
        for (int k = 0; k < class_steps; ++k) {
            session.send_keys({"Right"});
        }
        session.send_keys({"Enter"});
        ASSERT_TRUE(session.wait_for("Name of the new design:")) << session.screen();
        session.type(name);
        session.send_keys({"Enter"});
        ASSERT_TRUE(session.wait_for("TL (1-32")) << session.screen();
        session.type(tl);
        session.send_keys({"Enter"});
        ASSERT_TRUE(session.wait_for("Name: " + name)) << session.screen();
    }
    static void save_as(TmuxSession& session, const std::string& name) {
        session.send_keys({"s"});
        ASSERT_TRUE(session.wait_for("Select disk drive")) << session.screen();
        session.send_keys({"Enter"});
        ASSERT_TRUE(session.wait_for("Total files:")) << session.screen();
        session.send_keys({"Up", "Up", "Enter"});
        ASSERT_TRUE(session.wait_for("Give new filename:")) << session.screen();
        session.type(name);
        session.send_keys({"Enter"});
        ASSERT_TRUE(session.wait_for("Create file A:\\" + name + ".mtd")) << session.screen();
        session.send_keys({"Enter"});
        ASSERT_TRUE(session.wait_for("(Saved)")) << session.screen();
    }

    testing_support::TempDir drive_a;
    testing_support::TempDir runtime;
    SessionOptions options;
};

// Every line of the expected list stands in the profile, in that order.
void expect_lines_in_order(const std::string& profile, const std::vector<std::string>& lines) {
    std::size_t from = 0;
    for (const std::string& line : lines) {
        const std::size_t at = profile.find(line, from);
        EXPECT_NE(at, std::string::npos) << "missing: " << line << "\nin:\n" << profile;
        if (at != std::string::npos) {
            from = at + line.size();
        }
    }
}

TEST_F(DesigningVehicles, AWheeledVehicleAndAHelicopterFromNothingToTheirProfiles) {
    TmuxSession session(terminal_checked_command(program_path("motoria")), options);
    ASSERT_TRUE(session.wait_for("Vehicle Design Menu")) << session.screen();

    // The runabout: a vehicle of TL 8.
    // The menu started on a new design, which is given up only after the question.
    new_design(session, 0, "Runabout", "8", true);
    two_ton_standard_hull(session);

    open(session, "3", "Power plant and fuel");
    choose(session, "Choose the power plant", {"Home"}, "Diesel engine");
    session.send_keys({"Down"});
    type_value(session, "2", "Plant rating                    2");
    session.send_keys({"Down"});
    type_value(session, "10", "Duration (hours)                10");
    back_to_menu(session);

    open(session, "4", "Drive");
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Choose the drive type")) << session.screen();
    session.send_keys({"Enter"}); // wheels, the first entry
    // The wheels come with the catalogue's figures: capacity 4, 2 kl, 0.2 tons, Cr 600.
    ASSERT_TRUE(session.wait_for("Drive cost (Cr)                 600")) << session.screen();
    session.send_keys({"Down"});
    type_value(session, "5", "Capacity (tons)                 5");
    back_to_menu(session);

    no_computer(session);

    open(session, "6", "Crew, seats and accommodation");
    session.send_keys({"Down"});
    type_value(session, "2", "Adequate seats                  2");
    session.send_keys({"Down", "Down"});
    type_value(session, "1", "Driver                          1");
    back_to_menu(session);

    // A radar and a radio, each the first of its page, then back.
    open(session, "7", "Sensors, communicators and EM mask");
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Sensors: active radar")) << session.screen();
    type_value(session, "1", "Radar 1km            TL 5       1");
    session.send_keys({"End", "Enter"});
    ASSERT_TRUE(session.wait_for("Sensors                         1 fitted")) << session.screen();
    session.send_keys({"Down", "Enter"});
    ASSERT_TRUE(session.wait_for("Communicators (1 of 3)")) << session.screen();
    type_value(session, "1", "Radio 3km            TL 5       1");
    session.send_keys({"End", "Enter"});
    ASSERT_TRUE(session.wait_for("Communicators                   1 fitted")) << session.screen();
    back_to_menu(session);

    // The table's first weapon, with a stabilizer of level 1.
    open(session, "8", "Weapons");
    choose(session, "Fit a weapon from the table", {}, "Weapon 1: Rifle-calibre machinegun");
    session.send_keys({"Down", "Down", "Down", "Down"});
    type_value(session, "1", "Stabilizer level                1");
    // The weapon's figures run on two pages: its last entry leads back to the list.
    session.send_keys({"End", "Enter"});
    ASSERT_TRUE(session.wait_for("Rifle-calibre machinegun x 1, stabilizer 1")) << session.screen();
    back_to_menu(session);
    ASSERT_TRUE(session.wait_for("The design fits")) << session.screen();
    save_as(session, "runabout");

    // The gnat: a helicopter of TL 9; the saved runabout is given up without a question.
    new_design(session, 2, "Gnat", "9");
    EXPECT_EQ(session.rows().at(0).rfind("Helicopte", 0), 0u) << session.screen();
    two_ton_standard_hull(session);

    // The reset design's fusion plant (TL E) stands above TL 9: marked, and counted.
    EXPECT_TRUE(session.wait_for("1 choice above TL 9")) << session.screen();
    open(session, "3", "Power plant and fuel");
    EXPECT_NE(session.rows().at(6).find("above TL"), std::string::npos) << session.screen();
    choose(session, "Choose the power plant", {"Home"}, "Diesel engine");
    session.send_keys({"Down", "Down"});
    type_value(session, "4", "Duration (hours)                4");
    back_to_menu(session);
    EXPECT_TRUE(session.wait_for_absence("above TL")) << session.screen();

    open(session, "4", "Drive");
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Choose the drive type")) << session.screen();
    // A helicopter is offered rotors only: the piston rotor first.
    EXPECT_EQ(session.rows().at(6).rfind(" Piston rotor", 0), 0u) << session.screen();
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Rotor arrangement               Main & tail rotor"))
        << session.screen();
    session.send_keys({"Down"});
    type_value(session, "2", "Rotors                          2");
    back_to_menu(session);

    no_computer(session);

    open(session, "6", "Crew, seats and accommodation");
    type_value(session, "2", "Cramped seat                    2");
    for (int k = 0; k < 7; ++k) {
        session.send_keys({"Down"});
    }
    type_value(session, "1", "Pilot                           1");
    back_to_menu(session);

    // A winch of its own: the first custom feature.
    open(session, "f", "Custom features");
    choose(session, "Custom feature 1", {}, "Name:");
    session.type("Winch");
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Name                            Winch")) << session.screen();
    session.send_keys({"Down", "Down"});
    type_value(session, "1", "Number fitted                   1");
    session.send_keys({"Down"});
    type_value(session, "0.5", "Volume each (kl)                .5");
    session.send_keys({"Down"});
    type_value(session, "0.2", "Weight each (tons)              .2");
    session.send_keys({"Down"});
    type_value(session, "3000", "Cost each (Cr)                  3000");
    session.send_keys({"PgDn"});
    ASSERT_TRUE(session.wait_for("1. Winch x 1")) << session.screen();
    back_to_menu(session);
    ASSERT_TRUE(session.wait_for("The design fits")) << session.screen();
    save_as(session, "gnat");

    // The post-design menu and back: the same figures.
    const std::vector<std::string> designed = header_rows(session);
    session.send_keys({"p"});
    ASSERT_TRUE(session.wait_for("Vehicle Design Post-Design Menu")) << session.screen();
    EXPECT_EQ(header_rows(session), designed);
    EXPECT_TRUE(session.wait_for("(Not changed)")) << session.screen();
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Vehicle Design Menu")) << session.screen();
    EXPECT_EQ(header_rows(session), designed);
    EXPECT_TRUE(session.wait_for("Name: Gnat")) << session.screen();
    EXPECT_TRUE(session.wait_for("(Saved)")) << session.screen();
    session.send_keys({"q"});
    ASSERT_TRUE(session.wait_for("EXIT-STATUS 0")) << session.screen();
    EXPECT_TRUE(fs::is_empty(runtime.path()));

    // The runabout by hand, TL 8, in the era "Mass production" (TL 7: weight 1.2, cost 0.75).
    // Hull: 2 dt, AV 2 x 13.5 = 27 kl; weight 2 x 0.3 x 1.2 = 0.72 t, cost 2 x 1350 x 0.75 = 2025
    //   (standard hull unstreamlined: factors 1).
    // Plant: diesel, rating 2: 2 kl, 2 x 1.2 = 2.4 t, 2 x 2000 = Cr 4000; AP 2 x 0.15 = 0.3 MW.
    // Fuel: 2 kl x 0.04 x 10 h = 0.8 kl, 0.8 t, 0.8 x 250 = Cr 200.
    // Wheels: 2 kl, 0.2 t, Cr 600, capacity (the lift) 5 t.
    // Seats: 2 adequate: 2 x 3 = 6 kl, 0.04 t, Cr 200.
    // Panels: no computer, control points 1: one mechanical panel, 0.05 kl, 0.02 t, Cr 50.
    // Radar 1km: 0.02 kl, 0.01 t, Cr 2000, 0.001 MW. Radio 3km at TL 8: divided by |5 - 8| x 15 =
    //   45: 0.02 / 45 = 0.00044 kl, 0.01 / 45 = 0.00022 t, 0.001 / 45 MW, Cr 100 (not divided).
    // Rifle-calibre machinegun: 0.08 kl, 0.03 t, Cr 800; stabilizer level 1: 0.2 x 0.08 =
    //   0.016 kl at Cr 5000 a kl, Cr 80.
    // Used: 0.8 + 2 + 2 + 6 + 0.05 + 0.02044 + 0.096 = 10.96644 kl;
    //   0.72 + 2.4 + 0.8 + 0.2 + 0.04 + 0.02 + 0.01022 + 0.03 = 4.22022 t;
    //   Cr 2025 + 4000 + 200 + 600 + 200 + 50 + 2100 + 880 = 10055, shown as KCr 10.1.
    // Speed: x = (5 / 4.22022 - 1) x 200 = 36.954; 2.5 x + 5 = 97.4 km/h, / 1.6 = 60.9 mph;
    //   excess 5 / 4.22022 - 1 = 0.18 g. Agility FIX(0.299 / (4.22 - 0.8) x 5.4) = 0.
    // Sensors: band 1 (active) at 1, "Basic".
    // Cargo: 27 - 10.96644 = 16.03 kl, / 13.5 = 1.19 tons.
    expect_lines_in_order(
        read_file(drive_a.path() / "runabout.mtp"),
        {"VEHICLE ID:     Runabout                        TL 8  KCr   10.1",
         "Displacement=2, Config=Unstreamlined", "Loaded=    4.22 tons",
         "Diesel engine=.3 MW, Duration=10 hrs", "Wheels  Thrust=5 tons 0.18g",
         "Max speed=   97.4 Kph/   60.9 Mph", "Agility= 0",
         "COMMUNICATIONS: Radio 3km           x 1", "SENSORS:        Radar 1km           x 1",
         "AOS/AOP=B",
         "Rifle-calibre machinegun   1      2/2     2D     800m     1     0     L   15",
         "TL 6 stabilizer (20Kph)", "Crew= 1 Driver=1", "Adequate=2",
         "Fuel=Hydrocarbons .8 Kl  Full tank Cr200", "Cargo=   16.03Kl/    1.19 tons"});

    // The gnat by hand, TL 9, era "Composite" (weight 1, cost 0.9); an airframe (factor 1.6).
    // Hull: AV 27 kl; 0.6 t; 2700 x 1.6 x 0.9 = Cr 3888.
    // Rotors: piston rotor (TL 5) x 2: g = 9 - 5 = 4, L = 0.08; 2 x 3 = 6 kl;
    //   weight 2 x 1 = 2 t, a main and tail rotor 2 x 0.5 = 1 t, the rotors 2 - 2 x 0.08 = 1.84 t;
    //   cost 20000 x 2 x 1.08 = 43200; lift 1 x 2 x 1.08 x 8 = 17.28 t; AP = the thrust, 1 MW.
    // Fuel: 2 x (0.05 - 0.05 x 0.08) x 4 h = 0.368 kl, 0.368 t, Cr 92 (the plant itself counts
    //   for nothing on a craft).
    // Accommodation: 2 cramped seats: 2 kl, 0.1 t, Cr 400.
    // Panels: one mechanical panel, a tenth on a craft: 0.005 kl, 0.002 t, Cr 5.
    // The winch: 0.5 kl, 0.2 t, Cr 3000.
    // Used: 6 + 0.368 + 2 + 0.005 + 0.5 = 8.873 kl;
    //   0.6 + 1.84 + 1 + 0.368 + 0.1 + 0.002 + 0.2 = 4.11 t; Cr 3888 + 43200 + 92 + 400 + 5 +
    //   3000 = 50585.
    // Speed: x = 17.28 / 4.11 - 1 = 3.204; 60 x (2 + FIX((320.4 - 10) / 5)) = 3840, x 0.25 =
    //   960 km/h, 600 mph; excess 3.20 g. Agility FIX(9.6 + 3.2 + 1) = 13, held at 6.
    // Cargo: 27 - 8.873 = 18.127 kl, / 13.5 = 1.34 tons.
    expect_lines_in_order(read_file(drive_a.path() / "gnat.mtp"),
                          {"HELICOPTER ID:  Gnat                            TL 9  KCr   50.6",
                           "Displacement=2, Config=Airframe", "Loaded=    4.11 tons",
                           "1 MW, Duration=4 hrs", "Piston rotor x 2 Main & Tail Rotor",
                           "Lift=17.28 tons 3.20g", "Max speed=  960.0 Kph/  600.0 Mph",
                           "Agility= 6", "Crew= 1 Pilot=1", "Cramped seat=2",
                           "Fuel=Hydrocarbons .368 Kl  Full tank Cr92",
                           "Cargo=   18.13Kl/    1.34 tons", "Winch               x 1"});
}

// A sample design opened in the design program and saved over itself unchanged: the same file,
// byte for byte.
TEST_F(DesigningVehicles, ASampleOpenedAndSavedUnchangedIsTheSameFile) {
    const fs::path sample = fs::path(SAMPLE_DATA_DIR) / "designs" / "LANCER.MTD";
    fs::copy_file(sample, drive_a.path() / "LANCER.MTD");
    TmuxSession session(
        terminal_checked_command(program_path("motoria"), (drive_a.path() / "LANCER.MTD").string()),
        options);
    ASSERT_TRUE(session.wait_for("Name: Lancer Grav Gunship")) << session.screen();
    ASSERT_TRUE(session.wait_for("(Saved)")) << session.screen();
    session.send_keys({"s"});
    ASSERT_TRUE(session.wait_for("Select disk drive")) << session.screen();
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Total files:")) << session.screen();
    // The list stands on its last entry, below the file.
    session.send_keys({"Up", "Up", "Up", "Enter"});
    ASSERT_TRUE(session.wait_for("Overwrite file A:\\LANCER.MTD")) << session.screen();
    session.send_keys({"Right", "Enter"});
    ASSERT_TRUE(session.wait_for("(Saved)")) << session.screen();
    ASSERT_TRUE(session.wait_for("Save design & profile (A:\\LANCER.MTD)")) << session.screen();
    session.send_keys({"q"});
    ASSERT_TRUE(session.wait_for("EXIT-STATUS 0")) << session.screen();
    EXPECT_EQ(read_file(drive_a.path() / "LANCER.MTD"), read_file(sample));
    EXPECT_TRUE(fs::exists(drive_a.path() / "LANCER.MTP"));
}

} // namespace
} // namespace e2e
