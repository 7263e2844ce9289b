// One world generated without the terminal, for the command-line modes: the same reading and
// generation steps as the interactive program, on a console that answers every question with its
// default (the parameters as read), the rules' progress silent (the rolled axial tilt kept), with
// dice of the given seed.
#pragma once

#include "geoscribe/world_record.h"
#include "standutl/context.h"
#include "standutl/quiet_run.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace geoscribe {

class QuietGeneration {
public:
    // Drive A is the star-system file's directory; the clock dates what is written.
    QuietGeneration(const std::filesystem::path& directory, standutl::Clock& clock, double seed);
    QuietGeneration(const QuietGeneration&) = delete;
    QuietGeneration& operator=(const QuietGeneration&) = delete;

    // The marked world of the file's lines. A code without a value of its own would be asked
    // for; here it counts as 0, and `errors` is told which, after `whose` where it is given
    // ("VELTRANE.STM world 4: ").
    WorldRecord generate(const std::vector<std::string>& lines, std::ostream& errors,
                         std::string_view whose = {});

    // The context the world was made in, for the pages and the filing block.
    standutl::Context& context() { return run_.context(); }

private:
    standutl::QuietRun run_;
};

} // namespace geoscribe
