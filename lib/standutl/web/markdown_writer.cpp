#include "standutl/web/markdown_writer.h"

#include "standutl/format/cp437.h"
#include "standutl/format/text_util.h"

#include <algorithm>
#include <string_view>

namespace standutl {
namespace {

constexpr std::string_view backslashed = "\\`*_[]|";

// What a block's first characters would begin other than a paragraph with: a heading, a list
// item, a quotation.
constexpr std::string_view block_markers = "#-+>";

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Escapes the character that would make the block a heading, a list item or a quotation.
std::string as_block_start(std::string escaped) {
    if (!escaped.empty() && block_markers.find(escaped.front()) != std::string_view::npos) {
        return "\\" + escaped;
    }
    // "1. " or "1) " would begin a numbered list; "1.40" would not.
    const auto digits_end = std::find_if_not(escaped.begin(), escaped.end(), is_digit);
    if (digits_end != escaped.begin() && digits_end != escaped.end() &&
        (*digits_end == '.' || *digits_end == ')') &&
        (digits_end + 1 == escaped.end() || digits_end[1] == ' ')) {
        escaped.insert(digits_end, '\\');
    }
    return escaped;
}

std::string table_row(std::span<const std::string> cells) {
    std::string row = "|";
    for (const std::string& cell : cells) {
        row += " " + (cell.empty() ? std::string() : cell + " ") + "|";
    }
    return row + "\n";
}

} // namespace

std::string escape_markdown(std::string_view utf8) {
    std::string escaped;
    escaped.reserve(utf8.size());
    for (const char c : utf8) {
        if (backslashed.find(c) != std::string_view::npos) {
            escaped += '\\';
            escaped += c;
        } else if (c == '<') {
            escaped += "&lt;";
        } else if (c == '&') {
            escaped += "&amp;";
        } else if (c == '\n' || c == '\r') {
            escaped += ' ';
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string markdown_text(std::string_view cp437) {
    // Blanks that align a figure in a column would begin a code block at the start of a line.
    return escape_markdown(cp437::to_utf8(trim_blanks(cp437)));
}

std::string markdown_strong(std::string_view cp437) {
    return "**" + markdown_text(cp437) + "**";
}

void MarkdownWriter::heading(int level, std::string_view cp437) {
    out_ += std::string(static_cast<std::size_t>(std::clamp(level, 1, 6)), '#') + " " +
            markdown_text(cp437) + "\n\n";
}

void MarkdownWriter::paragraph(std::string_view cp437) {
    out_ += as_block_start(markdown_text(cp437)) + "\n\n";
}

void MarkdownWriter::emphasized(std::string_view cp437) {
    out_ += "*" + markdown_text(cp437) + "*\n\n";
}

void MarkdownWriter::link_paragraph(const MarkdownLink& link) {
    out_ += "[" + markdown_text(link.text) + "](" + link.address + ")\n\n";
}

void MarkdownWriter::table(std::span<const std::string> headings,
                           const std::vector<std::vector<std::string>>& rows,
                           std::span<const std::string> links, std::size_t link_column) {
    std::vector<std::string> cells;
    for (const std::string& heading : headings) {
        cells.push_back(markdown_text(heading));
    }
    out_ += table_row(cells);
    out_ += table_row(std::vector<std::string>(headings.size(), "---"));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        cells.assign(headings.size(), std::string());
        for (std::size_t column = 0; column < std::min(headings.size(), rows[row].size());
             ++column) {
            cells[column] = markdown_text(rows[row][column]);
            if (column == link_column && row < links.size()) {
                cells[column] = "[" + cells[column] + "](" + links[row] + ")";
            }
        }
        out_ += table_row(cells);
    }
    out_ += "\n";
}

void MarkdownWriter::list(const std::vector<std::string>& markdown_items) {
    for (const std::string& item : markdown_items) {
        out_ += "- " + as_block_start(item) + "\n";
    }
    out_ += "\n";
}

std::string MarkdownWriter::finish() {
    // One line break at the end, not the blank line after the last block.
    while (out_.size() > 1 && out_[out_.size() - 1] == '\n' && out_[out_.size() - 2] == '\n') {
        out_.pop_back();
    }
    return std::move(out_);
}

} // namespace standutl
