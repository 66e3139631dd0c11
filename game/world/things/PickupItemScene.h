#ifndef ASHGRAVE_PICKUPITEMSCENE_H
#define ASHGRAVE_PICKUPITEMSCENE_H

// What the pickup hints ask of the scene they draw over: its lootable
// objects as the hints read them, where the player's unit stands, the
// camera the hints project with, and the automatic pick-up of an object the
// player's unit came close enough to. The scene actor carries this side.

#include <TorvaneMath/Vector3.h>

#include <string>
#include <vector>

namespace TorvaneApi
{
class IActor;
class ICamera;
}

namespace Ashgrave
{

/// One lootable object as the pickup hints read it.
struct SPickupLoot
{
    TorvaneApi::IActor* object = nullptr;   ///< the lootable actor (its name and position)
    bool hasRecord = false;                 ///< whether it carries an item record
    int type = 0;                           ///< the record's "Type"; 0 without a record
    std::string description;                ///< the record's "Description": the icon's material
    int rarity = 0;                         ///< 0 none, 1 uncommon, 2 rare, 3 unique
    float range = 0.0f;                     ///< how near the player must come to pick it up
};

/// The scene as the pickup hints see it.
class IPickupItemScene
{
public:
    virtual ~IPickupItemScene() = default;

    /// The scene's lootable objects, in list order.
    virtual std::vector<SPickupLoot> GetPickupLoot() = 0;
    /// Where the player's unit stands, and whether it drives a vehicle;
    /// false without a player's unit.
    virtual bool GetPickupPlayer(TorvaneMath::CVector3& position, bool& driving) = 0;
    /// The camera the hints are projected with; null without one.
    virtual TorvaneApi::ICamera* GetPickupCamera() = 0;
    /// The player's unit picks the object up of itself (as asked by the
    /// hints, not by a key).
    virtual void PickUpAutomatically(TorvaneApi::IActor* object) = 0;
};

}

#endif
