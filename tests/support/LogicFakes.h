/*
 * Implements the engine's interfaces with objects that either record what they are told or hand
 * back what a test stored in them, so that logic code can run against known neighbours. The
 * scripting links point upwards only: an object or event holds its interpretor and an interpretor
 * holds its process, while the lookups going down answer null or empty. Scene and physics objects
 * are joined by the test through public pointers and lists, and one side of a link never updates
 * the other. Their properties come from tables chained from the derived class to its base,
 * starting at a virtual table getter. No code here frees the stored pointers, except that
 * RecordingNotifiable destroys the events posted to it, so the linked objects must live as long as
 * they are used.
 */
#ifndef TESTS_SUPPORT_LOGICFAKES_H
#define TESTS_SUPPORT_LOGICFAKES_H

// Stand-ins for the scripting module and for the logic queue, for any test
// of the logic module. Everything is in namespace LogicFakes so that the
// test files linked into one program cannot clash over helper names.
//
//   LogicFakes::FakeScriptingProcess process("P");
//   LogicFakes::FakeScriptingInterpretor interpretor("I", &process);
//   LogicFakes::FakeScriptingObject object("O", &interpretor);
//   LogicFakes::FakeScriptingEvent script("OnHit", &interpretor);
//   ... interpretor.globals == {"_parent=Ship", "_a_behavior0=Steer"}
//   ... script.runs == 1
//   LogicFakes::RecordingNotifiable queue;   // component.SetNotifiable(&queue)

#include <Core/Event.h>
#include <Core/Notifiable.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/Scripting.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Matrix3.h>
#include <TorvaneMath/Matrix4.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector2.h>
#include <TorvaneMath/Vector3.h>
#include <TorvaneMath/Vector4.h>

#include <functional>
#include <locale>
#include <sstream>
#include <list>
#include <string>
#include <vector>

namespace LogicFakes
{

/// A named scripting process.
class FakeScriptingProcess : public TorvaneApi::IScriptingProcess
{
public:
    explicit FakeScriptingProcess(const std::string& name = "process") { SetName(name); }

    // What the logic module never asks of a process.
    TorvaneApi::IScriptingInterpretor* InterpretorGet(const std::string&) override { return nullptr; }
    std::vector<TorvaneApi::IScriptingInterpretor*> InterpretorGetAll() override { return {}; }
    // Nothing is made here: a test builds its interpretor itself and passes the process to the
    // constructor, and the process never learns of it.
    TorvaneApi::IScriptingInterpretor* InterpretorAdd(const std::string&, const std::string&) override { return nullptr; }
    void InterpretorRemove(TorvaneApi::IScriptingInterpretor*) override {}
    void InterpretorRemove(const std::string&) override {}
    void InterpretorRemoveAll() override {}
    void InitProcess() override {}
    void ReleaseProcess() override {}
    void Reload() override {}
};

/// An interpretor that records every global it is given, in call order, as
/// "name=value": objects by their name, booleans as "True"/"False", numbers
/// in the C locale, maths values as their components in brackets.
class FakeScriptingInterpretor : public TorvaneApi::IScriptingInterpretor
{
public:
    explicit FakeScriptingInterpretor(const std::string& name = "interpretor",
                                      TorvaneApi::IScriptingProcess* process = nullptr)
    {
        SetName(name);
        // This is the only link between the two objects; with the default null the interpretor
        // belongs to no process.
        parentProcess = process;
    }

    // Entries are only appended, so setting one name twice leaves both: "hp" set to 3 and then to
    // 4 gives {"hp=3", "hp=4"}. Tests can therefore check the order and the number of calls, not
    // just the last value.
    std::vector<std::string> globals;

