// The scene actor in the engine's traffic: its property writes that reach
// the bloom compositor and the day/night presets, its event filter, its
// input inside the editor, its step after serialization, its collision
// filter and the setting readers other parts of the game ask it. Every
// graphics call runs inside the graphics interface's render section.

#include "game/world/actors/ActorScene.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"
#include "game/base/input/InputEventCopy.h"
#include "game/base/input/InputReceiver.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/SettingsManager.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/Event.h>
#include <Core/Log.h>
#include <Core/PropertiesCollection.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Input.h>
#include <TorvaneApi/PhysicsInterface.h>
#include <TorvaneApi/PhysicsStaticShape.h>
#include <TorvaneMath/Vector4.h>

#include <cstdint>
#include <string>

namespace Ashgrave
{

namespace
{

// These names must match the project's materials, compositors, cameras and property collections
// letter for letter. The channel order is a rule as well: ApplyBloomTint uses the index of a
// channel letter as the index of the vector component.
const char* const kBloomMaterial = "Glow/Transfer";
const char* const kBloomParameter = "colourIntensifier";
const char* const kBloomCompositor = "Bloom";
const char* const kMainCameraName = "MainCamera";
const char* const kEffectsCollection = "Fullscreen_effects";
const char* const kDayNightCollection = "DayNight_Cycle";
const char* const kBloomChannels[] = {"r", "g", "b", "a"};

/// Event ids the scene never hands to its handlers.
const int kFirstIgnoredEvent = 100;
// Both ends belong to the range: 100 and 105 are dropped by RaiseEvent, 99 and 106 go through.
const int kLastIgnoredEvent = 105;

/// The physics material Id that never meets the two below it.
const float kApartMaterial = 5.0f;
const float kApartFromFirst = 10.0f;
const float kApartFromSecond = 11.0f;

void SceneHookWarning(const std::string& line)
{
    if (Core::ILog* log = GameLog())
        log->Write(line + "\n", Core::LMT_WARNING);
}

// Puts the prefix and each channel letter together and compares whole names, so
// "Bloom_colour_intensifier_r" matches and a longer name that merely starts so does not.
bool IsBloomTint(const std::string& name)
{
    for (const char* channel : kBloomChannels)
        if (name == std::string("Bloom_colour_intensifier_") + channel)
            return true;
    return false;
}

/// The "colourIntensifier" parameters of the bloom material, or null with a Warning.
TorvaneApi::IGPUProgramParameters* BloomTintParameters(TorvaneApi::IGraphicsInterface& graphics)
{
    TorvaneApi::IMaterial* material = nullptr;
    try
    {
        // A refused lookup ends as a null material, so it takes the same way to the warning as a
        // material without a technique or pass. The caller must already hold the graphics section,
        // as ApplyBloomTint does.
        material = graphics.MaterialGet(kBloomMaterial);
    }
    catch (const Core::CCoreException&)
    {
        material = nullptr;
    }
    // Each step down tolerates a null from the one before. Only technique 0 and its pass 0 are
    // looked at, so a tint program placed in a later pass is not found.
    TorvaneApi::ITechnique* technique = material != nullptr ? material->GetTechnique(0) : nullptr;
    TorvaneApi::IPass* pass = technique != nullptr ? technique->GetPass(0) : nullptr;
    TorvaneApi::IGPUProgramParameters* parameters = pass != nullptr ? pass->GetFragmentProgramParameters() : nullptr;
    // Asked for each channel of each tint set: told once, then counted.
    if (parameters == nullptr)
        WriteGameLogOnce(std::string("The bloom tint is kept but not shown: the material \"") + kBloomMaterial +
                             "\" has no fragment program in its first pass",
                         Core::LMT_WARNING);
    return parameters;
}

/// The scene's main camera, or the graphics' "MainCamera" before the scene has found it; null when there is none.
TorvaneApi::ICamera* SceneMainCamera(TorvaneApi::IGraphicsInterface& graphics, TorvaneApi::ICamera* found)
{
    // A camera already found is returned without a lookup. Passing null forces the lookup by name,
    // which PostSerialize relies on after a load.
    if (found != nullptr)
        return found;
    try
    {
        return graphics.CameraGet(kMainCameraName);
    }
    catch (const Core::CCoreException&)
    {
        return nullptr;
    }
}

/// Switches the main camera's bloom compositor; a Warning when there is no camera to switch.
void SwitchSceneBloom(TorvaneApi::ICamera* mainCamera, bool on)
{
    // Takes and leaves the graphics section within the one call, so SetPropertyValue does not hold
    // it while it writes the property between two switches.
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    TorvaneApi::ICamera* camera = SceneMainCamera(*graphics, mainCamera);
    TorvaneApi::IViewport* viewport = camera != nullptr ? camera->GetViewport() : nullptr;
    if (viewport == nullptr)
    {
        SceneHookWarning(std::string("The bloom compositor is not switched: there is no camera \"") +
                         kMainCameraName + "\" with a viewport");
        return;
    }
    // An engine refusal stops here as a warning. It must not reach SetPropertyValue, where it
    // would keep the property from being written, or replace the failure being passed on from the
    // write.
    try
    {
        graphics->CompositorEnable(viewport, kBloomCompositor, on);
    }
    catch (const Core::CCoreException& failure)
    {
        SceneHookWarning(std::string("The bloom compositor is not switched: ") + failure.GetDescription());
    }
}

/// The Id of the geometry's physics material; false without a geometry or material.
bool PhysicsMaterialId(Core::CBase* geometry, float& id)
{
    // A null geometry gives a null cast, so it ends as false like a shape without a material. The
    // id is written only when the answer is true.
    auto* shape = dynamic_cast<TorvaneApi::IStaticShape*>(geometry);
    TorvaneApi::IPhysicsMaterial* material = shape != nullptr ? shape->GetMaterial() : nullptr;
    if (material == nullptr)
        return false;
    id = material->GetID();
    return true;
}

// Looks one way only: (5, 10) and (5, 11) are kept apart, (10, 5) is not, so the caller has to ask
// with both orders. The exact float comparison works because these whole numbers have exact float
// values.
bool KeptApart(float first, float second)
{
    return first == kApartMaterial && (second == kApartFromFirst || second == kApartFromSecond);
}

bool SceneSettingOn(const char* name) { return GameSettings().GetPropertyValueAsBool(name); }

// A missing property counts as 0, so an entrance that names only one axis shifts the player along
// that axis alone.
float EntranceFloat(Core::CPropertiesCollection& entrance, const char* name)
{
    const Core::CCoreProperty* property = entrance.GetProperty(name);
    return property != nullptr ? property->GetValueAsFloat() : 0.0f;
}

}

// ---------------------------------------------------------------------------
// properties

void CActorScene::SetPropertyValue(const std::string& name, const std::string& value,
                                   Core::CPropertiesCollection* collection)
{
    // A compositor takes a changed parameter only when it is set up anew:
    // off, the new tint, on.
    const bool tint = collection != nullptr && collection == GetCollection(kEffectsCollection) && IsBloomTint(name);
    // The tint path needs both the right name and the fullscreen effects collection. The same name
    // written to another collection, or with no collection given, is an ordinary write and leaves
    // the compositor alone.
    if (!tint)
    {
        CActor::SetPropertyValue(name, value, collection);
        return;
    }
    SwitchSceneBloom(MainCamera, false);
    try
    {
        CActor::SetPropertyValue(name, value, collection);
    }
    catch (...)
    {
        // A refused write must not leave the bloom switched off. The bare throw then passes on the
        // original failure with its type intact.
        SwitchSceneBloom(MainCamera, true);
        throw;
    }
    SwitchSceneBloom(MainCamera, true);
}

// Carries the stored tint to the material's fragment program. The four texts are read before the
// graphics section is taken, so the section covers only the work on the material.
void CActorScene::ApplyBloomTint()
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    Core::CPropertiesCollection* effects = GetCollection(kEffectsCollection);
    if (graphics == nullptr || effects == nullptr)
        return;
    float tint[4] = {};
    // The loop index ties letter to component: "b" is index 2, so a stored blue of 0.5 becomes the
    // third component of the constant.
    for (int channel = 0; channel < 4; ++channel)
        tint[channel] = Core::PropertyText::ToFloating<float>(
            effects->GetPropertyValue(std::string("Bloom_colour_intensifier_") + kBloomChannels[channel]));
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    if (TorvaneApi::IGPUProgramParameters* parameters = BloomTintParameters(*graphics))
        parameters->SetNamedConstant(kBloomParameter, TorvaneMath::CVector4(tint[0], tint[1], tint[2], tint[3]));
}

