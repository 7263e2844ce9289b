// Where a report page writes: the screen, or a text that collects the printed form for the
// printer or a star-system file. Pages write through this one interface and never ask which it
// is, except where the printed form differs on purpose (the header, the survival marks, the
// generation date).
//
// Both sinks count columns the same way: a text item moves the column by its length, a newline
// goes back to column 1, and moving to a column the line has already passed starts a new line
// first. Colours reach the screen only; the printed form is characters alone, each line ended by
// CR LF. A printed line is never broken, so a line longer than the screen stays one line there.
#pragma once

#include <string>
#include <string_view>

namespace standutl {
class Console;
}

namespace geoscribe {

class ReportSink {
public:
    virtual ~ReportSink() = default;
    ReportSink() = default;
    ReportSink(const ReportSink&) = delete;
    ReportSink& operator=(const ReportSink&) = delete;

    // A new page: the screen is cleared; the printed form goes on.
    virtual void clear_screen() = 0;
    virtual void set_colour(int fg) = 0;
    virtual void text(std::string_view text) = 0;
    virtual void newline() = 0;
    // Moves right to the column, with blanks; a new line first when the line is past it.
    virtual void move_to(int column) = 0;

    // A number under a picture mask.
    void masked(std::string_view mask, double value);
    // A number as a plain item: a blank (or "-"), its digits and a blank.
    void number(double value);
    // The text, then the end of the line.
    void line(std::string_view text);
};

class ScreenSink : public ReportSink {
public:
    explicit ScreenSink(standutl::Console& console) : console_(console) {}

    void clear_screen() override;
    void set_colour(int fg) override;
    void text(std::string_view text) override;
    void newline() override;
    void move_to(int column) override;

private:
    standutl::Console& console_;
};

class TextSink : public ReportSink {
public:
    void clear_screen() override {}
    void set_colour(int) override {}
    void text(std::string_view text) override;
    void newline() override;
    void move_to(int column) override;

    // What was written so far, in code page 437 with CR LF line ends.
    const std::string& collected() const { return collected_; }
    int column() const { return column_; }

private:
    std::string collected_;
    int column_ = 1;
};

} // namespace geoscribe
