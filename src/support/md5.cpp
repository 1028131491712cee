// MD5 as RFC 1321 gives it: 64-byte blocks, four rounds of sixteen steps, little-endian words.
#include "support/md5.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// n always comes from kShift, so it lies between 4 and 23 and neither shift reaches 32.
inline uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// Assembles the word from bytes, not by a cast, so the result is the same on any host byte order.
inline uint32_t load_le(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Step I of 64 (round I / 16) on the state words a, b, c, d as that step names them.
template <int I>
[[gnu::always_inline]] inline void step(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, const uint32_t* x) {
  constexpr int round = I / 16;
  // The message word this step reads. For example, step 17 (round 1) reads word (5*17+1)%16 = 6,
  // step 33 (round 2) reads (99+5)%16 = 8, and step 50 (round 3) reads 350%16 = 14.
  constexpr int g = round == 0 ? I : round == 1 ? (5 * I + 1) % 16 : round == 2 ? (3 * I + 5) % 16 : (7 * I) % 16;
  uint32_t f;
  if constexpr (round == 0) f = (b & c) | (~b & d);
  else if constexpr (round == 1) f = (d & b) | (~d & c);
  else if constexpr (round == 2) f = b ^ c ^ d;
  else f = c ^ (b | ~d);
  // Only a is written; b, c and d come in by value, so each step changes exactly one word of v.
  a = b + rotl(a + f + kSine[I] + x[g], kShift[round][I % 4]);
}

// The 64 steps written out: the word each step changes turns a, d, c, b, a, ...
template <size_t... I>
[[gnu::always_inline]] inline void all_steps(uint32_t (&v)[4], const uint32_t* x, std::index_sequence<I...>) {
  (step<I>(v[(4 - I % 4) % 4], v[(5 - I % 4) % 4], v[(6 - I % 4) % 4], v[(7 - I % 4) % 4], x), ...);
}
}  // namespace

Md5::Md5() : state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476} {}

// The steps run on the copy v, and each result is added onto state_ only after all 64 steps.
void Md5::transform(const uint8_t* block) {
  uint32_t x[16];
  for (int i = 0; i < 16; ++i) x[i] = load_le(block + 4 * i);
  uint32_t v[4] = {state_[0], state_[1], state_[2], state_[3]};
  all_steps(v, x, std::make_index_sequence<64>());
  for (int i = 0; i < 4; ++i) state_[i] += v[i];
}

void Md5::update(std::string_view data) {
  auto* p = reinterpret_cast<const uint8_t*>(data.data());
  size_t n = data.size();
  // Bytes already waiting in pending_ from earlier calls; this must be taken before length_ grows.
  size_t used = length_ % 64;
  length_ += n;
  if (used) {
    size_t take = std::min(n, 64 - used);
    std::memcpy(pending_.data() + used, p, take);
    p += take;
    n -= take;
    // The waiting block is still short of 64 bytes, so it stays pending and nothing is hashed.
    if (used + take < 64) return;
    transform(pending_.data());
  }
  // Full blocks are hashed straight from the input without copying, and the tail of under 64 bytes
  // waits in pending_.
  for (; n >= 64; p += 64, n -= 64) transform(p);
  std::memcpy(pending_.data(), p, n);
}

Md5Digest Md5::finish() {
  size_t used = length_ % 64;
  pending_[used++] = 0x80;
  // More than 56 bytes leaves no room for the 8-byte length. At used 60, say, bytes 60-63 are
  // zeroed and hashed, and the length goes into a following block of zeros. At used 56 the length
  // fits exactly.
  if (used > 56) {
    std::memset(pending_.data() + used, 0, 64 - used);
    transform(pending_.data());
    used = 0;
  }
  std::memset(pending_.data() + used, 0, 56 - used);
  put_length(pending_.data());
  transform(pending_.data());
  return digest();
}

void Md5::put_length(uint8_t* block) const {
  // The byte count times eight, wrapped modulo 2^64, is stored low byte first.
  const uint64_t bits = length_ * 8;
  for (int i = 0; i < 8; ++i) block[56 + i] = uint8_t(bits >> (8 * i));
}

Md5Digest Md5::digest() const {
  Md5Digest out;
  // Output is little-endian per word: out[0] is the low byte of state_[0].
  for (int i = 0; i < 16; ++i) out[i] = uint8_t(state_[i / 4] >> (8 * (i % 4)));
  return out;
}

Md5Digest md5_digest(std::string_view data) {
  Md5 md5;
  // At 56 bytes or more the end mark would fall at byte 56 or later, inside the length field, so
  // the general path is taken.
  if (data.size() >= 56) {
    md5.update(data);
    return md5.finish();
  }
  // a short text (a hash-table key) fits one block with its end mark and length
  uint8_t block[64] = {};
  std::memcpy(block, data.data(), data.size());
  block[data.size()] = 0x80;
  // Setting length_ here lets put_length write the right bit count; pending_ stays unused.
  md5.length_ = data.size();
  md5.put_length(block);
  md5.transform(block);
  return md5.digest();
}

std::string md5_hex(std::string_view data) { return md5_hex(md5_digest(data)); }

std::string md5_hex(const Md5Digest& d) {
  static const char kHex[] = "0123456789abcdef";
  std::string out(32, '0');
  for (int i = 0; i < 16; ++i) {
    // Each byte becomes two characters, high nibble first.
    out[2 * i] = kHex[d[i] >> 4];
    out[2 * i + 1] = kHex[d[i] & 15];
  }
  return out;
}
