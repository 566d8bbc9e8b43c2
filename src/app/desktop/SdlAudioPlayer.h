#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/AudioSource.h"

struct Mix_Chunk;

namespace desktop {

// The game's sounds through SDL2_mixer: every WAV file of the folder is loaded at start-up under its
// file name without ".wav". Without an audio device the mixer opens on SDL's silent "dummy" driver, so
// the game plays on unchanged; if even that fails, one log line says the game stays silent.
class SdlAudioPlayer : public engine::AudioPlayer {
public:
    explicit SdlAudioPlayer(const std::string& folder);
    ~SdlAudioPlayer() override;
    SdlAudioPlayer(const SdlAudioPlayer&) = delete;
    SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

    std::optional<double> Length(std::string_view clip) const override;
    Voice Start(std::string_view clip, bool loop, float volume) override;
    void Stop(Voice voice) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;

    bool IsOpen() const { return open; }
    // The driver the mixer opened on, "" when closed.
    const std::string& Driver() const { return driver; }
    std::vector<std::string> Clips() const;
    // Voices of the clip handed to the mixer so far.
    int64_t Plays(std::string_view clip) const;

    // Overlapping sounds at most; a sound beyond them is left out.
    static constexpr int CHANNELS = 16;

private:
    bool Open();
    void Load(const std::string& folder);
    // The channel still playing the voice, -1 when it ended or was replaced.
    int ChannelOf(Voice voice) const;

    struct Clip {
        Mix_Chunk* chunk = nullptr;
        double seconds = 0;
        int64_t plays = 0;
    };
    bool open = false;
    bool audioStarted = false;
    std::string driver;
    std::map<std::string, Clip, std::less<>> clips;
    // The voice each channel was last given.
    std::vector<Voice> channelVoices;
    Voice nextVoice = 0;
};

}  // namespace desktop
