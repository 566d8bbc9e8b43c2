/*
 * Steps the clocks of named animations on numbered tracks and reports their ends; no bones are
 * posed. Setting or clearing a track moves its old entry to a retired list, which a later step
 * empties, so a pointer handed out outlives the change itself. Update feeds frame time to Advance,
 * which runs the completion callbacks, and these may change the tracks.
 */
#include "engine/ui/SkeletonAnimation.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/ui/CallRecord.h"

namespace engine {

void SkeletonAnimation::Record(std::string line) {
    // Trimming waits for 2048 lines and then keeps the newest 1023, so 1024 remain with the new
    // one; the vector is shifted once per 1024 calls instead of at every call.
    if (calls.size() >= 2 * KEPT_CALLS) calls.erase(calls.begin(), calls.end() - static_cast<std::ptrdiff_t>(KEPT_CALLS) + 1);
    calls.push_back(std::move(line));
}

void SkeletonAnimation::DefineAnimation(const std::string& name, float durationSeconds) {
    // Advance divides track time by the duration, so zero or NaN must not get into the table.
    if (!(durationSeconds > 0) || !std::isfinite(durationSeconds)) {
        Log::Warning("Skeleton '" + gameObject().name() + "': animation '" + name + "' has duration " +
                     std::to_string(durationSeconds) + "; the placeholder is used");
        durationSeconds = PLACEHOLDER_DURATION;
    }
    durations[name] = durationSeconds;
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const {
    return durations.count(name) > 0;
}

float SkeletonAnimation::AnimationDuration(std::string_view name) const {
    auto it = durations.find(name);
    return it == durations.end() ? PLACEHOLDER_DURATION : it->second;
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    if (CallRecordsKept()) Record("SetAnimation " + std::to_string(track) + " " + std::string(name) +
                    (loop ? " loop" : " once"));
    auto entry = std::make_unique<TrackEntry>();
    entry->animation = std::string(name);
    entry->loop = loop;
    // Copied into the entry, so a later DefineAnimation affects only animations started after it.
    entry->duration = AnimationDuration(name);
    TrackEntry* raw = entry.get();
    auto& slot = tracks[track];
    // The old entry may be the one whose completion is running now; destroying it here would leave
    // the callback with a dangling reference.
    if (slot) retired.push_back(std::move(slot));
    slot = std::move(entry);
    return raw;
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::GetCurrent(int track) {
    auto it = tracks.find(track);
    return it == tracks.end() ? nullptr : it->second.get();
}

void SkeletonAnimation::ClearTrack(int track) {
    if (CallRecordsKept()) Record("ClearTrack " + std::to_string(track));
    if (auto it = tracks.find(track); it != tracks.end()) {
        retired.push_back(std::move(it->second));
        tracks.erase(it);
    }
}

void SkeletonAnimation::ClearTracks() {
    if (CallRecordsKept()) Record("ClearTracks");
    for (auto& [number, entry] : tracks) retired.push_back(std::move(entry));
    tracks.clear();
}

void SkeletonAnimation::SetSkin(std::string_view name) {
    if (CallRecordsKept()) Record("SetSkin " + std::string(name));
    skin = std::string(name);
}

void SkeletonAnimation::SetToSetupPose() {
    if (CallRecordsKept()) Record("SetToSetupPose");
}
void SkeletonAnimation::SetSlotsToSetupPose() {
    if (CallRecordsKept()) Record("SetSlotsToSetupPose");
}
void SkeletonAnimation::ForceUpdate() {
    if (CallRecordsKept()) Record("ForceUpdate");
}

void SkeletonAnimation::Advance(double seconds) {
    if (!(seconds > 0)) return;
    if (!retired.empty()) retired.clear();
    // The track numbers as they are now, in a list kept between frames (a completion may change the
    // tracks); a step started from a completion gets a list of its own.
    std::vector<int> nested;
    std::vector<int>& numbers = stepping ? nested : stepTracks;
    const bool outer = !stepping;
    numbers.clear();
    for (auto& [number, entry] : tracks) numbers.push_back(number);
    stepping = true;
    // Resets the flag on every way out, exceptions included. Only the outermost step does so,
    // since a nested one ends while the outer loop still walks stepTracks.
    struct Done {
        bool& flag;
        bool outer;
        ~Done() {
            if (outer) flag = false;
        }
    } done{stepping, outer};
    for (int number : numbers) {
        // Looked up afresh, since an earlier callback may have cleared or replaced the track.
        TrackEntry* entry = GetCurrent(number);
        if (!entry || (entry->complete && !entry->loop)) continue;
        double before = entry->trackTime;
        entry->trackTime += seconds * timeScale * entry->timeScale;
        double d = entry->duration;
        // A loop ends when the number of whole durations grows: with duration 1, going from 0.9 to
        // 1.1 raises it from 0 to 1. Going from 0.9 to 3.1 still reports one end.
        bool ended =
            entry->loop ? std::floor(entry->trackTime / d) > std::floor(before / d) : entry->trackTime >= d;
        if (!ended) continue;
        if (!entry->loop) entry->complete = true;
        // Called through a copy, so the callback may replace onComplete without destroying the
        // function it runs in.
        if (auto callback = entry->onComplete) {
            try {
                callback(*entry);
            } catch (const std::exception& e) {
                Log::Error("Exception in a skeleton completion of '" + gameObject().name() +
                           "': " + e.what());
            }
        }
    }
}

void SkeletonAnimation::Update() {
    if (!running) return;
    if (MainLoop* loop = MainLoop::CurrentOrNull()) Advance(loop->DeltaTime());
}

Rect SkeletonAnimation::bounds() const {
    Vector3 p;
    Vector3 s;
    transform().Placement(p, s);
    // Absolute values keep a mirrored figure's width positive: size 2 with scaleX -1 and s.x 1
    // gives 2.
    float w = std::fabs(size->x * s.x * scaleX);
    float h = std::fabs(size->y * s.y * scaleY);
    return {p.x - w / 2, p.y - h / 2, w, h};
}

void SkeletonAnimation::OnEnable() {
    Renderer::OnEnable();
    if (disabledByFlag && CallRecordsKept()) Record("enabled true");
    disabledByFlag = false;
}

void SkeletonAnimation::OnDisable() {
    // Tells the component's own flag being turned off from other reasons for the call; OnEnable
    // records a return only after the former.
    disabledByFlag = !enabled();
    if (disabledByFlag && CallRecordsKept()) Record("enabled false");
    Renderer::OnDisable();
}

}  // namespace engine
