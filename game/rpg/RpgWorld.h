#ifndef ASHGRAVE_RPG_RPGWORLD_H
#define ASHGRAVE_RPG_RPGWORLD_H

// What the role-playing rules reach of the running game beyond their own
// records: the scene's player and party, the HUD, effects and the other
// listeners of game events. Most of these partners come later; until then
// the game's world answers "none" and does nothing, and says so once per
// partner in the game log. Tests give a recording world.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Ashgrave
{

class CUnitRpgManager;
class CGameEvent;
class IRpgUnit;

/// The game around the role-playing records.
class IRpgWorld
{
public:
    virtual ~IRpgWorld() {}

    // --- the scene (the scene actor and its units) --------------------------

    /// The scene's player unit, or null (no scene actor or player unit).
    virtual IRpgUnit* GetPlayerUnit() = 0;
    /// How many units the scene's unit list holds now (0 without a scene actor).
    virtual int GetUnitCount() = 0;
    /// The unit at `index` of the scene's unit list, or null.
    virtual IRpgUnit* GetUnitAt(int index) = 0;

    // --- levels, rewards and the HUD's level display -------------------------

    // --- doctrines and the HUD's doctrine icons ------------------------------

    // --- game events, experience, trade and achievements ---------------------
};

/// The world while the game has no scene actor, HUD or effects: nothing
/// found, nothing done, one Info line per partner.
class CAbsentRpgWorld : public IRpgWorld
{
public:
    IRpgUnit* GetPlayerUnit() override;
    int GetUnitCount() override;
    IRpgUnit* GetUnitAt(int index) override;

    // --- levels, rewards and the HUD's level display -------------------------

    // --- doctrines and the HUD's doctrine icons ------------------------------

    // --- game events, experience, trade and achievements ---------------------

protected:
    /// One Info line the first time `partner` is reached.
    void Note(const char* partner);

private:
    std::set<std::string> noted; ///< partners already reported
};

}

#endif
