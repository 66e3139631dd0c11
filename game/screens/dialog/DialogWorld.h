#ifndef ASHGRAVE_DIALOG_DIALOGWORLD_H
#define ASHGRAVE_DIALOG_DIALOGWORLD_H

// What the dialog window reaches of the running game beyond its own record:
// the current scene's player, teammates and NPCs, what a recruit, a dismiss
// or a revive does to the scene, the party panel and the maps, the HUD's
// message column and the flow states. The game's own face works on the
// current scene and answers "none" without one (DialogWorldGame.cpp); a
// test hands its own with CHandedFace.

#include "game/base/FaceLookup.h"

#include <string>

namespace Ashgrave
{

class CBaseUnit;
class CNPCUnit;
class CTeammateUnit;

/// The game around the dialog window.
class IDialogWorld
{
public:
    virtual ~IDialogWorld() = default;

    // --- the scene -------------------------------------------------------------

    /// The scene's player unit (the main character, a teammate unit), or null.
    virtual CTeammateUnit* GetPlayerUnit() = 0;
    /// The scene's "TeammateUnit" whose template "Name" is `name`, or null.
    virtual CTeammateUnit* FindTeammateUnit(const std::string& name) = 0;
    /// The scene's "NPCUnit" of that NPC name, or null.
    virtual CNPCUnit* FindNPCUnit(const std::string& name) = 0;
    /// Revives a downed unit; nothing for a unit that is not down.
    virtual void ReviveUnit(CBaseUnit& unit) = 0;
    /// Shows the unit and puts it where the player's unit stands.
    virtual void BringToPlayer(CBaseUnit& unit) = 0;
    /// Makes a teammate of that ally-spawner template appear, at that level.
    virtual void CreateTeammateSpawner(const std::string& templateName, int level, bool playerControlled) = 0;
    /// The scene's game-mode number; -1 without a mode.
    virtual int GetGameModeNumber() = 0;
    /// The name of the scene the game loaded last.
    virtual std::string GetCurrentSceneName() = 0;
    /// How many the party list holds once rebuilt (the player's unit and the listed teammates).
    virtual int CountPartyMembers() = 0;

    // --- the party ---------------------------------------------------------------

    /// A recruited teammate: its markers on the world map and the minimap, its party card.
    virtual void AddToParty(CTeammateUnit& unit) = 0;
    /// A dismissed teammate: its party card goes.
    virtual void RemoveFromParty(CTeammateUnit& unit) = 0;
    /// The teammate gets a new regroup order.
    virtual void OrderRegroup(CTeammateUnit& unit) = 0;
    /// The teammate gets a new hold order.
    virtual void OrderHold(CTeammateUnit& unit) = 0;

    // --- the HUD and the flow -------------------------------------------------------

    /// A text as a notice and as log text of the HUD's quest lines.
    virtual void PostNotice(const std::string& text) = 0;
    /// A HUD message of that kind (2: a refusal the player sees).
    virtual void ShowMessage(int kind, const std::string& text) = 0;
    /// The game moves to the state of that name.
    virtual void MoveToState(const std::string& state) = 0;
    /// The game's trade partner is cleared.
    virtual void ClearTradePartner() = 0;
};

template <>
IDialogWorld& CFaceLookup<IDialogWorld>::Own();

/// The game around the dialog window now.
inline IDialogWorld& DialogWorld() { return CFaceLookup<IDialogWorld>::Get(); }

}

#endif
