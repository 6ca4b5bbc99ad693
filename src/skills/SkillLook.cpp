/*
 * Picks the icon and lights the stars for both the choice cards and the skill bar. An icon that
 * cannot be found comes back as null.
 */
#include "skills/SkillLook.h"

#include <vector>

#include "core/ResManager.h"
#include "core/SkillIndex.h"

namespace {

engine::SpritePtr at(const std::vector<engine::SpritePtr>& sprites, int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<size_t>(index)];
}

}  // namespace

engine::SpritePtr SkillLook::icon(int sk_index) {
    const ResManager* res = ResManager::Instance();
    if (!res) return nullptr;
    if (!SkillIndex::isBase(sk_index)) return at(res->res_skill_atk, sk_index);
    // The second picture list starts at its own 0, so skill 103 uses entry 3.
    return at(res->res_skill_base, sk_index - SkillIndex::kFirstBase);
}

void SkillLook::showStars(std::span<const engine::Ref<engine::GameObject>> stars, int count) {
    // A count of 0 hides the whole row, and one beyond its length shows all of it. Empty slots are
    // skipped.
    for (size_t k = 0; k < stars.size(); ++k)
        if (stars[k]) stars[k]->setActive(static_cast<int>(k) < count);
}
