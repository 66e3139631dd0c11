#ifndef PRISMANE_GRASSLAYER_H
#define PRISMANE_GRASSLAYER_H

// The API object of one grass layer of a grass loader. The loader owns the
// layer and the loader's API object owns this one: the layer never releases
// its back-link, so this object goes with the loader's.

#include "graphics/objects/VegetationWrapper.h"

#include "graphics/vegetation/GrassLayer.h"

namespace TorvaneApi
{

class CGrassLayer : public CVegetationWrapper<IGrassLayer, Forests::GrassLayer>
{
public:
    /// Stands for the layer; made by its loader's API object.
    explicit CGrassLayer(Forests::GrassLayer* layer);

    /// Owned by the loader's API object, never by the layer's link.
    void ReleaseApiObject() override {}

    void SetMaterialName(const std::string& name) override;
    /// Finite.
    void SetMinimumSize(float width, float height) override;
    /// Finite.
    void SetMaximumSize(float width, float height) override;
    /// Finite.
    void SetDensity(float density) override;
    /// A texture of this module.
    void SetDensityMap(ITexture* texture, PAGED_GEOMETRY_CHANNEL_TYPE channel) override;
    void SetDensityMap(const std::string& textureName, PAGED_GEOMETRY_CHANNEL_TYPE channel) override;
    void SetDensityMapFilter(PAGED_GEOMETRY_FILTER_TYPE filter) override;
    /// A texture of this module.
    void SetColorMap(ITexture* texture, PAGED_GEOMETRY_CHANNEL_TYPE channel) override;
    void SetColorMap(const std::string& textureName, PAGED_GEOMETRY_CHANNEL_TYPE channel) override;
    void SetColorMapFilter(PAGED_GEOMETRY_FILTER_TYPE filter) override;
    void SetMapBounds(const TorvaneMath::CRectangle& bounds) override;
    void SetRenderTechnique(PAGED_GEOMETRY_GRASS_TECHNIQUE_TYPE technique, bool blendWithGround) override;
    void SetFadeTechnique(PAGED_GEOMETRY_FADE_TECHNIQUE_TYPE technique) override;
    void SetAnimationEnabled(bool enabled) override;
    /// Finite.
    void SetSwayLength(float length) override;
    /// Finite.
    void SetSwaySpeed(float speed) override;
    /// Finite.
    void SetSwayDistribution(float distribution) override;
};

}

#endif
