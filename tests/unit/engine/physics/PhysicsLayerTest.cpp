#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestKit.h"

using namespace physics_test;

namespace {

// One dynamic ball per layer, all on the same spot, each a trigger so that nothing is pushed apart.
struct Crowd {
    Scene scene;
    std::vector<ContactRecorder*> logs;

    explicit Crowd(const std::vector<int>& layers) {
        for (int layer : layers) {
            std::string name = "l";  // appended, not concatenated: GCC 12 misreads the latter
            name += std::to_string(layer);
            GameObject* o = makeObject(scene, name, {0, 0});
            o->setLayer(layer);
            addBody(o);
            addCircle(o, 0.5f, true);
            logs.push_back(o->addComponent<ContactRecorder>());
        }
    }
    // Whether the ball at `a` heard of the one at `b`.
    bool met(size_t a, size_t b) const {
        const auto& heard = logs[a]->others;
        return std::find(heard.begin(), heard.end(), logs[b]->gameObject().name()) != heard.end();
    }
};

}  // namespace

TEST(PhysicsLayer, MatrixDecidesWhichPairsExistAtAll) {
    Crowd c({8, 9, 10, 11});
    PhysicsWorld& w = c.scene.physics();
    // Like the battle: items only meet the pick-up layer, enemies meet enemies and the hero.
    for (int a = 8; a <= 11; ++a)
        for (int b = 8; b <= 11; ++b)
            w.setLayerCollision(a, b, false);
    w.setLayerCollision(8, 9, true);    // hero, enemy
    w.setLayerCollision(10, 11, true);  // pick-up, item
    EXPECT_TRUE(w.layersCollide(9, 8));
    EXPECT_FALSE(w.layersCollide(8, 10));
    EXPECT_TRUE(w.layersCollide(0, 31)) << "untouched layers keep the default";
    c.scene.frame(0.02f);

    EXPECT_EQ(w.contactCount(), 2u) << "filtered pairs are never created";
    struct Case {
        size_t a, b;
        bool meet;
    };
    for (Case k : {Case{0, 1, true}, Case{2, 3, true}, Case{0, 2, false}, Case{0, 3, false},
                   Case{1, 2, false}, Case{1, 3, false}}) {
        EXPECT_EQ(c.met(k.a, k.b), k.meet) << k.a << "-" << k.b;
        EXPECT_EQ(c.met(k.b, k.a), k.meet) << k.b << "-" << k.a;
    }

    // Changing the matrix refilters what exists.
    w.setLayerCollision(8, 10, true);
    c.scene.frame(0.02f);
    EXPECT_TRUE(c.met(0, 2));
    EXPECT_EQ(w.contactCount(), 3u);
}

TEST(PhysicsLayer, MoreLayersThanCategoryBitsStillFilterExactly) {
    std::vector<int> layers;
    for (int l = 0; l < 20; ++l)
        layers.push_back(l);
    Crowd c(layers);
    PhysicsWorld& w = c.scene.physics();
    c.scene.load();  // layers take category bits in waking order: 15..19 share the last one
    w.setLayerCollision(16, 17, false);
    w.setLayerCollision(2, 19, false);
    c.scene.frame(0.02f);
    EXPECT_EQ(w.touchingPairCount(), 20u * 19u / 2u - 2u);
    EXPECT_FALSE(c.met(16, 17));
    EXPECT_FALSE(c.met(2, 19));
    EXPECT_TRUE(c.met(16, 18));
    EXPECT_TRUE(c.met(15, 19));
    EXPECT_TRUE(c.met(0, 19));
}

TEST(PhysicsLayer, ChangingAnObjectsLayerRefiltersItsColliders) {
    Crowd c({1, 2});
    c.scene.physics().setLayerCollision(1, 3, false);
    c.scene.frame(0.02f);
    EXPECT_TRUE(c.met(0, 1));
    c.logs[1]->gameObject().setLayer(3);
    c.scene.frame(0.02f);
    c.scene.frame(0.02f);
    EXPECT_EQ(c.logs[0]->triggerExit, 1);
    EXPECT_EQ(c.scene.physics().contactCount(), 0u);
}
