// SPDX-License-Identifier: GPL-3.0-or-later
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace SoundGen {
namespace {

// Renders notes by adding sine partials into a mono float buffer, then shapes that buffer and
// writes it as 16-bit WAV. For each note, Buffer::Add takes the overtones from PartialsOf, the
// loudness curve from Envelope and the extra ringing time from Ring, and sums the result onto what
// is already there. The remaining methods rework the samples in place, so their order matters:
// Echo repeats only notes added before it, and TrimTail's fixed threshold depends on any earlier
// scaling by Normalize.
constexpr double TwoPi = 2.0 * std::numbers::pi;

struct Partial {
    double ratio, level, fall; // frequency ratio, level, extra fall per second
};

// How loud a voice is `t` seconds after its start, for a note held `length` seconds.
double Envelope(Voice voice, double t, double length) {
    auto release = [&](double attack, double fall, double releaseTime) {
        double e = t < attack ? t / attack : std::exp(-(t - attack) * fall);
        // The release multiplies the natural fall instead of replacing it. A Bell held 0.5 s is,
        // at t = 0.65, at half of what its exponential fall alone would give (1 - 0.15 / 0.3).
        if (t > length) e *= std::max(0.0, 1.0 - (t - length) / releaseTime);
        return e;
    };
    switch (voice) {
    case Voice::Blip:
        return release(0.002, 60.0, 0.01);
    case Voice::Bell:
        return release(0.003, 4.0, 0.3);
    case Voice::Pluck:
        return release(0.004, 2.2, 0.6);
    case Voice::Pad: {
        // Swell and fade are independent, so a pad held for less than 0.6 s goes on swelling
        // during its release.
        const double swell = std::min(1.0, t / 0.6);
        const double fade = t > length ? std::max(0.0, 1.0 - (t - length) / 1.2) : 1.0;
        return swell * fade;
    }
    case Voice::Bass:
        return release(0.02, 0.9, 0.25);
    case Voice::Buzz:
        return release(0.006, 6.0, 0.04);
    case Voice::Tick:
        return release(0.001, 90.0, 0.005);
    }
    return 0;
}

// How long after its end a voice still sounds.
double Ring(Voice voice) {
    // These times must match the release times in Envelope: Add stops rendering at length + Ring,
    // so a shorter value here would cut the release off before it reaches zero.
    switch (voice) {
    case Voice::Blip:
        return 0.01;
    case Voice::Bell:
        return 0.3;
    case Voice::Pluck:
        return 0.6;
    case Voice::Pad:
        return 1.2;
    case Voice::Bass:
        return 0.25;
    case Voice::Buzz:
        return 0.04;
    case Voice::Tick:
        return 0.005;
    }
    return 0;
}

// Add keeps eight phases and ignores partials beyond the eighth.
std::vector<Partial> PartialsOf(Voice voice) {
    switch (voice) {
    case Voice::Blip:
        return {{1, 1, 0}, {2, 0.25, 30}};
    case Voice::Bell:
        return {{1, 1, 0}, {2.76, 0.35, 3}, {5.40, 0.18, 7}, {8.93, 0.08, 12}};
    case Voice::Pluck:
        return {{1, 1, 0}, {2, 0.35, 2.5}, {3, 0.12, 5}, {4, 0.05, 8}};
    case Voice::Pad:
        return {{1, 1, 0}, {3, 1.0 / 9, 0}, {5, 1.0 / 25, 0}, {2, 0.15, 0}};
    case Voice::Bass:
        return {{1, 1, 0}, {2, 0.2, 1.5}};
    case Voice::Buzz:
        return {{1, 1, 0}, {2, 0.5, 0}, {3, 0.4, 0}, {4, 0.25, 0}, {5, 0.2, 0}};
    case Voice::Tick:
        return {{1, 1, 0}, {2.3, 0.3, 40}};
    }
    return {};
}

// A fixed sequence of noise values (a linear congruential generator), the same everywhere.
double Noise(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    // The low eight bits are dropped because they repeat soonest in such a generator; the other 24
    // are scaled to -1 up to just below 1.
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
}

} // namespace

double Midi(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// The extra sample keeps even a zero-length buffer from being empty.
Buffer::Buffer(double seconds) : m_samples(static_cast<std::size_t>(seconds * SampleRate) + 1, 0.0f) {}

void Buffer::Add(const Note& note) {
    const auto partials = PartialsOf(note.voice);
    const double total = note.length + Ring(note.voice);
    const auto first = static_cast<std::size_t>(note.start * SampleRate);
    const auto count = static_cast<std::size_t>(total * SampleRate);
    // Seeding from pitch and start position gives ticks at different places different noise, yet
    // repeats exactly on each run.
    std::uint32_t noise =
        static_cast<std::uint32_t>(note.frequency * 1000.0) + static_cast<std::uint32_t>(first);
    double phase[8] = {};
    // Whatever would ring past the end of the buffer is cut off; the buffer never grows.
    for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // A tick's pitch drops by half an octave in its first 30 ms.
        const double bend = note.voice == Voice::Tick ? std::pow(2.0, -0.5 * std::min(t / 0.03, 1.0)) : 1.0;
        // A pad breathes: a slow vibrato of a few cents.
        const double vibrato = note.voice == Voice::Pad ? 1.0 + 0.002 * std::sin(TwoPi * 4.5 * t) : 1.0;
        double v = 0;
        for (std::size_t p = 0; p < partials.size() && p < 8; ++p) {
            const double f = note.frequency * partials[p].ratio * bend * vibrato;
            // Partials at or above half the sample rate would alias to false pitches. For a 2000
            // Hz bell, 5.40 (10800 Hz) stays and 8.93 (17860 Hz) is skipped.
            if (f >= SampleRate / 2.0) continue;
            // Phase is accumulated step by step because bend and vibrato change f during the note;
            // computing it as f * t would distort the pitch.
            phase[p] += TwoPi * f / SampleRate;
            v += partials[p].level * std::exp(-partials[p].fall * t) * std::sin(phase[p]);
        }
        if (note.voice == Voice::Tick) v += 0.25 * Noise(noise) * std::exp(-t * 200.0);
        m_samples[first + i] += static_cast<float>(v * note.level * Envelope(note.voice, t, note.length));
    }
}

void Buffer::Echo(double delay, double feedback, int repeats) {
    const auto shift = static_cast<std::size_t>(delay * SampleRate);
    // Reading from an untouched copy keeps echoes from being echoed again. With feedback 0.5 the
    // repeats come at 0.5, 0.25 and 0.125.
    const std::vector<float> dry = m_samples;
    double level = feedback;
    for (int r = 1; r <= repeats; ++r, level *= feedback) {
        const std::size_t offset = shift * static_cast<std::size_t>(r);
        for (std::size_t i = 0; i + offset < m_samples.size(); ++i)
            m_samples[i + offset] += static_cast<float>(dry[i] * level);
    }
}

void Buffer::Normalize(double peak) {
    float loudest = 0;
    for (float s : m_samples)
        loudest = std::max(loudest, std::fabs(s));
    // A silent buffer has no peak to scale by, and dividing by zero must be avoided.
    if (loudest <= 0) return;
    const auto gain = static_cast<float>(peak / loudest);
    for (float& s : m_samples)
        s *= gain;
}

void Buffer::WrapLoop(double loopSeconds) {
    const auto loop = static_cast<std::size_t>(loopSeconds * SampleRate);
    // The modulo folds tails longer than one loop too: with a loop of 100 samples, sample 250
    // lands on 50.
    for (std::size_t i = loop; i < m_samples.size(); ++i)
        m_samples[i % loop] += m_samples[i];
    m_samples.resize(std::min(loop, m_samples.size()));
}

void Buffer::SoftenEdges() {
    // At most half the buffer, so the two ramps never overlap; 64 samples last about 3 ms.
    const std::size_t n = std::min<std::size_t>(64, m_samples.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        const auto k = static_cast<float>(i) / static_cast<float>(n);
        m_samples[i] *= k;
        m_samples[m_samples.size() - 1 - i] *= k;
    }
}

void Buffer::TrimTail() {
    std::size_t end = m_samples.size();
    while (end > 0 && std::fabs(m_samples[end - 1]) < 1.0f / 2000.0f)
        --end;
    // One sample is kept even if all are silent.
    m_samples.resize(std::max<std::size_t>(end, 1));
}

bool Buffer::WriteWav(const std::string& path) const {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const auto dataBytes = static_cast<std::uint32_t>(m_samples.size() * 2);
    // Bytes are written lowest first by shifting, as WAV requires, whatever the byte order of the
    // machine.
    auto u32 = [f](std::uint32_t v) {
        const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [f](std::uint16_t v) {
        const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    std::fwrite("RIFF", 1, 4, f);
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data header, then the samples.
    u32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(SampleRate);
    u32(SampleRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(dataBytes);
    for (float s : m_samples) {
        // Without the clamp, a sample of 1.5 would become 49151 and wrap to -16385 in 16 bits, a
        // loud crackle.
        const double clamped = std::clamp(static_cast<double>(s), -1.0, 1.0);
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0))));
    }
    // Closing flushes buffered output, so a write failing at that point is reported as false.
    return std::fclose(f) == 0;
}

} // namespace SoundGen
