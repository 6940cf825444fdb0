// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tiny additive synthesiser for the sound generator: notes of a few voices mixed into a mono
// buffer of floats, a soft echo, loops whose tail wraps round to their start, and 16-bit WAV out.
// Everything is computed from the notes alone (no clock, no random source without a seed), so
// the same notes give the same bytes on every machine.
#include <cstdint>
#include <string>
#include <vector>

namespace SoundGen {

constexpr int SampleRate = 22050;

enum class Voice {
    Blip,  // a clean sine with a fast fall: button presses
    Bell,  // sine partials a bell rings with, the high ones fading first
    Pluck, // a music-box pluck: fundamental and octave, bright start, long fall
    Pad,   // soft triangle-like tone with a slow swell and release
    Bass,  // round low sine with a touch of its octave
    Buzz,  // a dull, reedy tone: refusals
    Tick,  // a short wooden knock: a pitch that drops fast, with a little noise
};

struct Note {
    double start = 0;    // seconds
    double length = 0.1; // seconds the note is held (its fall may ring on past it)
    double frequency = 440;
    double level = 0.5;
    Voice voice = Voice::Blip;
};

// A note's frequency from a MIDI note number (69 = A4 = 440 Hz).
double Midi(int note);

class Buffer {
  public:
    explicit Buffer(double seconds);
    void Add(const Note& note);
    // Copies of the signal `delay` seconds later at `feedback` times the level, repeated.
    void Echo(double delay, double feedback, int repeats);
    // Scales the whole so that its loudest sample reaches `peak` (of full scale).
    void Normalize(double peak);
    // Folds everything past `loopSeconds` back onto the start and cuts the buffer there, so a
    // player repeating it hears the last notes ring into the first.
    void WrapLoop(double loopSeconds);
    // A few samples of fade at both ends, so a one-shot sound starts and stops without a click.
    void SoftenEdges();
    // Drops the silent end (below 1/2000 of full scale).
    void TrimTail();
    bool WriteWav(const std::string& path) const;
    const std::vector<float>& Samples() const { return m_samples; }

  private:
    std::vector<float> m_samples;
};

} // namespace SoundGen
