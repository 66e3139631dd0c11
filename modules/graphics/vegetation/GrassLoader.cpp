/*
 * Grows grass one page at a time and takes it away again. A load works out how many positions each
 * layer may scatter, seeds the C random generator, then for each layer picks positions, has
 * GrassMeshBuilder make a mesh of them and hands it over through a short-lived entity. The page's
 * user data then points at a mesh list owned by pageMeshes, and unloading looks the list up by
 * that pointer. Per-frame work is separate: it advances the wind and writes it to the materials.
 */
#include "graphics/vegetation/GrassLoader.h"

#include "graphics/bridge/ValueLimits.h"
#include "graphics/vegetation/DensityMap.h"
#include "graphics/vegetation/GeometryPage.h"
#include "graphics/vegetation/GrassLayer.h"
#include "graphics/vegetation/GrassMeshBuilder.h"
#include "graphics/vegetation/PagedGeometry.h"

#include <Core/ValueGuard.h>

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreGpuProgramParams.h>
#include <OGRE/OgreMath.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreRenderQueue.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreTechnique.h>

#include <climits>
#include <cmath>
#include <cstdlib>

namespace Forests
{

namespace
{

/// "GrassLDR" and the next number of the process: the names of the
/// loaders' meshes and of the entities that hand them to pages.
Ogre::String grassLoaderName()
{
    static unsigned long counter = 0;
    return "GrassLDR" + std::to_string(++counter);
}

/// The index modulo 65535 as a C remainder (keeping its sign), in 16 bits.
unsigned int grassSeedComponent(int index)
{
    // -1 gives 65535, -2 gives 65534 and 65535 gives 0, so indices far apart can share a value.
    return static_cast<unsigned int>(index % 65535) & 0xFFFFu;
}

}

GrassLoader::GrassLoader(PagedGeometry* geometry)
    : heightFunction(nullptr), heightFunctionUserData(nullptr), geom(geometry), renderQueue(Ogre::RENDER_QUEUE_6),
      densityFactor(1.0f), windDir(Ogre::Vector3::UNIT_X), lastTime(0)
{
    windTimer.reset();
}

GrassLoader::~GrassLoader()
{
    layerList.clear();
    // Pages still loaded keep their entity copies, which hold the meshes
    // alive; only the manager's hold goes.
    for (const auto& entry : pageMeshes)
        removeMeshes(*entry.second);
    pageMeshes.clear();
}

GrassLayer* GrassLoader::addLayer(const Ogre::String& material)
{
    // Held here until it is in the list, so a throw from setMaterialName deletes the layer. The
    // returned pointer stays good when the vector grows, since only the owning pointers move.
    std::unique_ptr<GrassLayer> layer(new GrassLayer(geom, this));
    layer->setMaterialName(material);
    layerList.push_back(std::move(layer));
    return layerList.back().get();
}

void GrassLoader::setWindDirection(const Ogre::Vector3& dir)
{
    for (Ogre::Real part : { dir.x, dir.y, dir.z })
        Core::ValueGuard::CheckFinite(part, "GrassLoader::setWindDirection");
    // Stored as given, not normalised: its length scales the sway. A check that throws leaves the
    // old direction in place.
    windDir = dir;
}

void GrassLoader::setDensityFactor(float density)
{
    densityFactor = Core::ValueGuard::CheckFinite(density, "GrassLoader::setDensityFactor");
}

void GrassLoader::setHeightFunction(THeightFunction function, void* userData)
{
    heightFunction = function;
    heightFunctionUserData = userData;
}

float GrassLoader::getHeightAt(float x, float z) const
{
    return heightFunction != nullptr ? heightFunction(x, z, heightFunctionUserData) : 0.0f;
}

unsigned int GrassLoader::pageSeed(int xIndex, int zIndex)
{
    return grassSeedComponent(xIndex) * 65536u + grassSeedComponent(zIndex);
}

void GrassLoader::seedPage(int xIndex, int zIndex)
{
    std::srand(pageSeed(xIndex, zIndex));
}

std::size_t GrassLoader::candidateCount(const GrassLayer& layer, const PageDescription& page) const
{
    // In double, so that 0.01 blades a unit over 100 x 100 truncate to 99.
    const double product = static_cast<double>(layer.getDensity()) * densityFactor *
                           (page.bounds.right - page.bounds.left) * (page.bounds.bottom - page.bounds.top);
    // A negative density grows nothing rather than wrapping to a huge count.
    if (!(product > 0))
        return 0;
    // A double too large for the conversion becomes LLONG_MAX and is left to the limit check.
    // Otherwise the fraction is dropped: density 0.25, factor 0.5 and a 30 x 30 page give 112.5,
    // so 112.
    const long long wide = product < static_cast<double>(LLONG_MAX) ? static_cast<long long>(product) : LLONG_MAX;
    return static_cast<std::size_t>(
        Core::ValueGuard::CheckCount(wide, Prismane::Limits::kMaxGrassCandidates, "GrassLoader::loadPage"));
}

void GrassLoader::loadPage(PageDescription& page)
{
    // Every count is checked before anything is made, so a refused page is
    // left empty rather than half grown.
    std::vector<std::size_t> counts;
    for (const auto& layer : layerList)
        counts.push_back(candidateCount(*layer, page));

    // Seeded once for the page, not per layer: each layer goes on from where the one before
    // stopped, so a changed count or a reordered list also changes the blades of later layers.
    seedPage(page.xIndex, page.zIndex);
    std::unique_ptr<TMeshList> owned(new TMeshList);
    TMeshList& meshes = *owned;
    try
    {
        for (std::size_t i = 0; i < layerList.size(); ++i)
            growLayer(*layerList[i], page, counts[i], meshes);
    }
    catch (...)
    {
        // Entities of layers that had already succeeded go first, then their meshes. A mesh whose
        // build failed is not in the list; the builder has removed it itself.
        if (GeometryPage* target = getGeometryPage())
        {
            target->removeEntities();
            target->clearBoundingBox();
        }
        removeMeshes(meshes);
        throw;
    }
    page.userData = owned.get();
    // The move takes effect in the assignment, after owned.get() has given the key, so the key is
    // not null. A page where nothing grew is entered too, with an empty list.
    pageMeshes[owned.get()] = std::move(owned);
}

void GrassLoader::growLayer(const GrassLayer& layer, const PageDescription& page, std::size_t count,
                            TMeshList& meshes)
{
    // Sized for every candidate: the buffers can only be made once the
    // kept number is known.
    std::vector<float> positions(count * 2);
    const std::size_t kept = layer.getDensityMap() != nullptr ? placeByDensity(layer, page, positions, count)
                                                               : placeUniform(layer, page, positions, count);
    // With no blade the builder's height range would still be infinite and its buffers empty, so
    // no mesh is made.
    if (kept == 0)
        return;
    GrassMeshBuilder builder(layer, *this, page);
    meshes.push_back(builder.build(grassLoaderName(), positions, kept));
    showMesh(meshes.back(), page);
}

std::size_t GrassLoader::placeUniform(const GrassLayer& layer, const PageDescription& page,
                                      std::vector<float>& positions, std::size_t count) const
{
    // With a colour map, grass grows only where the map lies.
    const bool clip = layer.getColorMap() != nullptr;
    const TBounds& map = layer.getMapBounds();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        const float x = Ogre::Math::RangeRandom(page.bounds.left, page.bounds.right);
        const float z = Ogre::Math::RangeRandom(page.bounds.top, page.bounds.bottom);
        // A rejected candidate is not replaced, so the density inside the map stays the same when
        // the map covers just part of the page. Survivors are packed at the front as x, z pairs.
        if (clip && !(x >= map.left && x <= map.right && z >= map.top && z <= map.bottom))
            continue;
        positions[2 * kept] = x;
        positions[2 * kept + 1] = z;
        ++kept;
    }
    return kept;
}

