#include "standutl/format/plain_toml.h"

#include "standutl/format/cp437.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace standutl {
namespace {

// Thrown where the text leaves plain TOML (or TOML); the reader then gives nothing.
struct NotPlain {};

[[noreturn]] void not_plain() {
    throw NotPlain{};
}

// The longest number read here; toml++ sets a limit (of about a hundred characters) on the length
// of a number and says so.
constexpr std::size_t longest_number = 64;

// Arrays and inline tables nested deeper than this are left to toml++, which has its own limit.
constexpr int deepest_nesting = 64;

bool is_bare_key_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A byte that stands for itself in a basic string: printable ASCII or a tab, but no quote and no
// backslash.
bool is_plain_string_byte(char c) {
    return (c >= ' ' && c <= '~' && c != '"' && c != '\\') || c == '\t';
}

// The length of the well-formed UTF-8 sequence of a character beyond ASCII at the start of
// `text`, or 0 where there is none (a stray byte, an overlong form, a surrogate, beyond U+10FFFF).
std::size_t utf8_sequence_length(std::string_view text) {
    const std::size_t length = cp437::utf8_length_of_lead(static_cast<unsigned char>(text.front()));
    return length > 1 && cp437::utf8_character(text.substr(0, length)) ? length : 0;
}

template <typename Number>
Number number_of(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) {
        not_plain(); // out of range: toml++ says so
    }
    return number;
}

// Where a value goes: under a key of a table, or at the end of an array.
struct TableSlot {
    toml::table& table;
    toml::key key;

    template <typename Value>
    toml::node& put(Value&& value) {
        auto [place, inserted] = table.insert(std::move(key), std::forward<Value>(value));
        if (!inserted) {
            not_plain(); // a key defined twice
        }
        return place->second;
    }
};

struct ArraySlot {
    toml::array& array;

    template <typename Value>
    toml::node& put(Value&& value) {
        array.push_back(std::forward<Value>(value));
        return array.back();
    }
};

class PlainTomlReader {
public:
    PlainTomlReader(std::string_view text, std::string_view source, const TopLevelTaker* take)
        : text_(text),
          path_(source.empty() ? nullptr : std::make_shared<const std::string>(source)),
          take_(take) {}

    toml::table document() {
        toml::table root;
        root_ = &root;
        toml::table* current = &root;
        while (!at_end()) {
            skip_blanks();
            if (peek() == '[') {
                current = &header();
            } else if (is_bare_key_char(peek())) {
                key_value(*current);
                if (current == &root && take_ != nullptr) {
                    hand_over();
                }
            }
            end_line();
        }
        return root;
    }

private:
    bool at_end() const { return at_ >= text_.size(); }

    // The top level's entry just read (its only one, as the ones before were handed over, and no
    // header has come yet) to the taker; its key is kept to refuse it a second time.
    void hand_over() {
        const auto entry = root_->begin();
        (*take_)(entry->first, entry->second);
        taken_keys_.emplace_back(entry->first.str());
        root_->erase(entry);
    }

    bool was_taken(std::string_view key) const {
        return std::find(taken_keys_.begin(), taken_keys_.end(), key) != taken_keys_.end();
    }

    // The byte ahead, or NUL at the end (a NUL in the text is refused wherever it stands).
    char peek(std::size_t ahead = 0) const {
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
    }

    bool starts_with(std::string_view text) const { return text_.substr(at_).starts_with(text); }

    void expect(char c) {
        if (at_end() || text_[at_] != c) {
            not_plain();
        }
        ++at_;
    }

    // Line and column (in characters, both from 1) of the byte at `offset` on the current line,
    // counted on from the last position asked for on the line, as keys are asked for in order.
    toml::source_position position(std::size_t offset) {
        if (counted_to_ < line_start_ || counted_to_ > offset) {
            counted_to_ = line_start_;
            column_ = 1;
        }
        const char* const from = text_.data() + counted_to_;
        const char* const to = text_.data() + offset;
        column_ += static_cast<toml::source_index>(
            (to - from) - std::count_if(from, to, cp437::is_utf8_continuation));
        counted_to_ = offset;
        return {line_, column_};
    }

    void skip_blanks() {
        while (peek() == ' ' || peek() == '\t') {
            ++at_;
        }
    }

    bool take_line_break() {
        if (peek() == '\n') {
            at_ += 1;
        } else if (peek() == '\r' && peek(1) == '\n') {
            at_ += 2;
        } else {
            return false;
        }
        ++line_;
        line_start_ = at_;
        return true;
    }

    void skip_comment() {
        if (peek() != '#') {
            return;
        }
        ++at_;
        while (!at_end() && peek() != '\n' && !(peek() == '\r' && peek(1) == '\n')) {
            take_character();
        }
    }

