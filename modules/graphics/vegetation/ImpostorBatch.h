#ifndef FORESTS_IMPOSTORBATCH_H
#define FORESTS_IMPOSTORBATCH_H

// The billboards of one entity kind on one impostor page: a static
// billboard set over the kind's atlas and the atlas cell it shows now.

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <memory>

namespace Ogre
{
class Entity;
}

namespace Forests
{

class ImpostorPage;
class ImpostorTexture;
class StaticBillboardSet;

/// Where a billboard's origin sits on its quad.
constexpr Ogre::BillboardOrigin IMPOSTOR_ORIGIN = Ogre::BBO_CENTER;

class ImpostorBatch : public CTorvaneAPIInterface
{
public:
    /// The page's batch of the entity's kind, made and entered into the
    /// page's batches when missing.
    static ImpostorBatch* getBatch(ImpostorPage* group, Ogre::Entity* entity);

    /// A batch of the entity's kind on the page, over the kind's atlas,
    /// showing the cell of pitch 0 and yaw 0.
    ImpostorBatch(ImpostorPage* group, Ogre::Entity* entity);
    /// Deletes the billboard set and ends the batch's use of the atlas.
    ~ImpostorBatch();
    ImpostorBatch(const ImpostorBatch&) = delete;
    ImpostorBatch& operator=(const ImpostorBatch&) = delete;

    /// BBO_CENTER or BBO_BOTTOM_CENTER; moves the billboards' anchor to match.
    void setBillboardOrigin(Ogre::BillboardOrigin origin);
    /// Adds the billboard of one entity placed so; shown after the set's build.
    void addBillboard(const Ogre::Vector3& position, const Ogre::Quaternion& rotation, const Ogre::Vector3& scale,
                      const Ogre::ColourValue& color = Ogre::ColourValue::White);
    /// Shows the atlas cell nearest the viewing angle (degrees); switches
    /// material only when the cell changes.
    void setAngle(float pitchDeg, float yawDeg);

    /// The billboard set the batch draws with.
    StaticBillboardSet* getBillboardSet() const { return bbset.get(); }
    /// The kind's atlas.
    ImpostorTexture* getTexture() const { return tex; }
    /// The atlas row shown; 0xFFFF before the first choice.
    Ogre::uint16 getPitchIndex() const { return pitchIndex; }
    /// The atlas column shown; 0xFFFF before the first choice.
    Ogre::uint16 getYawIndex() const { return yawIndex; }

private:
    ImpostorTexture* tex;
    std::unique_ptr<StaticBillboardSet> bbset;
    Ogre::Vector3 entityBBCenter;
    ImpostorPage* igroup;
    Ogre::uint16 pitchIndex;
    Ogre::uint16 yawIndex;
};

}

#endif
