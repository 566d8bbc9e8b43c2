#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/FrameProbe.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A camera canvas between two probes: whatever changes what it places from wakes it, and it is placed
// at its own place in the running phase, as a canvas that never slept would be. A change by a component
// before it in the Update list is placed in that Update phase; one by a component after it, in the
// LateUpdate phase of the same frame.
TEST(CanvasSleepTest, AChangeWakesItAtItsPlaceInTheRunningPhase) {
    engine::Runtime runtime{0.25};
    engine::MainLoop& loop = runtime.Loop();
    auto* early = GameObject::Create("early")->AddComponent<test_support::FrameProbe>();
    GameObject* rig = GameObject::Create("rig");
    GameObject* cameraObject = GameObject::Create("camera", rig);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    GameObject* parent = GameObject::Create("parent");
    GameObject* root = GameObject::Create("canvas", parent);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    auto* rect = root->GetComponent<engine::RectTransform>();
    auto* late = GameObject::Create("late")->AddComponent<test_support::FrameProbe>();

    auto placed = [&] {
        const Vector3 eye = cameraObject->transform().Position();
        const float factor = scaler->scaleFactor();
        const float units = camera->WorldUnitsPerPixel() * factor;
        const Vector3 position = root->transform().Position();
        const Vector3 scale = root->transform().LossyScale();
        const float width = static_cast<float>(engine::Screen::width()) / factor;
        const float height = static_cast<float>(engine::Screen::height()) / factor;
        auto near = [](float a, float b) { return std::abs(a - b) <= 1e-3f * std::max(1.0f, std::abs(b)); };
        return near(position.x, eye.x) && near(position.y, eye.y) && near(position.z, eye.z + canvas->planeDistance) &&
               near(scale.x, units) && near(scale.y, units) && near(rect->sizeDelta().x, width) &&
               near(rect->sizeDelta().y, height) && rect->pivot().x == 0.5f && rect->pivot().y == 0.5f;
    };

    struct Case {
        const char* what;
        std::function<void()> change;
        // Placed at once, by whoever makes the change (not waiting for the canvas's place).
        bool atOnce = false;
    };
    float step = 1;
    const Case cases[] = {
        {"camera moved", [&] { cameraObject->transform().localPosition = {step, 2 * step, -10}; }},
        {"camera's parent moved", [&] { rig->transform().localPosition = {0, step, 0}; }},
        {"camera zoomed", [&] { camera->SetOrthographicSize(4 + step); }},
        {"plane distance", [&] { canvas->planeDistance = 50 + step; }},
        {"own rectangle resized by hand", [&] { rect->SetSizeDelta({step, step}); }},
        {"own pivot set by hand", [&] { rect->SetPivot({0, 0}); }},
        {"moved by hand", [&] { root->transform().localPosition = {step, 0, 0}; }},
        {"parent scaled", [&] { parent->transform().localScale = {1 + step, 2, 1}; }},
        {"reparented under a moved object",
         [&] {
             GameObject* other = GameObject::Create("other " + std::to_string(step));
             other->transform().localPosition = {3 * step, 0, 0};
             root->SetParent(other, false);
         }},
        {"scale factor", [&] { scaler->SetScaleFactor(1 + step / 10); }, true},
        {"screen resized",
         [&] { engine::Screen::SetResolution(500 + static_cast<int>(step), 900 + static_cast<int>(step)); }, true},
    };
    bool changeEarly = false;
    bool changeLate = false;
    const Case* current = nullptr;
    bool placedInUpdate = false;
    bool placedInLate = false;
    early->each = [&] {
        if (changeEarly) current->change();
    };
    late->each = [&] {
        if (changeLate) current->change();
        placedInUpdate = placed();
    };
    late->late = [&] { placedInLate = placed(); };
    for (int i = 0; i < 3; ++i) loop.RunFrame();
    for (const Case& c : cases) {
        for (bool byEarlier : {true, false}) {
            step += 1;
            SCOPED_TRACE(std::string(c.what) + (byEarlier ? ", by an earlier component" : ", by a later one"));
            // Nothing changed for a frame: it sleeps.
            loop.RunFrame();
            ASSERT_TRUE(canvas->Sleeping());
            current = &c;
            changeEarly = byEarlier;
            changeLate = !byEarlier;
            loop.RunFrame();
            changeEarly = changeLate = false;
            EXPECT_EQ(placedInUpdate, byEarlier || c.atOnce);
            EXPECT_TRUE(placedInLate);
            loop.RunFrame();
            EXPECT_TRUE(placed());
        }
    }
}

