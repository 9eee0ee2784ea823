// SPDX-License-Identifier: MIT
#include "runtime/json.h"

#include <cstdio>
#include <unordered_set>

#include "runtime/echo.h"
#include "runtime/utf8.h"

namespace crackcheck {

const JsonValue* JsonValue::Find(const std::string& key) const {
  for (const auto& member : members) {
    if (member.first == key) return &member.second;
  }
  return nullptr;
}

namespace {

class Parser {
 public:
  explicit Parser(const std::string& text) : text_(text) {}

  JsonValue Document() {
    if (text_.compare(0, 3, "\xEF\xBB\xBF") == 0) at_ = 3;
    // Every byte is checked once, before anything else, so that the error
    // points at the first one that is not UTF-8 wherever it stands.
    for (size_t i = at_; i < text_.size();) {
      const size_t length = Utf8SequenceLength(text_, i);
      if (length == 0) Fail(i, "not valid UTF-8");
      i += length;
    }
    SkipBlanks();
    JsonValue value = Value(0);
    SkipBlanks();
    if (at_ < text_.size()) Fail(at_, "unexpected text after the value");
    return value;
  }

 private:
  [[noreturn]] void Fail(size_t at, const std::string& reason) const {
    size_t line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < at && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++line;
        lineStart = i + 1;
      }
    }
    // Characters, not bytes: a continuation byte starts none.
    size_t column = 1;
    for (size_t i = lineStart; i < at && i < text_.size(); ++i) {
      if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) ++column;
    }
    if (lineStart == 0 && text_.compare(0, 3, "\xEF\xBB\xBF") == 0 && at >= 3) --column;
    throw JsonSyntaxError(line, column, reason);
  }

  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return text_[at_]; }

  void SkipBlanks() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++at_;
  }

  // The character at the current place, for a message: "'x'" or the end.
  [[noreturn]] void Expected(const std::string& what) const {
    Fail(at_, AtEnd() ? "unexpected end of the text, " + what : what);
  }

  JsonValue Value(int depth) {
    if (AtEnd()) Expected("expected a value");
    JsonValue value;
    const char c = Peek();
    if (c == '{' || c == '[') {
      if (depth >= kMaxJsonDepth) Fail(at_, "nested more than " + std::to_string(kMaxJsonDepth) + " deep");
      return c == '{' ? Object(depth + 1) : Array(depth + 1);
    }
    if (c == '"') {
      value.type = JsonValue::Type::String;
      value.text = String();
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      value.type = JsonValue::Type::Number;
      value.text = Number();
    } else if (Literal("true")) {
      value.type = JsonValue::Type::Boolean;
      value.boolean = true;
    } else if (Literal("false")) {
      value.type = JsonValue::Type::Boolean;
    } else if (Literal("null")) {
      value.type = JsonValue::Type::Null;
    } else {
      Expected("expected a value");
    }
    return value;
  }

  bool Literal(const char* word) {
    const std::string w(word);
    if (text_.compare(at_, w.size(), w) != 0) return false;
    at_ += w.size();
    return true;
  }

  JsonValue Object(int depth) {
    JsonValue object;
    object.type = JsonValue::Type::Object;
    ++at_;  // {
    SkipBlanks();
    if (!AtEnd() && Peek() == '}') {
      ++at_;
      return object;
    }
    // The keys seen so far, so that a file of many keys is read in linear time.
    std::unordered_set<std::string> keys;
    for (;;) {
      if (AtEnd() || Peek() != '"') Expected(object.members.empty() ? "expected a key or '}'" : "expected a key");
      const size_t keyAt = at_;
      std::string key = String();
      if (!keys.insert(key).second) Fail(keyAt, "duplicate key '" + Echoed(key) + "'");
      SkipBlanks();
      if (AtEnd() || Peek() != ':') Expected("expected ':'");
      ++at_;
      SkipBlanks();
      JsonValue value = Value(depth);
      object.members.emplace_back(std::move(key), std::move(value));
      SkipBlanks();
      if (AtEnd() || (Peek() != ',' && Peek() != '}')) Expected("expected ',' or '}'");
      if (text_[at_++] == '}') return object;
      SkipBlanks();
    }
  }

  JsonValue Array(int depth) {
    JsonValue array;
    array.type = JsonValue::Type::Array;
    ++at_;  // [
    SkipBlanks();
    if (!AtEnd() && Peek() == ']') {
      ++at_;
      return array;
    }
    for (;;) {
      array.items.push_back(Value(depth));
      SkipBlanks();
      if (AtEnd() || (Peek() != ',' && Peek() != ']')) Expected("expected ',' or ']'");
      if (text_[at_++] == ']') return array;
      SkipBlanks();
    }
  }

  // Four hexadecimal digits after \u, at at_.
  unsigned Hex4(size_t escapeAt) {
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
      if (AtEnd()) Fail(escapeAt, "incomplete \\u escape");
      const char c = text_[at_++];
      value <<= 4;
      if (c >= '0' && c <= '9') {
        value |= static_cast<unsigned>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        value |= static_cast<unsigned>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        value |= static_cast<unsigned>(c - 'A' + 10);
      } else {
        Fail(escapeAt, "incomplete \\u escape");
      }
    }
    return value;
  }

  static void AppendUtf8(std::string& out, unsigned code) { out += Utf8Of(static_cast<char32_t>(code)); }

  std::string String() {
    const size_t openAt = at_;
    ++at_;  // "
    std::string out;
    for (;;) {
      if (AtEnd()) Fail(openAt, "string without its closing quote");
      const unsigned char c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        ++at_;
        return out;
      }
      if (c < 0x20) Fail(at_, "control character in a string (write it as an escape)");
      if (c != '\\') {
        out += static_cast<char>(c);
        ++at_;
        continue;
      }
      const size_t escapeAt = at_++;
      if (AtEnd()) Fail(openAt, "string without its closing quote");
      const char e = text_[at_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned code = Hex4(escapeAt);
          if (code >= 0xDC00 && code <= 0xDFFF) Fail(escapeAt, "lone surrogate in a \\u escape");
          if (code >= 0xD800 && code <= 0xDBFF) {
            // A high surrogate must be followed by the escape of a low one.
            if (text_.compare(at_, 2, "\\u") != 0) Fail(escapeAt, "lone surrogate in a \\u escape");
            at_ += 2;
            const unsigned low = Hex4(at_ - 2);
            if (low < 0xDC00 || low > 0xDFFF) Fail(escapeAt, "lone surrogate in a \\u escape");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          }
          AppendUtf8(out, code);
          break;
        }
        default: {
          const size_t length = Utf8SequenceLength(text_, at_ - 1);
          Fail(escapeAt, "invalid escape '\\" + text_.substr(at_ - 1, length) + "'");
        }
      }
    }
  }

  // A number as RFC 8259 writes it: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
  std::string Number() {
    const size_t start = at_;
    const auto digit = [this] { return !AtEnd() && Peek() >= '0' && Peek() <= '9'; };
    const auto digits = [&] {
      if (!digit()) Fail(start, "invalid number");
      while (digit()) ++at_;
    };
    if (Peek() == '-') ++at_;
    if (!AtEnd() && Peek() == '0') {
      ++at_;
    } else {
      digits();
    }
    if (!AtEnd() && Peek() == '.') {
      ++at_;
      digits();
    }
    if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
      ++at_;
      if (!AtEnd() && (Peek() == '+' || Peek() == '-')) ++at_;
      digits();
    }
    // "01": a number does not go on with a digit after a leading zero.
    if (digit()) Fail(start, "invalid number");
    return text_.substr(start, at_ - start);
  }

  const std::string& text_;
  size_t at_ = 0;
};

}  // namespace

JsonValue ParseJson(const std::string& text) { return Parser(text).Document(); }

std::string JsonStringLiteral(const std::string& text) {
  std::string out = "\"";
  for (const char ch : text) {
    const unsigned char u = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (u < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
          out += buffer;
        } else {
          out += ch;
        }
    }
  }
  return out + "\"";
}

}  // namespace crackcheck
