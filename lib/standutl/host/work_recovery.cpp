/*
 * Decides which stop signals save work, runs the caller's saver, and names, sets aside or removes
 * recovery files. keep_unsaved_work only adds a line to the signal; writing the file is left to
 * the callback, and recovery_file_beside and user_state_directory only work out paths. A recovery
 * file is later renamed by set_recovery_file_aside or deleted by remove_recovery_file, and both
 * report a failure as a DiskError.
 */
#include "standutl/host/work_recovery.h"

#include "standutl/host/disk_error.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <exception>
#include <system_error>

namespace standutl {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view state_subdirectory = "terragraph";
// Set-aside names are tried up to this number; beyond it something else is wrong.
constexpr int most_set_aside_copies = 999;

bool has_lower_case_letter(std::string_view text) {
    // The cast is needed because islower is undefined for a negative char, which a byte above 127
    // can be.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; });
}

std::string in_case_of(std::string_view text, bool lower) {
    std::string changed(text);
    for (char& c : changed) {
        const auto byte = static_cast<unsigned char>(c);
        c = static_cast<char>(lower ? std::tolower(byte) : std::toupper(byte));
    }
    return changed;
}

} // namespace

bool keeps_work(int signal_number) {
    return signal_number == SIGHUP || signal_number == SIGTERM;
}

void keep_unsaved_work(TerminalSignal& stop, const std::function<KeptWork()>& keep) {
    if (!keeps_work(stop.number)) {
        return;
    }
    // Declared outside the try so that signals stay held while the handler below records a failure
    // too.
    const StopSignalsHeld held;
    try {
        if (KeptWork line = keep()) {
            stop.kept.push_back(std::move(*line));
        }
    } catch (const std::exception& error) {
        stop.kept.push_back(std::string("could not keep the unsaved work: ") + error.what());
    }
}

std::optional<fs::path> user_state_directory(const Environment& environment) {
    if (const auto state_home = environment("XDG_STATE_HOME")) {
        return fs::path(*state_home) / state_subdirectory;
    }
    if (const auto home = environment("HOME")) {
        return fs::path(*home) / ".local" / "state" / state_subdirectory;
    }
    return std::nullopt;
}

fs::path recovery_file_beside(const fs::path& file, std::string_view extension) {
    const std::string own_extension = file.extension().string();
    fs::path recovery = file;
    // One lower-case letter is enough: "Jeep.Mtd" with "MTR" gives "Jeep.mtr". An extension that
    // is missing or has no letters gives upper case.
    recovery.replace_extension("." + in_case_of(extension, has_lower_case_letter(own_extension)));
    return recovery;
}

fs::path set_recovery_file_aside(const fs::path& recovery) {
    for (int number = 1; number <= most_set_aside_copies; ++number) {
        fs::path aside = recovery;
        aside += "." + std::to_string(number);
        std::error_code error;
        // symlink_status does not follow links, so a dangling link also counts as taken; the
        // rename would replace it.
        if (fs::exists(fs::symlink_status(aside, error))) {
            continue;
        }
        fs::rename(recovery, aside, error);
        if (error) {
            throw_disk_error(error.value(), "cannot set " + recovery.string() + " aside");
        }
        return aside;
    }
    throw DiskError(disk_error::permission_denied,
                    "cannot set " + recovery.string() + " aside: every set-aside name is taken");
}

void remove_recovery_file(const fs::path& recovery) {
    std::error_code error;
    // remove returns false with no error set when the file is missing, so both are tested.
    if (!fs::remove(recovery, error) && error) {
        throw_disk_error(error.value(), "cannot remove " + recovery.string());
    }
}

} // namespace standutl
