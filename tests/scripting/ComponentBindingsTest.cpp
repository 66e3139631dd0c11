// Scripts reading and changing the link of typed components: pointer kinds
// hand out and take engine objects (nil unlinks), value kinds hand out views
// of their own value, and a typed component converts to and from the plain
// component class in C++ while the Lua classes stay apart.

#include "tests/scripting/BindingsFixture.h"

#include <TorvaneApi/ComponentsPhysics.h>
#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/ComponentsValues.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Physics.h>

#include "tests/support/LogicFakes.h"
#include "tests/support/physics/StubTrigger.h"

#include <string>

namespace
{

using TestSupport::CLuaCase;
using TorvaneMath::CVector3;

/// A typed component with nothing of its own beyond the kind's link.
template <class Kind>
class CStubComponent : public Kind
{
public:
    explicit CStubComponent(const std::string& name) : Kind(name, nullptr, "Stub", nullptr) {}
};

/// A trigger that remembers the listener it was given.
class CListenedTrigger : public CStubTrigger
{
public:
    // Only stores the pointer, so a test can see whether a component registered itself and later
    // let go.
    void SetEventableInterface(Core::IEventable* receiver) override { listener = receiver; }
    Core::IEventable* GetEventableInterface() override { return listener; }

    Core::IEventable* listener = nullptr;
};

/// A trigger component that ends the old trigger's link and unlinks on null.
class CTriggerComponent : public CStubComponent<TorvaneApi::IComponentTrigger>
{
public:
    using CStubComponent::CStubComponent;

    // The old trigger loses its listener before the new one gets it. Linking the same trigger
    // twice therefore goes from this component to null and back to this component. With the
    // clearing done last, that trigger would end up with no listener.
    void SetComponentObject(TorvaneApi::ITrigger* trigger) override
    {
        if (componentObject != nullptr)
            componentObject->SetEventableInterface(nullptr);
        componentObject = trigger;
        // The world comes from the trigger, so the null that unlinks must be tested for before the
        // call.
        world = trigger != nullptr ? trigger->GetWorld() : nullptr;
        // Every call sets the flag to true, even an unlinking one, so a false set earlier does not
        // outlast a change of link.
        acceptTriggerEvents = true;
        if (trigger != nullptr)
            trigger->SetEventableInterface(this);
    }
    void SetAcceptTriggerEvents(bool accept) override { acceptTriggerEvents = accept; }
};

/// A triggered-area component that only keeps its link and flag.
class CZoneComponent : public CStubComponent<TorvaneApi::IComponentTriggeredArea>
{
public:
    using CStubComponent::CStubComponent;

    // Unlike the trigger component above, changing the link leaves the accept flag as it was and
    // registers no listener.
    void SetComponentObject(TorvaneApi::ITriggeredArea* area) override { componentObject = area; }
    void SetAcceptTriggerEvents(bool accept) override { acceptAreaEvents = accept; }
};

/// An animation-state component that only keeps its flag.
class CFrameTagComponent : public CStubComponent<TorvaneApi::IComponentAnimationState>
{
public:
    using CStubComponent::CStubComponent;

    void SetComponentObject(TorvaneApi::IAnimationState* state) override { componentObject = state; }
    void SetAcceptFrameTagEvents(bool accept) override { acceptFrameTagEvents = accept; }
};

// Each test gets a fresh fixture, so links and flags changed by one test's scripts are not seen by
// the next.
class ComponentBindingsTest : public TestSupport::CBindingsTest
{
protected:
    // The casts pick the interface under which a script sees each object, because the stub types
    // have no Lua class of their own. Lua gets plain pointers to the fixture's members and does
    // not own them.
    ComponentBindingsTest()
    {
        Global("lamp", static_cast<TorvaneApi::IComponentLight*>(&lamp));
        Global("spare", static_cast<TorvaneApi::IComponentLight*>(&spare));
        // The same C++ object as `lamp`, held under the plain component class. The last two tests
        // compare the two globals.
        Global("plain", static_cast<TorvaneApi::IComponent*>(&lamp));
        Global("sun", static_cast<TorvaneApi::ILight*>(&sun));
        Global("offset", static_cast<TorvaneApi::IComponentVector3*>(&offset));
        // Passed as a value, not as a pointer to a member, since the vector is a temporary.
        Global("direction", CVector3(7.0f, 8.0f, 9.0f));
        Global("flag", static_cast<TorvaneApi::IComponentBool*>(&flag));
        Global("count", static_cast<TorvaneApi::IComponentInteger*>(&count));
        Global("ratio", static_cast<TorvaneApi::IComponentFloat*>(&ratio));
        Global("label", static_cast<TorvaneApi::IComponentString*>(&label));
        Global("matrix", static_cast<TorvaneApi::IComponentMatrix4*>(&matrix));
        Global("sensor", static_cast<TorvaneApi::IComponentTrigger*>(&sensor));
        Global("gate", static_cast<TorvaneApi::ITrigger*>(&gate));
        Global("frames", static_cast<TorvaneApi::IComponentAnimationState*>(&frames));
        Global("zone", static_cast<TorvaneApi::IComponentTriggeredArea*>(&zone));
    }

