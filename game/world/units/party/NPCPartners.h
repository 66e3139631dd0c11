#ifndef ASHGRAVE_NPCPARTNERS_H
#define ASHGRAVE_NPCPARTNERS_H

// What an NPC reaches beyond itself: the clock of the scene's day and
// night, its trade stock (held by the unit inventory), the markers of the
// minimap and the world map, the quest board, and the NPC spawner that made
// it. The game's own partners (NPCPartners.cpp) read the clock from the
// running scene; each other partner that the game does not have yet says
// once that it is absent and does nothing. A test hands partners of its own.

#include "game/base/FaceLookup.h"

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CNPCUnit;

/// The NPC spawner as the NPC it made sees it.
class INPCSpawnerLink
{
public:
    virtual ~INPCSpawnerLink() = default;
    /// The NPC goes: the spawner forgets it.
    virtual void RemoveSpawnedUnit(CNPCUnit* npc) = 0;
    /// The NPC was made active or inactive.
    virtual void SetValid(bool valid) = 0;
};

/// The marker kinds an NPC shows on the minimap and the world map.
enum ENPCMarkerKind
{
    NPC_MARKER_PLAIN = 2,          ///< "Dedaro/MinimapNPCUnit"
    NPC_MARKER_QUEST_NEW = 5,      ///< "Dedaro/QuestNew"
    NPC_MARKER_QUEST_REWARD = 6,   ///< "Dedaro/QuestReward"
    NPC_MARKER_BOARD = 15,         ///< "Dedaro/Board"
    NPC_MARKER_LOCKER = 16,        ///< "Dedaro/Locker"
    NPC_MARKER_WEAPONS = 17,       ///< "Dedaro/TraderWeapons"
    NPC_MARKER_DOCTRINES = 18,     ///< "Dedaro/TraderDoctrines"
    NPC_MARKER_DOCTOR = 19         ///< "Dedaro/Doctor"
};

/// What an NPC reaches beyond itself.
class INPCPartners
{
public:
    virtual ~INPCPartners() = default;
    /// The scene's time of day as hhmm; -1 without a running scene.
    virtual int GetTimeOfDay() = 0;
    /// Rebuilds the NPC's trade stock from its template.
    virtual void GenerateTradeStock(CNPCUnit& npc) = 0;
    /// Adds an item to the NPC's trade stock; whether it was taken.
    virtual bool AddTradeItem(CNPCUnit& npc, TorvaneApi::IActor* item) = 0;
    /// Selects a trade item and opens the quantity popup of a purchase.
    virtual void SelectTradeItem(CNPCUnit& npc, int index) = 0;
    /// Shows or hides one marker kind of the NPC on the minimap and on the world map.
    virtual void SetMarkerVisible(CNPCUnit& npc, int kind, bool visible) = 0;
    /// Removes one marker kind of the NPC from the minimap and from the world map.
    virtual void RemoveMarker(CNPCUnit& npc, int kind) = 0;
    /// Fills the quest board with new quests.
    virtual void FillQuestBoard() = 0;
};

template <>
INPCPartners& CFaceLookup<INPCPartners>::Own();

/// The partners to ask now.
inline INPCPartners& NPCPartners() { return CFaceLookup<INPCPartners>::Get(); }

}

#endif
