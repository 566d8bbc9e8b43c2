/*
 * Checks the parts of the world that games query or listen to: colliders, renderers, sprites,
 * skeletons and sound. Time moves only when a test runs a frame or advances the loop, and contacts
 * are looked for only when asked, so each expected list follows exactly from the calls before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Physics2D.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Sprite.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

class WorldTest : public ::testing::Test {
protected:
    // Places a box centred on the given point. The size is local, so a scale set later on the
    // transform stretches it.
    static engine::BoxCollider2D* Box(const char* name, Vector3 at, Vector2 size) {
        GameObject* o = GameObject::Create(name);
        o->transform().localPosition = at;
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->size = size;
        return box;
    }
    engine::Runtime runtime{0.25};
};

// One list takes both visibility and contact events, so their order and number can be compared in
// one go.
class Listener : public engine::Component,
                 public engine::VisibilityListener,
                 public engine::CollisionListener2D {
public:
    std::vector<std::string> heard;
    void OnBecameVisible() override { heard.push_back("visible"); }
    void OnBecameInvisible() override { heard.push_back("invisible"); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        heard.push_back("hit " + c.gameObject->name());
    }
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        heard.push_back("trigger " + other.gameObject().name());
    }
};

TEST_F(WorldTest, PointQueriesFindTheTopmostCollider) {
    engine::BoxCollider2D* back = Box("back", {0, 0, 1}, {4, 4});
    engine::BoxCollider2D* front = Box("front", {1, 0, 0}, {2, 2});
    // Doubles the width to 4, so the front box covers x -1 to 3 and the back one -2 to 2. That
    // makes 2.9 a point only the front has and -1.5 one only the back has.
    front->transform().localScale = {2, 1, 1};
    EXPECT_EQ(engine::Physics2D::OverlapPoint({2.9f, 0}), front);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({-1.5f, 0}), back);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({5, 0}), nullptr);
    // Both boxes hold this point, the back one right on its edge. The front wins with the lower z.
    EXPECT_EQ(engine::Physics2D::Raycast({2, 0}).gameObject(), &front->gameObject());

    auto hit = engine::Physics2D::Raycast({-10, 0.5f}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, back);
    // The ray starts at x -10 and meets the back box at -2, before the front one at -1. A ray of
    // length 5 ends short of both.
    EXPECT_FLOAT_EQ(hit.distance, 8);
    EXPECT_FALSE(engine::Physics2D::Raycast({-10, 0.5f}, {1, 0}, 5));

    front->gameObject().SetActive(false);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({2, 0}), back);
}

TEST_F(WorldTest, ContactsAreToldOnceWhenTheyBegin) {
    engine::BoxCollider2D* a = Box("a", {0, 0, 0}, {1, 1});
    engine::BoxCollider2D* b = Box("b", {5, 0, 0}, {1, 1});
    b->isTrigger = true;
    auto* listener = a->gameObject().AddComponent<Listener>();
    engine::Physics2D::DetectContacts();
    b->transform().localPosition = {0.5f, 0, 0};
    engine::Physics2D::DetectContacts();
    // The boxes still overlap, but the contact is not new, so nothing is told.
    engine::Physics2D::DetectContacts();
    b->transform().localPosition = {5, 0, 0};
    // This pass finds the boxes apart, and nobody is told of the end. It lets the next overlap
    // count as a new contact, now a collision because the trigger flag is cleared.
    engine::Physics2D::DetectContacts();
    b->isTrigger = false;
    b->transform().localPosition = {0.5f, 0, 0};
    engine::Physics2D::DetectContacts();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"trigger b", "hit b"}));
}

TEST_F(WorldTest, RenderersHearWhenTheCameraSeesThem) {
    GameObject* cameraObject = GameObject::Create("camera");
    cameraObject->transform().localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    GameObject* figure = GameObject::Create("figure");
    figure->transform().localPosition = {0, 20, 0};
    auto* renderer = figure->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprites::Load("Sprites/figure");
    auto* listener = figure->AddComponent<Listener>();

    runtime.Loop().RunFrame();
    EXPECT_FALSE(renderer->isVisible());
    // The view reaches 5 units up from the camera, to 20.5, and the sprite spans 19.5 to 20.5.
    cameraObject->transform().localPosition = {0, 15.5f, -10};  // the 1 x 1 sprite reaches into view
    runtime.Loop().RunFrame();
    EXPECT_TRUE(renderer->isVisible());
    renderer->SetEnabled(false);
    runtime.Loop().RunFrame();
    camera->SetOrthographicSize(1);
    // Tells the listener directly: the renderer is off, the narrowed view ends at 16.5 and no
    // frame runs afterwards, yet "visible" is heard.
    renderer->SetVisible(true);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"visible", "invisible", "visible"}));
}

TEST_F(WorldTest, SortingOrdersShiftTogetherAndSpritesAlwaysResolve) {
    GameObject* figure = GameObject::Create("figure");
    std::vector<engine::SpriteRenderer*> parts;
    for (int order : {1, 2, 3}) {
        GameObject* part = GameObject::Create("part", figure);
        parts.push_back(part->AddComponent<engine::SpriteRenderer>());
        parts.back()->sortingOrder = order;
    }
    // An inactive part must shift with the others, or it would come back in the wrong layer; its 3
    // becomes 13.
    parts[2]->gameObject().SetActive(false);
    engine::ShiftSortingOrders(*figure, 10);
    EXPECT_EQ(parts[0]->sortingOrder, 11);
    EXPECT_EQ(parts[2]->sortingOrder, 13);

    engine::Sprites::Register("Sprites/Icons/big", {256, 128});
    auto cash = engine::Sprites::Load("Sprites/Icons/cash");
    EXPECT_EQ(cash->name, "cash");
    EXPECT_EQ(cash->size, (Vector2{100, 100}));
    EXPECT_EQ(engine::Sprites::Load("Sprites/Icons/cash"), cash);
    EXPECT_EQ(engine::Sprites::Load("Sprites/Icons/big")->size, (Vector2{256, 128}));
    // Each path is listed once, by first load. The big icon was registered first but loaded
    // second, so registering is no request. The count, by contrast, includes repeated loads.
    EXPECT_EQ(engine::Sprites::Requested(),
              (std::vector<std::string>{"Sprites/Icons/cash", "Sprites/Icons/big"}));
    EXPECT_EQ(engine::Sprites::RequestCount("Sprites/Icons/cash"), 2);
}

TEST_F(WorldTest, SkeletonPlaysTracksOnVirtualTime) {
    auto* skeleton = GameObject::Create("farmer")->AddComponent<engine::SkeletonAnimation>();
    skeleton->DefineAnimation("wave", 0.5f);
    int completions = 0;
    auto* entry = skeleton->SetAnimation(0, "wave", false);
    // Set before time advances, since the half-second animation ends within the single advance
    // below and must be counted once.
    entry->onComplete = [&](engine::SkeletonAnimation::TrackEntry&) { ++completions; };
    skeleton->SetAnimation(1, "walk", true)->timeScale = 2;
    skeleton->SetSkin("male_1");
    skeleton->SetSlotsToSetupPose();
    runtime.Loop().Advance(1.0);
    EXPECT_EQ(completions, 1);
    // The finished entry can still be read as the track's current one.
    EXPECT_TRUE(skeleton->GetCurrent(0)->complete);
    // walk has the placeholder duration of 1 s, at double speed.
    EXPECT_DOUBLE_EQ(skeleton->GetCurrent(1)->trackTime, 2.0);
    skeleton->SetEnabled(false);
    EXPECT_EQ(skeleton->Calls(),
              (std::vector<std::string>{"SetAnimation 0 wave once", "SetAnimation 1 walk loop",
                                        "SetSkin male_1", "SetSlotsToSetupPose", "enabled false"}));
    // Only DefineAnimation makes a name known. Playing "walk" works without it but does not define
    // it.
    EXPECT_TRUE(skeleton->HasAnimation("wave"));
    EXPECT_FALSE(skeleton->HasAnimation("walk"));
}

TEST_F(WorldTest, AudioPlaysForTheClipLength) {
    engine::AudioClips::Register("music", 2);
    auto* audio = GameObject::Create("audio")->AddComponent<engine::AudioSource>();
    audio->clip = "music";
    audio->Play();
    runtime.Loop().Advance(1);
    audio->Pause();
    EXPECT_FALSE(audio->isPlaying());
    // Time spent paused does not use up the clip. One second was played before, so 0.75 more
    // leaves it playing and the last 0.25 ends it at 2.
    runtime.Loop().Advance(5);
    audio->UnPause();
    runtime.Loop().Advance(0.75);
    EXPECT_TRUE(audio->isPlaying());
    runtime.Loop().Advance(0.25);
    EXPECT_FALSE(audio->isPlaying());

    audio->PlayOneShot("click");  // placeholder length 1 s
    EXPECT_TRUE(audio->isPlaying());
    runtime.Loop().Advance(1);
    EXPECT_FALSE(audio->isPlaying());
    audio->loop = true;
    // A looping clip of two seconds is still playing after ten.
    audio->Play();
    runtime.Loop().Advance(10);
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_EQ(audio->Calls(), (std::vector<std::string>{"Play music", "Pause", "UnPause",
                                                        "PlayOneShot click 1", "Play music"}));
}

TEST_F(WorldTest, AudioKeepsOnlyItsRecentCalls) {
    // A play of hours clicks many thousand times: the record stays bounded and ends with the last.
    auto* audio = GameObject::Create("audio")->AddComponent<engine::AudioSource>();
    const size_t clicks = 10 * engine::AudioSource::MAX_RECORDED_CALLS;
    for (size_t i = 0; i < clicks; ++i) audio->PlayOneShot("click" + std::to_string(i));
    // The two bounds leave room for dropping old calls in batches: the record may grow to twice
    // the limit but never falls below it once that many calls were made.
    EXPECT_GE(audio->Calls().size(), engine::AudioSource::MAX_RECORDED_CALLS);
    EXPECT_LE(audio->Calls().size(), 2 * engine::AudioSource::MAX_RECORDED_CALLS);
    EXPECT_EQ(audio->Calls().back(), "PlayOneShot click" + std::to_string(clicks - 1) + " 1");
}

}  // namespace
