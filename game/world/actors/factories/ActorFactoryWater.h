#ifndef ASHGRAVE_ACTORFACTORYWATER_H
#define ASHGRAVE_ACTORFACTORYWATER_H

// The factory of the water actor ("Water"). A scene file's water brings its
// node and mesh components itself, so Create builds only the actor. Game
// code that makes a water (ActorCreate) gets it complete: a node N+"WaterNode"
// under the scene root with the mesh instance N+"WaterMeshInstance" of the
// water mesh drawn with the water material, and the components
// N+"WaterNodeComp" and N+"WaterMeshInstanceComp" standing for them, all
// instanced; the names are not made unique, and the water is never made
// persistent. Its removal takes those down under the render section, so no
// frame draws them half gone.

#include "game/world/actors/factories/GameActorFactory.h"

namespace Ashgrave
{

class CActorWater;

/// The mesh of the water surface, a subdivided plane the water's shader moves.
extern const char* const kWaterMesh;

/// "Water": the water actors.
class CActorFactoryWater : public TGameActorFactory<CActorWater>
{
public:
    /// Type "Water", no events of its own.
    CActorFactoryWater();
    /// The factory's row.
    static const SFactoryRow& Row();

    using CGameActorFactory::CreateInstance;
    /// The complete water (the persistent flag is not used); none when an
    /// engine call fails, after what was made by then is taken down again.
    TorvaneApi::IActor* CreateInstance(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                       bool persistent) override;
    /// Under the render section: an instanced water's mesh instance and node
    /// with their components, then the common removal.
    void Destroy(TorvaneApi::IComponent* object) override;

private:
    /// Takes down the water's mesh component and mesh instance, then its node
    /// component and node, each when it is set and instanced.
    void TakeDownComponents(CActorWater& water);
};

}

#endif