    // One character of a comment or a string as it stands: no control character but a tab.
    void take_character(std::string* into = nullptr) {
        const char c = peek();
        std::size_t length = 1;
        if (static_cast<unsigned char>(c) >= 0x80) {
            length = utf8_sequence_length(text_.substr(at_));
        } else if ((c < ' ' && c != '\t') || c == '\x7F') {
            length = 0;
        }
        if (length == 0) {
            not_plain();
        }
        if (into != nullptr) {
            into->append(text_.substr(at_, length));
        }
        at_ += length;
    }

    // Blanks, a comment and the line break that end a line (or the text).
    void end_line() {
        skip_blanks();
        skip_comment();
        if (!at_end() && !take_line_break()) {
            not_plain();
        }
    }

    // Between the values of an array: blanks, comments and line breaks.
    void skip_array_space() {
        do {
            skip_blanks();
            skip_comment();
        } while (take_line_break());
    }

    toml::key key() {
        const std::size_t begin = at_;
        while (is_bare_key_char(peek())) {
            ++at_;
        }
        if (at_ == begin) {
            not_plain(); // a quoted key, or none
        }
        return toml::key(std::string(text_.substr(begin, at_ - begin)),
                         toml::source_region{position(begin), position(at_), path_});
    }

    // "[name]" or "[[name]]": the table that the lines after it fill.
    toml::table& header() {
        const bool array_of_tables = peek(1) == '[';
        at_ += array_of_tables ? 2 : 1;
        skip_blanks();
        toml::key name = key();
        if (was_taken(name.str())) {
            not_plain(); // a key of the top level given again as a table
        }
        skip_blanks();
        expect(']');
        if (array_of_tables) {
            expect(']');
            return next_table_of_array(std::move(name));
        }
        auto [place, inserted] = root_->insert(std::move(name), toml::table{});
        if (!inserted) {
            not_plain(); // defined before
        }
        return *place->second.as_table();
    }

    toml::table& next_table_of_array(toml::key&& name) {
        toml::array* tables = nullptr;
        const auto found = root_->find(name.str());
        if (found == root_->end()) {
            auto place = root_->insert(std::move(name), toml::array{}).first;
            arrays_of_tables_.push_back(place->first.str());
            tables = place->second.as_array();
        } else if (is_array_of_tables(found->first.str())) {
            tables = found->second.as_array();
        } else {
            not_plain(); // a key of another kind
        }
        tables->push_back(toml::table{});
        return *tables->back().as_table();
    }

    bool is_array_of_tables(std::string_view name) const {
        return std::find(arrays_of_tables_.begin(), arrays_of_tables_.end(), name) !=
               arrays_of_tables_.end();
    }

    void key_value(toml::table& table) {
        toml::key name = key();
        if (&table == root_ && was_taken(name.str())) {
            not_plain(); // a key of the top level given twice
        }
        skip_blanks();
        expect('=');
        skip_blanks();
        value(TableSlot{table, std::move(name)});
    }

    template <typename Slot>
    void value(Slot&& slot) {
        switch (peek()) {
        case '"':
            slot.put(basic_string());
            break;
        case '\'':
            slot.put(literal_string());
            break;
        case '[':
            array(*slot.put(toml::array{}).as_array());
            break;
        case '{':
            inline_table(*slot.put(toml::table{}).as_table());
            break;
        case 't':
        case 'f':
            slot.put(boolean());
            break;
        default:
            number(slot);
        }
    }

    std::string basic_string() {
        if (starts_with(R"(""")")) {
            not_plain();
        }
        ++at_;
        std::string text;
        for (;;) {
            const std::size_t run = at_;
            while (is_plain_string_byte(peek())) {
                ++at_;
            }
            text.append(text_.substr(run, at_ - run));
            if (peek() == '"') {
                ++at_;
                return text;
            }
            if (peek() == '\\') {
                take_escape(text);
            } else {
                take_character(&text); // beyond ASCII; the end or a control character refused
            }
        }
    }

    std::string literal_string() {
        if (starts_with("'''")) {
            not_plain();
        }
        ++at_;
        std::string text;
        while (peek() != '\'') {
            take_character(&text);
        }
        ++at_;
        return text;
    }

    void take_escape(std::string& text) {
        ++at_;
        const char escape = peek();
        ++at_;
        switch (escape) {
        case 'b':
            text += '\b';
            break;
        case 't':
            text += '\t';
            break;
        case 'n':
            text += '\n';
            break;
        case 'f':
            text += '\f';
            break;
        case 'r':
            text += '\r';
            break;
        case '"':
            text += '"';
            break;
        case '\\':
            text += '\\';
            break;
        case 'u':
            cp437::append_utf8(text, escaped_code_point(4));
            break;
        case 'U':
            cp437::append_utf8(text, escaped_code_point(8));
            break;
        default:
            not_plain();
        }
    }

