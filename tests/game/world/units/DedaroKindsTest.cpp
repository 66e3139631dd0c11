// The ten dedaro kinds beside the plain enemy: their numbers, bodies,
// ragdolls and planners as the game's factory table makes them, the
// animations each binds to its slots on a mesh, where a hit's blood bursts
// and which growl it draws, and the weapons the armed kinds take.

#include "tests/game/support/ActorFactoriesFixture.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameShellFakes.h"
#include "tests/game/support/RpgFakes.h"

#include "game/world/actors/ActorScene.h"
#include "game/world/ai/dedaro/DedaroAIPlanner.h"
#include "game/world/effects/Effect.h"
#include "game/flow/module/AshgraveModule.h"
#include "game/rules/rpg/Achievements.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/spawners/EnemyKinds.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/enemies/DedaroKinds.h"

#include "tests/support/graphics/StubAnimationState.h"
#include "tests/support/graphics/StubAnimationsCollection.h"
#include "tests/support/graphics/StubBareMeshInstance.h"
#include "tests/support/graphics/StubBone.h"
#include "tests/support/graphics/StubNode.h"
#include "tests/support/graphics/StubSkeletonInstance.h"
#include "tests/support/physics/StubPhysicsInterface.h"
#include "tests/support/physics/StubWorld.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/InterfaceCollection.h>
#include <TorvaneMath/Matrix4.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CEnemyUnit;
using TorvaneMath::CVector3;

// The cast also accepts classes derived from T, so the plain enemy's row, which asks for
// CEnemyUnit, would pass for each kind; its ragdoll and planner columns are what tell it apart.
template <class T>
bool IsKindClass(CEnemyUnit* unit)
{
    return dynamic_cast<T*>(unit) != nullptr;
}

// --- the kinds as the factory table makes them ---------------------------------------------

/// A physics world "World0" that notes the size of each static box added to it.
class CBoxWorld : public CStubWorld
{
public:
    // No shape is made. The size is kept under the shape's name, a second box of the same name
    // replaces the first, and the caller gets null back.
    TorvaneApi::IStaticShape* AddStaticBox(const std::string& name, const CVector3&, const TorvaneMath::CQuaternion&,
                                           const CVector3&, TorvaneApi::IPhysicsMaterial*, const CVector3& size,
                                           TorvaneApi::ICollisionGroup*, Core::CBase*) override
    {
        sizes[name] = size;
        return nullptr;
    }
    std::map<std::string, CVector3> sizes;
};

// Only "World0" leads to the recording world and other names get null, so a size turns up in the
// map only if the box was meant for that world.
class CBoxPhysics : public CStubPhysicsInterface
{
public:
    TorvaneApi::IWorld* WorldGet(const std::string& name) override { return name == "World0" ? &world : nullptr; }
    CBoxWorld world;
};

// Makes the kinds by type name through the module's own actor logic, with the project loaded, so
// the factory table itself is under test and not just the classes.
class DedaroKindsFactoryTest : public ActorFactoriesFixture::GameModuleTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the `logic` handed on below is inherited from it.
        GameModuleTest::SetUp();
        LoadProject();
        // The collision boxes go into the test's world.
        Ashgrave::SModuleInterfaces found;
        // Only logic and physics are filled in; the other interfaces keep the values the struct
        // starts with.
        found.logic = logic;
        found.physics = &physics;
        Ashgrave::GetRPGGameManager().SetInterfaces(found);
        options.settings.SetRagdolls("On");
        options.settings.SetRagdollInteraction("High");
    }
    CBoxPhysics physics;
    GameFaceFakes::CHandedSettings options;
};

