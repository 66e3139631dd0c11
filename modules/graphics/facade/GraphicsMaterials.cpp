// The facade's material rows: Ogre's material manager is the registry, each
// material links back to its API object through the side table.

#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/application/CheckedFileSystemArchive.h"
#include "graphics/facade/AnyResourceGroup.h"
#include "graphics/facade/ResourceRemovalWatch.h"
#include "graphics/objects/Material.h"

#include <OGRE/OgreArchiveManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreResourceGroupManager.h>

namespace TorvaneApi
{

namespace
{

Ogre::MaterialManager& Materials() { return Ogre::MaterialManager::getSingleton(); }

/// The group material script files are parsed into (made when missing).
const char* const kScriptGroup = "Custom";

/// Filter types other than minification and magnification mean mipmapping.
Ogre::FilterType ToOgre(FILTER_TYPE type)
{
    // The cast carries the number over unchanged, so GFT_MIN and GFT_MAX must keep the values of
    // Ogre's own minification and magnification types.
    return type == GFT_MIN || type == GFT_MAX ? Ogre::FilterType(type) : Ogre::FT_MIP;
}

/// Options Ogre does not know mean none.
Ogre::FilterOptions ToOgre(FILTER_OPTIONS options)
{
    // Again a cast by number: the API's options must stay in Ogre's order from none to
    // anisotropic. The range test keeps a stray integer from a script out of Ogre's enum.
    return options >= GFO_NONE && options <= GFO_ANISOTROPIC ? Ogre::FilterOptions(options) : Ogre::FO_NONE;
}

/// The material's API object: the linked one, or a new one for `facade`.
CMaterial* LinkedMaterial(const Ogre::MaterialPtr& material, Prismane::CApiSideLinks& links, const FacadeRef& facade)
{
    // Materials parsed from script files have no wrapper until someone asks for them, so this may
    // make the first one. A wrapper that was already linked is handed the present facade as well,
    // not just a new one.
    CMaterial* wrapper = links.FindOrMake<CMaterial>(material, facade);
    if (wrapper != nullptr)
        wrapper->AdoptFacade(facade);
    return wrapper;
}

/// Unloads the archive however the parse ends.
class CLoadedArchive
{
public:
    // The archive is opened read-only. If load throws, the object was never constructed and its
    // destructor does not run, so unload is paired only with a load that succeeded.
    explicit CLoadedArchive(const std::string& folder)
        : archive(Ogre::ArchiveManager::getSingleton().load(
              folder, Prismane::CCheckedFileSystemArchiveFactory::LocationType("FileSystem"), true))
    {
    }
    // A copy would unload the same archive a second time from its own destructor.
    CLoadedArchive(const CLoadedArchive&) = delete;
    CLoadedArchive& operator=(const CLoadedArchive&) = delete;
    ~CLoadedArchive() { Ogre::ArchiveManager::getSingleton().unload(archive); }

    /// The archive's file of that name.
    Ogre::DataStreamPtr Open(const std::string& file) const { return archive->open(file); }

private:
    // Owned by Ogre's archive manager, not by this class; the pointer is dead once unload has run.
    Ogre::Archive* archive;
};

}

// Parses one script without adding its folder to a resource group. "media/mats/rock.material"
// splits into the folder "media/mats" and the file "rock.material". The materials found are only
// registered with Ogre; their API objects come later, through MaterialGet or MaterialGetAll.
void CGraphicsAPIInterface::MaterialLoadFromFile(std::string path)
{
    CHeldGraphicsContext held(this);
    // Scripts write Windows paths as well as ours.
    const std::string::size_type split = path.find_last_of("/\\");
    const std::string folder = split == std::string::npos ? path : path.substr(0, split);
    const std::string file = split == std::string::npos ? path : path.substr(split + 1);
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    // Ogre throws when a group is created twice, hence the test before every creation.
    if (!groups.resourceGroupExists(kScriptGroup))
        groups.createResourceGroup(kScriptGroup, true);
    // Declared before the stream on purpose of order: locals die in reverse, so the stream is
    // closed before the archive under it is unloaded.
    CLoadedArchive archive(folder);
    Ogre::DataStreamPtr stream = archive.Open(file);
    Materials().parseScript(stream, kScriptGroup);
}

IMaterial* CGraphicsAPIInterface::MaterialAdd(std::string name, std::string group)
{
    return Guarded(Core::E_INVALID_OPERATION, "MaterialAdd", [&]() -> IMaterial* {
        // A group nothing has been made in yet (the project's "Custom" one
        // before its first material) is made here, as the script loads do.
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        if (!groups.resourceGroupExists(group))
            groups.createResourceGroup(group, true);
        Ogre::MaterialPtr material = Materials().create(name, group);
        // Ogre starts a new material as a copy of its default settings, technique included.
        // Without this call the caller's first technique would be added behind that one instead of
        // being the first.
        material->removeAllTechniques();
        auto* made = new CMaterial(material.get(), facadeRef);
        GetSideLinks().SetLink(material.get(), made, material);
        return made;
    });
}

void CGraphicsAPIInterface::MaterialRemove(IMaterial* material)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "MaterialRemove", [&] {
        // The name is copied, not referenced, because the removal may destroy the material that
        // holds the original string.
        const std::string name = Prismane::OgreObjectOf<CMaterial>(material, "MaterialRemove")->getName();
        MaterialRemove(name);
    });
}

