// The descriptive-text collation and LIKE of the embedded engine.

#include <gtest/gtest.h>

#include "engine/sqlite/tsql/SpanishText.h"

namespace {

// Reduces any comparison result to -1, 0 or 1, since compareSpanish is only expected to give the
// right sign.
int sign(int value)
{
    return (value > 0) - (value < 0);
}

// Each pair is checked in both directions, so the order must also reverse when the arguments are
// swapped.
TEST(SpanishText, ComparesWithoutCaseAndTrailingBlanksButWithAccents)
{
    struct Case {
        const char* left;
        const char* right;
        int order;
    };
    // Ñ sorts between N and O, so "Nava" comes before "Ñíguez" and "Ñíguez" before "Oropeza".
    // Accents count, so "a" comes before "á". Digits compare as characters, so "Mesa 10" comes
    // before "mesa 9". A leading blank counts, while trailing blanks do not.
    const Case cases[] = {
        {"peña", "PEÑA", 0},         {"FECHA_TRABAJO", "fecha_trabajo", 0}, {"ABC  ", "abc", 0},
        {"", "   ", 0},              {"Ávila", "ÁVILA", 0},                 {"ÿ", "Ÿ", 0},
        {"a", "á", -1},              {"Perez", "Pérez", -1},                {"ávila", "Nava", -1},
        {"Nava", "Ñíguez", -1},      {"Ñíguez", "Oropeza", -1},             {"PEÑA", "Pérez", -1},
        {"zapata", "Ávila", 1},      {"abc", "abcd", -1},                   {" abc", "abc", -1},
        {"9", "a", -1},              {"Mesa 10", "mesa 9", -1},             {"\xff", "\xff", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " | " + c.right);
        EXPECT_EQ(sign(tsql::compareSpanish(c.left, c.right)), c.order);
        EXPECT_EQ(sign(tsql::compareSpanish(c.right, c.left)), -c.order);
    }
}

// Unlike comparison, LIKE counts trailing blanks on either side, as the cases with "abc " show. It
// ignores case but not accents.
TEST(SpanishText, LikeMatchesAsTheServerDoes)
{
    struct Case {
        const char* text;
        const char* pattern;
        bool matches;
    };
    // Ñ falls inside the range [n-o]. [%] matches a literal percent sign. [^a-c] negates the set,
    // case included, so "B" fails. [[] matches a bracket, and an unclosed "[" in "a[b" matches
    // itself.
    const Case cases[] = {
        {"PEÑA", "%peña%", true},       {"Peña Nieto", "peña%", true},  {"Pena", "%peña%", false},
        {"Pérez", "perez", false},      {"Pérez", "PÉREZ", true},       {"abc", "a_c", true},
        {"ac", "a_c", false},           {"", "%", true},                {"abc", "%%b%%", true},
        {"abc ", "abc", false},         {"abc", "abc ", false},         {"Nava", "[m-o]%", true},
        {"Ñíguez", "[n-o]%", true},     {"Pérez", "[n-o]%", false},     {"50%", "50[%]", true},
        {"500", "50[%]", false},        {"x", "[^a-c]", true},          {"B", "[^a-c]", false},
        {"[a]", "[[]a]", true},         {"a[b", "a[b", true},           {"mississippi", "%iss%ppi", true},
        {"mississippi", "%iss%ppx", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " LIKE " + c.pattern);
        EXPECT_EQ(tsql::LikePattern(c.pattern).matches(c.text), c.matches);
    }
    // With '!' as the escape character, "!%" matches only a literal percent, so "100" fails.
    EXPECT_TRUE(tsql::LikePattern("10!%", U'!').matches("10%"));
    EXPECT_FALSE(tsql::LikePattern("10!%", U'!').matches("100"));
}

} // namespace
