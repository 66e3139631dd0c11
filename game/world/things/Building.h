#ifndef ASHGRAVE_BUILDING_H
#define ASHGRAVE_BUILDING_H

// A building of the scene ("Building"): a "Node" component whose child
// nodes are the building's levels, each named by its property "Building"
// ("floor", "roof", "interior"), and a "StaticShape" component, the shape
// the bird's-eye camera's see-through ray meets and the map compiler cuts
// out of the walkable ground. The building shows its floor and roof and
// hides its interior; cut away (an occluder between camera and player) or
// entered by the player, it shows the interior instead while the camera
// controller makes the roof see-through.
//
// Entering lowers the scene's music and hides the weather's look, and the
// player's unit hears that it is inside; leaving does the reverse. Both
// reach the scene through the current scene and do nothing without one.

#include "game/world/actors/SceneWorldActors.h"

#include "logic/Actor.h"

#include <Core/WatchedPointer.h>

#include <list>
#include <string>

namespace TorvaneApi
{
class INode;
class IStaticShape;
}

namespace Ashgrave
{

/// A building actor.
class CBuilding : public Axilane::CActor, public ISceneBuilding
{
public:
    /// A building of that name, scripting object, type name and factory; the player outside.
    CBuilding(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
              const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    ~CBuilding() override;

    /// A "StaticShape" component is remembered, a "Node" component too
    /// (its levels are found among its child nodes); then the actor's.
    void OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* siblings) override;
    /// A remembered component is forgotten with its levels; then the actor's.
    void OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* siblings) override;
    /// A Warning without an interior level, an Error without a static shape.
    void GetDiagnostics(std::list<TorvaneApi::CComponentMessage>& messages) override;

    /// Looks for the levels again among the node component's child nodes
    /// (the scene loader adds them after the component).
    void FindLevels();

    /// False shows the interior, true hides it (the floor and roof stay as they are).
    void SetCutaway(bool hidden);
    /// Floor and roof shown, interior hidden.
    void ResetCutaway() override;
    /// The player came in: the interior shows, the music is lowered, the
    /// weather's look goes and the player's unit hears it; nothing when the
    /// player is inside already.
    void OnPlayerEnter();
    /// The player went out: the interior hides, the music and the weather's
    /// look come back and the player's unit hears it; nothing when the
    /// player is not inside.
    void OnPlayerLeave();

    /// Whether the player is inside.
    bool IsPlayerInside() const { return playerInside; }
    /// The "StaticShape" component, or null.
    TorvaneApi::IComponent* GetStaticShapeComponent() const { return staticShapeComponent; }
    /// The shape the static shape component wraps, or null.
    TorvaneApi::IStaticShape* GetStaticShape() const;
    /// The "Node" component, or null.
    TorvaneApi::IComponent* GetNodeComponent() const { return nodeComponent; }
    /// The level nodes, or null when the building has none of the kind.
    TorvaneApi::INode* GetFloorNode() const { return floorNode; }
    TorvaneApi::INode* GetRoofNode() const { return roofNode; }
    TorvaneApi::INode* GetInteriorNode() const { return interiorNode; }

private:
    /// Shows or hides the node with its children; nothing for null.
    static void ShowNode(TorvaneApi::INode* node, bool shown);
    /// The music, the weather's look and the player's unit, for entering (true) or leaving.
    void TellScene(bool entering);

    TorvaneApi::IComponent* staticShapeComponent = nullptr;   ///< not owned
    TorvaneApi::IComponent* nodeComponent = nullptr;          ///< not owned
    // The levels belong to the scene, which may remove a node before the
    // building: each link forgets its node when the node goes.
    Core::CWatchedPointer<TorvaneApi::INode> floorNode;      ///< not owned
    Core::CWatchedPointer<TorvaneApi::INode> roofNode;       ///< not owned
    Core::CWatchedPointer<TorvaneApi::INode> interiorNode;   ///< not owned
    bool playerInside = false;
};

}

#endif
