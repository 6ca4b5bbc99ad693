#include "battle/SpItem.h"

void SpItem::init(ItemType index) {
    item_index = index;
}
void SpItem::moveTo(engine::Vec3) {}
void SpItem::physicsStep() {}
