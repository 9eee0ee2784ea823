// SPDX-License-Identifier: MIT
// The ZIP writer and the Word writer read back by readers that are not ours:
// Python's zipfile and zlib, Info-ZIP's unzip and expat, through
// tests/book/read_zip.py. A reader that is missing fails the test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "book/book_docx.h"
#include "book_members.h"
#include "runtime/json.h"
#include "runtime/zip_writer.h"

namespace crackcheck {
namespace {

using testing::Member;

// The archive written to a file of its own and read back.
JsonValue ReadBack(const std::string& bytes) {
  char path[] = "/tmp/crackcheck-zip-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  close(fd);
  {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + path);
  }
  const std::string command =
      std::string(CRACKCHECK_PYTHON " " CRACKCHECK_BOOK_TESTS "/read_zip.py ") + path + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
  std::string output;
  char buffer[65536];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = pclose(pipe);
  std::remove(path);
  if (status != 0) throw std::runtime_error(command + ": " + output);
  return ParseJson(output);
}

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (const unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 0xF];
  }
  return out;
}

unsigned long Number(const JsonValue& value) { return std::stoul(value.text); }

struct Entry {
  std::string name;
  std::string data;
};

std::string Archive(const std::vector<Entry>& entries) {
  std::string bytes;
  ZipWriter zip([&bytes](const char* data, size_t size) { bytes.append(data, size); });
  for (const Entry& e : entries) zip.Add(e.name, e.data);
  zip.Finish();
  return bytes;
}

// The check values of CRC-32 (ISO 3309, as zlib and PKZIP compute it) for
// texts whose CRCs are published: "" is 0, "123456789" is CBF43926 and the
// quick brown fox 414FA339. Each entry is deflated (method 8), its name in
// UTF-8 (flag bit 11) and its CRC and sizes in a data descriptor (bit 3).
TEST(ZipWriter, KnownCrcsAndSizesReadBack) {
  const std::vector<Entry> entries = {
      {"empty", ""},
      {"check.txt", "123456789"},
      {"fox.txt", "The quick brown fox jumps over the lazy dog"},
      {"文件/名字.xml", "<a>计算书</a>"},
  };
  const std::vector<unsigned long> crcs = {0, 0xCBF43926, 0x414FA339};
  const JsonValue read = ReadBack(Archive(entries));
  EXPECT_EQ(read.Find("testzip")->type, JsonValue::Type::Null);
  EXPECT_EQ(read.Find("unzip")->text, "0");
  const auto& got = read.Find("entries")->items;
  ASSERT_EQ(got.size(), entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(got[i].Find("name")->text, entries[i].name);
    EXPECT_EQ(Number(*got[i].Find("size")), entries[i].data.size()) << entries[i].name;
    EXPECT_EQ(got[i].Find("data")->text, Hex(entries[i].data)) << entries[i].name;
    EXPECT_EQ(Number(*got[i].Find("method")), 8u);
    EXPECT_EQ(Number(*got[i].Find("flags")), 0x0808u);
    if (i < crcs.size()) {
      EXPECT_EQ(Number(*got[i].Find("crc")), crcs[i]) << entries[i].name;
    }
  }
}

// Entries far larger than the deflater's 64 KiB buffer, written in pieces of
// every size: 300 KiB that do not compress and 2 MiB of one line repeated.
TEST(ZipWriter, LargeEntriesWrittenInPiecesReadBack) {
  std::string noise;
  uint32_t x = 12345;
  for (int i = 0; i < 300 * 1024; ++i) {
    x = x * 1103515245u + 12345u;  // a linear congruential generator
    noise += static_cast<char>(x >> 24);
  }
  std::string text;
  while (text.size() < 2 * 1024 * 1024) text += "ωmax ＝ 0.213 mm ≤ ωlim ＝ 0.30 mm，满足要求\n";
  std::string bytes;
  ZipWriter zip([&bytes](const char* data, size_t size) { bytes.append(data, size); });
  for (const Entry& e : std::vector<Entry>{{"noise.bin", noise}, {"word/document.xml", text}}) {
    zip.Begin(e.name);
    size_t at = 0, piece = 1;
    while (at < e.data.size()) {
      const size_t n = std::min(piece, e.data.size() - at);
      zip.Write(e.data.substr(at, n));
      at += n;
      piece = piece * 3 + 1;  // 1, 4, 13, … 88573, then the rest
      if (piece > 100000) piece = 1;
    }
    zip.End();
  }
  zip.Finish();
  const JsonValue read = ReadBack(bytes);
  EXPECT_EQ(read.Find("testzip")->type, JsonValue::Type::Null);
  EXPECT_EQ(read.Find("unzip")->text, "0");
  const auto& got = read.Find("entries")->items;
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(Number(*got[0].Find("size")), noise.size());
  EXPECT_EQ(got[0].Find("data")->text, Hex(noise));
  EXPECT_EQ(Number(*got[1].Find("size")), text.size());
  EXPECT_EQ(got[1].Find("data")->text, Hex(text));
  EXPECT_LT(Number(*got[1].Find("compressed")), text.size() / 50);  // one line repeated deflates well
}

