#ifndef AXILANE_STATICGEOMETRYCOMPONENTS_H
#define AXILANE_STATICGEOMETRYCOMPONENTS_H

#include "SceneComponent.h"
#include "SceneComponentKinds.h"

namespace Axilane
{
}

#endif
