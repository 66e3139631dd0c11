/*
 * Keeps the billboards of one entity kind on a page and picks which atlas cell they show. The view
 * angle and the entity's own turn are handled apart: setAngle swaps the material of the whole set,
 * while addBillboard stores a column shift per billboard. A batch holds one counted use of its
 * atlas from construction to destruction, and its billboard set must go before that use is given
 * back.
 */
#include "graphics/vegetation/ImpostorBatch.h"

#include "graphics/vegetation/ImpostorPage.h"
#include "graphics/vegetation/ImpostorTexture.h"
#include "graphics/vegetation/PagedGeometry.h"
#include "graphics/vegetation/StaticBillboardSet.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMath.h>

#include <algorithm>
#include <cmath>

namespace Forests
{

ImpostorBatch* ImpostorBatch::getBatch(ImpostorPage* group, Ogre::Entity* entity)
{
    const Ogre::String key = ImpostorTexture::getEntityKey(entity);
    // The lookup itself inserts an empty slot, which is why a failed construction has to erase it
    // again.
    std::unique_ptr<ImpostorBatch>& batch = group->impostorBatches[key];
    if (!batch)
    {
        try
        {
            batch.reset(new ImpostorBatch(group, entity));
        }
        catch (...)
        {
            // No empty slot may stay behind for build and update to walk.
            group->impostorBatches.erase(key);
            throw;
        }
    }
    return batch.get();
}

ImpostorBatch::ImpostorBatch(ImpostorPage* group, Ogre::Entity* entity)
    : tex(nullptr), entityBBCenter(Ogre::Vector3::ZERO), igroup(group), pitchIndex(0xFFFF), yawIndex(0xFFFF)
{
    tex = ImpostorTexture::getTexture(group, entity);
    try
    {
        bbset.reset(new StaticBillboardSet(group->getSceneManager(), group->getParentGeometry()->getSceneNode(),
                                           BB_METHOD_ACCELERATED));
        bbset->setTextureStacksAndSlices(IMPOSTOR_PITCH_ANGLES, IMPOSTOR_YAW_ANGLES);
        setBillboardOrigin(IMPOSTOR_ORIGIN);
        // The indices start at 0xFFFF, which matches no cell, so this call gets past the unchanged
        // test and sets the first material.
        setAngle(0, 0);
    }
    catch (...)
    {
        // The destructor does not run for a constructor that throws, so the atlas use taken above
        // is released here.
        bbset.reset();
        ImpostorTexture::removeTexture(tex);
        throw;
    }
}

ImpostorBatch::~ImpostorBatch()
{
    // The set draws with a material owned by the atlas, and releasing the last use deletes the
    // atlas.
    bbset.reset();
    ImpostorTexture::removeTexture(tex);
}

void ImpostorBatch::setBillboardOrigin(Ogre::BillboardOrigin origin)
{
    bbset->setBillboardOrigin(origin);
    const Ogre::Vector3& center = tex->getEntityCenter();
    // For a bottom origin the anchor drops by the radius, half the quad's unscaled height: a
    // centre at y 3 with radius 5 gives -2. Billboards added earlier keep their old anchor.
    if (origin == Ogre::BBO_CENTER)
        entityBBCenter = center;
    else
        entityBBCenter = Ogre::Vector3(center.x, center.y - tex->getEntityRadius(), center.z);
}

void ImpostorBatch::addBillboard(const Ogre::Vector3& position, const Ogre::Quaternion& rotation,
                                 const Ogre::Vector3& scale, const Ogre::ColourValue& color)
{
    // The entity's own yaw shifts the atlas column, so a turned tree shows
    // its turned side.
    const Ogre::Vector3 zVector = rotation * Ogre::Vector3::UNIT_Z;
    float degrees = Ogre::Math::ATan2(zVector.x, zVector.z).valueDegrees();
    if (degrees < 0)
        degrees += 360;
    // With 8 columns, a yaw of 90 gives n = 2 and column 6. A yaw of 350 rounds to n = 8, which
    // becomes column 0.
    const int n = static_cast<int>(IMPOSTOR_YAW_ANGLES * (degrees / 360.0f) + 0.5f);
    const Ogre::uint16 uIndex = static_cast<Ogre::uint16>((IMPOSTOR_YAW_ANGLES - n) % IMPOSTOR_YAW_ANGLES);

    const float diameter = tex->getEntityDiameter();
    // One quad has a single width, so the x and z scales are averaged: a scale of (1, 2, 3) makes
    // it two diameters wide and two high.
    bbset->createBillboard(position + (rotation * entityBBCenter) * scale, diameter * 0.5f * (scale.x + scale.z),
                           diameter * scale.y, color, uIndex, 0);
}

void ImpostorBatch::setAngle(float pitchDeg, float yawDeg)
{
    // Beyond a full turn (never from a camera) the angle wraps first, so the
    // column always lies in the atlas.
    yawDeg = std::isfinite(yawDeg) ? std::fmod(yawDeg, 360.0f) : 0.0f;
    int newPitchIndex = 0;
    // Truncated, not rounded: with 4 rows, 20 degrees gives 1.19 and so row 1, while 67.5 or more
    // is held to row 3. Level, negative and NaN pitches keep row 0.
    if (pitchDeg > 0)
        newPitchIndex = std::min(static_cast<int>(IMPOSTOR_PITCH_ANGLES * (pitchDeg / 67.5f)),
                                 IMPOSTOR_PITCH_ANGLES - 1);
    // Rounded to the nearest column; C's remainder keeps the sign, and the
    // shift by a full turn keeps negative yaws at or above zero.
    const float turns = IMPOSTOR_YAW_ANGLES * (yawDeg / 360.0f);
    int newYawIndex = yawDeg > 0 ? static_cast<int>(turns + 0.5f)
                                 : static_cast<int>(turns + IMPOSTOR_YAW_ANGLES + 0.5f);
    // Rounding can land one past the last column: with 8 columns, yaws of 350 and -10 both reach 8
    // and wrap to 0.
    newYawIndex %= IMPOSTOR_YAW_ANGLES;

    if (newPitchIndex == pitchIndex && newYawIndex == yawIndex)
        return;
    pitchIndex = static_cast<Ogre::uint16>(newPitchIndex);
    yawIndex = static_cast<Ogre::uint16>(newYawIndex);
    bbset->setMaterial(tex->getMaterial(pitchIndex, yawIndex)->getName());
}

}
