// The node set-up and node removal the game's effect factories share, on the
// real graphics facade over a GL window and the real logic module: names made
// unique, what is marked instanced and unsaved, where the node hangs, what a
// failed set-up leaves behind (nothing) and what a removal takes down.

#include "tests/support/FacadeScene.h"

#include "game/world/actors/factories/EffectNodeFactory.h"
#include "game/world/effects/Effect.h"

#include "tests/game/support/GameFaceFakes.h"

#include "logic/LogicManager.h"
#include "logic/module/Axilane.h"

#include <Core/CoreException.h>
#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneMath/Vector3.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;

// The first field is the type name that ActorCreate is given in these tests; if the two differ,
// the factory is not the one asked for.
const SFactoryRow kTestEffectRow = {"EffectNodeTest", false, false, nullptr, 0};

/// A node effect of the test's own type, timed like the death effect.
class TestEffectFactory : public TEffectNodeFactory<CEffect>
{
public:
    explicit TestEffectFactory(SEffectNodeParts theParts)
        : TEffectNodeFactory<CEffect>(kTestEffectRow, std::move(theParts))
    {
    }
};

// The default parts for RegisterFactory, with no hooks set. The 12000 is read back through
// GetDuration in the first test, so the two values change together.
SEffectNodeParts TimedParts()
{
    SEffectNodeParts parts;
    parts.timed = true;
    parts.duration = 12000;
    return parts;
}

class EffectNodeSetupTest : public TestSupport::FacadeSceneTest
{
protected:
    // The base set-up comes first because the facade is used here. The module then creates its
    // interfaces before the logic interface is fetched and handed on to the effects.
    void AfterSetup() override
    {
        FacadeSceneTest::AfterSetup();
        logicModule = new Axilane::CAxilane();
        logicModule->CreateInterfaces();
        logic = manager()->GetLogicInterface();
        std::string archive = "Game.xml";
        logicModule->PreSerialize(&archive, true, reinterpret_cast<void*>(std::uintptr_t{0x41}), nullptr);
        // The logic module removes the scene objects of removed components through it.
        manager()->SetGraphicsInterface(facade.get());
        apis.graphics = facade.get();
        apis.logic = logic;
    }

    // The effects' handed interfaces are cleared first, then the logic module is shut down, and
    // the base class goes last because the module still needs the facade while it is being reset.
    void TearDown() override
    {
        apis.graphics = nullptr;
        apis.logic = nullptr;
        // The pointer is still null if the set-up stopped before creating the module, and then
        // there is nothing to shut down.
        if (logicModule != nullptr)
        {
            // The project is reset while the graphics interface is still set, since removing
            // components also removes their scene objects through it. Swapping this with the next
            // call would take that path away.
            manager()->ResetProject();
            manager()->SetGraphicsInterface(nullptr);
            logicModule->DestroyInterfaces();
            logicModule->EndModule();
        }
        FacadeSceneTest::TearDown();
    }

    static Axilane::CLogicManager* manager() { return Axilane::CLogicManager::GetInstance(); }

    /// Registers a test effect factory with these parts.
    void RegisterFactory(SEffectNodeParts parts = TimedParts())
    {
        logic->ActorFactoryRegister(new TestEffectFactory(std::move(parts)));
    }

    // Needs a registered factory. The cast yields null for an actor that is not a CEffect, which
    // callers assert on, while a failed creation leaves as an exception instead.
    CEffect* MakeEffect(const std::string& name)
    {
        return dynamic_cast<CEffect*>(logic->ActorCreate(name, "EffectNodeTest", nullptr));
    }

    // NodeGet reports a missing name by throwing, which is turned into false here. Exceptions that
    // are not core exceptions pass through and fail the test.
    bool HasNode(const std::string& name)
    {
        try
        {
            facade->NodeGet(name);
            return true;
        }
        catch (const Core::CCoreException&)
        {
            return false;
        }
    }

    Axilane::CAxilane* logicModule = nullptr;
    TorvaneApi::ILogicInterface* logic = nullptr;
    GameFaceFakes::CHandedApis apis;   ///< the effects' graphics and logic
};