TEST_F(DedaroKindsFactoryTest, EachKindComesFromItsRowWithItsNumbersBodyRagdollAndPlanner)
{
    struct SRow
    {
        const char* type;
        const char* mesh;                   ///< the template mesh the spawner makes it for
        std::function<bool(CEnemyUnit*)> isClass;
        // For the hound, base 1.0 and scale 2.2 give a forward speed from 2.2 to about 2.418.
        float base;                         ///< the forward speed lies in base .. base + 0.099, times scale
        float scale;
        // The plain enemy's factor 3.0 turns a forward speed of 0.85 into a running speed of 2.55.
        float run;                          ///< running speed / forward speed
        // These are added to the forward speed, not multiplied: with -0.55 a plain enemy moving at
        // 0.85 has a second walk speed of 0.3.
        float walk[4];                      ///< walk speeds - forward speed
        float hitAngle;
        float speedFactor;
        float priority;
        // Used twice below, for the unit's own height and for the vertical side of its collision
        // box.
        float height;
        float box;                          ///< the collision box's side
        const char* ragdoll;
        // Compared with the name in the planner's kind record, not with a C++ class, as the
        // planners are all reached through CDedaroAIPlanner.
        const char* planner;
    };
    const SRow rows[] = {
        {"EnemyUnit", "dedaro_m1v2.mesh", &IsKindClass<CEnemyUnit>, 0.8f, 1.0f, 3.0f, {0.0f, -0.55f, -0.1f, 0.0f}, 10.0f, 1.0f,
         10.0f, 2.0f, 0.3f, "dedaro_m1_raggdoll.mesh", "CDedaroAIPlanner"},
        {"DedaroBabyUnit", "dedaro_baby_retopo_low1.mesh", &IsKindClass<Ashgrave::CDedaroBabyUnit>, 1.0f, 1.0f, 2.5f,
         {0.0f, 0.0f, 0.0f, 0.0f}, 10.0f, 1.0f, 13.0f, 1.5f, 0.3f, "dedaro_baby_ragdoll.mesh", "CBabyDedaroAIPlanner"},
        {"DedaroCutUnit", "dedaro_m2.mesh", &IsKindClass<Ashgrave::CDedaroCutUnit>, 1.0f, 1.0f, 3.5f, {0.0f, 0.1f, 0.0f, 0.0f},
         10.0f, 1.5f, 15.0f, 2.0f, 0.3f, "dedaro_m2_ragdoll.mesh", "CCutDedaroAIPlanner"},
        {"DedaroFatUnit", "dedaro_fat_mb.mesh", &IsKindClass<Ashgrave::CDedaroFatUnit>, 1.4f, 1.0f, 2.0f, {0.0f, 0.3f, 0.0f, 0.0f},
         25.0f, 1.5f, 16.0f, 2.5f, 1.0f, "dedaro_fat_mb_ragdoll.mesh", "CFatDedaroAIPlanner"},
        {"DedaroHalfUnit", "dedaro01_half.mesh", &IsKindClass<Ashgrave::CDedaroHalfUnit>, 1.6f, 1.0f, 2.0f,
         {0.0f, -0.2f, 0.0f, 0.0f}, 15.0f, 1.5f, 12.0f, 0.5f, 0.7f, "dedaro_half_ragdoll.mesh", "CHalfDedaroAIPlanner"},
        // The hound walks at its running speed.
        {"DedaroHoundUnit", "dedaro_hound.mesh", &IsKindClass<Ashgrave::CDedaroHoundUnit>, 1.0f, 2.2f, 1.0f,
         {0.0f, 0.0f, 0.0f, 0.0f}, 10.0f, 1.6f, 14.0f, 1.5f, 0.3f, "dedaro_hound_ragdoll.mesh",
         "CHoundDedaroAIPlanner"},
        {"DedaroMarauderGunnerUnit", "dedaro_marauder_gunner.mesh", &IsKindClass<Ashgrave::CDedaroMarauderGunnerUnit>, 1.5f,
         1.0f, 2.0f, {0.0f, -0.3f, 0.0f, 0.0f}, 10.0f, 1.0f, 17.0f, 2.5f, 0.3f, "dedaro_marauder_ragdoll.mesh",
         "CMarauderGunnerDedaroAIPlanner"},
        {"DedaroMarauderUnit", "dedaro_marauder.mesh", &IsKindClass<Ashgrave::CDedaroMarauderUnit>, 1.5f, 1.0f, 4.0f,
         {0.0f, -0.3f, 0.0f, 0.0f}, 15.0f, 2.0f, 18.0f, 2.5f, 0.5f, "dedaro_marauder_ragdoll.mesh",
         "CMarauderDedaroAIPlanner"},
        {"DedaroWardenUnit", "dedaro_warden.mesh", &IsKindClass<Ashgrave::CDedaroWardenUnit>, 1.2f, 1.0f, 2.0f,
         {0.0f, 0.0f, 0.0f, 0.0f}, 10.0f, 1.0f, 20.0f, 2.0f, 0.3f, "dedaro_warden_ragdoll.mesh",
         "CWardenDedaroAIPlanner"},
        {"DedaroSpitUnit", "dedaro_spitting.mesh", &IsKindClass<Ashgrave::CDedaroSpitUnit>, 1.2f, 1.0f, 2.0f,
         {0.0f, 0.0f, 0.0f, 0.0f}, 10.0f, 1.0f, 19.0f, 2.0f, 0.3f, "dedaro_spitting_ragdoll.mesh",
         "CSpitDedaroAIPlanner"},
        {"DedaroTallUnit", "dedaro_tall_mb.mesh", &IsKindClass<Ashgrave::CDedaroTallUnit>, 1.0f, 1.0f, 4.0f,
         {0.0f, -0.3f, 0.0f, 0.0f}, 15.0f, 1.5f, 16.0f, 2.0f, 0.5f, "dedaro_rall_mb_ragdoll.mesh",
         "CTallDedaroAIPlanner"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.type);
        // The spawner's lookup must lead from the mesh to the very type name the factory is asked
        // for next, or a spawned mesh would get another kind's unit.
        EXPECT_EQ(row.type, Ashgrave::EnemyActorTypeForMesh(row.mesh));
        const std::string name = std::string(row.type) + "1";
        // The cast gives null both when nothing was made and when the actor is no enemy; the
        // assertion then ends the test before the pointer is used.
        auto* enemy = dynamic_cast<CEnemyUnit*>(logic->ActorCreate(name, row.type, nullptr));
        ASSERT_NE(nullptr, enemy);
        EXPECT_TRUE(row.isClass(enemy));
        EXPECT_TRUE(enemy->IsInstanced());
        EXPECT_FALSE(enemy->GetAutomaticUpdate());

        // The forward speed varies from unit to unit within its range, so the running and walking
        // speeds are compared with the value this unit really got.
        const float forward = enemy->ForwardMovementSpeed;
        // The small margin at both ends allows for float rounding when the speed lies right on a
        // limit.
        EXPECT_GE(forward, row.base * row.scale - 1e-5f);
        EXPECT_LE(forward, (row.base + 0.099f) * row.scale + 1e-5f);
        EXPECT_FLOAT_EQ(row.run * forward, enemy->RunningSpeed);
        for (int walk = 0; walk < 4; ++walk)
            EXPECT_FLOAT_EQ(forward + row.walk[walk], enemy->WalkSpeeds[walk]) << "walk" << walk + 1;
        EXPECT_FLOAT_EQ(2.0f, enemy->BackwardMovementSpeed);
        EXPECT_FLOAT_EQ(10.0f, enemy->RotationSpeed);
        EXPECT_FLOAT_EQ(row.hitAngle, enemy->HitAngle);
        EXPECT_FLOAT_EQ(row.speedFactor, enemy->SpeedFactor);
        EXPECT_FLOAT_EQ(row.priority, enemy->AttackPriority);
        EXPECT_FLOAT_EQ(0.25f, enemy->FootprintWidth);
        EXPECT_FLOAT_EQ(0.25f, enemy->FootprintDepth);
        EXPECT_FLOAT_EQ(row.height, enemy->Height);
        EXPECT_EQ(row.ragdoll, enemy->GetRagdollMeshName());

        // The planner and the collision box are looked up only after the unit has entered the
        // world.
        enemy->OnEnterWorld();
        auto* planner = dynamic_cast<Ashgrave::CDedaroAIPlanner*>(enemy->Planner.get());
        ASSERT_NE(nullptr, planner);
        // Wrapping the expected name in std::string makes this a comparison of text and not of two
        // pointers.
        EXPECT_EQ(std::string(row.planner), planner->GetKind().plannerName);
        // The box is stored under the actor's name plus a suffix, for example
        // "DedaroFatUnit1StaticGeometry".
        const auto box = physics.world.sizes.find(name + "StaticGeometry");
        ASSERT_NE(physics.world.sizes.end(), box) << "the collision box";
        // The base is square and the middle side is the unit's height: the fat dedaro's box
        // measures 1.0 by 2.5 by 1.0.
        EXPECT_FLOAT_EQ(row.box, box->second.x);
        EXPECT_FLOAT_EQ(row.height, box->second.y);
        EXPECT_FLOAT_EQ(row.box, box->second.z);

        // Each unit leaves before the next row, and `enemy` must not be used after this; the empty
        // list shows that entering the world left no further actor behind.
        logic->ActorRemove(enemy);
        EXPECT_TRUE(logic->ActorGetAll().empty());
    }
}

