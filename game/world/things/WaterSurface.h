#ifndef ASHGRAVE_WATERSURFACE_H
#define ASHGRAVE_WATERSURFACE_H

// A reflecting water plane ("WaterSurface"): its factory hangs a node
// N+"Actor" under the scene root and puts the graphics module's Fresnel
// water surface N+"WaterSurface" on it; inside the editor it makes neither.
// The actor only holds the two links for its factory's removal; the graphics
// module owns both objects, and a link reads null once the object has gone
// by another road (a scene reset).

#include "logic/Actor.h"

#include <Core/WatchedPointer.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <string>

namespace Ashgrave
{

/// The water surface actor.
class CWaterSurface : public Axilane::CActor
{
public:
    /// A water surface of that name, scripting object, type name and factory, without graphics objects.
    CWaterSurface(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                  const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    ~CWaterSurface() override;

    /// The Fresnel surface its factory made, or null.
    TorvaneApi::IFresnelSurface* GetWaterSurface() const { return waterSurface.Get(); }
    /// Links the Fresnel surface (null: none).
    void SetWaterSurface(TorvaneApi::IFresnelSurface* surface) { waterSurface = surface; }
    /// The node its factory made, or null.
    TorvaneApi::INode* GetNode() const { return node.Get(); }
    /// Links the node (null: none).
    void SetNode(TorvaneApi::INode* theNode) { node = theNode; }

private:
    Core::CWatchedPointer<TorvaneApi::IFresnelSurface> waterSurface;
    Core::CWatchedPointer<TorvaneApi::INode> node;
};

}

#endif
