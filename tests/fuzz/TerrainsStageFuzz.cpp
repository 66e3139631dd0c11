// The scene's terrains file (terrains.xml) through its stage, as a scene
// load by path runs it: the graphics interface over a small GL window with
// the real terrain kit, made once per process. The maps a document names
// are read by name from the terrain folder, so the folder also holds a few
// small maps and a brush image the seeds name, written once: the stage only
// reads them. Between inputs every terrain, brush and image goes, so one
// input never changes what the next does.

#include "tests/fuzz/FuzzGraphicsApplication.h"
#include "tests/fuzz/FuzzTempFolder.h"

#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "database/scene/TgaWriter.h"
#include "graphics/facade/GraphicsAPIInterface.h"

#include <cstdint>
#include <memory>
#include <string>

namespace
{

/// The serializer with the run state of a scene load by path from one terrain folder.
class CFuzzTerrainsRunner : public Vaultane::CFileSystemDatabaseSerializerInterface
{
public:
    CFuzzTerrainsRunner(const std::string& folder, TorvaneApi::IGraphicsInterface& graphics)
    {
        loading = true;
        mode = Vaultane::SM_BY_PATH;
        paths.sceneTerrains = folder;
        modules.graphics = &graphics;
    }
};

/// One seed map: its file name, its side in pixels and its channels.
struct SSeedMap
{
    const char* name;
    unsigned int side;
    unsigned int channels;
};

/// The maps the seed documents name: the heights, splat weights, colours
/// and light of a terrain of 32 x 32 cells, those of one of 64 x 64 (the
/// colours have a cell's size, the rest a vertex's), and a brush image.
const SSeedMap kSeedMaps[] = {{"ValleyHeightmap.tga", 33, 1}, {"ValleySplatMap0.tga", 33, 3},
                              {"ValleyColourmap.tga", 32, 3}, {"ValleyLightmap.tga", 33, 3},
                              {"Wide.tga", 65, 3},            {"WideColourmap.tga", 64, 3},
                              {"round.tga", 8, 1}};

/// The graphics interface over the application and the terrain folder.
class CFuzzTerrains
{
public:
    CFuzzTerrains() : application("TerrainsStageFuzz"), folder("terrains")
    {
        graphics = std::make_unique<TorvaneApi::CGraphicsAPIInterface>(&application.Get(),
                                                                       application.Get().GetRenderCriticalSection());
        for (const SSeedMap& map : kSeedMaps)
        {
            Vaultane::STgaPixels pixels;
            pixels.width = pixels.height = map.side;
            pixels.channels = map.channels;
            for (unsigned int i = 0; i < map.side * map.side * map.channels; ++i)
                pixels.bytes += static_cast<char>(i * 7);
            const std::string bytes = Vaultane::EncodeTga(pixels);
            folder.Write(map.name, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        }
        runner = std::make_unique<CFuzzTerrainsRunner>(folder.Path(), *graphics);
    }

    /// Runs the stage over `size` bytes at `data`, then empties the scene.
    void Run(const std::uint8_t* data, std::size_t size)
    {
        folder.Write("terrains.xml", data, size);
        runner->SerializeTerrainInstances();
        graphics->TerrainRemoveAll();
        graphics->TerrainRemoveAllBrushes();
        graphics->ImageRemoveAll();
    }

private:
    FuzzSupport::CFuzzGraphicsApplication application;
    FuzzSupport::CFuzzTempFolder folder;
    std::unique_ptr<TorvaneApi::CGraphicsAPIInterface> graphics;
    std::unique_ptr<CFuzzTerrainsRunner> runner;
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Made on first use and kept for the process: Ogre's root is one per process.
    static CFuzzTerrains* const terrains = new CFuzzTerrains();
    terrains->Run(data, size);
    return 0;
}
