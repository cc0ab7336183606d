// The builder's random numbers: a fixed generator and a fixed mapping to a
// range, so one seed gives one timetable on every machine.
#pragma once

#include <cstdint>
#include <random>

class Arpoja
{
  public:
    explicit Arpoja(uint64_t siemen) : g_(siemen) {}
    // A whole number from 1 to n (n >= 1), each equally likely.
    int32_t valilta(int32_t n)
    {
        unsigned __int128 x = static_cast<unsigned __int128>(g_()) * uint64_t(n);
        return int32_t(uint64_t(x >> 64)) + 1;
    }

  private:
    std::mt19937_64 g_;
};

// The seed of one generation's stream: the run's seed mixed with the
// generation's number (splitmix64), so streams of neighbouring generations
// are unrelated.
inline uint64_t sukupolvenSiemen(uint64_t siemen, uint64_t kierros)
{
    uint64_t z = siemen + 0x9E3779B97F4A7C15ull * (kierros + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
