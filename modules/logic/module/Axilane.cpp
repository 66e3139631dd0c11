#include "logic/module/Axilane.h"

#include "logic/module/BuiltInFactories.h"
#include "logic/LogicAPIInterface.h"
#include "logic/LogicManager.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Log.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Input.h>
#include <TorvaneApi/Physics.h>
#include <TorvaneApi/Scripting.h>
#include <TorvaneApi/Sound.h>

#include <list>
#include <string>
#include <vector>

namespace Axilane
{

Core::ILog* axilaneLog = nullptr;

namespace
{

const float kInterfaceVersion = 1.0f;

/// The data value of a load or save request, as serialization flags.
unsigned int FlagsOf(void* flags)
{
    return static_cast<unsigned int>(reinterpret_cast<uintptr_t>(flags));
}

/// A scene load that replaces the scene: by path or from a snapshot.
bool IsSceneReplacement(bool load, unsigned int flags)
{
    return load && (flags & Core::SF_SCENE) != 0 && (flags & (Core::SF_BY_PATH | Core::SF_SNAPSHOT)) != 0;
}

/// Runs `act` on every object of one family that is still registered when
/// its turn comes. Handlers run by `act` (a behavior's OnStart script, an
/// actor's load) may remove objects: each object is looked up again by name
/// instead of being reached through a pointer taken before the walk.
template <class V, class Act>
void ForEachRegistered(std::list<V*> (CLogicManager::*getAll)(), V* (CLogicManager::*get)(const std::string&),
                       Act act)
{
    CLogicManager* manager = CLogicManager::GetInstance();
    std::vector<std::string> names;
    for (V* object : (manager->*getAll)())
        names.push_back(object->GetName());
    for (const std::string& name : names)
    {
        V* object = nullptr;
        try
        {
            object = (manager->*get)(name);
        }
        catch (const Core::CCoreException&)
        {
            continue;   // removed by an earlier object's handler
        }
        act(object);
    }
}

template <class Act>
void ForEachBehavior(Act act)
{
    ForEachRegistered<TorvaneApi::IBehavior>(&CLogicManager::BehaviorGetAll, &CLogicManager::BehaviorGet, act);
}

template <class Act>
void ForEachComponent(Act act)
{
    ForEachRegistered<TorvaneApi::IComponent>(&CLogicManager::ComponentGetAll, &CLogicManager::ComponentGet, act);
}

template <class Act>
void ForEachActor(Act act)
{
    ForEachRegistered<TorvaneApi::IActor>(&CLogicManager::ActorGetAll, &CLogicManager::ActorGet, act);
}

/// Hands one serialization hook to every actor, then every behavior.
template <class Hook>
void ForwardToActorsAndBehaviors(Hook hook)
{
    ForEachActor([&](TorvaneApi::IActor* actor) { hook(static_cast<Core::ISerializable*>(actor)); });
    ForEachBehavior([&](TorvaneApi::IBehavior* behavior) { hook(static_cast<Core::ISerializable*>(behavior)); });
}

/// The API object `module` publishes under `version`, as `Api`. A module
/// that is not loaded leaves `field` as it is; an absent version or an
/// object of another type sets it to null.
template <class Api>
void LookUp(Core::CInterfaceCollectionsByModule& interfaces, const char* module, float version, Api*& field)
{
    Core::IInterfaceCollection* published = interfaces.GetInstance(module);
    if (published == nullptr)
        return;
    field = dynamic_cast<Api*>(published->GetInterface(version));
}

}

CAxilane::CAxilane()
{
    SetModuleName("Axilane");
    SetDescription("This module deals with logical elements of the engine (i.e. components, behaviors, actors and "
                   "graphs)");
    SetConfigFile("main.ini", "logic");
    SetInitializationPriority(-1.0f);
    SetSerializationPriority(0.11f);
    SetRunningPriority(-1.0f);
    SetUpdatingPriority(-1.0f);
    SetEndingPriority(0.1f);
    SetRegisterInterfacesPriority(-1.0f);
    SetFixedUpdateFrameTime(0.04f);
    GetDebugInformation()->SetCollectionName("Axilane");
}

CAxilane::~CAxilane()
{
    CLogicManager* manager = CLogicManager::GetInstance();
    CLogicNotifiable* queue = manager->GetLogicNotifiable();
    if (queue->GetParentModule() == this)
        queue->RegisterParentModule(nullptr);
    if (manager->GetModuleNotificationHandler() == GetNotificationHandler())
        manager->SetModuleNotificationHandler(nullptr);
    // A module ended without DestroyInterfaces must not leave the manager
    // handing a deleted API object to new graph nodes.
    if (apiObject != nullptr)
        DestroyInterfaces();
}

void CAxilane::WriteLog(const std::string& text)
{
    if (log != nullptr)
        log->Write("Logic - " + text + "\n", Core::LMT_INFO);
}

int CAxilane::InitializeData(Core::CIniPairs* values)
{
    axilaneLog = log;
    WriteLog("InitializeData");
    const int result = CChildModule::InitializeData(values);
    // Ceilings on what a project may make: a script's loop must not fill the heap.
    CLogicManager::GetInstance()->ReadCeilings(values != nullptr ? *values : Core::CIniPairs());
    CLogicManager::GetInstance()->GetLogicNotifiable()->RegisterParentModule(this);
    return result;
}

int CAxilane::StopModule()
{
    WriteLog("StopModule - stop this module");
    return 0;
}

int CAxilane::UpdateModule(int64_t elapsedMilliseconds)
{
    // Milliseconds, as the manager counts its timeouts; the low 32 bits.
    CLogicManager::GetInstance()->Update(static_cast<int32_t>(static_cast<uint32_t>(elapsedMilliseconds)));
    return 0;
}

int CAxilane::RegisterLogHandler(Core::ILog* newLog)
{
    log = newLog;
    axilaneLog = newLog;
    return 0;
}

int CAxilane::EndModule()
{
    WriteLog("EndModule - delete this module");
    // The logic objects and their factories end with the module.
    CLogicManager::GetInstance()->ReleaseAll();
    delete this;
    return 0;
}

int CAxilane::CreateInterfaces()
{
    CChildModule::CreateInterfaces();
    CLogicManager* manager = CLogicManager::GetInstance();
    apiObject = std::make_unique<TorvaneApi::CLogicAPIInterface>();
    apiObject->Initialize(kInterfaceVersion, this);
    interfaceCollection.AddInterface(apiObject.get());
    manager->SetLogicInterface(apiObject.get());
    return 0;
}

int CAxilane::DestroyInterfaces()
{
    if (apiObject != nullptr)
    {
        CLogicManager* manager = CLogicManager::GetInstance();
        if (manager->GetLogicInterface() == apiObject.get())
            manager->SetLogicInterface(nullptr);
        apiObject->ReleaseApiObject();
        apiObject.reset();
    }
    return CChildModule::DestroyInterfaces();
}

int CAxilane::RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces)
{
    CChildModule::RegisterAditionalInterfaces(interfaces);
    CLogicManager* manager = CLogicManager::GetInstance();
    if (interfaces != nullptr)
    {
        TorvaneApi::IGraphicsInterface* graphics = manager->GetGraphicsInterface();
        TorvaneApi::IInputInterface* input = manager->GetInputInterface();
        TorvaneApi::IGUIInterface* gui = manager->GetGUIInterface();
        TorvaneApi::IPhysicsInterface* physics = manager->GetPhysicsInterface();
        TorvaneApi::IScriptingInterface* scripting = manager->GetScriptingInterface();
        TorvaneApi::ISoundInterface* sound = manager->GetSoundInterface();
        LookUp(*interfaces, "GraphicModule", 1.0f, graphics);
        LookUp(*interfaces, "GraphicModule", 1.001f, input);
        LookUp(*interfaces, "GraphicModule", 1.00001f, gui);
        LookUp(*interfaces, "PhysicModule", 1.0f, physics);
        LookUp(*interfaces, "ScriptModule", 1.0f, scripting);
        LookUp(*interfaces, "SoundModule", 1.0f, sound);
        if (graphics != nullptr)
            WriteLog("RegisterAditionalInterfaces - graphics interface found (GraphicModule 1.0)");
        manager->SetGraphicsInterface(graphics);
        manager->SetInputInterface(input);
        manager->SetGUIInterface(gui);
        // Said from what the manager holds: the GUI components reach the GUI only through it.
        if (manager->GetGUIInterface() != nullptr)
            WriteLog("RegisterAditionalInterfaces - GUI interface found (GraphicModule 1.00001)");
        manager->SetPhysicsInterface(physics);
        manager->SetScriptingInterface(scripting);
        manager->SetSoundInterface(sound);
    }
    manager->SetModuleNotificationHandler(GetNotificationHandler());
    return 0;
}

