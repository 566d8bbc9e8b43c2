/*
 * Plays scripted scene changes twice, once with every renderer checked each frame and once without
 * that, and demands the same log from both. Loggers on the figures write what they hear into a
 * shared list, and state lines are set between those events, so a late, missing, extra or
 * reordered event makes the lists differ. Each play builds a runtime and a scene of its own, so
 * nothing a step moves or turns off reaches the next play.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Sprite.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Writes what its renderers hear into one log, so that the order across figures shows.
class SeenLogger : public engine::Component, public engine::VisibilityListener {
public:
    std::vector<std::string>* log = nullptr;
    // Run when the object comes into view: a listener may move things while the check runs.
    std::function<void()> onVisible;
    void OnBecameVisible() override {
        // Logged before the callback runs, so whatever the callback sets off comes after its cause
        // in the log.
        log->push_back(gameObject().name() + " visible");
        if (onVisible) onVisible();
    }
    void OnBecameInvisible() override { log->push_back(gameObject().name() + " invisible"); }
};

// A camera on the origin (about 5.6 x 10 world units on the default screen) and figures in and out of view.
struct VisibilityScene {
    // Outlives the runtime, whose teardown is heard too.
    std::vector<std::string>& log;
    GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    engine::SkeletonAnimation* walker = nullptr;  // in view
    GameObject* parent = nullptr;                 // far right
    engine::SkeletonAnimation* child = nullptr;   // under the parent, out of view
    engine::SkeletonAnimation* far = nullptr;     // above the view
    engine::SpriteRenderer* sign = nullptr;       // just right of the view
    engine::SpriteRenderer* quiet = nullptr;      // in view, nobody listens
    std::vector<engine::Renderer*> all;

    // The position is local to the given parent: the child is placed at 0 under a parent at x 10
    // and so stands at x 10 in the world. Creation order is also the order of the digits that Note
    // writes.
    engine::SkeletonAnimation* Figure(const char* name, Vector3 at, GameObject* under = nullptr) {
        GameObject* o = GameObject::Create(name, under);
        o->transform().localPosition = at;
        auto* figure = o->AddComponent<engine::SkeletonAnimation>();
        Listen(*o);
        all.push_back(figure);
        return figure;
    }
    SeenLogger* Listen(GameObject& o) {
        auto* logger = o.AddComponent<SeenLogger>();
        // The address of a reference member is that of the vector it refers to. The loggers can
        // therefore still write when the scene is gone, which happens before the runtime ends.
        logger->log = &log;
        return logger;
    }

    explicit VisibilityScene(std::vector<std::string>& log) : log(log) {
        engine::Sprites::Register("Sprites/wide-sign", {200, 200});
        cameraObject = GameObject::Create("camera");
        cameraObject->transform().localPosition = {0, 0, -10};
        camera = cameraObject->AddComponent<engine::Camera>();
        walker = Figure("walker", {0, 0, 0});
        parent = GameObject::Create("parent");
        parent->transform().localPosition = {10, 0, 0};
        child = Figure("child", {0, 0, 0}, parent);
        far = Figure("far", {0, 8, 0});
        GameObject* signObject = GameObject::Create("sign");
        signObject->transform().localPosition = {3.5f, 0, 0};
        sign = signObject->AddComponent<engine::SpriteRenderer>();
        // This name is never registered, so it gets the placeholder size of 100 x 100, one world
        // unit. Centred on 3.5 it begins at 3.0, just past the view's right edge at about 2.8. The
        // wide sign is two units across and begins at 2.5, so swapping the sprite alone brings it
        // into view.
        sign->sprite = engine::Sprites::Load("Sprites/narrow-sign");
        Listen(*signObject);
        all.push_back(sign);
        GameObject* quietObject = GameObject::Create("quiet");
        quietObject->transform().localPosition = {0, 1, 0};
        quiet = quietObject->AddComponent<engine::SpriteRenderer>();
        all.push_back(quiet);
    }

    // Writes a line such as "changed: 0 0 1 0 1", one digit per renderer in the order walker,
    // child, far, sign, quiet. The colon tells these lines from events, so object names in the
    // scene must not contain one.
    void Note(const char* what) {
        std::string line = what;
        line += ":";
        for (engine::Renderer* r : all) line += r->isVisible() ? " 1" : " 0";
        log.push_back(line);
    }
};

// Steps run in order on one scene and build on each other; the name labels a failure.
struct VisibilityCase {
    const char* name;
    // Each step is followed by two frames.
    std::vector<std::function<void(VisibilityScene&)>> steps;
};

std::vector<std::string> PlayVisibilityCase(const VisibilityCase& c, bool everyFrame) {
    std::vector<std::string> log;
    engine::Runtime runtime{0.25};
    // Set before the first frame, so that the whole play, its start included, runs in one mode.
    engine::Renderer::CheckEveryRendererEachFrame(everyFrame);
    VisibilityScene scene(log);
    runtime.Loop().RunFrame();
    scene.Note("start");
    // The first frame after a step takes in the change. The second has no new step before it, so
    // it shows events that come a frame late or are told twice.
    for (const auto& step : c.steps) {
        step(scene);
        runtime.Loop().RunFrame();
        scene.Note("changed");
        runtime.Loop().RunFrame();
        scene.Note("steady");
    }
    // The explicit copy is taken before the locals are destroyed, so what the loggers hear during
    // teardown goes into the local list and not into the result. With a plain return of log, the
    // compiler may build it directly in the result, and teardown events would then appear there.
    return std::vector<std::string>(log);
}

TEST(VisibilityChangesTest, EveryChangeIsHeardAsAFullCheckHearsIt) {
    const std::vector<VisibilityCase> cases = {
        {"figure moved",
         {[](VisibilityScene& s) {
              s.walker->transform().localPosition = {6, 0, 0};
          },
          [](VisibilityScene& s) {
              s.walker->transform().localPosition = {0, 0, 0};
          }}},
        {"parent moved", {[](VisibilityScene& s) {
             s.parent->transform().localPosition = {0, 0, 0};
         }}},
        {"parent scaled", {[](VisibilityScene& s) {
             // The child stays centred on x 10, but a width of 16 spans 2 to 18 and passes the
             // view's edge at about 2.8.
             s.parent->transform().localScale = {16, 1, 1};
         }}},
        {"new parent", {[](VisibilityScene& s) { s.walker->gameObject().SetParent(s.parent, false); }}},
        {"size",
         {[](VisibilityScene& s) {
              s.far->size = {1, 8};
          },
          [](VisibilityScene& s) {
              s.far->size = {1, 1};
          }}},
        {"scale fields",
         {[](VisibilityScene& s) { s.far->scaleY = -8; }, [](VisibilityScene& s) { s.child->scaleX = 16; }}},
        {"sprite",
         {[](VisibilityScene& s) { s.sign->sprite = engine::Sprites::Load("Sprites/wide-sign"); },
          [](VisibilityScene& s) { s.sign->sprite = nullptr; }}},
        {"camera moved", {[](VisibilityScene& s) {
             // The view now spans y 3 to 13, so one move drops the walker and takes in the far
             // figure.
             s.cameraObject->transform().localPosition = {0, 8, -10};
         }}},
        {"camera zoomed",
         {[](VisibilityScene& s) { s.camera->SetOrthographicSize(12); },
          [](VisibilityScene& s) { s.camera->SetOrthographicSize(0.25f); }}},
        {"screen resized", {[](VisibilityScene&) { engine::Screen::SetResolution(2000, 1000); }}},
        {"listener added", {[](VisibilityScene& s) { s.Listen(s.quiet->gameObject()); }}},
        {"listener removed and back",
         {[](VisibilityScene& s) { GameObject::Destroy(s.walker->gameObject().GetComponent<SeenLogger>()); },
          [](VisibilityScene& s) {
              s.walker->transform().localPosition = {6, 0, 0};
          },
          [](VisibilityScene& s) { s.Listen(s.walker->gameObject()); }}},
        {"camera moved while unheard",
         {[](VisibilityScene& s) { GameObject::Destroy(s.walker->gameObject().GetComponent<SeenLogger>()); },
          [](VisibilityScene& s) {
              // Nobody hears the walker while the camera leaves it. The listener added in the next
              // step must then hear just what a full check would tell it.
              s.cameraObject->transform().localPosition = {0, 8, -10};
          },
          [](VisibilityScene& s) { s.Listen(s.walker->gameObject()); }}},
        {"camera moved while off",
         {[](VisibilityScene& s) { s.far->SetEnabled(false); },
          [](VisibilityScene& s) {
              // The far figure is off while the view moves onto it, so turning it on has to
              // compare it with where the camera is now, not with where it was.
              s.cameraObject->transform().localPosition = {0, 8, -10};
          },
          [](VisibilityScene& s) { s.far->SetEnabled(true); }}},
        {"renderer off and on",
         {[](VisibilityScene& s) { s.walker->SetEnabled(false); },
          [](VisibilityScene& s) { s.walker->SetEnabled(true); },
          [](VisibilityScene& s) {
              // Off and on between two frames: no frame ever runs with the walker off, unlike in
              // the two steps before.
              s.walker->SetEnabled(false);
              s.walker->SetEnabled(true);
          }}},
        {"moved while off",
         {[](VisibilityScene& s) {
              s.walker->SetEnabled(false);
              s.far->SetEnabled(false);
          },
          [](VisibilityScene& s) {
              // The two figures swap sides of the view's edge while off, so what was known of them
              // before is wrong for both when they come back.
              s.walker->transform().localPosition = {6, 0, 0};
              s.far->transform().localPosition = {0, 0, 0};
          },
          [](VisibilityScene& s) {
              s.walker->SetEnabled(true);
              s.far->SetEnabled(true);
          }}},
        {"object off and on",
         {[](VisibilityScene& s) { s.walker->gameObject().SetActive(false); },
          [](VisibilityScene& s) { s.parent->SetActive(false); },
          [](VisibilityScene& s) {
              // Moved while inactive, so the child has a new world position by the time its parent
              // turns it on again.
              s.parent->transform().localPosition = {0, 0, 0};
              s.parent->SetActive(true);
              s.walker->gameObject().SetActive(true);
          }}},
        {"new camera",
         {[](VisibilityScene&) {
              GameObject* second = GameObject::Create("second camera");
              // Stands in front of the child at x 10. The next step turns the first camera off,
              // which leaves this one alone.
              second->transform().localPosition = {10, 0, -10};
              second->AddComponent<engine::Camera>();
          },
          [](VisibilityScene& s) { s.camera->SetEnabled(false); }}},
        {"told from outside", {[](VisibilityScene& s) {
             // Both calls contradict the camera, since the walker is in view and the far figure is
             // not. The frames that follow must settle this alike in both modes.
             s.walker->SetVisible(false);
             s.far->SetVisible(true);
         }}},
        {"moved by a listener", {[](VisibilityScene& s) {
             // The walker is checked before the far figure, the sign after it.
             s.far->gameObject().GetComponent<SeenLogger>()->onVisible = [&s] {
                 s.walker->transform().localPosition = {6, 0, 0};
                 s.sign->transform().localPosition = {0, 0, 0};
             };
             // Brings the far figure into view, which sets off the callback above in the middle of
             // a check.
             s.far->transform().localPosition = {0, 0, 0};
         }}},
    };
    for (const VisibilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> full = PlayVisibilityCase(c, true);
        const std::vector<std::string> followed = PlayVisibilityCase(c, false);
        EXPECT_EQ(followed, full);
        // Every case makes something come into or leave view after the start.
        size_t events = 0;
        bool started = false;
        for (const std::string& line : full) {
            // Only lines without a colon are events. In "figure moved" the walker leaves and
            // returns after the start line, which gives 2; its first appearance comes before that
            // line and does not count. Without this a case that changes nothing would pass by
            // comparing two quiet logs.
            if (started) events += line.find(':') == std::string::npos;
            started = started || line.rfind("start:", 0) == 0;
        }
        EXPECT_GT(events, 0u);
    }
}

}  // namespace
