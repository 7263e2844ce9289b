// Every writer of the programs, failed at each step of the file layer in turn: afterwards each
// file is exactly as it was or exactly as the whole write makes it, and no temporary file is left.
// A new writer joins with one entry in the table.
#include "crash_harness.h"
#include "geoscribe/command_line_sheet.h"
#include "geoscribe/reports/printing_and_filing.h"
#include "motpost/motpost_options.h"
#include "report_test_world.h"
#include "standutl/format/file_descriptions.h"
#include "standutl/host/text_file.h"
#include "standutl/screen/keys.h"
#include "vehicle_writers.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace crash_safety {
namespace {

namespace fs = std::filesystem;
namespace keys = standutl::keys;
using testing_support::TestHost;

const fs::path sample_systems = fs::path(SAMPLE_DATA_DIR) / "systems";

void lay_sample(TestHost& host, std::string_view name) {
    fs::copy_file(sample_systems / name, host.drive_a.path() / name);
}

void lay_description_list(TestHost& host) {
    host.drive_a.write("DESCRIPT.ION", "KORRIN.STM Korrin, a cold world\r\nOTHER.STM other\r\n");
}

void press(TestHost& host, std::initializer_list<std::string> presses) {
    for (const std::string& key : presses) {
        host.console.key(key);
    }
}

// The text file layer's own writers.
void rewrite_lines(TestHost& host) {
    standutl::write_text_lines(host.drive_a.path() / "DESCRIPT.ION", {"NEW.STM one", "TWO.STM"});
}

void append_lines(TestHost& host) {
    standutl::append_text(host.drive_a.path() / "KORRIN.STM", "\r\nMORE LINES\r\n");
}

void write_group(TestHost& host) {
    standutl::StagedTextFiles group;
    group.stage(host.drive_a.path() / "DESCRIPT.ION", {"A.STM a"});
    group.stage(host.drive_a.path() / "NEW.TXT", {"new file"});
    group.stage(host.drive_a.path() / "KORRIN.STM", {"Korrin, rewritten"});
    group.commit();
}

// The description list, as a save describes its file (a failure is told on the status row).
void describe_file(TestHost& host) {
    host.console.key(keys::enter);
    standutl::set_file_description(host.context, "A:\\", "KORRIN.STM", "Korrin, surveyed", "N");
}

// "Append to .STM" from the report pages: file 1 in the selector, then "Yes, do it".
void file_survey_from_menu(TestHost& host) {
    geoscribe::WorldRecord world = geoscribe::report_testing::sample_world();
    press(host, {keys::enter, "1", keys::enter, "2", keys::enter, keys::enter});
    geoscribe::print_or_file_report(host.context, world, "A");
}

// geoscribe --sheet FILE --append.
void file_survey_from_command_line(TestHost& host) {
    std::ostringstream output;
    std::ostringstream errors;
    geoscribe::run_command_line_sheet(
        {host.drive_a.path() / "KORRIN.STM", 77, geoscribe::SheetOutput::append}, host.clock,
        output, errors);
}

constexpr const standutl::ProgramOptions* motpost_library = &motpost::program_options;

const WriterCase writers[] = {
    {"TextRewrite", lay_description_list, rewrite_lines},
    {"TextAppend", [](TestHost& host) { lay_sample(host, "KORRIN.STM"); }, append_lines},
    {"TextGroup",
     [](TestHost& host) {
         lay_description_list(host);
         lay_sample(host, "KORRIN.STM");
     },
     write_group},
    {"DescriptionList", lay_description_list, describe_file},
    {"NewDescriptionList", [](TestHost&) {}, describe_file},
    {"SurveyFromTheMenu", [](TestHost& host) { lay_sample(host, "KORRIN.STM"); },
     file_survey_from_menu},
    {"SurveyFromTheCommandLine", [](TestHost& host) { lay_sample(host, "KORRIN.STM"); },
     file_survey_from_command_line},
    // The vehicle program's (vehicle_writers.h).
    {"DesignSavedFromTheMenu", vehicle::lay_jeep, vehicle::resave_from_the_menu, motpost_library},
    {"DesignSavedUnderANewName", vehicle::lay_jeep_with_notes, vehicle::save_under_a_new_name,
     motpost_library},
    {"Profile", vehicle::lay_jeep, vehicle::write_the_profile, motpost_library},
    {"DescriptionListDuringABatch", vehicle::lay_designs, vehicle::batch_over_a_directory,
     motpost_library},
    {"HelpSourcesOfAFeederBatch", vehicle::lay_designs_and_help_sources, vehicle::feeder_batch,
     motpost_library},
    {"DirectoryList", vehicle::lay_directory_list, vehicle::block_batch, motpost_library},
    {"Notes", vehicle::lay_notes, vehicle::save_notes, motpost_library},
    {"HandOverState", vehicle::lay_jeep_and_state, vehicle::write_state, motpost_library},
};

class FileWriter : public testing::TestWithParam<WriterCase> {};

TEST_P(FileWriter, EveryFailedStepLeavesTheOldFileWhole) {
    check_writer_at_every_step(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Writers, FileWriter, testing::ValuesIn(writers),
                         [](const testing::TestParamInfo<WriterCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace crash_safety
