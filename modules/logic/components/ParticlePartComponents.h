#ifndef AXILANE_PARTICLEPARTCOMPONENTS_H
#define AXILANE_PARTICLEPARTCOMPONENTS_H

#include "SceneComponent.h"
#include "SceneComponentKinds.h"

namespace Axilane
{
}

#endif
