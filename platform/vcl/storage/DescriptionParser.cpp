// SPDX-License-Identifier: MIT
#include "platform/vcl/storage/DescriptionParser.h"

#include <cstdint>
#include <limits>

#include "platform/rtl/InputExcerpt.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/storage/FilerErrors.h"

namespace {

// Turns the text of a description into a tree of object blocks, or a single value, by recursive
// descent. The lexer holds one token of lookahead: each parsing method starts with its own first
// token current and leaves the token after its construct current. Line ends are not tokens; each
// token carries its line, and the parser compares lines where the syntax needs a break. Any error
// raises EReadError at once, so no partial tree is returned.
struct TToken {
    enum Kind { End, Identifier, Integer, Text, Symbol };
    Kind kind = End;
    std::string text;  // identifier or text
    std::int64_t integer = 0;
    char symbol = 0;
    int line = 1;
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Quoted(std::string_view word) { return "'" + InputExcerpt(word) + "'"; }

class TParser {
public:
    explicit TParser(std::string_view text)
        : FText(text)
    {
        // Loads the first token, which the parsing methods expect to find current. An error in
        // that token is thus raised from the constructor.
        Advance();
    }

    TStoredValue ParseOneValue()
    {
        TStoredValue value = ParseValue("the value");
        if (FToken.kind != TToken::End)
            FailAtLine(FToken.line, "end of the value expected");
        return value;
    }

    TObjectBlock ParseRoot()
    {
        TObjectBlock root = ParseObject(1);
        if (FToken.kind != TToken::End)
            FailAtLine(FToken.line, "end of the description expected after 'end'");
        return root;
    }

private:
    bool AtKeyword(std::string_view keyword) const
    {
        // Keywords are plain identifiers to the lexer and count only where the parser asks for
        // them, so "Name = end" stores the identifier end.
        return FToken.kind == TToken::Identifier && SameIdent(FToken.text, keyword);
    }

    bool AtSymbol(char symbol) const { return FToken.kind == TToken::Symbol && FToken.symbol == symbol; }

    // The next token must start a new line (or end the text).
    void ExpectLineEnd(int line, const std::string& after)
    {
        // The token after the construct is already current, so comparing its line with the
        // construct's last line shows whether a break lies between.
        if (FToken.kind != TToken::End && FToken.line == line)
            FailAtLine(line, "end of line expected after " + after);
    }

    std::string ExpectIdentifier(const std::string& what)
    {
        if (FToken.kind != TToken::Identifier)
            FailAtLine(FToken.line, what + " expected");
        // The text can be moved out because Advance replaces the whole token before anything reads
        // it again.
        std::string name = std::move(FToken.text);
        Advance();
        return name;
    }

    TObjectBlock ParseObject(int depth)
    {
        if (!AtKeyword("object"))
            FailAtLine(FToken.line, "'object' expected");
        TObjectBlock block;
        block.Line = FToken.line;
        // Checked before any deeper call, which bounds the recursion: with a limit of 32, the 33rd
        // nested header fails at its own line.
        if (depth > MaxObjectNesting)
            FailAtLine(block.Line, "objects nested deeper than " + std::to_string(MaxObjectNesting) + " levels");
        Advance();
        // Whether this is a name or a class name shows only at the next token: a colon makes it
        // the object's name, anything else the class of an unnamed object.
        std::string first = ExpectIdentifier("a name or a class name after 'object'");
        if (AtSymbol(':')) {
            Advance();
            block.Name = std::move(first);
            block.ClassName = ExpectIdentifier("a class name after '" + InputExcerpt(block.Name) + ":'");
        } else {
            block.ClassName = std::move(first);
        }
        // The class name has just been consumed, so FLastLine is its line.
        ExpectLineEnd(FLastLine, "the class name " + InputExcerpt(block.ClassName));

        // Properties come before child objects. The end of the text also enters this loop, to be
        // reported as a missing 'end'.
        while (!AtKeyword("end") && !AtKeyword("object")) {
            if (FToken.kind != TToken::Identifier)
                FailAtLine(FToken.line,
                           FToken.kind == TToken::End ? "'end' expected"
                                                      : "a property name, 'object' or 'end' expected");
            block.Properties.push_back(ParseProperty());
        }
        // Once a child has been read, a further property is no longer accepted and fails at the
        // check below.
        while (AtKeyword("object"))
            block.Children.push_back(ParseObject(depth + 1));
        if (!AtKeyword("end"))
            FailAtLine(FToken.line, FToken.kind == TToken::End ? "'end' expected" : "'object' or 'end' expected");
        int endLine = FToken.line;
        Advance();
        ExpectLineEnd(endLine, "'end'");
        return block;
    }

