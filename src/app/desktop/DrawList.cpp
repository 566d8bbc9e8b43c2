/*
 * Flattens the loaded scenes and the enabled canvases into one back-to-front list of items in
 * screen pixels, and hashes such a list. CollectSprites walks the world objects and Walk the
 * canvas trees; both append to one vector and share one depth counter, which records the order of
 * the walk. On the way down an object that moves pushes its motion and pops it after its children,
 * and items pass through the motions on the stack as they are added. A final sort by layer, order
 * and depth gives the painting order.
 */
#include "app/desktop/DrawList.h"

#include "app/desktop/Motion.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"

namespace desktop {
namespace {

using engine::Rect;
using engine::Vector2;

std::string SourceOf(const engine::GameObject& object) {
    std::string path = object.name();
    const engine::GameObject* o = object.Parent();
    for (int i = 0; i < 2 && o; ++i, o = o->Parent()) path = o->name() + "/" + path;
    return path;
}

// An item with its sort keys, compared as layer, then order, then depth. Depth goes up with each
// item added, so two entries of one list never tie.
struct Ranked {
    DrawItem item;
    int layer;  // 0 world, 1 camera canvases, 2 overlays
    int order;
    int depth;
};

// Rectangles that do not meet give an empty result rather than a negative size: for 0..10 and
// 20..30, x0 is 20 and x1 is 10, and the max lifts x1 to 20, so the width is 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin());
    float y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax());
    float y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// Projects two opposite corners and sorts their coordinates, so a mirrored rectangle still has a
// positive size. The result is upright; a turn comes separately, through DrawItem's degrees.
Rect ScreenRect(const engine::RectTransform& rt, const engine::Camera* camera) {
    auto corners = rt.GetWorldCorners();
    Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// A motion that holds for everything below its object; group motions scale about the object's rectangle.
struct Moving {
    Pose pose;
    Rect group;
    bool hasGroup = false;
    // Screen pixels along x on top of the pose (a farmer walking along its floor).
    float shiftX = 0;
};

// A farmer's trip as a motion: its world offset in the camera's pixels.
bool TripMotion(const engine::GameObject& object, const engine::Camera* camera, Moving& out) {
    const Trip trip = FarmerTripOf(object);
    if (!trip.onTrip) return false;
    const engine::Vector3 at = object.transform().Position();
    const engine::Vector3 there{at.x + trip.worldDx, at.y, at.z};
    out.pose = trip.pose;
    // The difference of two projected points turns the world offset into pixels at the camera's
    // current scale.
    out.shiftX = engine::RectTransformUtility::WorldToScreenPoint(camera, there).x -
                 engine::RectTransformUtility::WorldToScreenPoint(camera, at).x;
    return true;
}

// Scales the rectangle about its pivot, then shifts it by dx and dy times the height and by shiftX
// pixels. The pivot is the bottom centre unless the pose names another. Example: a rectangle from
// y 50 to 150 with scaleY 0.9 and dy 0.1 ends up from 60 to 150.
Rect Moved(const Rect& r, const Moving& m, bool& skip) {
    skip = false;
    const Pose& p = m.pose;
    Vector2 pivot{r.center().x, r.yMin()};
    float height = r.height;
    if (p.pivot == Pose::Pivot::Centre) pivot = r.center();
    if (p.pivot == Pose::Pivot::Tip) pivot = {r.xMin(), r.yMin()};
    if (p.pivot == Pose::Pivot::Group) {
        if (m.hasGroup) {
            // What covers the whole group (a dialog's dim backdrop) stays where it is.
            if (r.xMin() <= m.group.xMin() + 1 && r.xMax() >= m.group.xMax() - 1 && r.yMin() <= m.group.yMin() + 1 &&
                r.yMax() >= m.group.yMax() - 1) {
                // ApplyMotions then passes over this motion altogether, its turn and font scaling
                // included.
                skip = true;
                return r;
            }
            // Pivot and height come from the group, so all parts of a dialog scale about one point
            // and shift by the same distance.
            pivot = m.group.center();
            height = m.group.height;
        } else {
            // World sprites push their motions without a group rectangle, so a group motion scales
            // each of them about its own centre.
            pivot = r.center();
        }
    }
    const float x0 = pivot.x + (r.xMin() - pivot.x) * p.scaleX + p.dx * height + m.shiftX;
    const float x1 = pivot.x + (r.xMax() - pivot.x) * p.scaleX + p.dx * height + m.shiftX;
    const float y0 = pivot.y + (r.yMin() - pivot.y) * p.scaleY + p.dy * height;
    const float y1 = pivot.y + (r.yMax() - pivot.y) * p.scaleY + p.dy * height;
    return Rect::MinMax(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
}

// Innermost motion first, then the ones around it.
void ApplyMotions(DrawItem& item, const std::vector<Moving>& motions) {
    for (auto it = motions.rbegin(); it != motions.rend(); ++it) {
        bool skip = false;
        const Rect before = item.rect;
        item.rect = Moved(item.rect, *it, skip);
        if (skip) continue;
        // Only a group motion takes the clip along, so a scroll view inside a dialog scales with
        // it. Under other motions the clip stays put and the moving content is cut at its fixed
        // edge.
        if (item.clipped && it->pose.pivot == Pose::Pivot::Group) item.clip = Moved(item.clip, *it, skip);
        // The font follows the height alone: a text squeezed from 40 to 36 pixels takes a 30 pixel
        // font to 27.
        if (item.kind == DrawItem::Kind::Text && before.height > 0) item.fontPixels *= item.rect.height / before.height;
        item.degrees += it->pose.degrees;
        // Turns add up, but the hinge cannot: the outermost motion that turns decides it, and
        // motions without a turn leave it alone.
        if (it->pose.degrees != 0) item.hinged = it->pose.hinged;
    }
}

struct Walk {
    std::vector<Ranked>& out;
    int& depth;
    // Objects whose rectangle clips themselves and what is below them. A ScrollRect enters its
    // viewport when it is visited itself, so this relies on parents being visited before their
    // children.
    std::unordered_set<const engine::GameObject*> viewports;
    // The motions in force, outermost first. Visit pushes at most one per object and pops it
    // before it returns.
    std::vector<Moving> motions;

    // Canvas and clip are passed by value, so a nested canvas or viewport changes them for its own
    // subtree only and siblings keep the outer ones.
    void Visit(engine::GameObject& object, engine::Canvas* canvas, bool clipped, Rect clip) {
        if (!object.activeSelf() || object.IsDestroyed()) return;
        if (auto* own = object.GetComponent<engine::Canvas>()) {
            if (!own->isActiveAndEnabled()) return;  // a disabled canvas hides what it holds
            canvas = own;
        }
        const engine::Camera* camera = canvas->EventCamera();
        for (auto& c : object.Components()) {
            if (auto* scroll = dynamic_cast<engine::ScrollRect*>(c.get()); scroll && scroll->isActiveAndEnabled()) {
                viewports.insert(&scroll->viewRect().gameObject());
            }
        }
        if (viewports.count(&object)) {
            Rect view = ScreenRect(engine::RectTransform::Of(object), camera);
            // A viewport inside another shows only what both let through.
            clip = clipped ? Intersect(clip, view) : view;
            clipped = true;
        }
        // Leaves before a motion is pushed, so the stack stays balanced; the whole subtree is kept
        // out of the list.
        if (MayMove(object) && RestsOut(object)) return;
        bool moving = false;
        if (MayMove(object)) {
            Moving trip;
            if (TripMotion(object, camera, trip)) {
                trip.group = ScreenRect(engine::RectTransform::Of(object), camera);
                trip.hasGroup = true;
                motions.push_back(trip);
                moving = true;
            } else if (Pose pose = PoseOf(object); !pose.IsRest()) {
                motions.push_back({pose, ScreenRect(engine::RectTransform::Of(object), camera), true});
                moving = true;
            }
        }
        // An object's own graphics come before its children, so at equal sorting order the lower
        // depth puts a parent behind its children.
        for (auto& c : object.Components()) {
            auto* g = dynamic_cast<engine::Graphic*>(c.get());
            if (g && g->isActiveAndEnabled()) Add(*g, *canvas, camera, clipped, clip);
        }
        for (auto& child : object.Children()) Visit(*child, canvas, clipped, clip);
        if (moving) motions.pop_back();
    }

    void Add(const engine::Graphic& g, engine::Canvas& canvas, const engine::Camera* camera, bool clipped, Rect clip) {
        DrawItem item;
        item.color = g.DrawnColor();
        if (item.color.a <= 0) return;
        item.rect = ScreenRect(g.rectTransform(), camera);
        if (item.rect.width <= 0 || item.rect.height <= 0) return;
        item.clipped = clipped;
        item.clip = clip;
        if (auto* text = dynamic_cast<const engine::Text*>(&g)) {
            item.kind = DrawItem::Kind::Text;
            item.label = text->richText ? engine::StripRichTextTags(text->text) : text->text.get();
            if (item.label.empty()) return;
            if (text->richText && text->text.find('<') != std::string::npos) item.markup = text->text;
            // Canvas units to pixels: the rectangle's drawn height over its own.
            float local = g.rectTransform().rect().height;
            // A rectangle 40 units high and drawn 60 pixels high gives 1.5, so font size 20
            // becomes 30 pixels. Without a height of its own the scale stays 1, which avoids a
            // division by zero.
            float scale = local > 0 ? item.rect.height / local : 1;
            item.fontPixels = text->fontSize * scale;
            if (text->outlineWidth > 0 && text->outlineColor.a > 0) {
                item.outlineColor = text->outlineColor;
                // The outline fades with its text: alpha 0.5 on a text at 0.5 is drawn at 0.25.
                item.outlineColor.a *= item.color.a;
                item.outlinePixels = text->outlineWidth * scale;
            }
            item.alignment = text->alignment == engine::Text::Alignment::Left     ? -1
                             : text->alignment == engine::Text::Alignment::Center ? 0
                                                                                  : 1;
        } else if (auto* image = dynamic_cast<const engine::Image*>(&g)) {
            // Without a sprite the item keeps its default kind, Fill, and is a plain area in the
            // graphic's colour.
            if (image->sprite) {
                item.kind = DrawItem::Kind::Sprite;
                item.label = image->sprite->name;
                item.spritePath = image->sprite->resourcePath;
            }
            if (image->type == engine::Image::Type::Filled) item.fill = image->fillAmount();
        }
        item.source = SourceOf(g.gameObject());
        ApplyMotions(item, motions);
        // The root canvas picks the layer, so a nested canvas can be reordered within that layer
        // but never leaves it.
        const bool overlay = canvas.rootCanvas()->EventCamera() == nullptr;
        out.push_back({std::move(item), overlay ? 2 : 1, canvas.EffectiveSortingOrder(), depth++});
    }
};

// While a belt runs a batch, bottles ride it from end to end: a row of them, one spacing on per run,
// standing on the belt's picture (the items from `first` on) and drawn just in front of it.
void AddBeltLoad(const engine::GameObject& object, std::vector<Ranked>& out, size_t first, int& depth,
                 const std::vector<Moving>& motions) {
    float run = 0;
    // The caller took `first` as the list's size before the belt added its items. If it still
    // equals the size, the belt drew nothing and out[first] would be out of range.
    if (!BeltRun(object, run) || first >= out.size()) return;
    // The belt may be drawn in several pieces, so the bottles use the rectangle around all of them
    // and go one above their highest order.
    Rect belt = out[first].item.rect;
    int order = out[first].order;
    for (size_t i = first + 1; i < out.size(); ++i) {
        const Rect& r = out[i].item.rect;
        belt = Rect::MinMax(std::min(belt.xMin(), r.xMin()), std::min(belt.yMin(), r.yMin()),
                            std::max(belt.xMax(), r.xMax()), std::max(belt.yMax(), r.yMax()));
        order = std::max(order, out[i].order);
    }
    const float spacing = belt.width / static_cast<float>(BELT_BOTTLES);
    const float size = std::min(spacing * 0.8f, belt.height * 2.2f);
    for (int k = 0; k < BELT_BOTTLES; ++k) {
        // With a spacing of 100, bottle 0 moves from 0 to 100 and bottle 1 from 100 to 200. At the
        // end of a run each stands where the next one began, so the following run starts without a
        // jump.
        const float centre = belt.xMin() + spacing * (static_cast<float>(k) + run);
        DrawItem item;
        item.kind = DrawItem::Kind::Sprite;
        // With y going up, the bottles' feet are 0.4 of the belt's height below its top edge, so
        // they stand on its surface and not on its rim.
        item.rect = Rect::MinMax(centre - size / 2, belt.yMax() - belt.height * 0.4f, centre + size / 2,
                                 belt.yMax() - belt.height * 0.4f + size);
        item.color = {1, 1, 1, 1};
        item.label = "bottle";
        item.spritePath = BOTTLE_PICTURE;
        item.source = SourceOf(object) + "/Bottle" + std::to_string(k);
        ApplyMotions(item, motions);
        out.push_back({std::move(item), 0, order + 1, depth++});
    }
}

void CollectSprites(engine::GameObject& object, const engine::Camera& camera, std::vector<Ranked>& out, int& depth,
                    std::vector<Moving>& motions) {
    if (!object.activeSelf() || object.IsDestroyed()) return;
    bool moving = false;
    if (MayMove(object)) {
        Moving trip;
        if (TripMotion(object, &camera, trip)) {
            motions.push_back(trip);
            moving = true;
        } else if (Pose pose = PoseOf(object); !pose.IsRest()) {
            motions.push_back({pose, {}, false});
            moving = true;
        }
    }
    // Marks where this object's items and those of its children begin in the list, for
    // AddBeltLoad.
    const size_t below = out.size();
    for (auto& c : object.Components()) {
        auto* r = dynamic_cast<engine::SpriteRenderer*>(c.get());
        if (!r || !r->isActiveAndEnabled() || r->color.a <= 0) continue;
        Rect b = r->bounds();
        Vector2 a = engine::ToVector2(camera.WorldToScreenPoint({b.xMin(), b.yMin(), 0}));
        Vector2 z = engine::ToVector2(camera.WorldToScreenPoint({b.xMax(), b.yMax(), 0}));
        DrawItem item;
        item.kind = DrawItem::Kind::Sprite;
        item.rect = Rect::MinMax(a.x, a.y, z.x, z.y);
        if (item.rect.width <= 0 || item.rect.height <= 0) continue;
        item.color = r->color;
        // A renderer without a sprite is still listed, under its object's name and with an empty
        // sprite path.
        item.label = r->sprite ? r->sprite->name : object.name();
        if (r->sprite) item.spritePath = r->sprite->resourcePath;
        item.source = SourceOf(object);
        ApplyMotions(item, motions);
        out.push_back({std::move(item), 0, r->sortingOrder, depth++});
    }
    for (auto& child : object.Children()) CollectSprites(*child, camera, out, depth, motions);
    if (moving) motions.pop_back();
    // Comes after the children, so their items count as part of the belt, and after the pop,
    // because the drawn rectangles already contain the belt's own motion.
    AddBeltLoad(object, out, below, depth, motions);
}

}  // namespace

std::vector<DrawItem> CollectDrawList(engine::SceneManager& scenes) {
    engine::Canvas::RefreshAll();
    std::vector<Ranked> ranked;
    int depth = 0;
    // Without a main camera the world sprites are left out, but the canvases are still collected.
    if (const engine::Camera* camera = engine::Camera::main()) {
        for (engine::Scene* scene : scenes.LoadedScenes()) {
            auto roots = scene->Roots();
            std::vector<Moving> motions;
            for (auto& root : roots) CollectSprites(*root, *camera, ranked, depth, motions);
        }
    }
    Walk walk{ranked, depth, {}, {}};
    auto canvases = engine::Canvas::Enabled();
    for (engine::Canvas* canvas : canvases) {
        // Nested canvases are reached through their root; starting a walk at them as well would
        // list their graphics twice.
        if (canvas->isRootCanvas()) walk.Visit(canvas->gameObject(), canvas, false, {});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.depth < b.depth;
    });
    std::vector<DrawItem> items;
    items.reserve(ranked.size());
    for (Ranked& r : ranked) items.push_back(std::move(r.item));
    return items;
}

// Leaves out `source`, which is not painted. A new DrawItem field that changes the picture must be
// mixed in here, or a frame in which only that field differs counts as unchanged.
uint64_t Fingerprint(const std::vector<DrawItem>& items) {
    // FNV-1a over every field that changes the picture.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            h ^= bytes[i];
            h *= 1099511628211ull;
        }
    };
    auto mixFloat = [&mix](float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        mix(&bits, sizeof bits);
    };
    for (const DrawItem& item : items) {
        int kind = static_cast<int>(item.kind);
        mix(&kind, sizeof kind);
        for (float f : {item.rect.x, item.rect.y, item.rect.width, item.rect.height, item.color.r, item.color.g,
                        item.color.b, item.color.a, item.clip.x, item.clip.y, item.clip.width, item.clip.height,
                        item.fontPixels, item.fill, item.outlineColor.r, item.outlineColor.g, item.outlineColor.b,
                        item.outlineColor.a, item.outlinePixels, item.degrees}) {
            mixFloat(f);
        }
        // The parts do not overlap: clipped is bit 0, alignment + 1 (0 to 2) fills bits 1 and 2,
        // hinged is bit 3. A clipped, centred, hinged item gives 1 + 2 + 8 = 11.
        int flags = (item.clipped ? 1 : 0) + 2 * (item.alignment + 1) + (item.hinged ? 8 : 0);
        mix(&flags, sizeof flags);
        mix(item.label.data(), item.label.size());
        // One more byte after each string marks its end; otherwise label "ab" with markup "c"
        // would hash like "a" with "bc".
        mix("", 1);
        mix(item.markup.data(), item.markup.size());
        mix("", 1);
        mix(item.spritePath.data(), item.spritePath.size());
        mix("", 1);
    }
    return h;
}

}  // namespace desktop