// --- a kind on a mesh -------------------------------------------------------------------------

/// An animation that keeps its name, speed and loop.
class CRecordedDedaroAnimation : public CStubAnimationState
{
public:
    explicit CRecordedDedaroAnimation(const std::string& theName) : name(theName) {}
    void SetSpeed(float value) override { speed = value; }
    float GetSpeed() override { return speed; }
    void SetLoop(bool value) override { loop = value; }
    bool GetLoop() override { return loop; }
    std::string GetAnimationName() override { return name; }
    // The states play it when the kind enters the world.
    void Start() override {}
    void Stop() override {}
    float GetLength() override { return 1.0f; }

    std::string name;
    // A new animation starts at speed 1 and looping, so a speed other than 1 or a loop switched
    // off can only come from the kind's own binding.
    float speed = 1.0f;
    bool loop = true;
};

/// The mesh's animations: one state per name, made when first asked; a
/// name in `missing` is refused as the graphics module refuses it.
class CRecordedDedaroAnimations : public CStubAnimationsCollection
{
public:
    // Asking twice for a name gives the same state, so slots that share an animation also share
    // its speed and loop. The hound's hurt speed depends on this.
    TorvaneApi::IAnimationState* AnimationStateGet(std::string name) override
    {
        // Checked before the lookup and ending in an exception, so a refused name never gets a
        // state; `missing` has to be filled before the mesh is handed to the unit.
        if (missing.count(name) != 0)
            Core::ThrowApiError(Core::CCoreException::E_ITEM_NOT_FOUND, "No animation " + name,
                                "AnimationStateGet", "Animations", __LINE__);
        auto found = states.find(name);
        if (found == states.end())
            found = states.emplace(name, std::make_unique<CRecordedDedaroAnimation>(name)).first;
        // The state is held by a unique_ptr, so the pointer a slot keeps stays good while the map
        // grows.
        return found->second.get();
    }
    void Pause() override {}
    void Resume() override {}

    std::map<std::string, std::unique_ptr<CRecordedDedaroAnimation>> states;
    std::set<std::string> missing;
};

/// The head bone, at a place within the skeleton.
class CHeadBone : public CStubBone
{
public:
    // A pure translation; added to the node's position it gives the place where the blood has to
    // burst.
    TorvaneMath::CMatrix4 GetFullTransform() override { return TorvaneMath::CMatrix4::GetTrans(0.1f, 1.7f, 0.2f); }
    TorvaneApi::ISkeletonInstance* GetParent() override { return nullptr; }
};

/// A skeleton with the bone "_Head" only while `hasHead`.
class CKindSkeleton : public CStubSkeletonInstance
{
public:
    // An unknown bone is an exception and not a null, so code that looks for the head has to catch
    // it, or a hit on such a mesh would throw out of TakeHit.
    TorvaneApi::IBone* GetBone(const std::string& name) override
    {
        if (!hasHead || name != "_Head")
            Core::ThrowApiError(Core::CCoreException::E_ALREADY_EXISTS, "Bone not found", "GetBone", "Skeleton",
                                __LINE__);
        return &head;
    }
    using CStubSkeletonInstance::GetBone;
    TorvaneApi::IMeshInstance* GetParentEntity() override { return nullptr; }

    CHeadBone head;
    bool hasHead = true;
};

/// The scene node the mesh hangs under.
class CMeshNode : public CStubNode
{
public:
    // Off the origin in x and z, so that an effect placed at the bone's local position alone would
    // be noticed.
    CVector3 GetWorldPosition() override { return CVector3(10.0f, 0.0f, -4.0f); }
    // This node and the four answers below offer no shapes, attached objects or children, which
    // leaves the mesh as the only thing a unit can find here.
    bool HasDynamicShapeAttached() override { return false; }
    std::vector<Core::CBase*> GetAllAttachedObjects() override { return {}; }
    TorvaneApi::IDynamicShape* GetAttachedDynamicShape() override { return nullptr; }
    TorvaneApi::INode* GetChildNode(unsigned short) override { return nullptr; }
    unsigned short GetNodesCount() override { return 0; }
};

/// A dedaro's mesh: its animations, a skeleton (while `hasSkeleton`) and its node.
class CKindMesh : public CStubBareMeshInstance
{
public:
    TorvaneApi::IAnimationsCollection* GetAnimationsCollection() override { return &animations; }
    // The only sign that there is no skeleton: GetSkeleton returns one regardless, so a unit that
    // did not ask here first would still find a head.
    bool HasSkeleton() override { return hasSkeleton; }
    TorvaneApi::ISkeletonInstance* GetSkeleton() override { return &skeleton; }
    TorvaneApi::INode* GetParentNode() override { return &node; }
    unsigned short GetSubMeshInstancesCount() override { return 0; }

