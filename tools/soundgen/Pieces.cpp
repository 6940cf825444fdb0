// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pieces.h"

#include <utility>

namespace SoundGen {
namespace {

// One-shot sounds: a few notes, then trimmed and softened at the edges.
Buffer Shot(double seconds, std::initializer_list<Note> notes, double peak = 0.7) {
    Buffer b(seconds);
    for (const Note& n : notes)
        b.Add(n);
    b.Normalize(peak);
    b.TrimTail();
    b.SoftenEdges();
    return b;
}

Note N(double start, double length, int midi, double level, Voice voice) {
    return Note{start, length, Midi(midi), level, voice};
}

// A bar's chord as MIDI notes: root in the bass, the rest for the pad.
struct Chord {
    int bass;
    int pad[3];
};

// A calm loop: pad chords, a bass note on each bar's first beat, and a melody of plucks given as
// (beat, MIDI note) pairs; the tail rings round into the start.
Buffer Loop(double bpm, int beatsPerBar, const std::vector<Chord>& bars,
            const std::vector<std::pair<double, int>>& melody, Voice lead, double padLevel) {
    const double beat = 60.0 / bpm;
    const double bar = beat * beatsPerBar;
    const double length = bar * static_cast<double>(bars.size());
    Buffer b(length + 3.0);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double at = bar * static_cast<double>(i);
        for (int p : bars[i].pad)
            b.Add(N(at, bar, p, padLevel, Voice::Pad));
        b.Add(N(at, bar * 0.9, bars[i].bass, 0.45, Voice::Bass));
        if (beatsPerBar == 3) b.Add(N(at + 2 * beat, beat, bars[i].bass + 12, 0.2, Voice::Bass));
    }
    for (const auto& [when, midi] : melody)
        b.Add(N(when * beat, beat * 0.9, midi, 0.32, lead));
    b.Echo(beat * 0.75, 0.28, 3);
    b.WrapLoop(length);
    b.Normalize(0.55);
    return b;
}

// The house: a music-box waltz in F major, eight bars at 84 beats a minute.
Buffer HouseLoop() {
    const std::vector<Chord> bars = {{41, {57, 60, 65}}, {38, {57, 62, 65}}, {46, {58, 62, 65}},
                                     {48, {55, 60, 64}}, {41, {57, 60, 65}}, {45, {57, 60, 64}},
                                     {46, {58, 62, 65}}, {48, {58, 60, 64}}};
    const std::vector<std::pair<double, int>> melody = {
        {0, 72},  {1, 74},  {2, 77},  {3, 76},  {4.5, 74}, {6, 74},  {7, 77},  {8, 81},
        {9, 79},  {10, 77}, {11, 76}, {12, 72}, {13, 74},  {14, 77}, {15, 81}, {16, 79},
        {17, 77}, {18, 74}, {19, 77}, {20, 76}, {21, 72},  {22, 70}, {23, 67}};
    return Loop(84, 3, bars, melody, Voice::Pluck, 0.13);
}

// The main menu: slow bells over A minor, F, C and G, six bars at 72 beats a minute.
Buffer MenuLoop() {
    const std::vector<Chord> bars = {{45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}},
                                     {43, {55, 59, 62}}, {45, {57, 60, 64}}, {40, {56, 59, 64}}};
    const std::vector<std::pair<double, int>> melody = {
        {0, 76},  {1.5, 72}, {3, 74},  {4, 72},  {5.5, 69},  {7, 72},  {8, 79},  {9.5, 76}, {11, 74},
        {12, 76}, {13, 72},  {14, 71}, {16, 72}, {17.5, 74}, {19, 76}, {20, 71}, {22, 68}};
    return Loop(72, 4, bars, melody, Voice::Bell, 0.16);
}

} // namespace

std::vector<Piece> AllPieces() {
    std::vector<Piece> pieces;
    auto add = [&pieces](std::string file, Buffer b) { pieces.push_back({std::move(file), std::move(b)}); };
    add("click.wav", Shot(0.1, {N(0, 0.03, 84, 0.6, Voice::Blip), N(0, 0.02, 96, 0.2, Voice::Tick)}, 0.5));
    add("confirm.wav", Shot(0.6, {N(0, 0.09, 76, 0.5, Voice::Bell), N(0.09, 0.2, 81, 0.5, Voice::Bell)}));
    add("refusal.wav",
        Shot(0.4, {N(0, 0.1, 57, 0.5, Voice::Buzz), N(0.13, 0.16, 54, 0.5, Voice::Buzz)}, 0.55));
    add("coins_earned.wav",
        Shot(0.7, {N(0, 0.06, 83, 0.45, Voice::Bell), N(0.07, 0.25, 88, 0.5, Voice::Bell)}, 0.6));
    add("coins_spent.wav",
        Shot(0.6, {N(0, 0.05, 88, 0.4, Voice::Bell), N(0.06, 0.18, 83, 0.4, Voice::Bell)}, 0.5));
    add("week.wav", Shot(1.4, {N(0, 0.5, 72, 0.4, Voice::Bell), N(0.12, 0.5, 76, 0.35, Voice::Bell),
                               N(0.24, 0.7, 79, 0.35, Voice::Bell), N(0, 0.8, 48, 0.3, Voice::Bass)}));
    add("cell.wav", Shot(0.1, {N(0, 0.02, 79, 0.7, Voice::Tick)}, 0.55));
    add("colony_found.wav",
        Shot(1.0, {N(0, 0.08, 72, 0.4, Voice::Pluck), N(0.08, 0.08, 76, 0.4, Voice::Pluck),
                   N(0.16, 0.08, 79, 0.4, Voice::Pluck), N(0.24, 0.3, 84, 0.45, Voice::Bell)}));
    add("trip_end.wav", Shot(1.3, {N(0, 0.2, 67, 0.4, Voice::Pluck), N(0.22, 0.6, 72, 0.45, Voice::Pluck),
                                   N(0.22, 0.6, 48, 0.3, Voice::Bass), N(0.22, 0.6, 76, 0.25, Voice::Bell)}));
    add("house_loop.wav", HouseLoop());
    add("menu_loop.wav", MenuLoop());
    return pieces;
}

} // namespace SoundGen
