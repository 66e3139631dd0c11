#ifndef ASHGRAVE_WATERSURFACEFACTORY_H
#define ASHGRAVE_WATERSURFACEFACTORY_H

// The factory of the water surfaces ("WaterSurface"). Both a scene file's
// surface (ActorAdd) and one game code makes (ActorCreate) get their graphics
// objects at once: outside the editor, the node N+"Actor" under the scene
// root and the Fresnel surface N+"WaterSurface" drawn with kFresnelWaterMaterial.
// A graphics failure (a name taken, no water manager) leaves the actor
// without what could not be made; the creation still succeeds.

#include "game/world/actors/factories/GameActorFactory.h"

namespace Ashgrave
{

class CWaterSurface;

/// The material of the water surfaces: reflection in texture unit 1, refraction in unit 2.
extern const char* const kFresnelWaterMaterial;

/// "WaterSurface": water surface actors; automatic update off.
class CWaterSurfaceFactory : public TGameActorFactory<CWaterSurface>
{
public:
    /// Type "WaterSurface", no events of its own.
    CWaterSurfaceFactory();
    /// The factory's row.
    static const SFactoryRow& Row();

    using CGameActorFactory::Create;
    /// The common Create, then (outside the editor) the node and the surface.
    TorvaneApi::IActor* Create(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                               bool persistent) override;
    /// The surface and the node when the actor holds them, then the common removal.
    void Destroy(TorvaneApi::IComponent* object) override;
};

}

#endif
