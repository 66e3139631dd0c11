// Scripts calling the logic module's real objects: the API object's
// overloads told apart by argument type, lists as arrays, actors passed where
// components are taken, the engine's failure text, the accessors' edge cases,
// objects published as globals, and objects a script removed while it still
// holds them.
//
// The logic manager is a process-wide singleton: every test starts from an
// empty manager and leaves it empty.

#include "tests/scripting/BindingsFixture.h"
#include "tests/support/LogicFakes.h"

#include "logic/Actor.h"
#include "logic/BehaviorFactory.h"
#include "logic/Component.h"
#include "logic/GraphFactory.h"
#include "logic/LogicAPIInterface.h"
#include "logic/LogicManager.h"

#include <TorvaneApi/Logic.h>

namespace
{

using TestSupport::CLuaCase;

/// The plain component factory under a type name of the test's choice.
class CNamedComponentFactory : public Axilane::CComponentFactory
{
public:
    explicit CNamedComponentFactory(const std::string& type) { typeName = type; }
};

class LogicBindingsTest : public TestSupport::CBindingsTest
{
protected:
    LogicBindingsTest()
    {
        previousInterface = manager->GetLogicInterface();
        manager->SetLogicInterface(&api);
        api.ActorFactoryRegister(new LogicFakes::SimpleActorFactory<Axilane::CActor>("Default"));
        api.BehaviorFactoryRegister(new Axilane::CBehaviorFactory());
        api.ComponentFactoryRegister(new CNamedComponentFactory("Plain"));
        api.GraphFactoryRegister(new Axilane::CGraphFactory());
        hero = api.ActorAdd("hero", "Default", nullptr);
        Global("lapi", static_cast<TorvaneApi::ILogicInterface*>(&api));
        Global("hero", hero);
        Global("brain", api.BehaviorAdd("brain", "Default", nullptr));
    }

    ~LogicBindingsTest() override
    {
        manager->ResetScene();
        manager->ResetProject();
        manager->GraphFactoryRemoveAll();
        manager->SetLogicInterface(previousInterface);
    }

