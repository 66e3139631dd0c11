#ifndef TESTS_GAME_EFFECTTESTFAKES_H
#define TESTS_GAME_EFFECTTESTFAKES_H

// An effect actor whose "Node" component wraps a node that records what it
// is shown and hidden, for the effect, pool and scene service tests; and
// graphics and physics objects the effect kinds start and stop, recording it.

#include "game/world/effects/Effect.h"

#include "logic/Component.h"
#include "tests/support/graphics/StubBillboard.h"
#include "tests/support/graphics/StubBillboardSet.h"
#include "tests/support/graphics/StubLight.h"
#include "tests/support/graphics/StubNode.h"
#include "tests/support/graphics/StubParticleSystem.h"
#include "tests/support/physics/StubPhysicsInterface.h"
#include "tests/support/physics/StubRagdoll.h"
#include "tests/support/physics/StubWorld.h"

#include <TorvaneMath/Vector3.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace EffectTestFakes
{

/// A scene node that records its visibility calls.
class CRecordingNode : public CStubNode
{
public:
    void SetVisible(bool visible, bool) override { shown.push_back(visible); }
    bool HasDynamicShapeAttached() override { return false; }
    std::vector<Core::CBase*> GetAllAttachedObjects() override { return {}; }
    TorvaneApi::IDynamicShape* GetAttachedDynamicShape() override { return nullptr; }
    TorvaneApi::INode* GetChildNode(unsigned short) override { return nullptr; }
    unsigned short GetNodesCount() override { return 0; }

    std::vector<bool> shown;
};

/// A "Node" component wrapping a recording node.
class CNodeComponent : public Axilane::CComponent
{
public:
    CNodeComponent() : Axilane::CComponent("EffectNode", nullptr, "Node", nullptr) {}
    Core::CBase* GetWrappedObject() override { return &node; }

    CRecordingNode node;
};

/// An effect of a type with its node component.
class CTestEffect : public Ashgrave::CEffect
{
public:
    explicit CTestEffect(int type, const std::string& name = "Effect1")
        : Ashgrave::CEffect(name, nullptr, "EffectDie", nullptr)
    {
        SetEffectType(type);
        SetNodeComponent(&component);
    }
    void Update(int elapsedMilliseconds) override
    {
        updates.push_back(elapsedMilliseconds);
        Ashgrave::CEffect::Update(elapsedMilliseconds);
    }
    /// The node's visibility calls, in order.
    const std::vector<bool>& Shown() const { return component.node.shown; }

    CNodeComponent component;
    std::vector<int> updates;
};

/// A billboard set that keeps the billboards added and not removed.
class CRecordingBillboardSet : public CStubBillboardSet
{
public:
    /// A billboard that records its size.
    class CBillboard : public CStubBillboard
    {
    public:
        void SetDimensions(float theWidth, float theHeight) override
        {
            width = theWidth;
            height = theHeight;
        }
        float width = 0.0f, height = 0.0f;
    };

    TorvaneApi::IBillboard* AddBillboard(const TorvaneMath::CVector3&, const TorvaneApi::CColourValue&) override
    {
        billboards.push_back(std::make_unique<CBillboard>());
        return billboards.back().get();
    }
    void RemoveBillboard(TorvaneApi::IBillboard* billboard) override
    {
        billboards.erase(std::remove_if(billboards.begin(), billboards.end(),
                                        [billboard](const std::unique_ptr<CBillboard>& one) {
                                            return one.get() == billboard;
                                        }),
                         billboards.end());
    }
    void SetCommonDirection(TorvaneMath::CVector3 direction) override { commonDirection = direction; }

    std::vector<std::unique_ptr<CBillboard>> billboards;
    TorvaneMath::CVector3 commonDirection{0.0f, 0.0f, 1.0f};
};

/// A light that records whether it shows.
class CRecordingLight : public CStubLight
{
public:
    void SetVisible(bool visible) override { shown = visible; }
    bool shown = false;
};

/// A particle system that counts its clearings.
class CRecordingParticleSystem : public CStubParticleSystem
{
public:
    void Clear() override { ++clears; }
    int clears = 0;
};

/// A ragdoll that notes when physics takes it over.
class CRecordingRagdoll : public CStubRagdoll
{
public:
    void TakePhysicalControl(TorvaneApi::IWorld*, TorvaneApi::ICollisionGroup*, bool, TorvaneApi::IPhysicsMaterial*) override
    {
        physical = true;
    }
    bool physical = false;
};

/// A physics world keeping its ragdolls by name (mesh and node noted).
class CRagdollWorld : public CStubWorld
{
public:
    TorvaneApi::IRagdoll* RagdollAdd(const std::string& name, const std::string& meshName,
                                     const std::string& nodeName) override
    {
        made.push_back(name + " " + meshName + " " + nodeName);
        ragdolls[name] = std::make_unique<CRecordingRagdoll>();
        return ragdolls[name].get();
    }
    bool HasRagdoll(const std::string& name) override { return ragdolls.count(name) != 0; }
    void RagdollRemove(const std::string& name) override { ragdolls.erase(name); }

    std::vector<std::string> made;
    std::map<std::string, std::unique_ptr<CRecordingRagdoll>> ragdolls;
};

/// The physics module with one world.
class COneWorldPhysics : public CStubPhysicsInterface
{
public:
    std::vector<TorvaneApi::IWorld*> WorldGetAll() override { return {&world}; }
    CRagdollWorld world;
};

/// An actor at a place, for effects to follow.
class CPlacedActor : public Axilane::CActor
{
public:
    explicit CPlacedActor(const TorvaneMath::CVector3& at) : Axilane::CActor("Target", nullptr, "BaseUnit", nullptr)
    {
        SetPosition(at);
    }
};

}

#endif
