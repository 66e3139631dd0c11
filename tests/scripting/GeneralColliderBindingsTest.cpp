// A script registers a static-shape component with the general collider
// through the logic API object: the component crosses as its typed class
// and the registration shows in its row.

#include "tests/scripting/BindingsFixture.h"

#include "logic/LogicAPIInterface.h"
#include "logic/LogicManager.h"
#include "logic/module/BuiltInFactories.h"

#include <TorvaneApi/Logic.h>

namespace
{

using TestSupport::CLuaCase;

class GeneralColliderBindingsTest : public TestSupport::CBindingsTest
{
protected:
    GeneralColliderBindingsTest()
    {
        // The factory goes in before ComponentAdd, which asks for a component by this type name.
        for (const Axilane::SBuiltInComponentKind& kind : Axilane::GetBuiltInComponentKinds())
            if (std::string(kind.typeName) == "StaticShape")
                api.ComponentFactoryRegister(new Axilane::CBuiltInComponentFactory(kind));
        api.ComponentAdd("rock", "StaticShape", nullptr);
        Global("lapi", static_cast<TorvaneApi::ILogicInterface*>(&api));
    }

    ~GeneralColliderBindingsTest() override
    {
        // The manager is reached through GetInstance and is not owned here, so it is reset while
        // api, a member, still exists.
        manager->ResetScene();
        manager->ResetProject();
    }

    Axilane::CLogicManager* manager = Axilane::CLogicManager::GetInstance();
    TorvaneApi::CLogicAPIInterface api;
};

TEST_F(GeneralColliderBindingsTest, ScriptsRegisterAStaticShapeComponent)
{
    // The rows share one component and depend on their order: registering turns the property True,
    // unregistering turns it False. The outer parentheses in the first row make Lua adjust the
    // call to exactly one value, so a function returning nothing reads as nil.
    const CLuaCase cases[] = {
        {"(lapi:GeometryComponentRegisterForGeneralCollider(Torvane.ToComponentGeometry(lapi:ComponentGet('rock'))))",
         "nil"},
        {"lapi:ComponentGet('rock'):GetPropertyValue('Accept_general_collider_callback', nil)", "True"},
        {"lapi:GeometryComponentUnregisterFromGeneralCollider(Torvane.ToComponentGeometry(lapi:ComponentGet('rock')))",
         "0"},
        {"lapi:ComponentGet('rock'):GetPropertyValue('Accept_general_collider_callback', nil)", "False"},
    };
    ExpectCases(cases);
}

}
