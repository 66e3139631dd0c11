/*
 * Runs a defend area from the game mode's calls and the scene's updates. EnterStage and
 * SetActiveStage set CurrentStage, and Update goes past the actor's own work only while that stage
 * matches the area's row and the mode is active. It then recolours the mark, refills an empty zone
 * by elapsed time and paces RunTick, which searches the scene for units and changes Health in
 * whole ticks. Occupants links one tick to the next and tells Update whether the zone is empty.
 * The mark uses a cloned material, made when a mesh is attached and taken off the mesh around each
 * save.
 */
#include "game/world/units/DefendArea.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"
#include "game/base/console/Colour.h"
#include "game/world/units/UnitGraphicsHold.h"
#include "game/world/units/UnitScene.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <string>

namespace Ashgrave
{

namespace
{

// These strings are the property names themselves: BuildAreaTable registers the rows under them
// and the typed readers look the values up by them, so a change here renames the row for both.
const char* const kAreaRadius = "Radius";
const char* const kAreaAttackRange = "Attack_range";
const char* const kAreaOccupiedTimeMax = "Occupied_time_max";
const char* const kAreaIdleIncrease = "Idle_increase_time_factor";
const char* const kAreaDedaroDecrease = "Dedaro_decrease_time_factor";
const char* const kAreaPlayerIncrease = "Player_in_area_increase_time_factor";
const char* const kAreaPlayerDiedDecrease = "Player_died_decrease_time";
const char* const kAreaActiveInGameStage = "Active_in_game_stage";
const char* const kAreaClearColour = "Clear_colour";
const char* const kAreaOccupiedColour = "Occupied_colour";
const char* const kAreaBeforeStageColour = "Before_stage_activation_colour";

const char* const kAreaNoNodeMessage =
    "No node component attached to the DefendArea, we need a node to define the position of this Area";

Core::CPropertyTable BuildAreaTable()
{
    using Row = Core::CPropertyTable;
    Core::CPropertyTableBuilder<CDefendArea> builder("CDefendArea", ".\\DefendArea", &CBaseUnit::ClassProperties());
    builder.Stored(kAreaRadius, Core::CPT_FLOAT, Row::WRITABLE, "", "2.5")
        .Stored(kAreaAttackRange, Core::CPT_FLOAT, Row::WRITABLE, "", "2.5")
        .Stored(kAreaOccupiedTimeMax, Core::CPT_FLOAT, Row::WRITABLE,
                "The maximum time the zone can stay occupied by dedaros till is anihilated (in seconds)", "120")
        .Stored(kAreaIdleIncrease, Core::CPT_FLOAT, Row::WRITABLE, "")
        .Stored(kAreaDedaroDecrease, Core::CPT_FLOAT, Row::WRITABLE, "")
        .Stored(kAreaPlayerIncrease, Core::CPT_FLOAT, Row::WRITABLE, "", "0.0003")
        .Stored(kAreaPlayerDiedDecrease, Core::CPT_FLOAT, Row::WRITABLE, "", "20")
        .Stored(kAreaActiveInGameStage, Core::CPT_INT, Row::WRITABLE, "This tells in what game stage will this area be active",
                "0")
        .Stored(kAreaClearColour, Core::CPT_COLOUR, Row::WRITABLE, "")
        .Stored(kAreaOccupiedColour, Core::CPT_COLOUR, Row::WRITABLE, "")
        .Stored(kAreaBeforeStageColour, Core::CPT_COLOUR, Row::WRITABLE, "");
    return builder.Build();
}

/// The material copy's owner: it goes through the graphics interface that
/// made it, under the render section; a graphics module already gone
/// leaves nothing to remove.
TOwnedPart<TorvaneApi::IMaterial> OwnedAreaMaterial(TorvaneApi::IMaterial* material)
{
    // The graphics interface is looked up when the removal runs, not captured when the copy is
    // made, since it may have gone by then. Errors stop here because the owner is also emptied in
    // the destructor, where an escaping exception would end the program.
    return TOwnedPart<TorvaneApi::IMaterial>(material, [](TorvaneApi::IMaterial* gone) {
        TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
        if (gone == nullptr || graphics == nullptr)
            return;
        const CUnitGraphicsHold hold;
        try
        {
            graphics->MaterialRemove(gone);
        }
        catch (const Core::CCoreException&)
        {
        }
    });
}

/// The scene's names of a type list, as its unit search takes them.
std::vector<std::string> AreaTypeList(void (*add)(std::list<std::string>&))
{
    std::list<std::string> names;
    add(names);
    return std::vector<std::string>(names.begin(), names.end());
}

}

CDefendArea::CDefendArea(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                         const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CBaseUnit(name, theScriptingObject, theTypeName, theFactory)
{
    RestartTickTimer();
}

CDefendArea::~CDefendArea()
{
    Occupants.clear();
    IndicatorMaterial.reset();
}

const Core::CPropertyTable& CDefendArea::ClassProperties()
{
    // Built on the first call and shared by all areas; building it fetches the unit base's table,
    // so that one exists first.
    static const Core::CPropertyTable table = BuildAreaTable();
    return table;
}

const Core::CPropertyTable* CDefendArea::GetClassPropertyTable() const { return &ClassProperties(); }

// --- properties -------------------------------------------------------------------

float CDefendArea::FloatProperty(const char* name)
{
    // Infinities and NaN are stopped here because they would spread into Health: a NaN there is
    // not equal to 0 and slips past the comparison in CapHealth. The warning is written once, as
    // Update reads these rows again and again.
    const float value = Core::PropertyText::ToFloating<float>(GetPropertyValue(name));
    if (std::isfinite(value))
        return value;
    WriteGameLogOnce("The defend area " + GetName() + " reads its \"" + name +
                         "\" as 0: its text is not a finite number",
                     Core::LMT_WARNING);
    return 0.0f;
}

int CDefendArea::IntegerProperty(const char* name)
{
    return Core::PropertyText::ToInteger<int>(GetPropertyValue(name));
}

TorvaneApi::CColourValue CDefendArea::ColourProperty(const char* name)
{
    TorvaneApi::CColourValue colour;
    return UnpackColour(colour, IntegerProperty(name));
}

// --- actor overrides ------------------------------------------------------------

void CDefendArea::SetPosition(const TorvaneMath::CVector3& value)
{
    // The actor moves what it places by the offset, the node among them
    // when it is placeable; the node then stands exactly where asked.
    CActor::SetPosition(value);
    if (AreaNodeComponent != nullptr)
    {
        const CUnitGraphicsHold hold;
        AreaNodeComponent->SetPosition(value);
    }
}

void CDefendArea::SetOrientation(const TorvaneMath::CQuaternion& value)
{
    if (AreaNodeComponent != nullptr)
    {
        const CUnitGraphicsHold hold;
        AreaNodeComponent->SetOrientation(value);
    }
    CActor::SetOrientation(value);
}

TorvaneMath::CVector3& CDefendArea::GetPosition()
{
    // The node's place is copied into the actor's own position, so the returned reference is to
    // that member and shows the node as it stood at this call.
    if (AreaNodeComponent != nullptr)
        position = AreaNodeComponent->GetPosition();
    return position;
}

void CDefendArea::OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* collection)
{
    if (component != nullptr)
    {
        // A second component of the same type replaces the kept pointer. Both branches hide the
        // node, so the mark starts hidden whichever of the two is attached first.
        const std::string type = component->GetTypeName();
        if (type == "Node")
        {
            AreaNodeComponent = component;
            ShowNode(false);
        }
        else if (type == "MeshInstance")
        {
            AreaMeshComponent = component;
            CopyIndicatorMaterial(component);
            ShowNode(false);
        }
    }
    CActor::OnComponentAttached(component, collection);
}

void CDefendArea::OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* collection)
{
    if (component != nullptr)
    {
        if (component == AreaNodeComponent)
        {
            component->OnComponentDetached(component, collection);
            AreaNodeComponent = nullptr;
        }
        else if (component == AreaMeshComponent)
        {
            // The copy goes with its mesh, since Update takes a set IndicatorMaterial as the sign
            // that there is a mark to colour.
            component->OnComponentDetached(component, collection);
            AreaMeshComponent = nullptr;
            IndicatorMaterial.reset();
        }
    }
    CActor::OnComponentDetached(component, collection);
}

