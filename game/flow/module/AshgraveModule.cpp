#include "game/flow/module/AshgraveModule.h"

#include "game/base/CriticalSectionLock.h"
#include "game/flow/GameManager.h"
#include "game/world/actors/ActorScene.h"
#include "game/screens/gui/GraphicsCallback.h"
#include "game/flow/module/ActorFactoryTable.h"
#include "game/flow/module/DedaroGameAPIInterface.h"
#include "game/base/ModuleValues.h"
#include "game/flow/module/RPGParts.h"
#include "game/screens/gui/GUICallback.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Log.h>
#include <Core/PropertyText.h>
#include <Core/TimeManager.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Input.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneApi/PhysicsInterface.h>
#include <TorvaneApi/PhysicsWorld.h>
#include <TorvaneApi/Scripting.h>
#include <TorvaneApi/Sound.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace Ashgrave
{

namespace
{

const float kGameInterfaceVersion = 1.0f;
const int kFrameCallbackId = 1;

const unsigned int kCodePauseGame = 0x109;
const unsigned int kCodeResumeGame = 0x10A;

std::uintptr_t CommandBits(void* flags) { return reinterpret_cast<std::uintptr_t>(flags); }

bool IsProjectLoad(std::uintptr_t bits) { return (bits & Core::SF_PROJECT) != 0; }

/// A scene load by path or from a snapshot: the game's scene changes.
bool IsSceneChange(std::uintptr_t bits)
{
    return (bits & Core::SF_SCENE) != 0 && (bits & (Core::SF_BY_PATH | Core::SF_SNAPSHOT)) != 0;
}

/// The archive of a load request: the path text the core library passes.
std::string ArchiveText(void* archive)
{
    return archive != nullptr ? *static_cast<const std::string*>(archive) : std::string();
}

/// The module-wide values a key of the module's section sets.
struct SFactorKey
{
    const char* key;
    void (*set)(float);
};

const SFactorKey kFactorKeys[] = {
    {"MouseWheelFactor", &CModuleValues::SetMouseWheelFactor},
    {"MouseRotationFactor", &CModuleValues::SetMouseRotationFactor},
    {"MouseVehicleRotationFactor", &CModuleValues::SetMouseVehicleRotationFactor},
};

}

CAshgraveModule::CAshgraveModule()
    : editorPresent(false), frameCallbackAdded(false)
{
    SetModuleName("Ashgrave");
    SetConfigFile("Emberfall.ini", "Emberfall");
    SetInitializationPriority(-1.0f);
    SetSerializationPriority(0.121f);
    SetRunningPriority(-1.0f);
    SetUpdatingPriority(-1.0f);
    SetEndingPriority(-1.0f);
    SetRegisterInterfacesPriority(-1.0f);
    frameCallback = std::make_unique<GraphicsCallback>();
    // The log opens in the working folder (the project's Bin), emptied.
    gameLog = std::make_unique<CGameLogFile>("Ashgrave.log");
    GetRPGGameManager().SetGameLog(gameLog.get());
    SetFixedUpdateFrameTime(0.04f);
}

CAshgraveModule::~CAshgraveModule()
{
    DeleteGameLog();
    // The core library's log goes with the core: nothing may write to it afterwards.
    if (CModuleValues::GetLogHandler() == log)
        CModuleValues::SetLogHandler(nullptr);
}

void CAshgraveModule::WriteLog(const std::string& text)
{
    // The module's own lines carry its name, as every module's do in Main.log.
    if (log != nullptr)
        log->Write("Ashgrave - " + text + "\n", Core::LMT_INFO);
}

void CAshgraveModule::DeleteGameLog()
{
    if (gameLog == nullptr)
        return;
    // The notes a frame repeated tell their counts before the file closes.
    if (GetRPGGameManager().GetGameLog() == gameLog.get())
    {
        WriteGameLogRepeatCounts();
        GetRPGGameManager().SetGameLog(nullptr);
    }
    gameLog.reset();
}

int CAshgraveModule::RegisterLogHandler(Core::ILog* newLog)
{
    CChildModule::RegisterLogHandler(newLog);
    CModuleValues::SetLogHandler(newLog);
    return 0;
}

int CAshgraveModule::InitializeData(Core::CIniPairs* values)
{
    WriteLog("Initialize");
    // The game's random choices (loading pictures, quest boards) differ per run.
    std::srand(static_cast<unsigned int>(std::time(nullptr)));
    // The role-playing rules draw from their own source; tests seed it alike.
    GetRPGGameManager().GetRandom().Seed(static_cast<std::uint32_t>(std::time(nullptr)));
    const int result = CChildModule::InitializeData(values);

    CGameManager& manager = GetRPGGameManager();
    if (values != nullptr)
    {
        const auto project = values->find("ProjectDirectory");
        if (project != values->end())
            manager.SetProjectDirectory(project->second);
        const auto profile = values->find("Profile");
        if (profile != values->end())
            manager.SetProfile(profile->second);
        const auto difficulty = values->find("Difficulty");
        if (difficulty != values->end())
            manager.SetDifficulty(difficulty->second);
    }
    for (const auto& pair : GetIniReader().iniPairs)
        for (const SFactorKey& factor : kFactorKeys)
        {
            if (pair.first != factor.key)
                continue;
            const float value = Core::PropertyText::ToFloating<float>(pair.second);
            // A factor scales every mouse movement: a value that is not a
            // finite number would wreck the camera, so the default stays.
            if (std::isfinite(value))
                factor.set(value);
            else if (log != nullptr)
                log->Write(std::string(factor.key) + " '" + pair.second + "' is not a finite number: the default stays\n",
                           Core::LMT_WARNING);
        }
    return result;
}

int CAshgraveModule::StopModule()
{
    DeleteGameLog();
    return 0;
}

int CAshgraveModule::UpdateModule(int64_t elapsedMilliseconds)
{
    GetRPGGameManager().Update(static_cast<std::uint64_t>(elapsedMilliseconds < 0 ? 0 : elapsedMilliseconds));
    return 0;
}

int CAshgraveModule::EndModule()
{
    frameCallback.reset();
    delete this;
    return 0;
}

int CAshgraveModule::CreateInterfaces()
{
    CChildModule::CreateInterfaces();
    WriteLog("Add CDedaroGameAPIInterface");
    apiObject = std::make_unique<CDedaroGameAPIInterface>();
    apiObject->Initialize(kGameInterfaceVersion, this);
    interfaceCollection.AddInterface(apiObject.get());
    return 0;
}

int CAshgraveModule::DestroyInterfaces()
{
    // The game ends first of the modules: the graphics module still holds the
    // frame callback, which goes with this module.
    if (frameCallbackAdded && modules.graphics != nullptr)
    {
        try
        {
            TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(modules.graphics);
            modules.graphics->FrameCallbackRemove(kFrameCallbackId);
        }
        catch (const Core::CCoreException&)
        {
            // Already taken out with the graphics module's listeners.
        }
        frameCallbackAdded = false;
    }
    if (apiObject != nullptr)
        apiObject->Destroy();
    const int result = CChildModule::DestroyInterfaces();
    apiObject.reset();
    // The other modules' API objects go after this: the singleton keeps none
    // of them, and its records keep none of the GUI's windows.
    GetRPGGameManager().ForgetGuiWindows();
    GetRPGGameManager().SetInterfaces(SModuleInterfaces());
    GetRPGGameManager().SetNotifiable(nullptr);
    // The overlays the scenes keep hidden came from the graphics module, which goes next.
    CActorScene::ForgetCachedOverlays();
    return result;
}

int CAshgraveModule::RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces)
{
    CChildModule::RegisterAditionalInterfaces(interfaces);
    SModuleInterfaces found;
    if (interfaces != nullptr)
    {
        Core::IInterfaceCollection* graphicModule = interfaces->GetInstance("GraphicModule");
        found.graphics = Core::FindPublished<TorvaneApi::IGraphicsInterface>(graphicModule, 1.0f);
        found.input = Core::FindPublished<TorvaneApi::IInputInterface>(graphicModule, 1.001f);
        found.gui = Core::FindPublished<TorvaneApi::IGUIInterface>(graphicModule, 1.00001f);
        found.physics =
            Core::FindPublished<TorvaneApi::IPhysicsInterface>(interfaces->GetInstance("PhysicModule"), 1.0f);
        found.scripting =
            Core::FindPublished<TorvaneApi::IScriptingInterface>(interfaces->GetInstance("ScriptModule"), 1.0f);
        found.sound = Core::FindPublished<TorvaneApi::ISoundInterface>(interfaces->GetInstance("SoundModule"), 1.0f);
        found.logic = Core::FindPublished<TorvaneApi::ILogicInterface>(interfaces->GetInstance("Axilane"), 1.0f);
        editorPresent = interfaces->GetInstance("Loomwright") != nullptr;
    }
    else
        editorPresent = false;
    modules = found;

    CGameManager& manager = GetRPGGameManager();
    manager.SetInterfaces(found);
    manager.SetEditorMode(editorPresent);
    manager.SetNotifiable(GetNotificationHandler());
    return 0;
}