    CRecordedDedaroAnimations animations;
    CKindSkeleton skeleton;
    CMeshNode node;
    bool hasSkeleton = true;
};

/// A "MeshInstance" component standing for a mesh.
class CMeshComponent : public Axilane::CComponent
{
public:
    // The mesh is borrowed and must outlive the component. The component's type is "MeshInstance"
    // while its name is just "Mesh".
    explicit CMeshComponent(Core::CBase* theMesh) : Axilane::CComponent("Mesh", nullptr, "MeshInstance", nullptr), mesh(theMesh)
    {
    }
    // The way from the component to the mesh: the unit gets the test's mesh object from here when
    // the component is added.
    Core::CBase* GetWrappedObject() override { return mesh; }

private:
    Core::CBase* mesh;
};

/// The scene with its effect pool at hand.
class CKindScene : public Ashgrave::CActorScene
{
public:
    CKindScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::EffectPool;
};

/// An effect that keeps where it was started.
class CPlacedEffect : public Ashgrave::CEffect
{
public:
    using CEffect::CEffect;
    // The base class still does its own placing; the copy is there so that a test can compare the
    // coordinates later.
    void SetPosition(const CVector3& place) override
    {
        CEffect::SetPosition(place);
        placed = place;
    }
    CVector3 placed;
};

/// One kind on its mesh, made by its class as its factory would.
struct SKindOnMesh
{
    // The table of makers is built once and shared by all instances. A type that is not in it
    // makes `at` throw, so a misspelt row fails at once.
    SKindOnMesh(const std::string& type)
    {
        static const std::map<std::string, std::function<CEnemyUnit*(const std::string&)>> makers = {
            {"EnemyUnit", Make<CEnemyUnit>},
            {"DedaroBabyUnit", Make<Ashgrave::CDedaroBabyUnit>},
            {"DedaroCutUnit", Make<Ashgrave::CDedaroCutUnit>},
            {"DedaroFatUnit", Make<Ashgrave::CDedaroFatUnit>},
            {"DedaroHalfUnit", Make<Ashgrave::CDedaroHalfUnit>},
            {"DedaroHoundUnit", Make<Ashgrave::CDedaroHoundUnit>},
            {"DedaroMarauderGunnerUnit", Make<Ashgrave::CDedaroMarauderGunnerUnit>},
            {"DedaroMarauderUnit", Make<Ashgrave::CDedaroMarauderUnit>},
            {"DedaroWardenUnit", Make<Ashgrave::CDedaroWardenUnit>},
            {"DedaroSpitUnit", Make<Ashgrave::CDedaroSpitUnit>},
            {"DedaroTallUnit", Make<Ashgrave::CDedaroTallUnit>},
        };
        unit.reset(makers.at(type)(type));
    }
    // One function for each class, all with the same signature so that they fit the table. The
    // caller owns the result, and the unit is named after its type, as in "DedaroCutUnit1".
    template <class T>
    static CEnemyUnit* Make(const std::string& type)
    {
        return new T(type + "1", nullptr, type, nullptr);
    }
    /// The mesh arrives as its component (the animation set).
    void Dress() { unit->ComponentAdd(&component); }
    /// The name of the animation a slot plays, "-" for none.
    std::string Slot(int slot) const
    {
        TorvaneApi::IAnimationState* state = unit->GetAnimation(slot);
        return state != nullptr ? state->GetAnimationName() : "-";
    }
    /// The slots' animations, in groups: walk | run | stand | attack | hurt | spawn | taunt.
    std::string Slots() const
    {
        // The order of the groups and of the slots within them fixes the text that the tables
        // below are written in, so a change here means changing each expected string.
        const std::vector<std::vector<int>> groups = {
            {Ashgrave::ENEMY_WALK1, Ashgrave::ENEMY_WALK2, Ashgrave::ENEMY_WALK3, Ashgrave::ENEMY_WALK4},
            {Ashgrave::ENEMY_RUN1, Ashgrave::ENEMY_RUN2, Ashgrave::ENEMY_RUN3},
            {Ashgrave::ENEMY_STAND1, Ashgrave::ENEMY_STAND2},
            {Ashgrave::ENEMY_ATK1, Ashgrave::ENEMY_ATK2, Ashgrave::ENEMY_ATK3},
            {Ashgrave::ENEMY_HURT1, Ashgrave::ENEMY_HURT2, Ashgrave::ENEMY_HURT3, Ashgrave::ENEMY_HURT4},
            {Ashgrave::ENEMY_SPAWN},
            {Ashgrave::ENEMY_TAUNT}};
        std::string text;
        for (const std::vector<int>& group : groups)
        {
            if (!text.empty())
                text += " | ";
            // Commas go only between slots and an empty slot still gives its "-", so a gap keeps
            // its position: "run1,run2,-" says that the third run slot is empty.
            for (std::size_t index = 0; index < group.size(); ++index)
                text += (index > 0 ? "," : "") + Slot(group[index]);
        }
        return text;
    }
    /// The speed of a slot's animation, -1 for none.
    float Speed(int slot) const
    {
        // No expected speed is negative, so -1 in a table can only mean an empty slot.
        TorvaneApi::IAnimationState* state = unit->GetAnimation(slot);
        return state != nullptr ? state->GetSpeed() : -1.0f;
    }

    // The mesh comes first and the unit last. Members are destroyed in reverse, so the unit goes
    // while the component and mesh it was given still exist.
    CKindMesh mesh;
    CMeshComponent component{&mesh};
    std::unique_ptr<CEnemyUnit> unit;
};

class DedaroKindsTest : public GameShellFakes::TLoadedSceneTest<CKindScene>
{
protected:
    DedaroKindsTest() : TLoadedSceneTest("kinds.scs") {}

