#ifndef AXILANE_LINETRAILCOMPONENTS_H
#define AXILANE_LINETRAILCOMPONENTS_H

#include "SceneComponent.h"
#include "SceneComponentKinds.h"

namespace Axilane
{
}

#endif