    // A contact is recorded by a fixed text and its address is not kept in holders, so ClearGlobal
    // with a contact's address does not match it.
    void SetGlobal(const std::string& name, TorvaneApi::IContact&) override { Record(name, "<contact>"); }
    void SetGlobal(const std::string& name, const TorvaneMath::CMatrix4& value) override
    {
        // Reads 16 floats in a row from the first element, which relies on the matrix rows lying
        // next to each other in memory; the text lists them in that memory order.
        Record(name, Numbers(&value[0][0], 16));
    }
    void SetGlobal(const std::string& name, const TorvaneMath::CMatrix3& value) override
    {
        Record(name, Numbers(&value[0][0], 9));
    }
    void SetGlobal(const std::string& name, const TorvaneMath::CDegree& value) override
    {
        // Recorded in degrees, whereas the radian overload records radians, so the same angle
        // gives different text depending on the type it was passed as.
        Record(name, Numbers(std::vector<float>{value.valueDegrees()}));
    }
    void SetGlobal(const std::string& name, const TorvaneMath::CRadian& value) override
    {
        Record(name, Numbers(std::vector<float>{value.valueRadians()}));
    }
    void SetGlobal(const std::string& name, const TorvaneMath::CQuaternion& value) override
    {
        // The components are listed one by one to fix the order with w first, whatever the order
        // of the members in memory: w=1 and the rest 0 gives "(1 0 0 0)".
        Record(name, Numbers(std::vector<float>{value.w, value.x, value.y, value.z}));
    }
    void SetGlobal(const std::string& name, const TorvaneMath::CVector4& value) override
    {
        // Takes the address of x and reads on from there, so x, y, z and w must be consecutive
        // floats. The two- and three-component overloads rely on the same layout.
        Record(name, Numbers(&value.x, 4));
    }
    void SetGlobal(const std::string& name, const TorvaneMath::CVector2& value) override
    {
        Record(name, Numbers(&value.x, 2));
    }
    void SetGlobal(const std::string& name, const TorvaneMath::CVector3& value) override
    {
        Record(name, Numbers(&value.x, 3));
    }
    void SetGlobal(const std::string& name, TorvaneApi::IBehavior& value) override
    {
        // The address is stored as seen through this overload's parameter type. ClearGlobal
        // compares raw addresses, so its caller must pass the address of that same base part of
        // the object, not merely some pointer to the object.
        holders[name] = &value;
        Record(name, value.GetName());
    }
    void SetGlobal(const std::string& name, TorvaneApi::IComponent& value) override
    {
        holders[name] = &value;
        Record(name, value.GetName());
    }
    void SetGlobal(const std::string& name, TorvaneApi::IActor& value) override
    {
        holders[name] = &value;
        Record(name, value.GetName());
    }
    // The argument has to be a std::string already: a bare string literal would choose the bool
    // overload, because pointer to bool is a built-in conversion and is preferred to constructing
    // a string, and "True" would be recorded.
    void SetGlobal(const std::string& name, std::string value) override { Record(name, value); }
    void SetGlobal(const std::string& name, bool value) override { Record(name, value ? "True" : "False"); }
    void SetGlobal(const std::string& name, double value) override { Record(name, Number(value)); }
    void SetGlobal(const std::string& name, int value) override { Record(name, Number(value)); }
    // Serves engine objects that match none of the more specific object overloads, and treats them
    // in the same way: address into holders, name into the record.
    void SetGlobal(const std::string& name, Core::CBase& value) override
    {
        holders[name] = &value;
        Record(name, value.GetName());
    }
    // Clears a global on behalf of the object that set it. If "_parent" was set from ship,
    // clearing it with the address of ship appends "_parent=nil" and returns true; clearing it
    // with another object's address returns false and records nothing.
    bool ClearGlobal(const std::string& name, const void* holder) override
    {
        // A null holder skips the ownership check and always clears. A name without a stored
        // address reads as null here, so any non-null holder is refused for it.
        if (holder != nullptr && holders[name] != holder)
            return false;
        // Dropping the address makes a second clear by the same holder fail, since the name then
        // has no holder left to match.
        holders.erase(name);
        Record(name, "nil");
        return true;
    }
    /// The address each global was last set from (objects only), for ClearGlobal.
    std::map<std::string, const void*> holders;

    // What the logic module never asks of an interpretor.
    TorvaneApi::IScriptingObject* ObjectGet(const std::string&) override { return nullptr; }
    std::vector<TorvaneApi::IScriptingObject*> ObjectGetAll() override { return {}; }
    TorvaneApi::IScriptingObject* ObjectAdd(const std::string&, const std::string&) override { return nullptr; }
    void ObjectRemove(TorvaneApi::IScriptingObject*) override {}
    void ObjectRemove(const std::string&) override {}
    void ObjectRemoveAll() override {}
    void InitInterpretor() override {}
    void Reload() override {}
    // Reports success without running the event, so FakeScriptingEvent::runs does not change
    // through this path; it counts only calls that reach the event itself.
    bool ExecuteEvent(TorvaneApi::IScriptingEvent*, TorvaneApi::CScriptingError_Struct*) override { return true; }
    bool CompileEvent(TorvaneApi::IScriptingEvent*, TorvaneApi::CScriptingError_Struct*) override { return true; }
    bool ExecuteText(std::string, TorvaneApi::CScriptingError_Struct*) override { return true; }
    bool ExecuteBuffer(const char*, int, TorvaneApi::CScriptingError_Struct*) override { return true; }
    bool CompileText(const std::string&, TorvaneApi::CScriptingError_Struct*) override { return true; }
    TorvaneApi::IScriptingFile* ScriptingFileAdd(const std::string&) override { return nullptr; }
    TorvaneApi::IScriptingFile* ScriptingFileGet(const std::string&) override { return nullptr; }
    void ScriptingFileRemove(const std::string&) override {}
    std::vector<TorvaneApi::IScriptingFile*> ScriptingFileGetAll() override { return {}; }
    void ScriptingFileRemoveAll() override {}

private:
    // Every setter and a successful clear end here, which keeps one common list in call order. The
    // text is joined without escaping, so a value that contains "=" appears as it is.
    void Record(const std::string& name, const std::string& value) { globals.push_back(name + "=" + value); }

