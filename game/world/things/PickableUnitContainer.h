#ifndef ASHGRAVE_PICKABLEUNITCONTAINER_H
#define ASHGRAVE_PICKABLEUNITCONTAINER_H

// A place on the map that takes one pickable unit ("PickableUnitContainer":
// a generator's tank that takes the fuel can a unit brings, a socket for a
// battery). A unit hands the pickable over (SetCarriedUnit); using the
// container then works it once. What it holds and whether it was used go
// into the scene's save file, so a container filled or used stays so when
// the player comes back.

#include "game/world/actors/SceneWorldActors.h"
#include "game/base/save/SerializableInterface.h"

#include "logic/Actor.h"

#include <string>

namespace Ashgrave
{

class CPickableUnit;

/// A pickable-unit container.
class CPickableUnitContainer : public Axilane::CActor, public ISceneSavedActor, public CSerializableInterface
{
public:
    /// A container of that name, scripting object, type name and factory; empty, not used.
    CPickableUnitContainer(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                           const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// Lets go of the held unit.
    ~CPickableUnitContainer() override;

    /// The container holds the unit from now on (the unit hears it and its
    /// carrier lets go); a unit held before is let go. Null empties it.
    void SetCarriedUnit(CPickableUnit* unit);
    /// The held unit, or null.
    CPickableUnit* GetCarriedUnit() const { return carriedUnit; }
    /// Works the container once it holds a unit: true when this call used
    /// it, false when it holds nothing or was used already.
    bool Use();
    /// Whether the container was used.
    bool WasUsed() const { return used; }

    /// Registers the container's state with the scene's save manager.
    void RegisterSaves(CLoadSaveManager& saves) override;
    /// Lets go of the held unit and leaves the save manager.
    void ReleaseFromScene() override;
    /// The held unit's actor name (Text128, empty: none) and the used flag;
    /// a load takes the unit of that name back when it is a pickable unit.
    bool Serialize(bool load) override;

private:
    CPickableUnit* carriedUnit = nullptr;   ///< not owned
    bool used = false;
};

}

#endif