int CAshgraveModule::RaiseEvent(Core::IEvent* event)
{
    if (event == nullptr)
        return CChildModule::RaiseEvent(event);
    CGameManager& manager = GetRPGGameManager();
    unsigned int category = 0;
    const unsigned int code = Core::CEventable::TranslateEventType(event->GetType(), &category);
    if (category == Core::CET_QUIT)
    {
        // The engine is about to end its modules, and the logic module's
        // end takes the units away before anything else: the running game
        // ends here, saved, while the party still exists.
        manager.OnGameEnded();
        return CChildModule::RaiseEvent(event);
    }
    switch (code)
    {
    case Core::CET_START:
        // The game's start must not count as play time.
        if (timeManager != nullptr)
            timeManager->Pause();
        manager.OnGameStarted();
        if (timeManager != nullptr)
            timeManager->Resume();
        break;
    case Core::CET_STOP:
        manager.OnGameEnded();
        break;
    case kCodePauseGame:
        manager.PauseGame(true);
        break;
    case kCodeResumeGame:
        manager.PauseGame(false);
        break;
    default:
        break;
    }
    return CChildModule::RaiseEvent(event);
}

void CAshgraveModule::UnregisterFactories()
{
    // The logic module's project reset has deleted every factory it held
    // before this runs: a listed pointer is compared with what the logic
    // module files under the type name, never followed.
    for (const SRegisteredFactory& listed : registeredFactories)
    {
        if (modules.logic->ActorFactoryGet(listed.typeName) != listed.factory)
            continue;
        modules.logic->ActorFactoryUnregister(listed.typeName);
        handedBackFactories.emplace_back(listed.factory);
    }
    registeredFactories.clear();
}

