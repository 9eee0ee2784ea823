// SPDX-License-Identifier: MIT
// Deflate (zlib) and a ZIP archive written front to back: each entry is
// deflated as its data arrives, its CRC and sizes follow it in a data
// descriptor, and the central directory comes last, so an entry of any
// length passes through a small buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace crackcheck {

// Where compressed bytes go.
using ByteSink = std::function<void(const char* data, size_t size)>;

// A deflate stream: raw deflate (inside a ZIP entry) or with the zlib header
// and checksum (a PDF's FlateDecode stream).
class Deflater {
 public:
  enum class Format { Raw, Zlib };
  // `level` is zlib's, 1 (fastest) to 9 (smallest); 6 its default.
  Deflater(Format format, ByteSink sink, int level = 6);
  ~Deflater();
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  void Write(const char* data, size_t size);
  void Write(const std::string& text) { Write(text.data(), text.size()); }
  // Ends the stream; the deflater takes no more data.
  void Finish();
  uint64_t bytesIn() const { return in_; }
  uint64_t bytesOut() const { return out_; }
  uint32_t crc() const { return crc_; }

 private:
  void Run(int flush);
  struct State;
  std::unique_ptr<State> state_;
  ByteSink sink_;
  uint64_t in_ = 0;
  uint64_t out_ = 0;
  uint32_t crc_ = 0;
};

// The zlib stream of `data`, whole, at zlib's `level`.
std::string ZlibCompressed(const std::string& data, int level = 6);

class ZipWriter {
 public:
  explicit ZipWriter(ByteSink sink) : sink_(std::move(sink)) {}

  // Starts a deflated entry named `name` (UTF-8, '/' between folders).
  void Begin(const std::string& name);
  void Write(const std::string& data);
  void End();
  void Add(const std::string& name, const std::string& data) {
    Begin(name);
    Write(data);
    End();
  }
  // An entry deflated before it is added: a part made while another is
  // being written (a book's pictures, made as its document streams) waits
  // compressed, and goes in after it.
  struct Deflated {
    std::string data;
    uint32_t crc = 0;
    uint64_t size = 0;
  };
  static Deflated Deflate(const std::string& data);
  void AddDeflated(const std::string& name, const Deflated& entry);
  // The central directory and its end record. Archives stay below the
  // 4 GiB and 65,535 entries of a ZIP without its 64-bit extension; beyond
  // them Finish throws std::length_error.
  void Finish();

 private:
  void Put(const std::string& bytes);
  void LocalHeader(const std::string& name);
  void Descriptor();

  struct Entry {
    std::string name;
    uint32_t crc = 0;
    uint64_t compressed = 0, size = 0, offset = 0;
  };
  ByteSink sink_;
  uint64_t offset_ = 0;
  std::vector<Entry> entries_;
  std::unique_ptr<Deflater> current_;
};

}  // namespace crackcheck
