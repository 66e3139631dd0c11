/*
 * Keeps each pickable's two links, to the unit carrying it and to the container holding it, and
 * adds a timed switch for one kind and a single blast for another. Setting one link to something
 * clears the other, so a pickable never has both a carrier and a container. The constructors hand
 * a constant row down the class chain to the one constructor that stores it. A switch begins in
 * Activate or Deactivate and advances through Update, unless leaving the world ends it first. A
 * blast runs from a unit search to the scene's attack rules.
 */
#include "game/world/things/PickableMapObjects.h"

#include "game/base/CurrentScene.h"
#include "game/base/SceneFace.h"
#include "game/world/effects/EffectScene.h"
#include "game/world/things/PickableUnitContainer.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/WeaponRules.h"

#include <Core/PropertyTable.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/GraphicsNodes.h>

namespace Ashgrave
{

namespace
{

// Only the explosives are targets the unit searches return; every kind but
// the plain pickable unit belongs to the map.
const SPickableKind kPickableUnitKind = {"PickableUnit", false, false, false};
const SPickableKind kPickableMapObjectKind = {"PickableMapObject", false, true, false};
const SPickableKind kEnforcedAreaKind = {"EnforcedArea", false, true, false};
const SPickableKind kExplosiveObjectKind = {"ExplosiveObject", true, true, true};

}

// --- the pickable unit ---------------------------------------------------------------------

CPickableUnit::CPickableUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                             const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CPickableUnit(name, theScriptingObject, theTypeName, theFactory, kPickableUnitKind)
{
}

// Keeps a reference to the row, not a copy, so the row must outlive the pickable; the rows passed
// here are constants that last as long as the program. Queryable is copied, because Explode
// changes it for one object without touching the row.
CPickableUnit::CPickableUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                             const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory,
                             const SPickableKind& theKind)
    : CBaseUnit(name, theScriptingObject, theTypeName, theFactory), Queryable(theKind.queryable), kind(theKind)
{
}

CPickableUnit::~CPickableUnit()
{
    // The container does not own its unit, so its pointer has to be cleared before this object is
    // gone. SetCarriedUnit calls back into OnPairedWithContainer here, which works because the
    // members are still alive in the destructor's body. The comparison spares a different unit
    // that the container may hold by now.
    if (auto* holder = dynamic_cast<CPickableUnitContainer*>(container))
        if (holder->GetCarriedUnit() == this)
            holder->SetCarriedUnit(nullptr);
}

const Core::CPropertyTable& CPickableUnit::ClassProperties()
{
    // Built once, on the first call, and chained to the unit base's table. The map object, the
    // enforced area and the explosive declare no table of their own, so they share this one.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CPickableUnit>("CPickableUnit", ".\\PickableUnit", &CBaseUnit::ClassProperties())
            .Stored("Pickable", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE, "Whether units may pick the object up",
                    "True")
            .Build();
    return table;
}

const Core::CPropertyTable* CPickableUnit::GetClassPropertyTable() const { return &ClassProperties(); }

const SPickableKind& CPickableUnit::Kind() { return kPickableUnitKind; }

bool CPickableUnit::IsAvailable() { return true; }

// Reads the property on each call, so a change counts from the next call on; carrier and container
// play no part in the answer.
bool CPickableUnit::IsPickable() { return GetPropertyValueAsBool("Pickable"); }

void CPickableUnit::AttachToCarrier(CBaseUnit* theCarrier)
{
    carrier = theCarrier;
    // A null carrier leaves the container link alone; only a real carrier ends it.
    if (carrier != nullptr)
        container = nullptr;
}

void CPickableUnit::DetachFromCarrier() { carrier = nullptr; }

void CPickableUnit::OnPairedWithContainer(TorvaneApi::IActor* theContainer)
{
    // Null clears the container link only. The carrier dropped when the container took the
    // pickable does not come back.
    container = theContainer;
    if (container != nullptr)
        carrier = nullptr;
}

void CPickableUnit::OnLeaveWorld()
{
    carrier = nullptr;
    container = nullptr;
    CBaseUnit::OnLeaveWorld();
}

// --- the pickable map object ---------------------------------------------------------------

