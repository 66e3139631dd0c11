#ifndef AXILANE_TERRAINCOMPONENTS_H
#define AXILANE_TERRAINCOMPONENTS_H

// Components that carry a terrain or a terrain brush. Neither object takes
// the component's transform or visibility: both stay in the component.

#include "logic/components/SceneComponent.h"
#include "logic/components/SceneComponentKinds.h"

namespace Axilane
{

/// A terrain, found by name.
class CComponentTerrain : public CSceneComponent<CComponentTerrain, TorvaneApi::IComponentTerrain>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

/// A terrain brush, found by name.
class CComponentTerrainBrush : public CSceneComponent<CComponentTerrainBrush, TorvaneApi::IComponentTerrainBrush>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

}

#endif
