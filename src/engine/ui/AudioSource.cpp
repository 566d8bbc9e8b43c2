#include "engine/ui/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/ui/Format.h"
#include "engine/ui/UiState.h"

namespace engine {
namespace {
struct ClipLengths {
    std::map<std::string, double, std::less<>> lengths;
};
}  // namespace

double AudioClips::Length(std::string_view clip) {
    auto& lengths = detail::UiState<ClipLengths>().lengths;
    auto it = lengths.find(clip);
    return it == lengths.end() ? PLACEHOLDER_LENGTH : it->second;
}

void AudioClips::Register(std::string_view clip, double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        Log::Warning("Audio clip '" + std::string(clip) + "': length " + std::to_string(seconds) +
                     " refused");
        return;
    }
    detail::UiState<ClipLengths>().lengths[std::string(clip)] = seconds;
}

void AudioSource::Record(std::string call) {
    // Dropped in halves, so trimming costs little per call.
    if (calls.size() >= 2 * MAX_RECORDED_CALLS) calls.erase(calls.begin(), calls.begin() + MAX_RECORDED_CALLS);
    calls.push_back(std::move(call));
}

void AudioSource::SetVolume(float value) {
    volumeValue = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    Record("volume " + detail::ShortNumber(volumeValue));
}

void AudioSource::Play() {
    Record("Play " + clip);
    position = 0;
    paused = false;
    playing = !clip.empty();
}

void AudioSource::Pause() {
    Record("Pause");
    if (playing) paused = true;
}

void AudioSource::UnPause() {
    Record("UnPause");
    paused = false;
}

void AudioSource::Stop() {
    Record("Stop");
    playing = false;
    paused = false;
    position = 0;
    oneShots.clear();
}

void AudioSource::PlayOneShot(std::string_view oneShot, float volumeScale) {
    Record("PlayOneShot " + std::string(oneShot) + " " + detail::ShortNumber(volumeScale));
    if (!oneShot.empty()) oneShots.push_back({std::string(oneShot), AudioClips::Length(oneShot)});
}

bool AudioSource::isPlaying() const {
    return (playing && !paused) || !oneShots.empty();
}

void AudioSource::Advance(double seconds) {
    if (!(seconds > 0)) return;
    if (playing && !paused) {
        double length = AudioClips::Length(clip);
        position += seconds;
        if (position >= length) {
            if (loop) {
                position = std::fmod(position, length);
            } else {
                playing = false;
                position = 0;
            }
        }
    }
    for (auto& s : oneShots) s.remaining -= seconds;
    std::erase_if(oneShots, [](const OneShot& s) { return s.remaining <= 0; });
}

void AudioSource::Update() {
    if (MainLoop* loop = MainLoop::CurrentOrNull()) Advance(loop->DeltaTime());
}

void AudioSource::OnDisable() {
    playing = false;
    paused = false;
    position = 0;
    oneShots.clear();
}

}  // namespace engine
