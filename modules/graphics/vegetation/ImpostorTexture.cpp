#include "graphics/vegetation/ImpostorTexture.h"

#include "graphics/application/CheckedFileSystemArchive.h"
#include "graphics/vegetation/ImpostorPage.h"

#include <Core/os/SafeFile.h>

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreDataStream.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgreImage.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreRenderTexture.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSubEntity.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureManager.h>
#include <OGRE/OgreViewport.h>

#include <cmath>

namespace Forests
{

std::map<Ogre::String, std::unique_ptr<ImpostorTexture>> ImpostorTexture::selfList;
unsigned long ImpostorTexture::GUID = 0;

namespace
{

/// The group that reads atlas files from the working folder.
const char* const kAtlasFileGroup = "BinFolder";
/// Dark green of zero alpha: what shows through where the entity is not,
/// tinting the filtered edges of a cell like foliage rather than black.
const Ogre::ColourValue kImpostorBackground(0, 0.3f, 0, 0);

/// The scene set up to draw one entity alone into an atlas target, and put
/// back as it was when the studio goes, also when the render throws.
class ImpostorAtlasStudio
{
public:
    /// Draws subject, its box centre at the origin, through a new camera
    /// named cameraName into atlasTarget.
    ImpostorAtlasStudio(Ogre::SceneManager* mgr, Ogre::Entity* subject, const Ogre::Vector3& subjectCentre,
                        Ogre::RenderTarget* atlasTarget, const Ogre::String& cameraName)
        : sceneMgr(mgr), entity(subject), target(atlasTarget), camera(mgr->createCamera(cameraName)),
          renderNode(mgr->getSceneNode(IMPOSTOR_RENDER_NODE))
    {
        try
        {
            mgr->getSceneNode(IMPOSTOR_CAMERA_NODE)->attachObject(camera);
            camera->setLodBias(1000);  // the full-detail mesh
            Ogre::Viewport* viewport = target->addViewport(camera);
            viewport->setOverlaysEnabled(false);
            viewport->setClearEveryFrame(true, Ogre::FBT_COLOUR | Ogre::FBT_DEPTH);
            viewport->setShadowsEnabled(false);
            viewport->setBackgroundColour(kImpostorBackground);
            oldParent = entity->isParentTagPoint() ? nullptr : entity->getParentSceneNode();
            if (oldParent != nullptr)
                oldParent->detachObject(entity);
            renderNode->attachObject(entity);
        }
        catch (...)
        {
            target->removeAllViewports();
            sceneMgr->destroyCamera(camera);
            if (oldParent != nullptr && !entity->isAttached())
                oldParent->attachObject(entity);
            throw;
        }
        renderNode->setPosition(-subjectCentre);
        isolate();
    }

    ImpostorAtlasStudio(const ImpostorAtlasStudio&) = delete;
    ImpostorAtlasStudio& operator=(const ImpostorAtlasStudio&) = delete;

    ~ImpostorAtlasStudio()
    {
        entity->setVisible(oldVisible);
        entity->setRenderQueueGroup(oldRenderQueue);
        entity->setRenderingDistance(oldRenderDist);
        sceneMgr->removeSpecialCaseRenderQueue(IMPOSTOR_RENDER_QUEUE);
        sceneMgr->setSpecialCaseRenderQueueMode(oldSpecialCaseMode);
        Ogre::MaterialManager::getSingleton().setDefaultTextureFiltering(oldMinFilter, oldMagFilter, oldMipFilter);
        sceneMgr->setFog(oldFogMode, oldFogColour, oldFogDensity, oldFogStart, oldFogEnd);
        target->removeAllViewports();
        sceneMgr->destroyCamera(camera);
        renderNode->detachAllObjects();
        if (oldParent != nullptr)
            oldParent->attachObject(entity);
    }

