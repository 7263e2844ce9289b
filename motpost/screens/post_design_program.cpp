/*
 * Loads the hand-over state and decides what runs on it: a state with program version 0 goes
 * straight to the main design program, any other to the post-design menu. The menu runs as a
 * callback of run_on_handed_over_state, which calls it again after a hand-over that failed. What
 * must outlast one call, the run itself, is therefore held outside the callback.
 */
#include "motpost/screens/post_design_program.h"

#include "motpost/files/state_file.h"
#include "motpost/motpost_options.h"
#include "motpost/screens/post_design_menu.h"
#include "motpost/screens/program_chain.h"
#include "standutl/host/host.h"
#include "standutl/screen/answering_console.h"

#include <iostream>
#include <optional>
#include <utility>

namespace motpost {

int start_main_design_program() {
    if (!on_a_terminal()) {
        std::cerr << "motpost: there is no hand-over state, and the main design program needs a "
                     "terminal; see motpost --help\n";
        return 2;
    }
    // start_in_place works through a context, which needs a console even though this path draws no
    // screen.
    standutl::Host host;
    standutl::AnsweringConsole no_terminal;
    standutl::RandomDice dice(host.clock().seconds_since_midnight());
    standutl::Context context = host.context(no_terminal, dice, program_options);
    const std::string failure = start_in_place(context, main_design_program, {});
    std::cerr << "motpost: " << failure << '\n';
    return 2;
}

int run_post_design_program(const std::filesystem::path& state_file) {
    HandOverState state;
    try {
        state = read_state_file(state_file);
    } catch (const StateFileError& error) {
        std::cerr << "motpost: " << error.what() << '\n';
        return 2;
    }
    if (state.design.program_version == 0) {
        return start_main_design_program();
    }
    // The run, and what lasts for it, begins with the first menu.
    std::optional<PostDesignRun> run;
    return run_on_handed_over_state("motpost", state, state_file, main_design_program,
                                    [&run](standutl::Context& context, HandOverState& handed_over) {
                                        // A second call, after a failed hand-over, keeps the run
                                        // with its recoveries_offered flag, so the recovery files
                                        // are not offered again.
                                        if (!run) {
                                            run.emplace(PostDesignRun{handed_over.design,
                                                                      handed_over.catalogue,
                                                                      handed_over.saved_design});
                                            // Told once: the state handed back has none.
                                            run->warnings = std::move(handed_over.warnings);
                                            handed_over.warnings.clear();
                                        }
                                        run_post_design_menu(context, *run);
                                        // True asks for the hand-over after "Main Menu"; "Q"
                                        // leaves the menu as a ProgramEnd exception instead.
                                        return true;
                                    });
}

} // namespace motpost
