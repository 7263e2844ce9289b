#include "standutl/format/picture_mask.h"

#include "standutl/format/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace standutl {
namespace {

struct NumberField {
    bool leading_plus = false;
    bool commas = false;
    bool point = false;
    int integer_places = 0; // "#" and "," left of the point
    int fraction_places = 0;
};

struct TextField {
    int width = 0;
};

struct Literal {
    std::string text;
};

using Token = std::variant<Literal, NumberField, TextField>;

bool starts_number_field(std::string_view mask, std::size_t pos) {
    auto digit_at = [&](std::size_t p) { return p < mask.size() && mask[p] == '#'; };
    if (digit_at(pos)) {
        return true;
    }
    if (pos < mask.size() && mask[pos] == '.') {
        return digit_at(pos + 1);
    }
    if (pos < mask.size() && mask[pos] == '+') {
        return digit_at(pos + 1) ||
               (pos + 1 < mask.size() && mask[pos + 1] == '.' && digit_at(pos + 2));
    }
    return false;
}

NumberField read_number_field(std::string_view mask, std::size_t& pos) {
    NumberField field;
    if (mask[pos] == '+') {
        field.leading_plus = true;
        ++pos;
    }
    while (pos < mask.size()) {
        const char c = mask[pos];
        const bool comma_inside = c == ',' && !field.point && pos + 1 < mask.size() &&
                                  (mask[pos + 1] == '#' || mask[pos + 1] == '.');
        if (c == '#') {
            (field.point ? field.fraction_places : field.integer_places)++;
        } else if (comma_inside && field.integer_places > 0) {
            field.commas = true;
            ++field.integer_places;
        } else if (c == '.' && !field.point) {
            field.point = true;
        } else {
            break;
        }
        ++pos;
    }
    return field;
}

std::vector<Token> parse_mask(std::string_view mask) {
    std::vector<Token> tokens;
    std::string literal;
    auto flush_literal = [&] {
        if (!literal.empty()) {
            tokens.emplace_back(Literal{literal});
            literal.clear();
        }
    };
    std::size_t pos = 0;
    while (pos < mask.size()) {
        if (mask[pos] == '\\') {
            std::size_t close = pos + 1;
            while (close < mask.size() && mask[close] == ' ') {
                ++close;
            }
            if (close < mask.size() && mask[close] == '\\') {
                flush_literal();
                tokens.emplace_back(TextField{static_cast<int>(close - pos + 1)});
                pos = close + 1;
                continue;
            }
        } else if (starts_number_field(mask, pos)) {
            flush_literal();
            tokens.emplace_back(read_number_field(mask, pos));
            continue;
        }
        literal += mask[pos++];
    }
    flush_literal();
    return tokens;
}

} // namespace

std::string mask_magnitude_text(double magnitude, bool whole_keeps_digits) {
    if (whole_keeps_digits && magnitude == std::floor(magnitude)) {
        if (magnitude < 1e19) {
            return std::to_string(static_cast<std::uint64_t>(magnitude));
        }
        char whole[320]; // the largest double has 309 digits
        return {
            whole,
            std::to_chars(whole, whole + sizeof whole, magnitude, std::chars_format::fixed, 0).ptr};
    }
    const double rounded = round7(magnitude);
    // 7 significant digits written out in fixed form; with enough places that is exact for them.
    const int exponent = rounded == 0 ? 0 : static_cast<int>(std::floor(std::log10(rounded)));
    const int places = std::max(0, 6 - exponent);
    char fixed[400];
    const char* end =
        std::to_chars(fixed, fixed + sizeof fixed, rounded, std::chars_format::fixed, places).ptr;
    // The text stops at 63 characters, as it always has: only a magnitude below 1E-55 reaches
    // that far, and its digits lie beyond any field's places.
    return {fixed, std::min<std::size_t>(static_cast<std::size_t>(end - fixed), 63)};
}

namespace {

// Rounds a non-negative decimal text half away from zero to the given fraction places.
void round_decimal(std::string& integer, std::string& fraction, int places) {
    if (static_cast<int>(fraction.size()) <= places) {
        fraction.append(places - fraction.size(), '0');
        return;
    }
    const bool round_up = fraction[places] >= '5';
    fraction.resize(places);
    if (!round_up) {
        return;
    }
    std::string all = integer + fraction;
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0 && all[i] == '9') {
        all[i--] = '0';
    }
    if (i < 0) {
        all.insert(all.begin(), '1');
    } else {
        ++all[i];
    }
    integer = all.substr(0, all.size() - places);
    fraction = all.substr(all.size() - places);
}