TEST_F(EffectNodeSetupTest, TheEffectGetsAnInstancedUnsavedNodeUnderTheSceneRootAndItsComponent)
{
    RegisterFactory();
    CEffect* effect = MakeEffect("Effect7");
    ASSERT_NE(nullptr, effect);
    EXPECT_TRUE(effect->IsInstanced());
    EXPECT_FALSE(effect->IsSerializable());
    EXPECT_FALSE(effect->GetAutomaticUpdate());
    EXPECT_TRUE(effect->IsTimed());
    EXPECT_EQ(12000, effect->GetDuration());

    TorvaneApi::INode* node = facade->NodeGet("Effect7Node");
    EXPECT_TRUE(node->IsInstanced());
    EXPECT_FALSE(node->IsSerializable());
    EXPECT_EQ("True", node->GetPropertyValue("Component"));
    ASSERT_NE(nullptr, node->GetParentNode());
    EXPECT_EQ(facade->NodeGet("SceneRoot")->GetName(), node->GetParentNode()->GetName());

    TorvaneApi::IComponent* component = effect->GetNodeComponent();
    ASSERT_NE(nullptr, component);
    EXPECT_EQ("Effect7NodeComp", component->GetName());
    EXPECT_EQ("Node", component->GetTypeName());
    // The effect and the logic interface must both return the very same component object by name,
    // not just an equal one.
    EXPECT_EQ(component, effect->ComponentGet("Effect7NodeComp"));
    EXPECT_EQ(component, logic->ComponentGet("Effect7NodeComp"));
    auto* nodeComponent = dynamic_cast<TorvaneApi::IComponentNode*>(component);
    ASSERT_NE(nullptr, nodeComponent);
    EXPECT_EQ(node, nodeComponent->GetComponentObject());
    EXPECT_TRUE(component->IsInstanced());
    EXPECT_TRUE(component->GetLocked());
    EXPECT_FALSE(component->IsSerializable());
}

// Node and component names are counted separately. With only Effect7Node taken, the node becomes
// Effect7Node1 while the component keeps its plain name; with Effect7Node1 taken too, the count
// goes on to Effect7Node2.
TEST_F(EffectNodeSetupTest, TakenNamesCountUpTheirTrailingNumber)
{
    RegisterFactory();
    struct SCase
    {
        std::vector<std::string> takenNodes, takenComponents;
        const char* node;
        const char* component;
    };
    const SCase cases[] = {
        {{}, {}, "Effect7Node", "Effect7NodeComp"},
        {{"Effect7Node"}, {}, "Effect7Node1", "Effect7NodeComp"},
        {{"Effect7Node", "Effect7Node1"}, {"Effect7NodeComp"}, "Effect7Node2", "Effect7NodeComp1"},
    };
    for (const SCase& one : cases)
    {
        SCOPED_TRACE(one.node);
        // The names are occupied before the effect is made, because the set-up picks free ones
        // during creation.
        for (const std::string& name : one.takenNodes)
            facade->NodeAdd(name);
        for (const std::string& name : one.takenComponents)
            logic->ComponentAdd(name, "Node", nullptr);
        CEffect* effect = MakeEffect("Effect7");
        ASSERT_NE(nullptr, effect);
        auto* component = dynamic_cast<TorvaneApi::IComponentNode*>(effect->GetNodeComponent());
        ASSERT_NE(nullptr, component);
        EXPECT_EQ(one.component, component->GetName());
        ASSERT_NE(nullptr, component->GetComponentObject());
        EXPECT_EQ(one.node, component->GetComponentObject()->GetName());
        // Removing the effect and then the placeholders frees the names again. Otherwise the next
        // case, which also makes Effect7, would count on from leftovers.
        logic->ActorRemove(effect);
        for (const std::string& name : one.takenNodes)
            facade->NodeRemove(name);
        for (const std::string& name : one.takenComponents)
            logic->ComponentRemove(name);
        EXPECT_TRUE(logic->ComponentGetAll().empty());
    }
}

TEST_F(EffectNodeSetupTest, RemovingAnInstancedEffectTakesItsNodeAndComponentDown)
{
    RegisterFactory();
    CEffect* effect = MakeEffect("Effect3");
    ASSERT_NE(nullptr, effect);
    logic->ActorRemove(effect);
    EXPECT_FALSE(HasNode("Effect3Node"));
    EXPECT_TRUE(logic->ComponentGetAll().empty());
    EXPECT_TRUE(logic->ActorGetAll().empty());
}

