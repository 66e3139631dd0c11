// The scene's terrains and terrain brushes (Graphics/Terrains/terrains.xml)
// with each terrain's maps as TGA files beside the document. The document
// has two top-level elements, "Terrains" and "Brushes"; a terrain element
// names its splat textures and its map files, read back by position:
//
//   <Terrains>
//     <Terrain Name="Valley" Size_X="32.000000" Size_Y="32.000000">
//       <SplatTextures><SplatTexture Name="Grass" /></SplatTextures>
//       <SplatMaps><SplatMap Name="ValleySplatMap0.tga" /></SplatMaps>
//       <Heightmap Name="ValleyHeightmap.tga" />
//       <Colourmap Name="ValleyColourmap.tga" />
//       <Lightmap Name="ValleyLightmap.tga" />
//     </Terrain>
//   </Terrains>
//   <Brushes><Brushes Name="Round" Image="round.png" /></Brushes>
//
// The maps pass through temporary images of the graphics interface's image
// registry. Saving encodes them with our own TGA writer and hands them to
// the save request's commit with the document. Loading reads them from the
// terrain folder, which is a location of the resource group "Default" for
// the load only. A prefab run touches nothing; a save without the graphics
// interface keeps the old files and warns.
//
// A terrain element that fails (its creation, a splat texture, its maps)
// logs its line and the next one is read; so does a brush.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "database/commit/StageFileWriting.h"
#include "database/scene/SceneStage.h"
#include "database/reading/StageDocument.h"
#include "database/scene/TemporaryImages.h"
#include "database/scene/TgaWriter.h"

