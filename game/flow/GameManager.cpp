/*
 * Runs the game from project load to exit: it wires input, graphics and GUI to the flow states,
 * tracks the current scene and reads and writes the game file around play. SerializeScene only
 * posts requests; OnSceneLoaded then finds the scene actor and moves the flow states, and
 * OnGameStarted and OnGameEnded enclose the play. Posted input waits in a channel until Update
 * delivers it. The derived manager wraps these steps with quests, templates and the HUD, and its
 * single instance answers the face lookups.
 */
#include "game/flow/GameManager.h"

#include "game/base/GameLog.h"
#include "game/screens/gui/GUICallback.h"
#include "game/base/ini/ProjectFile.h"
#include "game/base/input/KeyCodes.h"
#include "game/world/inventory/PartyList.h"
#include "game/flow/module/GameRPGParts.h"
#include "game/base/GameScene.h"
#include "game/flow/module/KeyboardInputCallback.h"
#include "game/base/ModuleValues.h"
#include "game/flow/module/MouseInputCallback.h"
#include "game/flow/module/RPGParts.h"
#include "game/world/player/PlayerStateScene.h"
#include "game/rules/rpg/GameEventDispatch.h"
#include "game/base/settings/SettingsScene.h"
#include "game/flow/states/GameGlobalKeys.h"
#include "game/flow/states/GameStates.h"
#include "game/flow/states/screens/GameScreens.h"
#include "game/flow/states/screens/KeyConfigScreen.h"
#include "game/flow/states/screens/OptionsScreen.h"
#include "game/flow/states/screens/PlayerDeadScreen.h"
#include "game/screens/windows/GameMaps.h"
#include "game/world/units/UnitScene.h"