// Two canvases of one camera sleep; one wakes for a change of its own. The camera must still wake the
// other; a destroyed sleeper must not be woken.
TEST(CanvasSleepTest, SleepersOfOneCameraEachFollowItAndTheDestroyedAreForgotten) {
    engine::Runtime runtime{0.25};
    engine::MainLoop& loop = runtime.Loop();
    GameObject* cameraObject = GameObject::Create("camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    auto make = [&](const char* name) {
        GameObject* o = GameObject::Create(name);
        auto* c = o->AddComponent<engine::Canvas>();
        c->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        c->SetWorldCamera(camera);
        return c;
    };
    engine::Canvas* a = make("a");
    engine::Canvas* b = make("b");
    engine::Canvas* doomed = make("doomed");
    for (int i = 0; i < 3; ++i) loop.RunFrame();
    ASSERT_TRUE(a->Sleeping() && b->Sleeping() && doomed->Sleeping());

    a->gameObject().transform().localPosition = {5, 5, 5};
    EXPECT_FALSE(a->Sleeping());
    EXPECT_TRUE(b->Sleeping());
    loop.RunFrame();
    loop.RunFrame();
    ASSERT_TRUE(a->Sleeping());

    GameObject::Destroy(&doomed->gameObject());
    loop.RunFrame();
    loop.RunFrame();
    ASSERT_TRUE(a->Sleeping() && b->Sleeping());
    cameraObject->transform().localPosition = {1, 2, 3};
    EXPECT_FALSE(a->Sleeping());
    EXPECT_FALSE(b->Sleeping());
    loop.RunFrame();
    for (engine::Canvas* c : {a, b}) {
        const Vector3 position = c->gameObject().transform().Position();
        EXPECT_FLOAT_EQ(position.x, 1);
        EXPECT_FLOAT_EQ(position.y, 2);
        EXPECT_FLOAT_EQ(position.z, 3 + c->planeDistance);
    }
}

// Asleep in both phases: a component that sleeps in its LateUpdate is skipped in both until woken; a
// wake by a component before it in the LateUpdate phase runs its LateUpdate later in that phase, one by
// a component after it waits for the next frame, which begins with its Update.
class LateSleeper : public engine::Component {
public:
    std::vector<std::string>* order = nullptr;
    bool sleepInUpdate = false;

protected:
    void Update() override {
        order->push_back(std::to_string(engine::MainLoop::Current().FrameCount()) + " update");
        if (sleepInUpdate) Sleep();
    }
    void LateUpdate() override {
        order->push_back(std::to_string(engine::MainLoop::Current().FrameCount()) + " late");
        if (!sleepInUpdate) Sleep();
    }

private:
    void Sleep() {
        engine::SceneManager::Current().Sleep(this, std::numeric_limits<double>::infinity(),
                                              std::numeric_limits<int64_t>::max());
    }
};

TEST(SceneManagerSleepTest, ASleeperIsSkippedInBothPhasesAndWokenAtItsPlace) {
    engine::Runtime runtime{0.25};
    engine::MainLoop& loop = runtime.Loop();
    std::vector<std::string> order;
    auto* early = GameObject::Create("early")->AddComponent<test_support::FrameProbe>();
    auto* sleeper = GameObject::Create("sleeper")->AddComponent<LateSleeper>();
    sleeper->order = &order;
    auto* late = GameObject::Create("late")->AddComponent<test_support::FrameProbe>();
    auto frame = [&] { return loop.FrameCount(); };
    early->late = [&] {
        order.push_back(std::to_string(frame()) + " early");
        if (frame() == 5) engine::SceneManager::Current().Wake(sleeper);
    };
    late->late = [&] {
        order.push_back(std::to_string(frame()) + " after");
        if (frame() == 8) engine::SceneManager::Current().Wake(sleeper);
    };
    late->each = [&] {
        if (frame() == 10) {
            sleeper->sleepInUpdate = true;
            engine::SceneManager::Current().Wake(sleeper);
        }
    };
    for (int i = 0; i < 14; ++i) loop.RunFrame();
    auto mine = [&](int f) {
        std::vector<std::string> out;
        for (const auto& s : order) {
            if (s.starts_with(std::to_string(f) + " ") && !s.ends_with("early") && !s.ends_with("after")) out.push_back(s);
        }
        return out;
    };
    auto at = [&](const std::string& line) { return std::find(order.begin(), order.end(), line) - order.begin(); };
    const int first = static_cast<int>(std::stoi(order.front()));
    EXPECT_EQ(mine(first), (std::vector<std::string>{std::to_string(first) + " update", std::to_string(first) + " late"}));
    for (int f = first + 1; f < 5; ++f) EXPECT_TRUE(mine(f).empty()) << f;
    // Woken by an earlier component in LateUpdate: its LateUpdate runs later in that phase.
    EXPECT_EQ(mine(5), (std::vector<std::string>{"5 late"}));
    EXPECT_LT(at("5 early"), at("5 late"));
    EXPECT_LT(at("5 late"), at("5 after"));
    for (int f = 6; f <= 8; ++f) EXPECT_TRUE(mine(f).empty()) << f;
    // Woken after its place: the next frame, from its Update on.
    EXPECT_EQ(mine(9), (std::vector<std::string>{"9 update", "9 late"}));
    // Woken during Update after its place, it still runs that frame's LateUpdate; asleep in its next
    // Update, it misses that frame's LateUpdate.
    EXPECT_EQ(mine(10), (std::vector<std::string>{"10 late"}));
    EXPECT_EQ(mine(11), (std::vector<std::string>{"11 update"}));
    EXPECT_TRUE(mine(12).empty());
    // Destroyed while asleep, it is no longer counted as a sleeper.
    ASSERT_EQ(engine::SceneManager::Current().Sleepers(), 1u);
    GameObject::Destroy(&sleeper->gameObject());
    EXPECT_EQ(engine::SceneManager::Current().Sleepers(), 0u);
    loop.RunFrame();
}

}  // namespace
