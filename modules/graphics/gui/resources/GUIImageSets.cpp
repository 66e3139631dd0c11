/*
 * Groups CEGUI's images into named sets by the part of the image name before the first slash, and
 * adds, finds and removes them set by set. Images are looked up in CEGUI's image manager at each
 * call; the state kept here is a map of records for sets whose texture needs one. Adding leaves a
 * set that exists as it is. Removing destroys the images first, then the texture if the set owns
 * it.
 */
#include "graphics/gui/resources/GUIImageSets.h"

#include "graphics/gui/GuiText.h"
#include "graphics/gui/resources/GUIResourceLinks.h"

#include <CEGUI/ImageManager.h>
#include <CEGUI/Renderer.h>
#include <CEGUI/System.h>
#include <CEGUI/Texture.h>
#include <CEGUI/XMLAttributes.h>
#include <CEGUI/XMLHandler.h>
#include <CEGUI/XMLParser.h>

#include <map>
#include <set>

namespace Prismane
{
namespace GuiImageSets
{

using GuiText::FromCegui;
using GuiText::ToCegui;

namespace
{

/// The image CEGUI 0.7 made of a whole image file.
const char* const kFullImage = "full_image";

/// The texture of a set that does not follow CEGUI's own rule (a texture
/// named after the set). Kept by the texture's name, never its address, so
/// a record outliving its texture finds nothing instead of a stale texture.
struct CTextureRecord
{
    std::string textureName;
    bool owned;  ///< destroyed with the set
};

std::map<std::string, CTextureRecord>& Records()
{
    static std::map<std::string, CTextureRecord> records;
    return records;
}

CEGUI::Renderer& Renderer() { return *CEGUI::System::getSingleton().getRenderer(); }

// Asks isTextureDefined first because getTexture throws for an unknown name; callers get null
// instead.
CEGUI::Texture* TextureNamed(const std::string& name)
{
    const CEGUI::String ceguiName = ToCegui(name);
    return Renderer().isTextureDefined(ceguiName) ? &Renderer().getTexture(ceguiName) : nullptr;
}

/// Reads the name an image set definition file gives its set.
class CSetNameReader : public CEGUI::XMLHandler
{
public:
    const CEGUI::String& getDefaultResourceGroup() const override
    {
        return CEGUI::ImageManager::getImagesetDefaultResourceGroup();
    }
    void elementStart(const CEGUI::String& element, const CEGUI::XMLAttributes& attributes) override
    {
        // The first Imageset element that gives a name wins; later ones are ignored.
        if (element == "Imageset" && name.empty())
            name = attributes.getValueAsString("name");
    }

