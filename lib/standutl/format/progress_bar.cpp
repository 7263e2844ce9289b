/*
 * Keeps one line of progress text on a stream and rewrites it in place. The constructor takes the
 * start time and draws at once; advance counts a piece and redraws when enough time has passed,
 * with line composing the text. The width that draw stores tells wipe, and the next draw, how many
 * characters to blank out. That is why write_above has to wipe before its own output and draw
 * after it.
 */
#include "standutl/format/progress_bar.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace standutl {
namespace {

constexpr std::size_t bar_width = 20;
constexpr double least_time_between_draws = 0.1;
constexpr int seconds_per_minute = 60;
constexpr int seconds_per_hour = 3600;

// "0:42", "12:05", "1:02:09".
std::string duration_text(double seconds) {
    // Rounding comes before the split into units, so 59.6 seconds gives 60 and reads "1:00", never
    // "0:60". A negative time counts as 0.
    const long whole = std::lround(std::max(seconds, 0.0));
    const long hours = whole / seconds_per_hour;
    const long minutes = whole % seconds_per_hour / seconds_per_minute;
    const long rest = whole % seconds_per_minute;
    char text[32];
    if (hours > 0) {
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", hours, minutes, rest);
    } else {
        std::snprintf(text, sizeof text, "%ld:%02ld", minutes, rest);
    }
    return text;
}

} // namespace

// started_ is read from seconds_, so the class must keep seconds_ declared before it.
ProgressBar::ProgressBar(std::ostream& out, std::size_t total, std::string_view unit, bool shown,
                         Seconds seconds)
    : out_(out), total_(total), unit_(unit), shown_(shown), seconds_(std::move(seconds)),
      started_(seconds_()) {
    draw();
}

ProgressBar::~ProgressBar() {
    finish();
}

double ProgressBar::steady_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string ProgressBar::line(std::size_t done, std::size_t total, std::string_view unit,
                              double elapsed) {
    // An empty total shows a full bar and avoids the division by zero; a count above the total is
    // held to it. 512 of 1000 gives 512 * 20 / 1000 = 10 cells.
    const std::size_t filled = total == 0 ? bar_width : std::min(done, total) * bar_width / total;
    const std::string total_text = std::to_string(total);
    std::string done_text = std::to_string(done);
    // Pads the count to the width of the total so that the text after it stays in place; the inner
    // min keeps the unsigned difference from wrapping when the count has more digits.
    done_text.insert(0, total_text.size() - std::min(total_text.size(), done_text.size()), ' ');
    std::string text = "[" + std::string(filled, '#') + std::string(bar_width - filled, '-') +
                       "] " + done_text + "/" + total_text + " " + std::string(unit);
    // The pace so far gives the time left; before the first piece there is none yet.
    if (done > 0 && done < total) {
        // 10 of 40 pieces in 5 seconds is 0.5 each, so the other 30 give "0:15 left".
        const double left = elapsed / static_cast<double>(done) * static_cast<double>(total - done);
        text += "  " + duration_text(left) + " left";
    } else if (done == 0 && total > 0) {
        text += "  time left not known yet";
    }
    return text;
}

void ProgressBar::draw() {
    if (!shown_) {
        return;
    }
    const double now = seconds_();
    const std::string text = line(done_, total_, unit_, now - started_);
    // Blanks over what is left of a longer line drawn before.
    const std::size_t cover = drawn_width_ > text.size() ? drawn_width_ - text.size() : 0;
    out_ << '\r' << text << std::string(cover, ' ');
    // The blanks left the cursor beyond the text; writing it again puts the cursor at its end.
    if (cover > 0) {
        out_ << '\r' << text;
    }
    out_.flush();
    drawn_width_ = text.size();
    drawn_at_ = now;
}

void ProgressBar::wipe() {
    if (drawn_width_ == 0) {
        return;
    }
    out_ << '\r' << std::string(drawn_width_, ' ') << '\r';
    drawn_width_ = 0;
}

void ProgressBar::write_above(std::string_view lines) {
    if (lines.empty()) {
        return;
    }
    wipe();
    out_ << lines;
    draw();
}

void ProgressBar::advance() {
    ++done_;
    if (shown_ && (done_ >= total_ || seconds_() - drawn_at_ >= least_time_between_draws)) {
        draw();
    }
}

void ProgressBar::finish() {
    wipe();
    out_.flush();
    // With the bar hidden, a later draw does nothing, so the destructor may call this again.
    shown_ = false;
}

} // namespace standutl
