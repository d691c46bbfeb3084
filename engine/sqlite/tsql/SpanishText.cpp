/*
 * Implements the server's Spanish text collation and its LIKE matcher over UTF-8 bytes. A table
 * built once on first use maps each character below U+0180 to its upper-case fold, a primary
 * weight and a secondary weight. The primary weight is the base letter, or the character's own
 * code for non-letters; the secondary weight is which accented form of the letter it is.
 * Characters past the table sort after all letters. compareSpanish decodes both texts one
 * character at a time and orders them by primary weights, letting the first accent difference
 * decide only when all primaries agree. LikePattern parses a pattern once into folded elements;
 * matches folds the whole text and walks the elements, backtracking to the last %, and tests sets
 * by combined weight.
 */
#include "engine/sqlite/tsql/SpanishText.h"

#include <array>
#include <cstdint>

namespace tsql {

namespace {

// Characters the table below covers: Latin-1 and the Windows-1252 letters above it.
constexpr char32_t kCovered = 0x180;
// Letters weigh more than every space, punctuation mark and digit.
constexpr std::uint32_t kLetterBase = 0x10000;
// Characters outside the single-byte repertoire come after the letters.
constexpr std::uint32_t kBeyondLetters = 0x20000;

// folded is what LIKE compares; primary decides the order, and secondary breaks a tie only after
// whole texts agree on their primaries.
struct CharInfo {
    char32_t folded;
    std::uint32_t primary;   // the letter it is a form of, or the character itself
    std::uint8_t secondary;  // which accented form of that letter
};

// Upper-case forms of each base letter, unaccented first. Ñ is a letter of
// its own between N and O.
constexpr std::array<std::u32string_view, 27> kLetters{
    U"AÀÁÂÃÄÅÆ", U"B", U"CÇ", U"DÐ", U"EÈÉÊË", U"F", U"G", U"H", U"IÌÍÎÏ", U"J", U"K", U"L", U"M", U"N",
    U"Ñ", U"OÒÓÔÕÖØŒ", U"P", U"Q", U"R", U"SŠß", U"TÞ", U"UÙÚÛÜ", U"V", U"W", U"X", U"YÝŸ", U"ZŽ",
};

// Folds by code point: ASCII a–z and Latin-1 à–þ (except ÷ at 0xF7) sit 0x20 above their capitals.
// ÿ, š, œ and ž have capitals elsewhere, so they are listed one by one. ß has no capital here and
// stays itself.
char32_t upperCase(char32_t c)
{
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 0x20;
    switch (c) {
    case 0xFF: return 0x178;   // ÿ
    case 0x161: return 0x160;  // š
    case 0x153: return 0x152;  // œ
    case 0x17E: return 0x17D;  // ž
    default: return c;
    }
}

const std::array<CharInfo, kCovered>& charTable()
{
    // Built by a static local on the first call; every later call returns the same table.
    static const std::array<CharInfo, kCovered> table = [] {
        std::array<CharInfo, kCovered> t{};
        // By default a character stands for itself. Latin-1 non-letters such as digits and
        // punctuation weigh their own code, below every letter; those from 0x100 up weigh beyond
        // the letters.
        for (char32_t c = 0; c < kCovered; ++c)
            t[c] = CharInfo{upperCase(c), c < 0x100 ? c : kBeyondLetters + c, 0};
        // Each character whose fold is a form of a base letter takes that letter's weight and the
        // form's index as its accent. For example, é folds to É, the third form of E (letter 4),
        // giving primary 0x10004 and secondary 2. Ñ is letter 14, so it sorts after N, which is
        // letter 13.
        for (std::uint32_t letter = 0; letter < kLetters.size(); ++letter) {
            const std::u32string_view forms = kLetters[letter];
            for (std::uint8_t form = 0; form < forms.size(); ++form)
                for (char32_t c = 0; c < kCovered; ++c)
                    if (t[c].folded == forms[form]) {
                        t[c].primary = kLetterBase + letter;
                        t[c].secondary = form;
                    }
        }
        return t;
    }();
    return table;
}

// Reads one UTF-8 character; a stray byte stands for itself.
char32_t decode(std::string_view text, size_t& pos)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    // The byte length comes from the lead byte: 0xxxxxxx gives one, 110xxxxx two, 1110xxxx three
    // and 11110xxx four. Anything else, such as a continuation byte, gives 0.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A bad lead byte, a character cut off at the end, or a bad continuation byte below, yields
    // the lead byte as a code point and moves one byte on, so decoding always advances.
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return lead;
    }
    // 0x7F >> length keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. For ñ (C3 B1), 0x03 << 6 | 0x31 gives 0xF1.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(pos + k) & 0xC0) != 0x80) {
            ++pos;
            return lead;
        }
        c = (c << 6) | (byte(pos + k) & 0x3F);
    }
    pos += length;
    return c;
}

// Characters past the table fold to themselves and sort after all letters, in code-point order.
CharInfo info(char32_t c)
{
    if (c < kCovered)
        return charTable()[c];
    return CharInfo{c, kBeyondLetters + c, 0};
}

// The primary goes in the high bits and the accent form in the low byte, so one number orders by
// letter, then by form. A is 0x1000000, Á is 0x1000002 and B is 0x1000100.
std::uint64_t weight(char32_t c)
{
    const CharInfo i = info(c);
    return (std::uint64_t(i.primary) << 8) | i.secondary;
}

