/*
 * Splits marked-up text into coloured spans and sets those spans in lines of a limited width.
 * ParseRichText resolves the tags first and leaves line breaks as '\n' in the span texts.
 * LayOutText then cuts the spans into words, spaces and breaks, fills lines with them and joins
 * neighbours of one colour again. The two share no state, and every width comes from the measure
 * function the caller passes in.
 */
#include "app/desktop/TextLayout.h"

#include <algorithm>
#include <cctype>

namespace desktop {
namespace {

// Only text is lowered, so the prefix has to be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// As the measurer counts tags: a letter, '/' or '#' right after the '<', up to the next '>'.
bool IsTag(std::string_view inner) {
    // In "<b <br>" the first '<' reaches over the second one, so "<b " stays as text and <br>
    // still breaks the line.
    if (inner.empty() || inner.find('<') != std::string_view::npos) return false;
    const unsigned char first = static_cast<unsigned char>(inner[0]);
    return std::isalpha(first) || first == '/' || first == '#';
}

std::string_view Unquoted(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

struct Token {
    enum class Kind { Word, Space, Break };
    Kind kind;
    std::string text;
    engine::Color color;
    float width = 0;
};

// Reads the length from the lead byte; a stray continuation byte counts as one. The result is cut
// at the end of s and is at least 1 for a valid index, so a caller stepping by it always advances.
size_t Utf8Length(std::string_view s, size_t at) {
    const unsigned char c = static_cast<unsigned char>(s[at]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, s.size() - at);
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, engine::Color base, bool rich) {
    std::vector<TextSpan> spans;
    // A stack whose bottom entry is base; the top colours the text that follows.
    std::vector<engine::Color> colours{base};
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        // Text around a dropped tag joins up: "a<b>b</b>" gives the single span "ab", which is
        // later measured and wrapped as one word.
        if (!spans.empty() && spans.back().color == colours.back()) {
            spans.back().text.append(piece);
        } else {
            spans.push_back({std::string(piece), colours.back()});
        }
    };
    auto push = [&](std::string_view value) {
        engine::Color c = colours.back();
        // Alpha is scaled by base and not by the enclosing colour, so nesting does not fade text
        // further. An unreadable value still pushes an entry, which its own closing tag then
        // removes.
        if (engine::ColorUtility::TryParseHtmlString(Unquoted(value), c)) c.a *= base.a;
        colours.push_back(c);
    };
    if (!rich) {
        append(text);
        return spans;
    }
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view inner = text.substr(i + 1, close - i - 1);
                if (IsTag(inner)) {
                    if (StartsWithNoCase(inner, "color=")) {
                        push(inner.substr(6));
                    } else if (inner[0] == '#') {
                        push(inner);
                    } else if (StartsWithNoCase(inner, "/color") || inner == "/#") {
                        // A surplus closing tag is ignored, so base is never popped.
                        if (colours.size() > 1) colours.pop_back();
                    } else if (StartsWithNoCase(inner, "br")) {
                        append("\n");
                    } else if (StartsWithNoCase(inner, "sprite")) {
                        append("*");
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        // Searching from i + 1 takes a '<' that opens no tag along as plain text and keeps the
        // loop moving.
        const size_t next = text.find('<', i + 1);
        const size_t end = next == std::string_view::npos ? text.size() : next;
        append(text.substr(i, end - i));
        i = end;
    }
    return spans;
}

TextBlock LayOutText(const std::vector<TextSpan>& spans, float maxWidth, const MeasureText& measure) {
    std::vector<Token> tokens;
    for (const TextSpan& span : spans) {
        const std::string_view s = span.text;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                tokens.push_back({Token::Kind::Break, "", span.color});
                ++i;
                continue;
            }
            // Tokens end with their span, so a word in two colours is two tokens and may wrap
            // where the colour changes.
            const bool space = s[i] == ' ';
            size_t j = i;
            while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
            Token t{space ? Token::Kind::Space : Token::Kind::Word, std::string(s.substr(i, j - i)), span.color};
            t.width = measure(t.text);
            tokens.push_back(std::move(t));
            i = j;
        }
    }

    // Starts with one line, so empty text still yields a block with one empty line.
    std::vector<std::vector<Token>> lines(1);
    float lineWidth = 0;
    auto newLine = [&] {
        while (!lines.back().empty() && lines.back().back().kind == Token::Kind::Space) lines.back().pop_back();
        lines.emplace_back();
        lineWidth = 0;
    };
    const bool wraps = maxWidth > 0;
    for (Token& t : tokens) {
        if (t.kind == Token::Kind::Break) {
            newLine();
            continue;
        }
        if (t.kind == Token::Kind::Space) {
            if (lines.back().empty() && lines.size() > 1 && wraps) continue;  // a wrapped line starts at its word
            // Spaces are added without a width check. With maxWidth 100, a word of 60, a space of
            // 10 and a word of 40 make 110: the second word wraps, and newLine drops the space.
            lineWidth += t.width;
            lines.back().push_back(std::move(t));
            continue;
        }
        if (!wraps || lineWidth + t.width <= maxWidth) {
            lineWidth += t.width;
            lines.back().push_back(std::move(t));
            continue;
        }
        if (!lines.back().empty()) newLine();
        if (t.width <= maxWidth) {
            lineWidth = t.width;
            lines.back().push_back(std::move(t));
            continue;
        }
        // Too long for any line: cut it where the line is full, at least one character a line.
        std::string rest = std::move(t.text);
        while (!rest.empty()) {
            size_t cut = 0;
            while (cut < rest.size()) {
                const size_t next = cut + Utf8Length(rest, cut);
                // The cut > 0 test lets one character through even when it is wider than the line;
                // without it the loop would never end.
                if (cut > 0 && measure(std::string_view(rest).substr(0, next)) > maxWidth) break;
                cut = next;
            }
            Token piece{Token::Kind::Word, rest.substr(0, cut), t.color};
            piece.width = measure(piece.text);
            rest.erase(0, cut);
            lineWidth = piece.width;
            lines.back().push_back(std::move(piece));
            // The last piece leaves its line open for the next token. At 10 pixels a character and
            // maxWidth 25, "abcde" becomes "ab", "cd" and "e", with 15 pixels left after "e".
            if (!rest.empty()) newLine();
        }
    }
    while (!lines.back().empty() && lines.back().back().kind == Token::Kind::Space) lines.back().pop_back();

    TextBlock block;
    for (auto& tokensOfLine : lines) {
        TextLine line;
        for (Token& t : tokensOfLine) {
            if (!line.spans.empty() && line.spans.back().color == t.color) {
                line.spans.back().text += t.text;
            } else {
                line.spans.push_back({std::move(t.text), t.color, 0, 0});
            }
        }
        for (PlacedSpan& span : line.spans) {
            span.x = line.width;
            // Measured again because joined tokens are now one string, whose width need not equal
            // the sum of its parts. Spans of 30 and 20 get x 0 and 30, and the line is 50 wide.
            span.width = measure(span.text);
            line.width += span.width;
        }
        block.width = std::max(block.width, line.width);
        block.lines.push_back(std::move(line));
    }
    return block;
}

}  // namespace desktop
