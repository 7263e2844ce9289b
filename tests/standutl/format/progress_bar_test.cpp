/*
 * Checks the progress line as a pure function of its counts and elapsed seconds, then the drawing
 * of it on a stream. The drawing tests pass a clock of their own, so time moves only when a test
 * changes it and the exact bytes can be compared. Destroying a shown bar wipes its line, which is
 * why the first drawing test reads the stream after the bar's block has closed.
 */
#include "standutl/format/progress_bar.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace standutl {
namespace {

TEST(ProgressBar, TellsWhatIsDoneOfHowManyAndTheTimeLeftAtThePaceSoFar) {
    struct Case {
        std::size_t done;
        std::size_t total;
        double elapsed;
        std::string line;
    };
    // The time left is elapsed * (total - done) / done: 42 * 488 / 512 is about 40 seconds, and
    // 450 * 90 / 10 is 4050, shown as 1:07:30. The bar has 20 places and rounds down, so 1 of 3
    // fills 6. A total of zero counts as finished and shows a full bar.
    const std::vector<Case> cases = {
        {0, 1000, 0, "[--------------------]    0/1000 worlds  time left not known yet"},
        {512, 1000, 42, "[##########----------]  512/1000 worlds  0:40 left"},
        {1, 3, 400, "[######--------------] 1/3 worlds  13:20 left"},
        {10, 100, 450, "[##------------------]  10/100 worlds  1:07:30 left"},
        {3, 3, 9, "[####################] 3/3 worlds"},
        {0, 0, 0, "[####################] 0/0 worlds"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgressBar::line(c.done, c.total, "worlds", c.elapsed), c.line) << c.done;
    }
}

TEST(ProgressBar, DrawsInPlaceAndKeepsTheLinesWrittenMeanwhileAboveIt) {
    double now = 100;
    std::ostringstream out;
    {
        ProgressBar bar(out, 2, "worlds", true, [&now] { return now; });
        bar.write_above("one\n");
        now += 1;
        bar.advance();
        now += 1;
        bar.advance();
    }
    const std::string empty = ProgressBar::line(0, 2, "worlds", 0);
    const std::string half = ProgressBar::line(1, 2, "worlds", 1);
    const std::string full = ProgressBar::line(2, 2, "worlds", 2);
    const auto wipe = [](const std::string& line) {
        return "\r" + std::string(line.size(), ' ') + "\r";
    };
    // A shorter line covers what is left of the longer one before it, and comes back to its end.
    const auto over = [](const std::string& before, const std::string& line) {
        // The sizes are unsigned, so the new line must not be longer than the one before; here
        // each line is shorter than the last.
        return "\r" + line + std::string(before.size() - line.size(), ' ') + "\r" + line;
    };
    EXPECT_EQ(out.str(), "\r" + empty + wipe(empty) + "one\n" + "\r" + empty + over(empty, half) +
                             over(half, full) + wipe(full));
}

TEST(ProgressBar, RedrawsAtMostTenTimesASecondButAlwaysTheLast) {
    double now = 0;
    std::ostringstream out;
    ProgressBar bar(out, 3, "worlds", true, [&now] { return now; });
    bar.advance(); // at once after the first drawing: not drawn
    now = 0.05;
    bar.advance(); // not yet
    const std::string before_last = out.str();
    EXPECT_EQ(before_last.find("1/3"), std::string::npos);
    EXPECT_EQ(before_last.find("2/3"), std::string::npos);
    // The clock still stands at 0.05, so this drawing comes from being the last step, not from
    // time passed.
    bar.advance();
    EXPECT_NE(out.str().find("3/3 worlds"), std::string::npos);
}

TEST(ProgressBar, NotShownItWritesTheLinesAlone) {
    std::ostringstream out;
    {
        ProgressBar bar(out, 2, "worlds", false, [] { return 0.0; });
        bar.write_above("one\n");
        bar.advance();
        bar.write_above("two\n");
        bar.advance();
    }
    EXPECT_EQ(out.str(), "one\ntwo\n");
}

} // namespace
} // namespace standutl