void CDefendArea::ComponentRemoveAll()
{
    // The actor's removal of all tells no one: the area forgets what it kept first.
    AreaNodeComponent = nullptr;
    AreaMeshComponent = nullptr;
    IndicatorMaterial.reset();
    CActor::ComponentRemoveAll();
}

void CDefendArea::GetDiagnostics(std::list<TorvaneApi::CComponentMessage>& messages)
{
    // Only a missing node is reported; an area without a mesh still counts its occupants and
    // merely has no mark to colour.
    if (AreaNodeComponent == nullptr)
        messages.push_back({Core::LMT_ERROR, kAreaNoNodeMessage});
}

float CDefendArea::GetAttackRange() { return FloatProperty(kAreaAttackRange); }

int CDefendArea::GetActiveInGameStage() { return IntegerProperty(kAreaActiveInGameStage); }

float CDefendArea::GetOccupiedTimeMax() { return FloatProperty(kAreaOccupiedTimeMax); }

float CDefendArea::GetPlayerDiedDecreaseTime() { return FloatProperty(kAreaPlayerDiedDecrease); }

bool CDefendArea::IsActiveInStage()
{
    // A new area has stage 0, which is also the row's default, so it is the mode's active flag
    // that keeps such an area at rest until the mode runs. Without a scene the answer is false.
    if (IntegerProperty(kAreaActiveInGameStage) != CurrentStage)
        return false;
    IUnitScene* scene = CurrentScene().GetUnitScene();
    return scene != nullptr && scene->IsGameModeActive();
}

