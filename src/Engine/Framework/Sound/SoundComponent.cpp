// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/Sound/SoundComponent.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "Engine/Core/Log.h"

namespace Engine::Framework::Sound {
namespace {

// Plays effects and one looping piece of music on a fixed set of mixer channels, the first two
// kept for music. A play call records the path, then fetches the decoded chunk from a cache filled
// on first use, then starts it on a channel at the volume from the settings. Music alternates
// between its two channels so that old and new can overlap. Open must have succeeded before
// anything reaches the mixer; Close stops the channels, frees the chunks and only then gives up
// the device.
constexpr int MusicChannels = 2; // channels 0 and 1: the loop fading in and the one fading out
constexpr int Channels = 16;
constexpr std::size_t RequestsKept = 64;

// Scales 0..100 to the mixer's 0..128, multiplying first to keep the precision: 60 gives 60 * 128
// / 100 = 76.
int MixVolume(int volume, bool mute) {
    return mute ? 0 : SoundSettings::ClampVolume(volume) * MIX_MAX_VOLUME / SoundSettings::MaxVolume;
}

// Zero and negative times give 0; 1.5 seconds give 1500.
int Milliseconds(float seconds) {
    return seconds > 0 ? static_cast<int>(seconds * 1000.0f) : 0;
}

} // namespace

SoundComponent::SoundComponent() = default;

SoundComponent::~SoundComponent() {
    Close();
}

bool SoundComponent::Open(bool headless) {
    if (m_open) return true;
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (headless && !(driver && *driver)) {
        Log::Info(std::string("sound: a headless run without SDL_AUDIODRIVER; ") + SilentLine);
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("sound: no sound device (") + SDL_GetError() + "); " + SilentLine);
        return false;
    }
    // Remembered apart from m_open, because Close must release exactly what was acquired.
    m_audioSubsystem = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info(std::string("sound: no sound device (") + Mix_GetError() + "); " + SilentLine);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_audioSubsystem = false;
        return false;
    }
    Mix_AllocateChannels(Channels);
    // Reserved channels are passed over when PlaySound asks for any free one, so an effect cannot
    // take a music channel.
    Mix_ReserveChannels(MusicChannels);
    m_open = true;
    // Has to follow m_open = true, since ApplyVolumes does nothing while closed.
    ApplyVolumes();
    Log::Info(std::string("sound: playing through the ") + SDL_GetCurrentAudioDriver() + " audio driver");
    return true;
}

// Works when Open failed or was never called, and a second call finds nothing left to release, so
// the destructor can follow an explicit Close.
void SoundComponent::Close() {
    if (m_open) {
        // The last press's sound is heard out; the music is not waited for.
        for (int waited = 0; waited < CloseWaitMilliseconds; waited += 10) {
            bool playing = false;
            // Looks at the effect channels only; a loop never ends and would always use up the
            // whole wait.
            for (int c = MusicChannels; c < Channels && !playing; ++c)
                playing = Mix_Playing(c) != 0;
            if (!playing) break;
            SDL_Delay(10);
        }
        // Every channel stops before the chunks are freed, as a playing channel still reads its
        // chunk.
        Mix_HaltChannel(-1);
    }
    for (auto& [path, chunk] : m_chunks)
        if (chunk) Mix_FreeChunk(chunk);
    m_chunks.clear();
    m_started.clear();
    if (m_open) Mix_CloseAudio();
    if (m_audioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_open = m_audioSubsystem = false;
    m_musicChannel = -1;
    m_musicPath.clear();
}

Mix_Chunk* SoundComponent::Chunk(const std::string& path) {
    // A cached null counts as found, so a path that failed is neither read nor logged again until
    // Close clears the cache.
    if (auto it = m_chunks.find(path); it != m_chunks.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    std::string error;
    std::optional<Bytes> bytes = m_source ? m_source(path, error) : std::nullopt;
    if (!m_source) error = "no byte source";
    if (bytes) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        // The 1 makes the mixer close the reader. The samples are decoded into the chunk's own
        // memory, so the local bytes may go afterwards.
        chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) error = Mix_GetError();
    }
    if (!chunk) Log::Error("sound: " + path + " could not be read: " + error);
    m_chunks.emplace(path, chunk);
    return chunk;
}

void SoundComponent::Remember(const std::string& path) {
    if (m_requested.size() >= RequestsKept) m_requested.erase(m_requested.begin());
    m_requested.push_back(path);
}

void SoundComponent::PlaySound(const std::string& path) {
    Remember(path);
    if (!m_open) return;
    Mix_Chunk* chunk = Chunk(path);
    if (!chunk) return;
    const std::uint64_t now = SDL_GetTicks64();
    // A first request inserts the current time and must pass, though its difference is 0. Later
    // ones are measured from the last accepted start: 29 ms after it is skipped, 30 ms plays.
    auto [last, first] = m_started.try_emplace(path, now);
    if (!first && now - last->second < RepeatMilliseconds) return;
    last->second = now;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    // The channel is known only after the start; it is negative when no effect channel is free,
    // and the sound is then dropped.
    if (channel >= 0) Mix_Volume(channel, MixVolume(m_settings.effectsVolume, m_settings.mute));
}

void SoundComponent::PlayMusic(const std::string& path, float fadeSeconds) {
    if (path == m_musicPath) return;
    Remember(path);
    m_musicPath = path;
    if (!m_open) return;
    Mix_Chunk* chunk = Chunk(path);
    const int previous = m_musicChannel;
    if (previous >= 0) Mix_FadeOutChannel(previous, Milliseconds(fadeSeconds));
    // Takes the channel the previous loop is not on: 0 at first, then 1, 0 and so on.
    m_musicChannel = previous == 0 ? 1 : 0;
    if (!chunk) return;
    Mix_HaltChannel(m_musicChannel); // what still fades out there from two changes ago
    // Set before the fade starts, because the fade rises to the channel's volume.
    Mix_Volume(m_musicChannel, MixVolume(m_settings.musicVolume, m_settings.mute));
    Mix_FadeInChannel(m_musicChannel, chunk, -1, Milliseconds(fadeSeconds));
}

void SoundComponent::StopMusic(float fadeSeconds) {
    // With the path cleared, the same loop can be started again. m_musicChannel stays, so the next
    // loop takes the other channel while this one fades.
    m_musicPath.clear();
    if (!m_open || m_musicChannel < 0) return;
    Mix_FadeOutChannel(m_musicChannel, Milliseconds(fadeSeconds));
}

void SoundComponent::Apply(const SoundSettings& settings) {
    m_settings = settings;
    m_settings.musicVolume = SoundSettings::ClampVolume(settings.musicVolume);
    m_settings.effectsVolume = SoundSettings::ClampVolume(settings.effectsVolume);
    ApplyVolumes();
}

void SoundComponent::ApplyVolumes() {
    if (!m_open) return;
    for (int c = 0; c < Channels; ++c)
        Mix_Volume(c, c < MusicChannels ? MixVolume(m_settings.musicVolume, m_settings.mute)
                                        : MixVolume(m_settings.effectsVolume, m_settings.mute));
}

} // namespace Engine::Framework::Sound
