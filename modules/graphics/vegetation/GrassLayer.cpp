/*
 * Holds the settings of one kind of grass and turns them into a material when they change. Setters
 * whose value is part of the vertex program raise a shared dirty flag, and updateShaders()
 * consumes it by asking GrassProgram for a matching material. Sizes, density, maps and sway
 * amounts are only stored or handed to the maps, so they change without a new program. The wind
 * phase advances separately through advanceWave().
 */
#include "graphics/vegetation/GrassLayer.h"

#include "graphics/vegetation/ColorMap.h"
#include "graphics/vegetation/DensityMap.h"
#include "graphics/vegetation/DetailLevel.h"
#include "graphics/vegetation/GrassProgram.h"
#include "graphics/vegetation/PagedGeometry.h"

#include <Core/ValueGuard.h>

#include <OGRE/OgreException.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMath.h>
#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreRenderSystemCapabilities.h>
#include <OGRE/OgreRoot.h>

namespace Forests
{

namespace
{

// Answers false as long as the root, its render system or the capabilities are absent, so it can
// be asked before rendering is set up.
bool grassHasVertexPrograms()
{
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    const Ogre::RenderSystem* renderSystem = root != nullptr ? root->getRenderSystem() : nullptr;
    const Ogre::RenderSystemCapabilities* capabilities =
        renderSystem != nullptr ? renderSystem->getCapabilities() : nullptr;
    return capabilities != nullptr && capabilities->hasCapability(Ogre::RSC_VERTEX_PROGRAM);
}

}

// The dirty flag starts raised, so the first updateShaders() makes a program even if no setter was
// called.
GrassLayer::GrassLayer(PagedGeometry* geometry, GrassLoader* ldr)
    : parent(ldr), density(1.0f), minWidth(1.0f), maxWidth(1.0f), minHeight(1.0f), maxHeight(1.0f),
      maxSlope(1000.0f), fadeTechnique(FADETECH_ALPHA), renderTechnique(GRASSTECH_QUAD), densityMap(nullptr),
      densityMapFilter(MAPFILTER_BILINEAR), colorMap(nullptr), colorMapFilter(MAPFILTER_BILINEAR), animate(false),
      blend(false), shaderNeedsUpdate(true), animMag(1.0f), animSpeed(1.0f), animFreq(1.0f), waveCount(0.0f),
      geom(geometry)
{
}

GrassLayer::~GrassLayer()
{
    material.reset();
    // Maps are given up through unload(), not deleted here.
    if (densityMap != nullptr)
        densityMap->unload();
    if (colorMap != nullptr)
        colorMap->unload();
}

// Both technique enums run from 0 to 2, so one check serves drawing and fading; the source only
// names the calling setter in the exception.
int GrassLayer::checkedTechnique(int style, const char* source)
{
    if (style < 0 || style > 2)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Unknown technique " + std::to_string(style), source);
    return style;
}

int GrassLayer::checkedFilter(int filter, const char* source)
{
    if (filter != MAPFILTER_NONE && filter != MAPFILTER_BILINEAR)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Unknown map filter " + std::to_string(filter), source);
    return filter;
}

void GrassLayer::setMaterialName(const Ogre::String& matName)
{
    // The comparison is with the material held now, which after updateShaders() is the one
    // GrassProgram returned, not necessarily the one last named here.
    if (material && material->getName() == matName)
        return;
    Ogre::MaterialPtr found = Ogre::MaterialManager::getSingleton().getByName(matName);
    if (!found)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "The specified grass material does not exist",
                    "GrassLayer::setMaterialName()");
    // Assigned only after the lookup succeeded, so a failed call leaves both the material and the
    // flag as they were.
    material = found;
    shaderNeedsUpdate = true;
}

void GrassLayer::setMinimumSize(float width, float height)
{
    minWidth = Core::ValueGuard::CheckFinite(width, "GrassLayer::setMinimumSize");
    minHeight = Core::ValueGuard::CheckFinite(height, "GrassLayer::setMinimumSize");
}

void GrassLayer::setMaximumSize(float width, float height)
{
    // Width is not among the program's settings, so changing it alone does not raise the flag;
    // only the height below does.
    maxWidth = Core::ValueGuard::CheckFinite(width, "GrassLayer::setMaximumSize");
    Core::ValueGuard::CheckFinite(height, "GrassLayer::setMaximumSize");
    // The tallest blade enters the grow fade's program.
    if (maxHeight != height)
    {
        maxHeight = height;
        shaderNeedsUpdate = true;
    }
}

void GrassLayer::setDensity(float value)
{
    density = Core::ValueGuard::CheckFinite(value, "GrassLayer::setDensity");
}

