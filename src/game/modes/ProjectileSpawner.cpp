#include "game/modes/ProjectileSpawner.h"

#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/characters/AILocationSelectorScript.h"
#include "game/characters/NullScript.h"
#include "game/modes/NullManager.h"
#include "game/session/Floors.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {
namespace {

const Registration<ProjectileSpawner> registration{"ProjectileSpawner"};

constexpr float kCrowdedDistance = 1;
constexpr float kShortestCooldown = 5, kLongestCooldown = 25;

}  // namespace

void ProjectileSpawner::Describe(Fields& fields) {
    using Self = ProjectileSpawner;
    fields.Required("gc", &Self::gc).Required("projectiles", &Self::projectiles);
    fields.Optional("RunOnTimer", &Self::RunOnTimer).Optional("maxObjects", &Self::maxObjects);
    fields.State("objects", &Self::objects).State("spawnCooldown", &Self::spawnCooldown);
    fields.Action("SpawnProjectile", static_cast<void (Self::*)()>(&Self::SpawnProjectile));
}

void ProjectileSpawner::Start() {
    // The elevators are out of order by the time anything is thrown, and everything stands on the ground floor: a
    // point upstairs would put it inside the walls below.
    if (const auto selector = Find<AILocationSelectorScript>()) {
        for (const Ref<Object>& point : selector->hallways) {
            if (FloorOf(point->Position().y) == 1) AIPoints.push_back(point);
        }
    }
    if (!NullManager::Instance) Destroy(object);
}

void ProjectileSpawner::Update() {
    const Ref<NullManager> manager = NullManager::Instance;
    if (!manager || !(manager->BossFight || manager->Null->IsMonologuing)) return;
    objects = std::min(objects, maxObjects);
    if (RunOnTimer && spawnCooldown > 0) spawnCooldown -= Time::Delta();
    if (spawnCooldown >= 0) return;
    SpawnProjectile();
    spawnCooldown = Random::Float(kShortestCooldown, kLongestCooldown);
}

void ProjectileSpawner::SpawnProjectile() {
    // The last point is left out.
    const int drawable = static_cast<int>(AIPoints.size()) - 1;
    const auto isFree = [this](Vec3 candidate) {
        return std::ranges::none_of(Projectiles, [candidate](const Ref<Object>& projectile) {
            return projectile && Distance(projectile->Position(), candidate) <= kCrowdedDistance;
        });
    };
    std::vector<Vec3> free;
    for (int point = 0; point < drawable; ++point) {
        const Vec3 candidate = AIPoints.at(point)->Position() + kUp * kStandingHeight;
        if (isFree(candidate)) free.push_back(candidate);
    }
    if (free.empty()) return;
    // Drawing among the free points is drawing again until a free one comes up, without the chance of never ending.
    SpawnProjectile(free.at(static_cast<size_t>(Random::Int(0, static_cast<int>(free.size())))));
}

void ProjectileSpawner::SpawnProjectile(Vec3 at) {
    if (objects >= maxObjects || projectiles.empty()) return;
    const Object& original = *Random::Pick(projectiles);
    Object& projectile = Instantiate(original, Vec3(at.x, 0, at.z), kNoRotation);
    projectile.SetActive(true);
    projectile.Translate(kUp * kStandingHeight);
    Projectiles.push_back(&projectile);
    ++objects;
}

}  // namespace zt