    void SetUp() override
    {
        TLoadedSceneTest::SetUp();
        // The maker makes nothing and the second function frees nothing: the pool can hand out
        // only what a test has put in, and those effects stay the property of the test.
        scene.EffectPool.SetMaker([](const std::string&, int) -> Ashgrave::CEffect* { return nullptr; },
                                  [](Ashgrave::CEffect*) {});
        // A fixed seed makes the rolls for growls and rarities come out the same on each run.
        game.random.Seed(20261229u);
    }

    /// An effect of a type waiting in the scene's pool.
    std::unique_ptr<CPlacedEffect> Pooled(int type)
    {
        // The caller owns the effect and the pool only borrows it, so the returned pointer has to
        // be kept for as long as hits may start effects.
        auto effect = std::make_unique<CPlacedEffect>("Effect" + std::to_string(type), nullptr, "Effect", nullptr);
        // Given before the effect joins the pool, so it never waits there without its type.
        effect->SetEffectType(type);
        scene.EffectPool.Add(effect.get());
        return effect;
    }

    Ashgrave::CAbsentRpgWorld world;
    RpgFakes::CHandedRpgGame game{world};
    GameFaceFakes::CHandedSettings options;
};

TEST_F(DedaroKindsTest, EachKindBindsItsAnimationsToItsSlotsWithItsLoopsAndSpeeds)
{
    struct SRow
    {
        const char* type;
        const char* slots;   ///< walk | run | stand | attack | hurt | spawn | taunt
        float walk1;         ///< the slots' speeds (-1: empty)
        float atk1;
        float atk3;
        float hurt1;
        float taunt;
    };
    // An animation slowed a single time, from 1 to 0.75. The hound's "hurt" is slowed four times,
    // to about 0.316.
    const float hurtOnce = 0.75f;
    const SRow rows[] = {
        {"EnemyUnit", "walk1,walk2,walk3,- | run1,run2,- | stand1,stand2 | atk1,atk2,atk3 | "
                      "hurt1,hurt2,hurt3,hurt4 | spawn | taunt",
         1.0f, 1.0f, 1.0f, hurtOnce, 0.75f},
        {"DedaroBabyUnit", "walk1,walk2,walk1,- | run_quad,run_quad,run_quad | stand1,stand2 | atk1,atk2,atk3 | "
                           "hurt1,hurt2,hurt3,hurt4 | spawn | taunt",
         1.0f, 1.0f, 1.0f, hurtOnce, 0.75f},
        {"DedaroCutUnit", "walk1,walk2,walk1,- | run1,run2,- | stand1,stand2 | atk1,atk2,atk3 | "
                          "hurt1,hurt2,hurt3,hurt4 | spawn | taunt",
         1.0f, 1.5f, 1.5f, hurtOnce, 0.75f},
        {"DedaroFatUnit", "walk1,walk2,walk1,- | run1,run2,- | stand1,stand2 | atk1,atk2,atk3 | "
                          "hurt1,hurt2,hurt3,hurt4 | spawn | taunt",
         1.0f, 1.0f, 1.0f, hurtOnce, 0.75f},
        {"DedaroHalfUnit", "walk1,walk2,walk1,- | run1,run2,- | stand1,stand2 | atk1,atk2,atk3 | "
                           "hurt1,hurt2,hurt3,hurt4 | spawn | taunt",
         1.5f, 1.0f, 1.0f, hurtOnce, 1.0f},
        // The hound walks with its run, and its one "hurt" is slowed once for each of the four slots.
        {"DedaroHoundUnit", "run1,run1,run1,- | run1,run1,- | stand1,stand1 | atk1,atk2,atk1 | "
                            "hurt,hurt,hurt,hurt | spawn | atk2",
         1.0f, 1.0f, 1.0f, std::pow(0.75f, 4.0f), 0.75f},
        {"DedaroMarauderGunnerUnit", "walk1,walk2,walk1,walk2 | run1,run2,- | stand1,stand2 | atk4,atk4,atk4 | "
                                     "hurt1,hurt2,hurt3,hurt4 | spawn | taunt",
         1.0f, 2.0f, 2.0f, hurtOnce, 1.0f},
        {"DedaroMarauderUnit", "walk1,walk2,walk1,walk2 | run1,run2,- | stand1,stand2 | atk3,atk3,atk3 | "
                               "hurt1,hurt2,hurt3,hurt4 | spawn | taunt",
         1.0f, 2.0f, 2.0f, hurtOnce, 1.0f},
        {"DedaroWardenUnit", "walk1,walk2,walk1,- | run1,run2,- | stand1,stand2 | atk_hip,atk_eye,- | "
                             "hurt1,hurt2,hurt3,hurt4 | spawn | taunt",
         1.5f, 1.0f, -1.0f, hurtOnce, 1.0f},
        {"DedaroSpitUnit", "walk1,walk2,walk1,- | run1,run2,- | stand1,stand2 | atk1,atk1,atk1 | "
                           "hurt1,hurt2,hurt3,hurt4 | spawn | taunt",
         1.5f, 1.0f, 1.0f, hurtOnce, 1.0f},
        {"DedaroTallUnit", "walk1,walk2,walk1,walk3 | run1,run2,run3 | stand1,stand2 | atk1,atk2,atk3 | "
                           "hurt1,hurt2,hurt3,hurt4 | spawn | taunt",
         1.0f, 1.5f, 1.5f, hurtOnce, 1.0f},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.type);
        // A new mesh for each row: its animations start at speed 1 again, so no slowing carries
        // over from the kind before.
        SKindOnMesh kind(row.type);
        // The slots are filled as soon as the component is added; the unit does not have to enter
        // the world for it.
        kind.Dress();
        EXPECT_EQ(row.slots, kind.Slots());
        EXPECT_FLOAT_EQ(row.walk1, kind.Speed(Ashgrave::ENEMY_WALK1));
        // The gunner's three attack slots share "atk4" and still read 2. Doubling it once per slot
        // would have given 8, so the speed is set here and not multiplied as with the hound's
        // "hurt".
        EXPECT_FLOAT_EQ(row.atk1, kind.Speed(Ashgrave::ENEMY_ATK1));
        EXPECT_FLOAT_EQ(row.atk3, kind.Speed(Ashgrave::ENEMY_ATK3));
        EXPECT_FLOAT_EQ(row.hurt1, kind.Speed(Ashgrave::ENEMY_HURT1));
        // The hound taunts with "atk2" itself, so the 0.75 read here is also the speed of its
        // second attack.
        EXPECT_FLOAT_EQ(row.taunt, kind.Speed(Ashgrave::ENEMY_TAUNT));
        for (int slot : {Ashgrave::ENEMY_ATK1, Ashgrave::ENEMY_ATK2, Ashgrave::ENEMY_ATK3, Ashgrave::ENEMY_HURT1,
                         Ashgrave::ENEMY_HURT4, Ashgrave::ENEMY_SPAWN, Ashgrave::ENEMY_TAUNT})
        {
            // The warden's third attack slot is empty, hence the test for null before the loop
            // flag is read.
            if (TorvaneApi::IAnimationState* state = kind.unit->GetAnimation(slot))
            {
                EXPECT_FALSE(state->GetLoop()) << "slot " << slot << " plays once";
            }
        }
        // These three slots are filled in each row of the table, so they are read without a null
        // check.
        for (int slot : {Ashgrave::ENEMY_WALK1, Ashgrave::ENEMY_RUN1, Ashgrave::ENEMY_STAND1})
            EXPECT_TRUE(kind.unit->GetAnimation(slot)->GetLoop()) << "slot " << slot << " loops";
    }
}

