// SPDX-License-Identifier: MIT
// The JSON reader: what it takes (escapes, surrogate pairs, numbers, nesting)
// and where and why it refuses text, by line and character column.
#include "runtime/json.h"

#include <gtest/gtest.h>

#include <string>

namespace crackcheck {
namespace {

std::string ErrorOf(const std::string& text) {
  try {
    ParseJson(text);
  } catch (const JsonSyntaxError& e) {
    return "line " + std::to_string(e.line) + ", column " + std::to_string(e.column) + ": " + e.reason;
  }
  return "<no error>";
}

TEST(JsonTest, StringsWithEveryEscape) {
  const struct {
    const char* json;
    std::string text;
  } cases[] = {
      {R"("plain")", "plain"},
      {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
      {R"("\u0041\u00e9\u4E2D")", "A\xC3\xA9\xE4\xB8\xAD"},             // A é 中
      {R"("\u03a6 and Φ")", "\xCE\xA6 and \xCE\xA6"},                     // Φ escaped and as it is
      {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},                          // U+1F600, a surrogate pair
      {R"("\u0000x")", std::string("\0x", 2)},
      {R"("")", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const JsonValue value = ParseJson(c.json);
    EXPECT_EQ(value.type, JsonValue::Type::String);
    EXPECT_EQ(value.text, c.text);
    // Written back and read again, the text is the same.
    EXPECT_EQ(ParseJson(JsonStringLiteral(c.text)).text, c.text);
  }
}

TEST(JsonTest, ValuesAndNesting) {
  const JsonValue v = ParseJson("\xEF\xBB\xBF { \"a\" : [1, -2.5e+3, 0, true, false, null, {}, []],\r\n \"b\": {\"c\": \"d\"} } \n");
  ASSERT_EQ(v.type, JsonValue::Type::Object);
  ASSERT_EQ(v.members.size(), 2u);
  EXPECT_EQ(v.members[0].first, "a");
  const JsonValue& a = v.members[0].second;
  ASSERT_EQ(a.items.size(), 8u);
  EXPECT_EQ(a.items[0].text, "1");
  EXPECT_EQ(a.items[1].text, "-2.5e+3");
  EXPECT_EQ(a.items[1].type, JsonValue::Type::Number);
  EXPECT_TRUE(a.items[3].boolean);
  EXPECT_EQ(a.items[4].type, JsonValue::Type::Boolean);
  EXPECT_FALSE(a.items[4].boolean);
  EXPECT_EQ(a.items[5].type, JsonValue::Type::Null);
  EXPECT_EQ(a.items[6].type, JsonValue::Type::Object);
  EXPECT_EQ(a.items[7].type, JsonValue::Type::Array);
  ASSERT_NE(v.Find("b"), nullptr);
  EXPECT_EQ(v.Find("b")->Find("c")->text, "d");
  EXPECT_EQ(v.Find("c"), nullptr);

  const std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
  EXPECT_EQ(ErrorOf(deepest), "<no error>");
}

TEST(JsonTest, RefusalsWithTheirPlace) {
  const struct {
    std::string json;
    const char* error;
  } cases[] = {
      {"", "line 1, column 1: unexpected end of the text, expected a value"},
      {"  \n ", "line 2, column 2: unexpected end of the text, expected a value"},
      {"{\n  \"format\": \"x\",\n  \"h\" 5\n}", "line 3, column 7: expected ':'"},
      {"{\"a\": 1 \"b\": 2}", "line 1, column 9: expected ',' or '}'"},
      {"{\"a\": 1,}", "line 1, column 9: expected a key"},
      {"{a: 1}", "line 1, column 2: expected a key or '}'"},
      {"[1 2]", "line 1, column 4: expected ',' or ']'"},
      {"{\"a\": tru}", "line 1, column 7: expected a value"},
      {"{\"a\": \"x\"", "line 1, column 10: unexpected end of the text, expected ',' or '}'"},
      {"{\"a\": \"x}", "line 1, column 7: string without its closing quote"},
      {"{\"a\": \"x\ty\"}", "line 1, column 9: control character in a string (write it as an escape)"},
      {"{\"a\": \"\\q\"}", "line 1, column 8: invalid escape '\\q'"},
      {"{\"a\": \"\\\xCE\xA6\"}", "line 1, column 8: invalid escape '\\\xCE\xA6'"},
      {"\"\\u12G4\"", "line 1, column 2: incomplete \\u escape"},
      {"\"\\u12\"", "line 1, column 2: incomplete \\u escape"},
      {"\"\\ud83d\"", "line 1, column 2: lone surrogate in a \\u escape"},
      {"\"\\ud83d\\u0041\"", "line 1, column 2: lone surrogate in a \\u escape"},
      {"\"\\ude00\"", "line 1, column 2: lone surrogate in a \\u escape"},
      {"01", "line 1, column 1: invalid number"},
      {"-", "line 1, column 1: invalid number"},
      {"1.", "line 1, column 1: invalid number"},
      {"1e+", "line 1, column 1: invalid number"},
      {"{\"h\": \"1\", \"h\": \"2\"}", "line 1, column 12: duplicate key 'h'"},
      {"{} {}", "line 1, column 4: unexpected text after the value"},
      {"{}\n,", "line 2, column 1: unexpected text after the value"},
      // Columns count characters: 截面 is two, six bytes with its quotes' neighbours.
      {"{\"截面\": \"\xFF\"}", "line 1, column 9: not valid UTF-8"},
      {"{\"a\": \"\xED\xA0\x80\"}", "line 1, column 8: not valid UTF-8"},  // an encoded surrogate
      {"{\"a\": \"\xC0\xAF\"}", "line 1, column 8: not valid UTF-8"},      // overlong
      {"\xEF\xBB\xBF{,}", "line 1, column 2: expected a key or '}'"},       // the byte-order mark is no column
      {std::string(kMaxJsonDepth + 1, '['), "line 1, column 101: nested more than 100 deep"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(ErrorOf(c.json), c.error);
  }
}

}  // namespace
}  // namespace crackcheck
