// A progress bar for a long command-line run, on standard error when that is a terminal: one
// line, written over in place with a carriage return, that tells how many pieces are done, how
// many there are, and about how long the rest will take at the pace so far:
//
//   [##########----------]    512/1000 worlds  0:42 left
//
// Lines the run writes meanwhile (warnings, what was made) go above the bar through
// write_above: the bar is wiped, the lines written, and the bar drawn again under them. Where
// the bar is not shown, write_above writes the lines and nothing else: a pipe or a file gets no
// bar at all. The bar uses no terminal control sequence, only the carriage return and blanks.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace standutl {

class ProgressBar {
public:
    using Seconds = std::function<double()>; // a steady clock, in seconds

    // Shown only when `shown`; the unit names the pieces ("worlds"). Draws the empty bar.
    ProgressBar(std::ostream& out, std::size_t total, std::string_view unit, bool shown,
                Seconds seconds = steady_seconds);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // Whole lines, each ended by a line break.
    void write_above(std::string_view lines);
    // One piece more done. The bar is drawn again at most ten times a second, and when the last
    // piece is done.
    void advance();
    // Wipes the bar, leaving the cursor at the start of its line; the destructor does it too.
    void finish();

    // The bar's line for so many pieces done after so many seconds.
    static std::string line(std::size_t done, std::size_t total, std::string_view unit,
                            double elapsed);
    static double steady_seconds();

private:
    void draw();
    void wipe();

    std::ostream& out_;
    std::size_t total_;
    std::string unit_;
    bool shown_;
    Seconds seconds_;
    double started_;
    double drawn_at_ = 0;
    std::size_t done_ = 0;
    std::size_t drawn_width_ = 0; // of the bar on the screen; 0 when none is
};

} // namespace standutl
