/*
 * Small separate components that share no state; most just log what they did. IOTest builds its
 * file through the two byte helpers below, so the layout doesn't depend on the machine's byte
 * order.
 */
#include "game/flow/Test01_v2.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"

using namespace platform;

namespace {
constexpr std::size_t kFileBytes = 256;

// Lowest byte first: 100 is stored as 100, 0, 0, 0. The caller must provide room for four bytes.
void PutLittleEndian(std::uint8_t* at, std::uint32_t bits) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::uint32_t GetLittleEndian(const std::uint8_t* at) {
    std::uint32_t bits = 0;
    // Each byte is widened to unsigned before the shift; as a signed int, a top byte of 128 or
    // more would not fit after shifting by 24.
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(at[i]) << (8 * i);
    return bits;
}
}  // namespace

void Test01_v2::UpadateAi() { Log::Info("Test01_v2UpadateAi"); }
void Test02_v2::UpadateAi() { Log::Info("Test02_v2UpadateAi"); }

void Test03_v2::Start() {
    int a = 0;
    Test02(a);
    Log::Info(std::to_string(a));
}

// The argument is a reference, so the 0 in Start becomes 10 and 10 is logged twice.
void Test03_v2::Test02(int& a) {
    a = 10;
    Log::Info(std::to_string(a));
}

void Test03_v2::IOTest() {
    std::array<std::uint8_t, kFileBytes> bytes{};
    PutLittleEndian(bytes.data(), static_cast<std::uint32_t>(100));
    // bit_cast keeps the float's bit pattern; a numeric cast would store 2.
    PutLittleEndian(bytes.data() + 4, std::bit_cast<std::uint32_t>(2.34f));
    Files::WriteAllBytes(kTestFile, bytes);
    if (!Files::FileExists(kTestFile)) return;
    const auto read = Files::ReadAllBytes(kTestFile);
    // Both values together need eight bytes, so a failed or shorter read stops here.
    if (!read || read->size() < 8) return;
    Log::Info(std::to_string(static_cast<std::int32_t>(GetLittleEndian(read->data()))));
    Log::Info(Format::ToString(std::bit_cast<float>(GetLittleEndian(read->data() + 4))));
}

void Test05::Start() { StartCoroutine(CountDown()); }

Routine Test05::CountDown() {
    float left = 5.0f;
    // Each pass takes off one frame's time, so the count may end slightly below zero.
    while (left > 0.0f) {
        left -= Time::deltaTime();
        co_await NextFrame{};
    }
    Log::Info("afagggggggggggggggg");
}

void Test0009::Start() {
    if (BoxCollider* box = GetComponent<BoxCollider>()) box->size(Vector3(3.96f, 3.24f, 4.85f));
}