TEST_F(DedaroKindsTest, AMeshWithoutAnAnimationLeavesOnlyThatSlotEmpty)
{
    SKindOnMesh cut("DedaroCutUnit");
    // Named before Dress, because the unit asks for its animations while the component is being
    // added.
    cut.mesh.animations.missing = {"walk2", "atk1"};
    cut.Dress();
    EXPECT_EQ("walk1,-,walk1,- | run1,run2,- | stand1,stand2 | -,atk2,atk3 | hurt1,hurt2,hurt3,hurt4 | spawn | taunt",
              cut.Slots());
    // The refused "atk1" must not cut the binding short: the attacks after it are still bound and
    // still get the kind's speed of 1.5.
    EXPECT_FLOAT_EQ(1.5f, cut.Speed(Ashgrave::ENEMY_ATK2));
}

TEST_F(DedaroKindsTest, AnEliteTallDedaroWalksWithWalk3AndRunsWithRun3Only)
{
    // Just the walk and run groups are written out, as the class of the unit changes nothing else
    // that this test looks at.
    const std::pair<int, const char*> rows[] = {
        {0, "walk1,walk2,walk1,walk3 | run1,run2,run3"},  // normal
        {1, "walk3,walk3,walk3,walk3 | run3,run3,run3"},  // leader
        {2, "walk3,walk3,walk3,walk3 | run3,run3,run3"},  // miniboss
        {3, "walk3,walk3,walk3,walk3 | run3,run3,run3"},  // boss
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE("class " + std::to_string(row.first));
        SKindOnMesh tall("DedaroTallUnit");
        tall.Dress();
        // Set after the slots are bound and before the unit enters the world, so the exchange of
        // animations has to happen on entering.
        tall.unit->EnemyClass = row.first;
        tall.unit->OnEnterWorld();
        // The slots' text is cut to the length of the expected part, which leaves the stand,
        // attack and later groups out of the comparison.
        EXPECT_EQ(row.second, tall.Slots().substr(0, std::string(row.second).size()));
        tall.unit->OnLeaveWorld();
    }
}

TEST_F(DedaroKindsTest, AHitBurstsBloodAtTheHeadAndDrawsTheKindsGrowl)
{
    // There is one effect of this type, and the pool's maker makes no more, so each burst has to
    // use this very object.
    std::unique_ptr<CPlacedEffect> blood = Pooled(CEnemyUnit::kHitBurstBloodEffect);
    std::map<int, std::unique_ptr<CPlacedEffect>> growls;
    // The list covers the growls of all the kinds below, so a wrong growl is heard too and shows
    // up as another key, not as silence.
    for (int type : {1, 2, 125, 127, 129, 131, 133, 137, 139, 143})
        growls[type] = Pooled(type);
    struct SRow
    {
        const char* type;
        // Matters for the fat dedaro, which has a row for each case: 143 when attacked and 139
        // when hit by nobody.
        bool attacked;   ///< hit by a unit, which becomes its forced target
        int growl;
    };
    const SRow rows[] = {
        {"EnemyUnit", true, 127},
        {"DedaroBabyUnit", true, 125},
        {"DedaroCutUnit", true, 133},
        {"DedaroFatUnit", true, 143},   // furious at the forced target
        {"DedaroFatUnit", false, 139},
        {"DedaroHalfUnit", true, 129},
        {"DedaroHoundUnit", true, 1},
        {"DedaroMarauderGunnerUnit", true, 2},
        {"DedaroMarauderUnit", true, 139},
        {"DedaroWardenUnit", true, 131},
        {"DedaroSpitUnit", true, 2},
        {"DedaroTallUnit", true, 137},
    };
    // One hero serves all rows and is declared before the units, so it outlives each unit that
    // takes it as its target.
    Ashgrave::CBaseUnit hero("Hero", nullptr, "MainCharacterUnit", nullptr);
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.type) + (row.attacked ? ", attacked" : ", hit by nobody"));
        SKindOnMesh kind(row.type);
        kind.Dress();
        std::map<int, int> heard;
        // Bounds the loop for a kind that never growls. At three in ten, 200 silent hits in a row
        // have a chance of about 1 in 10 to the power of 31.
        int hits = 0;
        // About three hits in ten growl.
        while (heard.empty() && hits++ < 200)
        {
            kind.unit->TakeHit(0.0f, nullptr, row.attacked ? &hero : nullptr, 0, CVector3());
            // Blood is due on each hit, unlike the growl, so this stands inside the loop and ends
            // the test at the first hit without it.
            ASSERT_TRUE(blood->IsActive());
            // The place is checked for the kinds beside the plain enemy only; the std::string
            // makes the test compare text and not pointers.
            if (row.type != std::string("EnemyUnit"))
            {
                // The node's position plus the head bone's offset: 10 + 0.1, 0 + 1.7 and -4 + 0.2.
                EXPECT_FLOAT_EQ(10.1f, blood->placed.x);
                EXPECT_FLOAT_EQ(1.7f, blood->placed.y);
                EXPECT_FLOAT_EQ(-3.8f, blood->placed.z);
            }
            // The burst is ended and returned after each hit. Left active, it would satisfy the
            // assertion on the next hit without a new burst, and the pool would have none to give.
            blood->Deactivate();
            scene.EffectPool.Recycle(blood.get());
            for (auto& growl : growls)
                if (growl.second->IsActive())
                {
                    // Counted by type and then put back like the blood, so that the effect is at
                    // rest when the next row begins.
                    ++heard[growl.first];
                    growl.second->Deactivate();
                    scene.EffectPool.Recycle(growl.second.get());
                }
        }
        // Exactly one growl of exactly the expected type; a map still empty after 200 hits fails
        // as well.
        EXPECT_EQ((std::map<int, int>{{row.growl, 1}}), heard);
    }
}

