// The help-source files of a feeder batch, in the markup of a QuickHelp source file, under the
// help-index root: the category page "MOTQCN.TXT", the class indexes "MOTINDV.TXT",
// "MOTINDA.TXT" and "MOTINDH.TXT" (vehicles, aircraft, helicopters) and "MOTQH.TXT" with one topic
// a profile. They are gathered while the batch runs and written whole when it ends, so that a
// batch cut short leaves the files as they were, never half a topic; each batch starts them
// afresh.
#pragma once

#include "standutl/host/drives.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace motpost {

inline constexpr std::string_view category_page_name = "MOTQCN.TXT";
inline constexpr std::string_view help_topics_name = "MOTQH.TXT";
inline constexpr std::string_view class_index_pattern = "MOTIND*.TXT";
// The index file of each craft class, by class (entry 0 unused).
inline constexpr std::array<std::string_view, 4> class_index_names = {"", "MOTINDV.TXT",
                                                                      "MOTINDA.TXT", "MOTINDH.TXT"};

struct HelpSourceFile {
    std::string name;
    std::vector<std::string> lines;
};

class HelpSources {
public:
    // The files go into the root, a DOS directory ("" or "\" for the root of drive A).
    HelpSources(const standutl::Drives& drives, std::string root);

    const std::string& root() const { return root_; }

    // A profile's topic for "MOTQH.TXT".
    void add_topic(const std::vector<std::string>& lines);
    // A design's line in the index of its class; a class other than 1-3 has no index.
    void add_index_line(int craft_class, std::string line);

    // The files as they are written: the category page, the three class indexes with their
    // closing links, the topics.
    std::vector<HelpSourceFile> files() const;

    // Writes every file whole through temporary files, and removes the root's other files that
    // match "MOTIND*.TXT". Throws standutl::DiskError; the old files then stand.
    void write() const;

private:
    const standutl::Drives& drives_;
    std::string root_;
    std::vector<std::string> topics_;
    std::array<std::vector<std::string>, 4> class_lines_;
};

} // namespace motpost
