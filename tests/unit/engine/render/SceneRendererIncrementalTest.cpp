/*
 * Plays a random but seeded scene for 240 frames and demands that an incremental renderer draws,
 * quad for quad, what a full walk draws. Battle owns the scene, both renderers and the random
 * source; its frame() first changes the scene and then has both renderers draw that same state.
 * The test compares the two draw lists after each frame and stops at the first difference. Both
 * renderers live as long as the Battle, so whatever the incremental one carries over wrongly from
 * an earlier frame can show up as a differing quad.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/anim/Armature.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// At this rate the "walk" clip lasts 30 frames and "hit" 12, so the 240 frames see many clip
// positions.
constexpr float kFrame = 1.0f / 60.0f;

// Cuts a region from the top row of the texture: y is fixed at 0, and only x and the size vary.
SpritePtr cell(const TexturePtr& texture, float x, float w, float h) {
    auto s = std::make_shared<Sprite>();
    s->texture = texture;
    s->region = {x, 0.0f, w, h};
    return s;
}

// A walker's figure: a body and a swinging arm, two clips.
std::shared_ptr<ArmatureData> figure(const TexturePtr& texture) {
    auto d = std::make_shared<ArmatureData>();
    ArmaturePart body;
    body.sprite = cell(texture, 0.0f, 60.0f, 120.0f);
    body.drawOrder = 1;
    d->addPart(body);
    ArmaturePart arm;
    arm.sprite = cell(texture, 60.0f, 20.0f, 60.0f);
    arm.frames = {cell(texture, 80.0f, 20.0f, 60.0f), cell(texture, 100.0f, 20.0f, 60.0f)};
    arm.offset = {0.3f, 0.4f};
    // Parts are named by the order of addPart(): 0 is the body and 1 the arm, here and in the
    // tracks below. A part added in front would shift them all.
    arm.parent = 0;
    d->addPart(arm);
    AnimationData walk;
    walk.name = "walk";
    walk.duration = 0.5f;
    PartTrack& t = walk.track(1);
    t.rotation = {{0.0f, -30.0f}, {0.25f, 30.0f}, {0.5f, -30.0f}};
    t.sprite = {{0.0f, 0}, {0.25f, 1}};
    d->addAnimation(walk);
    AnimationData hit;
    hit.name = "hit";
    hit.duration = 0.2f;
    // Plays once, unlike "walk", so a figure also passes through the end of a clip. It stretches
    // the body and fades the arm to nothing, which changes shape and colour without touching the
    // tree.
    hit.playTimes = 1;
    hit.track(0).scale = {{0.0f, {1.0f, 1.0f}}, {0.2f, {1.3f, 0.8f}}};
    hit.track(1).alpha = {{0.0f, 1.0f}, {0.2f, 0.0f}};
    d->addAnimation(hit);
    return d;
}

// Corners and texture coordinates are compared bit by bit, with no tolerance: a result that
// differs only by rounding, or by the sign of a zero, counts as a different quad.
bool sameQuad(const Quad& a, const Quad& b) {
    return a.texture == b.texture && std::memcmp(a.corners, b.corners, sizeof a.corners) == 0 &&
           std::memcmp(a.uv, b.uv, sizeof a.uv) == 0 && a.color == b.color && a.clip == b.clip;
}

// A battle in small: items resting on a ground layer that now and then moves as a whole, walkers that
// walk, turn and swap clips under life-bar canvases, a HUD canvas that fades; objects appear, hide,
// go, change their pictures in place and change their drawing order, and the camera now and then
// follows. Each frame is drawn by an incremental renderer and by a full walk.
class Battle {
public:
    // The fixed seed makes a failing frame come back in the next run. All choices draw from this
    // one generator, so an added or removed draw changes everything that follows it.
    Battle() : rng_(20260105) {
        art_ = std::make_shared<Texture>(256, 256, "art");
        ui_ = std::make_shared<Texture>(64, 64, "ui");
        // Pictures and figure must exist before the loops below, since addItem() and addWalker()
        // hand them out.
        pictures_ = {cell(art_, 0, 30, 30), cell(art_, 30, 30, 30), cell(art_, 60, 40, 20)};
        look_ = figure(art_);
        GameObject* eye = scene_.createObject("camera");
        camera_ = eye->addComponent<Camera>();
        camera_->orthographicSize = 5.0f;
        ground_ = scene_.createObject("ground");
        crowd_ = scene_.createObject("crowd");
        for (int i = 0; i < 80; ++i)
            addItem();
        for (int i = 0; i < 24; ++i)
            addWalker();
        addHud();
        scene_.load();
    }

    // One frame's changes, then the frame drawn both ways.
    void frame(int n, DrawList& incremental, DrawList& full) {
        change(n);
        // Both renderers run in the same callback, after the same changes, so clips and positions
        // cannot move on between the two draws.
        scene_.frame(kFrame, [&] {
            incremental_.render(scene_, incremental, nullptr);
            full_.render(scene_, full, nullptr);
            culled_ += full_.culledCount();
        });
    }
    size_t culled() const { return culled_; }

private:
    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    // The count must not be zero, as it is the divisor.
    size_t pick(size_t n) { return static_cast<size_t>(rng_() % n); }
    bool chance(float p) { return uniform(0.0f, 1.0f) < p; }

    // Three pictures, one shown, as a dropped item holds its kinds.
    void addItem() {
        GameObject* item = scene_.createObject("item", ground_);
        // Spread well beyond the walkers' area, so that some items start off screen and come into
        // view when the ground or the camera moves.
        item->setLocalPosition({uniform(-14.0f, 14.0f), uniform(-8.0f, 8.0f), 0.0f});
        const size_t shown = pick(pictures_.size());
        for (size_t k = 0; k < pictures_.size(); ++k) {
            GameObject* picture = scene_.createObject("picture", item);
            auto* r = picture->addComponent<SpriteRenderer>();
            r->sprite = pictures_[k];
            // Walkers sort by 40 times their height. Starting within 4 units and moving at most
            // 0.1 a frame, one stays within 28 units over 240 frames, so its order stays within
            // 1120 of zero and above the items.
            r->sortingOrder = -2000;
            picture->setActive(k == shown);
        }
        items_.push_back(item);
    }

    void addWalker() {
        GameObject* walker = scene_.createObject("walker", crowd_);
        walker->setLocalPosition({uniform(-6.0f, 6.0f), uniform(-4.0f, 4.0f), 0.0f});
        GameObject* body = scene_.createObject("figure", walker);
        auto* a = body->addComponent<Armature>();
        a->data = look_;
        a->play("walk");
        GameObject* bar = scene_.createObject("bar", walker);
        bar->setLocalPosition({0.0f, 1.4f, 0.0f});
        // Turns the bar's sizes into world units: a width of 120 becomes 1.2.
        bar->setLocalScale({0.01f, 0.01f, 1.0f});
        auto* canvas = bar->addComponent<Canvas>();
        canvas->worldSpace = true;
        canvas->sortingOrder = 4000;
        auto* back = scene_.createObject("back", bar)->addComponent<Image>();
        back->size = {120.0f, 16.0f};
        back->color = Color{0.1f, 0.1f, 0.1f, 0.8f};
        auto* fill = scene_.createObject("fill", bar)->addComponent<Image>();
        fill->size = {112.0f, 10.0f};
        fill->sprite = cell(ui_, 0, 8, 8);
        fill->fillAmount = uniform(0.2f, 1.0f);
        walkers_.push_back({walker, a, fill});
    }

    void addHud() {
        GameObject* hud = scene_.createObject("hud");
        // No worldSpace here, unlike the life bars, so both kinds of canvas are in each frame.
        hud->addComponent<Canvas>()->sortingOrder = 10;
        hudFade_ = hud->addComponent<CanvasGroup>();
        for (int i = 0; i < 4; ++i) {
            GameObject* o = scene_.createObject("icon", hud);
            o->setLocalPosition({-800.0f + 120.0f * static_cast<float>(i), 450.0f, 0.0f});
            auto* image = o->addComponent<Image>();
            image->sprite = cell(ui_, 8.0f * static_cast<float>(i), 8, 8);
            hudIcons_.push_back(image);
        }
    }

    void change(int n) {
        for (Walker& w : walkers_) {
            // Entries of destroyed walkers stay in the list, and their figure and fill pointers
            // are not to be touched; the root is asked first.
            if (!w.root || w.root->isDestroyRequested()) continue;
            Vec3 p = w.root->localPosition();
            w.root->setLocalPosition({p.x + uniform(-0.1f, 0.1f), p.y + uniform(-0.1f, 0.1f), 0.0f});
            w.figure->sortingOrder = -static_cast<int>(p.y * 40.0f);  // by the feet, as the crowd sorts
            if (chance(0.05f)) w.figure->flipX = !w.figure->flipX;
            if (chance(0.03f)) w.figure->play(chance(0.5f) ? "hit" : "walk");
            if (chance(0.05f)) w.fill->fillAmount = uniform(0.0f, 1.0f);
        }
        // The same item may be picked twice in a frame, so changes can pile up before a draw.
        for (int k = 0; k < 4; ++k)
            changeItem(*items_[pick(items_.size())]);
        if (chance(0.2f)) addItem();
        if (n % 15 == 7) addWalker();  // born later: its clip runs at another moment
        if (chance(0.05f)) {
            size_t i = pick(walkers_.size());
            if (walkers_[i].root) walkers_[i].root->destroy();
        }
        // Comes 10 times in 240 frames, at 12, 37 and so on to 237, and carries the ground 5 units
        // to the right in all.
        if (n % 25 == 12) {  // the whole ground shifts: every item moves through its parent only
            Vec3 g = ground_->localPosition();
            ground_->setLocalPosition({g.x + 0.5f, g.y, 0.0f});
        }
        if (n % 20 >= 10) {  // the camera follows now and then, to and fro, putting other items off screen
            // Twenty of each 80 frames move right and twenty move left: x goes out by 8 and back,
            // y by -4 and back, so the camera does not drift away.
            const float sway = n % 80 < 40 ? 0.4f : -0.4f;
            Vec3 c = camera_->gameObject().localPosition();
            camera_->gameObject().setLocalPosition({c.x + sway, c.y - 0.5f * sway, 0.0f});
        }
        if (n % 9 == 4) hudFade_->alpha = uniform(0.3f, 1.0f);
        // Changes only the order among siblings; the icon keeps its position and picture.
        if (n % 11 == 5) hudIcons_[pick(hudIcons_.size())]->gameObject().setSiblingIndex(0);
        if (n % 13 == 6) crowd_->setSiblingIndex(0);  // the whole crowd before the ground in the tree
    }

    void changeItem(GameObject& item) {
        // Any of the three pictures, often one that is not shown. A change made to a hidden
        // picture has to appear once it is shown later.
        GameObject* picture = item.child(pick(item.childCount()));
        auto* r = picture->getComponent<SpriteRenderer>();
        switch (pick(8)) {
            case 0:  // picked up and thrown elsewhere
                item.setLocalPosition({uniform(-14.0f, 14.0f), uniform(-8.0f, 8.0f), 0.0f});
                break;
            case 1:  // another kind shows
                for (size_t k = 0; k < item.childCount(); ++k)
                    item.child(k)->setActive(item.child(k) == picture);
                break;
            case 2:  // hidden
                // May leave the item with no picture at all until case 1 shows one again.
                picture->setActive(false);
                break;
            case 3:  // a new picture in place, of another size
                r->sprite = pictures_[pick(pictures_.size())];
                break;
            case 4:  // stretched or mirrored in place
                r->size = chance(0.5f) ? std::optional<Vec2>{Vec2{uniform(0.2f, 3.0f), uniform(0.2f, 3.0f)}}
                                       : std::nullopt;
                r->flipX = !r->flipX;
                break;
            case 5:  // drawn above or below the others
                r->sortingOrder = chance(0.5f) ? -1999 : -2001;
                break;
            case 6:
                // The component's own switch, apart from the object's active state in cases 1 and
                // 2; a picture needs both to be drawn.
                r->setEnabled(!r->enabled());
                break;
            // pick(8) gives 0 to 7, so this is case 7 alone, as likely as each of the others.
            default:  // turned
                picture->setLocalRotation(uniform(0.0f, 360.0f));
                r->color = Color{uniform(0.5f, 1.0f), 1.0f, 1.0f, 1.0f};
                break;
        }
    }

    // The raw pointers belong to objects under the root and are good only while it lives, which is
    // why the root is held as a Ref.
    struct Walker {
        Ref<GameObject> root;
        Armature* figure;
        Image* fill;
    };

    std::mt19937 rng_;
    Scene scene_;
    // Kept from frame to frame, as a fresh renderer would have nothing to carry over and the
    // comparison would prove little.
    SceneRenderer incremental_;
    SceneRenderer full_{SceneRenderer::Mode::FullWalk};
    TexturePtr art_;
    TexturePtr ui_;
    std::vector<SpritePtr> pictures_;
    std::shared_ptr<ArmatureData> look_;
    Camera* camera_ = nullptr;
    GameObject* ground_ = nullptr;
    GameObject* crowd_ = nullptr;
    CanvasGroup* hudFade_ = nullptr;
    std::vector<Image*> hudIcons_;
    // Plain pointers are enough, since neither an item nor the ground is ever destroyed here.
    std::vector<GameObject*> items_;
    std::vector<Walker> walkers_;
    size_t culled_ = 0;
};

}  // namespace

TEST(SceneRendererIncremental, DrawsWhatAFullWalkDrawsFrameAfterFrame) {
    Battle battle;
    DrawList incremental, full;
    size_t quads = 0;
    for (int n = 0; n < 240; ++n) {
        battle.frame(n, incremental, full);
        // Equal sizes come first, because the loop below indexes both lists by the length of the
        // full one.
        ASSERT_EQ(incremental.size(), full.size()) << "frame " << n;
        for (size_t i = 0; i < full.size(); ++i)
            ASSERT_TRUE(sameQuad(incremental.quads()[i], full.quads()[i])) << "frame " << n << ", quad " << i;
        quads += full.size();
    }
    // Guards against a match of nearly empty lists: on average more than 50 quads a frame must
    // have been compared.
    EXPECT_GT(quads, 240u * 50u) << "the battle draws a crowd";
    EXPECT_GT(battle.culled(), 0u) << "some items lie off screen";
}
