// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound service: short sounds and one music loop at a time through SDL_mixer, at the
// player's volumes.
//
// Open() asks for the audio device. A headless run asks only when SDL_AUDIODRIVER names a
// driver (SDL's "disk" driver records the output into a file); with no device at all the game
// runs silent and says so once in the log. While closed every call is a no-op, so code that plays
// needs no check.
//
// Music plays on two reserved channels: a new loop fades in on one while the old one fades out
// on the other (a crossfade). Sounds and loops are read through the byte source the first time
// they are played and kept; one that cannot be read is logged once and stays silent.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Framework/Sound/SoundSettings.h"

struct Mix_Chunk;

namespace Engine::Framework::Sound {

class SoundComponent {
  public:
    using Bytes = std::vector<std::uint8_t>;
    using ByteSource = std::function<std::optional<Bytes>(const std::string& path, std::string& error)>;

    static constexpr const char* SilentLine = "the game runs silent";
    static constexpr float MusicFadeSeconds = 1.5f;
    // What closing waits at most for sounds still playing (the press on 退出 is heard).
    static constexpr int CloseWaitMilliseconds = 400;

    SoundComponent();
    ~SoundComponent();
    SoundComponent(const SoundComponent&) = delete;
    SoundComponent& operator=(const SoundComponent&) = delete;

    // True when a device was opened.
    bool Open(bool headless);
    void Close();
    bool IsOpen() const { return m_open; }
    void SetByteSource(ByteSource source) { m_source = std::move(source); }

    // A sound asked for again within RepeatMilliseconds of its start is not started twice
    // (the cells a tap opens together knock once).
    void PlaySound(const std::string& path);
    static constexpr std::uint32_t RepeatMilliseconds = 30;
    // Crossfades to the loop at `path`; the loop already playing is left alone.
    void PlayMusic(const std::string& path, float fadeSeconds = MusicFadeSeconds);
    void StopMusic(float fadeSeconds = MusicFadeSeconds);
    const std::string& CurrentMusic() const { return m_musicPath; }

    const SoundSettings& Settings() const { return m_settings; }
    void Apply(const SoundSettings& settings);

    // Every sound asked for, open or not, oldest first (at most the last 64): what tests read.
    const std::vector<std::string>& Requested() const { return m_requested; }

  private:
    Mix_Chunk* Chunk(const std::string& path);
    void ApplyVolumes();
    void Remember(const std::string& path);

    ByteSource m_source;
    SoundSettings m_settings;
    std::unordered_map<std::string, Mix_Chunk*> m_chunks;     // null: could not be read
    std::unordered_map<std::string, std::uint64_t> m_started; // SDL ticks of each sound's last start
    std::vector<std::string> m_requested;
    std::string m_musicPath;
    int m_musicChannel = -1;
    bool m_open = false;
    bool m_audioSubsystem = false;
};

} // namespace Engine::Framework::Sound
