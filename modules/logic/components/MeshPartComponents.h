#ifndef AXILANE_MESHPARTCOMPONENTS_H
#define AXILANE_MESHPARTCOMPONENTS_H

#include "SceneComponent.h"
#include "SceneComponentKinds.h"

namespace Axilane
{
}

#endif
