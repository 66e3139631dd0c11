// The facade's resource group rows: thin calls on Ogre's resource group
// manager, and the watch that releases the API objects of removed resources.

#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/application/CheckedFileSystemArchive.h"
#include "graphics/facade/ResourceRemovalWatch.h"

#include <OGRE/OgreResourceGroupManager.h>

namespace TorvaneApi
{

namespace
{

Ogre::ResourceGroupManager& Groups() { return Ogre::ResourceGroupManager::getSingleton(); }

/// Appends the names to the caller's list, keeping what it holds.
void Append(std::vector<std::string>& names, const Ogre::StringVectorPtr& found)
{
    if (found)
        names.insert(names.end(), found->begin(), found->end());
}

}

void CGraphicsAPIInterface::WatchResources()
{
    Ogre::ResourceGroupManager* groups = Ogre::ResourceGroupManager::getSingletonPtr();
    if (groups == nullptr || groups == watchedGroups)
        return;
    groups->addResourceGroupListener(resourceWatch.get());
    watchedGroups = groups;
}

void CGraphicsAPIInterface::ResourceGroupAdd(std::string group)
{
    // In the global pool, as every group was before Ogre grew strict groups:
    // scripts find resources by name whatever group holds them.
    Guarded(Core::E_ALREADY_EXISTS, "ResourceGroupAdd", [&] { Groups().createResourceGroup(group, true); });
}

void CGraphicsAPIInterface::ResourceGroupRemove(std::string group)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ResourceGroupRemove", [&] { Groups().destroyResourceGroup(group); });
}

void CGraphicsAPIInterface::ResourceGroupInitialize(std::string group)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ResourceGroupInitialize", [&] { Groups().initialiseResourceGroup(group); });
}

void CGraphicsAPIInterface::ResourceGroupInitializeAll()
{
    Guarded(Core::E_INVALID_OPERATION, "ResourceGroupInitializeAll", [&] { Groups().initialiseAllResourceGroups(); });
}

void CGraphicsAPIInterface::ResourceGroupLoad(std::string group)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ResourceGroupLoad", [&] { Groups().loadResourceGroup(group, true, true); });
}

void CGraphicsAPIInterface::ResourceGroupUnload(std::string group)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ResourceGroupUnload", [&] { Groups().unloadResourceGroup(group, true); });
}

void CGraphicsAPIInterface::ResourceGroupUnloadUnreferencedResource(std::string group)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ResourceGroupUnloadUnreferencedResource",
            [&] { Groups().unloadUnreferencedResourcesInGroup(group, true); });
}

void CGraphicsAPIInterface::ResourceGroupClear(std::string group)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ResourceGroupClear", [&] { Groups().clearResourceGroup(group); });
}

void CGraphicsAPIInterface::ResourceGroupDestroy(std::string group)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ResourceGroupDestroy", [&] { Groups().destroyResourceGroup(group); });
}

void CGraphicsAPIInterface::ResourceGroupAddResourceLocation(std::string location, std::string locationType,
                                                             std::string group, bool recursive)
{
    // A folder the project or a script names opens its files through the
    // supplied-file rules; the type it is removed by is its name alone.
    const std::string type = Prismane::CCheckedFileSystemArchiveFactory::LocationType(locationType);
    // Scripts and stages reach this: a folder or archive named outside the
    // project would open files the project has no business reading.
    if (!Prismane::CCheckedFileSystemArchiveFactory::IsProjectLocation(location))
        Prismane::ThrowFacadeError(Core::E_INVALID_OPERATION,
                                   "The location ' " + location + " ' is outside the project folder",
                                   "ResourceGroupAddResourceLocation", __LINE__);
    Guarded(Core::E_ALREADY_EXISTS, "ResourceGroupAddResourceLocation",
            [&] { Groups().addResourceLocation(location, type, group, recursive); });
}

void CGraphicsAPIInterface::ResourceGroupRemoveResourceLocation(std::string location, std::string group)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ResourceGroupRemoveResourceLocation",
            [&] { Groups().removeResourceLocation(location, group); });
}

void CGraphicsAPIInterface::ResourceGroupDeclareResource(std::string name, std::string resourceType,
                                                         std::string group)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ResourceGroupDeclareResource",
            [&] { Groups().declareResource(name, resourceType, group, Ogre::NameValuePairList()); });
}

void CGraphicsAPIInterface::ResourceGroupUndeclareResource(std::string name, std::string group)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "ResourceGroupUndeclareResource", [&] { Groups().undeclareResource(name, group); });
}

void CGraphicsAPIInterface::ResourceGroupListResourceNames(std::vector<std::string>& names, std::string group,
                                                           bool directories)
{
    CHeldGraphicsContext held(this);
    Append(names, Groups().listResourceNames(group, directories));
}

void CGraphicsAPIInterface::ResourceGroupFindResourceNames(std::vector<std::string>& names, std::string group,
                                                           std::string pattern, bool directories)
{
    CHeldGraphicsContext held(this);
    Append(names, Groups().findResourceNames(group, pattern, directories));
}

bool CGraphicsAPIInterface::ResourceGroupResourceExists(std::string group, std::string name)
{
    CHeldGraphicsContext held(this);
    return Groups().resourceExists(group, name);
}

std::string CGraphicsAPIInterface::ResourceGroupFindGroupContainingResource(std::string name)
{
    CHeldGraphicsContext held(this);
    return Groups().findGroupContainingResource(name);
}

}
