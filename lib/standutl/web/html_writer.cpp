/*
 * Builds markup in one string, out_, and keeps the tags of the elements still open on a stack,
 * open_. open pushes a tag and close pops the latest, so elements end in the reverse order of
 * their opening. Texts and attribute values are turned into UTF-8 and then escaped, while raw adds
 * its argument unchanged. finish gives the string away once the stack is empty, so it is the last
 * call on a writer.
 */
#include "standutl/web/html_writer.h"

#include "standutl/format/cp437.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace standutl {
namespace {

// Elements that run inside a line of text: no line break after them, or the browser would show
// it as a blank.
constexpr std::array<std::string_view, 13> inline_tags = {
    "a", "span", "b", "strong", "em", "small", "sup", "sub", "code", "abbr", "td", "th", "tspan"};

bool is_inline(std::string_view tag) {
    return std::find(inline_tags.begin(), inline_tags.end(), tag) != inline_tags.end();
}

} // namespace

std::string escape_markup(std::string_view utf8) {
    std::string escaped;
    escaped.reserve(utf8.size());
    // Going byte by byte is enough: the bytes of a multi-byte UTF-8 character are all 0x80 or
    // above and never equal one of these five. A single pass also keeps the ampersand of a
    // reference just written from being escaped again.
    for (const char c : utf8) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

void MarkupWriter::start_tag(std::string_view tag, MarkupAttributes attributes) {
    out_ += '<';
    out_ += tag;
    for (const MarkupAttribute& attribute : attributes) {
        out_ += ' ';
        out_ += attribute.name;
        out_ += "=\"";
        // The value stands in double quotes, so a quote inside it has to go out as a reference or
        // it would end the value early.
        out_ += escape_markup(standutl::cp437::to_utf8(attribute.value));
        out_ += '"';
    }
}

void MarkupWriter::line_break_after(std::string_view tag) {
    if (!is_inline(tag)) {
        out_ += '\n';
    }
}

bool MarkupWriter::in_svg() const {
    // Searches the whole stack, not just its top, so that a line in a group in an svg counts as
    // well.
    return std::find(open_.begin(), open_.end(), "svg") != open_.end();
}

void MarkupWriter::open(std::string_view tag, MarkupAttributes attributes) {
    start_tag(tag, attributes);
    out_ += '>';
    open_.emplace_back(tag);
}

void MarkupWriter::close() {
    if (open_.empty()) {
        throw std::logic_error("markup: close() without an open element");
    }
    // Taken out before pop_back destroys it, as the end tag and the line break still need the
    // name.
    const std::string tag = std::move(open_.back());
    open_.pop_back();
    out_ += "</";
    out_ += tag;
    out_ += '>';
    line_break_after(tag);
}

void MarkupWriter::leaf(std::string_view tag, MarkupAttributes attributes) {
    start_tag(tag, attributes);
    // Without the slash an SVG element would stay open and take the elements after it as its
    // children.
    out_ += in_svg() ? "/>" : ">";
    line_break_after(tag);
}

void MarkupWriter::element(std::string_view tag, std::string_view text_of_element,
                           MarkupAttributes attributes) {
    open(tag, attributes);
    text(text_of_element);
    close();
}

void MarkupWriter::text(std::string_view cp437) {
    out_ += escape_markup(standutl::cp437::to_utf8(cp437));
}

void MarkupWriter::raw(std::string_view markup) {
    out_ += markup;
}

std::string MarkupWriter::finish() {
    if (!open_.empty()) {
        throw std::logic_error("markup: <" + open_.back() + "> was never closed");
    }
    // Moved, not copied, so out_ holds nothing to rely on afterwards.
    return std::move(out_);
}

} // namespace standutl