    /// The viewport drawing one cell at a time.
    Ogre::Viewport* getViewport() const { return target->getViewport(0); }
    /// The camera looking at the entity.
    Ogre::Camera* getCamera() const { return camera; }

private:
    /// Only the entity is drawn, at full detail, unfogged, its texels unblurred.
    void isolate()
    {
        Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
        oldMinFilter = materials.getDefaultTextureFiltering(Ogre::FT_MIN);
        oldMagFilter = materials.getDefaultTextureFiltering(Ogre::FT_MAG);
        oldMipFilter = materials.getDefaultTextureFiltering(Ogre::FT_MIP);
        materials.setDefaultTextureFiltering(Ogre::FO_POINT, Ogre::FO_LINEAR, Ogre::FO_NONE);

        oldFogMode = sceneMgr->getFogMode();
        oldFogColour = sceneMgr->getFogColour();
        oldFogDensity = sceneMgr->getFogDensity();
        oldFogStart = sceneMgr->getFogStart();
        oldFogEnd = sceneMgr->getFogEnd();
        sceneMgr->setFog(Ogre::FOG_NONE);

        oldSpecialCaseMode = sceneMgr->getSpecialCaseRenderQueueMode();
        sceneMgr->setSpecialCaseRenderQueueMode(Ogre::SceneManager::SCRQM_INCLUDE);
        sceneMgr->addSpecialCaseRenderQueue(IMPOSTOR_RENDER_QUEUE);

        oldRenderQueue = entity->getRenderQueueGroup();
        oldVisible = entity->getVisible();
        oldRenderDist = entity->getRenderingDistance();
        entity->setRenderQueueGroup(IMPOSTOR_RENDER_QUEUE);
        entity->setVisible(true);
        entity->setRenderingDistance(0);
    }

    Ogre::SceneManager* sceneMgr;
    Ogre::Entity* entity;
    Ogre::RenderTarget* target;
    Ogre::Camera* camera;
    Ogre::SceneNode* renderNode;
    Ogre::SceneNode* oldParent = nullptr;
    Ogre::FilterOptions oldMinFilter = Ogre::FO_NONE;
    Ogre::FilterOptions oldMagFilter = Ogre::FO_NONE;
    Ogre::FilterOptions oldMipFilter = Ogre::FO_NONE;
    Ogre::FogMode oldFogMode = Ogre::FOG_NONE;
    Ogre::ColourValue oldFogColour;
    Ogre::Real oldFogDensity = 0;
    Ogre::Real oldFogStart = 0;
    Ogre::Real oldFogEnd = 0;
    Ogre::SceneManager::SpecialCaseRenderQueueMode oldSpecialCaseMode = Ogre::SceneManager::SCRQM_EXCLUDE;
    Ogre::uint8 oldRenderQueue = 0;
    bool oldVisible = true;
    Ogre::Real oldRenderDist = 0;
};

/// Removes a resource of a manager that may already be gone at shutdown.
void removeImpostorResource(Ogre::ResourceManager* manager, const Ogre::String& name, const Ogre::String& group)
{
    if (manager != nullptr && !name.empty())
        manager->remove(name, group);
}

}

ImpostorTexture* ImpostorTexture::getTexture(ImpostorPage* group, Ogre::Entity* entity)
{
    const Ogre::String key = getEntityKey(entity);
    auto found = selfList.find(key);
    if (found != selfList.end())
    {
        if (group != nullptr)
            ++found->second->userCount;
        return found->second.get();
    }
    if (group == nullptr)
        return nullptr;
    std::unique_ptr<ImpostorTexture> made(new ImpostorTexture(group, entity));
    made->userCount = 1;
    return (selfList[key] = std::move(made)).get();
}

void ImpostorTexture::removeTexture(ImpostorTexture* texture)
{
    if (texture == nullptr)
        return;
    for (auto it = selfList.begin(); it != selfList.end(); ++it)
        if (it->second.get() == texture)
        {
            if (--texture->userCount <= 0)
                selfList.erase(it);  // deletes the atlas
            return;
        }
}

Ogre::String ImpostorTexture::getEntityKey(Ogre::Entity* entity)
{
    Ogre::String key = entity->getMesh()->getName();
    for (unsigned int i = 0; i < entity->getNumSubEntities(); ++i)
        key += "-" + entity->getSubEntity(i)->getMaterialName();
    return key + "-" + std::to_string(IMPOSTOR_YAW_ANGLES) + "_" + std::to_string(IMPOSTOR_PITCH_ANGLES) + "_RAO";
}

Ogre::String ImpostorTexture::getFileBaseName(const Ogre::String& key, int size)
{
    // The key folded into 32 bytes, spelled as capital letters: a name any
    // file system takes, whatever characters the mesh and materials use.
    unsigned char folded[32] = {};
    for (std::size_t i = 0; i < key.size(); ++i)
        folded[i % 32] ^= static_cast<unsigned char>(key[i]);
    Ogre::String letters(32, 'A');
    for (std::size_t i = 0; i < 32; ++i)
        letters[i] = static_cast<char>('A' + folded[i] % 26);
    return "Impostor." + letters + "." + std::to_string(size);
}

ImpostorTexture::ImpostorTexture(ImpostorPage* group, Ogre::Entity* ent)
    : sceneMgr(group->getSceneManager()), entity(ent), entityKey(getEntityKey(ent)), entityDiameter(0),
      entityRadius(0), entityCenter(Ogre::Vector3::ZERO), userCount(0)
{
    boundingBox = entity->getBoundingBox();
    if (!boundingBox.isFinite())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "An impostor needs an entity of finite bounds",
                    "ImpostorTexture::ImpostorTexture()");
    entityCenter = boundingBox.getCenter();
    const Ogre::Vector3 halfSize = boundingBox.getMaximum() - entityCenter;
    entityRadius = std::max(halfSize.x, std::max(halfSize.y, halfSize.z));
    entityDiameter = 2 * entityRadius;

