// The component operations that go by more than one name, seen from Lua:
// publishing under each name leaves a script the same globals (and leaves
// them alone without a scripting object), and the script classes bind every
// name of an operation alike, so a script written against either naming
// finds what the other finds.

#include "tests/scripting/BindingsFixture.h"
#include "tests/support/LogicFakes.h"

#include "logic/Component.h"

#include <TorvaneApi/Component.h>

#include <map>
#include <string>
#include <vector>

namespace ComponentOperationNamesBindings
{

using TestSupport::CLuaCase;
using TorvaneApi::IComponent;

/// One name of the publishing operation.
struct CPublishName
{
    const char* name;
    void (IComponent::*publish)();
};

const CPublishName kPublishNames[] = {
    {"PublishScriptingVariables", &IComponent::PublishScriptingVariables},
    {"PublishScriptGlobals", &IComponent::PublishScriptGlobals},
    {"PublishToScriptingObject", &IComponent::PublishToScriptingObject},
};

class ComponentOperationNamesBindingsTest : public TestSupport::CBindingsTest
{
};

TEST_F(ComponentOperationNamesBindingsTest, EveryPublishingNameGivesScriptsTheSameGlobals)
{
    LogicFakes::FakeScriptingObject object("Brain", &interpretor);
    LogicFakes::NamedBehavior steer("Steer");
    LogicFakes::NamedBehavior fire("Fire");
    Axilane::CComponent hull("Hull", &object, "Plain", nullptr);
    Axilane::CComponent loose("Loose", nullptr, "Plain", nullptr);
    hull.AttachBehavior(&steer);
    hull.AttachBehavior(&fire);
    interpretor.SetGlobal("steer", static_cast<TorvaneApi::IBehavior&>(steer));
    interpretor.SetGlobal("fire", static_cast<TorvaneApi::IBehavior&>(fire));

    const CLuaCase cases[] = {
        {"_parent:GetTypeName()", "Plain"},
        {"#_parent:GetAttachedBehaviors()", "2"},
        {"_a_behavior0 == steer and _a_behavior1 == fire", "true"},
        {"_a_behavior2", "nil"},
        // a component without a scripting object publishes nothing
        {"_parent:GetTypeName()", "Plain"},
    };
    for (const CPublishName& entry : kPublishNames)
    {
        SCOPED_TRACE(entry.name);
        TorvaneApi::CScriptingError_Struct error;
        ASSERT_TRUE(interpretor.ExecuteText("_parent, _a_behavior0, _a_behavior1 = nil, nil, nil", &error))
            << error.errorText;
        (hull.*entry.publish)();
        ExpectCases(cases);
        (loose.*entry.publish)();
        ExpectCases(cases);
    }
    hull.DetachBehavior(&steer);
    hull.DetachBehavior(&fire);
}

TEST_F(ComponentOperationNamesBindingsTest, ScriptClassesBindEveryNameOfAnOperationAlike)
{
    // Each row: the names of one operation. A class that binds one of them
    // binds them all, with the same parameter lists.
    const std::vector<std::vector<const char*>> componentNames = {
        {"GetWrappedObject", "GetLinkedObject"},
        {"ListenToHandler", "RegisterListener", "LinkEventHandler"},
        {"StopListeningToHandler", "UnregisterListener", "UnlinkEventHandler"},
        {"StopListeningToAllHandlers", "UnregisterAllListeners", "UnlinkAllEventHandlers"},
        {"OnHandlerTargetAdded", "OnEventHandlerLinked"},
        {"OnHandlerTargetRemoved", "OnEventHandlerUnlinked"},
        {"PublishScriptingVariables", "PublishScriptGlobals", "PublishToScriptingObject"},
    };
    const std::vector<std::vector<const char*>> handlerNames = {
        {"AddTarget", "OnRegisteredTo"},
        {"RemoveTarget", "OnUnregisteredFrom"},
    };
    auto expectAlike = [&](const char* className, const std::vector<std::vector<const char*>>& rows) {
        std::map<std::string, int> bound = BoundOverloads(className);
        ASSERT_FALSE(bound.empty()) << className << " is not bound";
        for (const auto& names : rows)
            for (const char* name : names)
                EXPECT_EQ(bound[name], bound[names.front()]) << className << ":" << name;
    };
    expectAlike("IComponent", componentNames);
    expectAlike("IActor", componentNames);
    expectAlike("IBehavior", componentNames);
    expectAlike("IEventHandler", handlerNames);
}

}
