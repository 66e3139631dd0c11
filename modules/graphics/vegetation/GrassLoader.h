#ifndef FORESTS_GRASSLOADER_H
#define FORESTS_GRASSLOADER_H

// The page loader of grass: nothing is stored per blade. Every time a page
// comes into range each layer grows it afresh from its rules and a random
// generator seeded from the page's indices, so a page always grows the same
// grass: one mesh per layer holding all its blades on the page, shown by an
// entity of the page. Each frame the loader brings every layer's vertex
// program up to date and moves its wind on.

#include "graphics/vegetation/PageLoader.h"

#include <OGRE/OgreMesh.h>
#include <OGRE/OgreString.h>
#include <OGRE/OgreTimer.h>
#include <OGRE/OgreVector.h>

#include <map>
#include <memory>
#include <vector>

namespace Forests
{

class GrassLayer;
class PagedGeometry;

class GrassLoader : public PageLoader
{
public:
    /// The ground height at (x, z), given the user data set with the function.
    typedef float (*THeightFunction)(float x, float z, void* userData);
    /// The meshes the loader built for one page, one per layer that grew there.
    typedef std::vector<Ogre::MeshPtr> TMeshList;

    /// A loader of no layers for the paged geometry (not owned), on flat
    /// ground at height 0, wind along x.
    explicit GrassLoader(PagedGeometry* geom);
    /// Deletes every layer and removes the meshes of pages still loaded,
    /// then leaves every paged geometry using it.
    ~GrassLoader() override;

    /// A new layer drawing with the named material, last in the list; throws
    /// (code 2) when there is no such material, adding nothing.
    GrassLayer* addLayer(const Ogre::String& material);
    /// The layers in the order they were added.
    const std::vector<std::unique_ptr<GrassLayer>>& getLayerList() const { return layerList; }

    /// Sets the direction blade tips sway in.
    void setWindDirection(const Ogre::Vector3& dir);
    /// The direction blade tips sway in.
    const Ogre::Vector3& getWindDirection() const { return windDir; }
    /// Sets the factor every layer's density is multiplied by.
    void setDensityFactor(float density);
    /// The factor every layer's density is multiplied by.
    float getDensityFactor() const { return densityFactor; }
    /// Sets the ground under the grass (null: flat at 0) and its user data.
    void setHeightFunction(THeightFunction function, void* userData = nullptr);
    /// The ground function, or null.
    THeightFunction getHeightFunction() const { return heightFunction; }
    /// The ground height at (x, z): 0 without a ground function.
    float getHeightAt(float x, float z) const;
    /// The render queue group of the grass entities.
    Ogre::uint8 getRenderQueueGroup() const { return renderQueue; }

    /// Grows every layer on the page: the page takes one entity per layer
    /// that kept any blade, and its user data becomes the list of meshes.
    /// Throws when a layer would scatter more than kMaxGrassCandidates
    /// blades on the page; the page then holds nothing.
    void loadPage(PageDescription& page) override;
    /// Removes the meshes the page's load made.
    void unloadPage(PageDescription& page) override;
    /// Updates every layer's vertex program and moves the wind on by the
    /// time since the last frame.
    void frameUpdate() override;

    /// The number of candidate positions a layer scatters over the page:
    /// density x density factor x page area, truncated; 0 when that is not
    /// positive.
    std::size_t candidateCount(const GrassLayer& layer, const PageDescription& page) const;
    /// Seeds the C random generator from the page's indices, each taken
    /// modulo 65535 in 16 bits.
    static void seedPage(int xIndex, int zIndex);
    /// The seed seedPage uses.
    static unsigned int pageSeed(int xIndex, int zIndex);

private:
    std::size_t placeUniform(const GrassLayer& layer, const PageDescription& page, std::vector<float>& positions,
                             std::size_t count) const;
    std::size_t placeByDensity(const GrassLayer& layer, const PageDescription& page, std::vector<float>& positions,
                               std::size_t count) const;
    void growLayer(const GrassLayer& layer, const PageDescription& page, std::size_t count, TMeshList& meshes);
    void showMesh(const Ogre::MeshPtr& mesh, const PageDescription& page);
    void removeMeshes(const TMeshList& meshes) const;
    void setWindParameters(GrassLayer& layer) const;

    std::vector<std::unique_ptr<GrassLayer>> layerList;
    THeightFunction heightFunction;
    void* heightFunctionUserData;
    PagedGeometry* geom;
    Ogre::uint8 renderQueue;
    float densityFactor;
    Ogre::Timer windTimer;
    Ogre::Vector3 windDir;
    unsigned long lastTime;
    // Every page's mesh list, owned here: a page's user data names one.
    // Only lists found here are unloaded, so a page that outlived its loader
    // is never handed to another.
    std::map<const TMeshList*, std::unique_ptr<TMeshList>> pageMeshes;
};

}

#endif
