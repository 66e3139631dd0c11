#ifndef AXILANE_SCENEOBJECTCOMPONENTS_H
#define AXILANE_SCENEOBJECTCOMPONENTS_H

#include "SceneComponent.h"
#include "SceneComponentKinds.h"

namespace Axilane
{
}

#endif
