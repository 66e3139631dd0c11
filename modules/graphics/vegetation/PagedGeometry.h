#ifndef FORESTS_PAGEDGEOMETRY_H
#define FORESTS_PAGEDGEOMETRY_H

// Very many plants around one camera without all of them in the scene: the
// ground plane is cut into square pages, and each detail level (nearest band
// first) keeps a grid of pages of one kind that load, fade, show, hide and
// unload as the camera moves. What stands on a page is the page loader's
// business; how it is drawn is the page kind's.

#include "graphics/vegetation/DetailLevel.h"

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <OGRE/OgreAny.h>
#include <OGRE/OgreCommon.h>
#include <OGRE/OgreString.h>
#include <OGRE/OgreTimer.h>
#include <OGRE/OgreVector.h>

#include <map>
#include <memory>
#include <vector>

namespace Ogre
{
class Camera;
class SceneManager;
class SceneNode;
}

namespace Forests
{

class PageLoader;

class PagedGeometry : public CTorvaneAPIInterface
{
public:
    /// A paged geometry in infinite mode, without detail levels or loader,
    /// seen through cam (may be null: its scene is then taken from the first
    /// camera set). Throws when pageSize is not a positive finite number.
    PagedGeometry(Ogre::Camera* cam = nullptr, Ogre::Real size = 100);
    /// Removes every detail level (the loader is not deleted; it is only
    /// let go of), then releases the back-link.
    ~PagedGeometry();
    PagedGeometry(const PagedGeometry&) = delete;
    PagedGeometry& operator=(const PagedGeometry&) = delete;

    /// Makes cam the current camera; null only clears the camera. Setting the
    /// previous camera again swaps back without a jump in the measured speed.
    /// Throws (code 2) for a camera of another scene manager.
    void setCamera(Ogre::Camera* cam);
    /// The current camera, or null.
    Ogre::Camera* getCamera() const { return sceneCam; }

    /// Sets the side of every page; throws (code 0) while detail levels exist.
    void setPageSize(Ogre::Real size);
    /// The side of every page in world units.
    Ogre::Real getPageSize() const { return pageSize; }

    /// Lets the grids follow the camera without bounds; throws (code 0)
    /// while detail levels exist.
    void setInfinite();
    /// Confines the pages to a square; throws (code 0) while detail levels
    /// exist, (code 2) for bounds that are not square or not positive.
    void setBounds(const Ogre::TRect<Ogre::Real>& newBounds);
    /// The bounds; all zero in infinite mode.
    const Ogre::TRect<Ogre::Real>& getBounds() const { return pageBounds; }

    /// Adds the band beyond the last one out to maxRange, drawn by pages of
    /// PageType (each initialised with data), fading over transitionLength
    /// beyond maxRange where the render system has vertex programs. Throws
    /// (code 1) unless maxRange lies beyond the last band; nothing changes then.
    template <class PageType>
    DetailLevel* addDetailLevel(Ogre::Real maxRange, Ogre::Real transitionLength = 0,
                                const Ogre::Any& data = Ogre::Any())
    {
        DetailLevel* level = appendDetailLevel(maxRange, transitionLength);
        try
        {
            level->initPages<PageType>(pageBounds, data);
        }
        catch (...)
        {
            discardLastDetailLevel();
            throw;
        }
        return level;
    }
    /// Destroys every detail level and its pages.
    void removeDetailLevels();
    /// The detail levels, nearest band first.
    const std::vector<std::unique_ptr<DetailLevel>>& getDetailLevels() const { return managerList; }

    /// Sets the loader that fills pages (not owned; may be null). Pages loaded
    /// by the loader before stay as they are.
    void setPageLoader(PageLoader* loader);
    /// The loader, or null.
    PageLoader* getPageLoader() const { return pageLoader; }

    /// Shows or hides every page from the next update on.
    void setVisible(bool allowed) { geometryAllowedVisible = allowed; }
    /// Whether pages may show.
    bool getVisible() const { return geometryAllowedVisible; }
    /// The scene the pages live in, or null before the first camera.
    Ogre::SceneManager* getSceneManager() const { return sceneMgr; }
    /// The node page kinds hang their nodes from: the scene's root node.
    Ogre::SceneNode* getSceneNode() const { return rootNode; }

    /// The per-frame step: measures the camera's movement and updates every
    /// detail level. Exceptions of loaders and pages pass to the caller.
    void update();

    /// Unloads every loaded page of every level.
    void reloadGeometry();
    /// Unloads the pages under point, so they load afresh.
    void reloadGeometryPage(const Ogre::Vector3& point);
    /// Unloads the pages whose centres lie within radius of center.
    void reloadGeometryPages(const Ogre::Vector3& center, Ogre::Real radius);
    /// Unloads the pages over area (in either corner order).
    void reloadGeometryPages(const Ogre::TRect<Ogre::Real>& area);
    /// Loads every page that may show near area now and pins it against expiry.
    void preloadGeometry(const Ogre::TRect<Ogre::Real>& area);
    /// Pins every page of every level against expiry.
    void resetPreloadedGeometry();

    /// Stores a named value that page kinds read.
    void setCustomParam(const Ogre::String& paramName, float paramValue);
    /// Stores a value named after an entity and a parameter.
    void setCustomParam(const Ogre::String& entity, const Ogre::String& paramName, float paramValue);
    /// The named value, or defaultParamValue when none is stored.
    float getCustomParam(const Ogre::String& paramName, float defaultParamValue) const;
    /// The entity's value, or defaultParamValue when none is stored.
    float getCustomParam(const Ogre::String& entity, const Ogre::String& paramName, float defaultParamValue) const;

private:
    /// Marks the levels as being walked, so a callback that removes them only
    /// retires them until the walk ends.
    class WalkScope;

    DetailLevel* appendDetailLevel(Ogre::Real maxRange, Ogre::Real transitionLength);
    void discardLastDetailLevel();
    void refuseWhileDetailLevels(const char* operation) const;
    static bool transitionsSupported();
    template <class Operation>
    void forEachDetailLevel(const Operation& operation);

    Ogre::SceneManager* sceneMgr;
    Ogre::SceneNode* rootNode;
    bool geometryAllowedVisible;
    Ogre::Camera* sceneCam;
    Ogre::Vector3 oldCamPos;
    Ogre::Camera* lastSceneCam;
    Ogre::Vector3 lastOldCamPos;
    std::vector<std::unique_ptr<DetailLevel>> managerList;
    PageLoader* pageLoader;
    Ogre::TRect<Ogre::Real> pageBounds;
    Ogre::Real pageSize;
    Ogre::Timer timer;
    unsigned long lastTime;
    std::map<Ogre::String, float> customParams;
    // Levels removed while being walked, destroyed when the walk ends.
    std::vector<std::unique_ptr<DetailLevel>> retiredLevels;
    int walkDepth;
};

}  // namespace Forests

#endif
