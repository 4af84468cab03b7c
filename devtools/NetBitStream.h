#pragma once
// Small binary messages in one fixed buffer: a 4-byte header (left to the transport), a 16-bit
// message id and up to 510 bytes of fields after it, all little-endian. A field that does not
// fit is neither written nor read, and the position stays, so a reader of a full message
// gets zeros rather than bytes from past its end. A string is a 16-bit byte count and its
// UTF-8 bytes; one too long for the space left keeps its count but not its bytes, and reads
// back as "" with the fields after it still in line.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/Behaviour.h"

class NetPacket;

// The connection a packet came on; the message classes only carry it.
class NetConnection;

class NetBitStream : public platform::Behaviour {
    PLATFORM_OBJECT(NetBitStream, platform::Behaviour)
public:
    static constexpr int headerLength = 4;
    static constexpr int maxBodyLength = 512;
    static constexpr int BYTE_LEN = 1;
    static constexpr int SHORT16_LEN = 2;
    static constexpr int INT32_LEN = 4;
    static constexpr int FLOAT_LEN = 4;
    using Buffer = std::array<std::uint8_t, headerLength + maxBodyLength>;

    Buffer BYTES{};
    // Bytes written or read so far, counted from the end of the header.
    int CurDataBodyLength = 0;
    std::shared_ptr<NetConnection> scoket;

    int Length() const { return CurDataBodyLength + headerLength; }

    void BeginWrite(std::uint16_t msdid);
    void WriteByte(std::uint8_t bt);
    void WriteBool(bool flag);
    void WriteShort(std::int16_t number);
    void WriteUShort(std::uint16_t number);
    void WriteInt(std::int32_t number);
    void WriteUInt(std::uint32_t number);
    void WriteFloat(float number);
    void WriteString(const std::string& str);

    void BeginRead(const NetPacket& packet, std::uint16_t& msgid);
    // Past the id, without reading it.
    void BeginRead(const NetPacket& packet);
    void ReadByte(std::uint8_t& bt);
    void ReadBool(bool& flag);
    void ReadShort(std::int16_t& number);
    void ReadUShort(std::uint16_t& number);
    void ReadInt(std::int32_t& number);
    void ReadUInt(std::uint32_t& number);
    void ReadFloat(float& number);
    void ReadString(std::string& str);

private:
    bool Fits(int n) const { return CurDataBodyLength + n <= maxBodyLength; }
    void Put(std::uint32_t value, int n);
    std::uint32_t Take(int n);
};

class NetPacket {
public:
    NetBitStream::Buffer bytes{};
    std::shared_ptr<NetConnection> _peer;
    // Message length in bytes: the body and the header.
    int _length = 0;
    std::string error;

    void CopyBytes(const NetBitStream& stream);
    // Only the id, over whatever the buffer held.
    void SetIDOnly(std::uint16_t msdid);
    void TOID(std::uint16_t& msg_id) const;
};
