/*
 * Tests the painter by feeding what it sends to a small simulated terminal and comparing that
 * terminal with the grid, cell by cell. Control strings and a table of renditions configure the
 * painter, and the simulated terminal gets matching switches for wrapping and clearing. The grid
 * collects changes, paint() takes the changed rows and returns bytes, and the terminal applies
 * them; since painter and terminal both remember the earlier state, the painted strings must reach
 * the terminal complete and in order. Other tests compare the exact bytes, which fixes how sparing
 * the painter is.
 */
#include "standutl/format/cp437.h"
#include "standutl/screen/console.h"
#include "standutl/screen/terminal_painter.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace standutl {
namespace {

constexpr int rows = ScreenGrid::rows;
constexpr int cols = ScreenGrid::cols;

// The controls of an ANSI terminal, as a terminal's description would give them.
TerminalCodes ansi_codes() {
    TerminalCodes codes;
    codes.move_to = [](int row, int col) {
        return "\033[" + std::to_string(row) + ";" + std::to_string(col) + "H";
    };
    codes.normal = "\033[m";
    // The 16 colours fall into two ranges of codes: 0 to 7 become 30 to 37, and 8 to 15 become 90
    // to 97, so colour 10 gives 92.
    for (int colour = 0; colour < 16; ++colour) {
        codes.foreground[colour] =
            "\033[" + std::to_string(colour < 8 ? 30 + colour : 90 + colour - 8) + "m";
    }
    for (int colour = 0; colour < 8; ++colour) {
        codes.background[colour] = "\033[" + std::to_string(40 + colour) + "m";
    }
    codes.bold = "\033[1m";
    codes.blink = "\033[5m";
    codes.reverse = "\033[7m";
    return codes;
}

// A terminal that clears to the row's end in the background colour and holds the cursor in the
// last column.
TerminalCodes clearing_codes() {
    TerminalCodes codes = ansi_codes();
    codes.clear_to_row_end = "\033[K";
    codes.clears_in_background_colour = true;
    return codes;
}

// One that clears in its own background colour.
TerminalCodes clearing_in_own_colour_codes() {
    TerminalCodes codes = clearing_codes();
    codes.clears_in_background_colour = false;
    return codes;
}

// A terminal that wraps (and at the bottom scrolls) as soon as the last column is written.
TerminalCodes wrapping_codes(bool with_insert_character) {
    TerminalCodes codes = ansi_codes();
    // No character may be written straight into the bottom right cell of such a terminal, as that
    // would scroll it. Inserting to the left of that cell pushes one into it instead, so one of
    // the two ways to insert has to be given.
    codes.last_cell_scrolls = true;
    if (with_insert_character) {
        codes.insert_character = "\033[@";
    } else {
        codes.enter_insert = "\033[4h";
        codes.exit_insert = "\033[4l";
    }
    return codes;
}

// The console's colours in the terminal's order, as the terminal backend gives them.
Renditions sixteen_colours() {
    // Swaps the red and blue bits of a colour number: console blue 1 is terminal 4, and cyan 3 is
    // terminal 6. Bit 3 of the foreground stays as brightness, while in the background it becomes
    // blinking, since only eight backgrounds exist.
    constexpr int ansi_of[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    Renditions table;
    for (int fg = 0; fg < 16; ++fg) {
        for (int bg = 0; bg < 16; ++bg) {
            table[fg * 16 + bg] =
                Rendition{ansi_of[fg & 7] + (fg & 8), ansi_of[bg & 7], false, bg >= 8, false};
        }
    }
    return table;
}

Renditions no_colours() {
    Renditions table;
    for (int fg = 0; fg < 16; ++fg) {
        for (int bg = 0; bg < 16; ++bg) {
            // Without colours, bright text becomes bold and a background other than black becomes
            // reverse video. The -1 means that no colour is set.
            table[fg * 16 + bg] = Rendition{-1, -1, fg >= 8, bg >= 8, (bg & 7) != 0};
        }
    }
    return table;
}

// The screen of a terminal that obeys the controls above, and where its cursor stands.
class FakeTerminal {
public:
    struct Shown {
        std::string glyph = " ";
        Rendition rendition;
    };

    explicit FakeTerminal(bool wraps_at_once, bool clears_in_background_colour = true)
        : wraps_at_once_(wraps_at_once), clears_in_background_colour_(clears_in_background_colour) {
    }

    // Splits the bytes into controls and UTF-8 characters. A string must end on a whole control or
    // character, because nothing is kept for the next call.
    void feed(std::string_view bytes) {
        std::size_t at = 0;
        while (at < bytes.size()) {
            if (bytes[at] == '\033') {
                at = control(bytes, at + 1);
                continue;
            }
            const std::size_t length =
                cp437::utf8_length_of_lead(static_cast<unsigned char>(bytes[at]));
            // A length of 0 would keep the loop on this byte for good, so the check leaves the
            // function.
            ASSERT_GT(length, 0u) << "a byte that begins no character at " << at;
            put(std::string(bytes.substr(at, length)));
            at += length;
        }
    }

    const Shown& cell(int row, int col) const { return cells_[row - 1][col - 1]; }
    int row() const { return row_; }
    int col() const { return col_; }
    int scrolls() const { return scrolls_; }

private:
    // Reads one control from the byte after the escape character and returns the index after its
    // final byte. A number left out stays -1, so act() can apply the default: "[m" gives -1 and
    // "[5;10H" gives 5 and 10.
    std::size_t control(std::string_view bytes, std::size_t at) {
        EXPECT_EQ(bytes[at], '[');
        ++at;
        std::vector<int> numbers(1, -1);
        while (bytes[at] == ';' || (bytes[at] >= '0' && bytes[at] <= '9')) {
            if (bytes[at] == ';') {
                numbers.push_back(-1);
            } else {
                numbers.back() = std::max(numbers.back(), 0) * 10 + (bytes[at] - '0');
            }
            ++at;
        }
        act(bytes[at], numbers);
        return at + 1;
    }

    void act(char final_byte, const std::vector<int>& numbers) {
        switch (final_byte) {
        case 'H':
            row_ = std::max(numbers[0], 1);
            col_ = numbers.size() > 1 ? std::max(numbers[1], 1) : 1;
            wrap_pending_ = false;
            break;
        case 'm':
            set_rendition(numbers[0] < 0 ? 0 : numbers[0]);
            break;
        case 'K':
            // Clears from the cursor to column 80 without moving the cursor. The cleared cells
            // take at most a background from the current rendition, -1 standing for the terminal's
            // own.
            for (int col = col_; col <= cols; ++col) {
                const int background = clears_in_background_colour_ ? current_.background : -1;
                cells_[row_ - 1][col - 1] = {" ", Rendition{-1, background}};
            }
            break;
        case '@':
            shift_right();
            break;
        case 'h':
        case 'l':
            EXPECT_EQ(numbers[0], 4);
            inserting_ = final_byte == 'h';
            break;
        default:
            ADD_FAILURE() << "unknown control " << final_byte;
        }
    }

    // Attributes add up: a number sets its own field and leaves the others, and only 0 takes bold,
    // blinking or reverse off again.
    void set_rendition(int number) {
        if (number == 0) {
            current_ = {};
        } else if (number == 1) {
            current_.bold = true;
        } else if (number == 5) {
            current_.blink = true;
        } else if (number == 7) {
            current_.reverse = true;
        } else if (number >= 30 && number <= 37) {
            current_.foreground = number - 30;
        } else if (number >= 90 && number <= 97) {
            current_.foreground = number - 90 + 8;
        } else if (number >= 40 && number <= 47) {
            current_.background = number - 40;
        } else {
            ADD_FAILURE() << "unknown attribute " << number;
        }
    }

    void shift_right() {
        auto& line = cells_[row_ - 1];
        // Goes from right to left so that each cell is copied before it is overwritten; the
        // character in column 80 drops out.
        for (int col = cols; col > col_; --col) {
            line[col - 1] = line[col - 2];
        }
        line[col_ - 1] = {};
    }

    void put(const std::string& glyph) {
        // In the terminals that hold the cursor, the wrap after column 80 happens only here, when
        // another character comes. Ending a paint in the bottom right cell therefore scrolls
        // nothing.
        if (wrap_pending_) {
            wrap_pending_ = false;
            next_line();
        }
        if (inserting_) {
            shift_right();
        }
        cells_[row_ - 1][col_ - 1] = {glyph, current_};
        if (col_ < cols) {
            ++col_;
        } else if (wraps_at_once_) {
            next_line();
        } else {
            wrap_pending_ = true;
        }
    }

    // On the last row the cursor stays and the rows move up. The count lets the tests see that a
    // paint scrolled the terminal, even if later output covered it up.
    void next_line() {
        col_ = 1;
        if (row_ < rows) {
            ++row_;
            return;
        }
        for (int row = 1; row < rows; ++row) {
            cells_[row - 1] = cells_[row];
        }
        cells_[rows - 1] = {};
        ++scrolls_;
    }

    bool wraps_at_once_;
    bool clears_in_background_colour_;
    std::array<std::array<Shown, cols>, rows> cells_{};
    int row_ = 1;
    int col_ = 1;
    bool wrap_pending_ = false;
    bool inserting_ = false;
    Rendition current_;
    int scrolls_ = 0;
};

// What the user sees in a cell: a blank shows only its background (and reverse video).
bool looks_the_same(const FakeTerminal::Shown& shown, const Cell& cell,
                    const Renditions& renditions) {
    // The index follows the order in which the tables were filled: foreground 14 on background 1
    // is entry 225.
    const Rendition& wanted = renditions[(cell.fg & 15) * 16 + (cell.bg & 15)];
    if (shown.glyph != cp437::glyph_utf8(cell.ch)) {
        return false;
    }
    if (shown.glyph == " ") {
        return shown.rendition.background == wanted.background &&
               shown.rendition.reverse == wanted.reverse;
    }
    return shown.rendition == wanted;
}

void expect_terminal_shows(const FakeTerminal& terminal, const ScreenGrid& grid,
                           const Renditions& renditions) {
    for (int row = 1; row <= rows; ++row) {
        for (int col = 1; col <= cols; ++col) {
            ASSERT_TRUE(looks_the_same(terminal.cell(row, col), grid.cell(row, col), renditions))
                << "row " << row << ", column " << col << ": '" << terminal.cell(row, col).glyph
                << "' for byte " << int(grid.cell(row, col).ch);
        }
    }
    EXPECT_EQ(terminal.row(), grid.row());
    EXPECT_EQ(terminal.col(), grid.col());
    EXPECT_EQ(terminal.scrolls(), 0);
}

std::string paint(TerminalPainter& painter, ScreenGrid& grid) {
    return painter.paint(grid, grid.take_changed_rows());
}

// A bit of screen work at random: text in random colours somewhere, the window cleared, a cell
// of the corner.
void change_at_random(ScreenGrid& grid, std::mt19937& random) {
    auto below = [&random](int limit) {
        return std::uniform_int_distribution<int>(0, limit - 1)(random);
    };
    grid.set_colours(below(16), below(16));
    switch (below(6)) {
    case 0:
        grid.clear_window();
        break;
    case 1:
        grid.put(rows, cols, static_cast<unsigned char>(below(256)), below(16), below(16));
        break;
    default: {
        // Up to 119 characters from as low as row 24 can run past row 25. The grid then scrolls,
        // and the painter has to show that without scrolling the terminal.
        grid.locate(1 + below(rows - 1), 1 + below(cols));
        std::string text;
        const int length = below(120);
        for (int k = 0; k < length; ++k) {
            text += below(3) == 0 ? ' ' : static_cast<char>(below(256));
        }
        grid.write(text);
        break;
    }
    }
}

// One kind of terminal: what the painter is told and how the simulated terminal behaves. The two
// must agree: wraps_at_once goes with last_cell_scrolls, and for codes that can clear, the last
// field goes with the flag of the same name.
struct Terminal {
    const char* name;
    TerminalCodes (*codes)();
    bool wraps_at_once;
    Renditions (*renditions)();
    bool clears_in_background_colour = true;
};

const Terminal terminals[] = {
    {"holds the cursor in the last column", ansi_codes, false, sixteen_colours},
    {"clears in the background colour", clearing_codes, false, sixteen_colours},
    {"clears, without colours", clearing_codes, false, no_colours},
    {"clears in its own colour", clearing_in_own_colour_codes, false, sixteen_colours, false},
    {"clears in its own colour, without colours", clearing_in_own_colour_codes, false, no_colours,
     false},
    {"wraps at once, inserts a character", [] { return wrapping_codes(true); }, true,
     sixteen_colours},
    {"wraps at once, has an insert mode", [] { return wrapping_codes(false); }, true, no_colours},
};

TEST(TerminalPainter, TheTerminalShowsTheGridAfterEveryPaint) {
    for (const Terminal& kind : terminals) {
        SCOPED_TRACE(kind.name);
        const Renditions renditions = kind.renditions();
        TerminalPainter painter(kind.codes(), renditions);
        FakeTerminal terminal(kind.wraps_at_once, kind.clears_in_background_colour);
        ScreenGrid grid;
        std::mt19937 random(33);
        for (int step = 0; step < 300; ++step) {
            const int changes = 1 + step % 4;
            for (int k = 0; k < changes; ++k) {
                change_at_random(grid, random);
            }
            terminal.feed(paint(painter, grid));
            expect_terminal_shows(terminal, grid, renditions);
            if (testing::Test::HasFailure()) {
                FAIL() << "after step " << step;
            }
        }
    }
}

TEST(TerminalPainter, AScreenPaintedAgainUnchangedSendsNothing) {
    TerminalPainter painter(ansi_codes(), sixteen_colours());
    ScreenGrid grid;
    grid.write("Menu");
    EXPECT_FALSE(paint(painter, grid).empty());
    grid.locate(1, 1);
    grid.write("Menu");
    EXPECT_EQ(paint(painter, grid), "");
    grid.locate(1, 1);
    EXPECT_EQ(paint(painter, grid), "\033[1;1H");
}

TEST(TerminalPainter, OneChangedCellIsOneMoveAndItsCharacter) {
    TerminalPainter painter(ansi_codes(), sixteen_colours());
    ScreenGrid grid;
    // The first paint sends the whole screen; its result is dropped so that the next one holds
    // only the change.
    paint(painter, grid);
    grid.put(5, 10, 'X', 7, 0);
    EXPECT_EQ(paint(painter, grid), "\033[5;10HX\033[1;1H");
}

TEST(TerminalPainter, AColourGoesOutOnlyWhereItChanges) {
    TerminalPainter painter(ansi_codes(), sixteen_colours());
    ScreenGrid grid;
    paint(painter, grid);
    grid.locate(3, 1);
    grid.set_colours(colour::light_green, colour::black);
    grid.write("AB");
    grid.set_colours(colour::cyan, colour::black);
    grid.write("C");
    grid.set_colours(colour::light_green, colour::black);
    grid.write("D");
    // Light green 10 becomes 92 and cyan 3 becomes 36. The background is not sent again, and no
    // move follows because the cursor already stands after the "D".
    EXPECT_EQ(paint(painter, grid), "\033[3;1H\033[92mAB\033[36mC\033[92mD");
}

TEST(TerminalPainter, AShortStretchOfUnchangedCellsGoesWithTheRunAndALongOneIsJumped) {
    TerminalPainter painter(ansi_codes(), sixteen_colours());
    ScreenGrid grid;
    paint(painter, grid);
    // Between "a" and "b" lie two unchanged cells, cheaper to send than a move of six bytes.
    // Before "c" there are 25, so a move is shorter.
    grid.put(2, 1, 'a', 7, 0);
    grid.put(2, 4, 'b', 7, 0);
    grid.put(2, 30, 'c', 7, 0);
    EXPECT_EQ(paint(painter, grid), "\033[2;1Ha  b\033[2;30Hc\033[1;1H");
}

TEST(TerminalPainter, TheBlankEndOfARowIsClearedInItsBackground) {
    TerminalPainter painter(clearing_codes(), sixteen_colours());
    ScreenGrid grid;
    grid.locate(1, 1);
    grid.write(std::string(cols, 'x'));
    paint(painter, grid);
    grid.locate(1, 3);
    grid.set_colours(colour::white, colour::blue);
    grid.write(std::string(cols - 2, ' '));
    grid.locate(1, 1);
    // Blue 1 becomes background 44. No foreground is sent for the white, because the 78 blanks do
    // not show it.
    EXPECT_EQ(paint(painter, grid), "\033[1;3H\033[44m\033[K\033[1;1H");
}

TEST(TerminalPainter, ATerminalThatClearsInItsOwnColourClearsOnlyBlanksWithoutAColour) {
    TerminalPainter coloured(clearing_in_own_colour_codes(), sixteen_colours());
    TerminalPainter plain(clearing_in_own_colour_codes(), no_colours());
    ScreenGrid grid;
    // With sixteen colours every cell has a background, which this terminal's clearing would not
    // give.
    EXPECT_EQ(coloured.paint(grid, grid.take_changed_rows()).find("\033[K"), std::string::npos);
    // The changed rows were taken by the paint above, yet a painter's first paint still covers the
    // whole screen.
    EXPECT_NE(plain.paint(grid, grid.take_changed_rows()).find("\033[K"), std::string::npos);
}

TEST(TerminalPainter, HandingBackTakesTheAttributesOffAndTheCursorHomeOnlyAfterAPaint) {
    TerminalPainter painter(ansi_codes(), sixteen_colours());
    EXPECT_EQ(painter.hand_back(), "");
    ScreenGrid grid;
    paint(painter, grid);
    EXPECT_EQ(painter.hand_back(), "\033[m\033[1;1H");
    painter.forget_screen();
    EXPECT_EQ(painter.hand_back(), "");
}

TEST(TerminalPainter, AForgottenScreenIsSentWhole) {
    TerminalPainter painter(ansi_codes(), sixteen_colours());
    FakeTerminal terminal(false);
    ScreenGrid grid;
    grid.write("kept");
    terminal.feed(paint(painter, grid));
    painter.forget_screen();
    FakeTerminal cleared(false);
    // Nothing in the grid has changed since the last paint; the text must come from forgetting
    // alone.
    cleared.feed(paint(painter, grid));
    expect_terminal_shows(cleared, grid, sixteen_colours());
}

} // namespace
} // namespace standutl