TEST_F(DedaroKindsTest, AHitOnAMeshWithoutAHeadSkipsTheBloodAndTheGrowlAndStillTurnsTheKindOnItsAttacker)
{
    std::unique_ptr<CPlacedEffect> blood = Pooled(CEnemyUnit::kHitBurstBloodEffect);
    // 133 is the growl of the cut dedaro, the kind used here, so the effect would be there to
    // start if the head were found.
    std::unique_ptr<CPlacedEffect> growl = Pooled(133);
    Ashgrave::CBaseUnit hero("Hero", nullptr, "MainCharacterUnit", nullptr);
    // Each entry changes the mesh in its own way: in the first the bone lookup throws, in the
    // second the mesh reports no skeleton at all.
    const std::pair<const char*, std::function<void(CKindMesh&)>> rows[] = {
        {"no head bone", [](CKindMesh& mesh) { mesh.skeleton.hasHead = false; }},
        {"no skeleton", [](CKindMesh& mesh) { mesh.hasSkeleton = false; }},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.first);
        SKindOnMesh cut("DedaroCutUnit");
        // The mesh is changed before it is handed over, so the unit never knows it with a head.
        row.second(cut.mesh);
        cut.Dress();
        // With about three growls in ten hits, 20 hits on a whole mesh would stay silent less than
        // once in a thousand runs, so the silence checked below means something.
        for (int hit = 0; hit < 20; ++hit)
            EXPECT_NO_THROW(cut.unit->TakeHit(0.0f, nullptr, &hero, 0, CVector3()));
        // The target is set although the effects are skipped: a failed search for the head must
        // not end the handling of the hit.
        EXPECT_EQ(&hero, cut.unit->GetForcedTarget());
        EXPECT_FALSE(blood->IsActive());
        EXPECT_FALSE(growl->IsActive());
    }
}

// --- the armed kinds ----------------------------------------------------------------------------

TEST_F(DedaroKindsTest, TheArmedKindsTakeTheirWeaponOnTheirBoneAndNeverRunDry)
{
    // The warden's one weapon among the templates: a weapon ("Type" 1) meant for it.
    for (const auto& item : std::vector<std::vector<const char*>>{{"Bat", "1", "0", "7"},
                                                                  {"Crate", "2", "1", "7"},
                                                                  {"Pipe", "1", "1", "26"},
                                                                  {"Marauder", "1", "0", "27"},
                                                                  {"MarauderBoss", "1", "0", "27"}})
    {
        // The four texts are the name, "Type", "Use_by_warden" and "Subtype". The bat fails the
        // warden by its third value and the crate by its second, which leaves the pipe.
        Ashgrave::CRPGItemsTemplate* made = game.templates.GetOrCreateItemsTemplate(item[0]);
        made->SetPropertyValue("Type", item[1]);
        made->SetPropertyValue("Use_by_warden", item[2]);
        made->SetPropertyValue("Subtype", item[3]);
        made->SetPropertyValue("Ammunition_capacity", "30");
    }
    struct SRow
    {
        const char* type;
        // Decides between the gunner's two templates: classes 0 and 1 carry "Marauder", classes 2
        // and 3 "MarauderBoss".
        int enemyClass;
        int weaponType;
        // The "Spitter" of the spitting dedaro is not among the item templates set up above, and
        // the unit still has to get its weapon.
        const char* templateName;
        const char* bone;
        // Where the weapon sits relative to its bone; only the warden's is moved away from it.
        CVector3 offset;
    };
    const SRow rows[] = {
        {"DedaroMarauderGunnerUnit", 0, 27, "Marauder", "_L_Hand", CVector3()},
        {"DedaroMarauderGunnerUnit", 1, 27, "Marauder", "_L_Hand", CVector3()},
        {"DedaroMarauderGunnerUnit", 2, 27, "MarauderBoss", "_L_Hand", CVector3()},
        {"DedaroMarauderGunnerUnit", 3, 27, "MarauderBoss", "_L_Hand", CVector3()},
        {"DedaroSpitUnit", 0, 20, "Spitter", "_Head", CVector3()},
        {"DedaroWardenUnit", 0, 26, "Pipe", "_R_Hand", CVector3(0.166f, -0.03f, -0.058f)},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.type) + " of class " + std::to_string(row.enemyClass));
        SKindOnMesh kind(row.type);
        kind.Dress();
        // Has to be set before the unit enters the world, since the weapon is chosen there by
        // class.
        kind.unit->EnemyClass = row.enemyClass;
        kind.unit->OnEnterWorld();
        Ashgrave::CWeapon* weapon = kind.unit->GetCurrentWeapon();
        ASSERT_NE(nullptr, weapon);
        EXPECT_EQ(row.weaponType, weapon->weaponType);
        EXPECT_EQ(row.templateName, weapon->templateName);
        EXPECT_EQ(row.bone, weapon->boneName);
        // The weapon must hang on the unit's own mesh. The cast gives both sides the same
        // interface pointer to compare.
        EXPECT_EQ(static_cast<TorvaneApi::IMeshInstance*>(&kind.mesh), weapon->boneMesh);
        EXPECT_FLOAT_EQ(row.offset.x, weapon->boneOffset.x);
        EXPECT_FLOAT_EQ(row.offset.y, weapon->boneOffset.y);
        EXPECT_FLOAT_EQ(row.offset.z, weapon->boneOffset.z);
        // Emptied by hand, so that one AI update of 16 has to fill the magazine again.
        weapon->ammoCount = 0;
        kind.unit->UpdateAI(16);
        EXPECT_GT(weapon->ammoCount, 0) << "loaded again";
        EXPECT_LE(weapon->ammoCount, std::max<std::int16_t>(weapon->magazineCapacity, 0)) << "up to its magazine";
        kind.unit->OnLeaveWorld();
    }

    // A marauder that holds a gun is not loaded again.
    SKindOnMesh marauder("DedaroMarauderUnit");
    // This unit is never given a mesh, so entering the world has to work without one.
    marauder.unit->OnEnterWorld();
    EXPECT_EQ(nullptr, marauder.unit->GetCurrentWeapon()) << "the marauder fights with its claws";
    // The same weapon type and template as the gunner's, so the refill that does not come below is
    // down to the kind of unit and not to the gun.
    marauder.unit->CreateWeapon(nullptr, 27, "Marauder", false, std::string());
    ASSERT_NE(nullptr, marauder.unit->GetCurrentWeapon());
    marauder.unit->GetCurrentWeapon()->ammoCount = 0;
    marauder.unit->UpdateAI(16);
    // The same update that loads the armed kinds' weapons must leave this one empty.
    EXPECT_EQ(0, marauder.unit->GetCurrentWeapon()->ammoCount);
    marauder.unit->OnLeaveWorld();
}