void CDefendArea::Update(int elapsedMilliseconds)
{
    // The actor's update comes before the tests, so an area at rest or lost is still updated as an
    // actor.
    CActor::Update(elapsedMilliseconds);
    if (!IsActiveInStage())
        return;
    // A lost area stays lost until the game mode gives it health again.
    if (Health == 0.0f)
        return;
    if (IndicatorMaterial)
    {
        const float maximum = FloatProperty(kAreaOccupiedTimeMax);
        const TorvaneApi::CColourValue clear = ColourProperty(kAreaClearColour);
        const TorvaneApi::CColourValue occupied = ColourProperty(kAreaOccupiedColour);
        // With a maximum of 120 and Health at 90 this gives 1 - 0.75 = 0.25, a quarter of the way
        // from clear to occupied. A maximum of 0 or less cannot be divided by sensibly and counts
        // as wholly lost.
        const float lost = maximum > 0.0f ? 1.0f - Health / maximum : 1.0f;
        SetIndicatorColour(clear + (occupied - clear) * lost);
    }
    // Occupants dates from the last tick, so the refill starts or stops with a tick, not at the
    // moment a dedaro steps in or out. The factor is per millisecond: 0.001 over a 16 ms update
    // adds 0.016.
    if (Occupants.empty())
    {
        Health += FloatProperty(kAreaIdleIncrease) * static_cast<float>(elapsedMilliseconds);
        CapHealth();
    }
    // The tick runs in a later update than the one that completes the ramp, and that update's
    // elapsed time is not fed to the restarted ramp, so ticks lie slightly further apart than
    // TickDuration. The ramp counts in seconds, hence the 0.001.
    if (TickTimer.done)
        RunTick();
    else
        TickTimer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
}