void GrassLayer::setDensityMap(const Ogre::String& mapFile, int channel)
{
    // The stored filter goes along with the request, so one chosen while there was no map still
    // applies to the next.
    DensityMap::replace(densityMap, mapFile, channel, densityMapFilter);
}

void GrassLayer::setDensityMapFilter(int filter)
{
    // The check runs before the assignment, so a rejected filter changes neither the stored value
    // nor the map.
    densityMapFilter = checkedFilter(filter, "GrassLayer::setDensityMapFilter()");
    if (densityMap != nullptr)
        densityMap->setFilter(densityMapFilter);
}

void GrassLayer::setColorMap(const Ogre::String& mapFile, int channel)
{
    ColorMap::replace(colorMap, mapFile, channel, colorMapFilter);
}

void GrassLayer::setColorMapFilter(int filter)
{
    colorMapFilter = checkedFilter(filter, "GrassLayer::setColorMapFilter()");
    if (colorMap != nullptr)
        colorMap->setFilter(colorMapFilter);
}

void GrassLayer::setMapBounds(const TBounds& bounds)
{
    // All four edges are checked before anything is stored, so a check that throws leaves the old
    // bounds whole.
    for (Ogre::Real edge : { bounds.left, bounds.top, bounds.right, bounds.bottom })
        Core::ValueGuard::CheckFinite(edge, "GrassLayer::setMapBounds");
    mapBounds = bounds;
}

void GrassLayer::setRenderTechnique(int style, bool blendBase)
{
    checkedTechnique(style, "GrassLayer::setRenderTechnique()");
    // Style and blend both shape the program, so only a call that repeats both is skipped; going
    // from quads without blending to quads with it still raises the flag.
    if (renderTechnique == style && blend == blendBase)
        return;
    renderTechnique = style;
    blend = blendBase;
    shaderNeedsUpdate = true;
}

void GrassLayer::setFadeTechnique(int style)
{
    checkedTechnique(style, "GrassLayer::setFadeTechnique()");
    if (fadeTechnique == style)
        return;
    fadeTechnique = style;
    shaderNeedsUpdate = true;
}

void GrassLayer::setAnimationEnabled(bool enabled)
{
    // Whether blades sway is part of the program, while length, speed and distribution are not, so
    // those three setters leave the flag alone.
    if (animate == enabled)
        return;
    animate = enabled;
    shaderNeedsUpdate = true;
}

void GrassLayer::setSwayLength(float mag)
{
    animMag = Core::ValueGuard::CheckFinite(mag, "GrassLayer::setSwayLength");
}

void GrassLayer::setSwaySpeed(float speed)
{
    animSpeed = Core::ValueGuard::CheckFinite(speed, "GrassLayer::setSwaySpeed");
}

void GrassLayer::setSwayDistribution(float freq)
{
    animFreq = Core::ValueGuard::CheckFinite(freq, "GrassLayer::setSwayDistribution");
}

void GrassLayer::updateShaders()
{
    if (!shaderNeedsUpdate)
        return;
    // Without vertex programs the plain material draws, unfaded and still.
    if (!grassHasVertexPrograms())
    {
        // The flag is lowered here too, so the capability is not queried again until a setter
        // raises it.
        shaderNeedsUpdate = false;
        return;
    }
    // The fade range comes from the nearest band; without one there is none
    // to fade over, and the change stays pending until a band exists.
    if (geom->getDetailLevels().empty())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE,
                    "The grass vertex program needs a detail level to take its fade range from",
                    "GrassLayer::updateShaders()");
    // Lowered only after the band check, since the exception above has to leave the change pending
    // for a later call.
    shaderNeedsUpdate = false;
    // The far range is copied at this moment, from the level at the front of the list.
    const GrassProgramSettings settings = { animate, blend, renderTechnique, fadeTechnique, maxHeight,
                                            geom->getDetailLevels().front()->getFarRange() };
    // The current material is passed in and then replaced by the result, so the next change starts
    // from this result unless setMaterialName() is called in between.
    material = GrassProgram::material(material, settings);
}

void GrassLayer::advanceWave(float elapsed)
{
    // A speed of 1 advances half a turn per second, so a full sway cycle takes 2 seconds.
    waveCount += animSpeed * Ogre::Math::PI * elapsed;
    // One turn is taken off to keep the phase small: at speed 1, a phase of 6.2 after 0.1 seconds
    // becomes 6.514, which wraps to about 0.231.
    if (waveCount > Ogre::Math::TWO_PI)
        waveCount -= Ogre::Math::TWO_PI;
}

}