    TPropertyLine ParseProperty()
    {
        TPropertyLine property;
        property.Line = FToken.line;
        property.Name = ExpectIdentifier("a property name");
        // The parts are joined into one dotted name, as in Font.Height; spaces around the dots are
        // skipped and do not reach the name.
        while (AtSymbol('.')) {
            Advance();
            property.Name += '.';
            property.Name += ExpectIdentifier("a name after '" + InputExcerpt(property.Name) + "'");
        }
        if (!AtSymbol('='))
            FailAtLine(FToken.line, "'=' expected after " + InputExcerpt(property.Name));
        int equalsLine = FToken.line;
        Advance();
        // Without this check an empty value would swallow the first word of the next line, even
        // the 'end' that closes the object.
        if (FToken.kind == TToken::End || FToken.line != equalsLine)
            FailAtLine(equalsLine, "a value expected after '" + InputExcerpt(property.Name) + " ='");
        property.Value = ParseValue(property.Name);
        // The line compared is that of the value's last token, so a set or a list may span several
        // lines, but nothing may follow its closing bracket on the same line.
        ExpectLineEnd(FLastLine, "the value of " + InputExcerpt(property.Name));
        return property;
    }

    TStoredValue ParseValue(const std::string& property)
    {
        TStoredValue value;
        switch (FToken.kind) {
        case TToken::Integer:
            value = TStoredValue::OfInteger(FToken.integer);
            break;
        case TToken::Identifier:
            value = TStoredValue::OfIdentifier(std::move(FToken.text));
            break;
        case TToken::Text:
            value = TStoredValue::OfText(std::move(FToken.text));
            break;
        case TToken::Symbol:
            // Sets and lists consume their closing bracket themselves, so they return here and
            // skip the Advance that the single-token values share.
            if (FToken.symbol == '[')
                return ParseSet(property);
            if (FToken.symbol == '(')
                return ParseLines(property);
            [[fallthrough]];
        case TToken::End:
            FailAtLine(FToken.line, "a value expected after '" + InputExcerpt(property) + " ='");
        }
        Advance();
        return value;
    }

    TStoredValue ParseSet(const std::string& property)
    {
        Advance();
        std::vector<std::string> members;
        // The empty set [] is settled before the loop. Inside it a member must follow each comma,
        // so [a,] fails.
        if (!AtSymbol(']')) {
            for (;;) {
                members.push_back(ExpectIdentifier("a member of the set " + InputExcerpt(property)));
                if (AtSymbol(']'))
                    break;
                if (!AtSymbol(','))
                    FailAtLine(FToken.line, "',' or ']' expected in the set " + InputExcerpt(property));
                Advance();
            }
        }
        Advance();
        return TStoredValue::OfSet(std::move(members));
    }

    TStoredValue ParseLines(const std::string& property)
    {
        Advance();
        std::vector<std::string> lines;
        // Lines have no separator but space: 'a' 'b' is two lines, while 'a'#9'b' is lexed as one
        // text and gives one. An empty list is accepted.
        while (FToken.kind == TToken::Text) {
            lines.push_back(std::move(FToken.text));
            Advance();
        }
        if (!AtSymbol(')'))
            FailAtLine(FToken.line, "a quoted line or ')' expected in the lines of " + InputExcerpt(property));
        Advance();
        return TStoredValue::OfLines(std::move(lines));
    }

    // The lexer.

    char Peek() const { return FPosition < FText.size() ? FText[FPosition] : '\0'; }
    // Tested by position, since Peek also returns '\0' for a zero byte within the text.
    bool AtEnd() const { return FPosition >= FText.size(); }

