#ifndef FORESTS_IMPOSTORPAGE_H
#define FORESTS_IMPOSTORPAGE_H

// The far page kind: every entity a loader gives the page is drawn as one
// camera-facing billboard whose picture is a cell of its kind's atlas
// (ImpostorTexture). The billboards of one kind form one batch; each frame
// the page turns all its batches to the atlas cell nearest the camera's
// viewing angle, one material switch per kind at most.

#include "graphics/vegetation/GeometryPage.h"

#include <OGRE/OgreString.h>

#include <map>
#include <memory>

namespace Ogre
{
class SceneManager;
}

namespace Forests
{

class ImpostorBatch;

/// The scene node an entity hangs from while its atlas renders.
constexpr const char* IMPOSTOR_RENDER_NODE = "ImpostorPage::renderNode";
/// The scene node carrying the camera that renders atlases.
constexpr const char* IMPOSTOR_CAMERA_NODE = "ImpostorPage::cameraNode";
/// The resource group of the atlases' render textures and cell materials.
constexpr const char* IMPOSTOR_RESOURCE_GROUP = "Impostors";

/// Cell materials test alpha against a threshold (no sorting needed).
constexpr int ALPHA_REJECT_IMPOSTOR = 0;
/// Cell materials blend by alpha and write no depth.
constexpr int ALPHA_BLEND_IMPOSTOR = 1;

class ImpostorPage : public GeometryPage
{
public:
    /// A page with no batches, centred at the origin.
    ImpostorPage();
    /// Deletes the batches; the last impostor page removes the shared render
    /// and camera nodes and the "Impostors" resource group.
    ~ImpostorPage() override;

    /// Takes the geometry's scene; the first impostor page makes the shared
    /// nodes atlases are rendered with and the "Impostors" resource group.
    void init(PagedGeometry* geom, const Ogre::Any& data) override;
    /// Starts a load of the region: no entities, centred on the region.
    void setRegion(Ogre::Real left, Ogre::Real top, Ogre::Real right, Ogre::Real bottom) override;
    /// Adds the entity's billboard to the batch of its kind (made, with its
    /// atlas, when missing).
    void addEntity(Ogre::Entity* ent, const Ogre::Vector3& position, const Ogre::Quaternion& rotation,
                   const Ogre::Vector3& scale, const Ogre::ColourValue& color) override;
    /// Settles the centre's height on the entities' average and builds every batch.
    void build() override;
    /// Clears every batch's billboards; the batches stay for the next load.
    void removeEntities() override;
    /// Passed to every batch's billboard set.
    void setFade(bool enabled, Ogre::Real visibleDist, Ogre::Real invisibleDist) override;
    /// Passed to every batch's billboard set.
    void setVisible(bool shown) override;
    /// Turns every batch to the atlas cell nearest the camera's viewing angle.
    void update() override;

    /// The scene the page draws in (null before init).
    Ogre::SceneManager* getSceneManager() const { return sceneMgr; }
    /// The paged geometry the page belongs to (null before init).
    PagedGeometry* getParentGeometry() const { return geom; }
    /// ALPHA_REJECT_IMPOSTOR or ALPHA_BLEND_IMPOSTOR.
    int getBlendingMode() const { return blendMode; }
    /// The page centre, its height the average base height of its entities.
    const Ogre::Vector3& getCenter() const { return center; }
    /// The entities added since the last setRegion or removeEntities.
    int getEntityCount() const { return aveCount; }
    /// The batches by entity key.
    const std::map<Ogre::String, std::unique_ptr<ImpostorBatch>>& getBatches() const { return impostorBatches; }
    /// The number of impostor pages in the process.
    static int getInstanceCount() { return selfInstances; }

private:
    // A batch enters itself into its page's map.
    friend class ImpostorBatch;

    Ogre::SceneManager* sceneMgr;
    PagedGeometry* geom;
    int blendMode;
    int aveCount;
    Ogre::Vector3 center;
    std::map<Ogre::String, std::unique_ptr<ImpostorBatch>> impostorBatches;

    static int selfInstances;
};

}

#endif