#include <Core/ApiError.h>
#include <Core/os/Paths.h>
#include <Core/os/SuppliedFile.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/GraphicsTerrain.h>

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace Vaultane
{

namespace
{

using TorvaneApi::IGraphicsInterface;
using TorvaneApi::IImage;
using TorvaneApi::ITerrain;
using TorvaneApi::ITerrainEditor;

const char* const kTerrainStem = "terrains";
const char* const kTerrainInstanceHead = "Database - Reading terrain instance ' ";
const char* const kTerrainSplatMapsHead = "Database - Reading terrain splat maps ' ";
const char* const kTerrainFailedTail = " ' failed \n";
const char* const kTerrainFunction = "CFileSystemDatabaseSerializerInterface::SerializeTerrainInstances";
/// The group the maps are read in while the terrain folder is one of its locations.
const char* const kTerrainMapGroup = "Default";
/// The temporary image of each plain map, one after the other.
const char* const kTerrainSaveImage = "terrainSaveTemp";
const char* const kTerrainLoadImage = "Map#Temp";
/// The side of a brush made from its image.
const int kTerrainBrushSize = 16;
/// A terrain element's children: splat textures, splat maps and the three plain maps.
const std::size_t kTerrainParts = 5;
/// Saved sizes beyond this are cut to it before the one is added; the
/// graphics module refuses any size this large anyway.
const long kTerrainSizeBound = 1L << 20;
/// The largest size of a terrain along either side, in cells: 2,049
/// vertices, the most the terrain kit builds (a frame carries its 4,096
/// tiles; a side of 4,096 cells is four times that). Refused before the
/// terrain is made, with the line naming the size.
const int kTerrainLargestSize = 2048;

/// One of the three maps every terrain has besides its splat maps.
struct STerrainMap
{
    const char* element; ///< its element, also the file name's suffix before ".tga"
    void (ITerrain::*get)(IImage*); ///< fills an image with the map
    void (ITerrain::*set)(IImage*); ///< takes the map from an image
};

const STerrainMap kTerrainMaps[] = {{"Heightmap", &ITerrain::GetHeightmap, &ITerrain::SetHeightmap},
                                    {"Colourmap", &ITerrain::GetColourMap, &ITerrain::SetColourMap},
                                    {"Lightmap", &ITerrain::GetLightMap, &ITerrain::SetLightMap}};

[[noreturn]] void TerrainRefuse(const std::string& why)
{
    Core::ThrowApiError(Core::E_INVALID_OPERATION, why, kTerrainFunction, __FILE__, __LINE__);
}

std::string SplatImageName(std::size_t index) { return "SplatMap" + std::to_string(index); }

TiXmlElement* AddTerrainElement(TiXmlNode& parent, const char* name)
{
    return parent.LinkEndChild(new TiXmlElement(name))->ToElement();
}

std::vector<TiXmlElement*> TerrainChildElements(TiXmlElement& parent)
{
    std::vector<TiXmlElement*> children;
    for (TiXmlElement* child = parent.FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
        children.push_back(child);
    return children;
}

/// The leading decimal integer of the text, as atoi reads it, kept within
/// bounds so that adding one cannot overflow.
int TerrainLeadingInteger(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::max(-kTerrainSizeBound, std::min(kTerrainSizeBound, value)));
}

/// The file of a map: one plain name inside the terrain folder.
std::string TerrainMapPath(const std::string& folder, const std::string& fileName)
{
    if (!Core::Os::IsSafeName(fileName))
        TerrainRefuse("The terrain map ' " + fileName + " ' is not a file name of the terrain folder");
    return Core::Os::JoinPath(folder, fileName);
}

/// Writes the image as a TGA file; inside a save request into its commit.
void WriteTerrainMap(const std::string& folder, const std::string& fileName, IImage& image)
{
    const std::string path = TerrainMapPath(folder, fileName);
    const std::string bytes = EncodeTga(TgaPixelsOf(image));
    WriteStageFile(path, bytes); // a request reports a failure, a write on its own logs it
}

/// The element's "Name", or the empty text when it is absent.
std::string TerrainElementName(const TiXmlElement& element) { return AttributeText(element, "Name"); }

// ---- saving

void SaveSplatMaps(IGraphicsInterface& graphics, const std::string& folder, ITerrain& terrain, TiXmlElement& parent)
{
    TiXmlElement* const maps = AddTerrainElement(parent, "SplatMaps");
    CTemporaryImages images(graphics);
    std::vector<IImage*> filled;
    const int count = terrain.GetSplattingMapCount();
    for (int i = 0; i < count; ++i)
        filled.push_back(images.Add(SplatImageName(static_cast<std::size_t>(i))));
    terrain.GetSplattingMaps(filled);
    for (std::size_t i = 0; i < filled.size(); ++i)
    {
        const std::string fileName = terrain.GetName() + "SplatMap" + std::to_string(i) + ".tga";
        AddTerrainElement(*maps, "SplatMap")->SetAttribute("Name", fileName);
        WriteTerrainMap(folder, fileName, *filled[i]);
    }
    images.RemoveAll();
}

void SaveTerrain(IGraphicsInterface& graphics, const std::string& folder, ITerrain& terrain, TiXmlElement& parent)
{
    TiXmlElement* const element = AddTerrainElement(parent, "Terrain");
    for (const char* attribute : {"Name", "Size_X", "Size_Y"})
        element->SetAttribute(attribute, terrain.GetPropertyValue(attribute));
    TiXmlElement* const textures = AddTerrainElement(*element, "SplatTextures");
    for (const std::string& texture : terrain.GetSplattingTextures())
        AddTerrainElement(*textures, "SplatTexture")->SetAttribute("Name", texture);
    SaveSplatMaps(graphics, folder, terrain, *element);
    for (const STerrainMap& map : kTerrainMaps)
    {
        const std::string fileName = terrain.GetName() + map.element + ".tga";
        AddTerrainElement(*element, map.element)->SetAttribute("Name", fileName);
        CTemporaryImages images(graphics);
        IImage* const image = images.Add(kTerrainSaveImage);
        (terrain.*map.get)(image);
        WriteTerrainMap(folder, fileName, *image);
        images.RemoveAll();
    }
}

void SaveTerrainDocument(IGraphicsInterface& graphics, const std::string& folder, TiXmlDocument& document)
{
    TiXmlElement* const terrains = AddTerrainElement(document, "Terrains");
    for (ITerrain* terrain : graphics.TerrainGetAll())
        if (terrain != nullptr)
            SaveTerrain(graphics, folder, *terrain, *terrains);
    TiXmlElement* const brushes = AddTerrainElement(document, "Brushes");
    for (TorvaneApi::ITerrainBrush* brush : graphics.TerrainBrushesGetAll())
    {
        if (brush == nullptr)
            continue;
        TiXmlElement* const element = AddTerrainElement(*brushes, "Brushes");
        element->SetAttribute("Name", brush->GetPropertyValue("Name"));
        element->SetAttribute("Image", brush->GetPropertyValue("Image"));
    }
}

// ---- loading

/// What one load works with.
class CTerrainLoad
{
public:
    /// A load of the serializer's current run through `theGraphics`, its
    /// maps in `theFolder`.
    CTerrainLoad(const CFileSystemDatabaseSerializerInterface& serializer, IGraphicsInterface& theGraphics,
                 std::string theFolder)
        : graphics(theGraphics), editor(serializer.GetModuleInterfaces().editor),
          editorMakes(serializer.GetMode() == SM_BY_PATH || serializer.GetMode() == SM_SNAPSHOT),
          folder(std::move(theFolder))
    {
    }

    /// Reads every terrain element of `terrains` and every brush element of `brushes` (may be null).
    void Run(TiXmlElement& terrains, TiXmlElement* brushes) const
    {
        for (TiXmlElement* element : TerrainChildElements(terrains))
            LoadTerrain(*element);
        if (brushes != nullptr)
            for (TiXmlElement* element : TerrainChildElements(*brushes))
                TryObject([&] { LoadBrush(*element); },
                          [&] { return kTerrainInstanceHead + TerrainElementName(*element) + kTerrainFailedTail; });
    }

private:
    /// The editor's terrain tool, fetched anew for every call made on it.
    ITerrainEditor& TerrainEditor() const
    {
        ITerrainEditor* const tool = editor->GetEditorManager()->GetTerrainEditor();
        if (tool == nullptr)
            TerrainRefuse("The editor has no terrain tool");
        return *tool;
    }

    ITerrain& CreateTerrain(TiXmlElement& element, std::size_t parts) const
    {
        // Read by position: a terrain without all its parts is not made at all.
        if (parts < kTerrainParts)
            TerrainRefuse("A terrain element needs its splat textures, splat maps and three maps");
        // A merge under the editor makes no terrain: its maps have no terrain of this load to go to.
        if (editor != nullptr && !editorMakes)
            TerrainRefuse("A merge under the editor makes no terrain");
        const int sizeX = TerrainLeadingInteger(AttributeText(element, "Size_X"));
        const int sizeY = TerrainLeadingInteger(AttributeText(element, "Size_Y"));
        ITerrain* terrain = nullptr;
        if (editor != nullptr)
            terrain = TerrainEditor().CreateTerrain(TerrainElementName(element), "", sizeX, sizeY, 0, 1);
        else
        {
            TorvaneMath::CVector2 size(static_cast<float>(sizeX + 1), static_cast<float>(sizeY + 1));
            TorvaneMath::CVector3 extents(1, 1, 2);
            terrain = graphics.TerrainAdd(TerrainElementName(element), size, "", extents, nullptr);
        }
        if (terrain == nullptr)
            TerrainRefuse("The editor did not create the terrain " + TerrainElementName(element));
        return *terrain;
    }

    /// The splat textures, one by one through the editor or as one list; false when the list was refused.
    bool LoadSplatTextures(ITerrain& terrain, TiXmlElement& textures, const std::string& name) const
    {
        const auto line = [&] { return kTerrainInstanceHead + name + kTerrainFailedTail; };
        std::vector<std::string> names;
        for (TiXmlElement* texture : TerrainChildElements(textures))
            TryObject(
                [&] {
                    if (editor != nullptr)
                        TerrainEditor().AddSplatTexture(TerrainElementName(*texture));
                    else
                        names.push_back(TerrainElementName(*texture));
                },
                line);
        return editor != nullptr || TryObject([&] { terrain.SetSplattingTextures(names); }, line);
    }

    /// Loads the map file into the image, from the terrain folder. The
    /// renderer opens the file itself, and would wait on a FIFO or read
    /// through a link out of the project: the file is looked at first, and
    /// one it must not read is refused with a line naming it. A missing one
    /// is left to the renderer, whose refusal fails the terrain as well.
    void LoadTerrainMap(IImage& image, const TiXmlElement& element) const
    {
        const std::string fileName = TerrainElementName(element);
        const std::string path = TerrainMapPath(folder, fileName);
        const Core::Os::ESuppliedFile found = Core::Os::CheckSuppliedFile(path);
        if (found != Core::Os::ESuppliedFile::Read && found != Core::Os::ESuppliedFile::Missing)
        {
            LogDatabaseError("Database - The terrain map ' " + path + " ' is not read: " +
                             Core::Os::SuppliedFileReason(found) + "\n");
            TerrainRefuse("The terrain map ' " + path + " ' is not read");
        }
        image.Load(fileName, kTerrainMapGroup);
    }

    void LoadSplatMaps(ITerrain& terrain, TiXmlElement& maps, CTemporaryImages& images) const
    {
        std::vector<IImage*> loaded;
        for (TiXmlElement* map : TerrainChildElements(maps))
        {
            loaded.push_back(images.Add(SplatImageName(loaded.size())));
            LoadTerrainMap(*loaded.back(), *map);
        }
        terrain.SetSplattingMaps(loaded);
    }

    /// True, with its one line logged, when a size of the element is past
    /// the largest terrain.
    static bool RefusesSize(const TiXmlElement& element, const std::string& name)
    {
        for (const char* side : {"Size_X", "Size_Y"})
        {
            const std::string text = AttributeText(element, side);
            if (TerrainLeadingInteger(text) <= kTerrainLargestSize)
                continue;
            LogDatabaseError(std::string(kTerrainStem) + ".xml: terrain ' " + name + " ' " + side + " '" + text +
                             "' is above the largest size " + std::to_string(kTerrainLargestSize) +
                             ": the terrain is refused\n");
            return true;
        }
        return false;
    }

    void LoadTerrain(TiXmlElement& element) const
    {
        const std::string name = TerrainElementName(element);
        const auto instanceLine = [&] { return kTerrainInstanceHead + name + kTerrainFailedTail; };
        const std::vector<TiXmlElement*> parts = TerrainChildElements(element);
        if (RefusesSize(element, name))
            return;
        ITerrain* terrain = nullptr;
        if (!TryObject([&] { terrain = &CreateTerrain(element, parts.size()); }, instanceLine))
            return;
        if (!LoadSplatTextures(*terrain, *parts[0], name))
            return;
        CTemporaryImages images(graphics);
        IImage* plain = nullptr;
        const bool splatted = TryObject(
            [&] {
                plain = images.Add(kTerrainLoadImage);
                CTemporaryImages splats(graphics);
                LoadSplatMaps(*terrain, *parts[1], splats);
            },
            [&] { return kTerrainSplatMapsHead + name + kTerrainFailedTail; });
        if (!splatted)
            return;
        TryObject(
            [&] {
                // The three plain maps follow the splat textures and splat maps.
                std::size_t part = 2;
                for (const STerrainMap& map : kTerrainMaps)
                {
                    LoadTerrainMap(*plain, *parts[part++]);
                    (terrain->*map.set)(plain);
                }
            },
            instanceLine);
    }

    /// Whether a brush of that name exists: the lookup's refusal says it does not.
    bool HasBrush(const std::string& name) const
    {
        try
        {
            graphics.TerrainGetBrush(name);
            return true;
        }
        catch (const Core::CCoreException&)
        {
        }
        catch (const std::exception&)
        {
        }
        return false;
    }

    /// A brush is made once: one that exists stays as it is.
    void LoadBrush(const TiXmlElement& element) const
    {
        // Only a load the editor makes terrains in makes brushes through it.
        if (editor != nullptr && !editorMakes)
            return;
        const std::string name = TerrainElementName(element);
        if (HasBrush(name))
            return;
        if (editor != nullptr)
            TerrainEditor().CreateBrush(name, AttributeText(element, "Image"), kTerrainBrushSize);
        else
            graphics.TerrainAddBrush(name, AttributeText(element, "Image"), kTerrainBrushSize, kTerrainBrushSize);
    }

    IGraphicsInterface& graphics;
    TorvaneApi::IQuernelInterface* editor;
    bool editorMakes;
    std::string folder;
};

/// Runs `body` with the terrain folder a location of the map group; the
/// location goes again on every path, unless it was there before.
template <class Body>
void WithMapLocation(IGraphicsInterface& graphics, const std::string& folder, Body body)
{
    bool added = true;
    try
    {
        graphics.ResourceGroupAddResourceLocation(folder, "FileSystem", kTerrainMapGroup, false);
    }
    catch (const Core::CCoreException& failure)
    {
        if (failure.GetErrorCode() != Core::E_ALREADY_EXISTS)
            throw;
        added = false;
    }
    try
    {
        body();
    }
    catch (...)
    {
        if (added)
            graphics.ResourceGroupRemoveResourceLocation(folder, kTerrainMapGroup);
        throw;
    }
    if (added)
        graphics.ResourceGroupRemoveResourceLocation(folder, kTerrainMapGroup);
}

}

void CFileSystemDatabaseSerializerInterface::SerializeTerrainInstances()
{
    if (mode == SM_PREFAB)
        return;
    const std::string& folder = paths.sceneTerrains;
    CStageDocument file(Core::Os::JoinPath(folder, std::string(kTerrainStem) + ".xml"));
    IGraphicsInterface* const graphics = modules.graphics;
    if (!loading)
    {
        // As every scene stage: writing an emptied file would lose the
        // scene's terrains for good.
        if (graphics == nullptr)
        {
            LogDatabaseWarning("Database - ' " + file.GetPath() + " ' is not saved: its module is absent\n");
            return;
        }
        SaveTerrainDocument(*graphics, folder, file.GetDocument());
        file.Save();
        return;
    }
    file.Load();
    TiXmlElement* const terrains = file.FirstElement();
    if (graphics == nullptr || terrains == nullptr)
        return;
    const CTerrainLoad load(*this, *graphics, folder);
    WithMapLocation(*graphics, folder, [&] { load.Run(*terrains, terrains->NextSiblingElement()); });
}

}