// An unknown name is no error here: nothing is removed and nothing thrown, unlike in MaterialGet.
void CGraphicsAPIInterface::MaterialRemove(std::string name)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "MaterialRemove", [&] {
        // The removal watch releases the material's API object.
        if (Ogre::MaterialPtr material = Materials().getByName(name, Prismane::AnyGroup()))
            Materials().remove(material);
    });
}

IMaterial* CGraphicsAPIInterface::MaterialGet(std::string name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "MaterialGet", [&]() -> IMaterial* {
        Ogre::MaterialPtr material = Materials().getByName(name, Prismane::AnyGroup());
        if (!material)
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "Specified material doesnt exist", "MaterialGet",
                                       __LINE__);
        return LinkedMaterial(material, GetSideLinks(), facadeRef);
    });
}

std::vector<IMaterial*> CGraphicsAPIInterface::MaterialGetAll()
{
    CHeldGraphicsContext held(this);
    std::vector<IMaterial*> list;
    // The downcast needs no check, since the material manager registers nothing but materials.
    for (const Ogre::ResourcePtr& material : Prismane::ResourcesOf(Materials()))
        list.push_back(
            LinkedMaterial(Ogre::static_pointer_cast<Ogre::Material>(material), GetSideLinks(), facadeRef));
    return list;
}

void CGraphicsAPIInterface::MaterialSetDefaultTextureFiltering(FILTER_OPTIONS options, FILTER_TYPE type)
{
    CHeldGraphicsContext held(this);
    // The argument order turns round: this API takes the options first, Ogre the filter type.
    Materials().setDefaultTextureFiltering(ToOgre(type), ToOgre(options));
}

void CGraphicsAPIInterface::MaterialSetDefaultTextureFiltering(TEXTURE_FILTER_OPTIONS options)
{
    CHeldGraphicsContext held(this);
    // A value outside the range leaves the current default as it is, whereas the overload above
    // replaces unknown values with none or mipmapping.
    if (options >= GTFO_NONE && options <= GTFO_ANISOTROPIC)
        Materials().setDefaultTextureFiltering(Ogre::TextureFilterOptions(options));
}

FILTER_OPTIONS CGraphicsAPIInterface::MaterialGetDefaultTextureFiltering(FILTER_TYPE type)
{
    CHeldGraphicsContext held(this);
    const Ogre::FilterOptions options = Materials().getDefaultTextureFiltering(ToOgre(type));
    // Ogre's "none" lies below FO_POINT and so takes the fallback, which gives the same answer,
    // GFO_NONE.
    return options >= Ogre::FO_POINT && options <= Ogre::FO_ANISOTROPIC ? FILTER_OPTIONS(options) : GFO_NONE;
}

void CGraphicsAPIInterface::MaterialSetDefaultAnisotropy(unsigned int anisotropy)
{
    CHeldGraphicsContext held(this);
    Materials().setDefaultAnisotropy(anisotropy);
}

unsigned int CGraphicsAPIInterface::MaterialGetDefaultAnisotropy()
{
    CHeldGraphicsContext held(this);
    return Materials().getDefaultAnisotropy();
}

void CGraphicsAPIInterface::MaterialUnload(std::string name)
{
    CHeldGraphicsContext held(this);
    // Unloading frees the loaded data but keeps the material registered: MaterialGet still finds
    // it, and Ogre loads it again on next use.
    Materials().unload(name, Prismane::AnyGroup());
}

void CGraphicsAPIInterface::MaterialUnloadAll()
{
    CHeldGraphicsContext held(this);
    // True limits this to reloadable materials, so those Ogre has no means to load again keep
    // their contents.
    Materials().unloadAll(true);
}

}