int CAxilane::RaiseEvent(Core::IEvent* event)
{
    if (event == nullptr)
        return 1;
    switch (Core::CEventable::TranslateEventType(event->GetType(), nullptr))
    {
    case Core::CET_START:
        ForEachBehavior([](TorvaneApi::IBehavior* behavior) {
            behavior->Enable();
            behavior->Start();
        });
        ForEachComponent([](TorvaneApi::IComponent* component) { component->Enable(); });
        ForEachActor([](TorvaneApi::IActor* actor) { actor->Enable(); });
        break;
    case Core::CET_STOP:
        ForEachBehavior([](TorvaneApi::IBehavior* behavior) {
            behavior->Disable();
            behavior->Stop();
            behavior->Reset();
        });
        ForEachComponent([](TorvaneApi::IComponent* component) { component->Disable(); });
        ForEachActor([](TorvaneApi::IActor* actor) { actor->Disable(); });
        break;
    default:
        break;
    }
    return CChildModule::RaiseEvent(event);
}

int CAxilane::PreSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData)
{
    ForwardToActorsAndBehaviors(
        [&](Core::ISerializable* object) { object->PreSerialize(archive, load, flags, additionalData); });
    CLogicManager* manager = CLogicManager::GetInstance();
    const unsigned int bits = FlagsOf(flags);
    if (load && (bits & Core::SF_PROJECT) != 0)
    {
        manager->ResetProject();
        RegisterBuiltInFactories(*manager);
        // One line per project load, so that the log shows what the project starts with.
        WriteLog("Registered " + std::to_string(manager->ComponentGetRegisteredTypes().size()) +
                 " component factories and the built-in behavior, actor and graph factories");
    }
    if (IsSceneReplacement(load, bits))
        manager->ResetScene();
    return 0;
}

int CAxilane::Serialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData)
{
    ForwardToActorsAndBehaviors(
        [&](Core::ISerializable* object) { object->Serialize(archive, load, flags, additionalData); });
    return 0;
}

int CAxilane::PostSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData)
{
    ForwardToActorsAndBehaviors(
        [&](Core::ISerializable* object) { object->PostSerialize(archive, load, flags, additionalData); });
    if (IsSceneReplacement(load, FlagsOf(flags)))
        CLogicManager::GetInstance()->RestorePersistentObjects(axilaneLog);
    return 0;
}

}
