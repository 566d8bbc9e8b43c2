#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"

namespace game {

class PrincipalSkinner;

// The three fruit streams falling into the funnel, a sixth of their clip apart.
class GlimberryStreamControl : public engine::Component {
public:
    static constexpr const char* STREAM_STATE = "glimberry_stream";
    static constexpr float STREAM_CLIP_SECONDS = 1.0f;

    engine::WeakRef<engine::GameObject> stream1, stream2, stream3;
    std::vector<engine::WeakRef<PrincipalSkinner>> streamSkinners;

    void DoStreamAnimation(float seconds);

    static GlimberryStreamControl* Build(engine::GameObject& root);
};

// The fruit feed of the blender: its container, the streams and the pipe to the blender.
class GlimberryFunnelControl : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> container;
    engine::WeakRef<GlimberryStreamControl> streamControl;
    engine::WeakRef<engine::GameObject> pipe;

    void DoStreamAnimation(float seconds);
    void ShowPipe(bool show);
    void Show(bool show);

    static GlimberryFunnelControl* Build(engine::GameObject& root);
};

}  // namespace game
