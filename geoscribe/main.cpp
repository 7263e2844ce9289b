// geoscribe: the world generator. Without options it runs on the terminal.
#include "geoscribe/command_line_sheet.h"
#include "geoscribe/command_line_site.h"
#include "geoscribe/geoscribe_options.h"
#include "geoscribe/program_driver.h"
#include "standutl/host/host.h"
#include "standutl/program_flow.h"
#include "standutl/screen/terminal_console.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* version_text = "geoscribe (Terragraph) 8.8";

// The terminal is given back before this returns by an exception, so that what the caller writes
// afterwards stands on the restored terminal.
[[noreturn]] void run_on_terminal(std::optional<double> seed,
                                  std::vector<geoscribe::SeededWorld>& worlds) {
    // Shared by all runs of the session: a restart inside run_interactive gets new dice and a new
    // context, but the same host and terminal. The console is declared last, so it is destroyed
    // first when an exception leaves this function.
    standutl::Host host;
    standutl::TerminalConsole console;
    geoscribe::run_interactive(
        [&](standutl::Dice& dice) {
            return host.context(console, dice, geoscribe::program_options);
        },
        host.clock(), seed, worlds);
}

// A progress bar is for a person watching: on a pipe or in a file it would be clutter.
bool errors_on_terminal() {
    // Asks about standard error, not standard output, so sending a sheet into a file or a pipe
    // does not change the answer.
    return ::isatty(STDERR_FILENO) == 1;
}

