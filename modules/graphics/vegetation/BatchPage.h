#ifndef FORESTS_BATCHPAGE_H
#define FORESTS_BATCHPAGE_H

// The page kind of the near bands of trees and bushes: every entity the
// loader gives the page is merged into one batched geometry. Asked to fade,
// the page swaps its sub-batches' materials for generated copies whose
// vertex program fades the geometry out between two camera distances; the
// programs and copies are shared with every page of the same format,
// material and distances.

#include "graphics/vegetation/GeometryPage.h"

#include <OGRE/OgreMaterial.h>

#include <memory>
#include <vector>

namespace Ogre
{
class SceneManager;
}

namespace Forests
{

class BatchedGeometry;

class BatchPage : public GeometryPage
{
public:
    /// An empty page, to be initialised by its detail level.
    BatchPage();
    /// Deletes the batched geometry and lets go of the unfaded materials.
    ~BatchPage() override;

    /// Takes the LOD level from data (an int, 0 when empty) and makes the batch.
    void init(PagedGeometry* geom, const Ogre::Any& data) override;
    /// Batches ent, or its manual LOD level for the page's LOD level.
    void addEntity(Ogre::Entity* ent, const Ogre::Vector3& position, const Ogre::Quaternion& rotation,
                   const Ogre::Vector3& scale, const Ogre::ColourValue& color) override;
    /// Builds the batch, records its materials as the unfaded ones and applies the fade state.
    void build() override;
    /// Empties the batch; fade off.
    void removeEntities() override;
    /// Switches fading (where vertex programs run) and regenerates the materials.
    void setFade(bool enabled, Ogre::Real visibleDist, Ogre::Real invisibleDist) override;
    /// Shows or hides the batch.
    void setVisible(bool shown) override;
    /// The batch's bounds.
    const Ogre::AxisAlignedBox& getBoundingBox() override;
    /// Does nothing: the page's true bounds only grow while it lives.
    void clearBoundingBox() override;

    /// Gives every sub-batch the generated material of its format and the fade state.
    virtual void _updateShaders();

    /// The merged geometry, null before init.
    BatchedGeometry* getBatchedGeometry() const { return batch.get(); }
    /// The sub-batches' own materials as build found them, in map order.
    const std::vector<Ogre::MaterialPtr>& getUnfadedMaterials() const { return unfadedMaterials; }
    /// Whether the render system runs vertex programs (read at init).
    bool areShadersSupported() const { return shadersSupported; }
    /// The manual LOD level batched in place of entities (0: the entities themselves).
    int getLodLevel() const { return mLODLevel; }

protected:
    /// What the two page kinds' programs and parameters differ in.
    enum class Kind
    {
        plain,
        wind
    };

    /// init's work, with the batch the page kind made for geom.
    void setUp(PagedGeometry* geom, const Ogre::Any& data, std::unique_ptr<BatchedGeometry> made);
    /// _updateShaders' work for the page kind.
    void updateShaders(Kind kind);

private:
    Ogre::MaterialPtr fadeMaterialOf(const Ogre::MaterialPtr& unfaded, const std::string& programName, bool lit,
                                     Kind kind) const;
    void setPassParameters(Ogre::Pass& pass, bool lit, Kind kind) const;

    bool fadeEnabled = false;
    bool shadersSupported = false;
    Ogre::Real visibleDist = 0;
    Ogre::Real invisibleDist = 0;
    std::vector<Ogre::MaterialPtr> unfadedMaterials;
    Ogre::SceneManager* sceneMgr = nullptr;
    std::unique_ptr<BatchedGeometry> batch;
    int mLODLevel = 0;
};

}  // namespace Forests

#endif
