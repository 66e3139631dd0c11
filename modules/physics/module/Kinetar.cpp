#include "physics/module/Kinetar.h"

#include "physics/api/PhysicsAPIInterface.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/world/PhysicsApplicationManager.h"
#include "physics/world/RagdollsManager.h"

#include <Core/Event.h>
#include <Core/Log.h>
#include <Core/ModuleCreationStruct.h>
#include <Core/os/CriticalSection.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Physics.h>

#include <cstdint>

namespace Kinetar
{

namespace
{

const float kInterfaceVersion = 1.0f;
const std::uintptr_t kKindBits = 0xff;

/// The kind bits of a load or save request (project, scene, by path, snapshot).
std::uintptr_t KindOf(void* flags) { return reinterpret_cast<std::uintptr_t>(flags) & kKindBits; }

/// A scene load that replaces the scene: by path or from a snapshot. Prefab
/// and archetype loads add to the scene and keep its worlds.
bool ReplacesScene(std::uintptr_t kind)
{
    return (kind & Core::SF_SCENE) != 0 && (kind & (Core::SF_BY_PATH | Core::SF_SNAPSHOT)) != 0;
}

}

CKinetar::CKinetar() : criticalSection(std::make_unique<Core::Os::CCriticalSection>())
{
    SetModuleName("PhysicModule");
    SetDescription("This module deals with all realtime physics aspects of the engine.");
    SetConfigFile("main.ini", "physics");
    SetInitializationPriority(-1.0f);
    SetSerializationPriority(0.9f);
    SetRunningPriority(-1.0f);
    SetUpdatingPriority(-1.0f);
    SetEndingPriority(-1.0f);
    SetRegisterInterfacesPriority(-1.0f);
    SetFixedUpdateFrameTime(0.04f);
}

CKinetar::~CKinetar() = default;

void CKinetar::WriteLog(const std::string& text)
{
    if (log != nullptr)
        log->Write(text + "\n", Core::LMT_INFO);
}

int CKinetar::RegisterLogHandler(Core::ILog* newLog)
{
    Ode::SetRuntimeLog(newLog);
    return CChildModule::RegisterLogHandler(newLog);
}

int CKinetar::InitializeData(Core::CIniPairs* values)
{
    WriteLog("Kinetar - InitializeData");
    return CChildModule::InitializeData(values);
}

int CKinetar::UpdateModule(int64_t elapsedMilliseconds)
{
    CPhysicsApplicationManager::GetSingleton().Step(static_cast<float>(elapsedMilliseconds * 0.001));
    return 0;
}

int CKinetar::RegisterAdditionalHandlers() { return 0; }

Core::INotifiable* CKinetar::GetInternalHandlers() { return nullptr; }

int CKinetar::CreateInternalHandlers()
{
    WriteLog("Kinetar - RegisterInternalHandlers");
    return CChildModule::CreateInternalHandlers();
}

int CKinetar::DestroyInternalHandlers()
{
    WriteLog("Kinetar - UnregisterInternalHandlers - delete all registered handlers");
    return 0;
}

int CKinetar::EndModule()
{
    // Worlds hold ODE objects and Ogre nodes: they go now, while both are
    // up, not in the registry's static destructor at library unload.
    CPhysicsApplicationManager::GetSingleton().ReleaseAll();
    // Ogre's root keeps a pointer to our factory, which dies with this library.
    CRagdollsManager::UnregisterFactory();
    WriteLog("Kinetar - EndModule - delete this module");
    // The log belongs to the core and may go after this module.
    Ode::SetRuntimeLog(nullptr);
    delete this;
    return 0;
}

int CKinetar::GetRunningMethod() { return 0; }

int CKinetar::CreateInterfaces()
{
    CChildModule::CreateInterfaces();
    apiObject = std::make_unique<TorvaneApi::CPhysicsAPIInterface>(0, criticalSection.get());
    apiObject->Initialize(kInterfaceVersion, this);
    apiObject->SetGraphicsInterface(graphics);
    interfaceCollection.AddInterface(apiObject.get());
    return 0;
}

int CKinetar::DestroyInterfaces()
{
    const int result = CChildModule::DestroyInterfaces();
    apiObject.reset();
    graphics = nullptr;
    return result;
}

int CKinetar::RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces)
{
    CChildModule::RegisterAditionalInterfaces(interfaces);
    graphics = interfaces != nullptr
                   ? Core::FindPublished<TorvaneApi::IGraphicsInterface>(interfaces->GetInstance("GraphicModule"), 1.0f)
                   : nullptr;
    if (apiObject != nullptr)
        apiObject->SetGraphicsInterface(graphics);
    return 0;
}

int CKinetar::RegisterTasks() { return 0; }

void CKinetar::StartWorlds()
{
    for (TorvaneApi::IWorld* world : apiObject->WorldGetAll())
    {
        world->PauseWorld(false);
        for (TorvaneApi::IDynamicShape* shape : world->DynamicShapeGetAll())
            shape->Wake();
    }
}

void CKinetar::StopWorlds()
{
    for (TorvaneApi::IWorld* world : apiObject->WorldGetAll())
        world->PauseWorld(true);
}

int CKinetar::RaiseEvent(Core::IEvent* event)
{
    if (event != nullptr && apiObject != nullptr)
    {
        const unsigned int code = Core::CEventable::TranslateEventType(event->GetType(), nullptr);
        if (code == Core::CET_START)
            StartWorlds();
        else if (code == Core::CET_STOP)
            StopWorlds();
    }
    return CChildModule::RaiseEvent(event);
}

int CKinetar::PreSerialize(void*, bool load, void* flags, Core::ISerializableAdditionalData*)
{
    CPhysicsApplicationManager& manager = CPhysicsApplicationManager::GetSingleton();
    if (load)
    {
        const std::uintptr_t kind = KindOf(flags);
        // Releasing destroys scene nodes the graphics thread may be drawing:
        // the render section first, then the manager's lock (ReleaseAll's).
        const Api::CGraphicsSection render(graphics);
        if (ReplacesScene(kind))
            manager.ReleaseAll();
        if ((kind & Core::SF_PROJECT) != 0)
            manager.ReleaseAll();
    }
    else
    {
        // The graphics thread moves the bodies' nodes once a frame; a save
        // between two frames would write each node where the last frame
        // left it and its body where the last step put it. Synchronised
        // here, before any module saves, both are of one moment: no step
        // runs while a save request is carried out.
        const Api::CGraphicsSection render(graphics);
        manager.Synchronise();
    }
    // The worlds a load creates are built in the scene the load fills.
    if (graphics != nullptr)
        manager.SetSceneManager(graphics->SceneManagerGet());
    return 0;
}

int CKinetar::Serialize(void*, bool, void*, Core::ISerializableAdditionalData*) { return 0; }

int CKinetar::PostSerialize(void*, bool load, void* flags, Core::ISerializableAdditionalData*)
{
    if (!load || !ReplacesScene(KindOf(flags)))
        return 0;
    CPhysicsApplicationManager& manager = CPhysicsApplicationManager::GetSingleton();
    manager.PauseAll(true);
    manager.AfterLoadFirst();
    manager.AfterLoadSecond();
    manager.PauseAll(false);
    return 0;
}

}

namespace
{

Core::CModule_Creation_Struct creationRecord;

}

extern "C" Core::CModule_Creation_Struct* CreateExternalModule()
{
    return Core::FillCreationRecord<Kinetar::CKinetar>(creationRecord);
}