#include "logic/components/GuiEventHandOver.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Log.h>
#include <Core/Notifiable.h>
#include <Core/QuitReason.h>
#include <Core/SerializableEvent.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Input.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneApi/PhysicsInterface.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Ashgrave
{

namespace
{

/// The keys the game binds to the "Keyboard" manager's listener of X, in order.
const int kGameKeys[] = {KeyCodes::O, KeyCodes::LControl, KeyCodes::RControl, KeyCodes::I, KeyCodes::V, KeyCodes::F,
                         KeyCodes::P, KeyCodes::N, KeyCodes::M, KeyCodes::K, KeyCodes::Escape, KeyCodes::Tab,
                         KeyCodes::Return, KeyCodes::LShift, KeyCodes::RShift, KeyCodes::LMenu, KeyCodes::RMenu,
                         KeyCodes::Digit1, KeyCodes::Digit2, KeyCodes::Digit3, KeyCodes::Digit4, KeyCodes::Digit5,
                         KeyCodes::Digit6, KeyCodes::Digit7, KeyCodes::Digit8, KeyCodes::Digit9, KeyCodes::Digit0,
                         KeyCodes::Grave, KeyCodes::G, KeyCodes::B, KeyCodes::T, KeyCodes::Q, KeyCodes::H, KeyCodes::R,
                         KeyCodes::Comma, KeyCodes::Period, KeyCodes::Up, KeyCodes::Down, KeyCodes::Left,
                         KeyCodes::Right, KeyCodes::Z, KeyCodes::U, KeyCodes::E, KeyCodes::Y, KeyCodes::C, KeyCodes::X,
                         KeyCodes::L, KeyCodes::Space, KeyCodes::Slash, KeyCodes::F1, KeyCodes::F2, KeyCodes::F3,
                         KeyCodes::F4, KeyCodes::F5, KeyCodes::F6, KeyCodes::F7, KeyCodes::F8, KeyCodes::F9,
                         KeyCodes::F12, KeyCodes::F11, KeyCodes::F10, KeyCodes::Back, KeyCodes::SysRq};
/// The key whose action listener the game's keys share.
const int kGameKeyListener = KeyCodes::X;
/// The mouse code whose action listener the game's mouse codes share.
const int kMouseListener = 7;

/// The render queue groups that cast and receive no shadows in the game.
const unsigned short kShadowlessGroups[] = {20, 30, 40, 60, 70, 80, 90, 25, 75, 100};

/// The game's post-process chain on the main camera, in order.
const char* const kGameCompositors[] = {"Bloom", "OldMovie", "Distortion"};

// The compositors hang on this camera's viewport, and each scene load parks it.
const char* const kGameCamera = "MainCamera";
const char* const kLoadingMaterial = "Overlay/Loading";

/// The loading pictures by random value modulo 8 (none carries the number 3).
const char* const kLoadingPictures[] = {"Loading.dds",  "Loading1.dds", "Loading2.dds", "Loading4.dds",
                                        "Loading5.dds", "Loading6.dds", "Loading7.dds", "Loading8.dds"};

/// The story saves of a profile, deleted when the story starts anew.
const char* const kStorySaves[] = {"dovo_1.sav", "dovo_2.sav", "dovo_3.sav", "cp_1.sav", "Story_game.sav"};

/// The plain event the scene actor receives after its scene loaded.
const unsigned int kSceneLoadedEvent = 119;

/// What the scene start mode moves the flow states to; null: no change.
const char* StateOfStartMode(int mode)
{
    // Modes outside 0 to 9 give null. OnGameStarted sets the mode back to 0, so a later load that
    // sets no mode goes to the main menu.
    switch (mode)
    {
    case 0:
        return "MainMenu";
    case 1:
    case 5:
        return "StoryBoard";
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 9:
        return "GameRuntime";
    default:
        return nullptr;
    }
}

/// The archive's file part (after its last separator, either kind), lower case.
std::string LowerFileName(const std::string& archive)
{
    // Both separators count, whichever comes last: "Levels\Town/Inn.SCN" gives "inn.scn".
    const std::string::size_type separator = archive.find_last_of("\\/");
    std::string name = separator == std::string::npos ? archive : archive.substr(separator + 1);
    // The character goes in as unsigned because tolower is undefined for negative values, which
    // bytes above 127 can be in a plain char.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}

// No engine interface is used yet; they arrive through SetInterfaces. The parts point at the
// manager's own default object from the start, so calls through `parts` need no null test.
CGameManager::CGameManager()
    : absentParts(std::make_unique<CGameRPGParts>()),
      parts(absentParts.get()),
      keyboardCallback(std::make_unique<CAshgraveKeyboardInputCallback>()),
      mouseCallback(std::make_unique<CAshgraveMouseInputCallback>()),
      guiCallback(std::make_unique<CGUICallback>(*this)),
      gameStates(std::make_unique<CGameStates>()),
      inputChannel(Axilane::CGuiEventHandOver::GetInstance().OpenChannel())
{
}

// The posted input events capture `this`, so their channel closes before the members they use are
// destroyed.
CGameManager::~CGameManager() { Axilane::CGuiEventHandOver::GetInstance().CloseChannel(inputChannel); }

// The parts passed in are not owned and must live until they are replaced; null brings the default
// ones back.
void CGameManager::SetParts(IRPGParts* theParts) { parts = theParts != nullptr ? theParts : absentParts.get(); }

CGameStates& CGameManager::GetGameStates() { return *gameStates; }

// Handles the event at once in the caller's thread, whereas PostKeyEvent leaves it for the next
// Update.
void CGameManager::ReceiveKeyEvent(const SKeyEvent& event) { gameStates->OnKeyEvent(event); }

void CGameManager::ReceiveMouseEvent(const SMouseEvent& event)
{
    // Lives until the states have handled the event, just as on the posted path.
    CHandlingMouseEvent handling(event);
    gameStates->OnMouseEvent(event);
}

CAshgraveKeyboardInputCallback& CGameManager::GetKeyboardCallback() { return *keyboardCallback; }

CAshgraveMouseInputCallback& CGameManager::GetMouseCallback() { return *mouseCallback; }

CGUICallback& CGameManager::GetGUICallback() { return *guiCallback; }

void CGameManager::SetProfile(std::string name)
{
    // The settings get the name first, because the move on the next line leaves `name` without a
    // dependable value.
    settings.SetProfile(name);
    profileName = std::move(name);
}

void CGameManager::SetInterfaces(const SModuleInterfaces& found)
{
    // Single interfaces may be null; the code that uses one tests it and does without.
    modules = found;
}

// Null both when there is no scene and when the scene actor is not a game scene, so callers test
// the result and not only currentScene.
IGameScene* CGameManager::GetGameScene() const { return dynamic_cast<IGameScene*>(currentScene); }

void CGameManager::SetCurrentScene(TorvaneApi::IActor* scene)
{
    // The party list points at the scene's units: a scene that goes or
    // comes leaves it empty until a window rebuilds it.
    if (scene != currentScene)
        GetPartyList().Clear();
    currentScene = scene;
    // Cast once here, so the two pointers always belong to the same actor.
    unitScene = dynamic_cast<IUnitScene*>(scene);
    // Stored after both pointers with release order: a thread that reads true with acquire order
    // also sees the pointers written before it.
    sceneCurrent.store(scene != nullptr, std::memory_order_release);
    // The options re-apply themselves to the running scene, and to none
    // once it has gone.
    settings.SetScene(dynamic_cast<ISettingsScene*>(scene));
}

void CGameManager::ForgetScene(const TorvaneApi::IActor* scene)
{
    // Only the current scene is dropped. A late call for an old scene must not clear the one that
    // has replaced it.
    if (scene != nullptr && currentScene == scene)
        SetCurrentScene(nullptr);
}

void CGameManager::Warn(const std::string& text) const
{
    if (gameLog != nullptr)
        gameLog->Write(text + "\n", Core::LMT_WARNING);
}

void CGameManager::WarnOnce(const std::string& text)
{
    // The whole text is the key, so the same warning with another failure description is written
    // again.
    if (warned.insert(text).second)
        Warn(text);
}

// ---------------------------------------------------------------------------
// Input copies

void CGameManager::PostKeyEvent(const SKeyEvent& event)
{
    // The event is captured by value because the caller's object may be gone by the time Update
    // delivers it.
    Axilane::CGuiEventHandOver::GetInstance().PostToChannel(inputChannel,
                                                            [this, event] { gameStates->OnKeyEvent(event); });
}

void CGameManager::PostMouseEvent(const SMouseEvent& event)
{
    Axilane::CGuiEventHandOver::GetInstance().PostToChannel(inputChannel,
                                                            [this, event] {
                                                                CHandlingMouseEvent handling(event);
                                                                gameStates->OnMouseEvent(event);
                                                            });
}

void CGameManager::PostGUIEvent(int id, int widgetId)
{
    Axilane::CGuiEventHandOver::GetInstance().PostToChannel(
        inputChannel, [this, id, widgetId] { gameStates->OnGUIEvent(id, widgetId); });
}

// ---------------------------------------------------------------------------
// Initialize

void CGameManager::Initialize(bool editor)
{
    // The editor keeps its own input and picture: it gets no key bindings here and no compositors
    // below.
    if (!editor)
    {
        SetUpInput();
        keyBindings.Load("input.ini");
    }
    // Registered on each project load, since PrepareSceneLoad takes the save manager out again.
    if (CLoadSaveManager* saves = GetGameSaveManagerOrNull())
        saves->RegisterSelf();
    parts->SetupGUI();
    // The states are built once; later project loads keep them.
    if (!statesBuilt)
    {
        gameStates->InitilizeStates(nullptr);
        statesBuilt = true;
        // The screens of the flow states: menus, fades, end screens, options
        // and the key configuration.
        PlugGameScreens(*gameStates);
        gameStates->SetScreen("Options", std::make_unique<COptionsScreen>(*this));
        gameStates->SetScreen("KeyConfig", std::make_unique<CConfigKeysScreen>(*this));
        // The states hand the player's keys and mouse to the scene's player.
        gameStates->SetScene(std::make_unique<CPlayerStateScene>());
        // Every key passes the game's global rules (Escape, the windows'
        // hot keys, the squad orders...) before the current state sees it.
        gameStates->SetGlobalKeys(std::make_unique<CGameGlobalKeys>(MakeGlobalKeysWorld()));
    }
    settings.ApplyCameraSettings();
    SwitchQueueShadowsOff();
    if (!editor)
        AddCompositors();
    profiles.Initialize();
    // Only fills in the distances of mode 1; the scene receives them in ApplyCameraMode when the
    // game starts.
    SetCameraMode(1);
}

void CGameManager::SetUpInput()
{
    if (modules.input == nullptr)
        return;
    // Held to the end of the function, so the listeners are looked up and bound in one go.
    TorvaneApi::CHeldContext<TorvaneApi::IInputInterface> held(modules.input);
    try
    {
        if (TorvaneApi::IKeyboardControlManager* keyboard = modules.input->KeyboardControlManagerGet("Keyboard"))
        {
            // Listener 45 is the listener of key 45, which needs a binding
            // of its own first: an unbound key answers code 7.
            TorvaneApi::IKeyActionListener* listener = nullptr;
            try
            {
                listener = keyboard->KeyActionListenerGet(kGameKeyListener);
            }
            catch (const Core::CCoreException& failure)
            {
                // Only the code for an unbound key is answered by adding a listener. Other
                // failures go on to the outer catch and end the input set-up with a warning.
                if (failure.GetErrorCode() != Core::E_INVALID_OPERATION)
                    throw;
                listener = keyboard->KeyActionListenerAdd();
            }
            for (int key : kGameKeys)
                listener->KeyBindingAdd(key);
            // The input keeps a plain pointer to a callback that this manager owns.
            listener->SetHandler(keyboardCallback.get());
        }
        else
            Warn("The input has no \"Keyboard\" control manager: keys do not reach the game");
        if (TorvaneApi::IMouseControlManager* mouse = modules.input->MouseControlManagerGet("Mouse"))
            mouse->MouseActionListenerGet(kMouseListener)->SetHandler(mouseCallback.get());
        else
            Warn("The input has no \"Mouse\" control manager: the mouse does not reach the game");
    }
    catch (const Core::CCoreException& failure)
    {
        Warn("The game's input could not be set up: " + failure.GetDescription());
    }
}

void CGameManager::SwitchQueueShadowsOff()
{
    if (modules.graphics == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(modules.graphics);
    try
    {
        TorvaneApi::IRenderQueue* queue = modules.graphics->GetRenderQueue();
        // A failure ends the loop: groups already visited stay without shadows and the later ones
        // keep theirs.
        for (unsigned short group : kShadowlessGroups)
            queue->GetQueueGroup(group)->SetShadowsEnabled(false);
    }
    catch (const Core::CCoreException& failure)
    {
        Warn("The render queue groups keep their shadows: " + failure.GetDescription());
    }
}

void CGameManager::AddCompositors()
{
    if (modules.graphics == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(modules.graphics);
    TorvaneApi::IViewport* viewport = nullptr;
    try
    {
        // Without the viewport no compositor can be added, so a failure here gives up the whole
        // chain, unlike one in the loop below.
        viewport = modules.graphics->CameraGet(kGameCamera)->GetViewport();
    }
    catch (const Core::CCoreException& failure)
    {
        Warn(std::string("The game's compositors need the camera \"") + kGameCamera + "\": " + failure.GetDescription());
        return;
    }
    // A compositor whose script is missing leaves the others in the chain.
    for (const char* compositor : kGameCompositors)
        try
        {
            modules.graphics->CompositorAdd(viewport, compositor, -1);
            modules.graphics->CompositorEnable(viewport, compositor, true);
        }
        catch (const Core::CCoreException& failure)
        {
            Warn(std::string("The compositor \"") + compositor + "\" is not shown: " + failure.GetDescription());
        }
}

// ---------------------------------------------------------------------------
// Scene requests

const char* CGameManager::LoadingPicture(int randomValue)
{
    // The remainder of a negative number is negative in C++, so 8 is added and the remainder taken
    // again: -3 gives -3, then 5, which picks "Loading6.dds".
    const int index = ((randomValue % 8) + 8) % 8;
    return kLoadingPictures[index];
}

int CGameManager::PostPlainEvent(unsigned int type)
{
    // Needs a non-null `notifiable`, which SerializeScene has tested. The event is not deleted
    // here after posting.
    Core::CEvent* event = new Core::CEvent();
    event->SetID(-1);
    event->SetType(type);
    return notifiable->PostEvent(event);
}

int CGameManager::SerializeScene(const char* path, bool load, std::int16_t command)
{
    // Without a receiver nothing is queued and the result is 1. A save that was posted gives 0,
    // and a load gives the result of posting its start event.
    if (notifiable == nullptr)
        return 1;
    // A load is framed by two application events, stop before it and start after it, and relies on
    // their being handled in posting order. A save posts neither.
    if (load)
        PostPlainEvent(Core::CET_APPLICATION | Core::CET_STOP);
    ShowLoadingPicture(LoadingPicture(std::rand()));

    // The request carries a pointer to this string and is handled later, so the text must outlive
    // this call. The slots are used in turn, which means that no more requests may be waiting than
    // there are slots.
    std::string& archive = requestedScenes[nextRequest++ % (sizeof(requestedScenes) / sizeof(requestedScenes[0]))];
    archive = path != nullptr ? path : "";
    Core::CSerializableEvent* request = new Core::CSerializableEvent();
    request->SetID(-1);
    // Sign extension lets a negative command survive the trip: -1 fills the whole pointer with
    // ones and is -1 again when cut back to 16 bits.
    request->SetType(load ? Core::CET_LOAD : Core::CET_SAVE);
    // The command travels sign-extended in the data pointer, as the core reads its flags.
    request->SetData(reinterpret_cast<void*>(static_cast<std::intptr_t>(command)));
    request->SetArchive(&archive);
    notifiable->PostEvent(request);

    if (!load)
        return 0;
    return PostPlainEvent(Core::CET_APPLICATION | Core::CET_START);
}

void CGameManager::ShowLoadingPicture(const char* picture)
{
    // The picture is decoration: neither a missing interface nor a failure below stops the scene
    // request.
    if (modules.graphics == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(modules.graphics);
    try
    {
        TorvaneApi::IMaterial* material = modules.graphics->MaterialGet(kLoadingMaterial);
        // A null material is passed over silently; a thrown failure is warned about.
        if (material == nullptr)
            return;
        TorvaneApi::ITextureUnitState* unit = material->GetTechnique(static_cast<unsigned short>(0))
                                                  ->GetPass(static_cast<unsigned short>(0))
                                                  ->GetTextureUnitState(static_cast<unsigned short>(0));
        unit->SetTextureName(picture, TorvaneApi::GTT_2D, -1, false);
        // The backdrop's unit draws a flat colour until a picture is set (the
        // engine shows it before any texture is loaded): from now on it shows
        // the picture.
        unit->SetColourOperation(TorvaneApi::GLBO_REPLACE);
    }
    catch (const Core::CCoreException& failure)
    {
        // Each scene request comes through here, so the same failure is told only once.
        WarnOnce(std::string("The loading picture is not shown (material \"") + kLoadingMaterial +
                 "\"): " + failure.GetDescription());
    }
}

// ---------------------------------------------------------------------------
// Scene loaded and unloaded

void CGameManager::OnSceneLoaded(bool editor, const std::string& archive)
{
    try
    {
        // Reduced to a bare lower-case name because later code compares it exactly with introScene
        // and hands it to the parts as the location.
        const std::string sceneName = LowerFileName(archive);
        FindSceneAndParkCamera();
        currentSceneName = sceneName;
        if (currentScene != nullptr && !editorMode)
        {
            // Raised directly and not posted: the event lives on the stack, so the scene has to be
            // done with it when the call returns.
            Core::CEvent loaded;
            loaded.SetType(kSceneLoadedEvent);
            currentScene->RaiseEvent(&loaded);
        }
        settings.ApplyCameraSettings();
        // Comes after the scene is found and told of its load, so the state entered here meets the
        // new scene.
        MoveByStartMode(editor);
        // From here on Update runs the flow states; before the first successful load it only
        // delivers input.
        running = true;
        if (editor && modules.graphics != nullptr)
        {
            TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(modules.graphics);
            modules.graphics->ShadowsSetTechnique(TorvaneApi::SHADOWTYPE_NONE);
        }
    }
    catch (const Core::CCoreException& failure)
    {
        // A core failure ends the remaining steps and goes to the log instead of the caller.
        CModuleValues::WriteLog(failure.GetDescription(), Core::LMT_ERROR);
    }
}

void CGameManager::FindSceneAndParkCamera()
{
    // The old scene is let go before the lookup, so it does not stay current when the logic
    // interface is missing or the lookup throws.
    SetCurrentScene(nullptr);
    try
    {
        if (modules.logic != nullptr)
            SetCurrentScene(modules.logic->ActorGet("Scene"));
    }
    catch (const Core::CCoreException&)
    {
        SetCurrentScene(nullptr);
        WarnOnce("A scene without the actor \"Scene\" runs no game of its own");
    }
    if (editorMode || modules.graphics == nullptr)
        return;
    try
    {
        // Until the game's camera takes over, the main camera looks at nothing.
        TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(modules.graphics);
        modules.graphics->CameraGet(kGameCamera)->SetPosition(TorvaneMath::CVector3(0.0f, 10000.0f, 0.0f));
    }
    catch (const Core::CCoreException& failure)
    {
        Warn(std::string("The camera \"") + kGameCamera + "\" is not parked: " + failure.GetDescription());
    }
}

void CGameManager::MoveByStartMode(bool editor)
{
    if (editor)
    {
        // The start mode plays no part in the editor and is left as it is.
        gameStates->MoveToState("GameRuntime");
        return;
    }
    const char* state = StateOfStartMode(sceneStartMode);
    if (state == nullptr)
        return;
    // Modes 1 and 5 both open the storyboard, but only 5 starts the story anew and deletes its
    // saves. Both steps come before the move, so the new state finds them done.
    if (sceneStartMode == 1 || sceneStartMode == 5)
        storyBoardStart = true;
    if (sceneStartMode == 5)
        DeleteStorySaves();
    gameStates->MoveToState(state);
}

// Saves lie beside the project folder and not in it, under "Common/Save" and the profile's name.
std::string CGameManager::ParentFolder() const { return Core::Os::GetParentFolder(projectDirectory); }

void CGameManager::DeleteStorySaves()
{
    const std::string folder = ProfileSaveFolder();
    // Empty means the profile name cannot name a folder. Going on would put the save names
    // together without a profile.
    if (folder.empty())
        return;
    for (const char* save : kStorySaves)
    {
        // With an error code the removal does not throw, and a save that does not exist is no
        // failure.
        std::error_code ignored;
        std::filesystem::remove(Core::Os::JoinPath(folder, save), ignored);
    }
}

void CGameManager::OnSceneUnloaded(const std::string&)
{
    // The game ends while the scene is still current, because saving and releasing need it.
    if (!editorMode)
        OnGameEnded();
    SetCurrentScene(nullptr);
}

void CGameManager::PrepareSceneLoad()
{
    // The counterpart of the registration in Initialize.
    if (CLoadSaveManager* saves = GetGameSaveManagerOrNull())
        saves->UnregisterSelf();
}

void CGameManager::EndGame()
{
    // The game is saved and the scene released before the flow states are paused and let go.
    OnGameEnded();
    gameStates->PauseStates();
    gameStates->ReleaseStates();
}

// ---------------------------------------------------------------------------
// Game start and end

void CGameManager::OnGameStarted()
{
    // Without a scene the start mode stays set and events stay blocked.
    if (currentScene == nullptr)
        return;
    IGameScene* scene = GetGameScene();
    parts->SetCurrentLocation(currentSceneName);
    settings.OnGameStarted();
    parts->PrepareForScene();
    // The scene is populated before LoadGame, so the saved values meet what they belong to.
    if (scene != nullptr)
        scene->Populate();
    parts->LoadSceneSettings();
    keyboardCallback->SetEnabled(true);
    mouseCallback->SetEnabled(true);
    // Not forced, so the game mode's type decides in GameFilePath whether a file is read.
    LoadGame(false);
    profiles.RefreshProfileList();
    if (!editorMode && currentSceneName != introScene && scene != nullptr)
        scene->ApplyTimeOfDay();
    OnGameStartedHook();
    // Opened only after loading and the hook, so game events raised during the start are dropped.
    if (!editorMode)
        gameEventsBlocked = false;
    ApplyCameraMode();
    // The mode serves one start only.
    sceneStartMode = 0;
}

// Runs after the saved game is loaded and before game events are let through; the derived manager
// passes it on to its parts.
void CGameManager::OnGameStartedHook() {}

void CGameManager::OnGameEnded()
{
    // A second call after the scene has gone, as when EndGame follows an unload, saves nothing
    // twice and only pauses again.
    if (currentScene != nullptr)
    {
        IGameScene* scene = GetGameScene();
        // The save is left out only when hardcore is "On" and the scene's mode asks for it. In
        // that case the downed player is not stood up either.
        const bool hardcoreSkip =
            settings.GetHardcore() == "On" && scene != nullptr && scene->GetGameModeSkipsHardcoreSave();
        if (!hardcoreSkip)
        {
            // A game that ends on the death screen continues standing.
            StandDownedPlayerUp();
            SaveGame(false);
        }
        keyboardCallback->SetEnabled(false);
        mouseCallback->SetEnabled(false);
        // Released after the save, which still reads the scene.
        if (scene != nullptr)
            scene->Release();
        settings.OnGameEnded();
        if (!editorMode)
            gameEventsBlocked = true;
    }
    // Applies without a scene too. OnGameStarted does not lift this pause itself.
    PauseGame(true);
}

void CGameManager::PauseGame(bool pause)
{
    // Set before the engine calls, so Update follows the new state even when one of them throws.
    paused = pause;
    try
    {
        if (modules.physics != nullptr)
            modules.physics->WorldsPause(pause);
        if (modules.graphics == nullptr)
            return;
        TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(modules.graphics);
        for (TorvaneApi::IMeshInstance* mesh : modules.graphics->MeshInstanceGetAll())
            if (modules.graphics->AnimationIsMeshInstanceRegistered(mesh))
            {
                TorvaneApi::IAnimationsCollection* animations = mesh->GetAnimationsCollection();
                if (pause)
                    animations->Pause();
                else
                    animations->Resume();
            }
        for (TorvaneApi::IParticleSystem* particles : modules.graphics->ParticleSystemGetAll())
            particles->SetSpeedFactor(pause ? 0.0f : 1.0f);
    }
    catch (const Core::CCoreException& failure)
    {
        Warn(std::string(pause ? "Pausing" : "Resuming") + " the scene failed: " + failure.GetDescription());
    }
}

void CGameManager::PostQuit(bool failed)
{
    if (notifiable == nullptr)
        return;
    Core::CEvent* event = new Core::CEvent();
    event->SetID(-1);
    event->SetType(Core::CET_QUIT);
    const Core::QUIT_REASON reason = failed ? Core::QR_FAILURE : Core::QR_REQUESTED;
    // The reason itself is stored in the pointer's bits; there is nothing behind it to read or
    // free.
    event->SetData(reinterpret_cast<void*>(static_cast<std::uintptr_t>(reason)));
    notifiable->PostEvent(event);
}

// ---------------------------------------------------------------------------
// Frames

void CGameManager::Update(std::uint64_t elapsedMilliseconds)
{
    // The input of the frames since the last update, in firing order.
    Axilane::CGuiEventHandOver::GetInstance().DeliverChannel(inputChannel);
    // Tested after the delivery, so input does not pile up before the first scene is loaded.
    if (!running)
        return;
    if (paused)
        gameStates->PausedUpdate(elapsedMilliseconds);
    else
        gameStates->UpdateStates(static_cast<int>(elapsedMilliseconds));
    // GUI time runs on during a pause, so menus stay alive. The pulse is in seconds: 16 ms become
    // 0.016.
    if (!editorMode && modules.gui != nullptr)
    {
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(modules.gui);
        modules.gui->InjectTimePulse(static_cast<float>(elapsedMilliseconds) * 0.001f);
    }
}

// ---------------------------------------------------------------------------
// Game files

std::string CGameManager::GameFilePath(bool load, bool force)
{
    // An empty path is the answer for "no file", and LoadGame and SaveGame both do nothing on it.
    // The editor, the intro and an absent scene get it without a warning.
    if (editorMode || currentSceneName == introScene || currentScene == nullptr)
        return std::string();
    IGameScene* scene = GetGameScene();
    if (scene == nullptr || !scene->HasGameMode())
    {
        WarnOnce("A scene without a game mode loads and saves no game");
        return std::string();
    }
    const int type = scene->GetGameModeType();
    // Unless forced, type 1 neither loads nor saves, and type 9 loads but does not save.
    if (!force && (type == 1 || (!load && type == 9)))
        return std::string();
    const std::string folder = ProfileSaveFolder();
    // A mode named "Story" gives "Story_game.sav", one of the names DeleteStorySaves removes.
    return folder.empty() ? folder : Core::Os::JoinPath(folder, scene->GetGameModeName() + "_game.sav");
}

void CGameManager::LoadGame(bool force)
{
    const std::string path = GameFilePath(true, force);
    CLoadSaveManager* saves = GetGameSaveManagerOrNull();
    // Either can be missing in normal running, so nothing is logged here.
    if (path.empty() || saves == nullptr)
        return;
    saves->SerializeFile(path, true);
}

void CGameManager::SaveGame(bool force)
{
    const std::string path = GameFilePath(false, force);
    CLoadSaveManager* saves = GetGameSaveManagerOrNull();
    if (path.empty() || saves == nullptr)
        return;
    // The folders are made from the outside in, and only for a save; loading creates nothing.
    CreateFolder(Core::Os::JoinPath(ParentFolder(), "Common/Save"));
    CreateFolder(ProfileSaveFolder());
    saves->SerializeFile(path, false);
}

std::string CGameManager::ProfileSaveFolder()
{
    // The player's profile, the one the main menu selects, names the folder
    // of every save: the game's, the scenes' states and the story saves a
    // new story deletes all live in it.
    const std::string profile = profiles.GetProfileName();
    // The name becomes part of a path, so it is checked before it is joined to one.
    if (!CProfilesManager::IsValidName(profile))
    {
        WarnOnce("' " + profile + " ' cannot name a profile folder: no game is saved or loaded");
        return std::string();
    }
    return Core::Os::JoinPath(Core::Os::JoinPath(ParentFolder(), "Common/Save"), profile);
}

// ---------------------------------------------------------------------------
// Camera

void CGameManager::SetCameraMode(std::int16_t mode)
{
    // Stored even when it is outside 1 to 3; the distances then keep their former values.
    cameraMode = mode;
    struct SDistances
    {
        float horizontal, behind, height;
    };
    static const SDistances modes[] = {{3.0f, 5.0f, 10.0f}, {0.0f, 5.0f, 14.5f}, {3.0f, 5.0f, 14.5f}};
    if (mode < 1 || mode > 3)
        return;
    // Modes count from 1 and the table from 0: mode 2 takes the second row, with 0 to the side, 5
    // behind and 14.5 up.
    const SDistances& chosen = modes[mode - 1];
    cameraHorizontalDistance = chosen.horizontal;
    cameraBehindDistance = chosen.behind;
    cameraHeight = chosen.height;
    cameraHeight2 = chosen.height;
}

std::array<float, 4> CGameManager::GetCameraDistances() const
{
    // SetCameraDistances reads the same order, heights first, so the two must change together for
    // a saved array to be restored rightly.
    return {cameraHeight, cameraHeight2, cameraHorizontalDistance, cameraBehindDistance};
}

void CGameManager::SetCameraDistances(const std::array<float, 4>& distances)
{
    // Changes only the manager's values; the running scene keeps its own until ApplyCameraMode.
    cameraHeight = distances[0];
    cameraHeight2 = distances[1];
    cameraHorizontalDistance = distances[2];
    cameraBehindDistance = distances[3];
}

void CGameManager::ApplyCameraMode()
{
    // A scene that is not a game scene has no such camera, and the distances simply wait here.
    if (IGameScene* scene = GetGameScene())
        scene->SetCameraDistances(cameraHorizontalDistance, cameraBehindDistance, cameraHeight);
}

// ---------------------------------------------------------------------------
// The role-playing game manager

CRPGGameManager::CRPGGameManager()
    : gameSaveManager(std::make_unique<CLoadSaveManager>()), secondSaveManager(std::make_unique<CLoadSaveManager>()),
      characterGUI(std::make_unique<CCharacterGUI>()), questManager(std::make_unique<CQuestManager>())
{
}

// Left alone, the members would be destroyed in reverse order of declaration. The resets fix the
// order the quests need, whatever the declarations say.
CRPGGameManager::~CRPGGameManager()
{
    // The module hands its interfaces back before the game goes: a HUD pulse
    // still running must not put an alpha back on a window of a GUI gone.
    IsPlayerHUDOnCurrentGUI();
    // The quests go first, while the save manager they left is still there;
    // a quest leaving finds no manager any more and skips its lists.
    questManager.reset();
    gameSaveManager.reset();
    secondSaveManager.reset();
}

void CRPGGameManager::Initialize(bool editor)
{
    // The base goes first because its GUI set-up and flow states are what the parts and the HUD
    // build on.
    CGameManager::Initialize(editor);
    GetParts().Initialize();
    BuildPlayerHUD();
    templates.LoadTemplates();
    // The doctrines window's rows come from the doctrine settings just read.
    characterGUI->BuildDoctrinesWindow();
}

void CRPGGameManager::BuildPlayerHUD()
{
    TorvaneApi::IGUIInterface* hudGui = GetGUI();
    TorvaneApi::IGUIWindow* sheet = GetGUICallback().GetPlayerDefaultHUD();
    // A run without a GUI or a HUD sheet goes on without the in-game screen.
    if (hudGui == nullptr || sheet == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(hudGui);
    // Window names are global: a later project load finds the screen the
    // first one built, and the record's references to it still hold.
    if (IsPlayerHUDOnCurrentGUI() &&
        hudGui->IsWindowPresent(CPlayerHUD::GetWindowName(CPlayerHUD::HW_TUTORIAL_LINE)))
        return;
    // Drops references to an earlier GUI or to a screen left half built before new windows are
    // made.
    playerHUD.ReleaseWindows();
    try
    {
        playerHUD.CreateWindows(*hudGui, *sheet, GetGUICallback());
    }
    catch (const Core::CCoreException& failure)
    {
        // The GUI data is the project's: a window the GUI refuses costs the
        // rest of the HUD, not the project load.
        if (Core::ILog* log = GetGameLog())
            log->Write("The in-game screen is not complete: " + failure.GetDescription() + "\n", Core::LMT_ERROR);
    }
}

void CRPGGameManager::ForgetGuiWindows()
{
    // These three hold on to GUI windows. Another class that keeps window pointers needs its call
    // here as well.
    playerHUD.ReleaseWindows();
    characterGUI->ForgetWindows();
    GameMaps().ForgetWindows();
}

void CRPGGameManager::WithPlayerHUD(const std::function<void(CPlayerHUD&)>& step)
{
    // The step is skipped while no HUD is built, so callers need not ask first.
    RunHUDStep("show", step, true);
}

void CRPGGameManager::RunHUDStep(const char* what, const std::function<void(CPlayerHUD&)>& step, bool builtOnly)
{
    // Asked before the section is entered, because the question may itself release the windows of
    // an old GUI.
    const bool built = IsPlayerHUDOnCurrentGUI();
    if (builtOnly && !built)
        return;
    // Steps that also run without windows, such as the update, have no GUI to hold.
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(built ? GetGUI() : nullptr);
    try
    {
        step(playerHUD);
    }
    catch (const Core::CCoreException& failure)
    {
        // Update comes through here each frame, so a lasting failure must not fill the log.
        WriteGameLogOnce(std::string("The HUD could not ") + what + ": " + failure.GetDescription(), Core::LMT_ERROR);
    }
}

bool CRPGGameManager::IsPlayerHUDOnCurrentGUI()
{
    // More than a question: a HUD built on another GUI is released here, before its window
    // pointers can be used again. The destructor calls it for this effect alone.
    if (playerHUD.GetGUI() != nullptr && playerHUD.GetGUI() != GetGUI())
        playerHUD.ReleaseWindows();
    return playerHUD.IsBuilt();
}

void CRPGGameManager::OnSceneLoaded(bool editor, const std::string& archive)
{
    // The base first, since it sets the scene name that the parts receive on the next line.
    CGameManager::OnSceneLoaded(editor, archive);
    GetParts().OnSceneLoaded(GetCurrentSceneName());
    achievements.LoadThresholds();
    // What the load repeated per object is told once, with its count, here.
    WriteGameLogRepeatCounts();
}

void CRPGGameManager::OnSceneUnloaded(const std::string& archive)
{
    // The HUD and the parts let go while the scene is still current; the base then saves, releases
    // the scene and clears it.
    RunHUDStep("let the scene go", [](CPlayerHUD& hud) { hud.OnSceneUnloaded(); }, false);
    GetParts().OnSceneUnloaded();
    CGameManager::OnSceneUnloaded(archive);
    // And what the scene's frames repeated, when it goes.
    WriteGameLogRepeatCounts();
}

void CRPGGameManager::PrepareSceneLoad()
{
    // The parts go first here, while the save manager is still registered.
    GetParts().PrepareSceneLoad();
    CGameManager::PrepareSceneLoad();
}

void CRPGGameManager::EndGame()
{
    // As with unloading, the parts end before the base saves the game and releases the scene.
    GetParts().EndGame();
    CGameManager::EndGame();
}

void CRPGGameManager::OnGameStartedHook()
{
    // A game without a scene player says so once per game, not once per run.
    noPlayerNoted = false;
    GetParts().OnGameStartedHook();
}

void CRPGGameManager::DispatchGameEvent(const CGameEvent* event)
{
    // Between the end of one game and the start of the next every event is dropped.
    if (event == nullptr || AreGameEventsBlocked())
        return;
    DispatchToListeners(*event, GetRpgWorld(), achievements, noPlayerNoted);
}

void CRPGGameManager::Update(std::uint64_t elapsedMilliseconds)
{
    // A pause stops the parts and the HUD, but the base update still runs, or the input that ends
    // the pause would never be delivered.
    if (!IsPaused())
    {
        GetParts().Update(elapsedMilliseconds);
        RunHUDStep(
            "update", [elapsedMilliseconds](CPlayerHUD& hud) { hud.Update(static_cast<std::int32_t>(elapsedMilliseconds)); },
            false);
    }
    CGameManager::Update(elapsedMilliseconds);
}

namespace
{

/// The one game singleton, built on first use.
CRPGGameManager& TheGameManager()
{
    // A local static is built safely even if two threads ask at once, and it is destroyed at
    // program exit, which is when the destructor above runs.
    static CRPGGameManager manager;
    return manager;
}

}

CRPGGameManager& GetRPGGameManager() { return TheGameManager(); }

// The game's own faces are the singleton's.
template <>
IGameLog& CFaceLookup<IGameLog>::Own()
{
    return TheGameManager();
}

// An interface the manager implements is answered with the manager itself. A specialisation like
// this has to be declared before code that would instantiate the general template.
template <>
IProjectPlace& CFaceLookup<IProjectPlace>::Own()
{
    return TheGameManager();
}

template <>
IGamePause& CFaceLookup<IGamePause>::Own()
{
    return TheGameManager();
}

template <>
IGameCamera& CFaceLookup<IGameCamera>::Own()
{
    return TheGameManager();
}

template <>
IEngineApis& CFaceLookup<IEngineApis>::Own()
{
    return TheGameManager();
}

template <>
ICurrentScene& CFaceLookup<ICurrentScene>::Own()
{
    return TheGameManager();
}

template <>
IGameSettings& CFaceLookup<IGameSettings>::Own()
{
    return TheGameManager();
}

// The option factors belong to the settings object inside the manager, so that member is returned
// instead.
template <>
IOptionFactors& CFaceLookup<IOptionFactors>::Own()
{
    return TheGameManager().GetSettings();
}

template <>
IGameProfiles& CFaceLookup<IGameProfiles>::Own()
{
    return TheGameManager();
}

template <>
IInputReceiver& CFaceLookup<IInputReceiver>::Own()
{
    return TheGameManager();
}

template <>
IGameKeyBindings& CFaceLookup<IGameKeyBindings>::Own()
{
    return TheGameManager();
}

template <>
IGameDifficulty& CFaceLookup<IGameDifficulty>::Own()
{
    return TheGameManager();
}

// The journal is a member too; the reference lasts as long as the singleton.
template <>
CJournalManager& CFaceLookup<CJournalManager>::Own()
{
    return TheGameManager().GetJournal();
}

template <>
IRpgGame& CFaceLookup<IRpgGame>::Own()
{
    return TheGameManager();
}

template <>
IPlayerHUDAccess& CFaceLookup<IPlayerHUDAccess>::Own()
{
    return TheGameManager();
}

template <>
ICharacterWindow& CFaceLookup<ICharacterWindow>::Own()
{
    return TheGameManager();
}

template <>
IQuestManagerAccess& CFaceLookup<IQuestManagerAccess>::Own()
{
    return TheGameManager();
}

// The queue is reached through its owner, so every user of this lookup shares the one queue of
// pending rewards.
template <>
CQuestRewardQueue& CFaceLookup<CQuestRewardQueue>::Own()
{
    return TheGameManager().GetQuestRewards();
}

}