// Copies the scene's present day/night settings into the preset of this name, made if need be, and
// selects it. Saving over an old preset updates the rows they share and adds new ones; rows the
// scene no longer has stay in the preset. Without a day/night collection no rows are copied, but
// the preset is still selected and the choices are rebuilt.
void CActorScene::SaveDayNightPreset(const std::string& name)
{
    Core::CPropertiesCollection* preset = DayNightCycle.GetOrCreatePreset(name);
    DayNightCycle.SelectPreset(name);
    Core::CPropertiesCollection* dayNight = GetCollection(kDayNightCollection);
    const int count = dayNight != nullptr ? dayNight->GetNumProperties() : 0;
    for (int index = 0; index < count; ++index)
    {
        const Core::CCoreProperty* row = dayNight->PeekProperty(index);
        const std::string rowName = row->GetName();
        // The clock belongs to the scene, not to a look.
        if (rowName == "Current_time" || rowName == "Time_factor")
            continue;
        Core::CCoreProperty* kept = preset->GetProperty(rowName);
        if (kept == nullptr)
        {
            // A new row takes the type of the scene's row before it gets a value, so the preset
            // describes the setting as the scene does.
            kept = preset->AddProperty(rowName);
            kept->SetType(row->GetType());
        }
        kept->SetValue(GetPropertyValue(rowName, dayNight));
    }
    Core::CCoreProperty* choices = GetProperty("DayNightPreset");
    // The choices are emptied and filled again from the preset list. Merely adding the name would
    // list a preset twice when it is saved a second time.
    choices->ReleaseOptions();
    for (Core::CPropertiesCollection* each : DayNightCycle.GetPresets())
        if (const Core::CCoreProperty* presetName = each->GetProperty("Name"))
            choices->AddOption(presetName->GetValue());
}

