#pragma once

// How the branch server compares descriptive texts: case folded over the
// single-byte Spanish repertoire (Ñ/ñ, accented vowels), accents significant,
// trailing blanks ignored; names ordered as in Spanish (Á beside A, Ñ after N).
// Texts come as UTF-8 bytes, as the database holds them.

#include <string_view>
#include <vector>

namespace tsql {

// <0, 0 or >0, as the collation orders the two texts.
int compareSpanish(std::string_view left, std::string_view right);

// A pattern of the server's LIKE (% _ [set] [^set] [a-z]), matched with the
// same case folding; trailing blanks count, as on the server.
class LikePattern {
public:
    // `escape` is the escape character's code point, or 0 for none.
    explicit LikePattern(std::string_view pattern, char32_t escape = 0);

    bool matches(std::string_view text) const;

private:
    enum class Kind { AnyRun, AnyOne, Literal, Set };
    struct Range {
        char32_t low, high;  // folded, ends included
    };
    struct Element {
        explicit Element(Kind k, char32_t folded = 0) : kind(k), literal(folded) {}
        Kind kind;
        char32_t literal;  // folded
        bool negated = false;
        std::vector<Range> ranges;
    };
    bool readSet(std::string_view pattern, size_t& pos);
    bool matchesAt(const Element& element, char32_t folded) const;

    std::vector<Element> elements_;
};

} // namespace tsql
