#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Renderer.h"

namespace engine {

// A headless skeletal figure: animations play on numbered tracks, looping or once, with a time scale;
// skins are picked by name and the setup pose can be restored. Animations may be declared with their
// durations; others play with a placeholder duration, so nothing is missing at run time. Every call is
// recorded. As a renderer it hears when it comes into view.
class SkeletonAnimation : public Renderer {
public:
    static constexpr float PLACEHOLDER_DURATION = 1;

    struct TrackEntry {
        std::string animation;
        bool loop = false;
        float timeScale = 1;
        float duration = PLACEHOLDER_DURATION;
        double trackTime = 0;  // seconds
        bool complete = false;
        // Called each time a loop ends, or once when a non-looping animation reaches its end.
        std::function<void(TrackEntry&)> onComplete;
    };

    float timeScale = 1;
    BoundsField<float> scaleX{*this, 1};
    BoundsField<float> scaleY{*this, 1};
    // The figure's size in world units, for its bounds.
    BoundsField<Vector2> size{*this, Vector2{1, 1}};

    void DefineAnimation(const std::string& name, float durationSeconds);
    bool HasAnimation(std::string_view name) const;
    float AnimationDuration(std::string_view name) const;

    // The entry stays valid until the next time step after the track got another animation or was cleared.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry* GetCurrent(int track);
    void ClearTrack(int track);
    void ClearTracks();
    void SetSkin(std::string_view name);
    const std::string& skinName() const { return skin; }
    void SetToSetupPose();
    void SetSlotsToSetupPose();
    // Applies the current pose now (a render update).
    void ForceUpdate();

    void Advance(double seconds);
    Rect bounds() const override;
    // While not running the frames leave the tracks where they are (the figure stands still, drawn as
    // it is); Advance still steps them.
    void SetAnimationRunning(bool value) { running = value; }
    bool animationRunning() const { return running; }

    // "SetAnimation 0 walk loop", "SetAnimation 1 wave once", "SetSkin male_1", "SetToSetupPose",
    // "SetSlotsToSetupPose", "ClearTrack 0", "ClearTracks", "ForceUpdate", "enabled false". At least the
    // latest KEPT_CALLS calls, at most twice as many: a figure that walks for hours must not keep them all.
    static constexpr size_t KEPT_CALLS = 1024;
    const std::vector<std::string>& Calls() const { return calls; }
    void ClearCalls() { calls.clear(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Record(std::string line);

    std::map<std::string, float, std::less<>> durations;
    std::map<int, std::unique_ptr<TrackEntry>> tracks;
    std::vector<std::unique_ptr<TrackEntry>> retired;
    std::vector<int> stepTracks;
    bool stepping = false;
    bool running = true;
    std::string skin = "default";
    bool disabledByFlag = false;
    std::vector<std::string> calls;
};

}  // namespace engine
