#ifndef VAULTANE_RIBBONTRAILSTAGE_H
#define VAULTANE_RIBBONTRAILSTAGE_H

// The ribbon trail row of the scene-stage engine, shared by the scene's
// trails and the project's trail templates: the template stage takes it and
// changes only what sets templates apart.

#include "database/scene/SceneStage.h"

namespace Vaultane
{

/// The scene's ribbon trails (not templates), with the nodes and bones they follow.
SSceneStageKind MakeRibbonTrailKind();

}

#endif
