/*
 * Keeps one watcher pointer for each thread and passes the steps and moments on to it; with none
 * in, nothing fails by injection and the run's own lock patience holds.
 */
#include "standutl/host/file_steps.h"

namespace standutl {
namespace {

thread_local FileStepWatcher* current_watcher = nullptr;

} // namespace

// Watchers nest: the one in before is put back at destruction, so these objects must end in
// reverse order, on the thread that made them.
WatchedFileSteps::WatchedFileSteps(FileStepWatcher& watcher) : outer_(current_watcher) {
    current_watcher = &watcher;
}

WatchedFileSteps::~WatchedFileSteps() {
    current_watcher = outer_;
}

bool file_steps_watched() {
    return current_watcher != nullptr;
}

int injected_failure(FileStep step, const std::filesystem::path& target) {
    return current_watcher == nullptr ? 0 : current_watcher->before(step, target);
}

void announce_finding(const std::filesystem::path& path) {
    if (current_watcher != nullptr) {
        current_watcher->finding(path);
    }
}

void announce_waiting_for_lock(const std::filesystem::path& directory) {
    if (current_watcher != nullptr) {
        current_watcher->waiting_for_lock(directory);
    }
}

std::chrono::milliseconds lock_patience() {
    return current_watcher == nullptr ? lock_patience_of_a_run : current_watcher->lock_patience();
}

int kernel_lookup_refusal() {
    return current_watcher == nullptr ? 0 : current_watcher->kernel_lookup_refusal();
}

} // namespace standutl
