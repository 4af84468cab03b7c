// The message buffer's byte layout: the id and fields little-endian after the 4-byte header,
// the bounds of the 512-byte body, strings as a count and UTF-8 bytes, and packets carrying a
// message from writer to reader.

#include <gtest/gtest.h>

#include <string>

#include "devtools/NetBitStream.h"

namespace {

// Writes fields into a NetBitStream, checks the raw bytes and reads the fields back through a
// second stream. BeginWrite stores the id and sets the body length to 2; each accepted write then
// advances CurDataBodyLength, and Length adds the 4 header bytes. CopyBytes carries the buffer
// into a NetPacket, and BeginRead places the reader just behind the id. No field carries a type
// mark, so reads must follow the order of the writes.
TEST(NetBitStream, TheIdGoesAfterTheHeaderLowByteFirst) {
    NetBitStream s;
    s.BeginWrite(0x1234);
    EXPECT_EQ(s.BYTES[4], 0x34);
    EXPECT_EQ(s.BYTES[5], 0x12);
    EXPECT_EQ(s.CurDataBodyLength, 2);
    EXPECT_EQ(s.Length(), 6);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.BYTES[static_cast<std::size_t>(i)], 0) << "the header is the transport's";
}

TEST(NetBitStream, EveryFieldReadsBackAsWrittenThroughAPacket) {
    NetBitStream w;
    w.BeginWrite(77);
    w.WriteByte(200);
    w.WriteBool(true);
    w.WriteBool(false);
    w.WriteShort(-2);
    w.WriteUShort(65000);
    w.WriteInt(-123456789);
    w.WriteUInt(4000000000u);
    w.WriteFloat(3.25f);
    w.WriteString("héllo");
    NetPacket packet;
    packet.CopyBytes(w);
    EXPECT_EQ(packet._length, w.Length());

    NetBitStream r;
    std::uint16_t id = 0;
    r.BeginRead(packet, id);
    EXPECT_EQ(id, 77);
    // The variables start with values other than the expected ones, so a read that stores nothing
    // is noticed.
    std::uint8_t b = 0;
    bool yes = false, no = true;
    std::int16_t s = 0;
    std::uint16_t us = 0;
    std::int32_t i = 0;
    std::uint32_t ui = 0;
    float f = 0;
    std::string str;
    r.ReadByte(b);
    r.ReadBool(yes);
    r.ReadBool(no);
    r.ReadShort(s);
    r.ReadUShort(us);
    r.ReadInt(i);
    r.ReadUInt(ui);
    r.ReadFloat(f);
    r.ReadString(str);
    EXPECT_EQ(b, 200);
    EXPECT_TRUE(yes);
    EXPECT_FALSE(no);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(us, 65000);
    EXPECT_EQ(i, -123456789);
    EXPECT_EQ(ui, 4000000000u);
    EXPECT_EQ(f, 3.25f);
    EXPECT_EQ(str, "héllo");
    // Equal lengths show that the reads used up exactly the bytes the writes produced.
    EXPECT_EQ(r.CurDataBodyLength, w.CurDataBodyLength);
}

TEST(NetBitStream, EncodingsAreLittleEndianAndBoolsAreDigits) {
    NetBitStream s;
    s.BeginWrite(0);
    s.WriteInt(0x01020304);
    s.WriteBool(true);
    s.WriteBool(false);
    s.WriteString("héllo");
    // The header takes 4 bytes and the id 2, so the first field starts at index 6. The int fills 6
    // to 9, the bools 10 and 11, and the string's count 12 and 13.
    EXPECT_EQ(s.BYTES[6], 0x04);
    EXPECT_EQ(s.BYTES[9], 0x01);
    EXPECT_EQ(s.BYTES[10], 0x31);
    EXPECT_EQ(s.BYTES[11], 0x30);
    // The word has five letters, but the accented one takes two bytes in UTF-8.
    EXPECT_EQ(s.BYTES[12], 6) << "the count is the UTF-8 byte count";
    EXPECT_EQ(s.BYTES[13], 0);
    EXPECT_EQ(s.CurDataBodyLength, 2 + 4 + 2 + 2 + 6);

    // Only the digit one is true: a stored 0x01 reads as false.
    NetPacket p;
    p.bytes[6] = 0x01;
    NetBitStream r;
    r.BeginRead(p);
    bool flag = true;
    r.ReadBool(flag);
    EXPECT_FALSE(flag);
}

