#ifndef AXILANE_LIGHTNODECOMPONENTS_H
#define AXILANE_LIGHTNODECOMPONENTS_H

#include "SceneComponent.h"
#include "SceneComponentKinds.h"

namespace Axilane
{
}

#endif
