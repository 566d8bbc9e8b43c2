/*
 * Plays loaded WAV clips on SDL2_mixer channels and lets callers steer each sound by a voice
 * number instead of a channel. The constructor opens the mixer before it loads, because a clip's
 * length is worked out from the format the mixer opened with. Start notes the new voice in
 * channelVoices at its channel's index. Stop, Pause, Resume and SetVolume look the voice up there
 * through ChannelOf, so on a sound that has ended they do nothing.
 */
#include "app/desktop/SdlAudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace desktop {

SdlAudioPlayer::SdlAudioPlayer(const std::string& folder) {
    if (!Open()) return;
    Load(folder);
}

SdlAudioPlayer::~SdlAudioPlayer() {
    if (open) {
        // The order matters: channels stop reading the chunks before these are freed, and the
        // chunks go before the mixer closes.
        Mix_HaltChannel(-1);
        for (auto& [name, clip] : clips) Mix_FreeChunk(clip.chunk);
        Mix_CloseAudio();
    }
    if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioPlayer::Open() {
    auto start = [&]() -> bool {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            // Subsystem starts are counted, so a failed open gives back the one made just above.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        return true;
    };
    bool started = start();
    if (!started) {
        // No sound card (a server, a container): the silent driver keeps every sound's timing.
        const std::string reason = SDL_GetError();
        // The override priority wins over a driver named in the environment. The reason was copied
        // first because the second attempt can replace SDL's error text.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        started = start();
#if SDL_VERSION_ATLEAST(2, 24, 0)
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
#endif
        if (!started) {
            engine::Log::Warning("Sound off: no audio device (" + reason + ") and no silent driver (" +
                                 SDL_GetError() + ")");
            return false;
        }
        engine::Log::Info("Sound: no audio device (" + reason + "), played on the silent dummy driver");
    }
    audioStarted = true;
    open = true;
    const char* name = SDL_GetCurrentAudioDriver();
    driver = name ? name : "";
    Mix_AllocateChannels(CHANNELS);
    channelVoices.assign(CHANNELS, NO_VOICE);
    return true;
}

void SdlAudioPlayer::Load(const std::string& folder) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // 44100 Hz in 16-bit stereo gives 44100 * 2 * 2 = 176400 bytes a second, so a chunk of 88200
    // bytes lasts 0.5 seconds. Mix_LoadWAV converts clips to the opened format, which makes one
    // rate fit them all.
    const double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);

    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".wav") files.push_back(entry.path());
    }
    // A folder that cannot be opened gives an empty iteration, so the error shows only here.
    if (ec) {
        engine::Log::Warning("Sound: no clips, the folder " + folder + " cannot be read: " + ec.message());
        return;
    }
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
        if (!chunk || chunk->alen == 0 || !(bytesPerSecond > 0)) {
            engine::Log::Warning("Sound: " + path.string() + " not loaded: " + (chunk ? "empty" : Mix_GetError()));
            if (chunk) Mix_FreeChunk(chunk);
            continue;
        }
        clips[path.stem().string()] = Clip{chunk, chunk->alen / bytesPerSecond, 0};
    }
    engine::Log::Info("Sound: " + std::to_string(clips.size()) + " clips from " + folder + " on the " + driver +
                      " audio driver");
}

std::vector<std::string> SdlAudioPlayer::Clips() const {
    std::vector<std::string> names;
    for (const auto& entry : clips) names.push_back(entry.first);
    return names;
}

int64_t SdlAudioPlayer::Plays(std::string_view clip) const {
    auto it = clips.find(clip);
    return it == clips.end() ? 0 : it->second.plays;
}

std::optional<double> SdlAudioPlayer::Length(std::string_view clip) const {
    auto it = clips.find(clip);
    if (it == clips.end()) return std::nullopt;
    return it->second.seconds;
}

namespace {
int MixerVolume(float volume) {
    // NaN would pass through the clamp and has no defined rounding, so it becomes silence.
    // Otherwise 0.5 gives 64 of the mixer's 128.
    if (std::isnan(volume)) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

engine::AudioPlayer::Voice SdlAudioPlayer::Start(std::string_view clip, bool loop, float volume) {
    if (!open) return NO_VOICE;
    auto it = clips.find(clip);
    if (it == clips.end()) return NO_VOICE;
    // Channel -1 asks for a free one and never cuts off a playing sound; with none free the call
    // returns -1.
    const int channel = Mix_PlayChannel(-1, it->second.chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= CHANNELS) return NO_VOICE;
    // A channel keeps its volume from one sound to the next, so each start sets it anew.
    Mix_Volume(channel, MixerVolume(volume));
    ++it->second.plays;
    const Voice voice = nextVoice++;
    channelVoices[static_cast<size_t>(channel)] = voice;
    return voice;
}

int SdlAudioPlayer::ChannelOf(Voice voice) const {
    if (voice == NO_VOICE) return -1;
    for (size_t c = 0; c < channelVoices.size(); ++c) {
        // An ended sound leaves its number in the table, hence the check with the mixer. Paused
        // channels still count as playing, so Resume can find them.
        if (channelVoices[c] == voice) return Mix_Playing(static_cast<int>(c)) ? static_cast<int>(c) : -1;
    }
    return -1;
}

void SdlAudioPlayer::Stop(Voice voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudioPlayer::Pause(Voice voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlAudioPlayer::Resume(Voice voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlAudioPlayer::SetVolume(Voice voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

}  // namespace desktop
