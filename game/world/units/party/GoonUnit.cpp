#include "game/world/units/party/GoonUnit.h"

#include "game/world/ai/party/PartyUnit.h"

namespace Ashgrave
{

CGoonUnit::CGoonUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                     const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CTeammateUnit(name, theScriptingObject, theTypeName, theFactory)
{
    // "AIWakeDistance" starts at the 15 metres a goon wakes at.
    DisplayName = "Goon";
    // The main character's hurt and the first teammate's death sound; no medic calls.
    VoiceKind = kMainCharacterVoice;
}

void CGoonUnit::CreatePlanner() { MakeGoonPlanner(*this); }

void CGoonUnit::AttachWeaponToHand() { AttachWeaponByTable(EHandTable::Goon); }

}