std::size_t GrassLoader::placeByDensity(const GrassLayer& layer, const PageDescription& page,
                                        std::vector<float>& positions, std::size_t count) const
{
    const DensityMap& map = *layer.getDensityMap();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        const float x = Ogre::Math::RangeRandom(page.bounds.left, page.bounds.right);
        const float z = Ogre::Math::RangeRandom(page.bounds.top, page.bounds.bottom);
        const float r = Ogre::Math::UnitRandom();
        // Keeps a share of the candidates close to the local density: at 0.3 a draw of 0.2 keeps
        // the blade and 0.6 drops it, and at 0 none is kept.
        if (!(map.getDensityAt(x, z, layer.getMapBounds()) > r))
            continue;
        positions[2 * kept] = x;
        positions[2 * kept + 1] = z;
        ++kept;
    }
    return kept;
}

void GrassLoader::showMesh(const Ogre::MeshPtr& mesh, const PageDescription& page)
{
    Ogre::SceneManager* scene = geom->getSceneManager();
    Ogre::Entity* entity = scene->createEntity(grassLoaderName(), mesh->getName());
    entity->setRenderQueueGroup(renderQueue);
    entity->setCastShadows(false);
    // The page keeps its own copy; this one only hands the mesh over.
    try
    {
        // The builder writes x and z relative to the page centre, so the entity has to stand
        // there.
        addEntity(entity, page.centerPoint, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE);
    }
    catch (...)
    {
        scene->destroyEntity(entity);
        throw;
    }
    scene->destroyEntity(entity);
}