    void Advance()
    {
        // Must be saved before SkipSpace counts further lines and the token is replaced.
        FLastLine = FToken.line;
        SkipSpace();
        FToken = TToken{};
        // Taken after the space is skipped, so it is the line the token starts on; at the end of
        // the text it is the last line reached.
        FToken.line = FLine;
        if (AtEnd())
            return;
        char c = Peek();
        if (IsLetter(c)) {
            size_t start = FPosition;
            while (!AtEnd() && (IsLetter(Peek()) || IsDigit(Peek())))
                ++FPosition;
            FToken.kind = TToken::Identifier;
            FToken.text = FText.substr(start, FPosition - start);
        } else if (IsDigit(c) || (c == '-' && FPosition + 1 < FText.size() && IsDigit(FText[FPosition + 1]))) {
            // A minus sign comes here only with a digit directly after it; "- 5" is an unexpected
            // character.
            LexInteger();
        } else if (c == '\'' || c == '#') {
            LexText();
        } else if (std::string_view("=:.,[]()").find(c) != std::string_view::npos) {
            FToken.kind = TToken::Symbol;
            FToken.symbol = c;
            ++FPosition;
        } else {
            // A plain char may be signed: byte 233 would otherwise be reported as -23.
            auto byte = static_cast<unsigned char>(c);
            FailAtLine(FLine,
                       byte >= 32 && byte < 127 ? "unexpected character " + Quoted(std::string(1, c))
                                                : "unexpected character #" + std::to_string(byte));
        }
    }

    void SkipSpace()
    {
        while (!AtEnd()) {
            char c = Peek();
            // Only the line feed counts, so a CR LF pair is one line.
            if (c == '\n')
                ++FLine;
            else if (c != ' ' && c != '\t' && c != '\r')
                return;
            ++FPosition;
        }
    }

    void LexInteger()
    {
        bool negative = Peek() == '-';
        if (negative)
            ++FPosition;
        // Accumulates negatively, so that the most negative integer fits.
        std::int64_t value = 0;
        constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
        while (!AtEnd() && IsDigit(Peek())) {
            int digit = Peek() - '0';
            // Tests that value * 10 - digit stays in range before computing it. At value
            // -922337203685477580 the digit 8 still fits and gives exactly the lowest integer,
            // while 9 makes the bound -922337203685477579 and fails.
            if (value < (lowest + digit) / 10)
                FailAtLine(FLine, "an integer of at most 19 digits expected");
            value = value * 10 - digit;
            ++FPosition;
        }
        // The lowest integer has no positive counterpart, so 9223372036854775808 is accepted only
        // with a minus sign.
        if (!negative && value == lowest)
            FailAtLine(FLine, "an integer of at most 19 digits expected");
        // Rejects 12ab here rather than splitting it into an integer and an identifier.
        if (!AtEnd() && (IsLetter(Peek()) || IsDigit(Peek())))
            FailAtLine(FLine, "an integer expected, found " + Quoted(FText.substr(FPosition, 1)) + " in it");
        FToken.kind = TToken::Integer;
        FToken.integer = negative ? value : -value;
    }

    // A text: quoted pieces ('it''s') and character codes (#9) without space between them.
    void LexText()
    {
        FToken.kind = TToken::Text;
        // Pieces that touch are joined: 'a'#9'b' becomes three characters with a tab in the
        // middle. Space ends the text.
        while (!AtEnd() && (Peek() == '\'' || Peek() == '#')) {
            if (Peek() == '#') {
                ++FPosition;
                int code = 0;
                int digits = 0;
                // Stopping once the code passes 255 keeps a long run of digits from overflowing
                // the int: #99999 stops at 999 and fails below.
                while (!AtEnd() && IsDigit(Peek()) && code <= 255) {
                    code = code * 10 + (Peek() - '0');
                    ++digits;
                    ++FPosition;
                }
                if (digits == 0 || code > 255)
                    FailAtLine(FLine, "a character code from 0 to 255 expected after '#'");
                FToken.text += static_cast<char>(code);
                continue;
            }
            ++FPosition;
            for (;;) {
                // A quoted piece cannot cross a line, so a text token lies on a single line and
                // FLine needs no counting here. A line break within a text is written by its
                // codes, #13#10.
                if (AtEnd() || Peek() == '\n' || Peek() == '\r')
                    FailAtLine(FLine, "a closing quote expected before the end of the line");
                char c = FText[FPosition++];
                if (c == '\'') {
                    // A quote followed by another stands for one quote and the piece goes on; a
                    // lone one closes it. So '' is empty and '''' is a single quote.
                    if (Peek() != '\'')
                        break;
                    ++FPosition;
                }
                FToken.text += c;
            }
        }
    }

    // Only a view: the caller's text must outlive the parser. Tokens copy their characters into
    // strings, so the results do not refer to it.
    std::string_view FText;
    size_t FPosition = 0;
    int FLine = 1;
    int FLastLine = 1;  // the line of the token before the current one
    TToken FToken;
};

}  // namespace

TObjectBlock ParseDescription(std::string_view text) { return TParser(text).ParseRoot(); }

TStoredValue ParseStoredValue(std::string_view text) { return TParser(text).ParseOneValue(); }