// An entry deflated before it is added (a book's picture, made while its
// document is being written) reads back as one added whole, among others.
TEST(ZipWriter, DeflatedBeforehandReadsBack) {
  std::string bytes;
  ZipWriter zip([&bytes](const char* data, size_t size) { bytes.append(data, size); });
  const ZipWriter::Deflated fox = ZipWriter::Deflate("The quick brown fox jumps over the lazy dog");
  const ZipWriter::Deflated empty = ZipWriter::Deflate("");
  zip.Add("first.xml", "<a/>");
  zip.AddDeflated("media/fox.emf", fox);
  zip.AddDeflated("media/empty.emf", empty);
  zip.Finish();
  const JsonValue read = ReadBack(bytes);
  EXPECT_EQ(read.Find("testzip")->type, JsonValue::Type::Null);
  EXPECT_EQ(read.Find("unzip")->text, "0");
  const auto& got = read.Find("entries")->items;
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[1].Find("name")->text, "media/fox.emf");
  EXPECT_EQ(Number(*got[1].Find("crc")), 0x414FA339u);
  EXPECT_EQ(Number(*got[1].Find("size")), 43u);
  EXPECT_EQ(Number(*got[1].Find("compressed")), fox.data.size());
  EXPECT_EQ(got[1].Find("data")->text, Hex("The quick brown fox jumps over the lazy dog"));
  EXPECT_EQ(Number(*got[2].Find("crc")), 0u);
  EXPECT_EQ(Number(*got[2].Find("size")), 0u);
}

// A ZIP without its 64-bit extension holds 65,535 entries; the next one is
// refused when the directory is written.
TEST(ZipWriter, AtMostFiveAndSixtyFiveThousandEntries) {
  std::string bytes;
  {
    ZipWriter zip([&bytes](const char* data, size_t size) { bytes.append(data, size); });
    for (int i = 0; i < 65535; ++i) zip.Add(std::to_string(i), "");
    EXPECT_NO_THROW(zip.Finish());
  }
  EXPECT_EQ(ReadBack(bytes).Find("entries")->items.size(), 65535u);
  ZipWriter zip([](const char*, size_t) {});
  for (int i = 0; i < 65536; ++i) zip.Add(std::to_string(i), "");
  EXPECT_THROW(zip.Finish(), std::length_error);
}

std::string BookDocx(const ProjectInfo& project, const std::vector<FormState>& members) {
  const CalcBook book(project, members);
  std::string bytes;
  WriteBookDocx(book, [&bytes](const char* data, size_t size) { bytes.append(data, size); });
  return bytes;
}

std::string Joined(const JsonValue& texts) {
  std::string out;
  for (const JsonValue& t : texts.items) out += t.text;
  return out;
}

