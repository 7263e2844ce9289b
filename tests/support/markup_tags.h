// A page read back as a browser would find it, for tests of the web pages: its start tags with
// their attributes, in order, and its text with the markup taken out.
#pragma once

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

struct Tag {
    std::string name;
    std::map<std::string, std::string> attributes;

    bool has(const std::string& attribute) const { return attributes.contains(attribute); }
    const std::string& operator[](const std::string& attribute) const {
        return attributes.at(attribute);
    }
    double number(const std::string& attribute) const {
        return std::stod(attributes.at(attribute));
    }
    bool has_class(const std::string& wanted) const {
        std::istringstream words(has("class") ? attributes.at("class") : "");
        std::string word;
        while (words >> word) {
            if (word == wanted) {
                return true;
            }
        }
        return false;
    }
};

inline std::vector<Tag> start_tags(const std::string& page) {
    static const std::regex tag_pattern(R"re(<([a-z0-9]+)((?:\s+[a-z0-9-]+="[^"]*")*)\s*/?>)re");
    static const std::regex attribute_pattern(R"re(([a-z0-9-]+)="([^"]*)")re");
    std::vector<Tag> tags;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), tag_pattern);
         it != std::sregex_iterator(); ++it) {
        Tag tag{(*it)[1], {}};
        const std::string attributes = (*it)[2];
        for (auto at =
                 std::sregex_iterator(attributes.begin(), attributes.end(), attribute_pattern);
             at != std::sregex_iterator(); ++at) {
            tag.attributes[(*at)[1]] = (*at)[2];
        }
        tags.push_back(std::move(tag));
    }
    return tags;
}

// The text of the page's body as a reader sees it: the elements taken out (a blank in their
// place), the escaped characters as themselves, every run of blanks one blank.
inline std::string visible_text(const std::string& page) {
    const std::size_t body = page.find("<body>");
    std::string text;
    bool in_tag = false;
    for (std::size_t at = body == std::string::npos ? 0 : body; at < page.size(); ++at) {
        const char c = page[at];
        if (c == '<') {
            in_tag = true;
            text += ' ';
        } else if (c == '>') {
            in_tag = false;
        } else if (!in_tag) {
            text += c;
        }
    }
    const std::pair<const char*, const char*> references[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [reference, character] : references) {
        for (std::size_t at = text.find(reference); at != std::string::npos;
             at = text.find(reference, at + 1)) {
            text.replace(at, std::string(reference).size(), character);
        }
    }
    std::string collapsed;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (!blank) {
            collapsed += c;
        } else if (!collapsed.empty() && collapsed.back() != ' ') {
            collapsed += ' ';
        }
    }
    return collapsed;
}

// Every run of blanks one blank, none at either end.
inline std::string collapsed_blanks(const std::string& text) {
    std::istringstream words(text);
    std::string word;
    std::string collapsed;
    while (words >> word) {
        collapsed += (collapsed.empty() ? "" : " ") + word;
    }
    return collapsed;
}

} // namespace testing_support