    Axilane::CLogicManager* manager = Axilane::CLogicManager::GetInstance();
    TorvaneApi::CLogicAPIInterface api;
    TorvaneApi::ILogicInterface* previousInterface = nullptr;
    TorvaneApi::IActor* hero = nullptr;
};

TEST_F(LogicBindingsTest, ScriptsDriveTheLogicObjectsThroughTheApiObject)
{
    const CLuaCase cases[] = {
        {"lapi:ActorAdd('crate', 'Default', nil):GetPropertyValue('Name', nil)", "crate"},
        {"lapi:ActorGet('crate'):GetTypeName()", "Default"},
        {"#lapi:ActorGetAll()", "2"},
        {"lapi:ActorGetAll()[2]:GetPropertyValue('Name', nil)", "hero"},
        // by name, by object, and nil going to the by-object form
        {"(lapi:ActorRemove('crate'))", "nil"},
        {"(lapi:ActorRemove(lapi:ActorAdd('box', 'Default', nil)))", "nil"},
        {"(lapi:ActorRemove(nil))", "nil"},
        {"#lapi:ActorGetAll()", "1"},
        {"lapi:ActorGet('box')", "error: ILogicInterface:ActorGet() threw an exception"},
        {"hero:SetPropertyValue('NoSuchProperty', '1', nil)", "error: IActor:SetPropertyValue() threw an exception"},
        {"hero.GetTypeName(nil)", "error: No matching overload"},
        // an actor where a component is taken
        {"(lapi:ComponentRegisterForKeyboardInput(hero))", "nil"},
        {"hero:GetAcceptKeyboardInput()", "true"},
        {"(brain:RegisterComponent(hero))", "nil"},
        // each class answers only its own entries
        {"brain.Start ~= nil and hero.ComponentAdd ~= nil", "true"},
        {"(lapi:ComponentAdd('plain', 'Plain', nil).Start)", "nil"},
        {"(hero.Start)", "nil"},
        {"(brain:PostEvent(nil))", "nil"},
        {"(brain:SendEvent(nil))", "nil"},
        {"#lapi:BehaviorGetRegisteredTypes()", "1"},
    };
    ExpectCases(cases);
}

TEST_F(LogicBindingsTest, AccessorsKeepTheirEdgeCases)
{
    const CLuaCase cases[] = {
        {"(hero:SetTimeEllapsedSinceLastUpdate(70000))", "nil"},
        {"hero:GetTimeEllapsedSinceLastUpdate()", "4464"},
        {"(hero:SetArchetype(true))", "nil"},
        {"hero:GetPersistent()", "true"},
        {"(hero:SetArchetype(false))", "nil"},
        {"hero:GetPersistent()", "true"},
        {"hero:GetPosition():Length()", "0"},
        // a copy of the actor's position, not a view into the actor
        {"hero:GetPosition():GetX()", "0"},
        {"hero:GetBlueprint():AddEventHandler('OnPing', 8, nil, 200, false):GetHandlerID()", "200"},
        {"hero:GetBlueprint():GetEventHandler(200):GetHandlerID()", "200"},
        {"(hero:GetBlueprint():GetEventHandler(99))", "nil"},
        {"(hero:GetBlueprint():GetEventHandler(-1))", "nil"},
        {"(hero:GetBlueprint():GetEventHandler(4000))", "nil"},
        {"(hero:GetBlueprint():GetEventHandler('NoSuchHandler'))", "nil"},
        {"hero:GetBlueprint():GetEventHandler('OnPing'):HasCallConvention(0)", "true"},
        {"(hero:GetBlueprint():GetEventHandler('OnPing'):AddCallConvention(2))", "nil"},
        {"hero:GetBlueprint():GetEventHandler('OnPing'):HasCallConvention(10)", "true"},
        {"hero:GetBlueprint():GetEventHandler('OnPing'):HasCallConvention(11)", "false"},
        {"hero:GetBlueprint():GetEventHandler('OnPing'):HasCallConvention(65536 + 10)", "false"},
        {"#hero:GetInputSlots()", "0"},
        {"#hero:GetAttachedBehaviors()", "0"},
    };
    ExpectCases(cases);
}

TEST_F(LogicBindingsTest, GraphsAreBuiltFromScripts)
{
    const CLuaCase cases[] = {
        {"lapi:GraphAdd('net', 'Path', nil):GetTypeName()", "Path"},
        {"(lapi:GraphGet('net'):AddNode(lapi:GraphNodeAdd('a')))", "nil"},
        {"(lapi:GraphGet('net'):AddNode(lapi:GraphNodeAdd('b')))", "nil"},
        {"(lapi:GraphGet('net'):LinkNodes(lapi:GraphNodeGet('a'), lapi:GraphNodeGet('b')):SetWeight(2.5))", "nil"},
        {"lapi:GraphGet('net'):GetSegment(lapi:GraphNodeGet('b'), lapi:GraphNodeGet('a')):GetWeight()", "2.5"},
        {"lapi:GraphNodeGet('a'):IsLinkedWithNode(lapi:GraphNodeGet('b'))", "true"},
        {"lapi:GraphGet('net'):Build()", "0"},
        {"#lapi:GraphGet('net'):GetNodes()", "2"},
        {"(lapi:GraphGet('net'):SetScriptingObject(nil))", "nil"},
        {"(lapi:GraphGet('net'):GetScriptingObject())", "nil"},
    };
    ExpectCases(cases);
}

TEST_F(LogicBindingsTest, AnActorPublishedAsAGlobalIsThatActor)
{
    interpretor.SetGlobal("_actor", *hero);
    interpretor.SetGlobal("_component", *static_cast<TorvaneApi::IComponent*>(hero));
    const CLuaCase cases[] = {
        {"_actor:GetPropertyValue('Name', nil)", "hero"},
        {"(_actor:SetUpdateTimeout(77))", "nil"},
        {"_component:GetUpdateTimeout()", "77"},
    };
    ExpectCases(cases);
    EXPECT_EQ(77, hero->GetUpdateTimeout());
}

// Actor values find their members straight in the class's member table: a
// field of a value's own still shadows a member on that value alone, a
// member the class gains later reaches values made before, and a class's
// finaliser runs once for each value collected.
TEST_F(LogicBindingsTest, ActorValuesFindTheirMembersAsLuabindDoes)
{
    Global("same", hero);
    const CLuaCase cases[] = {
        {"hero:GetPropertyValue('Name', nil)", "hero"},
        {"hero.Fly", "nil"},
        {"(function() IActor.Greet = function(self) return 'hi ' .. self:GetPropertyValue('Name', nil) end; "
         "return same:Greet() end)()",
         "hi hero"},
        {"(function() hero.GetPropertyValue = function() return 'mine' end; "
         "return hero:GetPropertyValue('Name', nil) end)()",
         "mine"},
        {"same:GetPropertyValue('Name', nil)", "hero"},
        {"(function() collectgarbage(); n = 0; IActor.__finalize = function() n = n + 1 end; lapi:ActorGet('hero'); "
         "lapi:ActorGet('hero'); collectgarbage(); collectgarbage(); IActor.__finalize = nil; return n end)()",
         "2"},
        {"same:GetPropertyValue('Name', nil)", "hero"},
    };
    ExpectCases(cases);
}

// A script that removed an object and still holds it gets an error from
// every later use, not a call into freed memory (run under the sanitizer).
TEST_F(LogicBindingsTest, AnObjectRemovedWhileAScriptHoldsItIsRefusedCleanly)
{
    interpretor.SetGlobal("_actor", *api.ActorAdd("ghost", "Default", nullptr));
    Global("spare", api.ActorAdd("spare", "Default", nullptr));
    const CLuaCase cases[] = {
        {"(lapi:ActorRemove(_actor))", "nil"},
        {"_actor:GetTypeName()", "error: No matching overload"},
        {"lapi:ActorRemove(_actor)", "error: No matching overload"},
        {"(lapi:BehaviorRemove('brain'))", "nil"},
        {"brain:Start()", "error: No matching overload"},
        {"(lapi:ActorRemoveAll())", "nil"},
        {"hero:IsEnabled()", "error: No matching overload"},
        {"spare:IsEnabled()", "error: No matching overload"},
        // a new object may take a removed one's address
        {"lapi:ActorAdd('again', 'Default', nil):IsEnabled()", "true"},
    };
    ExpectCases(cases);

    // Removed by the engine, not by the script, the same.
    Global("late", api.ActorAdd("late", "Default", nullptr));
    api.ActorRemove("late");
    const CLuaCase engineRemoval[] = {
        {"late:IsEnabled()", "error: No matching overload"},
        {"lapi:ActorGet('again'):IsEnabled()", "true"},
    };
    ExpectCases(engineRemoval);
}

}
