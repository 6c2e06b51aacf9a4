/*
 * Sounds are built as floating-point samples and turned into wave file bytes only at the end. Tone
 * and Tap add into the same buffer, so they overlap freely and their order doesn't matter, but the
 * sum may pass 1. Normalise therefore belongs after the last of them and before WaveBytes, which
 * would otherwise clip the peaks. WriteFile then stores the finished bytes.
 */
#include "WaveSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace wavesynth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A quick rise and an exponential fall, ending at silence.
double envelope(double t, double length)
{
    // The rise lasts 6 ms, or a fifth of the length for tones under 30 ms.
    const double attack = std::min(0.006, length * 0.2);
    if (t < attack)
        return t / attack;
    const double fall = std::exp(-4.5 * (t - attack) / length);
    const double tail = 1 - (t - attack) / (length - attack);
    // The exponential alone would stop at about 1 percent and click; this factor stays 1 until the
    // last quarter of the fall, then runs straight to 0.
    return fall * std::clamp(tail * 4, 0.0, 1.0);
}

void put16(std::vector<std::uint8_t>& out, int v)
{
    // Low byte first, as RIFF demands; a negative sample comes out in two's complement, -1 as FF
    // FF.
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t((v >> (8 * i)) & 0xFF));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(tag[i]));
}

}  // namespace

Track::Track(double seconds) : m_samples(std::size_t(std::max(0.0, seconds) * kSampleRate), 0.0) {}

// Samples beyond the track's end are dropped, so the track never grows. The start must not be
// negative, since it is converted to an unsigned index.
void Track::Tone(double at, double freq, double length, double loudness, double bright, double glideTo)
{
    const std::size_t first = std::size_t(at * kSampleRate);
    const std::size_t count = std::size_t(length * kSampleRate);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double f = glideTo > 0 ? freq + (glideTo - freq) * (t / length) : freq;
        // Phase is summed step by step so that a gliding pitch bends without jumps in the wave.
        phase += kTwoPi * f / kSampleRate;
        const double wave = std::sin(phase) + bright * 0.5 * std::sin(2 * phase) + bright * 0.25 * std::sin(3 * phase);
        // The divisor is the sum of the three partial weights, which keeps the wave within -1 to
        // 1: bright 0.4 gives 1 + 0.2 + 0.1 = 1.3.
        m_samples[first + i] += loudness * envelope(t, length) * wave / (1 + 0.75 * bright);
    }
}

void Track::Tap(double at, double length, double loudness)
{
    const std::size_t first = std::size_t(at * kSampleRate);
    const std::size_t count = std::size_t(length * kSampleRate);
    // A fixed seed makes each tap, and so the output file, the same on every run.
    std::uint32_t seed = 12345;
    double smooth = 0;
    for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
        seed = seed * 1664525U + 1013904223U;
        // The upper 24 bits are scaled to -1 up to just below 1; the low bits of such a generator
        // repeat quickly.
        const double noise = double(seed >> 8) / double(1 << 24) * 2 - 1;
        smooth += 0.35 * (noise - smooth);  // a gentle low-pass takes the hiss away
        const double t = double(i) / kSampleRate;
        const double rise = std::min(1.0, t / 0.002);  // no click at the start
        m_samples[first + i] += loudness * rise * std::exp(-t / (length * 0.2)) * smooth;
    }
}

void Track::Normalise(double peak)
{
    double loudest = 0;
    for (double s : m_samples)
        loudest = std::max(loudest, std::abs(s));
    // A silent or empty track is left alone, as scaling would divide by zero.
    if (loudest <= 0)
        return;
    for (double& s : m_samples)
        s *= peak / loudest;
}

std::vector<std::uint8_t> WaveBytes(const std::vector<double>& samples)
{
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);                    // PCM
    put16(out, 1);                    // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);      // bytes a second
    put16(out, 2);                    // bytes a frame
    put16(out, 16);                   // bits a sample
    putTag(out, "data");
    put32(out, dataBytes);
    for (double s : samples)
        put16(out, int(std::lround(std::clamp(s, -1.0, 1.0) * 32767)));
    return out;
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    const std::string temporary = path + ".part";
    {
        // The inner block closes the stream before the rename, which Windows may refuse for an
        // open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out.flush())
            return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace wavesynth
