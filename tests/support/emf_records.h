// A small reader of enhanced-metafile bytes for tests: the records in order, the header's fields and
// little-endian numbers at an offset, so tests can state what a file holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zor::test {

struct EmfRecord {
  std::uint32_t type = 0;
  std::uint32_t size = 0;
  std::size_t offset = 0;  // of the record in the file
};

class EmfBytes {
 public:
  explicit EmfBytes(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::uint32_t U32(std::size_t at) const {
    if (at + 4 > bytes_.size()) return 0;
    return bytes_[at] | bytes_[at + 1] << 8 | bytes_[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes_[at + 3]) << 24;
  }
  std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
  std::uint16_t U16(std::size_t at) const {
    if (at + 2 > bytes_.size()) return 0;
    return static_cast<std::uint16_t>(bytes_[at] | bytes_[at + 1] << 8);
  }
  std::int16_t I16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
  // n UTF-16 units at an offset.
  std::u16string Utf16(std::size_t at, std::size_t n) const {
    std::u16string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char16_t>(U16(at + 2 * i));
    return s;
  }

  // Walks the records by their sizes; stops at a size that is 0 or runs past the end.
  std::vector<EmfRecord> Records() const {
    std::vector<EmfRecord> records;
    std::size_t at = 0;
    while (at + 8 <= bytes_.size()) {
      const EmfRecord r{U32(at), U32(at + 4), at};
      if (r.size < 8 || at + r.size > bytes_.size()) break;
      records.push_back(r);
      at += r.size;
    }
    return records;
  }
  std::vector<EmfRecord> OfType(std::uint32_t type) const {
    std::vector<EmfRecord> result;
    for (const EmfRecord& r : Records()) {
      if (r.type == type) result.push_back(r);
    }
    return result;
  }

  // The strings of the text records (ExtTextOutW), in drawing order.
  std::vector<std::u16string> Texts() const {
    std::vector<std::u16string> texts;
    constexpr std::uint32_t kExtTextOutW = 84;
    for (const EmfRecord& r : OfType(kExtTextOutW)) {
      texts.push_back(Utf16(r.offset + U32(r.offset + 48), U32(r.offset + 44)));
    }
    return texts;
  }

  // Header fields by their offsets in the header record.
  std::int32_t BoundsLeft() const { return I32(8); }
  std::int32_t BoundsTop() const { return I32(12); }
  std::int32_t BoundsRight() const { return I32(16); }
  std::int32_t BoundsBottom() const { return I32(20); }
  std::int32_t FrameLeft() const { return I32(24); }
  std::int32_t FrameTop() const { return I32(28); }
  std::int32_t FrameRight() const { return I32(32); }
  std::int32_t FrameBottom() const { return I32(36); }
  std::uint32_t Signature() const { return U32(40); }
  std::uint32_t Version() const { return U32(44); }
  std::uint32_t TotalBytes() const { return U32(48); }
  std::uint32_t RecordCount() const { return U32(52); }
  std::uint16_t HandleCount() const { return U16(56); }
  std::u16string Description() const { return Utf16(U32(64), U32(60)); }
  std::int32_t DevicePixelsX() const { return I32(72); }
  std::int32_t DevicePixelsY() const { return I32(76); }
  std::int32_t DeviceMillimetresX() const { return I32(80); }
  std::int32_t DeviceMillimetresY() const { return I32(84); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace zor::test