    // Shared by the double and int setters and, through Numbers, by the float components. The
    // stream keeps its default precision of six significant digits: 1.0 gives "1", 0.5 gives "0.5"
    // and the double 1234567.0 gives "1.23457e+06", while the int 1234567 keeps all its digits.
    template <class T>
    static std::string Number(T value)
    {
        std::ostringstream text;
        // Fixes the decimal point and leaves out digit grouping, so expected texts match even if a
        // test or the program has changed the global locale.
        text.imbue(std::locale::classic());
        text << value;
        return text.str();
    }

    // Copies count floats starting at values and formats the copy; the caller must guarantee that
    // this many floats can be read there.
    static std::string Numbers(const float* values, size_t count)
    {
        return Numbers(std::vector<float>(values, values + count));
    }

    static std::string Numbers(const std::vector<float>& values)
    {
        std::string text("(");
        // The separator goes before each element except the first, so 1, 2, 3 become "(1 2 3)"
        // with no trailing space, and an empty list becomes "()".
        for (size_t i = 0; i < values.size(); ++i)
            text += (i == 0 ? "" : " ") + Number(values[i]);
        return text + ")";
    }
};

/// A named scripting object held by an interpretor.
class FakeScriptingObject : public TorvaneApi::IScriptingObject
{
public:
    explicit FakeScriptingObject(const std::string& name = "object",
                                 TorvaneApi::IScriptingInterpretor* interpretor = nullptr)
    {
        SetName(name);
        // Code under test reaches the interpretor, and its recorded globals, through this
        // inherited field; with the default null the object has no interpretor.
        parentInterpretor = interpretor;
    }

    // What the logic module never asks of a scripting object.
    TorvaneApi::IScriptingEvent* EventGet(const std::string&) override { return nullptr; }
    std::vector<TorvaneApi::IScriptingEvent*> EventGetAll() override { return {}; }
    // Adds nothing and returns null, in line with EventGet and HasEvent, which report no events; a
    // test creates its FakeScriptingEvent directly.
    TorvaneApi::IScriptingEvent* EventAdd(const std::string&, const std::string&) override { return nullptr; }
    void EventRemove(TorvaneApi::IScriptingEvent*) override {}
    void EventRemove(const std::string&) override {}
    void EventRemoveAll() override {}
    bool HasEvent(const std::string&) override { return false; }
    void ParametersSet() override {}
    void ParametersRemove() override {}
    void Reload() override {}
    // Gives no copy, so code that clones a scripting object gets null from this one.
    TorvaneApi::IScriptingObject* Clone() override { return nullptr; }
    bool ExecuteEvent(TorvaneApi::IScriptingEvent*, TorvaneApi::CScriptingError_Struct*) override { return true; }
    bool CompileEvent(TorvaneApi::IScriptingEvent*, TorvaneApi::CScriptingError_Struct*) override { return true; }
};

/// A scripting event that counts its runs. `onRun`, when set, is called from
/// Run, to look at the world at the moment the script would run.
class FakeScriptingEvent : public TorvaneApi::IScriptingEvent
{
public:
    explicit FakeScriptingEvent(const std::string& name = "script",
                                TorvaneApi::IScriptingInterpretor* interpretor = nullptr)
    {
        SetName(name);
        parentInterpretor = interpretor;
    }

    // Counts the run first and calls onRun afterwards, so the callback already sees the current
    // run included: during the first run it reads runs == 1. The result is 0 whatever the callback
    // does.
    int Run(const char* parameterText) override
    {
        ++runs;
        // Once set, the flag stays set through later runs without parameters. The test is for a
        // null pointer, so a non-null text counts even when it has no characters.
        ranWithParameters = ranWithParameters || parameterText != nullptr;
        if (onRun)
            onRun();
        return 0;
    }
    void ParametersSet() override {}
    void ParametersRemove() override {}
    TorvaneApi::IScriptingEvent* Clone() override { return nullptr; }
    // Goes through Run, so an execution raises the same counter and calls the same callback; the
    // null argument leaves ranWithParameters as it was.
    void Execute(TorvaneApi::CScriptingError_Struct*) override { Run(nullptr); }
    void Compile(TorvaneApi::CScriptingError_Struct*) override {}
    void Reload() override {}

