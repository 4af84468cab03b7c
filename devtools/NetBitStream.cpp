/*
 * Packs typed fields into a fixed buffer and unpacks them again. Writing and reading move the same
 * position, CurDataBodyLength, so a stream works in one direction at a time and starts with
 * BeginWrite or BeginRead. The typed methods ask Fits for room, then let Put or Take move the
 * bytes and the position. Nothing in the buffer tells a field's type, so a reader must take the
 * fields in the order and widths they were written.
 */
#include "devtools/NetBitStream.h"

#include <bit>
#include <cstring>

namespace {

constexpr int kIdOffset = NetBitStream::headerLength;

}  // namespace

// Makes no check of its own: the caller must have asked Fits first. The low byte goes first, so
// 0x1234 with n = 2 is stored as 0x34, 0x12.
void NetBitStream::Put(std::uint32_t value, int n) {
    for (int i = 0; i < n; ++i) BYTES[static_cast<std::size_t>(headerLength + CurDataBodyLength + i)] = static_cast<std::uint8_t>(value >> (8 * i));
    CurDataBodyLength += n;
}

std::uint32_t NetBitStream::Take(int n) {
    std::uint32_t value = 0;
    for (int i = 0; i < n; ++i)
        value |= static_cast<std::uint32_t>(BYTES[static_cast<std::size_t>(headerLength + CurDataBodyLength + i)]) << (8 * i);
    CurDataBodyLength += n;
    return value;
}

// Only the position is rewound. Bytes of an earlier, longer message stay in the buffer behind the
// new one.
void NetBitStream::BeginWrite(std::uint16_t msdid) {
    CurDataBodyLength = 0;
    WriteUShort(msdid);
}

// One-byte fields ask for two free bytes, not one: the last byte of the body stays unused.
void NetBitStream::WriteByte(std::uint8_t bt) {
    if (Fits(BYTE_LEN + 1)) Put(bt, BYTE_LEN);
}

// A flag travels as the character '1' or '0', not as the number 1 or 0, and ReadBool tests for
// that same character.
void NetBitStream::WriteBool(bool flag) { WriteByte(flag ? '1' : '0'); }

void NetBitStream::WriteShort(std::int16_t number) { WriteUShort(static_cast<std::uint16_t>(number)); }

void NetBitStream::WriteUShort(std::uint16_t number) {
    if (Fits(SHORT16_LEN)) Put(number, SHORT16_LEN);
}

void NetBitStream::WriteInt(std::int32_t number) { WriteUInt(static_cast<std::uint32_t>(number)); }

void NetBitStream::WriteUInt(std::uint32_t number) {
    if (Fits(INT32_LEN)) Put(number, INT32_LEN);
}

void NetBitStream::WriteFloat(float number) {
    // The float's 32 bits are sent as they are, so the value comes back exactly, with no rounding.
    if (Fits(FLOAT_LEN)) Put(std::bit_cast<std::uint32_t>(number), FLOAT_LEN);
}

void NetBitStream::WriteString(const std::string& str) {
    const auto n = static_cast<std::uint16_t>(str.size() & 0xFFFF);
    WriteUShort(n);
    // With the count ending at position 502, a 20-byte string would need 522 of 512 bytes and is
    // left out. ReadString makes the same test at the same position, so both sides go on from 502.
    if (!Fits(n)) return;
    std::memcpy(BYTES.data() + headerLength + CurDataBodyLength, str.data(), n);
    CurDataBodyLength += n;
}

// Copies the whole buffer, so the packet can change afterwards without disturbing the reader.
void NetBitStream::BeginRead(const NetPacket& packet, std::uint16_t& msgid) {
    BYTES = packet.bytes;
    CurDataBodyLength = 0;
    scoket = packet._peer;
    ReadUShort(msgid);
}

void NetBitStream::BeginRead(const NetPacket& packet) {
    BYTES = packet.bytes;
    // Starting at 2 makes the first read return the first field after the id.
    CurDataBodyLength = SHORT16_LEN;
    scoket = packet._peer;
}

void NetBitStream::ReadByte(std::uint8_t& bt) {
    bt = 0;
    // Must ask for the same two bytes as WriteByte. At position 511 the writer skips the field,
    // and the reader has to skip it too.
    if (Fits(BYTE_LEN + 1)) bt = static_cast<std::uint8_t>(Take(BYTE_LEN));
}

void NetBitStream::ReadBool(bool& flag) {
    std::uint8_t b = 0;
    ReadByte(b);
    flag = b == '1';
}

void NetBitStream::ReadShort(std::int16_t& number) {
    std::uint16_t u = 0;
    ReadUShort(u);
    number = static_cast<std::int16_t>(u);
}

void NetBitStream::ReadUShort(std::uint16_t& number) {
    number = 0;
    if (Fits(SHORT16_LEN)) number = static_cast<std::uint16_t>(Take(SHORT16_LEN));
}

void NetBitStream::ReadInt(std::int32_t& number) {
    std::uint32_t u = 0;
    ReadUInt(u);
    number = static_cast<std::int32_t>(u);
}

void NetBitStream::ReadUInt(std::uint32_t& number) {
    number = 0;
    if (Fits(INT32_LEN)) number = Take(INT32_LEN);
}

void NetBitStream::ReadFloat(float& number) {
    number = 0;
    if (Fits(FLOAT_LEN)) number = std::bit_cast<float>(Take(FLOAT_LEN));
}

void NetBitStream::ReadString(std::string& str) {
    str.clear();
    std::uint16_t n = 0;
    ReadUShort(n);
    if (!Fits(n)) return;
    str.assign(reinterpret_cast<const char*>(BYTES.data() + headerLength + CurDataBodyLength), n);
    CurDataBodyLength += n;
}

// The header bytes are copied along with the body, replacing those the packet held. A body with
// only an id gives a length of 6.
void NetPacket::CopyBytes(const NetBitStream& stream) {
    bytes = stream.BYTES;
    _length = stream.CurDataBodyLength + NetBitStream::headerLength;
}

// Puts the id where BeginWrite puts it, low byte first, so TOID and BeginRead can both read it.
void NetPacket::SetIDOnly(std::uint16_t msdid) {
    bytes[kIdOffset] = static_cast<std::uint8_t>(msdid);
    bytes[kIdOffset + 1] = static_cast<std::uint8_t>(msdid >> 8);
    _length = kIdOffset + NetBitStream::SHORT16_LEN;
}

void NetPacket::TOID(std::uint16_t& msg_id) const {
    msg_id = static_cast<std::uint16_t>(bytes[kIdOffset] | (bytes[kIdOffset + 1] << 8));
}
