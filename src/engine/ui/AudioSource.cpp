/*
 * Keeps the playback state of each source in game time and mirrors it onto the installed player
 * when there is one. Advance moves the clip position and the one-shots' remaining seconds, so
 * isPlaying and time give answers in a silent game too. Voice ids are used only to pass stops,
 * pauses and volumes on to the player. The installed player and the registered clip lengths are
 * shared by all sources through UiState.
 */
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
struct InstalledPlayer {
    std::shared_ptr<AudioPlayer> player;
};
}  // namespace

AudioPlayer* AudioPlayer::Current() { return detail::UiState<InstalledPlayer>().player.get(); }

void AudioPlayer::Set(std::shared_ptr<AudioPlayer> player) {
    detail::UiState<InstalledPlayer>().player = std::move(player);
}

double AudioClips::Length(std::string_view clip) {
    // A player that lacks the clip, or gives a length that is not positive, falls through to the
    // registered lengths.
    if (const AudioPlayer* player = AudioPlayer::Current()) {
        if (std::optional<double> seconds = player->Length(clip); seconds && *seconds > 0) return *seconds;
    }
    auto& lengths = detail::UiState<ClipLengths>().lengths;
    auto it = lengths.find(clip);
    return it == lengths.end() ? PLACEHOLDER_LENGTH : it->second;
}

void AudioClips::Register(std::string_view clip, double seconds) {
    // The negated comparison also refuses NaN. Advance relies on positive lengths, since it takes
    // the position modulo the length.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        Log::Warning("Audio clip '" + std::string(clip) + "': length " + std::to_string(seconds) +
                     " refused");
        return;
    }
    detail::UiState<ClipLengths>().lengths[std::string(clip)] = seconds;
}

// At 512 kept calls the oldest 256 go before the new one is added, which leaves 257.
void AudioSource::Record(std::string call) {
    // Dropped in halves, so trimming costs little per call.
    if (calls.size() >= 2 * MAX_RECORDED_CALLS) calls.erase(calls.begin(), calls.begin() + MAX_RECORDED_CALLS);
    calls.push_back(std::move(call));
}

// A scale may be negative or above 1, so the product is clamped: volume 0.5 with scale 3 gives 1.
// A NaN scale counts as 0.
float AudioSource::HeardVolume(float scale) const {
    if (mute) return 0;
    const float v = volumeValue * (std::isnan(scale) ? 0.0f : scale);
    return std::clamp(v, 0.0f, 1.0f);
}

// Leaves the one-shot entries in place with their old ids, so callers clear the list right
// afterwards.
void AudioSource::StopVoices() {
    AudioPlayer* player = AudioPlayer::Current();
    if (player && clipVoice != AudioPlayer::NO_VOICE) player->Stop(clipVoice);
    clipVoice = AudioPlayer::NO_VOICE;
    for (const OneShot& s : oneShots) {
        if (player && s.voice != AudioPlayer::NO_VOICE) player->Stop(s.voice);
    }
}

void AudioSource::SetVolume(float value) {
    volumeValue = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    Record("volume " + detail::ShortNumber(volumeValue));
    // Only the clip's voice follows; one-shots keep the volume they started with.
    if (AudioPlayer* player = AudioPlayer::Current(); player && clipVoice != AudioPlayer::NO_VOICE)
        player->SetVolume(clipVoice, HeardVolume());
}

void AudioSource::Play() {
    Record("Play " + clip);
    position = 0;
    paused = false;
    playing = !clip.empty();
    AudioPlayer* player = AudioPlayer::Current();
    if (!player) return;
    // A restart replaces the clip's voice; one-shots go on.
    if (clipVoice != AudioPlayer::NO_VOICE) player->Stop(clipVoice);
    // Start already gets the muted volume, so Update need not send it again.
    heardMute = mute;
    clipVoice = playing ? player->Start(clip, loop, HeardVolume()) : AudioPlayer::NO_VOICE;
}

void AudioSource::Pause() {
    Record("Pause");
    if (!playing) return;
    paused = true;
    if (AudioPlayer* player = AudioPlayer::Current(); player && clipVoice != AudioPlayer::NO_VOICE)
        player->Pause(clipVoice);
}

void AudioSource::UnPause() {
    Record("UnPause");
    paused = false;
    if (AudioPlayer* player = AudioPlayer::Current(); player && clipVoice != AudioPlayer::NO_VOICE)
        player->Resume(clipVoice);
}

void AudioSource::Stop() {
    Record("Stop");
    StopVoices();
    playing = false;
    paused = false;
    position = 0;
    oneShots.clear();
}

void AudioSource::PlayOneShot(std::string_view oneShot, float volumeScale) {
    Record("PlayOneShot " + std::string(oneShot) + " " + detail::ShortNumber(volumeScale));
    if (oneShot.empty()) return;
    AudioPlayer* player = AudioPlayer::Current();
    const AudioPlayer::Voice voice = player ? player->Start(oneShot, false, HeardVolume(volumeScale)) : AudioPlayer::NO_VOICE;
    // Kept even without a voice, so a silent one-shot still counts as playing for its length.
    oneShots.push_back({std::string(oneShot), AudioClips::Length(oneShot), voice});
}

bool AudioSource::isPlaying() const {
    return (playing && !paused) || !oneShots.empty();
}

void AudioSource::Advance(double seconds) {
    // Also turns away NaN, which would otherwise stick in the position.
    if (!(seconds > 0)) return;
    if (playing && !paused) {
        double length = AudioClips::Length(clip);
        position += seconds;
        if (position >= length) {
            if (loop) {
                // Carries the overshoot into the next round: 1.5 s into a 2 s clip, a step of 1 s
                // gives 0.5, and a step spanning several rounds works too.
                position = std::fmod(position, length);
            } else {
                playing = false;
                position = 0;
            }
        }
    }
    // One-shots run down even while the clip is paused.
    for (auto& s : oneShots) s.remaining -= seconds;
    std::erase_if(oneShots, [](const OneShot& s) { return s.remaining <= 0; });
}

void AudioSource::Update() {
    if (MainLoop* loop = MainLoop::CurrentOrNull()) Advance(loop->DeltaTime());
    if (mute != heardMute) {
        heardMute = mute;
        if (AudioPlayer* player = AudioPlayer::Current(); player && clipVoice != AudioPlayer::NO_VOICE)
            player->SetVolume(clipVoice, HeardVolume());
    }
}

// Does what Stop does but records nothing, as the game made no call.
void AudioSource::OnDisable() {
    StopVoices();
    playing = false;
    paused = false;
    position = 0;
    oneShots.clear();
}

}  // namespace engine