    char32_t escaped_code_point(std::size_t digits) {
        if (at_ + digits > text_.size()) {
            not_plain();
        }
        std::uint32_t code_point = 0;
        const auto [end, error] =
            std::from_chars(text_.data() + at_, text_.data() + at_ + digits, code_point, 16);
        if (error != std::errc{} || end != text_.data() + at_ + digits ||
            (code_point >= 0xD800 && code_point <= 0xDFFF) || code_point > 0x10FFFF) {
            not_plain();
        }
        at_ += digits;
        return code_point;
    }

    bool boolean() {
        for (const bool truth : {true, false}) {
            const std::string_view word = truth ? "true" : "false";
            if (starts_with(word)) {
                at_ += word.size();
                return truth;
            }
        }
        not_plain();
    }

    std::size_t take_digits() {
        const std::size_t begin = at_;
        while (is_digit(peek())) {
            ++at_;
        }
        return at_ - begin;
    }

    // A decimal integer or float; anything else that starts so (a date, a hexadecimal number, an
    // underscore, inf or nan) is left to toml++, which the caller's check of what follows ensures.
    template <typename Slot>
    void number(Slot& slot) {
        const std::size_t begin = at_;
        if (peek() == '+' || peek() == '-') {
            ++at_;
        }
        const std::size_t integer_digits = at_;
        const std::size_t count = take_digits();
        if (count == 0 || (count > 1 && text_[integer_digits] == '0')) {
            not_plain();
        }
        bool is_float = false;
        if (peek() == '.') {
            ++at_;
            is_float = true;
            if (take_digits() == 0) {
                not_plain();
            }
        }
        if (peek() == 'e' || peek() == 'E') {
            ++at_;
            is_float = true;
            if (peek() == '+' || peek() == '-') {
                ++at_;
            }
            if (take_digits() == 0) {
                not_plain();
            }
        }
        std::string_view digits = text_.substr(begin, at_ - begin);
        if (digits.size() > longest_number) {
            not_plain(); // toml++ refuses a number past its length limit
        }
        if (digits.front() == '+') {
            digits.remove_prefix(1); // from_chars takes no plus sign
        }
        if (is_float) {
            slot.put(number_of<double>(digits));
        } else {
            slot.put(number_of<std::int64_t>(digits));
        }
    }

    void array(toml::array& array) {
        const Nesting nesting(depth_);
        ++at_;
        for (;;) {
            skip_array_space();
            if (peek() == ']') {
                ++at_;
                return;
            }
            value(ArraySlot{array});
            skip_array_space();
            if (peek() == ',') {
                ++at_;
                continue;
            }
            expect(']');
            return;
        }
    }

    // "{ key = value, ... }" on one line.
    void inline_table(toml::table& table) {
        const Nesting nesting(depth_);
        table.is_inline(true);
        ++at_;
        skip_blanks();
        if (peek() == '}') {
            ++at_;
            return;
        }
        for (;;) {
            skip_blanks();
            key_value(table);
            skip_blanks();
            if (peek() == ',') {
                ++at_;
                continue;
            }
            expect('}');
            return;
        }
    }

    // One level of arrays and inline tables for as long as it lives.
    class Nesting {
    public:
        explicit Nesting(int& depth) : depth_(depth) {
            if (++depth_ > deepest_nesting) {
                not_plain();
            }
        }
        ~Nesting() { --depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        int& depth_;
    };

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t line_start_ = 0;
    toml::source_index line_ = 1;
    std::size_t counted_to_ = 0; // the byte whose column is column_
    toml::source_index column_ = 1;
    toml::source_path_ptr path_;
    int depth_ = 0;
    const TopLevelTaker* take_;
    toml::table* root_ = nullptr; // the document's, while document() builds it
    std::vector<std::string> taken_keys_;
    // The keys of the root made by "[[name]]", which a later "[[name]]" adds a table to.
    std::vector<std::string_view> arrays_of_tables_;
};

std::optional<toml::table> read_plain(std::string_view text, std::string_view source,
                                      const TopLevelTaker* take) {
    try {
        return PlainTomlReader(text, source, take).document();
    } catch (const NotPlain&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<toml::table> parse_plain_toml(std::string_view text, std::string_view source) {
    return read_plain(text, source, nullptr);
}

std::optional<toml::table> parse_plain_toml(std::string_view text, std::string_view source,
                                            const TopLevelTaker& take) {
    return read_plain(text, source, &take);
}

} // namespace standutl
