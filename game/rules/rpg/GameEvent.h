#ifndef ASHGRAVE_RPG_GAMEEVENT_H
#define ASHGRAVE_RPG_GAMEEVENT_H

// What happens in a running game, as the game tells its listeners: a type
// number and the payload of its shape. The raiser fills one, dispatches it
// (CRPGGameManager::DispatchGameEvent) and lets it go; listeners read it
// only during the call.

#include <cstdint>
#include <string>

namespace Ashgrave
{

/// The type numbers of the game events the rules raise or act on.
enum EGameEventType
{
    GAME_EVENT_ENTER_LOCATION = 1,
    GAME_EVENT_LEAVE_LOCATION = 2,
    GAME_EVENT_KILL_ENEMY = 3,
    GAME_EVENT_FINISH_QUEST = 4,
    GAME_EVENT_PICKUP_ITEM = 5,
    GAME_EVENT_DOCTRINE = 6,
    GAME_EVENT_SELECT_DIALOG_LINE = 7,
    GAME_EVENT_BLOOD_TO_SERUM = 8,
    GAME_EVENT_ENCHANT_AMMO = 10,
    GAME_EVENT_WAVE_START = 12,
    GAME_EVENT_WAVE_END = 13,
    GAME_EVENT_PLAYER_DEAD = 14,
    GAME_EVENT_SHOW_DIALOG_LINE = 15,
    GAME_EVENT_HIDE_DIALOG_LINE = 16,
    GAME_EVENT_NEXT_GAME_STAGE = 17,
    GAME_EVENT_STAGE_START = 18,
    GAME_EVENT_STAGE_END = 19,
    GAME_EVENT_STAGE_FAIL = 20,
    GAME_EVENT_REMOVE_ITEMS = 21,
    GAME_EVENT_ADD_ITEMS = 22,
    GAME_EVENT_USE_ITEM_AS_LOOT = 23,
    GAME_EVENT_ADD_SERUM = 24,
    GAME_EVENT_REMOVE_SERUM = 25,
    GAME_EVENT_SHOW_MINIMAP_OBJECT = 27,
    GAME_EVENT_HIDE_MINIMAP_OBJECT = 28,
    GAME_EVENT_OPEN_NPC_DIALOG = 30,
    GAME_EVENT_USE_ENEMY_SPAWNER = 31,
    GAME_EVENT_PICKUP_TEAMMATE = 33,
    GAME_EVENT_FINISH_GAME = 35,
    GAME_EVENT_USE_ITEM = 55,
    GAME_EVENT_TEAMMATE_STATE_UP = 67,
    GAME_EVENT_TEAMMATE_STATE_DOWN = 68,
    GAME_EVENT_PLAYER_LEVEL_UP = 75,
    GAME_EVENT_SUBTITLE_END = 77,
    GAME_EVENT_ENTER_RUNTIME = 82,
    GAME_EVENT_RECRUIT_TEAMMATE = 84,
    GAME_EVENT_DISMISS_TEAMMATE = 85,
    GAME_EVENT_OPEN_TEAMMATE_DIALOG = 88
};

/// A game event: its type and every payload field (unused ones empty).
class CGameEvent
{
public:
    /// An event of that type with an empty payload.
    explicit CGameEvent(std::int32_t theType = 0) : type(theType) {}

    // One maker per shape: the type where the caller chooses it, the payload cleared but for the arguments.

    /// A Value event.
    static CGameEvent Value(std::int32_t theType, std::int32_t theValue);
    /// A Named event.
    static CGameEvent Named(std::int32_t theType, const std::string& theName);
    /// A Named value event.
    static CGameEvent NamedValue(std::int32_t theType, const std::string& theName, std::int32_t theValue);
    /// A Named flag event.
    static CGameEvent NamedFlag(std::int32_t theType, const std::string& theName, bool theFlag);
    /// A Two texts event.
    static CGameEvent TwoTexts(std::int32_t theType, const std::string& theName, const std::string& theSecond);
    /// A "Kill enemy" event (type 3).
    static CGameEvent Kill(const std::string& theName, std::int32_t theKind, std::int32_t theSubtype,
                           bool isLeader, std::int32_t theWeaponSubtype);

    /// Replaces the name.
    void SetName(const std::string& text) { name = text; }
    /// Replaces the second text.
    void SetSecondText(const std::string& text) { second = text; }
    /// A copy of the name.
    std::string GetName() const { return name; }
    /// A copy of the second text.
    std::string GetSecondText() const { return second; }

    std::int32_t type = 0;          ///< the event's type number
    std::int32_t value = 0;         ///< Value and Named value shapes
    std::string name;               ///< Named, Named value, Named flag, Two texts, Kill shapes
    bool flag = false;              ///< Named flag shape
    std::string second;             ///< Two texts shape
    std::int32_t kind = 0;          ///< Kill: the enemy's template "Type"
    std::int32_t subtype = 0;       ///< Kill: the enemy's template "Subtype"
    bool leader = false;            ///< Kill: the enemy is a leader
    std::int32_t weaponSubtype = 0; ///< Kill: the main character's last weapon "Subtype", or 0
};

inline CGameEvent CGameEvent::Value(std::int32_t theType, std::int32_t theValue)
{
    CGameEvent event(theType);
    event.value = theValue;
    return event;
}

inline CGameEvent CGameEvent::Named(std::int32_t theType, const std::string& theName)
{
    CGameEvent event(theType);
    event.name = theName;
    return event;
}

inline CGameEvent CGameEvent::NamedValue(std::int32_t theType, const std::string& theName, std::int32_t theValue)
{
    CGameEvent event = Named(theType, theName);
    event.value = theValue;
    return event;
}

inline CGameEvent CGameEvent::NamedFlag(std::int32_t theType, const std::string& theName, bool theFlag)
{
    CGameEvent event = Named(theType, theName);
    event.flag = theFlag;
    return event;
}

inline CGameEvent CGameEvent::TwoTexts(std::int32_t theType, const std::string& theName, const std::string& theSecond)
{
    CGameEvent event = Named(theType, theName);
    event.second = theSecond;
    return event;
}

inline CGameEvent CGameEvent::Kill(const std::string& theName, std::int32_t theKind, std::int32_t theSubtype,
                                   bool isLeader, std::int32_t theWeaponSubtype)
{
    CGameEvent event = Named(GAME_EVENT_KILL_ENEMY, theName);
    event.kind = theKind;
    event.subtype = theSubtype;
    event.leader = isLeader;
    event.weaponSubtype = theWeaponSubtype;
    return event;
}

}

#endif