std::string with_commas(const std::string& digits) {
    std::string out;
    const int count = static_cast<int>(digits.size());
    for (int i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

std::string format_number(const NumberField& field, double value, bool whole_keeps_digits = true) {
    if (!std::isfinite(value)) {
        value = 0;
    }
    const std::string text = mask_magnitude_text(std::fabs(value), whole_keeps_digits);
    const std::size_t point = text.find('.');
    std::string integer = point == std::string::npos ? text : text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    round_decimal(integer, fraction, field.fraction_places);

    integer.erase(0, integer.find_first_not_of('0'));
    // A negative value keeps its sign when it rounds to zero: a craft just short of its thrust
    // shows "-0.00g", not the "0.00g" of one that balances.
    const bool negative = value < 0;
    std::string sign;
    if (field.leading_plus) {
        sign = negative ? "-" : "+";
    } else if (negative) {
        sign = "-";
    }
    const int sign_places = field.leading_plus ? 0 : static_cast<int>(sign.size());
    // A field without a point shows at least one digit, even when the sign takes its place.
    if (integer.empty() && (field.integer_places > sign_places || !field.point)) {
        integer = "0";
    }
    std::string body = sign + (field.commas ? with_commas(integer) : integer);
    if (field.point) {
        body += "." + fraction;
    }
    const int width = (field.leading_plus ? 1 : 0) + field.integer_places +
                      (field.point ? 1 + field.fraction_places : 0);
    if (static_cast<int>(body.size()) > width) {
        return "%" + body;
    }
    return std::string(width - body.size(), ' ') + body;
}

std::string format_text(const TextField& field, std::string text) {
    text.resize(field.width, ' ');
    return text;
}

std::string format_value(const Token& field, const MaskValue& value) {
    if (const auto* number_field = std::get_if<NumberField>(&field)) {
        if (const auto* number = std::get_if<double>(&value)) {
            return format_number(*number_field, *number);
        }
        if (const auto* real = std::get_if<float>(&value)) {
            return format_number(*number_field, *real, false);
        }
        return format_number(*number_field, numeric_value(std::get<std::string>(value)));
    }
    const auto& text_field = std::get<TextField>(field);
    if (const auto* text = std::get_if<std::string>(&value)) {
        return format_text(text_field, *text);
    }
    if (const auto* real = std::get_if<float>(&value)) {
        return format_text(text_field, number_text(*real));
    }
    return format_text(text_field, number_text(std::get<double>(value)));
}

struct MaskTextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

// A program formats with a few masks many times over: each mask is parsed once a thread. The
// fields depend on the mask's text alone. Masks made at run time could be without number, so the
// cache starts again when it grows past any program's own.
constexpr std::size_t most_cached_masks = 512;

// The tokens stand until the cache is cleared (a rehash moves no entry), which only the next call
// of format_using on the thread can do: format_using must not nest (nothing it calls formats
// through a mask).
const std::vector<Token>& tokens_of(std::string_view mask) {
    thread_local std::unordered_map<std::string, std::vector<Token>, MaskTextHash, std::equal_to<>>
        parsed;
    if (const auto found = parsed.find(mask); found != parsed.end()) {
        return found->second;
    }
    if (parsed.size() >= most_cached_masks) {
        parsed.clear();
    }
    return parsed.emplace(std::string(mask), parse_mask(mask)).first->second;
}

} // namespace

std::string format_using(std::string_view mask, std::span<const MaskValue> values) {
    const std::vector<Token>& tokens = tokens_of(mask);
    const bool has_field = std::any_of(tokens.begin(), tokens.end(), [](const Token& t) {
        return !std::holds_alternative<Literal>(t);
    });
    std::string out;
    std::size_t pos = 0;
    for (const MaskValue& value : values) {
        if (!has_field) {
            break;
        }
        // Literals up to the next field, starting the mask again at its end.
        while (std::holds_alternative<Literal>(tokens[pos % tokens.size()])) {
            out += std::get<Literal>(tokens[pos % tokens.size()]).text;
            ++pos;
        }
        out += format_value(tokens[pos % tokens.size()], value);
        pos = (pos + 1) % tokens.size();
    }
    if (!has_field && !tokens.empty()) {
        return std::get<Literal>(tokens.front()).text;
    }
    // The literals that follow the last field, up to the next field or the mask's end.
    while (pos > 0 && pos < tokens.size() && std::holds_alternative<Literal>(tokens[pos])) {
        out += std::get<Literal>(tokens[pos]).text;
        ++pos;
    }
    return out;
}

} // namespace standutl
