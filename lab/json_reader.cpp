/*
 * Reads a JSON text by recursive descent into a tree of Values, refusing trailing commas, repeated
 * names and anything after the value. ReadValue chooses a reader by the next character, and
 * ReadObject and ReadArray call it again one level deeper. The readers share one position in the
 * text and one error; a false return ends the whole parse. Read gives back either the finished
 * tree or a message with line and column, and Value::Find looks up members in the tree.
 */
#include "lab/json_reader.h"

#include <cstdint>
#include <utility>

#include "lab/shortest_number.h"

namespace lab::json {

namespace {

// Deep enough for any setup; a deeper text is refused instead of being
// allowed to exhaust the stack.
constexpr int kMaxDepth = 32;

// Good for one document only, since the position and the error are never reset. It holds a view,
// so the text must outlive it.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool ReadDocument(Value& value) {
        SkipSpace();
        if (!ReadValue(value, 0)) return false;
        SkipSpace();
        if (pos_ != text_.size()) return Fail("more text after the end of the JSON value");
        return true;
    }

    std::string Error() const {
        int line = 1;
        int column = 1;
        for (size_t i = 0; i < errorPos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return error_ + " at line " + std::to_string(line) + ", column " + std::to_string(column);
    }

private:
    bool Fail(const char* what) {
        // The first error wins, and its place is wherever pos_ stands at the call. A reader that
        // wants to point elsewhere must move pos_ before calling Fail.
        if (error_.empty()) {
            error_ = what;
            errorPos_ = pos_;
        }
        return false;
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    // The '\0' at the end matches no character the grammar looks for, so callers can compare
    // without a bounds check. A real NUL in the text looks the same, which is why ReadString asks
    // AtEnd itself.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++pos_;
    }

    bool Expect(char c, const char* what) {
        if (Peek() != c) return Fail(what);
        ++pos_;
        return true;
    }

    bool ReadWord(std::string_view word) {
        // Near the end substr gives a shorter piece, which simply does not match. What follows the
        // word is not looked at here: in "truex" the caller stumbles over the "x".
        if (text_.substr(pos_, word.size()) != word) return Fail("unexpected character");
        pos_ += word.size();
        return true;
    }

    bool ReadValue(Value& value, int depth) {
        // The outermost value has depth 0, so 33 arrays can be nested, but a value inside the
        // innermost of them is refused.
        if (depth > kMaxDepth) return Fail("nested too deeply");
        switch (Peek()) {
            case '{': return ReadObject(value, depth);
            case '[': return ReadArray(value, depth);
            case '"': {
                std::string text;
                if (!ReadString(text)) return false;
                value.data = std::move(text);
                return true;
            }
            // The value is set before the word is checked; that does no harm, because Read drops
            // the whole tree after a failure.
            case 't': value.data = true; return ReadWord("true");
            case 'f': value.data = false; return ReadWord("false");
            case 'n': value.data = nullptr; return ReadWord("null");
            // Also takes the end of the text and any stray character, which ReadNumber reports as
            // unexpected.
            default: return ReadNumber(value);
        }
    }

    bool ReadObject(Value& value, int depth) {
        ++pos_;
        Object members;
        SkipSpace();
        // The empty object is handled apart, since the loop insists on a name each time round.
        // That is also what refuses a comma before the closing brace.
        if (Peek() == '}') {
            ++pos_;
            value.data = std::move(members);
            return true;
        }
        while (true) {
            SkipSpace();
            const size_t namePos = pos_;
            std::string name;
            if (Peek() != '"') return Fail("expected a name in quotes");
            if (!ReadString(name)) return false;
            for (const auto& member : members) {
                if (member.name == name) {
                    // Back to the name's opening quote, so that the error points at the repeated
                    // name and not past it.
                    pos_ = namePos;
                    return Fail("a name given twice in one object");
                }
            }
            SkipSpace();
            if (!Expect(':', "expected ':' after a name")) return false;
            SkipSpace();
            Value member;
            if (!ReadValue(member, depth + 1)) return false;
            members.push_back(Member{std::move(name), std::move(member)});
            SkipSpace();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            if (!Expect('}', "expected ',' or '}'")) return false;
            value.data = std::move(members);
            return true;
        }
    }

    bool ReadArray(Value& value, int depth) {
        ++pos_;
        Array items;
        SkipSpace();
        // As with objects, only here may the bracket close without an item: in "[1,]" the loop
        // asks for a value and meets "]".
        if (Peek() == ']') {
            ++pos_;
            value.data = std::move(items);
            return true;
        }
        while (true) {
            SkipSpace();
            Value item;
            if (!ReadValue(item, depth + 1)) return false;
            items.push_back(std::move(item));
            SkipSpace();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            if (!Expect(']', "expected ',' or ']'")) return false;
            value.data = std::move(items);
            return true;
        }
    }

    // Builds the number from the left: "00e9" gives 0, 0, 14 and then 14 * 16 + 9 = 233. On a
    // wrong character pos_ stays on it, so the error points there.
    bool ReadHex4(uint32_t& code) {
        code = 0;
        for (int i = 0; i < 4; ++i, ++pos_) {
            const char c = Peek();
            uint32_t digit = 0;
            if (c >= '0' && c <= '9') {
                digit = static_cast<uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<uint32_t>(c - 'A' + 10);
            } else {
                return Fail("expected four hexadecimal digits after \\u");
            }
            code = code * 16 + digit;
        }
        return true;
    }

    // The code must be a whole character, at most 0x10FFFF and no surrogate, which ReadEscape sees
    // to. For 0xE9 the two bytes are 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
    static void AppendUtf8(std::string& text, uint32_t code) {
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool ReadEscape(std::string& text) {
        const char c = Peek();
        ++pos_;
        switch (c) {
            case '"': text += '"'; return true;
            case '\\': text += '\\'; return true;
            case '/': text += '/'; return true;
            case 'b': text += '\b'; return true;
            case 'f': text += '\f'; return true;
            case 'n': text += '\n'; return true;
            case 'r': text += '\r'; return true;
            case 't': text += '\t'; return true;
            case 'u': break;
            // Steps back onto the character after the backslash, so that the error points at it.
            // At the end of the text this also keeps pos_ from passing the size, beyond which
            // substr would throw.
            default: --pos_; return Fail("unknown escape in a string");
        }
        uint32_t code = 0;
        if (!ReadHex4(code)) return false;
        if (code >= 0xD800 && code < 0xDC00) {
            // A high surrogate: its low half must follow.
            uint32_t low = 0;
            if (text_.substr(pos_, 2) != "\\u") return Fail("a lone surrogate in a string");
            pos_ += 2;
            if (!ReadHex4(low)) return false;
            if (low < 0xDC00 || low >= 0xE000) return Fail("a lone surrogate in a string");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code < 0xE000) {
            return Fail("a lone surrogate in a string");
        }
        AppendUtf8(text, code);
        return true;
    }

    bool ReadString(std::string& text) {
        ++pos_;  // the opening quote
        while (true) {
            if (AtEnd()) return Fail("a string without its closing quote");
            const char c = Peek();
            if (c == '"') {
                ++pos_;
                return true;
            }
            // The cast matters where char is signed: the bytes of a UTF-8 letter would be negative
            // there and be refused as control characters. A raw line break or tab has to be
            // written as an escape.
            if (static_cast<unsigned char>(c) < 0x20) return Fail("a control character in a string");
            ++pos_;
            if (c == '\\') {
                if (!ReadEscape(text)) return false;
            } else {
                text += c;
            }
        }
    }

    bool ReadDigits() {
        const size_t start = pos_;
        while (Peek() >= '0' && Peek() <= '9') ++pos_;
        // False when there was no digit at all; callers word the error themselves.
        return pos_ > start;
    }

    bool ReadNumber(Value& value) {
        const size_t start = pos_;
        if (Peek() == '-') ++pos_;
        // Nothing more is read after a leading zero, so in "01" the number ends at the 0 and the 1
        // is left for the caller to refuse.
        if (Peek() == '0') {
            ++pos_;
        } else if (!(Peek() >= '1' && Peek() <= '9') || !ReadDigits()) {
            // Back to the start, so that a "-" without digits is reported at the sign.
            pos_ = start;
            return Fail("unexpected character");
        }
        if (Peek() == '.') {
            ++pos_;
            if (!ReadDigits()) return Fail("expected a digit after the decimal point");
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (!ReadDigits()) return Fail("expected a digit in the exponent");
        }
        // By now the piece is known to be a well-formed JSON number, so ReadNumberText gets
        // nothing else.
        value.data = Number{ReadNumberText(text_.substr(start, pos_ - start))};
        return true;
    }

    std::string_view text_;
    size_t pos_ = 0;
    std::string error_;
    // Means something only once error_ is no longer empty.
    size_t errorPos_ = 0;
};

}  // namespace

// Null both for a missing name and for a value that is no object, so callers need only one check.
// The pointer leads into this value's own members and must not outlive them.
const Value* Value::Find(std::string_view name) const {
    const Object* object = std::get_if<Object>(&data);
    if (object == nullptr) return nullptr;
    for (const auto& member : *object) {
        if (member.name == name) return &member.value;
    }
    return nullptr;
}

// The tree goes into the result only after the whole text has been read; after a failure the
// half-built one is discarded and the result carries the message.
ReadResult Read(std::string_view text) {
    Reader reader(text);
    auto value = std::make_unique<Value>();
    ReadResult result;
    if (reader.ReadDocument(*value)) {
        result.value = std::move(value);
    } else {
        result.error = reader.Error();
    }
    return result;
}

}  // namespace lab::json
