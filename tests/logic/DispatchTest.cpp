// The logic API's input and collision dispatch: which registered objects
// hear an input or a collision, through a raised event (with the script's
// globals set first) or through their own operation; the geometry ids a
// collision finds its components by; objects removed while a dispatch runs;
// and the three callback adapters.
//
// The manager is a process-wide singleton: every test starts from an empty
// manager and leaves it empty.

#include "tests/support/LogicFakes.h"
#include "tests/support/physics/StubContact.h"

#include <TorvaneApi/ComponentsPhysics.h>

#include "logic/Actor.h"
#include "logic/Component.h"
#include "logic/EventDispatch.h"
#include "logic/EventHandlerBlueprint.h"
#include "logic/LogicAPIInterface.h"
#include "logic/LogicCallbacks.h"
#include "logic/LogicManager.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Input.h>
#include <TorvaneApi/Physics.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Axilane;

using TorvaneApi::IActor;
using TorvaneApi::IComponent;

namespace
{

/// What the test objects heard, in order ("Pad key", "Hero forward Hull-", ...).
std::vector<std::string> heard;

std::string NameOf(const IComponent* object)
{
    return object != nullptr ? const_cast<IComponent*>(object)->GetName() : std::string("-");
}

/// An input record with a key byte or a mouse record as its data.
class CFakeInput : public TorvaneApi::IControlExecutionInfo
{
public:
    CFakeInput(int theState, unsigned int theModifiers, void* theData)
        : state(theState),
          modifiers(theModifiers),
          data(theData)
    {
    }
    int GetState() override { return state; }
    unsigned int GetModifiers() override { return modifiers; }
    void* GetData() override { return data; }
    unsigned int GetTime() override { return 0; }

    int state;
    unsigned int modifiers;
    void* data;
};

class CFakeMouse : public TorvaneApi::IMouseControlStructure
{
public:
    CFakeMouse(float x, float y) : values{x, y, 0.0f} {}
    int GetType() override { return 7; }
    float* GetValues() override { return values; }
    float values[3];
};

/// A contact between two geometries; counts how often it was asked for them.
class CFakeContact : public CStubContact
{
public:
    CFakeContact(TorvaneApi::IStaticShape* theFirst, TorvaneApi::IStaticShape* theSecond)
        : first(theFirst),
          second(theSecond)
    {
    }
    TorvaneApi::IStaticShape* GetFirstGeometry() override
    {
        ++queries;
        return first;
    }
    TorvaneApi::IStaticShape* GetSecondGeometry() override
    {
        ++queries;
        return second;
    }
    TorvaneApi::IStaticShape* first;
    TorvaneApi::IStaticShape* second;
    int queries = 0;
};

/// A component recording the input that reaches its own operations; `react`
/// runs after the record (to remove objects, to throw).
class CInputComponent : public CComponent
{
public:
    using CComponent::CComponent;
    void HandleKeyboardInput(TorvaneApi::IControlExecutionInfo*) override { Heard("key"); }
    void HandleMouseInput(TorvaneApi::IControlExecutionInfo*) override { Heard("mouse"); }
    void HandleJoystickInput(TorvaneApi::IControlExecutionInfo*) override { Heard("joystick"); }
    int RaiseEvent(Core::IEvent* event) override
    {
        heard.push_back(GetName() + " event " + std::to_string(event->GetID()));
        return CComponent::RaiseEvent(event);
    }

    std::function<void()> react;

private:
    void Heard(const char* what)
    {
        heard.push_back(GetName() + " " + what);
        // A copy: the reaction may destroy this component.
        if (std::function<void()> reaction = react)
            reaction();
    }
};

/// The geometry component of the tests: wraps its own fake geometry and
/// records the collisions it is handed.
class CTestGeometry : public TorvaneApi::IComponentStaticShape
{
public:
    CTestGeometry(const std::string& name, TorvaneApi::IScriptingObject* object, const std::string& type,
                  TorvaneApi::IComponentFactory* theFactory)
        : IComponentStaticShape(name, object, type, theFactory), shape(name + "Shape")
    {
        blueprint = std::make_unique<CEventHandlerBlueprint>(this);
        componentObject = &shape;
    }
    ~CTestGeometry() override { blueprint.reset(); }