    int runs = 0;
    bool ranWithParameters = false;   ///< some run was given a parameter text
    // Left empty by default, in which case Run only counts; the check before the call is needed
    // because calling an empty std::function throws.
    std::function<void()> onRun;
};

/// A behavior that only has a name; it forgets a component that lets it go.
class NamedBehavior : public TorvaneApi::IBehavior
{
public:
    explicit NamedBehavior(const std::string& name) : IBehavior(name, nullptr, "Default", nullptr) {}
    // Keeps no list of components, which is why UnregisterAllComponents has nothing to undo; the
    // component's side of the link is the only one.
    void RegisterComponent(TorvaneApi::IComponent*) override {}
    // Passes the request straight back to the component, which then drops its own reference to
    // this behavior. The pointer is used unchecked, so it must not be null.
    void UnregisterComponent(TorvaneApi::IComponent* component) override { component->DetachBehavior(this); }
    void UnregisterAllComponents() override {}
    void Initialize() override {}
    void Uninitialize() override {}
    void Reset() override {}
    void Start() override {}
    void Stop() override {}
    void Pause() override {}
    int PreSerialize(void*, bool, void*, Core::ISerializableAdditionalData*) override { return 0; }
    int Serialize(void*, bool, void*, Core::ISerializableAdditionalData*) override { return 0; }
    int PostSerialize(void*, bool, void*, Core::ISerializableAdditionalData*) override { return 0; }
};

/// A notifiable standing for the logic queue: keeps what is posted (and
/// frees it at the end), records the IDs of what is raised.
class RecordingNotifiable : public Core::INotifiable
{
public:
    // Destroys one event per entry in posted. An event must therefore be posted once only, and a
    // test must not destroy it itself or use it after this object is gone.
    ~RecordingNotifiable() override
    {
        for (Core::IEvent* event : posted)
            event->Destroy();
    }

    // Keeps only the ID, not the event, so the caller still owns the event after the call. A null
    // event is recorded as -1, so that the call still shows up in the list.
    int RaiseEvent(Core::IEvent* event) override
    {
        raisedIDs.push_back(event != nullptr ? event->GetID() : -1);
        return 0;
    }
    int PostEvent(Core::IEvent* event) override
    {
        // A null event is refused with 1 and leaves posted unchanged, which lets the destructor
        // call Destroy on every entry without a check.
        if (event == nullptr)
            return 1;
        posted.push_back(event);
        return 0;
    }
    int RegisterParentModule(Core::IModule* module) override
    {
        // Stored in a field of the base class, so a test can see which module was registered last.
        parentModule = module;
        return 0;
    }

    std::vector<Core::IEvent*> posted;   ///< owned
    std::vector<int> raisedIDs;
};

/// An actor of the interface alone, with every operation doing nothing:
/// test actors from "another library" override what they show.
class CStubActor : public TorvaneApi::IActor
{
public:
    using IActor::IActor;

    // Reports 0 but stores nothing: ComponentGet still returns null and ComponentGetAll an empty
    // list after an add. A subclass that needs components has to override the adding and the
    // reading operations together.
    int ComponentAdd(TorvaneApi::IComponent*) override { return 0; }
    TorvaneApi::IComponent* ComponentGet(const std::string&) override { return nullptr; }
    void ComponentRemove(const std::string&) override {}
    void ComponentRemove(TorvaneApi::IComponent*) override {}
    void ComponentRemoveAll() override {}
    std::list<TorvaneApi::IComponent*> ComponentGetAll() override { return {}; }
    TorvaneApi::IComponent* GetFirstComponent() override { return nullptr; }
    TorvaneApi::IComponent* GetNextComponent() override { return nullptr; }
    void AddPlaceableComponent(TorvaneApi::IComponent*) override {}
    void RemovePlaceableComponent(TorvaneApi::IComponent*) override {}
    void ForwardToParents(TorvaneApi::IContact*, TorvaneApi::IComponent*, TorvaneApi::IComponent*) override {}
    int PreSerialize(void*, bool, void*, Core::ISerializableAdditionalData*) override { return 0; }
    int Serialize(void*, bool, void*, Core::ISerializableAdditionalData*) override { return 0; }
    int PostSerialize(void*, bool, void*, Core::ISerializableAdditionalData*) override { return 0; }
};

/// An actor factory of one type making `Actor` objects (CActor or a test
/// subclass of it). Destroy takes the actor's components out (the components
/// are not destroyed), then deletes it.
template <class Actor>
class SimpleActorFactory : public TorvaneApi::IActorFactory
{
public:
    // The type is held in the base class field and handed to each actor that MakeActor builds, so
    // one factory serves a single type name.
    explicit SimpleActorFactory(const std::string& type) { typeName = type; }

