/*
 * Ties the parts of a run without a terminal into one context.
 */
#include "standutl/quiet_run.h"

#include <utility>

namespace standutl {
namespace {

Context context_on(Host& host, Clock& clock, Console& console, Dice& dice,
                   const ProgramOptions& options, RuleProgress& progress) {
    host.use_clock(clock);
    return host.context(console, dice, options, &progress);
}

} // namespace

// Members are built in the order the class declares them, so context_ must stay last: context_on
// uses the four before it.
QuietRun::QuietRun(const std::filesystem::path& drive_a, Environment environment, Clock& clock,
                   const ProgramOptions& options, double seed)
    : dice_(seed), host_(drive_a, std::move(environment)),
      context_(context_on(host_, clock, console_, dice_, options, silent_)) {}

} // namespace standutl