    int RaiseEvent(Core::IEvent* event) override { return DispatchEvent(*this, event, DispatchForm::Component); }
    void GeneralColliderCallback(TorvaneApi::IContact*, TorvaneApi::IComponentStaticShape* other) override
    {
        heard.push_back(GetName() + " hit " + NameOf(other));
    }
    void SetComponentObject(TorvaneApi::IStaticShape* object) override { componentObject = object; }

    LogicFakes::FakeStaticShape shape;
};

/// An actor recording collisions it hears without a handler.
class CColliderActor : public CActor
{
public:
    using CActor::CActor;
    void ForwardToParents(TorvaneApi::IContact*, IComponent* first, IComponent* second) override
    {
        heard.push_back(GetName() + " forward " + NameOf(first) + " " + NameOf(second));
        if (std::function<void()> reaction = react)
            reaction();
    }
    int RaiseEvent(Core::IEvent* event) override
    {
        heard.push_back(GetName() + " event " + std::to_string(event->GetID()));
        return CActor::RaiseEvent(event);
    }
    std::function<void()> react;
};

/// Makes components of one class under one type name.
template <class Made>
class CDispatchComponentFactory : public CComponentFactory
{
public:
    explicit CDispatchComponentFactory(const std::string& type) { typeName = type; }
    IComponent* Create(TorvaneApi::IScriptingObject* object, const std::string& name) override
    {
        return new Made(name, object, typeName, this);
    }
};

class DispatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        heard.clear();
        ASSERT_TRUE(manager->ActorGetAll().empty() && manager->ComponentGetAll().empty())
            << "an earlier test left objects in the manager";
        manager->ActorFactoryRegister(new LogicFakes::SimpleActorFactory<CColliderActor>("Collider"));
        manager->ComponentFactoryRegister(new CDispatchComponentFactory<CInputComponent>("Input"));
        manager->ComponentFactoryRegister(new CDispatchComponentFactory<CTestGeometry>("StaticShape"));
    }

    void TearDown() override
    {
        manager->ResetScene();
        manager->ResetProject();
    }

    CInputComponent* Input(const std::string& name)
    {
        return static_cast<CInputComponent*>(api.ComponentAdd(name, "Input", nullptr));
    }
    CTestGeometry* Geometry(const std::string& name)
    {
        return static_cast<CTestGeometry*>(api.ComponentAdd(name, "StaticShape", nullptr));
    }
    CColliderActor* Actor(const std::string& name)
    {
        return static_cast<CColliderActor*>(api.ActorAdd(name, "Collider", nullptr));
    }

    /// Gives the object a handler for the system event `id`, running `script`
    /// when it is not null.
    static void Handle(IComponent* object, int id, TorvaneApi::IScriptingEvent* script)
    {
        object->GetBlueprint()->AddEventHandler("System" + std::to_string(id),
                                                TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE, script,
                                                static_cast<int16_t>(id), true);
    }

    CLogicManager* manager = CLogicManager::GetInstance();
    TorvaneApi::CLogicAPIInterface api;
    LogicFakes::FakeScriptingInterpretor interpretor{"Lua"};
    LogicFakes::FakeScriptingEvent script{"OnInput", &interpretor};
    /// The interpretor's globals at the moment the script ran.
    std::vector<std::string> globalsAtRun;
};

// ---- input --------------------------------------------------------------------

struct InputCase
{
    const char* kind;
    int eventId;
    void (TorvaneApi::ILogicInterface::*registerFor)(IComponent*);
    void (TorvaneApi::ILogicInterface::*dispatch)(TorvaneApi::IControlExecutionInfo*);
    std::vector<std::string> globals;   ///< what the script sees
};