    // The other creation methods for actors and components all come through here, so MakeActor is
    // the single place to override when a test needs a different actor or wants creation to fail.
    TorvaneApi::IActor* CreateActor(TorvaneApi::IScriptingObject* object, const std::string& name,
                                    bool archetype) override
    {
        TorvaneApi::IActor* actor = MakeActor(object, name);
        // A MakeActor override may return null to stand for a failed creation; the null is then
        // passed on to the caller without touching the flag.
        if (actor != nullptr)
            actor->SetArchetype(archetype);
        return actor;
    }
    TorvaneApi::IActor* CreateArchetypeActor(TorvaneApi::IScriptingObject* object, const std::string& name,
                                             bool) override
    {
        // The flag passed by the caller is ignored, and the actor is always marked as an
        // archetype.
        return CreateActor(object, name, true);
    }
    TorvaneApi::IArchetype* CreateArchetype(const std::string&, const std::string&) override { return nullptr; }
    TorvaneApi::IComponent* Create(TorvaneApi::IScriptingObject* object, const std::string& name) override
    {
        // An actor is also a component, so this general entry point yields an ordinary actor that
        // is not an archetype.
        return CreateActor(object, name, false);
    }
    TorvaneApi::IComponent* CreateInstance(TorvaneApi::IScriptingObject* object, const std::string& name) override
    {
        return CreateActor(object, name, false);
    }
    void Destroy(TorvaneApi::IComponent* object) override
    {
        // The components have to be taken out while the actor is still whole, before the delete
        // below. The cast gives null for a component that is not an actor, which is then just
        // deleted, and for a null pointer, where the delete does nothing.
        if (TorvaneApi::IActor* actor = dynamic_cast<TorvaneApi::IActor*>(object))
            actor->ComponentRemoveAll();
        delete object;
    }

protected:
    /// Makes one actor of the factory's type.
    virtual TorvaneApi::IActor* MakeActor(TorvaneApi::IScriptingObject* object, const std::string& name)
    {
        // Actor needs a constructor taking exactly these four arguments. The new object belongs to
        // the caller, who gives it back through Destroy; the factory keeps no list of what it
        // made.
        return new Actor(name, object, typeName, this);
    }
};

// ---- scene and physics stand-ins ----------------------------------------------
// Graphics and physics objects as the logic module sees them, for picking
// and collision tests:
//
//   LogicFakes::FakeGraphicsInterface graphics;   // manager->SetGraphicsInterface(&graphics)
//   LogicFakes::FakeNode root("Root");
//   LogicFakes::FakeMeshInstance hull("Hull");
//   root.attached.push_back(&hull);
//   LogicFakes::WrappingComponent mesh("Mesh", &hull);   // GetWrappedObject() == &hull
//
// Every scene object carries the boolean property "Instanced" (true unless
// the constructor says otherwise).

} // namespace LogicFakes

#include "logic/Component.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Input.h>
#include <TorvaneApi/Physics.h>
#include <Core/os/CriticalSection.h>

#include "tests/support/StubGraphicsInterface.h"
#include "tests/support/graphics/StubBone.h"
#include "tests/support/graphics/StubLight.h"
#include "tests/support/graphics/StubMeshInstance.h"
#include "tests/support/graphics/StubNode.h"
#include "tests/support/graphics/StubRibbonTrail.h"
#include "tests/support/graphics/StubSkeletonInstance.h"
#include "tests/support/physics/StubDynamicShape.h"
#include "tests/support/physics/StubJoint.h"
#include "tests/support/physics/StubStaticShape.h"

#include <map>

namespace LogicFakes
{

/// A named scene or physics object of interface `Base` with the property
/// "Instanced" and the object type code of its kind.
template <class Base, Core::BASE_OBJECT_TYPE Type = Core::BOT_NONE>
class Instanced : public Base
{
public:
    // Base must be default-constructible, since name and type code are set afterwards through its
    // setters. They are reached through this-> because Base is a template parameter and its
    // members are not found by plain name.
    explicit Instanced(const std::string& name, bool theInstanced = true) : instanced(theInstanced)
    {
        this->SetName(name);
        this->SetObjectType(Type);
    }

    // Hides the function of the same name in Base and passes Base's table to the builder as the
    // parent, so the properties of the base remain part of the chain.
    static const Core::CPropertyTable& ClassProperties()
    {
        // Built on the first call and then shared by all objects of this instantiation. Each pair
        // of Base and Type has its own table, although all of them carry the same class name text.
        static const Core::CPropertyTable table =
            Core::CPropertyTableBuilder<Instanced>("LogicFakes::Instanced", "LogicFakes", &Base::ClassProperties())
                .Field("Instanced", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE, "Made at run time",
                       &Instanced::instanced)
                .Build();
        return table;
    }

protected:
    // Lets code that holds only a base pointer reach the table with "Instanced". A subclass that
    // adds properties must override this again, as the two shape classes below do.
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    bool instanced;
};

/// A scripting module's API object with no processes and no factories.
class FakeScriptingInterface : public TorvaneApi::IScriptingInterface
{
public:
    TorvaneApi::IScriptingProcess* ProcessGet(const std::string&) override { return nullptr; }
    std::vector<TorvaneApi::IScriptingProcess*> ProcessGetAll() override { return {}; }
    TorvaneApi::IScriptingProcess* ProcessAdd(const std::string&, const std::string&) override { return nullptr; }
    void ProcessRemove(TorvaneApi::IScriptingProcess*) override {}
    void ProcessRemove(const std::string&) override {}
    void ProcessRemoveAll() override {}
    void RegisterProcessFactory(TorvaneApi::IProcessFactory*) override {}
    void UnregisterProcessFactory(TorvaneApi::IProcessFactory*) override {}
    std::vector<std::string> ProcessGetRegisteredTypes() override { return {}; }
    // Returns the name unchanged, as do the three methods after it; with no processes here there
    // is nothing to compare it with, so asking twice gives the same name twice.
    std::string GetUniqueProcessName(std::string name) override { return name; }
    std::string GetUniqueInterpretorName(std::string name, TorvaneApi::IScriptingProcess*) override { return name; }
    std::string GetUniqueObjectName(std::string name, TorvaneApi::IScriptingInterpretor*) override { return name; }
    std::string GetUniqueEventName(std::string name, TorvaneApi::IScriptingObject*) override { return name; }
};

class FakeDynamicShape;

// A scene node whose answers come straight from its public fields; a test builds a tree by filling
// children and attached.
class FakeNode : public Instanced<CStubNode, Core::BOT_NODE>
{
public:
    using Instanced::Instanced;
    // Derived from the same pointer that GetAttachedDynamicShape returns, so the two answers
    // cannot disagree.
    bool HasDynamicShapeAttached() override { return body != nullptr; }
    TorvaneApi::IDynamicShape* GetAttachedDynamicShape() override { return body; }
    unsigned short GetNodesCount() override { return static_cast<unsigned short>(children.size()); }
    // The checked access throws std::out_of_range for an index at or beyond GetNodesCount, so a
    // loop that runs too far fails visibly in the test.
    TorvaneApi::INode* GetChildNode(unsigned short index) override { return children.at(index); }
    std::vector<Core::CBase*> GetAllAttachedObjects() override
    {
        // Counted before the callback, so a query is counted even when the callback throws and no
        // list is returned.
        ++attachedObjectQueries;
        // The callback runs before the list is copied, so what it adds to attached or removes from
        // it is already in the result. With one object attached and a second pushed by the
        // callback, the caller receives two.
        if (onAttachedObjects)
            onAttachedObjects();
        return attached;
    }

