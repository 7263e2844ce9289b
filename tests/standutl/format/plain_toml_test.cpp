/*
 * Holds the quick TOML reader against toml++. For plain texts its table must equal the one from
 * toml::parse, both when returned directly and when gathered through plain_toml_taken_whole; for
 * other texts both ways must return nullopt, so that a caller can turn to toml++. The later tests
 * cover the optional taker, which receives top-level entries while the text is still being read,
 * then the nesting limit and the source recorded in keys.
 */
#include "standutl/format/plain_toml.h"
#include "standutl/testing/toml_difference.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace standutl {
namespace {

// Both parsers get the same source name, which the keys carry as their path.
constexpr std::string_view source = "TEST.TOML";

// Plain texts: the quick reader gives toml++'s document, key positions and all.
TEST(PlainToml, ReadsPlainTextsAsTomlPlusPlusDoes) {
    // Several texts sit on an edge of the grammar. The smallest integer has a magnitude one above
    // the largest positive one, so it fits only with its sign. A zero may lead an exponent (1e05)
    // though not an integer (01, in the list of refused texts). The words true and inf are
    // ordinary keys when they stand left of the equals sign, and the last line may lack its
    // newline.
    const std::string_view texts[] = {
        "",
        "# only a comment\n\n",
        "a = 1\nb = -2\nc = +3\nd = 0\ne = -0\n",
        "big = 9223372036854775807\nsmall = -9223372036854775808\n",
        "x = 1.5\ny = -0.0\nz = 1e5\nw = 2E-3\nv = +0.25\nu = 0e0\nt = 1e05\ns = 0.00002\n",
        "s = \"plain\"\nt = 'literal \\ back'\ne = \"\"\nl = ''\n",
        "u = \"tab\\tquote\\\" back\\\\ \\b\\f\\n\\r \\u00e9 \\U0001F600\"\n",
        "name = \"Caf\xC3\xA9 \xC2\xB0\" # \xC3\x9Cn\xC3\xAF code \xE2\x88\x9A comment\n",
        "on = true\noff = false\n",
        "a = [1, 2.5, \"x\", [3, 4], { k = 1 }]\nb = [\n  1, # one\n\n  2,\n]\nc = []\nd = [ ]\n",
        "t = { name = \"A\", code = \"1\", value1 = 0.8 }\ne = {}\nf = { }\n",
        "t = { name = \"\xC3\xA9\xC3\xA9\", code = \"1\" }\n",
        "top = 1\n[lists]\nnames = [\"a\"]\n[[weapons]]\nname = \"x\"\n[[weapons]]\nname = "
        "\"y\"\n[ spaced ]\nk = 1\n[[ spaced_tables ]]\n",
        "a = 1\r\nb = [\r\n 2\r\n]\r\n# c\r\n",
        "a = 1",
        "\ta\t=\t1\t#c\n  b = 2 # after blanks\n",
        "a = 1#c\nb = \"x\"#c\nc = [1]#c\n",
        "1-2_x = 3\ntrue = false\ninf = 1\n",
        "k = \"\\u0000\"\n",
    };
    for (std::string_view text : texts) {
        SCOPED_TRACE(std::string(text));
        const std::optional<toml::table> plain = parse_plain_toml(text, source);
        // The table is dereferenced next, so a missing one must end the test here.
        ASSERT_TRUE(plain.has_value());
        const toml::table full = toml::parse(text, source);
        EXPECT_EQ(toml_difference(*plain, full), std::nullopt);
        const std::optional<toml::table> taken = plain_toml_taken_whole(text, source);
        ASSERT_TRUE(taken.has_value());
        EXPECT_EQ(toml_difference(*taken, full), std::nullopt);
    }
}

// The rest of TOML and every text that is no TOML are left to toml++, which reads them or says
// what is wrong where.
TEST(PlainToml, LeavesEverythingElseToTomlPlusPlus) {
    // The byte order mark is a literal of its own because a hex escape takes in every hex digit
    // that follows, and the a of the key would join \xBF. Texts with a NUL byte are given their
    // length, since a string_view made from a bare literal stops at the first NUL.
    const std::string_view texts[] = {
        // TOML beyond the plain form
        "d = 1979-05-27\n",
        "h = 0x1F\n",
        "o = 0o7\n",
        "u = 1_000\n",
        "i = inf\n",
        "n = -nan\n",
        "a.b = 1\n",
        "\"quoted\" = 1\n",
        "m = \"\"\"x\"\"\"\n",
        "l = '''x'''\n",
        "[a.b]\nk = 1\n",
        "\xEF\xBB\xBF"
        "a = 1\n",
        // no TOML at all
        "a = 1\na = 2\n",
        "t = { a = 1, a = 2 }\n",
        "[t]\n[t]\n",
        "t = 1\n[t]\n",
        "a = []\n[[a]]\n",
        "[a]\n[[a]]\n",
        "t = { a = 1,\n b = 2 }\n",
        "t = { a = 1, }\n",
        "t = { a = 1 # c\n}\n",
        "a = 01\n",
        "a = 1.\n",
        "a = .5\n",
        "a = 1e\n",
        "a = +\n",
        "a = \"\\x41\"\n",
        "a = \"\\uD800\"\n",
        "a = \"\\u12\"\n",
        "a = \"bad \xFF\"\n",
        "a = \"overlong \xC0\xAF\"\n",
        "# surrogate \xED\xA0\x80\n",
        "a = \"control \x01\"\n",
        "a = 'control \x7F'\n",
        "# control \x7F\n",
        "a = 1\rb = 2\n",
        "a = 1 b\n",
        "a = \n",
        "= 1\n",
        "a 1\n",
        "a = 99999999999999999999\n",
        "a = 1e999\n",
        "a = 1.00000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "00000000000000000000000000000000000000000000000000000\n",
        "a = [1,,2]\n",
        "a = [1 2]\n",
        "a = [,]\n",
        "a = \"open\n",
        "a = 'open",
        "a = tru\n",
        "a = [\n",
        "[unclosed\n",
        "[[unclosed]\n",
        std::string_view("nul = 1\0\n", 9),
        std::string_view("a = 1\n\0", 7),
        std::string_view("a = \"\0\"\n", 7),
    };
    for (std::string_view text : texts) {
        SCOPED_TRACE(std::string(text));
        // A duplicate key or a broken last line must void the whole result, not leave a table of
        // the entries read before it.
        EXPECT_EQ(parse_plain_toml(text, source), std::nullopt);
        EXPECT_EQ(plain_toml_taken_whole(text, source), std::nullopt);
    }
}

// Entries handed over are let go, but a key of the top level is still refused a second time.
TEST(PlainToml, AKeyTakenIsStillDefinedOnce) {
    // In each text the first a is complete before the clash appears, once as a repeated key, once
    // as a table header and once as an array of tables.
    for (std::string_view text : {"a = 1\nb = 2\na = 3\n", "a = 1\n[a]\n", "a = []\n[[a]]\n"}) {
        SCOPED_TRACE(std::string(text));
        int taken = 0;
        EXPECT_EQ(parse_plain_toml(text, source, [&](const toml::key&, toml::node&) { ++taken; }),
                  std::nullopt);
        // The taker has already run when the reading gives up, so nullopt does not mean that
        // nothing was handed over. Whoever passes a taker has to be able to drop what it took.
        EXPECT_GE(taken, 1);
    }
}

TEST(PlainToml, WhatTheTakerThrowsEndsTheReading) {
    int taken = 0;
    // The count goes up before the throw, so the refused entry is counted too: a and b make 2, and
    // a count of 3 would mean that reading went on to c.
    const auto refuse_b = [&](const toml::key& key, toml::node&) {
        ++taken;
        if (key.str() == "b") {
            throw std::runtime_error("b refused");
        }
    };
    EXPECT_THROW(parse_plain_toml("a = 1\nb = 2\nc = 3\n", source, refuse_b), std::runtime_error);
    EXPECT_EQ(taken, 2);
}

TEST(PlainToml, LeavesDeepNestingToTomlPlusPlus) {
    // The two depths bracket the limit without fixing it: 20 nested arrays are read, 10000 are
    // refused with nullopt rather than by running out of stack.
    const std::string deep = "a = " + std::string(10000, '[') + std::string(10000, ']') + "\n";
    EXPECT_EQ(parse_plain_toml(deep, source), std::nullopt);
    const std::string nested = "a = " + std::string(20, '[') + std::string(20, ']') + "\n";
    EXPECT_NE(parse_plain_toml(nested, source), std::nullopt);
}

TEST(PlainToml, KeysTellTheirSource) {
    // Two empty lines come first so that the key's line is 3, counted from 1; a reader that
    // skipped blank lines without counting them would say 1.
    const std::optional<toml::table> plain = parse_plain_toml("\n\na = 1\n", source);
    ASSERT_TRUE(plain.has_value());
    const toml::key& key = plain->begin()->first;
    EXPECT_EQ(key.source().begin.line, 3u);
    ASSERT_NE(key.source().path, nullptr);
    EXPECT_EQ(*key.source().path, source);
}

} // namespace
} // namespace standutl
