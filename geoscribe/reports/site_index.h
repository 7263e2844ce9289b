// The index page of a site of world pages: a summary of the worlds (how many, in how many
// systems, and the spread of their starports, populations and tech levels as small charts), a
// table of every world with a link to its page, and the files that gave no page with the
// reason. Self-contained like the world pages, in the same style; or the same as Markdown.
#pragma once

#include "standutl/web/count_chart.h"
#include "standutl/web/page_content.h"

#include <string>
#include <vector>

namespace geoscribe {

// One world of the table. Texts are program text (code page 437).
struct IndexedWorld {
    std::string name;
    std::string system; // the star-system file, as the site names it
    std::string orbit;  // "3", or "5, satellite 28"
    std::string profile_code;
    std::string star;
    std::string population;
    std::string government;
    std::string law;
    std::string tech;
    std::string starport;
    int world_line = 0; // its number among the file's world lines, from 1
    std::string page;   // the address of its page, relative to the index (ASCII)
};

struct LeftOutFile {
    std::string file;
    std::string reason;
};

struct SiteIndex {
    std::vector<std::string> directories; // the directories the site was made from
    std::vector<IndexedWorld> worlds;     // in the order of the table
    std::vector<LeftOutFile> left_out;
    std::string generation_date;
    std::string seed; // the run's seed, as standard error tells it
};

// What the index says, for the web page and the Markdown page alike.
struct SiteIndexContent {
    std::string document_title;
    std::string kicker;
    std::string heading;
    std::string from; // the directories the site was made from
    std::vector<standutl::PageSection> sections;
    std::string footer;
};

SiteIndexContent site_index_content(const SiteIndex& index);

// The HTML5 document in UTF-8.
std::string site_index_html(const SiteIndex& index);

// The same as Markdown in UTF-8; the charts are tables of their counts.
std::string site_index_markdown(const SiteIndex& index);

// How many worlds have each value of one code, in the code's order (digits, then letters); a
// value no world has is left out.
std::vector<standutl::CountColumn> code_counts(const std::vector<IndexedWorld>& worlds,
                                               std::string IndexedWorld::*code);

} // namespace geoscribe