    TorvaneApi::IDynamicShape* body = nullptr;
    // Filling this list does not tell a child about its parent; such a link has to be set on the
    // child separately where a test needs it.
    std::vector<TorvaneApi::INode*> children;
    std::vector<Core::CBase*> attached;
    int attachedObjectQueries = 0;
    std::function<void()> onAttachedObjects;   ///< runs inside GetAttachedObjects
};

// Adds only the light type code to the shared base; with the inherited constructor,
// FakeLight("Lamp", false) is a light whose "Instanced" property is false.
class FakeLight : public Instanced<CStubLight, Core::BOT_LIGHT>
{
public:
    using Instanced::Instanced;
};

// A mesh instance with objects attached to its bones. The bone argument is ignored throughout, so
// every bone, including null, yields the same lists.
class FakeMeshInstance : public Instanced<CStubMeshInstance, Core::BOT_ENTITY>
{
public:
    using Instanced::Instanced;
    std::vector<TorvaneApi::IMeshInstance*> GetBoneAttachedMeshInstances(TorvaneApi::IBone*) override
    {
        return meshInstances;
    }
    std::vector<TorvaneApi::IParticleSystem*> GetBoneAttachedParticleSystems(TorvaneApi::IBone*) override
    {
        return {};
    }
    std::vector<TorvaneApi::IBillboardSet*> GetBoneAttachedBillboardSets(TorvaneApi::IBone*) override { return {}; }
    std::vector<TorvaneApi::ILight*> GetBoneAttachedLights(TorvaneApi::IBone*) override
    {
        // Thrown in place of the list, to show how a caller copes when collecting attachments
        // breaks off halfway. This getter alone reads failLights; the others answer as usual when
        // they are called.
        if (failLights)
            throw Core::CCoreException(5, "Bone lights unavailable", "FakeMeshInstance", ".\\LogicFakes", __LINE__);
        return lights;
    }
    std::vector<TorvaneApi::ICamera*> GetBoneAttachedCameras(TorvaneApi::IBone*) override { return {}; }
    std::vector<TorvaneApi::IBillboardChain*> GetBoneAttachedBillboardChains(TorvaneApi::IBone*) override
    {
        return {};
    }
    std::vector<TorvaneApi::IRibbonTrail*> GetBoneAttachedRibbonTrails(TorvaneApi::IBone*) override
    {
        return ribbonTrails;
    }
    TorvaneApi::INode* GetParentNode() override { return parentNode; }