// False means there is no such preset, and then neither the selection nor a setting has changed.
// True means the preset was found and gone through, even if single settings were refused and
// reported on the way.
bool CActorScene::ApplyDayNightPreset(const std::string& name)
{
    Core::CPropertiesCollection* preset = DayNightCycle.FindPreset(name);
    if (preset == nullptr)
        return false;
    DayNightCycle.SelectPreset(name);
    Core::CPropertiesCollection* dayNight = GetCollection(kDayNightCollection);
    for (int index = 0; index < preset->GetNumProperties(); ++index)
    {
        const Core::CCoreProperty* setting = preset->GetProperty(index);
        const std::string settingName = setting->GetName();
        // "Name" is the preset's own label, used for the choices in SaveDayNightPreset, and not a
        // setting of the scene.
        if (settingName == "Name")
            continue;
        // A preset comes from a file: a setting the scene does not take
        // (one it does not have) is reported and the others still apply.
        try
        {
            SetPropertyValue(settingName, setting->GetValue(), dayNight);
        }
        catch (const Core::CCoreException& failure)
        {
            SceneHookWarning("The day/night preset \"" + name + "\" setting \"" + settingName +
                             "\" is not applied: " + failure.GetDescription());
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// events and input

int CActorScene::RaiseEvent(Core::IEvent* event)
{
    // The null test guards the GetID calls; a null event is left to the base class. A dropped
    // event answers 0 without the base class hearing of it.
    if (event != nullptr && event->GetID() >= kFirstIgnoredEvent && event->GetID() <= kLastIgnoredEvent)
        return 0;
    return CActor::RaiseEvent(event);
}

void CActorScene::OnKeyboardInput(TorvaneApi::IControlExecutionInfo* event)
{
    // Outside the editor this handler forwards nothing. Inside it, the receiver gets what
    // CopyKeyEvent makes of the event, not the engine's own object.
    if (event == nullptr || !ProjectPlace().IsEditorMode())
        return;
    InputReceiver().ReceiveKeyEvent(CopyKeyEvent(*event));
}

void CActorScene::OnMouseInput(TorvaneApi::IControlExecutionInfo* event)
{
    if (event == nullptr || !ProjectPlace().IsEditorMode())
        return;
    InputReceiver().ReceiveMouseEvent(CopyMouseEvent(*event));
}

// Leads into the same handler as the event route, so the null and editor tests hold for both ways
// in.
void CActorScene::HandleKeyboardInput(TorvaneApi::IControlExecutionInfo* state) { OnKeyboardInput(state); }

void CActorScene::HandleMouseInput(TorvaneApi::IControlExecutionInfo* state) { OnMouseInput(state); }

// ---------------------------------------------------------------------------
// serialization

int CActorScene::PostSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData)
{
    // The base class goes first, so its part of the load is done before the camera is looked up.
    CActor::PostSerialize(archive, load, flags, additionalData);
    // The flags arrive as a number carried in a pointer. It is only turned back into bits and must
    // never be followed.
    const std::uintptr_t bits = reinterpret_cast<std::uintptr_t>(flags);
    const bool byPath = (bits & Core::SF_BY_PATH) != 0;
    if (load && byPath && (bits & Core::SF_SCENE) != 0)
    {
        // Cleared before the lookup, because the pointer may belong to the scene that was there
        // before the load. If the graphics interface is absent or finds no camera, it stays null
        // and the warning follows.
        MainCamera = nullptr;
        if (TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics())
        {
            TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
            MainCamera = SceneMainCamera(*graphics, nullptr);
        }
        if (MainCamera == nullptr)
            SceneHookWarning(std::string("The scene has no camera \"") + kMainCameraName + "\"");
    }
    // Presets are written when the project is saved by path, not when a scene alone is saved.
    if (!load && byPath && (bits & Core::SF_PROJECT) != 0)
        DayNightCycle.SavePresets();
    return 0;
}

// ---------------------------------------------------------------------------
// collisions

bool CActorScene::AllowCollision(void*, Core::CBase* first, Core::CBase* second)
{
    float firstId = 0.0f;
    float secondId = 0.0f;
    // A pair in which either side has no physics material always collides; the keep-apart rule
    // needs both Ids.
    if (!PhysicsMaterialId(first, firstId) || !PhysicsMaterialId(second, secondId))
        return true;
    // Asked both ways, so the order in which the engine names the pair does not matter: 5 with 11
    // is refused in either order, while 5 with 5 and 10 with 11 may collide.
    return !KeptApart(firstId, secondId) && !KeptApart(secondId, firstId);
}

// ---------------------------------------------------------------------------
// setting readers

bool CActorScene::UsesVegetation() const { return SceneSettingOn("Use_vegetation"); }

// Asks the game settings on each call, as the other readers here do. The scene keeps no copy, so a
// changed setting shows at the next question.
bool CActorScene::MainCharacterLanternShadow() const { return SceneSettingOn("MainCharacter_lantern_shadow"); }

bool CActorScene::TeammateLanternShadow() const { return SceneSettingOn("Teammate_lantern_shadow"); }

bool CActorScene::NPCLanternShadow() const { return SceneSettingOn("NPC_lantern_shadow"); }

bool CActorScene::UsesAdditionalAnimations() const { return SceneSettingOn("Additional_animations"); }

// Only the ground-plane axes come from the entrance; the height offset is always 0. An entrance
// with "PlayerPos_X" of 2 and no "PlayerPos_Z" gives (2, 0, 0).
TorvaneMath::CVector3 CActorScene::PlayerPositionOffset(Core::CPropertiesCollection& entrance)
{
    return TorvaneMath::CVector3(EntranceFloat(entrance, "PlayerPos_X"), 0.0f, EntranceFloat(entrance, "PlayerPos_Z"));
}

}
