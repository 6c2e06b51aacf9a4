// Writes the program's default sound files into a folder:
//   quorrel-wavegen FOLDER
// Start.wav (a new deal), Sel.wav (a card laid down), Undo.wav (a step
// back or forward), AutoPlay.wav (a card going home by itself) and Win.wav.
#include "WaveSynth.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using wavesynth::Track;

// Notes of the C major scale around the fifth octave, in Hz.
constexpr double C5 = 523.25, E5 = 659.25, G5 = 783.99, C6 = 1046.50, E6 = 1318.51, G6 = 1567.98;

Track start()
{
    // A light rising arpeggio, like cards fanned out.
    Track t(0.55);
    const double notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i)
        t.Tone(0.07 * i, notes[i], 0.3, 0.6, 0.35);
    return t;
}

Track cardDown()
{
    // A soft, short "tock": a muted tap over a low woody tone.
    Track t(0.09);
    t.Tap(0, 0.06, 0.5);
    t.Tone(0, 420, 0.08, 0.7, 0.15);
    return t;
}

Track undo()
{
    // A quick downward slide.
    Track t(0.16);
    t.Tone(0, 880, 0.15, 0.7, 0.2, 520);
    return t;
}

Track autoPlay()
{
    // A bright little bell: two notes a sixth apart.
    Track t(0.22);
    t.Tone(0, E6, 0.2, 0.6, 0.4);
    t.Tone(0.05, G6, 0.16, 0.35, 0.2);
    return t;
}

Track win()
{
    // A short fanfare ending on a full chord.
    Track t(1.3);
    const double run[] = {C5, E5, G5};
    for (int i = 0; i < 3; ++i)
        t.Tone(0.12 * i, run[i], 0.22, 0.6, 0.4);
    for (double note : {C5, E5, G5, C6})
        t.Tone(0.38, note, 0.9, 0.45, 0.3);
    t.Tone(0.38, E6, 0.9, 0.2, 0.1);
    return t;
}

struct Sound {
    const char* file;
    std::function<Track()> make;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    const Sound sounds[] = {
        {"Start.wav", start}, {"Sel.wav", cardDown}, {"Undo.wav", undo}, {"AutoPlay.wav", autoPlay}, {"Win.wav", win},
    };
    int failures = 0;
    for (const Sound& sound : sounds) {
        Track track = sound.make();
        track.Normalise(0.6);
        const std::string path = (folder / sound.file).string();
        if (!wavesynth::WriteFile(path, wavesynth::WaveBytes(track.Samples()))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
