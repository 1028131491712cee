// MD5 message digest (RFC 1321), used to place hash-table keys in buckets.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using Md5Digest = std::array<uint8_t, 16>;

// Incremental digest: feed bytes with update(), then take the digest once with finish().
class Md5 {
 public:
  Md5();
  void update(std::string_view data);
  Md5Digest finish();

 private:
  friend Md5Digest md5_digest(std::string_view data);
  void transform(const uint8_t* block);
  void put_length(uint8_t* block) const;  // the bit length, in a final block's last 8 bytes
  Md5Digest digest() const;

  std::array<uint32_t, 4> state_;
  std::array<uint8_t, 64> pending_{};
  uint64_t length_ = 0;  // bytes fed so far
};

Md5Digest md5_digest(std::string_view data);
// The digest as 32 lower-case hexadecimal characters.
std::string md5_hex(std::string_view data);
std::string md5_hex(const Md5Digest& digest);