// The package: every part the content types name and every relationship's
// target is there, each XML part parses, and the parts are these.
TEST(BookDocx, PartsAndRelationships) {
  ProjectInfo project;
  project.project = "某办公楼";
  const JsonValue read = ReadBack(BookDocx(project, {Member("L1", {"3Φ20"}), Member("L2", {"4Φ22"})}));
  EXPECT_EQ(read.Find("testzip")->type, JsonValue::Type::Null);
  EXPECT_EQ(read.Find("unzip")->text, "0");
  EXPECT_TRUE(read.Find("missing")->items.empty());
  std::vector<std::string> names;
  for (const JsonValue& e : read.Find("entries")->items) names.push_back(e.Find("name")->text);
  EXPECT_EQ(names, (std::vector<std::string>{"[Content_Types].xml", "_rels/.rels", "docProps/core.xml",
                                             "docProps/app.xml", "word/_rels/document.xml.rels", "word/styles.xml",
                                             "word/settings.xml", "word/header1.xml", "word/footer1.xml",
                                             "word/header2.xml", "word/footer2.xml", "word/document.xml",
                                             "word/media/section1.emf", "word/media/section2.emf"}));
  for (const auto& [part, error] : read.Find("xml")->members) {
    EXPECT_EQ(error.type, JsonValue::Type::Null) << part << ": " << error.text;
  }
  const JsonValue& text = *read.Find("text");
  EXPECT_EQ(Joined(*text.Find("word/header1.xml")), "某办公楼　　混凝土构件裂缝宽度验算计算书");
  // The footer's page and page count are fields: their instructions, then the
  // result shown until Word updates them.
  EXPECT_EQ(Joined(*text.Find("word/footer1.xml")), "第  PAGE 1 页 共  NUMPAGES 1 页");
  // The cover's header and footer, which the section takes for its first
  // page (w:titlePg), are empty.
  EXPECT_EQ(Joined(*text.Find("word/header2.xml")), "");
  EXPECT_EQ(Joined(*text.Find("word/footer2.xml")), "");
  const std::string body = Joined(*text.Find("word/document.xml"));
  for (const char* heading : {"1 设计依据", "2 计算结果汇总", "3 构件计算", "3.1 梁 L1", "3.2 梁 L2"}) {
    EXPECT_NE(body.find(heading), std::string::npos) << heading;
  }
}

// XML's five reserved characters are escaped wherever a text goes (the running
// header, the cover, the document's properties, a member's heading and its
// summary row); the characters XML 1.0 cannot hold (the C0 controls but tab,
// line feed in a run and carriage return; U+FFFE, U+FFFF) become U+FFFD; DEL,
// characters beyond the BMP and the user character U+E010 (set as a
// superscript 2) pass; a line feed in a run is a line break.
TEST(BookDocx, EscapesEveryReservedAndControlCharacter) {
  std::string controls;
  for (char c = 1; c < 0x20; ++c) controls += c;
  const std::string name = "A&B<C>D\"E'F" + controls + "\x7F" + "\xEF\xBF\xBE\xEF\xBF\xBF" + "\xF0\x9F\x98\x80" +
                           "m\xEE\x80\x90";
  std::string shown = "A&B<C>D\"E'F";
  std::string escaped = shown;  // the properties: Escaped, without line breaks
  for (char c = 1; c < 0x20; ++c) {
    shown += c == '\t' ? "\t" : c == '\n' ? "\n" : "\xEF\xBF\xBD";
    escaped += c == '\t' ? "\t" : "\xEF\xBF\xBD";
  }
  shown += std::string("\x7F") + "\xEF\xBF\xBD\xEF\xBF\xBD" + "\xF0\x9F\x98\x80" + "m2";
  escaped += std::string("\x7F") + "\xEF\xBF\xBD\xEF\xBF\xBD" + "\xF0\x9F\x98\x80" + "m\xEE\x80\x90";
  ProjectInfo project;
  project.project = name;
  project.designer = name;
  const std::string id = "<L&1>\"'";
  const JsonValue read = ReadBack(BookDocx(project, {Member(id, {"3Φ20"})}));
  for (const auto& [part, error] : read.Find("xml")->members) {
    EXPECT_EQ(error.type, JsonValue::Type::Null) << part << ": " << error.text;
  }
  const JsonValue& text = *read.Find("text");
  EXPECT_EQ(Joined(*text.Find("word/header1.xml")), shown + "　　混凝土构件裂缝宽度验算计算书");
  const auto& core = text.Find("docProps/core.xml")->items;
  ASSERT_EQ(core.size(), 3u);
  EXPECT_EQ(core[0].text, "混凝土构件裂缝宽度验算计算书");
  EXPECT_EQ(core[1].text, escaped);  // dc:subject, the project
  EXPECT_EQ(core[2].text, escaped);  // dc:creator, the designer
  const std::string body = Joined(*text.Find("word/document.xml"));
  EXPECT_NE(body.find(shown), std::string::npos);  // the cover's 工程名称
  EXPECT_NE(body.find("3.1 梁 " + id), std::string::npos);
  EXPECT_NE(body.find("裂缝宽度验算:" + id), std::string::npos);  // the sheet's second line
}

}  // namespace
}  // namespace crackcheck
