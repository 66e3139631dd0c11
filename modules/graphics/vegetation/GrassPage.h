#ifndef FORESTS_GRASSPAGE_H
#define FORESTS_GRASSPAGE_H

// The page kind of a grass band: it shows the meshes a grass loader grew
// for it, one entity under its own scene node per layer. Grass fades in its
// vertex program, so the page itself never fades.

#include "graphics/vegetation/GeometryPage.h"

#include <vector>

namespace Ogre
{
class SceneManager;
class SceneNode;
}

namespace Forests
{

class GrassPage : public GeometryPage
{
public:
    /// A page of no scene until init.
    GrassPage();
    /// Destroys the entities and nodes the page made.
    ~GrassPage() override;

    /// Takes the paged geometry's scene manager and root node.
    void init(PagedGeometry* geom, const Ogre::Any& data) override;
    /// Shows a copy of the entity (no shadows, its render queue group) under
    /// a new node at position; rotation, scale and colour are not used.
    void addEntity(Ogre::Entity* entity, const Ogre::Vector3& position, const Ogre::Quaternion& rotation,
                   const Ogre::Vector3& scale, const Ogre::ColourValue& color) override;
    /// Destroys every entity copy and its node.
    void removeEntities() override;
    /// Does nothing: the vertex program fades grass.
    void setFade(bool enabled, Ogre::Real visibleDist, Ogre::Real invisibleDist) override;
    /// Shows or hides every node and what hangs from it.
    void setVisible(bool show) override;

    /// The nodes the page made, one per entity copy.
    const std::vector<Ogre::SceneNode*>& getNodes() const { return nodeList; }

private:
    Ogre::SceneManager* sceneMgr;
    Ogre::SceneNode* rootNode;
    std::vector<Ogre::SceneNode*> nodeList;
};

}

#endif
