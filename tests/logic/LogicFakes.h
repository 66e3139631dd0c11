#ifndef TESTS_LOGIC_LOGICFAKES_H
#define TESTS_LOGIC_LOGICFAKES_H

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
#include <string>
#include <vector>

namespace LogicFakes
{

/// A named scripting process.
class FakeScriptingProcess : public TorvaneApi::IScriptingProcess
{
public:
    explicit FakeScriptingProcess(const std::string& name = "process") { SetName(name); }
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
        parentProcess = process;
    }

    std::vector<std::string> globals;

    void SetGlobal(const std::string& name, TorvaneApi::IContact&) override { Record(name, "<contact>"); }
    void SetGlobal(const std::string& name, const TorvaneMath::CMatrix4& value) override
    {
        Record(name, Numbers(&value[0][0], 16));
    }
    void SetGlobal(const std::string& name, const TorvaneMath::CMatrix3& value) override
    {
        Record(name, Numbers(&value[0][0], 9));
    }
    void SetGlobal(const std::string& name, const TorvaneMath::CDegree& value) override
    {
        Record(name, Numbers(std::vector<float>{value.valueDegrees()}));
    }
    void SetGlobal(const std::string& name, const TorvaneMath::CRadian& value) override
    {
        Record(name, Numbers(std::vector<float>{value.valueRadians()}));
    }
    void SetGlobal(const std::string& name, const TorvaneMath::CQuaternion& value) override
    {
        Record(name, Numbers(std::vector<float>{value.w, value.x, value.y, value.z}));
    }
    void SetGlobal(const std::string& name, const TorvaneMath::CVector4& value) override
    {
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
    void SetGlobal(const std::string& name, TorvaneApi::IBehavior& value) override { Record(name, value.GetName()); }
    void SetGlobal(const std::string& name, TorvaneApi::IComponent& value) override { Record(name, value.GetName()); }
    void SetGlobal(const std::string& name, TorvaneApi::IActor& value) override { Record(name, value.GetName()); }
    void SetGlobal(const std::string& name, std::string value) override { Record(name, value); }
    void SetGlobal(const std::string& name, bool value) override { Record(name, value ? "True" : "False"); }
    void SetGlobal(const std::string& name, double value) override { Record(name, Number(value)); }
    void SetGlobal(const std::string& name, int value) override { Record(name, Number(value)); }
    void SetGlobal(const std::string& name, Core::CBase& value) override { Record(name, value.GetName()); }

private:
    void Record(const std::string& name, const std::string& value) { globals.push_back(name + "=" + value); }

    template <class T>
    static std::string Number(T value)
    {
        std::ostringstream text;
        text.imbue(std::locale::classic());
        text << value;
        return text.str();
    }

    static std::string Numbers(const float* values, size_t count)
    {
        return Numbers(std::vector<float>(values, values + count));
    }

    static std::string Numbers(const std::vector<float>& values)
    {
        std::string text("(");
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
        parentInterpretor = interpretor;
    }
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

    int Run(const char* parameters) override
    {
        ++runs;
        ranWithParameters = ranWithParameters || parameters != nullptr;
        if (onRun)
            onRun();
        return 0;
    }

    int runs = 0;
    bool ranWithParameters = false;   ///< some run was given a parameter text
    std::function<void()> onRun;
};

/// A notifiable standing for the logic queue: keeps what is posted (and
/// frees it at the end), records the IDs of what is raised.
class RecordingNotifiable : public Core::INotifiable
{
public:
    ~RecordingNotifiable() override
    {
        for (Core::IEvent* event : posted)
            event->Destroy();
    }

    int RaiseEvent(Core::IEvent* event) override
    {
        raisedIDs.push_back(event != nullptr ? event->GetID() : -1);
        return 0;
    }
    int PostEvent(Core::IEvent* event) override
    {
        if (event == nullptr)
            return 1;
        posted.push_back(event);
        return 0;
    }
    int RegisterParentModule(Core::IModule* module) override
    {
        parentModule = module;
        return 0;
    }

    std::vector<Core::IEvent*> posted;   ///< owned
    std::vector<int> raisedIDs;
};

/// An actor factory of one type making `Actor` objects (CActor or a test
/// subclass of it). Destroy takes the actor's components out (the components
/// are not destroyed), then deletes it.
template <class Actor>
class SimpleActorFactory : public TorvaneApi::IActorFactory
{
public:
    explicit SimpleActorFactory(const std::string& type) { typeName = type; }

    TorvaneApi::IActor* CreateActor(TorvaneApi::IScriptingObject* object, const std::string& name,
                                    bool archetype) override
    {
        TorvaneApi::IActor* actor = MakeActor(object, name);
        if (actor != nullptr)
            actor->SetArchetype(archetype);
        return actor;
    }
    TorvaneApi::IActor* CreateArchetypeActor(TorvaneApi::IScriptingObject* object, const std::string& name,
                                             bool) override
    {
        return CreateActor(object, name, true);
    }
    TorvaneApi::IArchetype* CreateArchetype(const std::string&, const std::string&) override { return nullptr; }
    TorvaneApi::IComponent* Create(TorvaneApi::IScriptingObject* object, const std::string& name) override
    {
        return CreateActor(object, name, false);
    }
    TorvaneApi::IComponent* CreateInstance(TorvaneApi::IScriptingObject* object, const std::string& name) override
    {
        return CreateActor(object, name, false);
    }
    void Destroy(TorvaneApi::IComponent* object) override
    {
        if (TorvaneApi::IActor* actor = dynamic_cast<TorvaneApi::IActor*>(object))
            actor->ComponentRemoveAll();
        delete object;
    }

protected:
    /// Makes one actor of the factory's type.
    virtual TorvaneApi::IActor* MakeActor(TorvaneApi::IScriptingObject* object, const std::string& name)
    {
        return new Actor(name, object, typeName, this);
    }
};

}

#endif