// A file or directory name that must not be empty, shown in the help as `kind`.
CLI::Validator named(const std::string& kind, const std::string& when_empty) {
    // CLI11 takes an empty result as acceptance and any other text as the error to show. The
    // message is captured by value because the validator outlives this call and its arguments.
    return CLI::Validator(
        [when_empty](const std::string& name) { return name.empty() ? when_empty : std::string(); },
        kind);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"geoscribe: works out a world's full profile from a star-system file or typed-in "
                 "data, and shows it as seven report pages.\nWithout options it runs on the "
                 "terminal, which must be at least 80 x 25."};
    // Stays empty without --seed, which keeps "no seed given" apart from a seed of 0.
    std::optional<double> seed;
    std::string sheet_file;
    bool append = false;
    bool force = false;
    bool json = false;
    bool html = false;
    bool markdown = false;
    unsigned jobs = 0;
    bool all = false;
    std::optional<int> world_line;
    std::vector<std::string> site_directories;
    std::string pages_directory;
    // The check sees the raw text before it is converted. 1e999 overflows to infinity and is
    // refused here too; a word reads as 0 and passes, to be refused by the conversion to double.
    app.add_option("--seed", seed, "Seed of the dice instead of the time of day")
        ->check(CLI::Validator(
            [](const std::string& text) {
                // "inf" and "nan" read as doubles, but no dice can be seeded from them.
                return std::isfinite(std::strtod(text.c_str(), nullptr)) ? std::string()
                                                                         : "not a finite number";
            },
            "NUMBER"));
    auto* sheet = app.add_option("--sheet", sheet_file,
                                 "Generate the marked world of this star-system file and write the "
                                 "printed sheet to standard output, without the terminal");
    auto* append_flag =
        app.add_flag("--append", append, "With --sheet: file the sheet into FILE instead");
    auto* force_flag = app.add_flag(
        "--force", force, "With --append: file the sheet even into a file that holds one already");
    auto* json_flag = app.add_flag("--json", json, "With --sheet: write the world as JSON instead");
    auto* html_flag = app.add_flag(
        "--html", html, "With --sheet: write the sheet as one self-contained web page instead");
    auto* markdown_flag = app.add_flag(
        "--markdown", markdown,
        "With --sheet: write the sheet as Markdown for a wiki instead (pipe tables, the charts' "
        "figures as tables); with --site: Markdown pages and index.md instead of web pages");
    auto* all_flag = app.add_flag(
        "--all", all,
        "With --sheet or --site: every world line of a file (each orbit line with a world code, "
        "satellites too) instead of its marked world, each with its own seed from --seed");
    auto* world_option =
        app.add_option("--world", world_line,
                       "With --sheet: the K-th world line of the file, as if it alone were "
                       "marked; --seed S makes the world whose seed --all or --site told");
    auto* site =
        app.add_option("--site", site_directories,
                       "Make a site of web pages from every star-system file under "
                       "these directories: the pages and index.html (index.md with --markdown) go "
                       "into -o OUTDIR");
    auto* pages_option = app.add_option(
        "-o,--output", pages_directory,
        "The directory of the pages: with --site, or with --sheet --all and --html or "
        "--markdown");
    // A typed 0 is refused by the check, so jobs == 0 can only mean that the option was not given.
    auto* jobs_option =
        app.add_option("-j,--jobs", jobs,
                       "With --site or --all: make N worlds at once (default: one a core of the "
                       "machine); the files are the same whatever N")
            ->check(CLI::PositiveNumber.description("N"));
    sheet->check(named("FILE", "no file given"));
    // Takes one or more directories after a single --site. The exclusion works both ways in CLI11,
    // so each such pair is stated only once in these rules.
    site->check(named("DIR", "no directory given"))
        ->expected(1, -1)
        ->excludes(sheet)
        ->needs(pages_option);
    pages_option->check(named("OUTDIR", "no directory given"));
    world_option
        ->check(CLI::Validator(
            [](const std::string& text) {
                // Text without leading digits reads as 0 and gets the same message as a typed 0.
                return std::strtol(text.c_str(), nullptr, 10) >= 1
                           ? std::string()
                           : "world lines are counted from 1";
            },
            "K"))
        ->needs(sheet)
        ->excludes(all_flag);
    // The needs form a chain: --force asks for --append, which asks for --sheet.
    append_flag->needs(sheet);
    force_flag->needs(append_flag);
    json_flag->needs(sheet)->excludes(append_flag);
    html_flag->needs(sheet)->excludes(append_flag)->excludes(json_flag);
    // Has no needs(sheet), unlike --html, because it also goes with --site. With this line
    // --append, --json, --html and --markdown all rule each other out.
    markdown_flag->excludes(append_flag)->excludes(json_flag)->excludes(html_flag);
    // Holds the either-or rules: needs() can demand an option but not one of two. CLI11 calls this
    // at the end of parsing, when the variables are filled, and what it throws reaches the same
    // handler as any other wrong command line.
    app.callback([&] {
        if (all_flag->count() > 0 && sheet->count() == 0 && site->count() == 0) {
            throw CLI::ValidationError("--all", "needs --sheet or --site");
        }
        if (markdown_flag->count() > 0 && sheet->count() == 0 && site->count() == 0) {
            throw CLI::ValidationError("--markdown", "needs --sheet or --site");
        }
        // For example, --sheet F --html -o D is refused, since one page goes to standard output;
        // adding --all makes it valid. --sheet F --json --all -o D is refused as well.
        if (pages_option->count() > 0 && site->count() == 0 && !((html || markdown) && all)) {
            throw CLI::ValidationError(
                "-o", "goes with --site, or with --sheet --html --all or --sheet --markdown --all");
        }
        // Testing `all` is enough for the --sheet case, because --all without --sheet or --site
        // has been refused above.
        if (jobs_option->count() > 0 && site->count() == 0 && !all) {
            throw CLI::ValidationError("--jobs", "goes with --site, or with --sheet --all");
        }
    });
    app.set_version_flag("--version", version_text);
    try {
        // app.exit prints the help, the version or the error message. CLI11 has a different
        // non-zero code for each kind of error; folding them into 2 keeps 1 for failures while
        // running.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version end here too, with status 0; a wrong command line with 2.
        return app.exit(error) == 0 ? 0 : 2;
    }

    // The worlds made on the terminal, told with their seeds however the program ends.
    std::vector<geoscribe::SeededWorld> worlds;
    // Writes nothing after --sheet or --site, as only the terminal run fills the list.
    const auto tell_worlds = [&worlds] { geoscribe::write_seeded_worlds(worlds, std::cerr); };
    try {
        if (sheet->count() > 0) {
            standutl::SystemClock clock;
            // At most one of these flags can be set after parsing, so the order of the tests
            // decides nothing.
            const geoscribe::SheetOutput output = json       ? geoscribe::SheetOutput::json
                                                  : html     ? geoscribe::SheetOutput::html
                                                  : markdown ? geoscribe::SheetOutput::markdown
                                                  : append   ? geoscribe::SheetOutput::append
                                                             : geoscribe::SheetOutput::sheet;
            return geoscribe::run_command_line_sheet({sheet_file, seed, output, force, all,
                                                      world_line, pages_directory, jobs,
                                                      errors_on_terminal()},
                                                     clock, std::cout, std::cerr);
        }
        if (site->count() > 0) {
            standutl::SystemClock clock;
            std::vector<std::filesystem::path> directories(site_directories.begin(),
                                                           site_directories.end());
            // --html cannot come with --site, since it needs --sheet, so web pages are simply the
            // default.
            const geoscribe::PageFormat format =
                markdown ? geoscribe::PageFormat::markdown : geoscribe::PageFormat::html;
            return geoscribe::run_command_line_site(
                {directories, pages_directory, seed, all, format, jobs, errors_on_terminal()},
                clock, std::cerr);
        }
        // Never returns: the terminal session ends in one of the handlers below. A restart is
        // caught inside run_interactive and does not get here.
        run_on_terminal(seed, worlds);
    } catch (const standutl::ProgramEnd&) {
        // Quitting arrives as an exception but is a normal end, hence status 0.
        tell_worlds();
        return 0;
    } catch (const standutl::TerminalSignal& caught) {
        tell_worlds();
        // The terminal is restored by now: what was kept is told where the user sees it.
        standutl::tell_kept_work(caught, "geoscribe", std::cerr);
        // Back to the default action first, so that raising the signal again ends the process by
        // it and the parent sees the true cause.
        std::signal(caught.number, SIG_DFL);
        std::raise(caught.number);
        // Reached only if the raised signal did not end the process; follows the shell's
        // convention, so signal 15 gives 143.
        return 128 + caught.number;
    } catch (const std::exception& error) {
        // Seeds come before the error message, so a failure late in a session does not lose the
        // worlds already made.
        tell_worlds();
        std::cerr << "geoscribe: " << error.what() << '\n';
        return 1;
    }
}
