#ifndef AXILANE_TERRAINCOMPONENTS_H
#define AXILANE_TERRAINCOMPONENTS_H

#include "SceneComponent.h"
#include "SceneComponentKinds.h"

namespace Axilane
{
}

#endif