// The effect is created as instanced, so the flag is switched off afterwards to reach the other
// path of the removal: the actor goes, but its node remains.
TEST_F(EffectNodeSetupTest, RemovingAnEffectThatIsNotInstancedTouchesNoNode)
{
    RegisterFactory();
    CEffect* effect = MakeEffect("Effect4");
    ASSERT_NE(nullptr, effect);
    effect->SetInstanced(false);
    logic->ActorRemove(effect);
    EXPECT_TRUE(logic->ActorGetAll().empty());
    EXPECT_TRUE(HasNode("Effect4Node")) << "a node the effect does not own as an instance stays";
    // The removal left this node standing, so the test takes it down itself.
    facade->NodeRemove("Effect4Node");
}

// One hook throws before the node is attached and one after, with a core exception and a standard
// one. Both must surface as the same core exception and leave nothing behind.
TEST_F(EffectNodeSetupTest, AFailingStepLeavesNoEffectNodeNorComponent)
{
    struct SCase
    {
        const char* what;
        std::function<void(SEffectNodeParts&)> breakIt;
    };
    const SCase cases[] = {
        {"a core failure before the scene root",
         [](SEffectNodeParts& parts) {
             parts.beforeSceneRoot = [](CEffect&, TorvaneApi::INode&) {
                 throw Core::CCoreException(7, "No particle template", "Test", "Test", __LINE__);
             };
         }},
        {"another failure after the scene root",
         [](SEffectNodeParts& parts) {
             parts.afterSceneRoot = [](CEffect&, TorvaneApi::INode&) { throw std::runtime_error("lost"); };
         }},
    };
    for (const SCase& one : cases)
    {
        SCOPED_TRACE(one.what);
        SEffectNodeParts parts = TimedParts();
        // The case alters its own fresh copy of the parts, and must do so before they are handed
        // to the factory.
        one.breakIt(parts);
        RegisterFactory(parts);
        try
        {
            logic->ActorCreate("Effect9", "EffectNodeTest", nullptr);
            // This records a failure without throwing, so the checks for leftovers below still
            // run.
            ADD_FAILURE() << "the creation did not fail";
        }
        catch (const Core::CCoreException& failure)
        {
            // The caller sees the general creation error, not the hook's own text such as "No
            // particle template".
            EXPECT_EQ("Invalid created actor", failure.GetDescription());
        }
        EXPECT_FALSE(HasNode("Effect9Node"));
        EXPECT_TRUE(logic->ComponentGetAll().empty());
        EXPECT_TRUE(logic->ActorGetAll().empty());
        // Each case registers a factory under the same type name, so the old one has to go before
        // the next is added.
        logic->ActorFactoryRemoveAll();
    }
}

// The hooks run during creation, one on each side of attaching the node. The recorded strings
// therefore prove the order as well: first "alone", without a parent, then "attached".
TEST_F(EffectNodeSetupTest, AParticleEffectWaitsAsideAndTheGraphicsObjectsHookSeesTheNode)
{
    // Both hooks write to this list by reference, so it has to outlive the factory's use of them.
    std::vector<std::string> seen;
    SEffectNodeParts parts;
    parts.placeAside = true;
    parts.beforeSceneRoot = [&](CEffect& built, TorvaneApi::INode& node) {
        seen.push_back(built.GetName() + " " + node.GetName() + (node.GetParentNode() == nullptr ? " alone" : " attached"));
    };
    parts.afterSceneRoot = [&](CEffect& built, TorvaneApi::INode& node) {
        seen.push_back(built.GetName() + " " + node.GetName() + (node.GetParentNode() == nullptr ? " alone" : " attached"));
    };
    RegisterFactory(parts);
    CEffect* effect = MakeEffect("Effect5");
    ASSERT_NE(nullptr, effect);
    EXPECT_EQ((std::vector<std::string>{"Effect5 Effect5Node alone", "Effect5 Effect5Node attached"}), seen);
    // With placeAside set, the component reports a position 1000 up the second axis. The parts
    // here leave timed at its default, so the effect must not be timed.
    EXPECT_EQ(TorvaneMath::CVector3(0.0f, 1000.0f, 0.0f), effect->GetNodeComponent()->GetPosition());
    EXPECT_FALSE(effect->IsTimed());
    logic->ActorRemove(effect);
}

}
