/*
 * Builds the funnel with its three fruit streams and plays them out of phase over a given time.
 * GlimberryFunnelControl passes the animation on to the GlimberryStreamControl it creates below
 * its container, so hiding the container hides the streams too, while the pipe hangs beside the
 * container and is switched separately. Both Build functions store weak references, and the
 * animation calls skip streams that are gone.
 */
#include "entities/views/GlimberryFunnelControl.h"

#include "engine/ui/Animator.h"
#include "entities/views/AnimationSpeed.h"
#include "entities/views/ViewSprites.h"
#include "ui/views/widgets/PrincipalSkinner.h"

namespace game {

void GlimberryStreamControl::DoStreamAnimation(float seconds) {
    // Each stream starts a sixth of the clip after the one before.
    const float offsets[] = {0.0f, -1.0f / 6.0f, -1.0f / 3.0f};
    const engine::WeakRef<engine::GameObject>* streams[] = {&stream1, &stream2, &stream3};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* stream = streams[i]->get();
        engine::Animator* animator = stream ? stream->GetComponent<engine::Animator>() : nullptr;
        if (!animator) continue;
        // SpeedFor relates the clip's length to the wanted seconds; the speed is set first so that
        // the clip starts with it.
        animator->SetSpeed(SpeedFor(STREAM_CLIP_SECONDS, seconds));
        animator->Play(STREAM_STATE, 0, offsets[i]);
    }
}

GlimberryStreamControl* GlimberryStreamControl::Build(engine::GameObject& root) {
    auto* control = root.AddComponent<GlimberryStreamControl>();
    engine::WeakRef<engine::GameObject>* streams[] = {&control->stream1, &control->stream2, &control->stream3};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* stream = engine::GameObject::Create("Stream" + std::to_string(i + 1), &root);
        // The factor (i - 1) centres the row on the root, giving x positions of -0.06, 0 and 0.06
        // for Stream1 to Stream3.
        stream->transform().localPosition = {0.06f * static_cast<float>(i - 1), 0, 0};
        stream->AddComponent<engine::Animator>()->AddState(STREAM_STATE, STREAM_CLIP_SECONDS);
        engine::SpriteRenderer* slot = views::AddSprite(*stream, "Factory/glimberry_stream", {0.04f, 0.15f});
        // The skinners are gathered here so that the factory view can give the streams its skin.
        control->streamSkinners.push_back(views::AddSkinner(*stream, slot, "Factory/glimberry_stream_"));
        *streams[i] = stream;
    }
    return control;
}

void GlimberryFunnelControl::DoStreamAnimation(float seconds) {
    if (GlimberryStreamControl* streams = streamControl.get()) streams->DoStreamAnimation(seconds);
}

void GlimberryFunnelControl::ShowPipe(bool show) { views::SetActive(pipe, show); }
void GlimberryFunnelControl::Show(bool show) { views::SetActive(container, show); }

GlimberryFunnelControl* GlimberryFunnelControl::Build(engine::GameObject& root) {
    auto* funnel = root.AddComponent<GlimberryFunnelControl>();
    engine::GameObject* container = engine::GameObject::Create("Container", &root);
    funnel->container = container;
    views::AddSprite(*container, "Factory/funnel", {0.3f, 0.2f}, {0.85f, 0.3f, 0.55f, 1});
    engine::GameObject* streams = engine::GameObject::Create("Streams", container);
    streams->transform().localPosition = {0, -0.15f, 0};
    funnel->streamControl = GlimberryStreamControl::Build(*streams);
    engine::GameObject* pipe = engine::GameObject::Create("Pipe", &root);
    pipe->transform().localPosition = {0.3f, -0.15f, 0};
    views::AddSprite(*pipe, "Factory/funnel_pipe", {0.3f, 0.05f}, {0.5f, 0.5f, 0.55f, 1});
    funnel->pipe = pipe;
    return funnel;
}

}  // namespace game
