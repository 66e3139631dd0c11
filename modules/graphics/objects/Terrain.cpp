#include "objects/Terrain.h"

namespace TorvaneApi
{

CTerrain::CTerrain(Prismane::CEditableTerrain* terrain, const FacadeRef& facade)
    : CKitObjectWrapper(terrain, facade)
{
}

}