CPickableMapObject::CPickableMapObject(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                       const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CPickableUnit(name, theScriptingObject, theTypeName, theFactory, kPickableMapObjectKind)
{
}

CPickableMapObject::CPickableMapObject(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                       const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory,
                                       const SPickableKind& theKind)
    : CPickableUnit(name, theScriptingObject, theTypeName, theFactory, theKind)
{
}

const SPickableKind& CPickableMapObject::Kind() { return kPickableMapObjectKind; }

// --- the enforced area ---------------------------------------------------------------------

CEnforcedArea::CEnforcedArea(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                             const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CPickableMapObject(name, theScriptingObject, theTypeName, theFactory, kEnforcedAreaKind)
{
    // IsSwitching is the negation of done, so a new area needs a finished ramp; with done false,
    // both Activate and Deactivate would refuse to start.
    switchRamp.done = true;
    switchRamp.progress = 1.0f;
}

const SPickableKind& CEnforcedArea::Kind() { return kEnforcedAreaKind; }

void CEnforcedArea::Activate()
{
    // A request during a switch is dropped, not queued: Activate called 0.4 seconds into switching
    // off does nothing, and the area still ends up off.
    if (IsSwitching() || active)
        return;
    StartSwitch(true);
}

void CEnforcedArea::Deactivate()
{
    if (IsSwitching() || !active)
        return;
    StartSwitch(false);
}

void CEnforcedArea::StartSwitch(bool on)
{
    // The target is kept apart from active, which holds the old state until FinishSwitch copies
    // the target over. When switching off, the node therefore stays visible until the switch ends.
    switchingOn = on;
    switchRamp.Start(0.0f, 1.0f, 1.0f / kSwitchSeconds, 0.0f, 0.0f, false);
    // The barrier shows as soon as it starts to rise.
    if (on)
        ShowArea(true);
}

void CEnforcedArea::FinishSwitch()
{
    // The ramp is put at its end by hand because OnLeaveWorld also calls this in the middle of a
    // switch.
    switchRamp.done = true;
    switchRamp.progress = 1.0f;
    active = switchingOn;
    ShowArea(active);
}

void CEnforcedArea::ShowArea(bool shown)
{
    // The cast gives null when the wrapped object is not a node; the area then still switches,
    // with nothing to show or hide.
    auto* node = NodeComponent != nullptr ? dynamic_cast<TorvaneApi::INode*>(NodeComponent->GetWrappedObject())
                                          : nullptr;
    if (node != nullptr)
        node->SetVisible(shown, true);
}

void CEnforcedArea::Update(int elapsedMilliseconds)
{
    if (IsSwitching() && elapsedMilliseconds > 0)
    {
        // The ramp is fed seconds: a frame of 250 milliseconds passes 0.25, so four such frames
        // cover the one-second switch. Frames of zero or negative length never get here.
        switchRamp.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
        if (switchRamp.done)
            FinishSwitch();
    }
    CPickableMapObject::Update(elapsedMilliseconds);
}

void CEnforcedArea::OnLeaveWorld()
{
    // Settles the state before the base leaves: an area halfway through switching on ends active,
    // one halfway through switching off ends inactive and hidden.
    if (IsSwitching())
        FinishSwitch();
    CPickableMapObject::OnLeaveWorld();
}

// --- the explosive object ------------------------------------------------------------------

CExplosiveObject::CExplosiveObject(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                   const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CPickableMapObject(name, theScriptingObject, theTypeName, theFactory, kExplosiveObjectKind)
{
}

const SPickableKind& CExplosiveObject::Kind() { return kExplosiveObjectKind; }

void CExplosiveObject::Explode()
{
    if (exploded)
        return;
    // Marked first: a blast that reaches another explosive may come back here.
    exploded = true;
    // IsQueryable returns this flag, so the object drops out of the unit searches. It is cleared
    // ahead of the scene check and so holds even when no blast follows.
    Queryable = false;
    IUnitScene* scene = CurrentScene().GetUnitScene();
    if (scene == nullptr)
        return;
    const TorvaneMath::CVector3 centre = GetPosition();
    if (IEffectScene* effects = SceneFace<IEffectScene>())
        effects->SpawnEffect(kExplosionEffect, centre, nullptr, false, 0);
    // The scene's own attack rules decide what the blast does to each unit.
    IWeaponRules* rules = SceneFace<IWeaponRules>();
    // The effect has been requested by this point, so without attack rules the explosion may show
    // but strikes nobody.
    if (rules == nullptr)
        return;
    // A local list per call: when an attack sets off a second explosive, its nested Explode fills
    // its own list and leaves this loop undisturbed.
    std::vector<TorvaneApi::IActor*> reached;
    scene->FindUnitsInRange(std::string(), kBlastRadius, centre, false, true, reached);
    for (TorvaneApi::IActor* actor : reached)
        if (auto* unit = dynamic_cast<CBaseUnit*>(actor))
            if (unit != this)
                rules->ApplyAreaAttack(this, unit, centre, nullptr);
}

}