// For each kind of input: a component without a handler gets its own
// operation, one with a scripted handler gets the event after the globals,
// a disabled one gets nothing, and registration order is kept (a component
// listed twice hears twice).
TEST_F(DispatchTest, InputReachesEnabledComponentsThroughHandlerOrOwnOperation)
{
    unsigned char key = 30;
    CFakeMouse mouse(12.5f, -4.0f);
    const InputCase cases[] = {
        {"key", 10, &TorvaneApi::ILogicInterface::ComponentRegisterForKeyboardInput,
         &TorvaneApi::ILogicInterface::DispatchKeyboardInput,
         {"_keyboardState=2", "_keyboardModifiers=5", "_key=30"}},
        {"mouse", 11, &TorvaneApi::ILogicInterface::ComponentRegisterForMouseInput,
         &TorvaneApi::ILogicInterface::DispatchMouseInput,
         {"_keyboardState=2", "_keyboardModifiers=5", "_x=12.5", "_y=-4"}},
        {"joystick", 12, &TorvaneApi::ILogicInterface::ComponentRegisterForJoystickInput,
         &TorvaneApi::ILogicInterface::DispatchJoystickInput, {}},
    };
    for (const InputCase& c : cases)
    {
        SCOPED_TRACE(c.kind);
        heard.clear();
        interpretor.globals.clear();
        script.runs = 0;
        CInputComponent* plain = Input(std::string("Plain") + c.kind);
        CInputComponent* scripted = Input(std::string("Scripted") + c.kind);
        CInputComponent* disabled = Input(std::string("Disabled") + c.kind);
        Handle(scripted, c.eventId, &script);
        script.onRun = [&] {
            heard.push_back("script");
            globalsAtRun = interpretor.globals;
        };
        disabled->Disable();
        (api.*c.registerFor)(plain);
        (api.*c.registerFor)(disabled);
        (api.*c.registerFor)(scripted);
        (api.*c.registerFor)(plain);

        CFakeInput input(2, 5, c.eventId == 11 ? static_cast<void*>(&mouse) : static_cast<void*>(&key));
        (api.*c.dispatch)(&input);

        const std::string own = std::string("Plain") + c.kind + " " + c.kind;
        const std::string raised = std::string("Scripted") + c.kind + " event " + std::to_string(c.eventId);
        EXPECT_EQ(heard, (std::vector<std::string>{own, raised, "script", own}));
        EXPECT_EQ(globalsAtRun, c.globals);
        EXPECT_EQ(script.runs, 1);

        // Enabled again, the component hears the next input.
        heard.clear();
        disabled->Enable();
        (api.*c.dispatch)(&input);
        EXPECT_EQ(heard,
                  (std::vector<std::string>{own, std::string("Disabled") + c.kind + " " + c.kind, raised, "script", own}));
    }
}

// A handler without a scripting event still gets the event, and no global
// is set.
TEST_F(DispatchTest, HandlerWithoutScriptGetsTheEventButNoGlobals)
{
    CInputComponent* pad = Input("Pad");
    Handle(pad, 10, nullptr);
    api.ComponentRegisterForKeyboardInput(pad);

    unsigned char key = 1;
    CFakeInput input(0, 0, &key);
    api.DispatchKeyboardInput(&input);

    EXPECT_EQ(heard, std::vector<std::string>{"Pad event 10"});
    EXPECT_TRUE(interpretor.globals.empty());
}

// The objects after one that throws do not get this input; the exception
// reaches the caller.
TEST_F(DispatchTest, AThrowEndsTheDispatch)
{
    CInputComponent* first = Input("First");
    CInputComponent* second = Input("Second");
    first->react = [] { throw Core::CCoreException(7, "Refused", "Test", ".\\DispatchTest", __LINE__); };
    api.ComponentRegisterForKeyboardInput(first);
    api.ComponentRegisterForKeyboardInput(second);

    unsigned char key = 2;
    CFakeInput input(2, 0, &key);
    EXPECT_THROW(api.DispatchKeyboardInput(&input), Core::CCoreException);
    EXPECT_EQ(heard, std::vector<std::string>{"First key"});
}

// A component removed by the one before it (from the manager: it is
// destroyed) is not reached; the one after it is; a component removing
// itself ends its own turn only.
TEST_F(DispatchTest, ObjectsRemovedDuringAnInputDispatchAreNotTouched)
{
    CInputComponent* first = Input("First");
    CInputComponent* doomed = Input("Doomed");
    CInputComponent* self = Input("Self");
    CInputComponent* last = Input("Last");
    first->react = [this] { manager->ComponentRemove("Doomed"); };
    self->react = [this] { manager->ComponentRemove("Self"); };
    for (IComponent* component : {static_cast<IComponent*>(first), static_cast<IComponent*>(doomed),
                                  static_cast<IComponent*>(self), static_cast<IComponent*>(last)})
        api.ComponentRegisterForMouseInput(component);

    CFakeMouse mouse(0, 0);
    CFakeInput input(1, 0, &mouse);
    api.DispatchMouseInput(&input);

    EXPECT_EQ(heard, (std::vector<std::string>{"First mouse", "Self mouse", "Last mouse"}));
    EXPECT_EQ(manager->GetMouseInputComponents(), (std::vector<IComponent*>{first, last}));
}