    std::vector<TorvaneApi::IMeshInstance*> meshInstances;
    std::vector<TorvaneApi::ILight*> lights;
    std::vector<TorvaneApi::IRibbonTrail*> ribbonTrails;
    // Null until a test sets it, which stands for a mesh that hangs on no node; adding the mesh to
    // a node's attached list does not fill it in.
    TorvaneApi::INode* parentNode = nullptr;
    bool failLights = false;   ///< the light list throws (and so do the lists after it)
};

// Middle link of the way from a bone to its mesh: FakeBone::GetParent gives the skeleton, and
// GetParentEntity here gives the mesh. No type code is passed, so it keeps BOT_NONE, and
// "Instanced" is always true at construction.
class FakeSkeletonInstance : public Instanced<CStubSkeletonInstance>
{
public:
    FakeSkeletonInstance(const std::string& name, TorvaneApi::IMeshInstance* theEntity) : Instanced(name), entity(theEntity) {}
    TorvaneApi::IMeshInstance* GetParentEntity() override { return entity; }
    TorvaneApi::IMeshInstance* entity;
};

class FakeBone : public Instanced<CStubBone>
{
public:
    // Passes on the name alone, so a bone always starts with "Instanced" true; the skeleton is
    // kept as a plain pointer and must outlive the bone's use.
    FakeBone(const std::string& name, TorvaneApi::ISkeletonInstance* theSkeleton)
        : Instanced(name),
          skeleton(theSkeleton)
    {
    }
    TorvaneApi::ISkeletonInstance* GetParent() override { return skeleton; }
    TorvaneApi::ISkeletonInstance* skeleton;
};

// Nodes and bones are separate lists, so a test can attach the trail to either, both or neither.
// Putting the trail in a mesh's ribbonTrails does not add any bone here.
class FakeRibbonTrail : public Instanced<CStubRibbonTrail, Core::BOT_RIBBONTRAIL>
{
public:
    using Instanced::Instanced;
    std::vector<TorvaneApi::INode*> GetAttachedNodes() override { return nodes; }
    std::vector<TorvaneApi::IBone*> GetAttachedBones() override { return bones; }
    std::vector<TorvaneApi::INode*> nodes;
    std::vector<TorvaneApi::IBone*> bones;
};

/// A geometry with a "Node_link" text property and an id.
class FakeStaticShape : public Instanced<CStubStaticShape, Core::BOT_STATICSHAPE>
{
public:
    explicit FakeStaticShape(const std::string& name, const std::string& theNodeLink = std::string())
        : Instanced(name), nodeLink(theNodeLink)
    {
    }
    TorvaneApi::IWorld* GetWorld() override { return nullptr; }
    // The identifier is a float as in the interface and is returned exactly as it was set; GetId
    // gives 0 until then.
    void SetId(float value) override { id = value; }
    float GetId() override { return id; }

    float id = 0.0f;

    // Chains "Node_link" onto the table with "Instanced", so both can be looked up on a shape. The
    // accessors are lambdas written inside a member function, which gives them access to the
    // private nodeLink.
    static const Core::CPropertyTable& ClassProperties()
    {
        static const Core::CPropertyTable table =
            Core::CPropertyTableBuilder<FakeStaticShape>("LogicFakes::FakeStaticShape", "LogicFakes",
                                                         &Instanced::ClassProperties())
                .Linked("Node_link", Core::CPT_STRING, Core::CPropertyTable::WRITABLE, "Linked scene node",
                        [](FakeStaticShape& s) { return s.nodeLink; },
                        [](FakeStaticShape& s, const std::string& v) { s.nodeLink = v; })
                .Build();
        return table;
    }

protected:
    // Without this override the search would begin at the table of Instanced and never meet
    // "Node_link".
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    // Holds the link as text, not as a pointer; code that needs the node itself has to look it up
    // by this name.
    std::string nodeLink;
};

/// A body with a "Node" text property, geometries and joints.
class FakeDynamicShape : public Instanced<CStubDynamicShape, Core::BOT_DYNAMICSHAPE>
{
public:
    explicit FakeDynamicShape(const std::string& name, const std::string& theNode = std::string())
        : Instanced(name), node(theNode)
    {
    }
    TorvaneApi::IWorld* GetWorld() override { return nullptr; }
    unsigned int GetStaticShapeCount() override { return static_cast<unsigned int>(shapes.size()); }
    // The bounds check makes an index equal to GetStaticShapeCount throw std::out_of_range;
    // GetJoint below behaves in the same way.
    TorvaneApi::IStaticShape* GetStaticShape(unsigned int index) override { return shapes.at(index); }
    unsigned int GetJointCount() override { return static_cast<unsigned int>(joints.size()); }
    TorvaneApi::IJoint* GetJoint(unsigned int index) override { return joints.at(index); }

    std::vector<TorvaneApi::IStaticShape*> shapes;
    // A joint listed here does not get this body as its first or second; a test sets
    // FakeJoint::first and FakeJoint::second itself to close the loop.
    std::vector<TorvaneApi::IJoint*> joints;

