#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine::nrbf::testing_nrbf {

// Spells out a stream byte by byte, for streams no writer would make.
class StreamBytes {
 public:
  StreamBytes& U8(uint8_t b) {
    bytes_.push_back(b);
    return *this;
  }
  StreamBytes& I32(int32_t v) {
    for (int i = 0; i < 4; ++i)
      bytes_.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  StreamBytes& I64(uint64_t v) {
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
  // A length-prefixed string.
  StreamBytes& Str(std::string_view text) {
    size_t length = text.size();
    do {
      uint8_t group = length & 0x7F;
      length >>= 7;
      if (length) group |= 0x80;
      bytes_.push_back(group);
    } while (length);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  StreamBytes& Raw(std::initializer_list<uint8_t> raw) {
    bytes_.insert(bytes_.end(), raw);
    return *this;
  }

  StreamBytes& Header(int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
  StreamBytes& Library(int32_t id = 2, std::string_view name = "Lib") {
    return U8(12).I32(id).Str(name);
  }
  StreamBytes& End() { return U8(11); }
  // ClassWithMembersAndTypes with one member; the caller adds the type info and the value.
  StreamBytes& OneMemberClass(int32_t id, std::string_view name, std::string_view member,
                              uint8_t binaryType) {
    return U8(5).I32(id).Str(name).I32(1).Str(member).U8(binaryType);
  }
  // A class "C" of library 2 with one Int32 member "v".
  StreamBytes& IntRecord(int32_t id, int32_t value) {
    return OneMemberClass(id, "C", "v", 0).U8(8).I32(2).I32(value);
  }
  // A class "C" of library 2 with one member "r" of class C, holding a reference.
  StreamBytes& RefRecord(int32_t id, int32_t target) {
    return OneMemberClass(id, "C", "r", 4).Str("C").I32(2).I32(2).U8(9).I32(target);
  }

  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace engine::nrbf::testing_nrbf
