// Buffer: chunk flushing, counters, detach, and the fatal paths.
#include <gtest/gtest.h>

#include "support/buffer.h"
#include "support/fatal_output.h"

namespace {
// With 4-byte chunks, 10 characters flush two full chunks and keep ij. add_count counts calls, not
// characters, and a chunk filled by addchar is flushed at once.
TEST(Buffer, FullChunksMoveToTheText) {
  Buffer b(4);
  b.addstr("abcdefghij");
  EXPECT_EQ(b.text(), "abcdefgh");
  EXPECT_EQ(b.chunk(), "ij");
  EXPECT_EQ(b.add_count(), 1);
  EXPECT_EQ(b.flush_count(), 2);
  b.addchar('k');
  b.addchar('l');  // fills the chunk: flushed at once
  EXPECT_EQ(b.chunk(), "");
  EXPECT_EQ(b.add_count(), 3);
  EXPECT_EQ(b.detach(), "abcdefghijkl");
  EXPECT_EQ(b.text(), "");
  EXPECT_EQ(b.flush_count(), 4);  // detach flushes even an empty chunk
}

// A size of 0 or less falls back to 8192, and adding an empty text still counts as a call.
TEST(Buffer, DefaultsAndBadSizes) {
  EXPECT_EQ(Buffer().chunk_size(), 8192u);
  EXPECT_EQ(Buffer(0).chunk_size(), 8192u);
  EXPECT_EQ(Buffer(-5).chunk_size(), 8192u);
  Buffer b;
  b.addstr("");
  EXPECT_EQ(b.add_count(), 1);
  EXPECT_EQ(b.detach(), "");
}

// After a zero byte nothing reaches the text, not even later adds.
TEST(Buffer, AZeroByteEndsTheFlushedPiece) {
  Buffer b(8);
  b.addstr(std::string_view("ab\0cd", 5));
  b.addstr("ef");
  EXPECT_EQ(b.detach(), "ab");
}

TEST(Buffer, LongTextsKeepEveryCharacter) {
  Buffer b(7);
  std::string expected;
  for (int i = 0; i < 1000; ++i) {
    std::string piece = std::to_string(i) + ",";
    b.addstr(piece);
    expected += piece;
  }
  EXPECT_EQ(b.detach(), expected);
}

// A null text ends the process with code 0 and a message naming the chunk size.
TEST(BufferDeathTest, NullTextEndsTheProcess) {
  Buffer b(16);
  EXPECT_EXIT(
      {
        SendConsoleToStderr();
        b.addstr(static_cast<const char*>(nullptr));
      },
      testing::ExitedWithCode(0), "FATAL: Buffer::addstr\\(\\) s:\\(null\\) buflen:16");
}
}  // namespace