std::string_view withoutTrailingBlanks(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

// A primary difference decides at once, even after an earlier accent difference; accentDifference
// keeps only the first one and is returned when everything else ties. So "Ána" < "Anb" by the
// third letter, while "Ana" < "Ána" by the accent. Case never counts, because both cases share
// weights. A text that runs on past the other's end is greater.
int compareSpanish(std::string_view left, std::string_view right)
{
    // Only spaces are trimmed, so "abc " equals "abc", but a trailing tab still counts.
    left = withoutTrailingBlanks(left);
    right = withoutTrailingBlanks(right);
    size_t i = 0;
    size_t j = 0;
    int accentDifference = 0;
    while (i < left.size() && j < right.size()) {
        const CharInfo a = info(decode(left, i));
        const CharInfo b = info(decode(right, j));
        if (a.primary != b.primary)
            return a.primary < b.primary ? -1 : 1;
        if (accentDifference == 0 && a.secondary != b.secondary)
            accentDifference = a.secondary < b.secondary ? -1 : 1;
    }
    if (i < left.size())
        return 1;
    if (j < right.size())
        return -1;
    return accentDifference;
}

LikePattern::LikePattern(std::string_view pattern, char32_t escape)
{
    size_t pos = 0;
    while (pos < pattern.size()) {
        const char32_t c = decode(pattern, pos);
        // An escape followed by a character makes that character a literal, even %, _ or [. An
        // escape at the pattern's very end falls through and is read by the rules below.
        if (escape != 0 && c == escape && pos < pattern.size()) {
            elements_.push_back(Element(Kind::Literal, info(decode(pattern, pos)).folded));
        } else if (c == U'%') {
            // A run of % collapses to one AnyRun, which is the element matches backtracks to.
            if (elements_.empty() || elements_.back().kind != Kind::AnyRun)
                elements_.push_back(Element(Kind::AnyRun));
        } else if (c == U'_') {
            elements_.push_back(Element(Kind::AnyOne));
        } else if (c == U'[' && readSet(pattern, pos)) {
            continue;
        } else {
            elements_.push_back(Element(Kind::Literal, info(c).folded));
        }
    }
}

// [abc], [a-z] or [^...] from just after its "["; false (nothing read) when no "]" closes it.
bool LikePattern::readSet(std::string_view pattern, size_t& pos)
{
    Element set(Kind::Set);
    size_t p = pos;
    // ^ negates only when it comes right after the [.
    if (p < pattern.size() && pattern[p] == '^') {
        set.negated = true;
        ++p;
    }
    // The first ] after the optional ^ closes the set, so a set cannot hold ]. An empty set such
    // as "[]" matches nothing, and "[^]" matches any one character.
    const size_t close = pattern.find(']', p);
    if (close == std::string_view::npos)
        return false;
    while (p < close) {
        const char32_t low = info(decode(pattern, p)).folded;
        char32_t high = low;
        // A range needs a character between the '-' and the ]. [a-c] is the single range A–C,
        // while in [a-] the '-' is read next as a character of its own.
        if (p + 1 < close && pattern[p] == '-') {
            ++p;
            high = info(decode(pattern, p)).folded;
        }
        set.ranges.push_back(Range{low, high});
    }
    pos = close + 1;
    elements_.push_back(std::move(set));
    return true;
}

bool LikePattern::matchesAt(const Element& element, char32_t folded) const
{
    switch (element.kind) {
    case Kind::AnyOne:
        return true;
    case Kind::Literal:
        return element.literal == folded;
    case Kind::Set: {
        // Sets compare by weight rather than by code, so [a-c] takes Á and [n-o] takes Ñ.
        const std::uint64_t w = weight(folded);
        bool inSet = false;
        for (const Range& range : element.ranges)
            inSet = inSet || (w >= weight(range.low) && w <= weight(range.high));
        return inSet != element.negated;
    }
    case Kind::AnyRun:
        break;
    }
    return false;
}

// Greedy match that goes back to the last % on a mismatch.
bool LikePattern::matches(std::string_view text) const
{
    std::vector<char32_t> folded;
    folded.reserve(text.size());
    for (size_t pos = 0; pos < text.size();)
        folded.push_back(info(decode(text, pos)).folded);

    size_t e = 0;
    size_t t = 0;
    // starElement and starText record the last % and the text position it was tried from. On a
    // mismatch, that % takes one more character and matching resumes after it. For example, "a%c"
    // against "abcc" first matches c at the third character; text is still left, so % takes one
    // more character and c matches the last one.
    size_t starElement = SIZE_MAX;
    size_t starText = 0;
    while (t < folded.size()) {
        if (e < elements_.size() && elements_[e].kind == Kind::AnyRun) {
            starElement = e++;
            starText = t;
        } else if (e < elements_.size() && matchesAt(elements_[e], folded[t])) {
            ++e;
            ++t;
        } else if (starElement != SIZE_MAX) {
            e = starElement + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    // Any % left at the end matches the empty remainder. Any other leftover element means the text
    // ran out first, as for "ab_" against "ab".
    while (e < elements_.size() && elements_[e].kind == Kind::AnyRun)
        ++e;
    return e == elements_.size();
}

} // namespace tsql
