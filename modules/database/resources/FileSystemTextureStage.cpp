// The project's two-dimensional textures: their category and what was
// edited on them, kept by texture name. Textures come from the graphics
// resources; the stage never makes or removes one.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/resources/ResourceStage.h"

#include <Core/os/Paths.h>
#include <TorvaneApi/Graphics.h>

#include <tinyxml.h>

#include <string>

namespace Vaultane
{

namespace
{

/// Whether a texture is one the project keeps: the engine's own (shadows,
/// compositors, the GUI's, impostors, the editor's helpers) are made again
/// by what uses them, and only plain 2-D images are kept at all.
bool IsProjectTexture(TorvaneApi::ITexture& texture)
{
    const std::string name = texture.GetName();
    return !CResourceStage::NameContainsAny(name, {"Ogre/ShadowTexture", "spot_shadow", "neon_light.dds", "Yellow.jpg",
                                                   "CompositorInstance", "axis", "cegui", "debugLineSelected.JPG",
                                                   "Impostor"}) &&
           texture.GetTextureType() == TorvaneApi::GTT_2D && texture.IsPlainTwoDimensional();
}

void SaveTextures(TiXmlElement& root, TorvaneApi::IGraphicsInterface& graphics)
{
    for (TorvaneApi::ITexture* texture : graphics.TextureGetAll())
    {
        // The mark stays for later saves.
        if (!IsProjectTexture(*texture))
            texture->SetSerializable(false);
        if (!texture->IsSerializable())
            continue;
        TiXmlElement* element = new TiXmlElement("Texture");
        root.LinkEndChild(element);
        element->SetAttribute("Name", texture->GetPropertyValue("Name"));
        element->SetAttribute("Category", texture->GetPropertyValue("Category"));
        CFileSystemDatabaseSerializerInterface::WriteObjectRows(element, texture);
    }
}

}

void CFileSystemDatabaseSerializerInterface::SerializeGraphicsTexturesResources()
{
    TorvaneApi::IGraphicsInterface* graphics = modules.graphics;
    CResourceStage(Core::Os::JoinPath(paths.projectGraphics, "textures.xml"), graphics != nullptr)
        .Run(
            loading, "Textures", [&](TiXmlElement& root) { SaveTextures(root, *graphics); },
            [&](TiXmlElement& record) {
                TorvaneApi::ITexture* texture = graphics->TextureGet(CResourceStage::AttributeOf(record, "Name"));
                texture->SetPropertyValue("Category", CResourceStage::AttributeOf(record, "Category"));
                ReadObjectRows(record.FirstChildElement(), texture);
            },
            [](const TiXmlElement& record) {
                return "Database - Reading texture ' " + CResourceStage::AttributeOf(record, "Name") +
                       " ' failed. Some materials may not load correctly\n";
            });
}

}