// ---- general collisions ------------------------------------------------------------

// Ids follow the positions; unregistering renumbers the entries after the
// removed one, and a collision on a moved geometry still finds its component.
TEST_F(DispatchTest, GeometryIdsFollowThePositionsInTheColliderList)
{
    CTestGeometry* a = Geometry("A");
    CTestGeometry* b = Geometry("B");
    CTestGeometry* c = Geometry("C");
    for (CTestGeometry* geometry : {a, b, c})
        api.GeometryComponentRegisterForGeneralCollider(geometry);
    EXPECT_EQ(std::vector<float>({a->shape.id, b->shape.id, c->shape.id}), std::vector<float>({0, 1, 2}));
    EXPECT_TRUE(b->GetAcceptGeneralColliderCallback());

    EXPECT_EQ(api.GeometryComponentUnregisterFromGeneralCollider(b), 2);
    EXPECT_FALSE(b->GetAcceptGeneralColliderCallback());
    EXPECT_EQ(c->shape.id, 1.0f);
    // Not listed any more: nothing changes.
    EXPECT_EQ(api.GeometryComponentUnregisterFromGeneralCollider(b), 2);

    CFakeContact contact(&c->shape, &a->shape);
    api.DispatchGeneralCollision(&contact);
    EXPECT_EQ(heard, std::vector<std::string>{"C hit A"});
}

