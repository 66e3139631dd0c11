/*
 * Sorts a page's entities into one billboard batch per kind and turns these batches toward the
 * camera. A load runs setRegion, then addEntity for each entity, then build; update relies on the
 * centre that build settles. Until then the centre's y holds a running sum, not a height.
 * Initialised pages share two scene nodes and a resource group through a static count: the first
 * init makes them and the last destructor removes them.
 */
#include "graphics/vegetation/ImpostorPage.h"

#include "graphics/vegetation/ImpostorBatch.h"
#include "graphics/vegetation/ImpostorTexture.h"
#include "graphics/vegetation/PagedGeometry.h"
#include "graphics/vegetation/StaticBillboardSet.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreMath.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <cmath>

namespace Forests
{

int ImpostorPage::selfInstances = 0;

ImpostorPage::ImpostorPage()
    : sceneMgr(nullptr), geom(nullptr), blendMode(ALPHA_REJECT_IMPOSTOR), aveCount(0), center(Ogre::Vector3::ZERO)
{
}

ImpostorPage::~ImpostorPage()
{
    // Must come first: ending a batch may delete its atlas, whose cell materials are removed from
    // the resource group destroyed below.
    impostorBatches.clear();
    if (geom == nullptr)
        return;  // never initialised: not counted
    if (--selfInstances > 0)
        return;
    // The scene may have been cleared under the pages already.
    for (const char* name : { IMPOSTOR_RENDER_NODE, IMPOSTOR_CAMERA_NODE })
        if (sceneMgr->hasSceneNode(name))
            sceneMgr->destroySceneNode(name);
    Ogre::ResourceGroupManager* groups = Ogre::ResourceGroupManager::getSingletonPtr();
    if (groups != nullptr && groups->resourceGroupExists(IMPOSTOR_RESOURCE_GROUP))
        groups->destroyResourceGroup(IMPOSTOR_RESOURCE_GROUP);
}

void ImpostorPage::init(PagedGeometry* geometry, const Ogre::Any&)
{
    // Thrown before geom is set or the page counted, so the destructor of a page that failed here
    // leaves the shared count alone.
    if (geometry->getSceneManager() == nullptr)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "Impostor pages need a paged geometry with a camera",
                    "ImpostorPage::init()");
    sceneMgr = geometry->getSceneManager();
    geom = geometry;
    blendMode = ALPHA_REJECT_IMPOSTOR;
    // Each page may be initialised only once, as its destructor lowers the count by one.
    if (selfInstances++ > 0)
        return;
    geom->getSceneNode()->createChildSceneNode(IMPOSTOR_RENDER_NODE);
    geom->getSceneNode()->createChildSceneNode(IMPOSTOR_CAMERA_NODE);
    Ogre::ResourceGroupManager::getSingleton().createResourceGroup(IMPOSTOR_RESOURCE_GROUP);
}

void ImpostorPage::setRegion(Ogre::Real left, Ogre::Real top, Ogre::Real right, Ogre::Real bottom)
{
    aveCount = 0;
    center = Ogre::Vector3((left + right) * 0.5f, 0, (top + bottom) * 0.5f);
}

void ImpostorPage::addEntity(Ogre::Entity* ent, const Ogre::Vector3& position, const Ogre::Quaternion& rotation,
                             const Ogre::Vector3& scale, const Ogre::ColourValue& color)
{
    // Runs before the sums change, so an atlas that fails to render leaves the average as it was.
    ImpostorBatch::getBatch(this, ent)->addBillboard(position, rotation, scale, color);
    // Adds the height of the scaled box centre, leaving rotation out: a box centre at 4, scale 2
    // and position 10 add 18.
    center.y += ent->getBoundingBox().getCenter().y * scale.y + position.y;
    ++aveCount;
}

void ImpostorPage::build()
{
    // Turns the sum into the average, 18 and 22 giving 20, so it may run only once per load; a
    // second run would divide again. An empty page gets 0.
    center.y = aveCount > 0 ? center.y / aveCount : 0;
    for (auto& batch : impostorBatches)
        batch.second->getBillboardSet()->build();
}

void ImpostorPage::removeEntities()
{
    // Keeping the batches keeps their atlases in use, so the next load need not make them again.
    for (auto& batch : impostorBatches)
        batch.second->getBillboardSet()->clear();
    aveCount = 0;
    center.y = 0;
}

void ImpostorPage::setFade(bool enabled, Ogre::Real visibleDist, Ogre::Real invisibleDist)
{
    // Reaches the batches that exist now; one made by a later addEntity does not receive these
    // values.
    for (auto& batch : impostorBatches)
        batch.second->getBillboardSet()->setFade(enabled, visibleDist, invisibleDist);
}

void ImpostorPage::setVisible(bool shown)
{
    for (auto& batch : impostorBatches)
        batch.second->getBillboardSet()->setVisible(shown);
}

void ImpostorPage::update()
{
    const Ogre::Camera* camera = geom != nullptr ? geom->getCamera() : nullptr;
    if (camera == nullptr)
        return;
    const Ogre::Vector3 camPos = camera->getDerivedPosition();
    const Ogre::Vector3 delta = camPos - center;
    const Ogre::Real distance = std::sqrt(delta.x * delta.x + delta.z * delta.z);
    // ATan2 also copes with a camera straight above the centre, where distance is 0 and the pitch
    // becomes 90 degrees.
    const Ogre::Radian pitch = Ogre::Math::ATan2(delta.y, distance);

    // Far off, each page faces the camera; near, where pages around the
    // camera would each turn another way, all follow the view direction.
    Ogre::Radian yaw;
    // With a page size of 50, a page turns by its own position beyond 150 units. A camera on its
    // +z side gives yaw 0, on its +x side 90.
    if (distance > geom->getPageSize() * 3)
        yaw = Ogre::Math::ATan2(delta.x, delta.z);
    else
    {
        const Ogre::Vector3 direction = camera->getDerivedDirection();
        // Negated to point from the scene back to the camera: looking along -z gives yaw 0,
        // agreeing with the far case for a camera on the +z side.
        yaw = Ogre::Math::ATan2(-direction.x, -direction.z);
    }

    for (auto& batch : impostorBatches)
        batch.second->setAngle(pitch.valueDegrees(), yaw.valueDegrees());
}

}
