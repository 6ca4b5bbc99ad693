/*
 * Runs the hero through a battle: `init` resets him, and each physics step lets the skills act,
 * ages the poison mark, walks him by the joystick and picks the matching animation. Hits come in
 * from outside through `beAttack`, which first checks the invincibility and revive protection set
 * by `makeWuDi` and `makeRelive`. His life is not kept here but as life lost in
 * `App::game_del_hp`, which grows up to `App::base_hp_add`, where the battle is lost. The hub's
 * faces are looked up at each use, since they may be gone.
 */
#include "combat/SpRole.h"

#include <algorithm>
#include <cmath>

#include "combat/BattleState.h"
#include "combat/BulletGame.h"
#include "combat/Efx.h"
#include "combat/HeroSkills.h"
#include "combat/SkillSpawner.h"
#include "combat/Spawner.h"
#include "combat/TallyKeeper.h"
#include "core/App.h"
#include "core/SkillIndex.h"
#include "core/StepTimer.h"
#include "engine/Time.h"
#include "engine/anim/Armature.h"
#include "engine/input/VirtualJoystick.h"

namespace {

using Act = SpRole::Act;

constexpr int kAttrAgility = 3;

constexpr float kPoisonSeconds = 1.0f;
constexpr float kReliveSeconds = 2.0f;
constexpr int kMaxAgility = 60;
constexpr float kMaxSpeed = 6.0f;  // world units per second
// Shorter stick vectors count as no direction, which keeps the division by the length away from
// zero.
constexpr float kMinStickLength = 0.00001f;
const engine::Vec3 kHitEffectOffset{0.0f, 0.3f, 0.0f};

const char* const kIdleAnimation = "dj";
const char* const kWalkAnimation = "xz";
const char* const kHealAnimation = "jiaxue";

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void SpRole::init() {
    gameObject().setPosition({0.0f, 0.0f, 0.0f});
    counter_poision = 0.0f;
    is_poision = false;
    can_relive = 0;
    counter_relive = 0.0f;
    makeEfxAct(Act::kIdle);
    turnLeft(false);
    wudi_state = 0;
    wudi_time = 0.0f;
    counter_wudi = 0.0f;
    setShown(img_wudi, false);
    if (jiaxue_efx) jiaxue_efx->gameObject().setActive(false);
    fire_roation = 0.0f;
    if (fire_layer) fire_layer->setLocalRotation(0.0f);
    setShown(fire_layer, false);
    atk4_roation = 0.0f;
    atk4_time = 0.0f;
    atk4_state = 0.0f;
    if (atk4_layer) atk4_layer->setLocalRotation(0.0f);
    setShown(atk4_layer, false);
    init_skill_atk4 = false;
    setShown(atk7_layer, false);
    init_skill_atk9 = false;
    init_skill_atk6 = false;
    // Comes last, so that the skills are set up on a hero whose layers are hidden and whose skill
    // flags are cleared.
    initGameSkill();
}

void SpRole::initGameSkill() {
    // Read once here and kept, so a change of the attribute shows in his speed only after another
    // call.
    agility_ = App::getTotalValue(kAttrAgility);
    if (HeroSkills* skills = HeroSkills::Instance()) skills->setUpSkills(*this);
}

void SpRole::physicsStep() {
    const BattleState* battle = BattleState::Instance();
    SkillSpawner* game = SkillSpawner::Instance();
    if (!battle || !game) return;
    // Once the battle is decided the hero only stands: no skills, no walking, and the poison and
    // revive counters stop.
    if (battle->winState() != BattleState::WinType::None) {
        makeEfxAct(Act::kIdle);
        return;
    }
    // The skills step before the walk, so they see him where the last step left him.
    if (HeroSkills* skills = HeroSkills::Instance()) skills->stepSkills(*this);
    stepPoison();
    if (isJoystickDragged()) stepMove();
    makeEfxAct(isJoystickDragged() ? Act::kWalk : Act::kIdle);
    if (counter_relive > 0.0f) counter_relive -= engine::Time::kFixedDeltaTime;
}

void SpRole::stepPoison() {
    if (!is_poision) return;
    if (StepTimer::tick(counter_poision, engine::Time::kFixedDeltaTime, kPoisonSeconds)) is_poision = false;
}

void SpRole::stepMove() {
    const float x = joysk->horizontal();
    const float y = joysk->vertical();
    // Below 0 the hero would walk against the stick.
    const float stat = static_cast<float>(std::clamp(agility_, 0, kMaxAgility));
    // Agility 30 with a factor of 1 gives 3 units per second; agility 60 with a factor of 1.5
    // would give 9 and is held to 6.
    const float speed = std::min(stat / 10.0f * App::base_move_add, kMaxSpeed);
    // Dividing by the length leaves only the direction, so a half-pushed stick walks him at full
    // speed: (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8).
    const float length = std::sqrt(x * x + y * y);
    const engine::Vec3 direction =
        length > kMinStickLength ? engine::Vec3{x / length, y / length, 0.0f} : engine::Vec3{};
    gameObject().setPosition(gameObject().position() + direction * (speed * engine::Time::kFixedDeltaTime));
    // With x at 0, as when he walks straight up or is held at the centre, he faces right.
    turnLeft(x < 0.0f);
}

bool SpRole::isJoystickDragged() const {
    // A missing joystick reads as not dragged, and `stepMove` relies on this check before it uses
    // `joysk`.
    return joysk && (joysk->isDragging() || joysk->isHeldByPointer());
}

void SpRole::beAttack(int t_atk, int type) {
    // Either protection drops the whole hit: no damage, no flash and no poison mark.
    if (counter_relive > 0.0f || wudi_state == 1) return;
    if (type == kPoisonHit) {
        is_poision = true;
        // A further poison hit starts the second anew instead of adding to it.
        counter_poision = 0.0f;
    }
    BattleState* battle = BattleState::Instance();
    Spawner* spawner = Spawner::Instance();
    if (!battle || !spawner) return;
    showHitEffect(*spawner);
    // Defence never takes a hit below 1: attack 20 against defence 8 costs 12, attack 5 costs 1.
    const int damage = std::max(1, t_atk - App::base_def_add);
    // The cap makes the equality test below reliable: with 100 life, 95 lost and a hit of 12, the
    // loss stops at 100 and not 107.
    App::game_del_hp = std::min(App::game_del_hp + damage, App::base_hp_add);
    battle->dealUI();
    // The state is read again so that a battle already decided is not lost on top.
    if (App::game_del_hp != App::base_hp_add || battle->winState() != BattleState::WinType::None) return;
    battle->loseBattle();
}

void SpRole::showHitEffect(Spawner& spawner) {
    engine::GameObject* hit = spawner.addRoleHit(gameObject(), kHitEffectOffset);
    if (!hit) return;
    if (Efx* efx = hit->getComponent<Efx>()) efx->init();
}

// A call while he is already invincible starts the count over with the new time; the two times do
// not add up.
void SpRole::makeWuDi(float time) {
    wudi_time = time;
    wudi_state = 1;
    counter_wudi = 0.0f;
    setShown(img_wudi, true);
}

void SpRole::makeRelive() {
    counter_relive = kReliveSeconds;
    // A count of his revives in this battle, not a flag; `init` sets it back to 0.
    ++can_relive;
    if (BattleState* battle = BattleState::Instance()) battle->roleRelive();
}

void SpRole::makeJiaxue() {
    if (!jiaxue_efx) return;
    jiaxue_efx->gameObject().setActive(true);
    jiaxue_efx->play(kHealAnimation, 1);
    // The listener stays on the armature between heals, so it is added once; a second one would
    // run `efxActOver` twice for each heal.
    if (jiaxue_listener_ >= 0) return;
    jiaxue_listener_ = jiaxue_efx->addCompleteListener([this](const std::string& name) { efxActOver(name); });
}

void SpRole::efxActOver(const std::string& animationName) {
    if (animationName != kHealAnimation || !jiaxue_efx) return;
    jiaxue_efx->gameObject().setActive(false);
}

void SpRole::turnLeft(bool is_left) {
    if (sp_efx) sp_efx->flipX = is_left;
}

void SpRole::makeEfxAct(int index) {
    if (index != Act::kIdle && index != Act::kWalk) return;
    // `physicsStep` asks for an act every step; without this check the animation would start over
    // each time and never get past its first frame.
    if (act_index == index) return;
    if (sp_efx) sp_efx->play(index == Act::kIdle ? kIdleAnimation : kWalkAnimation);
    act_index = index;
}

bool SpRole::isFacingLeft() const {
    return sp_efx && sp_efx->flipX;
}

void SpRole::onDestroy() {
    // The heal armature may outlive the hero; its listener must not call into a freed hero.
    if (jiaxue_listener_ >= 0 && jiaxue_efx) jiaxue_efx->removeCompleteListener(jiaxue_listener_);
    // Below 0 means no listener is registered, the same mark that `makeJiaxue` tests.
    jiaxue_listener_ = -1;
}
