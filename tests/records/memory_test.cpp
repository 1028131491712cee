// The memory commands over byte buffers held by handle: every access checked against the
// buffer's size, no raw address ever handed out.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "interp/interp.h"

namespace {
// Handles are named mem1, mem2 and so on, and new int 3 takes 4 bytes per int, 12 in all. strptr
// and addressof count a closing zero byte, so abc takes 4 and xyz takes 4, while addressofb takes
// 3. The addressof row shows the buffer keeps xyz after v changes.
TEST(MemoryScripts, BuffersAndPointers) {
  // memset with no count fills the whole buffer, so copying two bytes to q+2 gives 0 0 7 7.
  // is_pointer accepts an offset equal to the size, such as p+3 for 3 bytes, but not p+4, a bare
  // number, an unknown handle or a freed one.
  ExpectScriptCases({
      {"malloc 4", "", "mem1", RC_OK},
      {"set p [malloc 8]; malloc -size $p", "", "8", RC_OK},
      {"set p [malloc 4]; ofaddressb $p 4", "", "0 0 0 0", RC_OK},
      {"set p [new int 3]; malloc -size $p", "", "12", RC_OK},
      {"set p [malloc 6]; memcpy $p hello -text; ofaddress $p", "", "hello", RC_OK},
      {"set p [malloc 6]; memcpy $p+1 hi -text; memset $p 65 1; ofaddress $p", "", "Ahi", RC_OK},
      {"set p [strptr abc]; list [malloc -size $p] [ofaddress $p+1] [@> $p 2]", "", "4 bc ab", RC_OK},
      {"set p [malloc 4]; set q [malloc 4]; memset $p 7; memcpy $q+2 $p 2; ofaddressb $q 4", "", "0 0 7 7", RC_OK},
      {"set v xyz; set p [addressof v]; set v q; list [ofaddress $p] [malloc -size $p]", "", "xyz 4", RC_OK},
      {"set v xyz; malloc -size [addressofb v]", "", "3", RC_OK},
      {"set p [malloc 2]; malloc -resize $p 5; malloc -size $p", "", "5", RC_OK},
      {"set p [strptr AB]; dumpmem $p", "", "00000000  41 42 00                                         |AB.|", RC_OK},
      {"set p [malloc 3]; list [is_pointer $p] [is_pointer $p+3] [is_pointer $p+4] [is_pointer 12345] [is_pointer mem99]",
       "", "1 1 0 0 0", RC_OK},
      {"set p [malloc 3]; malloc -free $p; is_pointer $p", "", "0", RC_OK},
  });
}

// Every refusal names the byte count, the offset and the buffer size. memcpy of abc at offset 2 of
// a 4-byte buffer fails because 2+3 is 5.
TEST(MemoryScripts, OutOfBoundsRefused) {
  // The new limit is the malloc limit counted in ints, 268435456/4 = 67108864. memset takes bytes
  // 0 to 255, and mem1+1 is refused in a script that allocates nothing.
  ExpectScriptCases({
      {"set p [malloc 4]; memset $p 1 5", "memset: 5 bytes at offset 0 lie outside the 4-byte buffer mem1 \r\n", "",
       RC_ERROR},
      {"set p [malloc 4]; memcpy $p+2 abc -text", "memcpy: 3 bytes at offset 2 lie outside the 4-byte buffer mem1 \r\n",
       "", RC_ERROR},
      {"set p [malloc 4]; ofaddressb $p+3 2", "ofaddressb: 2 bytes at offset 3 lie outside the 4-byte buffer mem1 \r\n",
       "", RC_ERROR},
      {"ofaddress 140737488355328", "ofaddress: '140737488355328' is not a buffer pointer \r\n", "", RC_ERROR},
      {"memset mem1+1 0", "memset: 'mem1+1' is not a buffer pointer \r\n", "", RC_ERROR},
      {"malloc -1", "malloc: Invalid size '-1' \r\n", "", RC_ERROR},
      {"malloc 999999999999", "malloc: Size 999999999999 is beyond the limit of 268435456 \r\n", "", RC_ERROR},
      {"new int 999999999999", "new: Size 999999999999 is beyond the limit of 67108864 \r\n", "", RC_ERROR},
      {"new thing", "new: Unknown type 'thing' \r\n", "", RC_ERROR},
      {"set p [malloc 2]; memset $p 256", "memset: Invalid byte '256' \r\n", "", RC_ERROR},
      {"set p [malloc 2]; memcpy $p ab 3 -text", "memcpy: Only 2 bytes to copy from, 3 asked for \r\n", "", RC_ERROR},
  });
}
}  // namespace