    CEGUI::String name;
};

/// Destroys the texture the set owns, when it has one.
void DestroyOwnTexture(const std::string& setName)
{
    // Without a record the texture bears the set's name and is destroyed with it. A record with
    // owned false, as AddOverTexture makes, spares the texture and is just dropped.
    const auto record = Records().find(setName);
    const std::string textureName = record == Records().end() ? setName : record->second.textureName;
    const bool owned = record == Records().end() || record->second.owned;
    if (CEGUI::Texture* texture = owned ? TextureNamed(textureName) : nullptr)
    {
        // Must come before destroyTexture, while the pointer still refers to a live texture.
        TorvaneApi::ForgetTextureWrapper(texture);
        Renderer().destroyTexture(*texture);
    }
    if (record != Records().end())
        Records().erase(record);
}

}

std::string ImageName(const std::string& setName, const std::string& imageName) { return setName + "/" + imageName; }

// "Title/full_image" gives "Title"; a name without a slash gives an empty string, which RemoveAll
// skips.
std::string SetNameOf(const std::string& imageName)
{
    const size_t slash = imageName.find('/');
    return slash == std::string::npos ? std::string() : imageName.substr(0, slash);
}

// A set made by AddOverTexture may have no images yet, so a record whose texture is still defined
// counts as well. A record whose texture is gone does not.
bool Exists(const std::string& setName)
{
    if (!ImagesOf(setName).empty())
        return true;
    const auto record = Records().find(setName);
    return record != Records().end() && TextureNamed(record->second.textureName) != nullptr;
}

CEGUI::Texture* TextureOf(const std::string& setName)
{
    const auto record = Records().find(setName);
    if (record != Records().end())
        return TextureNamed(record->second.textureName);
    // Not the texture an image points at: CEGUI leaves images pointing at
    // textures destroyed under them.
    return TextureNamed(setName);
}

std::vector<CEGUI::Image*> ImagesOf(const std::string& setName)
{
    // The slash belongs to the prefix: a search for "Title" must not match "Title2/Banner". The
    // image manager keeps ownership of the images, so the pointers returned here dangle once the
    // set is removed.
    const CEGUI::String prefix = ToCegui(setName + "/");
    std::vector<CEGUI::Image*> images;
    for (CEGUI::ImageManager::ImageIterator it = CEGUI::ImageManager::getSingleton().getIterator(); !it.isAtEnd();
         ++it)
        if (it.getCurrentKey().compare(0, prefix.length(), prefix) == 0)
            images.push_back(it.getCurrentValue().first);
    return images;
}

// The set borrows the texture, so removing the set leaves the texture in place. For a set that
// exists nothing changes, even if another texture is passed.
void AddOverTexture(const std::string& setName, CEGUI::Texture& texture)
{
    if (!Exists(setName))
        Records()[setName] = CTextureRecord{FromCegui(texture.getName()), false};
}

// The file is parsed here just for the set's name, so that a set already present is found before
// loadImageset would read the file again. The name is returned in both cases.
std::string AddFromFile(const std::string& fileName, const std::string& resourceGroup)
{
    CSetNameReader reader;
    CEGUI::System::getSingleton().getXMLParser()->parseXMLFile(reader, ToCegui(fileName), "",
                                                              ToCegui(resourceGroup));
    const std::string setName = FromCegui(reader.name);
    if (!Exists(setName))
        CEGUI::ImageManager::getSingleton().loadImageset(ToCegui(fileName), ToCegui(resourceGroup));
    return setName;
}

void AddFromImageFile(const std::string& setName, const std::string& imageFileName, const std::string& resourceGroup)
{
    if (Exists(setName))
        return;
    // The image manager names the texture after the image.
    const std::string imageName = ImageName(setName, kFullImage);
    CEGUI::ImageManager::getSingleton().addFromImageFile(ToCegui(imageName), ToCegui(imageFileName),
                                                         ToCegui(resourceGroup));
    // For the set "Title" both image and texture are called "Title/full_image", so without this
    // record DestroyOwnTexture would look for a texture "Title" and miss it. Written after the
    // load, so a load that throws leaves no record.
    Records()[setName] = CTextureRecord{imageName, true};
}

void Remove(const std::string& setName)
{
    // False keeps CEGUI from deleting the texture along with the images; DestroyOwnTexture decides
    // that from the record, which knows about borrowed textures.
    CEGUI::ImageManager::getSingleton().destroyImageCollection(ToCegui(setName), false);
    DestroyOwnTexture(setName);
}

void RemoveAll()
{
    // Names are gathered before destroyAll, since sets without a record are known just by their
    // images. The separate copy also lets DestroyOwnTexture erase records while this list is
    // walked, and a set found both ways is handled once.
    std::set<std::string> setNames;
    for (const auto& record : Records())
        setNames.insert(record.first);
    for (CEGUI::ImageManager::ImageIterator it = CEGUI::ImageManager::getSingleton().getIterator(); !it.isAtEnd();
         ++it)
    {
        const std::string setName = SetNameOf(FromCegui(it.getCurrentKey()));
        if (!setName.empty())
            setNames.insert(setName);
    }
    CEGUI::ImageManager::getSingleton().destroyAll();
    for (const std::string& setName : setNames)
        DestroyOwnTexture(setName);
}

}
}
