// SPDX-License-Identifier: MIT
// JSON text (RFC 8259) read into a tree and strings written as literals: what
// member files need, without a library.
#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace crackcheck {

struct JsonValue {
  enum class Type { Null, Boolean, Number, String, Array, Object };
  Type type = Type::Null;
  bool boolean = false;
  // A string's UTF-8 text, or a number as it is written ("1", "-2.5e3").
  std::string text;
  std::vector<JsonValue> items;                              // an array's
  std::vector<std::pair<std::string, JsonValue>> members;  // an object's, in the text's order

  // The member named `key`, or nullptr.
  const JsonValue* Find(const std::string& key) const;
};

// Text that is not JSON: where (1-based; the column counts characters, not
// bytes) and why, e.g. line 3, column 5, "expected ':'". what() says all
// three: "line 3, column 5: expected ':'".
struct JsonSyntaxError : std::exception {
  JsonSyntaxError(size_t atLine, size_t atColumn, std::string why)
      : line(atLine),
        column(atColumn),
        reason(std::move(why)),
        text("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason) {}
  const char* what() const noexcept override { return text.c_str(); }

  size_t line;
  size_t column;
  std::string reason;

 private:
  std::string text;
};

// Reads one JSON value that fills `text` but for white space around it (a
// leading UTF-8 byte-order mark is skipped). Strings take every escape,
// \u surrogate pairs included. Refused with JsonSyntaxError: text that is not
// UTF-8, a lone surrogate, a control character in a string, a key that appears
// twice in one object, nesting deeper than kMaxJsonDepth, text after the value.
JsonValue ParseJson(const std::string& text);

inline constexpr int kMaxJsonDepth = 100;

// A JSON string literal of UTF-8 text: quotes and backslashes escaped, \n \r \t,
// other controls as \u00XX, everything else as it is.
std::string JsonStringLiteral(const std::string& text);

}  // namespace crackcheck
