#ifndef AXILANE_ANIMATIONCOMPONENTS_H
#define AXILANE_ANIMATIONCOMPONENTS_H

#include "SceneComponent.h"
#include "SceneComponentKinds.h"

namespace Axilane
{
}

#endif
