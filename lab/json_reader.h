// A small, strict JSON reader for the setup file: the whole of RFC 8259 and
// nothing beyond it (no comments, no trailing commas, no NaN), duplicate
// names refused, numbers read to the nearest double.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lab::json {

struct Value;
struct Member;
using Array = std::vector<Value>;
// A struct rather than a std::pair: a pair may not hold Value before Value is
// complete, which clang's check of the standard library refuses.
using Object = std::vector<Member>;

// A number too large for a double is kept as an infinity, so that the
// reader of the file can name the field it stands in.
struct Number {
    double value = 0.0;
};

struct Value {
    std::variant<std::nullptr_t, bool, Number, std::string, Array, Object> data;

    // The member called `name`, or nullptr (also when this is no object).
    const Value* Find(std::string_view name) const;
};

// One name and its value, in the order of the file.
struct Member {
    std::string name;
    Value value;
};

struct ReadResult {
    std::unique_ptr<Value> value;  // null when the text is not JSON
    std::string error;             // then: what is wrong, and where
};

ReadResult Read(std::string_view text);

}  // namespace lab::json