TEST(NetBitStream, AFullBodyRefusesFurtherFieldsAndOneByteFieldsNeedTwoFreeBytes) {
    NetBitStream s;
    s.BeginWrite(1);
    for (int i = 0; i < 127; ++i) s.WriteInt(i);
    s.WriteByte(9);  // body at 510: two bytes free
    EXPECT_EQ(s.CurDataBodyLength, 511);
    s.WriteByte(9);
    EXPECT_EQ(s.CurDataBodyLength, 511) << "one free byte is not enough for a byte";
    s.WriteShort(1);
    EXPECT_EQ(s.CurDataBodyLength, 511);
    NetBitStream full;
    full.BeginWrite(1);
    // The id's 2 bytes and 255 shorts of 2 make exactly 512, so a short may use the last two
    // bytes.
    for (int i = 0; i < 255; ++i) full.WriteShort(1);
    EXPECT_EQ(full.CurDataBodyLength, 512);
    // The whole buffer is compared later, because the length alone would not show a refused write
    // that had already stored bytes.
    const auto before = full.BYTES;
    full.WriteByte(1);
    full.WriteBool(true);
    full.WriteShort(1);
    full.WriteInt(1);
    full.WriteFloat(1);
    full.WriteString("x");
    EXPECT_EQ(full.CurDataBodyLength, 512);
    EXPECT_EQ(full.BYTES, before);
}

TEST(NetBitStream, AStringThatDoesNotFitKeepsItsCountAndReadsBackEmptyWithTheNextFieldsInLine) {
    NetBitStream w;
    w.BeginWrite(5);
    for (int i = 0; i < 125; ++i) w.WriteInt(0);  // body at 502: ten bytes left
    // The count takes the body from 502 to 504, which leaves 8 bytes for 20.
    w.WriteString(std::string(20, 'a'));
    EXPECT_EQ(w.CurDataBodyLength, 504) << "the count went in, the bytes did not";
    w.WriteShort(-7);
    NetPacket packet;
    packet.CopyBytes(w);
    NetBitStream r;
    r.BeginRead(packet);
    std::int32_t skip = 0;
    for (int i = 0; i < 125; ++i) r.ReadInt(skip);
    std::string str = "old";
    // The reader meets a count larger than the 8 bytes left, gives an empty string and stays just
    // behind the count, where the short was written.
    r.ReadString(str);
    EXPECT_EQ(str, "");
    std::int16_t after = 0;
    r.ReadShort(after);
    EXPECT_EQ(after, -7);
}

TEST(NetBitStream, ReadingPastTheEndGivesZeros) {
    NetBitStream w;
    w.BeginWrite(3);
    w.WriteShort(5);
    NetPacket packet;
    packet.CopyBytes(w);
    NetBitStream r;
    r.BeginRead(packet);
    std::int16_t s = 0;
    std::int32_t i = 99;
    std::string str = "x";
    r.ReadShort(s);
    r.ReadInt(i);
    r.ReadString(str);
    EXPECT_EQ(s, 5);
    EXPECT_EQ(i, 0) << "the zero bytes of a fresh buffer";
    EXPECT_EQ(str, "");
    // One byte is left before 512, too few for an int.
    r.CurDataBodyLength = 511;
    i = 99;
    r.ReadInt(i);
    EXPECT_EQ(i, 0) << "nothing fits: zero, and the position stays";
    EXPECT_EQ(r.CurDataBodyLength, 511);
}

TEST(NetPacket, AnIdOnlyPacketKeepsTheRestOfItsBytes) {
    NetPacket p;
    p.bytes[10] = 42;
    // The length becomes 6, the header and the id, while byte 10 beyond it keeps its 42.
    p.SetIDOnly(0xBEEF);
    EXPECT_EQ(p._length, 6);
    EXPECT_EQ(p.bytes[4], 0xEF);
    EXPECT_EQ(p.bytes[5], 0xBE);
    EXPECT_EQ(p.bytes[10], 42);
    std::uint16_t id = 0;
    p.TOID(id);
    EXPECT_EQ(id, 0xBEEF);
    EXPECT_TRUE(p.error.empty());
}

}  // namespace