    try
    {
        renderTextures(false);
        createMaterials(group->getBlendingMode());
    }
    catch (...)
    {
        destroyResources();
        throw;
    }
}

ImpostorTexture::~ImpostorTexture()
{
    destroyResources();
}

void ImpostorTexture::destroyResources()
{
    const Ogre::String atlasName = texture ? texture->getName() : Ogre::String();
    texture.reset();
    removeImpostorResource(Ogre::TextureManager::getSingletonPtr(), atlasName, kAtlasFileGroup);
    for (auto& row : material)
        for (Ogre::MaterialPtr& cell : row)
        {
            const Ogre::String name = cell ? cell->getName() : Ogre::String();
            cell.reset();
            removeImpostorResource(Ogre::MaterialManager::getSingletonPtr(), name, IMPOSTOR_RESOURCE_GROUP);
        }
}

void ImpostorTexture::createMaterials(int blendMode)
{
    for (int o = 0; o < IMPOSTOR_YAW_ANGLES; ++o)
        for (int i = 0; i < IMPOSTOR_PITCH_ANGLES; ++i)
        {
            Ogre::MaterialPtr& cell = material[i][o];
            cell = Ogre::MaterialManager::getSingleton().create(getUniqueID("ImpostorMaterial"), IMPOSTOR_RESOURCE_GROUP);
            Ogre::Pass* pass = cell->getTechnique(0)->getPass(0);
            // By the texture itself, not its name: a name would be looked up
            // in the materials' group, and the atlas lives in the file group.
            Ogre::TextureUnitState* unit = pass->createTextureUnitState();
            unit->setTexture(texture);
            unit->setTextureUScroll(static_cast<Ogre::Real>(o) / IMPOSTOR_YAW_ANGLES);
            unit->setTextureVScroll(static_cast<Ogre::Real>(i) / IMPOSTOR_PITCH_ANGLES);
            pass->setLightingEnabled(false);
            cell->setReceiveShadows(false);
            if (blendMode == ALPHA_REJECT_IMPOSTOR)
                pass->setAlphaRejectSettings(Ogre::CMPF_GREATER_EQUAL, 128);
            else
            {
                pass->setSceneBlending(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
                pass->setDepthWriteEnabled(false);
            }
        }
}

void ImpostorTexture::renderTextures(bool force)
{
    const unsigned int size = IMPOSTOR_RESOLUTION;
    Ogre::TexturePtr renderTexture = Ogre::TextureManager::getSingleton().createManual(
        getUniqueID("ImpostorTexture"), IMPOSTOR_RESOURCE_GROUP, Ogre::TEX_TYPE_2D, size * IMPOSTOR_YAW_ANGLES,
        size * IMPOSTOR_PITCH_ANGLES, 0, Ogre::PF_A8R8G8B8, Ogre::TU_RENDERTARGET);
    renderTexture->setNumMipmaps(Ogre::MIP_UNLIMITED);
    const Ogre::String renderTextureName = renderTexture->getName();
    try
    {
        Ogre::RenderTexture* target = renderTexture->getBuffer()->getRenderTarget();
        target->setAutoUpdated(false);
        loadOrRender(target, force);
    }
    catch (...)
    {
        renderTexture.reset();
        removeImpostorResource(Ogre::TextureManager::getSingletonPtr(), renderTextureName, IMPOSTOR_RESOURCE_GROUP);
        throw;
    }
    // The materials use the image read from the file, never the render
    // target, so the target goes at once.
    renderTexture.reset();
    removeImpostorResource(Ogre::TextureManager::getSingletonPtr(), renderTextureName, IMPOSTOR_RESOURCE_GROUP);
}

void ImpostorTexture::loadOrRender(Ogre::RenderTexture* target, bool force)
{
    ImpostorAtlasStudio studio(sceneMgr, entity, entityCenter, target, getUniqueID("ImpostorCam"));
    Ogre::Camera* camera = studio.getCamera();
    Ogre::SceneNode* cameraNode = camera->getParentSceneNode();

    // Far off through a narrow lens, so the picture is nearly a parallel
    // projection of the entity's box.
    const float objDist = entityRadius * 100;
    camera->setAspectRatio(1);
    camera->setFOVy(Ogre::Radian(std::atan(entityDiameter / objDist)));
    camera->setNearClipDistance(objDist - (entityRadius + 1));
    camera->setFarClipDistance(objDist + (entityRadius + 1));

    const Ogre::String baseName = getFileBaseName(entityKey, IMPOSTOR_RESOLUTION);
    indexAtlasFolder();
    if (!force && (tryLoadAtlas(baseName + ".dds") || tryLoadAtlas(baseName + ".png")))
        return;

    for (int o = 0; o < IMPOSTOR_PITCH_ANGLES; ++o)
        for (int i = 0; i < IMPOSTOR_YAW_ANGLES; ++i)
        {
            const Ogre::Degree pitch(22.5f * o);
            const Ogre::Degree yaw(45.0f * i);
            cameraNode->setPosition(Ogre::Vector3::ZERO);
            cameraNode->setOrientation(Ogre::Quaternion(yaw, Ogre::Vector3::UNIT_Y) *
                                       Ogre::Quaternion(-pitch, Ogre::Vector3::UNIT_X));
            cameraNode->translate(Ogre::Vector3(0, 0, objDist), Ogre::Node::TS_LOCAL);
            studio.getViewport()->setDimensions(static_cast<float>(i) / IMPOSTOR_YAW_ANGLES,
                                                static_cast<float>(o) / IMPOSTOR_PITCH_ANGLES,
                                                1.0f / IMPOSTOR_YAW_ANGLES, 1.0f / IMPOSTOR_PITCH_ANGLES);
            target->update(true);
        }
    writeAtlasFile(target, baseName + ".png");
    indexAtlasFolder();
    loadAtlas(baseName + ".png");
}

void ImpostorTexture::indexAtlasFolder()
{
    // A group finds only the files its locations held when they were added,
    // so the working folder is added afresh to see files written since.
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    if (groups.resourceGroupExists(kAtlasFileGroup) && groups.resourceLocationExists(".", kAtlasFileGroup))
        groups.removeResourceLocation(".", kAtlasFileGroup);
    // The working folder is the project's Bin folder: an atlas file found
    // there is read through the supplied-file rules, so a FIFO in its
    // place is refused (and the atlas rendered anew) rather than waited on.
    groups.addResourceLocation(".", Prismane::CCheckedFileSystemArchiveFactory::LocationType("FileSystem"),
                               kAtlasFileGroup);
}

void ImpostorTexture::writeAtlasFile(Ogre::RenderTexture* target, const Ogre::String& fileName) const
{
    // Encoded in memory and written in one atomic step: a run cut short
    // leaves the whole file or none, never a part for the next run to read.
    Ogre::Image image(Ogre::PF_BYTE_RGBA, target->getWidth(), target->getHeight());
    target->copyContentsToMemory(Ogre::Box(0, 0, target->getWidth(), target->getHeight()), image.getPixelBox());
    const Ogre::String encoded = image.encode("png")->getAsString();
    if (!Core::Os::WriteFileAtomically("./" + fileName, encoded))
        OGRE_EXCEPT(Ogre::Exception::ERR_CANNOT_WRITE_TO_FILE, "Cannot write the impostor atlas " + fileName,
                    "ImpostorTexture::renderTextures()");
}

void ImpostorTexture::loadAtlas(const Ogre::String& fileName)
{
    texture = Ogre::TextureManager::getSingleton().load(fileName, kAtlasFileGroup, Ogre::TEX_TYPE_2D,
                                                        Ogre::MIP_UNLIMITED, 1.0f);
}

bool ImpostorTexture::tryLoadAtlas(const Ogre::String& fileName)
{
    try
    {
        loadAtlas(fileName);
        return true;
    }
    catch (const Ogre::Exception&)
    {
        // A missing or unreadable file only means the next source is tried;
        // the failed texture must not stay behind under the file's name.
        texture.reset();
        removeImpostorResource(Ogre::TextureManager::getSingletonPtr(), fileName, kAtlasFileGroup);
        return false;
    }
}

Ogre::String ImpostorTexture::getUniqueID(const Ogre::String& prefix)
{
    return prefix + std::to_string(++GUID);
}

}
