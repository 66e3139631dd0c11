/*
 * Adds and lists the layers of a grass loader and passes its wind, density and height settings on.
 * Both layer paths end in LayerObject, which reuses the API object linked to a layer or makes one,
 * so callers get the same pointer for a layer each time.
 */
#include "graphics/objects/GrassLoader.h"

#include "graphics/bridge/OgreValues.h"

namespace TorvaneApi
{

CGrassLoader::CGrassLoader(Forests::GrassLoader* loader)
    : CVegetationWrapper(loader, std::string(), FacadeRef(), "TorvaneApi::CGrassLoader")
{
}

IGrassLayer* CGrassLoader::AddLayer(const std::string& materialName)
{
    Forests::GrassLayer* const layer = GetEngineObject()->addLayer(materialName);
    if (layer == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "The requested layer cannot be created", Function("AddLayer"),
                            Core::kGraphicsApiSource, __LINE__);
    return LayerObject(*layer);
}

std::vector<IGrassLayer*> CGrassLoader::GetLayerList()
{
    std::vector<IGrassLayer*> list;
    // With three layers of which one is already linked, the first call makes two API objects and a
    // second call makes none.
    for (const std::unique_ptr<Forests::GrassLayer>& layer : GetEngineObject()->getLayerList())
        list.push_back(LayerObject(*layer));
    return list;
}

void CGrassLoader::SetWindDirection(const TorvaneMath::CVector3& direction)
{
    GetEngineObject()->setWindDirection(Vector(direction, "SetWindDirection"));
}

TorvaneMath::CVector3 CGrassLoader::GetWindDirection() { return Prismane::FromOgre(GetEngineObject()->getWindDirection()); }

void CGrassLoader::SetDensityFactor(float factor)
{
    GetEngineObject()->setDensityFactor(Real(factor, "SetDensityFactor"));
}

float CGrassLoader::GetDensityFactor() { return GetEngineObject()->getDensityFactor(); }

void CGrassLoader::SetHeightFunction(PAGED_GEOMETRY_HEIGHT_FUNCTION function)
{
    GetEngineObject()->setHeightFunction(function, nullptr);
}

CGrassLayer* CGrassLoader::LayerObject(Forests::GrassLayer& layer)
{
    // The cast gives null for a missing link and for one of another type; either way a new object
    // becomes the link.
    if (CGrassLayer* linked = dynamic_cast<CGrassLayer*>(layer.GetInterface()))
        return linked;
    // Stored before it is linked, so a failed push_back leaves no dangling link. The vector may
    // move its unique_ptrs as it grows, but the objects stay put.
    layerObjects.push_back(std::make_unique<CGrassLayer>(&layer));
    layer.SetInterface(layerObjects.back().get());
    return layerObjects.back().get();
}

}
