#pragma once
// A small synthesiser for the program's default sounds: tones with a few
// overtones and a soft envelope, mixed into one mono track and written as a
// 16-bit PCM wave file. Standard library only.
#include <cstdint>
#include <string>
#include <vector>

namespace wavesynth {

constexpr int kSampleRate = 22050;

class Track {
public:
    explicit Track(double seconds);

    // Adds a tone starting at `at` seconds: frequency in Hz, length in
    // seconds, loudness 0..1. `bright` weighs the overtones (0 a pure sine);
    // `glideTo` (Hz, 0 for none) bends the pitch over the tone's length.
    void Tone(double at, double freq, double length, double loudness, double bright = 0.3, double glideTo = 0);
    // A short burst of softened noise, like a card laid on cloth.
    void Tap(double at, double length, double loudness);

    // Scales the track so its loudest sample reaches `peak` (0..1).
    void Normalise(double peak);
    const std::vector<double>& Samples() const { return m_samples; }

private:
    std::vector<double> m_samples;
};

// The bytes of a RIFF/WAVE file (PCM, mono, 16-bit, kSampleRate).
std::vector<std::uint8_t> WaveBytes(const std::vector<double>& samples);

// Writes the file whole or not at all: a temporary file renamed into place.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace wavesynth
