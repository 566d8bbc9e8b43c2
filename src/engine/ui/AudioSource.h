#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

// Clip lengths by name. Headless every clip is a placeholder of PLACEHOLDER_LENGTH seconds unless a
// length was registered (front end, tests).
class AudioClips {
public:
    static constexpr double PLACEHOLDER_LENGTH = 1;
    static double Length(std::string_view clip);
    static void Register(std::string_view clip, double seconds);
};

// A headless sound source: plays its clip with game time (looping or once) and one-shots on top; every
// call is recorded. Deactivating it stops the sound.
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

    struct OneShot {
        std::string clip;
        double remaining;
    };

    float volumeValue = 1;
    bool playing = false;
    bool paused = false;
    double position = 0;
    std::vector<OneShot> oneShots;
    std::vector<std::string> calls;
};

}  // namespace engine
