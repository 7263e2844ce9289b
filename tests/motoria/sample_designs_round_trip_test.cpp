// Every sample design, opened in the design program and saved unchanged, gives back its design
// file byte for byte; so does one changed and the change undone.
#include "motoria/design_program.h"
#include "motoria/model/design_session.h"
#include "motpost/files/design_saving.h"
#include "motpost/motpost_options.h"
#include "sample_files.h"
#include "temp_dir.h"
#include "test_host.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace motoria {
namespace {

namespace fs = std::filesystem;

// SAMPLE_DATA_DIR must be defined as a string when this is compiled.
const fs::path samples = fs::path(SAMPLE_DATA_DIR) / "designs";
const fs::path shipped_catalogue = fs::path(SAMPLE_DATA_DIR) / "catalogue.toml";

// The parameter is the file name of one sample. A test gets its own TestHost, and with it its own
// drive A.
struct SampleRoundTrip : ::testing::TestWithParam<std::string> {
    // The sample opened as `motoria X.MTD` opens it, and saved under its own name.
    std::string saved_text(const std::function<void(DesignSession&)>& work) {
        // Works on a copy, so that the save cannot overwrite the sample it is compared with.
        // copy_file fails if the target exists, so a test can call saved_text only once.
        fs::copy_file(samples / GetParam(), host.drive_a.path() / GetParam());
        motpost::HandOverState state =
            first_state(host.context, shipped_catalogue, host.drive_a.path() / GetParam());
        DesignSession session(state);
        // Runs between loading and saving: what it changes through the session lands in
        // state.design, which is what gets saved.
        work(session);
        motpost::DirectSaveFiles files(host.context);
        const motpost::SaveOutcome outcome =
            motpost::save_design(host.context, state.design, state.catalogue, "A:\\" + GetParam(),
                                 motpost::index_mode::menu_save, files);
        // An ASSERT would not compile here, as it returns without a value from a function that
        // gives back a string.
        EXPECT_TRUE(outcome.saved) << outcome.message;
        return host.drive_a.read(GetParam());
    }

    testing_support::TestHost host{motpost::program_options};
};

TEST_P(SampleRoundTrip, SavedUnchangedGivesBackItsFile) {
    EXPECT_EQ(saved_text([](DesignSession&) {}), testing_support::read_file(samples / GetParam()));
}

TEST_P(SampleRoundTrip, AChangeUndoneGivesBackItsFileToo) {
    EXPECT_EQ(saved_text([](DesignSession& session) {
                  // One call alters both a slot and a weapon entry, so a single undo must restore
                  // the two together.
                  session.change([](motpost::DesignRecord& design) {
                      design.slot(motpost::slot::chassis).value1 += 3;
                      design.weapons[15].count = 2;
                  });
                  // On failure this leaves the lambda only; saved_text still saves and the texts
                  // are compared.
                  ASSERT_TRUE(session.undo());
              }),
              testing_support::read_file(samples / GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EverySample, SampleRoundTrip,
                         ::testing::ValuesIn(testing_support::sample_files(samples, ".MTD")),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // Test names may hold no dot, so the name is cut at its first one.
                             // What remains must differ from sample to sample.
                             return info.param.substr(0, info.param.find('.'));
                         });

} // namespace
} // namespace motoria
