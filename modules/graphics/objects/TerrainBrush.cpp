#include "objects/TerrainBrush.h"

namespace TorvaneApi
{

CTerrainBrush::CTerrainBrush(Prismane::CTerrainBrushShape* brush) : CKitObjectWrapper(brush, FacadeRef()) {}

}
