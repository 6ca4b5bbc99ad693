#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/tween/TweenHandle.h"

// An item lying on the battle ground: an orb, a coin, a magnet, a bomb or a book. Flies to the hero
// when he comes within the pick-up radius; the hero's pick-up collider collects it. Orbs and coins
// may stand for several of their kind once far ones have merged into them (GroundCap).
class SpItem final : public engine::BehaviourOf<SpItem> {
public:
    enum class ItemType { Exp1 = 0, Exp10 = 1, Money1 = 2, Money10 = 3, Magnet = 4, Bomb = 5, Book = 6 };
    static constexpr int kTypeCount = 7;

    ItemType item_index = ItemType::Exp1;
    std::array<engine::Ref<engine::GameObject>, kTypeCount> img_item;
    int item_count = 1;                          // items of its kind that this one stands for
    engine::Ref<engine::GameObject> img_merged;  // the glow of an item that stands for several

    static bool isMergeable(ItemType type);

    void init(ItemType index);
    // Takes over what `other`, an item of the same kind, stands for and asks for its destruction.
    void absorb(SpItem& other);
    // A 0.2-second flight to `pos` raised by 0.3.
    void moveTo(engine::Vec3 pos);

    void physicsStep() override;

private:
    void showCount();

    engine::TweenHandle move_;
};