    // Two components of one kind, so that a script can pass the object linked to one on to the
    // other.
    CStubComponent<TorvaneApi::IComponentLight> lamp{"lamp"};
    CStubComponent<TorvaneApi::IComponentLight> spare{"spare"};
    LogicFakes::FakeLight sun{"sun"};
    CStubComponent<TorvaneApi::IComponentVector3> offset{"offset"};
    CStubComponent<TorvaneApi::IComponentBool> flag{"flag"};
    CStubComponent<TorvaneApi::IComponentInteger> count{"count"};
    CStubComponent<TorvaneApi::IComponentFloat> ratio{"ratio"};
    CStubComponent<TorvaneApi::IComponentString> label{"label"};
    CStubComponent<TorvaneApi::IComponentMatrix4> matrix{"matrix"};
    CTriggerComponent sensor{"sensor"};
    CListenedTrigger gate;
    CFrameTagComponent frames{"frames"};
    CZoneComponent zone{"zone"};
};

TEST_F(ComponentBindingsTest, PointerKindsHandOutTheirObjectAndNilUnlinks)
{
    // The cases run in order and build on each other: `sun` goes to `lamp`, from there to `spare`,
    // and then only `lamp` is unlinked. The parentheses around a setter call turn its empty result
    // into one nil, because `tostring` raises an error when it gets no argument at all.
    const CLuaCase cases[] = {
        {"lamp:GetComponentObject()", "nil"},
        {"(lamp:SetComponentObject(sun))", "nil"},
        {"lamp:GetComponentObject() ~= nil", "true"},
        {"(spare:SetComponentObject(lamp:GetComponentObject()))", "nil"},
        {"(lamp:SetComponentObject(nil))", "nil"},
        {"lamp:GetComponentObject()", "nil"},
        {"lamp:SetComponentObject(lamp)", "error: No matching overload"},
        // Link-deriving kinds get the null pointer too and must unlink.
        {"(sensor:SetComponentObject(gate))", "nil"},
        {"sensor:GetComponentObject() ~= nil", "true"},
        {"(sensor:SetComponentObject(nil))", "nil"},
        {"sensor:GetComponentObject()", "nil"},
    };
    ExpectCases(cases);
    EXPECT_EQ(nullptr, lamp.GetComponentObject());
    // Unlinking `lamp` must not reach the light itself or the other component that holds it.
    EXPECT_EQ(&sun, spare.GetComponentObject());
    // The null arrived through the component's own setter, which took the listener off the trigger
    // as well as dropping the link.
    EXPECT_EQ(nullptr, gate.listener);
}

TEST_F(ComponentBindingsTest, ValueKindsHandOutViewsOrCopies)
{
    // `view` is taken while x is 4. Assigning `direction` then makes the same `view` read 7, which
    // a copy would not do. The function that stores it returns nothing, so `or` goes on to read
    // `view:GetX()`. The label behaves as a copy: `upper()` gives a new string and the next read
    // still finds the lower-case text.
    const CLuaCase cases[] = {
        {"offset:GetComponentObject():GetX()", "0"},
        {"(offset:GetComponentObject():SetX(4))", "nil"},
        {"offset:GetComponentObject():GetX()", "4"},
        {"(function() view = offset:GetComponentObject() end)() or view:GetX()", "4"},
        {"(offset:SetComponentObject(direction))", "nil"},
        {"view:GetX()", "7"},
        {"offset:SetComponentObject(nil)", "error: No matching overload"},
        {"(flag:SetComponentObject(true))", "nil"},
        {"flag:GetComponentObject()", "true"},
        {"(count:SetComponentObject(42))", "nil"},
        {"count:GetComponentObject()", "42"},
        {"(ratio:SetComponentObject(0.5))", "nil"},
        {"ratio:GetComponentObject()", "0.5"},
        {"(label:SetComponentObject('north gate'))", "nil"},
        {"label:GetComponentObject():upper()", "NORTH GATE"},
        {"label:GetComponentObject()", "north gate"},
        // No Lua class stands for the 4x4 matrix, so its kind has no link entries.
        {"matrix:GetComponentObject()", "error: a nil value"},
    };
    ExpectCases(cases);
    EXPECT_EQ(7.0f, offset.GetComponentObject().x);
    EXPECT_EQ("north gate", label.GetComponentObject());
}

TEST_F(ComponentBindingsTest, AcceptEventEntriesReachTheKind)
{
    // Nothing is linked in this test, so the first true of each kind is its starting value, not
    // the one the trigger's link setter assigns. `lamp.SetAcceptTriggerEvents` uses a dot to look
    // the entry up without calling it, and nil shows that the light kind has none.
    const CLuaCase cases[] = {
        {"sensor:GetAcceptTriggerEvents()", "true"},
        {"(sensor:SetAcceptTriggerEvents(false))", "nil"},
        {"sensor:GetAcceptTriggerEvents()", "false"},
        {"frames:GetAcceptFrameTagEvents()", "true"},
        {"(frames:SetAcceptFrameTagEvents(false))", "nil"},
        {"frames:GetAcceptFrameTagEvents()", "false"},
        {"frames:GetComponentObject()", "nil"},
        {"lamp.SetAcceptTriggerEvents", "nil"},
        {"zone:GetAcceptTriggerEvents()", "true"},
        {"(zone:SetAcceptTriggerEvents(false))", "nil"},
        {"zone:GetAcceptTriggerEvents()", "false"},
    };
    ExpectCases(cases);
    // Read from the C++ objects, to show that the script's call changed the component and not just
    // something on the Lua side.
    EXPECT_FALSE(sensor.GetAcceptTriggerEvents());
    EXPECT_FALSE(zone.GetAcceptTriggerEvents());
}

TEST_F(ComponentBindingsTest, TypedAndPlainClassesStayApartInLua)
{
    // `plain` is a light underneath, yet a script finds only the entries of the class it was
    // handed under, so the method is nil and calling it fails. The other cases look up class
    // globals by exact spelling, and a name that was never bound simply reads as nil.
    const CLuaCase cases[] = {
        {"plain:GetComponentObject()", "error: a nil value"},
        {"IComponentOverlayPagedGeometry ~= nil", "true"},
        {"IComponentPhisicsMaterial ~= nil", "true"},
        {"IComponentPagedGeometry", "nil"},
        {"IComponentPhysicsMaterial", "nil"},
        {"IComponentGUITabControl ~= nil", "true"},
    };
    ExpectCases(cases);
}

TEST_F(ComponentBindingsTest, TypedComponentsConvertToAndFromThePlainClass)
{
    const luabind::object globals = luabind::globals(State());
    EXPECT_EQ(static_cast<TorvaneApi::IComponent*>(&lamp), luabind::object_cast<TorvaneApi::IComponent*>(globals["lamp"]));
    // The way down works as well: the global was set as a plain component, and the cast still
    // finds the light.
    EXPECT_EQ(static_cast<TorvaneApi::IComponentLight*>(&lamp),
              luabind::object_cast<TorvaneApi::IComponentLight*>(globals["plain"]));
    // The object is no vector component, so this cast must fail. The nothrow form gives an empty
    // optional instead of an exception, and the default turns that into a null pointer to compare.
    EXPECT_EQ(nullptr, luabind::object_cast_nothrow<TorvaneApi::IComponentVector3*>(globals["plain"]).get_value_or(nullptr));
}

}
