#ifndef FORESTS_GRASSLAYER_H
#define FORESTS_GRASSLAYER_H

// One kind of grass a grass loader grows on every page: its material, the
// range of blade sizes, how densely it grows and where (density and colour
// maps over the map bounds), how blades are drawn (flat quads, crossed quads
// or camera-facing sprites) and how they fade and sway. The look is a vertex
// program made from these settings the first frame after they change.

#include "graphics/vegetation/MapGrid.h"

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <OGRE/OgreMaterial.h>
#include <OGRE/OgreString.h>

namespace Forests
{

class ColorMap;
class DensityMap;
class GrassLoader;
class PagedGeometry;

/// How blades are drawn.
enum GrassTechnique
{
    /// One flat quad a blade, turned at random about the vertical.
    GRASSTECH_QUAD = 0,
    /// Two flat quads a blade at a right angle to each other.
    GRASSTECH_CROSSQUADS = 1,
    /// One quad a blade that its vertex program turns toward the camera.
    GRASSTECH_SPRITE = 2
};

/// How blades vanish toward the far edge of the grass band.
enum FadeTechnique
{
    /// They turn transparent.
    FADETECH_ALPHA = 0,
    /// They sink into the ground.
    FADETECH_GROW = 1,
    /// Both at once.
    FADETECH_ALPHAGROW = 2
};

// Carries the back-link to its API object, which that object sets and
// clears; the layer never releases it.
class GrassLayer : public CTorvaneAPIInterface
{
public:
    /// A layer of the loader for the paged geometry, without a material:
    /// density 1, blades 1 x 1, alpha fade, quads, bilinear maps, no wind.
    GrassLayer(PagedGeometry* geom, GrassLoader* ldr);
    /// Lets go of the material and of both maps; the back-link is the API
    /// object's and is left alone.
    ~GrassLayer();
    GrassLayer(const GrassLayer&) = delete;
    GrassLayer& operator=(const GrassLayer&) = delete;

    /// Makes the named material the layer's; throws (code 2) when there is
    /// none, keeping the previous one.
    void setMaterialName(const Ogre::String& matName);
    /// Sets the smallest blade width and height.
    void setMinimumSize(float width, float height);
    /// Sets the largest blade width and height.
    void setMaximumSize(float width, float height);
    /// Sets the blades per square world unit, before the loader's factor.
    void setDensity(float density);
    /// Replaces the density map by the channel of the texture file; an empty
    /// name only drops the current map.
    void setDensityMap(const Ogre::String& mapFile, int channel = CHANNEL_COLOR);
    /// Sets how the density map is sampled; throws (code 2) for a filter
    /// other than MAPFILTER_NONE and MAPFILTER_BILINEAR.
    void setDensityMapFilter(int filter);
    /// Replaces the colour map by the channel of the texture file; an empty
    /// name only drops the current map.
    void setColorMap(const Ogre::String& mapFile, int channel = CHANNEL_COLOR);
    /// Sets how the colour map is sampled; throws (code 2) for a filter other
    /// than MAPFILTER_NONE and MAPFILTER_BILINEAR.
    void setColorMapFilter(int filter);
    /// Sets the ground area both maps span.
    void setMapBounds(const TBounds& bounds);
    /// Sets how blades are drawn and whether their bases blend in near the
    /// camera; throws (code 2) for a technique other than 0, 1 and 2.
    void setRenderTechnique(int style, bool blendBase = false);
    /// Sets how blades fade; throws (code 2) for a technique other than 0, 1 and 2.
    void setFadeTechnique(int style);
    /// Turns the wind animation on or off.
    void setAnimationEnabled(bool enabled);
    /// Sets how far blade tips sway.
    void setSwayLength(float mag);
    /// Sets how fast blade tips sway.
    void setSwaySpeed(float speed);
    /// Sets how quickly the sway's phase changes along x.
    void setSwayDistribution(float freq);

    /// Makes (or finds by name) the vertex program and material copy for the
    /// current settings when they changed; throws (code 5) while the paged
    /// geometry has no detail level, keeping the change pending.
    void updateShaders();
    /// Moves the wind animation on by `elapsed` seconds.
    void advanceWave(float elapsed);

    /// The layer's material (the generated copy once one was made).
    const Ogre::MaterialPtr& getMaterial() const { return material; }
    /// The blades per square world unit, before the loader's factor.
    float getDensity() const { return density; }
    /// The smallest blade width.
    float getMinWidth() const { return minWidth; }
    /// The largest blade width.
    float getMaxWidth() const { return maxWidth; }
    /// The smallest blade height.
    float getMinHeight() const { return minHeight; }
    /// The largest blade height.
    float getMaxHeight() const { return maxHeight; }
    /// The steepest ground a blade stands on, height per unit of width.
    float getMaxSlope() const { return maxSlope; }
    /// How blades fade.
    int getFadeTechnique() const { return fadeTechnique; }
    /// How blades are drawn.
    int getRenderTechnique() const { return renderTechnique; }
    /// Whether blade bases blend in near the camera.
    bool getBlend() const { return blend; }
    /// Whether the blades sway.
    bool isAnimationEnabled() const { return animate; }
    /// Whether the vertex program is made afresh at the next frame.
    bool getShaderNeedsUpdate() const { return shaderNeedsUpdate; }
    /// The ground area both maps span.
    const TBounds& getMapBounds() const { return mapBounds; }
    /// The density map, or null.
    DensityMap* getDensityMap() const { return densityMap; }
    /// The density map's sampling.
    int getDensityMapFilter() const { return densityMapFilter; }
    /// The colour map, or null.
    ColorMap* getColorMap() const { return colorMap; }
    /// The colour map's sampling.
    int getColorMapFilter() const { return colorMapFilter; }
    /// How far blade tips sway.
    float getSwayLength() const { return animMag; }
    /// How fast blade tips sway.
    float getSwaySpeed() const { return animSpeed; }
    /// How quickly the sway's phase changes along x.
    float getSwayDistribution() const { return animFreq; }
    /// The wind animation's phase in radians, 0 to 2 pi.
    float getWaveCount() const { return waveCount; }
    /// The loader the layer belongs to.
    GrassLoader* getParent() const { return parent; }

private:
    static int checkedTechnique(int style, const char* source);
    static int checkedFilter(int filter, const char* source);

    GrassLoader* parent;
    Ogre::MaterialPtr material;
    float density;
    float minWidth, maxWidth;
    float minHeight, maxHeight;
    float maxSlope;
    int fadeTechnique;
    int renderTechnique;
    TBounds mapBounds;
    DensityMap* densityMap;
    int densityMapFilter;
    ColorMap* colorMap;
    int colorMapFilter;
    bool animate;
    bool blend;
    bool shaderNeedsUpdate;
    float animMag;
    float animSpeed;
    float animFreq;
    float waveCount;
    PagedGeometry* geom;
};

}

#endif