void CDefendArea::RunTick()
{
    // Restarted before the scene is looked up, so a missing scene costs this tick only and the
    // next try comes a full tick later.
    RestartTickTimer();
    IUnitScene* scene = CurrentScene().GetUnitScene();
    if (scene == nullptr)
        return;
    const float radius = FloatProperty(kAreaRadius);
    // Without a node the area searches about the actor's own position (the
    // diagnostics report the missing node).
    const TorvaneMath::CVector3 centre = GetPosition();

    std::vector<CBaseUnit*> found;
    scene->FindUnitsOfTypesNear(AreaTypeList(&CBaseUnit::AddFriendlyTypeNames), centre, radius, found);
    // One friendly unit is enough and more add nothing: at the default 0.0003 and a one-second
    // tick the gain is 0.3. The fill is capped before the drain below, so at full health it does
    // not offset this tick's loss.
    if (!found.empty())
    {
        Health += FloatProperty(kAreaPlayerIncrease) * 1000.0f / TickDuration;
        CapHealth();
    }

    found.clear();
    scene->FindUnitsOfTypesNear(AreaTypeList(&CBaseUnit::AddEnemyTypeNames), centre, radius, found);
    // This is the loss for each unit that stayed, not for the whole tick: a factor of 0.001 gives
    // 1, so two staying units take 2 from Health. The drain stops at exactly 0, the value Update
    // and IsStanding test for.
    const float drain = FloatProperty(kAreaDedaroDecrease) * 1000.0f / TickDuration;
    std::vector<CBaseUnit*> inside;
    inside.reserve(found.size());
    for (CBaseUnit* unit : found)
    {
        // Newcomers are noted too, which is what makes them count as staying at the next tick.
        inside.push_back(unit);
        // A dedaro costs nothing in the first tick it is seen inside.
        if (std::find(Occupants.begin(), Occupants.end(), unit) != Occupants.end())
            Health = std::max(0.0f, Health - drain);
    }
    // The sets change places only after the loop, which still compares against the previous tick.
    // A unit that was outside at one tick counts as new when it returns.
    Occupants.swap(inside);
}

// --- unit base overrides ------------------------------------------------------------

void CDefendArea::OnEnterWorld()
{
    RestartTickTimer();
    Health = FloatProperty(kAreaOccupiedTimeMax);
    CurrentStage = 0;
    // Half the attack range, so 1.25 at the default 2.5. It is taken on entry only, and the search
    // in RunTick goes by "Radius" instead.
    FootprintWidth = FloatProperty(kAreaAttackRange) * 0.5f;
    FootprintDepth = FootprintWidth;
}

void CDefendArea::OnLeaveWorld()
{
    IndicatorMaterial.reset();
    CurrentStage = 0;
}

// --- the area's own operations ---------------------------------------------------

void CDefendArea::AddScaledHealth(float amount, CWeapon*, TorvaneApi::IActor*, std::uint8_t)
{
    Health += 0.1f * amount;
    CapHealth();
}

void CDefendArea::AddHealth(float amount)
{
    // A gain on an area at 0 brings it back into play, since Update halts only at exactly 0. A
    // loss greater than what is left ends at that same 0: 10 with -25 gives 0, not -15.
    Health += amount;
    if (Health < 0.0f)
        Health = 0.0f;
    CapHealth();
}

void CDefendArea::ResetHealth()
{
    // Occupants is kept, so a dedaro noted inside before the reset still counts as staying at the
    // first tick after it.
    RestartTickTimer();
    Health = FloatProperty(kAreaOccupiedTimeMax);
}

void CDefendArea::ShowIndicator(bool show) { ShowNode(show); }

void CDefendArea::SetActiveStage(std::int16_t stage)
{
    // With -1 no area whose row holds 0 or more matches, so Update then stops at its stage test.
    CurrentStage = stage;
    if (IndicatorMaterial)
        SetIndicatorColour(ColourProperty(kAreaBeforeStageColour));
    ShowNode(false);
}

void CDefendArea::EnterStage(std::int16_t stage)
{
    CurrentStage = stage;
    // The matching area gets no colour here because Update blends it from Health while the stage
    // runs. The others do not reach that code, so their colour is set below.
    if (IntegerProperty(kAreaActiveInGameStage) == stage)
    {
        ShowNode(true);
        return;
    }
    if (IndicatorMaterial)
        SetIndicatorColour(ColourProperty(kAreaBeforeStageColour));
    // In the editor the node of an area of another stage keeps the visibility it had.
    if (!ProjectPlace().IsEditorMode())
        ShowNode(false);
}

void CDefendArea::ForgetOccupant(const CBaseUnit* unit)
{
    // The pointers here are compared and never followed, yet a leaving unit must be dropped:
    // another unit made later at the same address would pass for one that stayed and drain in its
    // first tick.
    Occupants.erase(std::remove(Occupants.begin(), Occupants.end(), unit), Occupants.end());
}

// --- helpers ------------------------------------------------------------------------

void CDefendArea::CapHealth()
{
    const float maximum = FloatProperty(kAreaOccupiedTimeMax);
    if (Health > maximum)
        Health = maximum;
}