// A geometry that is not (or no longer) listed gives no component, even
// when its old id names a listed position; a removed component's successors
// are still found although the manager dropped it without renumbering.
TEST_F(DispatchTest, CollisionSidesComeOnlyFromListedGeometries)
{
    CTestGeometry* a = Geometry("A");
    CTestGeometry* b = Geometry("B");
    CTestGeometry* c = Geometry("C");
    CTestGeometry* stray = Geometry("Stray");
    for (CTestGeometry* geometry : {a, b, c})
        api.GeometryComponentRegisterForGeneralCollider(geometry);
    CColliderActor* watcher = Actor("Watcher");
    api.ActorRegisterForGeneralCollider(watcher);

    struct Case
    {
        const char* name;
        TorvaneApi::IStaticShape* first;
        TorvaneApi::IStaticShape* second;
        std::vector<std::string> expected;
    };
    stray->shape.id = 1.0f;   // an old id naming B's place
    const Case cases[] = {
        {"first not listed", &stray->shape, &c->shape, {"Watcher forward - C"}},
        {"neither listed", &stray->shape, nullptr, {"Watcher forward - -"}},
        {"both listed", &b->shape, &a->shape, {"B hit A", "Watcher forward B A"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        heard.clear();
        CFakeContact contact(test.first, test.second);
        api.DispatchGeneralCollision(&contact);
        EXPECT_EQ(heard, test.expected);
    }

    // The manager drops a destroyed component from the list itself.
    manager->ComponentRemove("A");
    heard.clear();
    CFakeContact contact(&c->shape, &b->shape);
    api.DispatchGeneralCollision(&contact);
    EXPECT_EQ(heard, (std::vector<std::string>{"C hit B", "Watcher forward C B"}));
    EXPECT_EQ(c->shape.id, 1.0f);
}

// Every registered enabled actor hears the collision: through its handler
// (globals first when it runs a script) or through ForwardToParents. A
// disabled first component is not handed the collision.
TEST_F(DispatchTest, ActorsHearCollisionsThroughHandlerOrForwardToParents)
{
    CTestGeometry* hull = Geometry("Hull");
    CTestGeometry* rock = Geometry("Rock");
    api.GeometryComponentRegisterForGeneralCollider(hull);
    api.GeometryComponentRegisterForGeneralCollider(rock);
    CColliderActor* scripted = Actor("Scripted");
    CColliderActor* silent = Actor("Silent");
    CColliderActor* plain = Actor("Plain");
    CColliderActor* disabled = Actor("Disabled");
    Handle(scripted, 15, &script);
    Handle(silent, 15, nullptr);
    disabled->Disable();
    script.onRun = [&] {
        heard.push_back("script");
        globalsAtRun = interpretor.globals;
    };
    for (CColliderActor* actor : {disabled, plain, scripted, silent})
        api.ActorRegisterForGeneralCollider(actor);

    CFakeContact contact(&hull->shape, &rock->shape);
    api.DispatchGeneralCollision(&contact);
    EXPECT_EQ(heard, (std::vector<std::string>{"Hull hit Rock", "Plain forward Hull Rock", "Scripted event 15", "script",
                                               "Silent event 15"}));
    EXPECT_EQ(globalsAtRun, (std::vector<std::string>{"_hitComponent1=Hull", "_hitComponent2=Rock"}));
    EXPECT_EQ(interpretor.globals.size(), 2u) << "the handler without a script sets no globals";

    // An absent side is published as false, never as an earlier collision's component.
    heard.clear();
    hull->Disable();
    CFakeContact loose(&hull->shape, nullptr);
    api.DispatchGeneralCollision(&loose);
    EXPECT_EQ(heard, (std::vector<std::string>{"Plain forward Hull -", "Scripted event 15", "script", "Silent event 15"}));
    EXPECT_EQ(globalsAtRun.back(), "_hitComponent2=False");
}

TEST_F(DispatchTest, CollisionWithNothingRegisteredAsksNothing)
{
    CFakeContact contact(nullptr, nullptr);
    api.DispatchGeneralCollision(&contact);
    EXPECT_EQ(contact.queries, 0);
}

// An actor that removes another actor and a colliding component: the
// removed actor is not reached, and the actors after hear of the removed
// component as absent.
TEST_F(DispatchTest, ObjectsRemovedDuringACollisionDispatchAreNotTouched)
{
    CTestGeometry* hull = Geometry("Hull");
    CTestGeometry* rock = Geometry("Rock");
    api.GeometryComponentRegisterForGeneralCollider(hull);
    api.GeometryComponentRegisterForGeneralCollider(rock);
    CColliderActor* first = Actor("First");
    CColliderActor* doomed = Actor("Doomed");
    CColliderActor* last = Actor("Last");
    first->react = [this] {
        manager->ActorRemove("Doomed");
        manager->ComponentRemove("Rock");
    };
    for (CColliderActor* actor : {first, doomed, last})
        api.ActorRegisterForGeneralCollider(actor);

    CFakeContact contact(&hull->shape, &rock->shape);
    api.DispatchGeneralCollision(&contact);
    EXPECT_EQ(heard, (std::vector<std::string>{"Hull hit Rock", "First forward Hull Rock", "Last forward Hull -"}));
}

// ---- adapters ------------------------------------------------------------------------

TEST_F(DispatchTest, CallbacksForwardToTheDispatchAndAnswerTrue)
{
    CInputComponent* pad = Input("Pad");
    api.ComponentRegisterForKeyboardInput(pad);
    api.ComponentRegisterForMouseInput(pad);
    CTestGeometry* hull = Geometry("Hull");
    api.GeometryComponentRegisterForGeneralCollider(hull);

    CLogicKeyboardInputCallback keyboard(&api);
    CLogicMouseInputCallback mouse(&api);
    CLogicPhysicsGeneralCollider collider(&api);
    unsigned char key = 3;
    CFakeInput keyInput(2, 0, &key);
    CFakeMouse position(1, 2);
    CFakeInput mouseInput(2, 0, &position);
    CFakeContact contact(&hull->shape, nullptr);

    EXPECT_TRUE(keyboard.Call(&keyInput));
    EXPECT_TRUE(mouse.Call(&mouseInput));
    EXPECT_TRUE(collider.OnGeneralCollision(nullptr, nullptr, &contact));
    EXPECT_EQ(heard, (std::vector<std::string>{"Pad key", "Pad mouse", "Hull hit -"}));
}

}
