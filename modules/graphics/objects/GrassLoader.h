#ifndef PRISMANE_GRASSLOADER_H
#define PRISMANE_GRASSLOADER_H

// The API object of a grass page loader. It owns the API objects of the
// loader's layers: the loader deletes its layers before its back-link is
// released, and a layer never releases its own, so they go with this one.

#include "graphics/objects/GrassLayer.h"
#include "graphics/objects/VegetationWrapper.h"

#include "graphics/vegetation/GrassLoader.h"

#include <memory>
#include <vector>

namespace TorvaneApi
{

class CGrassLoader : public CVegetationWrapper<IGrassLoader, Forests::GrassLoader>
{
public:
    /// Stands for the loader; made without a facade.
    explicit CGrassLoader(Forests::GrassLoader* loader);

    /// E_INVALID_OPERATION when the kit gives no layer.
    IGrassLayer* AddLayer(const std::string& materialName) override;
    /// A layer without an API object gets one.
    std::vector<IGrassLayer*> GetLayerList() override;
    /// Finite.
    void SetWindDirection(const TorvaneMath::CVector3& direction) override;
    TorvaneMath::CVector3 GetWindDirection() override;
    /// Finite.
    void SetDensityFactor(float factor) override;
    float GetDensityFactor() override;
    void SetHeightFunction(PAGED_GEOMETRY_HEIGHT_FUNCTION function) override;

private:
    /// The layer's API object, made and linked when it has none.
    CGrassLayer* LayerObject(Forests::GrassLayer& layer);

    std::vector<std::unique_ptr<CGrassLayer>> layerObjects;
};

}

#endif
