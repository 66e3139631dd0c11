/*
 * Passes the settings of one grass layer on to the engine's layer; the class adds no state of its
 * own. Sizes, density and sway values first go through Real and map bounds through Rect, each with
 * the operation's name, while filters, techniques and the animation switch go on as given. A
 * density or colour map reaches the engine as a texture name and a channel, whichever overload is
 * called.
 */
#include "graphics/objects/GrassLayer.h"

#include "graphics/objects/Texture.h"

#include <OGRE/OgreTexture.h>

namespace TorvaneApi
{

// The name is empty and the FacadeRef default-made, so no facade stands behind this object.
CGrassLayer::CGrassLayer(Forests::GrassLayer* layer)
    : CVegetationWrapper(layer, std::string(), FacadeRef(), "TorvaneApi::CGrassLayer")
{
}

void CGrassLayer::SetMaterialName(const std::string& name) { GetEngineObject()->setMaterialName(name); }

void CGrassLayer::SetMinimumSize(float width, float height)
{
    // Both arguments are evaluated before the engine is called, so an exception from either leaves
    // the minimum size as it was.
    GetEngineObject()->setMinimumSize(Real(width, "SetMinimumSize"), Real(height, "SetMinimumSize"));
}

void CGrassLayer::SetMaximumSize(float width, float height)
{
    GetEngineObject()->setMaximumSize(Real(width, "SetMaximumSize"), Real(height, "SetMaximumSize"));
}

void CGrassLayer::SetDensity(float density) { GetEngineObject()->setDensity(Real(density, "SetDensity")); }

void CGrassLayer::SetDensityMap(ITexture* texture, PAGED_GEOMETRY_CHANNEL_TYPE channel)
{
    // Only the name of the wrapped Ogre texture goes on, so this ends in the same engine call as
    // the overload taking a name.
    GetEngineObject()->setDensityMap(Ours<CTexture>(texture, "SetDensityMap").GetOgreObject()->getName(),
                                     Channel(channel, "SetDensityMap"));
}

void CGrassLayer::SetDensityMap(const std::string& textureName, PAGED_GEOMETRY_CHANNEL_TYPE channel)
{
    GetEngineObject()->setDensityMap(textureName, Channel(channel, "SetDensityMap"));
}

void CGrassLayer::SetDensityMapFilter(PAGED_GEOMETRY_FILTER_TYPE filter)
{
    GetEngineObject()->setDensityMapFilter(filter);
}

void CGrassLayer::SetColorMap(ITexture* texture, PAGED_GEOMETRY_CHANNEL_TYPE channel)
{
    GetEngineObject()->setColorMap(Ours<CTexture>(texture, "SetColorMap").GetOgreObject()->getName(),
                                     Channel(channel, "SetColorMap"));
}

void CGrassLayer::SetColorMap(const std::string& textureName, PAGED_GEOMETRY_CHANNEL_TYPE channel)
{
    GetEngineObject()->setColorMap(textureName, Channel(channel, "SetColorMap"));
}

void CGrassLayer::SetColorMapFilter(PAGED_GEOMETRY_FILTER_TYPE filter) { GetEngineObject()->setColorMapFilter(filter); }

void CGrassLayer::SetMapBounds(const TorvaneMath::CRectangle& bounds)
{
    GetEngineObject()->setMapBounds(Rect(bounds, "SetMapBounds"));
}

void CGrassLayer::SetRenderTechnique(PAGED_GEOMETRY_GRASS_TECHNIQUE_TYPE technique, bool blendWithGround)
{
    // Technique and blending travel in one call, so changing one means giving the other again.
    GetEngineObject()->setRenderTechnique(technique, blendWithGround);
}

void CGrassLayer::SetFadeTechnique(PAGED_GEOMETRY_FADE_TECHNIQUE_TYPE technique)
{
    GetEngineObject()->setFadeTechnique(technique);
}

void CGrassLayer::SetAnimationEnabled(bool enabled) { GetEngineObject()->setAnimationEnabled(enabled); }

void CGrassLayer::SetSwayLength(float length) { GetEngineObject()->setSwayLength(Real(length, "SetSwayLength")); }

void CGrassLayer::SetSwaySpeed(float speed) { GetEngineObject()->setSwaySpeed(Real(speed, "SetSwaySpeed")); }

void CGrassLayer::SetSwayDistribution(float distribution)
{
    GetEngineObject()->setSwayDistribution(Real(distribution, "SetSwayDistribution"));
}

}
