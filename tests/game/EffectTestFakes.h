#ifndef TESTS_GAME_EFFECTTESTFAKES_H
#define TESTS_GAME_EFFECTTESTFAKES_H

// An effect actor whose "Node" component wraps a node that records what it
// is shown and hidden, for the effect, pool and scene service tests.

#include "game/effects/Effect.h"

#include "logic/Component.h"
#include "tests/support/graphics/StubNode.h"

#include <TorvaneMath/Vector3.h>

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