    // Built like the table of FakeStaticShape, with this class's own property in front of the
    // chain that leads to "Instanced".
    static const Core::CPropertyTable& ClassProperties()
    {
        static const Core::CPropertyTable table =
            Core::CPropertyTableBuilder<FakeDynamicShape>("LogicFakes::FakeDynamicShape", "LogicFakes",
                                                          &Instanced::ClassProperties())
                .Linked("Node", Core::CPT_STRING, Core::CPropertyTable::WRITABLE, "Scene node",
                        [](FakeDynamicShape& s) { return s.node; },
                        [](FakeDynamicShape& s, const std::string& v) { s.node = v; })
                .Build();
        return table;
    }

protected:
    // Makes "Node" visible through a base pointer; the lookup starts at the most derived table and
    // goes on to its parents.
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    std::string node;
};

// Connects two bodies through public pointers. Either may stay null, which lets a test present a
// joint with a missing side.
class FakeJoint : public Instanced<CStubJoint, Core::BOT_JOINT>
{
public:
    using Instanced::Instanced;
    TorvaneApi::IWorld* GetWorld() override { return nullptr; }
    TorvaneApi::IDynamicShape* GetFirstBody() override { return first; }
    TorvaneApi::IDynamicShape* GetSecondBody() override { return second; }
    TorvaneApi::IDynamicShape* first = nullptr;
    TorvaneApi::IDynamicShape* second = nullptr;
};

/// The input API object with no devices: every operation answers null, 0,
/// false or empty; the context is a section of its own.
class FakeInputInterface : public TorvaneApi::IInputInterface
{
public:
    // Each call must be matched by LeaveContext. Both work on the very section that GetContext
    // returns, so locking in one way excludes a thread that locks in the other.
    void EnterContext() override { context.Enter(); }
    void LeaveContext() override { context.Leave(); }
    Core::Os::CCriticalSection* GetContext() override { return &context; }
    TorvaneApi::IKeyboardControlManager* KeyboardControlManagerAdd(const std::string&) override { return nullptr; }
    bool KeyboardControlManagerRemove(const std::string&) override { return false; }
    TorvaneApi::IMouseControlManager* MouseControlManagerAdd(const std::string&) override { return nullptr; }
    bool MouseControlManagerRemove(const std::string&) override { return false; }
    TorvaneApi::IKeyboardControlManager* KeyboardControlManagerGet(const std::string&) override { return nullptr; }
    TorvaneApi::IMouseControlManager* MouseControlManagerGet(const std::string&) override { return nullptr; }
    bool GetMultiInput() override { return false; }
    std::uint16_t GetMiceCount() override { return 0; }
    std::uint16_t GetKeyboardsCount() override { return 0; }
    void SetMiceMapping(const std::int16_t*) override {}
    void SetKeyboardMapping(const std::int16_t*) override {}
    // Returns a freshly built default mapping; what was passed to SetMiceMapping is not kept, and
    // the keyboard pair behaves alike.
    MiceMapping GetMiceMapping() override { return MiceMapping(); }
    KeyboardMapping GetKeyboardMapping() override { return KeyboardMapping(); }
    std::string GetMouseName(std::int16_t) override { return std::string(); }
    std::string GetKeyboardName(std::int16_t) override { return std::string(); }
    void SetKeyboardBuffered(bool) override {}
    void SetMouseBuffered(bool) override {}
    void SetJoystickBuffered(bool) override {}
    bool GetKeyboardBuffered() override { return false; }
    bool GetMouseBuffered() override { return false; }
    bool GetJoystickBuffered() override { return false; }

private:
    // Owned by value, so the pointer from GetContext is valid only while this object lives.
    Core::Os::CCriticalSection context;
};

/// Finds the nodes it was given by name (code 5 for others) and owns a
/// render critical section; the removal and listing operations do nothing.
class FakeGraphicsInterface : public CStubGraphicsInterface
{
public:
    // After AddNode with a node named "Root", NodeGet("Root") returns that node, while asking for
    // "Hull" throws; a caller gets the exception instead of null for an unknown name.
    TorvaneApi::INode* NodeGet(std::string name) override
    {
        // Searches with find because operator[] would insert a null entry for a missing name, and
        // the next lookup would then return null instead of throwing.
        auto found = nodes.find(name);
        if (found == nodes.end())
            throw Core::CCoreException(5, "Node not found", "FakeGraphicsInterface::NodeGet", ".\\LogicFakes",
                                       __LINE__);
        return found->second;
    }
    // Creates nothing: the name must have been registered with AddNode beforehand, otherwise this
    // throws just like NodeGet.
    TorvaneApi::INode* NodeAdd(std::string name) override { return NodeGet(name); }

    // The name is read once, at this moment: renaming the node later leaves it under its old name,
    // and a second node with the same name replaces the first. The pointer must not be null.
    void AddNode(TorvaneApi::INode* node) { nodes[node->GetName()] = node; }

    // Plain pointers to the test's nodes, which have to outlive the lookups.
    std::map<std::string, TorvaneApi::INode*> nodes;
    /// The render section, by the name the tests use.
    Core::Os::CCriticalSection& context = section;
};

/// A plain component standing for an engine object (GetWrappedObject).
class WrappingComponent : public Axilane::CComponent
{
public:
    WrappingComponent(const std::string& name, Core::CBase* theWrapped)
        : Axilane::CComponent(name, nullptr, "Wrapping", nullptr), wrapped(theWrapped)
    {
    }
    Core::CBase* GetWrappedObject() override { return wrapped; }
    // Public and not owned, so a test can point the component at another object, or at null,
    // between two steps.
    Core::CBase* wrapped;
};

}

#endif
