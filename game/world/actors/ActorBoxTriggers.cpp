/*
 * Builds three kinds of trigger that differ from their base mainly in the shape they pass up: each
 * ends in ETriggerArea::Box, so the inherited tests work on a box. The sound volume gets that
 * shape through CActorBoxTrigger and adds one stored property, read back by its name.
 */
#include "game/world/actors/ActorBoxTriggers.h"

namespace Ashgrave
{

CActorBoxTrigger::CActorBoxTrigger(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                   const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CActorTrigger(name, theScriptingObject, theTypeName, theFactory, ETriggerArea::Box)
{
}

// Derives from CActorTrigger directly, so a cast to CActorBoxTrigger does not find a safe haven.
CActorSafeHeavenTrigger::CActorSafeHeavenTrigger(const std::string& name,
                                                 TorvaneApi::IScriptingObject* theScriptingObject,
                                                 const std::string& theTypeName,
                                                 TorvaneApi::IComponentFactory* theFactory)
    : CActorTrigger(name, theScriptingObject, theTypeName, theFactory, ETriggerArea::Box)
{
}

CActorSoundVolume::CActorSoundVolume(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                     const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CActorBoxTrigger(name, theScriptingObject, theTypeName, theFactory)
{
}

const Core::CPropertyTable& CActorSoundVolume::ClassProperties()
{
    // Built on the first call and shared by all sound volumes. The parent is CActorTrigger's table
    // because CActorBoxTrigger declares none.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CActorSoundVolume>("CActorSoundVolume", ".\\ActorSoundVolume",
                                                       &CActorTrigger::ClassProperties())
            .Stored("Effect_preset", Core::CPT_STRING, Core::CPropertyTable::WRITABLE,
                    "The reverb preset heard while the player is inside the volume", "")
            .Build();
    return table;
}

const Core::CPropertyTable* CActorSoundVolume::GetClassPropertyTable() const { return &ClassProperties(); }

// Looked up by text, so the spelling must match the row above.
std::string CActorSoundVolume::GetEffectPreset() { return GetPropertyValue("Effect_preset"); }

}
