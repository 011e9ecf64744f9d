// The deal generator: SplitMix64 (Steele, Lea and Flood), written out here so
// that every compiler and platform deals the same cards. Move logs and the
// shipped stage set depend on this exact sequence: never change it.
//
// Reseed(seed): state = (uint64_t)(uint16_t)seed XOR 0x9E3779B97F4A7C15.
// Next(): one SplitMix64 step; its top 24 bits scaled by 2^-24, which a float
// holds exactly, so 0 <= r < 1.
#include "board/commands.h"

namespace piko {

namespace {
constexpr uint64_t kGolden = 0x9E3779B97F4A7C15ULL;
}

void DealGenerator::Reseed(int16_t seed) {
    state_ = static_cast<uint64_t>(static_cast<uint16_t>(seed)) ^ kGolden;
}

float DealGenerator::Next() {
    state_ += kGolden;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) * 0x1.0p-24f;
}

}  // namespace piko
