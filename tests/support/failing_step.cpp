/*
 * Answers the chosen step of the named file with the error and counts it; other calls get 0, which
 * lets the step proceed.
 */
#include "failing_step.h"

namespace testing_support {

FailingStep::FailingStep(standutl::FileStep step, std::string file_name, int error)
    : step_(step), file_name_(std::move(file_name)), error_(error) {}

int FailingStep::before(standutl::FileStep step, const std::filesystem::path& target) {
    if (step != step_ || target.filename() != file_name_) {
        return 0;
    }
    ++failures_;
    return error_;
}

} // namespace testing_support
