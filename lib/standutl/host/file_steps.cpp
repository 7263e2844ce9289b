#include "standutl/host/file_steps.h"

namespace standutl {
namespace {

thread_local FileStepWatcher* current_watcher = nullptr;

} // namespace

WatchedFileSteps::WatchedFileSteps(FileStepWatcher& watcher) : outer_(current_watcher) {
    current_watcher = &watcher;
}

WatchedFileSteps::~WatchedFileSteps() {
    current_watcher = outer_;
}

int injected_failure(FileStep step, const std::filesystem::path& target) {
    return current_watcher == nullptr ? 0 : current_watcher->before(step, target);
}

} // namespace standutl
