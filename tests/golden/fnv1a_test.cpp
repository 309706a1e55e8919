// The table's hashes must come out the same on every processor: the hash is
// standard FNV-1a, and values go in as explicit little-endian bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "fnv1a.h"

namespace {

uint64_t HashOfBytes(std::string_view bytes) {
    golden::Fnv1a64 hash;
    for (const char c : bytes) hash.Byte(static_cast<uint8_t>(c));
    return hash.value();
}

TEST(Fnv1a64, PublishedValues) {
    EXPECT_EQ(HashOfBytes(""), 0xcbf29ce484222325U);
    EXPECT_EQ(HashOfBytes("a"), 0xaf63dc4c8601ec8cU);
    EXPECT_EQ(HashOfBytes("foobar"), 0x85944171f73967e8U);
}

TEST(Fnv1a64, ValuesGoInLittleEndian) {
    golden::Fnv1a64 i32;
    i32.I32(0x04030201);
    EXPECT_EQ(i32.value(), HashOfBytes("\x01\x02\x03\x04"));

    golden::Fnv1a64 u64;
    u64.U64(0x0807060504030201U);
    EXPECT_EQ(u64.value(), HashOfBytes("\x01\x02\x03\x04\x05\x06\x07\x08"));

    // A double goes in as its IEEE-754 bits: 1.0 is 0x3FF0000000000000.
    golden::Fnv1a64 one;
    one.Double(1.0);
    EXPECT_EQ(one.value(), HashOfBytes(std::string_view("\0\0\0\0\0\0\xF0\x3F", 8)));

    // A text goes in after its length.
    golden::Fnv1a64 text;
    text.Text("ab");
    EXPECT_EQ(text.value(), HashOfBytes(std::string_view("\x02\0\0\0ab", 6)));
}

}  // namespace
