#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

// Where the sources' sounds are heard: a front end installs one; without one the game stays silent.
// A voice is one clip started once or looped; its id stays its own, so stopping a voice that already
// ended never touches a later one.
class AudioPlayer {
public:
    using Voice = int64_t;
    static constexpr Voice NO_VOICE = -1;

    virtual ~AudioPlayer() = default;
    // The clip's real length in seconds; nothing for a clip the player does not have.
    virtual std::optional<double> Length(std::string_view clip) const = 0;
    // NO_VOICE when the clip cannot sound.
    virtual Voice Start(std::string_view clip, bool loop, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void Pause(Voice voice) = 0;
    virtual void Resume(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;

    // The installed player, forgotten with the running game; null when silent.
    static AudioPlayer* Current();
    static void Set(std::shared_ptr<AudioPlayer> player);
};

// Clip lengths by name: the installed player's, else a registered one (tests), else a placeholder of
// PLACEHOLDER_LENGTH seconds.
class AudioClips {
public:
    static constexpr double PLACEHOLDER_LENGTH = 1;
    static double Length(std::string_view clip);
    static void Register(std::string_view clip, double seconds);
};

// A sound source: plays its clip with game time (looping or once) and one-shots on top, on the
// installed player if there is one; every call is recorded. Deactivating it stops the sound.
class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;
    bool mute = false;

    float volume() const { return volumeValue; }
    // Clamped to 0..1.
    void SetVolume(float value);

    // From the start of the clip; nothing plays without a clip.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(std::string_view oneShot, float volumeScale = 1);

    // True while the clip or a one-shot sounds (not while paused).
    bool isPlaying() const;
    // Seconds into the clip.
    double time() const { return position; }
    void Advance(double seconds);

    // The recent calls, oldest first: "Play music", "Pause", "UnPause", "Stop", "PlayOneShot click 1",
    // "volume 0.5". Only the last MAX_RECORDED_CALLS or more are kept, so a long play does not grow.
    static constexpr size_t MAX_RECORDED_CALLS = 256;
    const std::vector<std::string>& Calls() const { return calls; }
    void ClearCalls() { calls.clear(); }

protected:
    void OnDisable() override;
    void Update() override;

private:
    void Record(std::string call);
    // Mute counts as volume 0.
    float HeardVolume(float scale = 1) const;
    void StopVoices();

    struct OneShot {
        std::string clip;
        double remaining;
        AudioPlayer::Voice voice = AudioPlayer::NO_VOICE;
    };

    float volumeValue = 1;
    bool playing = false;
    bool paused = false;
    double position = 0;
    std::vector<OneShot> oneShots;
    std::vector<std::string> calls;
    AudioPlayer::Voice clipVoice = AudioPlayer::NO_VOICE;
    // The mute the player last heard, so a change of the field reaches it on the next frame.
    bool heardMute = false;
};

}  // namespace engine
