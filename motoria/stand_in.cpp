#include "motoria/stand_in.h"

#include "motoria/stand_in_screen.h"
#include "motpost/files/catalogue_file.h"
#include "motpost/files/design_loading.h"
#include "motpost/model/design_reset.h"
#include "motpost/motpost_options.h"
#include "motpost/screens/calculation_screen.h"
#include "motpost/screens/program_chain.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/host.h"
#include "standutl/host/text_file.h"
#include "standutl/screen/answering_console.h"

#include <iostream>

namespace motoria {
namespace {

namespace fs = std::filesystem;
using motpost::HandOverState;

// Both kinds of failure, a file that cannot be read and lines that the loader refuses, leave as
// StandInError, so that the caller has one type to handle. The loader gets the catalogue too,
// which must therefore be filled already.
motpost::DesignRecord loaded_design(standutl::Context& context, motpost::Catalogue& catalogue,
                                    const fs::path& design_file) {
    std::vector<std::string> lines;
    try {
        lines = standutl::read_text_lines(design_file).lines;
    } catch (const standutl::DiskError& error) {
        throw StandInError(error.what());
    }
    motpost::DesignRecord design;
    // A file outside drive A has no DOS name, and an empty one goes to the loader instead.
    const std::string name = name_on_drive_a(context.drives, design_file).value_or("");
    const motpost::LoadOutcome outcome =
        motpost::load_design_lines(context.console, design, catalogue, lines, name);
    if (!outcome.loaded) {
        throw StandInError(outcome.message);
    }
    return design;
}

} // namespace

// With drive A at /work/disk, the file /work/disk/DESIGNS/TANK.MTD has the relative path
// DESIGNS/TANK.MTD, and each part is added after a backslash.
std::optional<std::string> name_on_drive_a(const standutl::Drives& drives, const fs::path& file) {
    const auto root = drives.root('A');
    if (!root) {
        return std::nullopt;
    }
    // Both paths are made canonical, so that links and dots in either do not hide that one lies
    // under the other. The weak form also accepts a path whose last parts do not exist.
    const fs::path relative =
        fs::weakly_canonical(fs::absolute(file)).lexically_relative(fs::weakly_canonical(*root));
    // An empty result means that no relative path exists, and a leading ".." that the file lies
    // outside the drive's root.
    if (relative.empty() || *relative.begin() == "..") {
        return std::nullopt;
    }
    std::string name = "A:";
    for (const fs::path& part : relative) {
        name += "\\" + part.string();
    }
    return name;
}

// The catalogue is read before the design because loading the design uses it.
HandOverState first_state(standutl::Context& context, const fs::path& catalogue_file,
                          const std::optional<fs::path>& design_file) {
    HandOverState state;
    try {
        state.catalogue = motpost::read_catalogue_file(catalogue_file, state.warnings);
    } catch (const motpost::CatalogueError& error) {
        throw StandInError(error.what());
    }
    if (design_file) {
        state.design = loaded_design(context, state.catalogue, *design_file);
        // A file keeps it as it is loaded.
        state.saved_design = motpost::design_snapshot(state.design);
    } else {
        // A new design is in no file: unsaved.
        motpost::reset_design(state.design);
    }
    state.design.program_version = motpost::stand_in_version;
    state.library = context.lib;
    return state;
}

int start_post_design_program(const fs::path& catalogue_file,
                              const std::optional<fs::path>& design_file) {
    if (!motpost::on_a_terminal()) {
        std::cerr << "motoria: the post-design menu needs a terminal\n";
        return 2;
    }
    standutl::Host host;
    // The loading's screens go nowhere: the terminal is motpost's.
    standutl::AnsweringConsole no_terminal;
    // Seeded from the time of day, so the dice differ from one start to another.
    standutl::RandomDice dice(host.clock().seconds_since_midnight());
    standutl::Context context = host.context(no_terminal, dice, motpost::program_options);
    // Declared outside the try block so that the clean-up below can see it. It stays empty until a
    // file has been created.
    fs::path state_file;
    try {
        HandOverState state = first_state(context, catalogue_file, design_file);
        // On standard error too, where they stay when the programs have ended.
        for (const std::string& warning : state.warnings) {
            std::cerr << "motoria: warning: " << warning << '\n';
        }
        state_file = motpost::create_state_file(context.environment);
        // A successful hand-over does not return, so whatever comes back is the reason for a
        // failure.
        const std::string failure =
            motpost::hand_over_state(context, motpost::post_design_program, state, state_file);
        std::cerr << "motoria: " << failure << '\n';
    } catch (const std::runtime_error& error) {
        std::cerr << "motoria: " << error.what() << '\n';
    }
    // Reached after a failed hand-over and after an exception alike. An empty path means that the
    // failure came before there was a file to remove.
    if (!state_file.empty()) {
        motpost::remove_state_file(state_file);
    }
    return 2;
}

// An unreadable state file ends the run before any screen is shown. Otherwise the callback reports
// the user's choice as a bool: true for the return to the post-design menu, false for quitting.
int run_stand_in(const fs::path& state_file) {
    HandOverState state;
    try {
        state = motpost::read_state_file(state_file);
    } catch (const motpost::StateFileError& error) {
        std::cerr << "motoria: " << error.what() << '\n';
        return 2;
    }
    return motpost::run_on_handed_over_state(
        "motoria", state, state_file, motpost::post_design_program,
        [](standutl::Context& context, HandOverState& handed_over) {
            return show_stand_in_screen(context, handed_over.design, handed_over.catalogue) ==
                   StandInChoice::return_to_post_design;
        });
}

} // namespace motoria