void GrassLoader::removeMeshes(const TMeshList& meshes) const
{
    for (const Ogre::MeshPtr& mesh : meshes)
        Ogre::MeshManager::getSingleton().remove(mesh->getName(), mesh->getGroup());
}

void GrassLoader::unloadPage(PageDescription& page)
{
    // The pointer is compared but not followed, so null, a second unload or another loader's list
    // finds nothing and the page is left as it is.
    const auto found = pageMeshes.find(static_cast<const TMeshList*>(page.userData));
    if (found == pageMeshes.end())
        return;
    removeMeshes(*found->second);
    pageMeshes.erase(found);
    page.userData = nullptr;
}

void GrassLoader::frameUpdate()
{
    const unsigned long now = windTimer.getMilliseconds();
    // In seconds, so 16 ms gives 0.016. Time is taken whether or not a layer is animated, so one
    // switched on later moves on by a single frame and not by the whole pause.
    const float elapsed = (now - lastTime) / 1000.0f;
    lastTime = now;
    for (const auto& layer : layerList)
    {
        layer->updateShaders();
        if (layer->isAnimationEnabled())
        {
            layer->advanceWave(elapsed);
            setWindParameters(*layer);
        }
    }
}

void GrassLoader::setWindParameters(GrassLayer& layer) const
{
    const Ogre::MaterialPtr& material = layer.getMaterial();
    // The plain material of a render system without vertex programs has no
    // wind constants to set.
    if (!material || material->getNumTechniques() == 0 || material->getTechnique(0)->getNumPasses() == 0 ||
        !material->getTechnique(0)->getPass(0)->hasVertexProgram())
        return;
    Ogre::GpuProgramParametersSharedPtr params = material->getTechnique(0)->getPass(0)->getVertexProgramParameters();
    // Holds the layer's wave count rather than the clock. Nothing is written here while a layer's
    // animation is off.
    params->setNamedConstant("time", layer.getWaveCount());
    params->setNamedConstant("frequency", layer.getSwayDistribution());
    const Ogre::Vector3 direction = windDir * layer.getSwayLength();
    params->setNamedConstant("direction", Ogre::Vector4(direction.x, direction.y, direction.z, 0));
}

}
