#ifndef BENCH_GAMEBULLETSPAIR_H
#define BENCH_GAMEBULLETSPAIR_H

// 2,000 bullets in flight updated for one slice, the scene's way (its
// projectile step: the reaper's split, then each bullet's own update) beside
// a plain vector of structs integrated the same way (step towards the
// destination at the bullet's speed). The bullets aim far enough that none
// lands while the pair runs, so both sides do the same work every round.

#include "bench/BenchmarkPairs.h"

#include "game/world/actors/ActorScene.h"
#include "game/world/units/Projectile.h"

#include <TorvaneMath/Vector3.h>

#include <memory>
#include <vector>

namespace BenchBullets
{

inline const BenchSupport::Sized<int> kBullets(2000, 50);
/// Far enough that no bullet lands during the pair.
constexpr float kFlightLength = 1.0e7f;

/// A bullet the plain way.
struct SPlainBullet
{
    TorvaneMath::CVector3 position;
    TorvaneMath::CVector3 destination;
    float speed = 0.0f;
    bool flying = true;
};

/// The bullets of both sides, made once, from the same starts.
struct SBulletsWorld
{
    SBulletsWorld() : scene("Scene", nullptr, "Scene", nullptr)
    {
        for (int index = 0; index < kBullets; ++index)
        {
            const TorvaneMath::CVector3 from(static_cast<float>(index % 50), 1.0f, static_cast<float>(index / 50));
            const TorvaneMath::CVector3 to = from + TorvaneMath::CVector3(kFlightLength, 0.0f, 0.5f * kFlightLength);
            Ashgrave::CProjectile* bullet = scene.CreateProjectile(Ashgrave::CProjectile::kBullet);
            bullet->Launch(nullptr, nullptr, from, to, true);
            SPlainBullet plainBullet;
            plainBullet.position = from;
            plainBullet.destination = to;
            plainBullet.speed = bullet->GetSpeed();
            plain.push_back(plainBullet);
        }
    }
    ~SBulletsWorld() { scene.Release(); }

    Ashgrave::CActorScene scene;
    std::vector<SPlainBullet> plain;
};

inline std::unique_ptr<SBulletsWorld>& BulletsWorldSlot()
{
    static std::unique_ptr<SBulletsWorld> world;
    return world;
}

inline SBulletsWorld& BulletsWorld()
{
    std::unique_ptr<SBulletsWorld>& world = BulletsWorldSlot();
    if (!world)
        world = std::make_unique<SBulletsWorld>();
    return *world;
}

/// Frees the bullets (before the program's statics go).
inline void ReleaseBulletsWorld() { BulletsWorldSlot().reset(); }

/// One slice of the scene's projectile step.
inline void SceneBulletsFrame(benchmark::State& state)
{
    SBulletsWorld& world = BulletsWorld();
    for (auto _ : state)
        world.scene.UpdateProjectiles(Ashgrave::CActorScene::kDefaultUpdateStep);
    state.counters["bullets"] = static_cast<double>(world.scene.CountProjectiles());
}

/// One slice of the plain vector, integrated the same way.
inline void PlainBulletsFrame(benchmark::State& state)
{
    SBulletsWorld& world = BulletsWorld();
    const float seconds = static_cast<float>(Ashgrave::CActorScene::kDefaultUpdateStep) * 0.001f;
    for (auto _ : state)
    {
        for (SPlainBullet& bullet : world.plain)
        {
            if (!bullet.flying)
                continue;
            const TorvaneMath::CVector3 way = bullet.destination - bullet.position;
            const float left = way.Length();
            const float step = bullet.speed * seconds;
            if (step < left)
                bullet.position += way * (step / left);
            else
            {
                bullet.position = bullet.destination;
                bullet.flying = false;
            }
        }
        benchmark::DoNotOptimize(world.plain.data());
    }
    state.counters["bullets"] = static_cast<double>(world.plain.size());
}

/// The pair: the scene's bullets beside the plain vector (target <= 2).
inline BenchSupport::Pair BulletsPair()
{
    BenchSupport::Pair pair{"2,000 bullets updated per frame", "SceneBulletsFrame", SceneBulletsFrame,
                            "PlainBulletsFrame", PlainBulletsFrame};
    pair.ownTarget = 2.0;
    return pair;
}

}

#endif
