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

/// A game event: its type and every payload field (unused ones empty).
class CGameEvent
{
public:
    /// An event of that type with an empty payload.
    explicit CGameEvent(std::int32_t theType = 0) : type(theType) {}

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

}

#endif