void CDefendArea::RestartTickTimer() { TickTimer.Start(0.0f, 1.0f, 1.0f / TickDuration, 0.0f, 0.0f, true); }

void CDefendArea::SetIndicatorColour(const TorvaneApi::CColourValue& colour)
{
    if (!IndicatorMaterial)
        return;
    const CUnitGraphicsHold hold;
    try
    {
        TorvaneApi::ITechnique* technique = IndicatorMaterial->GetBestTechnique(0);
        TorvaneApi::IPass* pass = technique != nullptr ? technique->GetPass(static_cast<unsigned short>(0)) : nullptr;
        if (pass != nullptr)
            pass->SetSelfIllumination(colour);
    }
    catch (const Core::CCoreException&)
    {
        // A material without a technique or pass keeps its look.
    }
}

void CDefendArea::CopyIndicatorMaterial(TorvaneApi::IComponent* component)
{
    // A mesh attached again replaces the earlier copy, whose name the new one takes.
    IndicatorMaterial.reset();
    auto* mesh = dynamic_cast<TorvaneApi::IMeshInstance*>(component->GetWrappedObject());
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (mesh == nullptr || graphics == nullptr)
        return;
    const CUnitGraphicsHold hold;
    try
    {
        TorvaneApi::ISubmeshInstance* subMesh = mesh->GetSubMeshInstance(static_cast<unsigned short>(0));
        if (subMesh == nullptr)
            return;
        TorvaneApi::IMaterial* source = graphics->MaterialGet(subMesh->GetMaterialName());
        if (source == nullptr)
            return;
        // Noted before the mesh is renamed below; afterwards the submesh could report the copy's
        // name, and PreSerialize would have no original to give back.
        IndicatorSourceMaterial = subMesh->GetMaterialName();
        // The clone is owned at once, so an exception from a later step still removes it. Its name
        // is built from the area's, "Gate" giving "GateDefendArea", so areas need different names
        // for their copies to differ.
        TOwnedPart<TorvaneApi::IMaterial> copy =
            OwnedAreaMaterial(dynamic_cast<TorvaneApi::IMaterial*>(source->Clone(GetName() + "DefendArea", nullptr)));
        if (!copy)
            return;
        // Scenes never save the copy.
        copy->SetSerializable(false);
        // Inside the editor the mesh keeps the material the designer gave it.
        if (!ProjectPlace().IsEditorMode())
            mesh->SetMaterialName(copy->GetName());
        // Stored last, so a set IndicatorMaterial means that the steps above went through.
        IndicatorMaterial = std::move(copy);
    }
    catch (const Core::CCoreException&)
    {
        // The area then works without colour changes, on the mesh's own material.
    }
}

void CDefendArea::SetMarkMaterial(const std::string& material)
{
    auto* mesh = AreaMeshComponent != nullptr
                     ? dynamic_cast<TorvaneApi::IMeshInstance*>(AreaMeshComponent->GetWrappedObject())
                     : nullptr;
    if (mesh == nullptr || material.empty())
        return;
    const CUnitGraphicsHold hold;
    try
    {
        mesh->SetMaterialName(material);
    }
    catch (const Core::CCoreException&)
    {
        // A material the graphics no longer has leaves the mesh as it is.
    }
}

int CDefendArea::PreSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData)
{
    CBaseUnit::PreSerialize(archive, load, flags, additionalData);
    // In the editor the mesh never took the copy, so there is nothing to swap. PostSerialize tests
    // the same conditions, which keeps the two swaps paired.
    if (!load && IndicatorMaterial && !ProjectPlace().IsEditorMode())
        SetMarkMaterial(IndicatorSourceMaterial);
    return 0;
}

int CDefendArea::PostSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData)
{
    CBaseUnit::PostSerialize(archive, load, flags, additionalData);
    if (!load && IndicatorMaterial && !ProjectPlace().IsEditorMode())
        SetMarkMaterial(IndicatorMaterial->GetName());
    return 0;
}

void CDefendArea::ShowNode(bool show)
{
    if (AreaNodeComponent == nullptr)
        return;
    const CUnitGraphicsHold hold;
    // The showing and hiding done by the attach, stage and indicator calls all ends here, under
    // one hold of the render section.
    AreaNodeComponent->SetVisible(show);
}

}
