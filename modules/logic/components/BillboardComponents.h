#ifndef AXILANE_BILLBOARDCOMPONENTS_H
#define AXILANE_BILLBOARDCOMPONENTS_H

#include "SceneComponent.h"
#include "SceneComponentKinds.h"

namespace Axilane
{
}

#endif
