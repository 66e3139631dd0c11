#ifndef AXILANE_PATHCOMPONENTS_H
#define AXILANE_PATHCOMPONENTS_H

#include "SceneComponent.h"
#include "SceneComponentKinds.h"

namespace Axilane
{
}

#endif
