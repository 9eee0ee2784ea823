// SPDX-License-Identifier: MIT
#include "runtime/zip_writer.h"

#include <stdexcept>

#include <zlib.h>

namespace crackcheck {

struct Deflater::State {
  z_stream z{};
};

Deflater::Deflater(Format format, ByteSink sink, int level)
    : state_(std::make_unique<State>()), sink_(std::move(sink)) {
  // A window of 2^15; -15 for raw deflate.
  if (deflateInit2(&state_->z, level, Z_DEFLATED, format == Format::Raw ? -15 : 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  crc_ = static_cast<uint32_t>(crc32(0L, Z_NULL, 0));
}

Deflater::~Deflater() { deflateEnd(&state_->z); }

void Deflater::Run(int flush) {
  unsigned char buffer[64 * 1024];
  z_stream& z = state_->z;
  int result;
  do {
    z.next_out = buffer;
    z.avail_out = sizeof buffer;
    result = deflate(&z, flush);
    if (result == Z_STREAM_ERROR) throw std::logic_error("deflate: stream error");
    const size_t produced = sizeof buffer - z.avail_out;
    if (produced > 0) {
      sink_(reinterpret_cast<const char*>(buffer), produced);
      out_ += produced;
    }
  } while (z.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
}

void Deflater::Write(const char* data, size_t size) {
  while (size > 0) {
    const uInt chunk = static_cast<uInt>(size > (1u << 30) ? (1u << 30) : size);
    crc_ = static_cast<uint32_t>(crc32(crc_, reinterpret_cast<const Bytef*>(data), chunk));
    state_->z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    state_->z.avail_in = chunk;
    Run(Z_NO_FLUSH);
    in_ += chunk;
    data += chunk;
    size -= chunk;
  }
}

void Deflater::Finish() {
  state_->z.next_in = nullptr;
  state_->z.avail_in = 0;
  Run(Z_FINISH);
}

std::string ZlibCompressed(const std::string& data, int level) {
  std::string out;
  Deflater deflater(
      Deflater::Format::Zlib, [&out](const char* bytes, size_t size) { out.append(bytes, size); }, level);
  deflater.Write(data);
  deflater.Finish();
  return out;
}

namespace {

void Le(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// 1 January 2020, 00:00, in MS-DOS form: the archive does not depend on the
// moment it was written.
constexpr uint16_t kDosTime = 0;
constexpr uint16_t kDosDate = ((2020 - 1980) << 9) | (1 << 5) | 1;
// Bit 3: CRC and sizes in the data descriptor after the data; bit 11: UTF-8 names.
constexpr uint16_t kFlags = 0x0808;
constexpr uint16_t kDeflated = 8;
constexpr uint16_t kVersion = 20;

}  // namespace

void ZipWriter::Put(const std::string& bytes) {
  sink_(bytes.data(), bytes.size());
  offset_ += bytes.size();
}

void ZipWriter::LocalHeader(const std::string& name) {
  Entry entry;
  entry.name = name;
  entry.offset = offset_;
  entries_.push_back(entry);
  std::string header;
  Le(header, 0x04034b50, 4);
  Le(header, kVersion, 2);
  Le(header, kFlags, 2);
  Le(header, kDeflated, 2);
  Le(header, kDosTime, 2);
  Le(header, kDosDate, 2);
  Le(header, 0, 4);  // CRC, compressed and uncompressed size: in the data descriptor
  Le(header, 0, 4);
  Le(header, 0, 4);
  Le(header, name.size(), 2);
  Le(header, 0, 2);
  Put(header + name);
}

void ZipWriter::Begin(const std::string& name) {
  LocalHeader(name);
  current_ = std::make_unique<Deflater>(Deflater::Format::Raw, [this](const char* data, size_t size) {
    sink_(data, size);
    offset_ += size;
  });
}

ZipWriter::Deflated ZipWriter::Deflate(const std::string& data) {
  Deflated out;
  Deflater deflater(Deflater::Format::Raw, [&out](const char* bytes, size_t size) { out.data.append(bytes, size); });
  deflater.Write(data);
  deflater.Finish();
  out.crc = deflater.crc();
  out.size = deflater.bytesIn();
  return out;
}

void ZipWriter::AddDeflated(const std::string& name, const Deflated& entry) {
  LocalHeader(name);
  Put(entry.data);
  Entry& added = entries_.back();
  added.crc = entry.crc;
  added.compressed = entry.data.size();
  added.size = entry.size;
  Descriptor();
}

void ZipWriter::Write(const std::string& data) { current_->Write(data); }

void ZipWriter::End() {
  current_->Finish();
  Entry& entry = entries_.back();
  entry.crc = current_->crc();
  entry.compressed = current_->bytesOut();
  entry.size = current_->bytesIn();
  current_.reset();
  Descriptor();
}

void ZipWriter::Descriptor() {
  const Entry& entry = entries_.back();
  if (entry.size > 0xFFFFFFFFu || entry.compressed > 0xFFFFFFFFu) {
    throw std::length_error("zip entry '" + entry.name + "' beyond 4 GiB");
  }
  std::string descriptor;
  Le(descriptor, 0x08074b50, 4);
  Le(descriptor, entry.crc, 4);
  Le(descriptor, entry.compressed, 4);
  Le(descriptor, entry.size, 4);
  Put(descriptor);
}

void ZipWriter::Finish() {
  if (entries_.size() > 0xFFFF || offset_ > 0xFFFFFFFFu) throw std::length_error("zip archive beyond 4 GiB");
  const uint64_t start = offset_;
  for (const Entry& entry : entries_) {
    std::string record;
    Le(record, 0x02014b50, 4);
    Le(record, kVersion, 2);  // made by: MS-DOS attributes
    Le(record, kVersion, 2);
    Le(record, kFlags, 2);
    Le(record, kDeflated, 2);
    Le(record, kDosTime, 2);
    Le(record, kDosDate, 2);
    Le(record, entry.crc, 4);
    Le(record, entry.compressed, 4);
    Le(record, entry.size, 4);
    Le(record, entry.name.size(), 2);
    Le(record, 0, 2);  // extra field
    Le(record, 0, 2);  // comment
    Le(record, 0, 2);  // disk
    Le(record, 0, 2);  // internal attributes
    Le(record, 0, 4);  // external attributes
    Le(record, entry.offset, 4);
    Put(record + entry.name);
  }
  std::string end;
  Le(end, 0x06054b50, 4);
  Le(end, 0, 2);
  Le(end, 0, 2);
  Le(end, entries_.size(), 2);
  Le(end, entries_.size(), 2);
  Le(end, offset_ - start, 4);
  Le(end, start, 4);
  Le(end, 0, 2);
  Put(end);
}

}  // namespace crackcheck