void CAshgraveModule::RegisterFactories()
{
    for (const SActorFactoryRow& row : CActorFactoryTable::Rows())
    {
        if (row.maker == nullptr)
            continue;
        std::unique_ptr<TorvaneApi::IActorFactory> factory(row.maker());
        // A refused factory is still ours; the refusal leaves the load.
        modules.logic->ActorFactoryRegister(factory.get());
        registeredFactories.push_back({factory->GetTypeName(), factory.get()});
        factory.release();
    }
}

int CAshgraveModule::PreSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData*)
{
    if (!load)
        return 0;
    const std::uintptr_t bits = CommandBits(flags);
    CRPGGameManager& manager = GetRPGGameManager();
    int result = 0;
    if (IsProjectLoad(bits))
    {
        manager.PrepareSceneLoad();
        // Before the project's data are read: its scenes make their actors
        // through these factories. Without a logic module there are none.
        if (modules.logic != nullptr)
        {
            UnregisterFactories();
            RegisterFactories();
        }
        result = LoadGUIFonts();
    }
    if (IsSceneChange(bits))
        manager.OnSceneUnloaded(ArchiveText(archive));
    return result;
}

int CAshgraveModule::LoadGUIFonts()
{
    try
    {
        GetRPGGameManager().GetParts().LoadGUIFonts();
        return 0;
    }
    catch (const Core::CCoreException& failure)
    {
        // The project loads on without the fonts that came after the failed one.
        const std::string line = "The game's GUI fonts are not all loaded: " + failure.GetDescription() + "\n";
        if (log != nullptr)
            log->Write(line, Core::LMT_ERROR);
        if (Core::ILog* game = GetRPGGameManager().GetGameLog())
            game->Write(line, Core::LMT_ERROR);
        return failure.GetErrorCode();
    }
}

