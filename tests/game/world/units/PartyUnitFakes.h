#ifndef TESTS_GAME_PARTYUNITFAKES_H
#define TESTS_GAME_PARTYUNITFAKES_H

// Fakes shared by the party units' tests: the rules' game of one test, the
// physics world that keeps its boxes and bodies, a human mesh whose
// animation states, skeleton and sub-mesh keep what the unit did to them,
// and the loaded scene the units live in.

#include "game/rules/rpg/Achievements.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"

#include "logic/Component.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameShellFakes.h"
#include "tests/support/graphics/StubAnimationState.h"
#include "tests/support/graphics/StubAnimationsCollection.h"
#include "tests/support/graphics/StubBareMeshInstance.h"
#include "tests/support/graphics/StubSkeletonInstance.h"
#include "tests/support/graphics/StubSubmeshInstance.h"
#include "tests/support/physics/StubDynamicShape.h"
#include "tests/support/physics/StubPhysicsInterface.h"
#include "tests/support/physics/StubStaticShape.h"
#include "tests/support/physics/StubWorld.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace PartyUnitFakes
{

using TorvaneMath::CVector3;

/// The rules' game for one test: its own templates and seeded draws; the game events are kept.
class CTeammateRpgGame : public Ashgrave::IRpgGame
{
public:
    Ashgrave::CRPGTemplateManager& GetTemplates() override { return templates; }
    Ashgrave::CRpgRandom& GetRandom() override { return random; }
    Ashgrave::IRpgWorld& GetRpgWorld() override { return world; }
    void DispatchGameEvent(const Ashgrave::CGameEvent* event) override { events.push_back(event->type); }
    Ashgrave::CAchievements& GetAchievements() override { return achievements; }
    Ashgrave::CLoadSaveManager* GetGameSaves() override { return saves; }

    Ashgrave::CRPGTemplateManager templates;
    Ashgrave::CRpgRandom random;
    Ashgrave::CAbsentRpgWorld world;
    Ashgrave::CAchievements achievements;
    std::vector<int> events;
    Ashgrave::CLoadSaveManager* saves = nullptr;   ///< the game's save manager, when the test gives one

private:
    Ashgrave::CHandedFace<Ashgrave::IRpgGame> handed{*this};
};

/// A static box that keeps whether it is enabled and its bit fields.
class CRecordedBox : public CStubStaticShape
{
public:
    void Enable() override { enabled = true; }
    void Disable() override { enabled = false; }
    void SetPosition(const CVector3& where) override { position = where; }
    void SetCategoryBitfield(unsigned long bits) override { category = bits; }
    void SetCollisionBitfield(unsigned long bits) override { collision = bits; }

    TorvaneApi::IDynamicShape* GetDynamicShape() override { return body; }

    bool enabled = true;
    CVector3 position;
    unsigned long category = 0;
    unsigned long collision = 0;
    TorvaneApi::IDynamicShape* body = nullptr;   ///< the body the box is the geometry of, or null
};

/// A body with one geometry that keeps its place and damping.
class CRecordedBody : public CStubDynamicShape
{
public:
    CRecordedBody() { geometry.body = this; }
    void SetPosition(const CVector3& where) override { position = where; }
    void SetDamping(float linear, float angular) override { damping = {linear, angular}; }
    unsigned int GetStaticShapeCount() override { return 1; }
    TorvaneApi::IStaticShape* GetStaticShape(unsigned int index) override { return index == 0 ? &geometry : nullptr; }

    CVector3 position;
    std::pair<float, float> damping{0.0f, 0.0f};
    CRecordedBox geometry;
    float radius = 0.0f;
};

/// "World0": the static boxes and the bodies by name while they are in it.
class CBoxWorld : public CStubWorld
{
public:
    TorvaneApi::IStaticShape* AddStaticBox(const std::string& name, const CVector3&, const TorvaneMath::CQuaternion&,
                                           const CVector3&, TorvaneApi::IPhysicsMaterial*, const CVector3& size,
                                           TorvaneApi::ICollisionGroup*, Core::CBase*) override
    {
        sizes[name] = size;
        return &boxes[name];
    }
    void RemoveStaticShape(const std::string& name) override
    {
        removed.push_back(name);
        sizes.erase(name);
    }
    TorvaneApi::IDynamicShape* AddDynamicSphere(const std::string& name, const CVector3& position,
                                                const TorvaneMath::CQuaternion&, const CVector3&,
                                                TorvaneApi::IPhysicsMaterial*, float radius, TorvaneApi::ICollisionGroup*,
                                                Core::CBase*, Core::CBase*) override
    {
        CRecordedBody& body = bodies[name];
        body.position = position;
        body.radius = radius;
        spheres.insert(name);
        return &body;
    }
    void RemoveDynamicShape(const std::string& name) override
    {
        removed.push_back(name);
        spheres.erase(name);
    }
    std::map<std::string, CVector3> sizes;        ///< the boxes in the world
    std::map<std::string, CRecordedBox> boxes;    ///< every box ever made, by name
    std::vector<std::string> removed;
    std::set<std::string> spheres;                ///< the bodies in the world
    std::map<std::string, CRecordedBody> bodies;  ///< every body ever made, by name
};

/// The physics module with "World0" while `hasWorld`.
class CBoxPhysics : public CStubPhysicsInterface
{
public:
    TorvaneApi::IWorld* WorldGet(const std::string& name) override
    {
        return hasWorld && name == "World0" ? &world : nullptr;
    }
    CBoxWorld world;
    bool hasWorld = true;
};

/// An animation state that keeps its speed, loop and blend mask.
class CRecordedAnimation : public CStubAnimationState
{
public:
    explicit CRecordedAnimation(const std::string& theName) : name(theName) {}
    void SetSpeed(float value) override { speed = value; }
    float GetSpeed() override { return speed; }
    void SetLoop(bool value) override { loop = value; }
    bool GetLoop() override { return loop; }
    std::string GetAnimationName() override { return name; }
    void CreateBlendMask(unsigned int size, bool initial) override { mask.assign(size, initial ? 1.0f : 0.0f); }
    void DestroyBlendMask() override { mask.clear(); }
    void SetBlendMaskData(const float* weights) override { mask.assign(weights, weights + mask.size()); }

    std::string name;
    float speed = 1.0f;
    bool loop = true;
    std::vector<float> mask;
};

/// A mesh's animations: one state per name; a name in `missing` is refused as the graphics module refuses it.
class CRecordedAnimations : public CStubAnimationsCollection
{
public:
    TorvaneApi::IAnimationState* AnimationStateGet(std::string name) override
    {
        if (missing.count(name) != 0)
            Core::ThrowApiError(Core::CCoreException::E_ITEM_NOT_FOUND, "No animation " + name, "AnimationStateGet",
                                "Animations", __LINE__);
        auto found = states.find(name);
        if (found == states.end())
            found = states.emplace(name, std::make_unique<CRecordedAnimation>(name)).first;
        return found->second.get();
    }
    bool AnimationStateIsRegistered(std::string name) override { return missing.count(name) == 0; }
    void Pause() override { paused = true; }
    void Resume() override { paused = false; }

    std::map<std::string, std::unique_ptr<CRecordedAnimation>> states;
    std::set<std::string> missing;
    bool paused = false;
};

/// A skeleton of `bones` bones that keeps its blend mode.
class CCountedSkeleton : public CStubSkeletonInstance
{
public:
    unsigned short GetNumBones() override { return bones; }
    TorvaneApi::IMeshInstance* GetParentEntity() override { return nullptr; }
    void SetBlendMode(TorvaneApi::SKELETON_ANIMATION_BLEND_MODE mode) override { blendMode = mode; }
    unsigned short bones = 24;
    TorvaneApi::SKELETON_ANIMATION_BLEND_MODE blendMode = TorvaneApi::GSABM_ANIMBLEND_AVERAGE;
};

/// A sub-mesh that keeps its shader parameters.
class CRecordedSubmesh : public CStubSubmeshInstance
{
public:
    void SetCustomParameter(short index, const TorvaneMath::CVector4& value) override { parameters[index] = value; }
    std::map<short, TorvaneMath::CVector4> parameters;
};

/// A human mesh: its animations, skeleton and one sub-mesh.
class CHumanMesh : public CStubBareMeshInstance
{
public:
    TorvaneApi::IAnimationsCollection* GetAnimationsCollection() override { return &animations; }
    bool HasSkeleton() override { return true; }
    TorvaneApi::ISkeletonInstance* GetSkeleton() override { return &skeleton; }
    unsigned short GetSubMeshInstancesCount() override { return 1; }
    TorvaneApi::ISubmeshInstance* GetSubMeshInstance(unsigned short) override { return &submesh; }

    CRecordedAnimations animations;
    CCountedSkeleton skeleton;
    CRecordedSubmesh submesh;
};

/// A "MeshInstance" component standing for a mesh.
class CMeshComponent : public Axilane::CComponent
{
public:
    explicit CMeshComponent(Core::CBase* theMesh)
        : Axilane::CComponent("Mesh", nullptr, "MeshInstance", nullptr), mesh(theMesh)
    {
    }
    Core::CBase* GetWrappedObject() override { return mesh; }

private:
    Core::CBase* mesh;
};

/// The game singleton with the test's scene loaded from "party.scs", the
/// test's logic and physics modules, the test's rules game seeded and its
/// options handed over.
template <class Scene>
class TPartySceneTest : public GameShellFakes::TLoadedSceneTest<Scene>
{
protected:
    TPartySceneTest() : GameShellFakes::TLoadedSceneTest<Scene>("party.scs") {}

    void SetUp() override
    {
        GameShellFakes::TLoadedSceneTest<Scene>::SetUp();
        Ashgrave::SModuleInterfaces found;
        found.logic = &this->logic;
        found.physics = &physics;
        this->manager.SetInterfaces(found);
        game.random.Seed(20261229u);
    }

    CTeammateRpgGame game;
    CBoxPhysics physics;
    GameFaceFakes::CHandedSettings options;
};

}

#endif
