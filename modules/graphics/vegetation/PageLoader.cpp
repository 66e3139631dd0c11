/*
 * Forwards entities to the page named by setGeometryPage, and detaches every paged geometry still
 * registered when the loader is destroyed.
 */
#include "graphics/vegetation/PageLoader.h"

#include "graphics/vegetation/GeometryPage.h"
#include "graphics/vegetation/PagedGeometry.h"

#include <algorithm>

namespace Forests
{

PageLoader::PageLoader() : geomPage(nullptr) {}

PageLoader::~PageLoader()
{
    // Each paged geometry takes itself off the list as it lets go.
    while (!users.empty())
        users.back()->setPageLoader(nullptr);
    ReleaseTorvaneAPIInterface();
}

bool PageLoader::isUsedBy(const PagedGeometry* geom) const
{
    return std::find(users.begin(), users.end(), geom) != users.end();
}

void PageLoader::unloadPage(PageDescription&) {}

void PageLoader::frameUpdate() {}

void PageLoader::addEntity(Ogre::Entity* ent, const Ogre::Vector3& position, const Ogre::Quaternion& rotation,
                           const Ogre::Vector3& scale, const Ogre::ColourValue& color)
{
    // The page is used without a null test, so loaders may call this only while a page set through
    // setGeometryPage is being loaded.
    geomPage->addEntity(ent, position, rotation, scale, color);
    geomPage->addEntityToBoundingBox(ent, position, rotation, scale);
}

}  // namespace Forests