void CAshgraveModule::EndWithoutTitle()
{
    CRPGGameManager& manager = GetRPGGameManager();
    const std::string fault = manager.GetGUICallback().WayOutFault(CGUICallback::WO_TITLE);
    if (fault.empty())
        return;
    // A window that waits with nothing on it tells the player nothing, and a
    // stand-in title would need the fonts and looks that may be what failed:
    // the game ends at once, saying why, and the host ends as a failure.
    const std::string line = "The title screen cannot be shown (" + fault + "): the game ends";
    if (log != nullptr)
        log->Write("Ashgrave - " + line + "\n", Core::LMT_ERROR);
    if (Core::ILog* game = manager.GetGameLog())
        game->Write(line + "\n", Core::LMT_ERROR);
    manager.PostQuit(true);
}

int CAshgraveModule::Serialize(void*, bool, void*, Core::ISerializableAdditionalData*) { return 0; }

void CAshgraveModule::AddFrameCallback()
{
    if (modules.graphics == nullptr || frameCallbackAdded)
        return;
    try
    {
        TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(modules.graphics);
        modules.graphics->FrameCallbackAdd(kFrameCallbackId, frameCallback.get());
        frameCallbackAdded = true;
    }
    catch (const Core::CCoreException& failure)
    {
        if (Core::ILog* game = GetRPGGameManager().GetGameLog())
            game->Write("The game's frame callback is not added: " + failure.GetDescription() + "\n",
                        Core::LMT_WARNING);
    }
}

void CAshgraveModule::HandColliderToWorlds()
{
    if (modules.physics == nullptr)
        return;
    try
    {
        // The worlds may step on the physics module's thread: the listener
        // changes under the physics module's section.
        CCriticalSectionLock held(modules.physics->GetCriticalSection());
        for (TorvaneApi::IWorld* world : modules.physics->WorldGetAll())
        {
            world->SetListener(&worldListener);
            world->SetCollisionListener();
        }
    }
    catch (const Core::CCoreException& failure)
    {
        if (Core::ILog* game = GetRPGGameManager().GetGameLog())
            game->Write("The physics worlds do not hear the game's collider: " + failure.GetDescription() + "\n",
                        Core::LMT_WARNING);
    }
}

int CAshgraveModule::PostSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData*)
{
    if (!load)
        return 0;
    const std::uintptr_t bits = CommandBits(flags);
    CRPGGameManager& manager = GetRPGGameManager();
    if (IsProjectLoad(bits))
    {
        // The title is judged however the set-up ended (a font missing also
        // stops the menu build); the editor shows no title screen.
        try
        {
            manager.Initialize(editorPresent);
        }
        catch (...)
        {
            if (!editorPresent)
                EndWithoutTitle();
            throw;
        }
        if (!editorPresent)
            EndWithoutTitle();
    }
    if (IsSceneChange(bits))
    {
        AddFrameCallback();
        HandColliderToWorlds();
        manager.OnSceneLoaded(editorPresent, ArchiveText(archive));
    }
    return 0;
}

}