TEST_F(DedaroKindsTest, AWardensWeaponHasItsTemplatesRarityOrARolledOneAndTheBonusesItBrings)
{
    struct SRow
    {
        // Kept as text, because template properties are set from strings. "0", "2" and "3" are
        // carried over as they are, while "10" asks for a roll.
        const char* rarity;   ///< the weapon template's "Rarity"
        int expected;         ///< the carried weapon's rarity
        bool bonuses;         ///< whether it has random enhancements
    };
    // Without a player's unit a rolled rarity is common.
    const SRow rows[] = {{"0", 0, false}, {"2", 2, true}, {"3", 3, true}, {"10", 0, false}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string("\"Rarity\" ") + row.rarity);
        // Each row starts without templates, so the pipe is made anew and is the only weapon the
        // warden can pick.
        game.templates.ClearItemsTemplates();
        Ashgrave::CRPGItemsTemplate* pipe = game.templates.GetOrCreateItemsTemplate("Pipe");
        pipe->SetPropertyValue("Type", "1");
        pipe->SetPropertyValue("Use_by_warden", "1");
        pipe->SetPropertyValue("Subtype", "26");
        pipe->SetPropertyValue("Max_damage", "20");
        pipe->SetPropertyValue("Rarity", row.rarity);
        SKindOnMesh warden("DedaroWardenUnit");
        warden.Dress();
        // The weapon and its rarity are settled on entering the world, so the template must be
        // complete by now.
        warden.unit->OnEnterWorld();
        Ashgrave::CWeapon* weapon = warden.unit->GetCurrentWeapon();
        ASSERT_NE(nullptr, weapon);
        EXPECT_EQ(row.expected, weapon->itemStats.rarity);
        // Which bonuses a weapon gets is random, so only their presence is checked: rarity 0
        // brings none, 2 and 3 at least one.
        EXPECT_EQ(row.bonuses, weapon->itemStats.CountEnhancements() > 0);
        warden.unit->OnLeaveWorld();
    }
}

TEST_F(DedaroKindsTest, AWardenWithoutAWeaponMeantForItFightsUnarmed)
{
    // Each entry is a whole set of item templates, with the same four values per item as in the
    // test of the armed kinds.
    const std::vector<std::vector<std::vector<const char*>>> rows = {
        {},                                               // no item templates at all
        {{"Bat", "1", "0", "7"}, {"Crate", "2", "1", "7"}}, // a weapon not for it, a thing that is no weapon
    };
    for (const auto& templates : rows)
    {
        SCOPED_TRACE(std::to_string(templates.size()) + " templates");
        // Removes the set of the row before; the first row then really runs with no templates.
        game.templates.ClearItemsTemplates();
        for (const auto& item : templates)
        {
            Ashgrave::CRPGItemsTemplate* made = game.templates.GetOrCreateItemsTemplate(item[0]);
            made->SetPropertyValue("Type", item[1]);
            made->SetPropertyValue("Use_by_warden", item[2]);
            made->SetPropertyValue("Subtype", item[3]);
        }
        SKindOnMesh warden("DedaroWardenUnit");
        warden.Dress();
        warden.unit->OnEnterWorld();
        EXPECT_EQ(nullptr, warden.unit->GetCurrentWeapon());
        // The update that refills a warden's weapon must also cope with there being none, and must
        // not make one up.
        warden.unit->UpdateAI(16);
        EXPECT_EQ(nullptr, warden.unit->GetCurrentWeapon());
        warden.unit->OnLeaveWorld();
    }
}

}
