#ifndef ASHGRAVE_UNITS_SCENEPICKUPITEM_H
#define ASHGRAVE_UNITS_SCENEPICKUPITEM_H

// What the scene asks of a "PickupItem" actor when a unit collects it: the
// item record it carries and applying the item to the unit. The pickup
// actor carries this side; the scene finds it by cast and passes over an
// actor without it.

namespace Core
{
class CPropertiesCollection;
}

namespace Ashgrave
{

class CBaseUnit;

/// A pickup actor as the scene sees it.
class IScenePickupItem
{
public:
    virtual ~IScenePickupItem() = default;

    /// The item record (its integer "Type" among the rest), or null.
    virtual Core::CPropertiesCollection* GetItemRecord() = 0;
    /// Gives the item's ammunition or bonuses to the unit and raises its game
    /// event; false when the unit is full and takes nothing.
    virtual bool ApplyToUnit(CBaseUnit* unit) = 0;
};

}

#endif
