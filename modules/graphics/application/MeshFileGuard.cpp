// The resource group manager's loading listener: the one place every mesh
// file passes between the archive and Ogre's serializer.

#include "graphics/application/MeshFileGuard.h"

#include "graphics/bridge/MeshFileCheck.h"

#include <OGRE/OgreDataStream.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreResourceManager.h>
#include <OGRE/OgreStringConverter.h>

#include <utility>

namespace Prismane
{

namespace
{

/// True for a mesh being loaded, or a file of a mesh's name opened by
/// itself (a serializer fed directly).
bool IsMeshFile(const Ogre::String& name, const Ogre::Resource* resource)
{
    if (resource != nullptr)
        return dynamic_cast<const Ogre::Mesh*>(resource) != nullptr;
    return Ogre::StringUtil::endsWith(name, ".mesh", true);
}

}

CMeshFileGuard::CMeshFileGuard(Reporter reporter) : report(std::move(reporter)) {}

CMeshFileGuard::~CMeshFileGuard()
{
    Ogre::ResourceGroupManager* groups = Ogre::ResourceGroupManager::getSingletonPtr();
    if (groups != nullptr && groups->getLoadingListener() == this)
        groups->setLoadingListener(nullptr);
}

void CMeshFileGuard::Install()
{
    Ogre::ResourceGroupManager::getSingleton().setLoadingListener(this);
}

void CMeshFileGuard::resourceStreamOpened(const Ogre::String& name, const Ogre::String& group,
                                          Ogre::Resource* resource, Ogre::DataStreamPtr& stream)
{
    if (!stream || !IsMeshFile(name, resource))
        return;
    // The whole file is read once here; Ogre reads the mesh from this copy,
    // so the bytes checked are the bytes read.
    Ogre::MemoryDataStreamPtr bytes(new Ogre::MemoryDataStream(name, stream, true, true));
    const SMeshFileVerdict verdict = CheckMeshFile(bytes->getPtr(), bytes->size());
    if (!verdict.sound)
    {
        const std::string description = "The mesh file " + name + " is damaged: " + verdict.reason;
        if (report)
            report("Graphics - " + description + " (resource group " + group + "); the mesh is not loaded");
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, description, "CMeshFileGuard::resourceStreamOpened");
    }
    stream = bytes;
}

bool CMeshFileGuard::resourceCollision(Ogre::Resource*, Ogre::ResourceManager* resourceManager)
{
    // A group's scripts are parsed before its declared resources are made:
    // a material naming one of the group's images has made that texture
    // already, and the declaration then stands for the same file.
    return resourceManager->getResourceType() != "Texture";
}

}
