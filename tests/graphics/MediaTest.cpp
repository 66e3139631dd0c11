// The sample project's media archives as the build writes them: each holds
// exactly its files at the top level, readable through Ogre's Zip archive;
// and the graphics application, set up on the sample project, parses the
// overlays, material and font of the "Bootstrap" group without an error and
// draws them.
#include <gtest/gtest.h>
#include "tests/support/BuildTree.h"
#include "tests/support/ProcessWatchdog.h"
#include "tests/support/XDisplay.h"

#include "graphics/application/GraphicApplicationManager.h"

#include <Core/Log.h>
#include "tests/support/MemoryLog.h"
#include "tests/support/OgreCompare.h"
#include "tests/support/RenderTargetImage.h"
#include "tests/support/TempFolder.h"

#include <OGRE/Ogre.h>
#include <OGRE/OgreZip.h>
#include <OGRE/Overlay/OgreFont.h>
#include <OGRE/Overlay/OgreFontManager.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>
#include <OGRE/Overlay/OgreTextAreaOverlayElement.h>

#include <algorithm>
#include <iterator>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

using namespace Prismane;


namespace
{

using TestSupport::Near;

/// Ogre's messages of one level and above, kept in memory.
class COgreMessages : public Ogre::LogListener
{
public:
    explicit COgreMessages(Ogre::LogMessageLevel theLeast) : least(theLeast) {}
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool, const Ogre::String&,
                       bool&) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (level >= least)
            text += message + "\n";
    }
    std::string Text() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return text;
    }

private:
    Ogre::LogMessageLevel least;
    mutable std::mutex mutex;
    std::string text;
};

struct SArchive
{
    const char* zip;
    std::vector<std::string> names;
    /// Copied unchanged into the archive: its size inside must match.
    const char* sourceOfFirst;
};

TEST(SampleMedia, ArchivesHoldTheirFilesFlatAndReadable)
{
    // The Zip archive logs through the log manager; nothing is written.
    Ogre::LogManager logManager;
    logManager.createLog("MediaTest.log", true, false, true);

    // Ondrel.zip: the font first, then every script and shader of Media/Ondrel.
    std::vector<std::string> ondrel = {"DejaVuSans-Bold.ttf"};
    for (const auto& entry : std::filesystem::directory_iterator(TestSupport::SampleFolder() + "/Media/Ondrel"))
        if (entry.path().filename().string().find("README") == std::string::npos)
            ondrel.push_back(entry.path().filename().string());
    // GUI.zip: a DejaVu face first, then CEGUI's TaharezLook, the other
    // faces the game's fonts name and the game's own data in Media/GUI.
    std::vector<std::string> gui = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf",
                                    "DejaVuSerif-Bold.ttf", "DejaVuSans-12.font", "TaharezLook.imageset",
                                    "TaharezLook.looknfeel", "TaharezLook.png", "TaharezLook.scheme"};
    for (const auto& entry : std::filesystem::directory_iterator(TestSupport::SampleFolder() + "/Media/GUI"))
        if (entry.path().filename().string().find("README") == std::string::npos)
            gui.push_back(entry.path().filename().string());
    const SArchive archives[] = {
        {"Media/Ondrel.zip", ondrel, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
        {"Media/GUI.zip", gui, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    };
    Ogre::ZipArchiveFactory factory;
    for (const SArchive& expected : archives)
    {
        SCOPED_TRACE(expected.zip);
        const std::string path = TestSupport::SampleFolder() + "/" + expected.zip;
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << "the build did not write " << path;
        std::unique_ptr<Ogre::Archive, std::function<void(Ogre::Archive*)>> archive(
            factory.createInstance(path, true), [&](Ogre::Archive* a) { factory.destroyInstance(a); });
        archive->load();

        // Not recursive, files only: a nested entry or a folder would show
        // as missing or extra here.
        Ogre::StringVectorPtr listed = archive->list(false, false);
        std::vector<std::string> names(listed->begin(), listed->end());
        std::vector<std::string> wanted = expected.names;
        std::sort(names.begin(), names.end());
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(names, wanted);
        EXPECT_TRUE(archive->list(true, true)->empty()) << "the archive holds folders";

        // The whole of a large compressed entry comes back.
        Ogre::DataStreamPtr first = archive->open(expected.names.front());
        ASSERT_TRUE(first);
        EXPECT_EQ(first->getAsString().size(), std::filesystem::file_size(expected.sourceOfFirst));

        // Every file a script of the archive names is in the same archive:
        // CEGUI's scheme, imageset and font files, and the sources of Ogre's
        // fonts and GPU programs (a "source" directive at the start of a
        // line). Names without an extension are libraries (window renderers).
        static const std::regex reference(
            R"re((?:filename|imagefile)="([^"]+\.[^"]+)"|(?:^|\n)[ \t]*source[ \t]+(\S+))re");
        for (const std::string& name : names)
        {
            const std::string text = archive->open(name)->getAsString();
            const std::string extension = std::filesystem::path(name).extension().string();
            if (extension == ".ttf" || extension == ".glsl" || extension == ".png")
                continue;
            for (std::sregex_iterator match(text.begin(), text.end(), reference), end; match != end; ++match)
            {
                const std::string named = (*match)[1].matched ? (*match)[1].str() : (*match)[2].str();
                EXPECT_TRUE(std::find(names.begin(), names.end(), named) != names.end())
                    << name << " names " << named << ", which the archive lacks";
            }
        }
    }
}

const int mediaWindowWidth = 320;
const int mediaWindowHeight = 240;
/// The loading material's colour.
const Ogre::ColourValue loadingColour(0.05f, 0.07f, 0.12f);

/// The maps' two pictures and the materials of their markers, quest arrow and player icons.
const char* const kMapMaterials[] = {
    "Dedaro/Minimap",          "Dedaro/Map",           "Dedaro/MinimapDedaroUnit",      "Dedaro/MinimapTeammateUnit",
    "Dedaro/MinimapNPCUnit",   "Dedaro/MinimapPlayerUnit", "Dedaro/MapPlayerUnit",      "Dedaro/MinimapTaskDestination",
    "Dedaro/QuestArrowDirection", "Dedaro/QuestNew",   "Dedaro/QuestReward",            "Dedaro/Buildings",
    "Dedaro/MinimapPickupUnit", "Dedaro/DefendArea",   "Dedaro/Spawners",               "Dedaro/SubwayEntrance",
    "Dedaro/MapEntrance",      "Dedaro/Board",         "Dedaro/Locker",                 "Dedaro/TraderWeapons",
    "Dedaro/TraderDoctrines",  "Dedaro/Doctor",        "Dedaro/BuildingMaterials"};

/// The engine's application with Ogre's errors and warnings recorded from
/// the moment the resource groups are initialised.
class CRecordingApplication : public CGraphicApplicationManager
{
public:
    ~CRecordingApplication() override
    {
        if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr())
            if (Ogre::Log* defaultLog = logs->getDefaultLog())
                defaultLog->removeListener(&messages);
    }
    void CreateResourceListener() override { Ogre::LogManager::getSingleton().getDefaultLog()->addListener(&messages); }
    COgreMessages messages{Ogre::LML_WARNING};
};

Ogre::ColourValue Pixel(const Ogre::Image& image, unsigned x, unsigned y)
{
    return image.getColourAt(x, y, 0);
}

TEST(SampleMedia, BootstrapOverlaysMaterialAndFontLoadAndDraw)
{
    TORVANE_REQUIRE_X_DISPLAY();
    TestSupport::ProcessWatchdog watchdog("sample media test", std::chrono::seconds(180));

    // The engine's working folder is the project's Bin.
    TestSupport::CWorkingFolder inBin(TestSupport::SampleFolder() + "/Bin");

    TestSupport::CMemoryLog setupLog;
    bool setUp = false;
    std::string problems;
    bool loadingOverlay = false, debugOverlay = false, elementMaterial = false, materialSupported = false;
    bool fontLoaded = false, glyphKnown = false;
    int screenOverlays = 0, screenMaterials = 0, screenPictures = 0;
    int mapOverlays = 0, mapMaterials = 0;
    Ogre::Image background, withText, fogged;

    // Set-up and frames on one thread of their own, as the module runs them.
    std::thread([&] {
        CRecordingApplication application;
        application.SetLog(&setupLog);
        application.SetResolution(std::to_string(mediaWindowWidth) + " x " + std::to_string(mediaWindowHeight));
        application.SetDriver("OpenGL Rendering Subsystem");
        setUp = application.Setup();
        if (!setUp)
            return;

        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        Ogre::Overlay* loading = overlays.getByName("Default/LoadingOverlay");
        Ogre::Overlay* debug = overlays.getByName("Torvane/DebugInformationOverlay");
        loadingOverlay = loading != nullptr;
        debugOverlay = debug != nullptr;
        elementMaterial = overlays.hasOverlayElement("Default/Overlay") &&
                          overlays.getOverlayElement("Default/Overlay")->getMaterialName() == "Overlay/Loading";
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName("Overlay/Loading", "Bootstrap");
        if (material)
        {
            material->load();
            materialSupported = !material->getSupportedTechniques().empty();
        }
        Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName("TrebuchetMSBold", "Bootstrap");
        if (font)
        {
            font->load();
            fontLoaded = font->isLoaded();
            glyphKnown = font->getGlyphAspectRatio('W') > 0;
        }
        // The game's full-screen pictures (the intro's frame among them):
        // each overlay's panel draws the material of its name, and every
        // picture the screens put on the fade's material loads.
        const char* const screens[] = {"Dedaro/Fade", "Dedaro/PlayerDead", "Dedaro/LowHealth", "Dedaro/Intro"};
        for (const char* name : screens)
        {
            screenOverlays += overlays.getByName(name) != nullptr && overlays.hasOverlayElement(name) &&
                              overlays.getOverlayElement(name)->getMaterialName() == name;
            Ogre::MaterialPtr screen = Ogre::MaterialManager::getSingleton().getByName(name, "Bootstrap");
            if (screen)
            {
                screen->load();
                screenMaterials += screen->isLoaded() && !screen->getSupportedTechniques().empty();
            }
        }
        // The maps: each overlay's panel draws the map's material, whose
        // programs compile, and every marker's material loads.
        for (const auto& map : {std::make_pair("Dedaro/Minimap", "Dedaro/MinimapPanel"),
                                std::make_pair("Dedaro/Map", "Dedaro/MapPanel")})
            mapOverlays += overlays.getByName(map.first) != nullptr && overlays.hasOverlayElement(map.second) &&
                           overlays.getOverlayElement(map.second)->getMaterialName() == map.first;
        for (const char* name : kMapMaterials)
        {
            Ogre::MaterialPtr map = Ogre::MaterialManager::getSingleton().getByName(name, "Bootstrap");
            if (map)
            {
                map->load();
                mapMaterials += map->isLoaded() && !map->getSupportedTechniques().empty();
            }
            else
                problems += std::string("no material ") + name + "\n";
        }
        for (const char* picture : {"black.bmp", "BlackEmpty.bmp", "credits.bmp", "PrologueStoryScreen1.png"})
            try
            {
                Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().load(picture, "Bootstrap");
                screenPictures += texture && texture->getWidth() > 0;
            }
            catch (const Ogre::Exception& failure)
            {
                problems += failure.getDescription() + "\n";
            }
        if (!loading || !debug)
            return;

        auto grab = [&](Ogre::Image& image) { TestSupport::DrawAndReadBackBuffer(application.GetWindow(), image); };
        loading->show();
        grab(background);

        // A line of the debug overlay, as the module builds them.
        auto* panel = static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", "MediaTest/Panel"));
        panel->setMetricsMode(Ogre::GMM_PIXELS);
        panel->setDimensions(mediaWindowWidth, mediaWindowHeight);
        auto* text = static_cast<Ogre::TextAreaOverlayElement*>(
            overlays.createOverlayElement("TextArea", "MediaTest/Text"));
        text->setMetricsMode(Ogre::GMM_PIXELS);
        text->setPosition(0, 0);
        text->setDimensions(mediaWindowWidth, 60);
        text->setFontName("TrebuchetMSBold");
        text->setCharHeight(48);
        text->setColour(Ogre::ColourValue::White);
        text->setCaption("WWWWW");
        panel->addChild(text);
        debug->add2D(panel);
        debug->show();
        grab(withText);

        // The minimap over the whole window: a green picture (its cells
        // alpha, blue, green, red in memory) under a fog lifted on the right
        // half only, the whole picture in view.
        debug->hide();
        loading->hide();
        const std::uint8_t green[4 * 4] = {255, 40, 255, 40, 255, 40, 255, 40, 255, 40, 255, 40, 255, 40, 255, 40};
        const std::uint8_t halfLifted[4 * 4] = {0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 255};
        for (const auto& made : {std::make_pair("MediaTest/Picture", green), std::make_pair("MediaTest/Fog", halfLifted)})
        {
            Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
                made.first, "Bootstrap", Ogre::TEX_TYPE_2D, 2, 2, 0, Ogre::PF_R8G8B8A8);
            texture->getBuffer()->blitFromMemory(Ogre::PixelBox(2, 2, 1, Ogre::PF_R8G8B8A8,
                                                                const_cast<std::uint8_t*>(made.second)));
        }
        Ogre::MaterialPtr minimap = Ogre::MaterialManager::getSingleton().getByName("Dedaro/Minimap", "Bootstrap");
        Ogre::Overlay* minimapOverlay = overlays.getByName("Dedaro/Minimap");
        if (minimap && minimapOverlay != nullptr && overlays.hasOverlayElement("Dedaro/MinimapPanel"))
        {
            Ogre::Pass* pass = minimap->getTechnique(0)->getPass(0);
            pass->getTextureUnitState(0)->setTextureName("MediaTest/Picture");
            pass->getTextureUnitState(1)->setTextureName("MediaTest/Fog");
            pass->getTextureUnitState(1)->setTextureFiltering(Ogre::TFO_NONE);
            const Ogre::GpuProgramParametersSharedPtr constants = pass->getFragmentProgramParameters();
            constants->setNamedConstant("zoomFactor", 1.0f);
            constants->setNamedConstant("texturePositionX", 0.5f);
            constants->setNamedConstant("texturePositionY", 0.5f);
            overlays.getOverlayElement("Dedaro/MinimapPanel")->setDimensions(mediaWindowWidth, mediaWindowHeight);
            minimapOverlay->show();
            grab(fogged);
            minimapOverlay->hide();
        }

        problems += application.messages.Text();
    }).join();

    ASSERT_TRUE(setUp) << setupLog.Text();
    EXPECT_EQ(problems, "") << "Ogre reported problems with the sample media";
    EXPECT_TRUE(loadingOverlay);
    EXPECT_TRUE(debugOverlay);
    EXPECT_TRUE(elementMaterial);
    EXPECT_TRUE(materialSupported);
    EXPECT_TRUE(fontLoaded);
    EXPECT_TRUE(glyphKnown);
    EXPECT_EQ(screenOverlays, 4);
    EXPECT_EQ(screenMaterials, 4);
    EXPECT_EQ(screenPictures, 4);
    EXPECT_EQ(mapOverlays, 2);
    EXPECT_EQ(mapMaterials, static_cast<int>(std::size(kMapMaterials)));

    // The loading screen covers the whole window in its colour.
    ASSERT_EQ(background.getWidth(), std::uint32_t(mediaWindowWidth));
    for (const auto& point : {std::make_pair(2u, 2u), std::make_pair(160u, 120u), std::make_pair(317u, 237u)})
    {
        const Ogre::ColourValue colour = Pixel(background, point.first, point.second);
        EXPECT_TRUE(Near(colour, loadingColour)) << "pixel (" << point.first << ", " << point.second << ") is "
                                                 << colour.r << ", " << colour.g << ", " << colour.b;
    }

    // The text's glyphs draw white over it, and only where the text is.
    ASSERT_EQ(withText.getWidth(), std::uint32_t(mediaWindowWidth));
    int bright = 0;
    for (unsigned y = 0; y < 60; ++y)
        for (unsigned x = 0; x < unsigned(mediaWindowWidth); ++x)
            if (Pixel(withText, x, y).r > 0.8f)
                ++bright;
    EXPECT_GT(bright, 200) << "the font drew no glyphs";
    EXPECT_TRUE(Near(Pixel(withText, 160, 200), loadingColour));

    // Under the fog the picture shows at a quarter; where it was lifted,
    // whole and in its own colour (not the fog's or another texture's).
    ASSERT_EQ(fogged.getWidth(), std::uint32_t(mediaWindowWidth)) << "the minimap was not drawn";
    EXPECT_LT(Pixel(fogged, 40, 120).g, 0.35f);
    const Ogre::ColourValue lifted = Pixel(fogged, 280, 120);
    EXPECT_GT(lifted.g, 0.85f);
    EXPECT_LT(lifted.r, 0.3f) << "the lifted fog shows " << lifted.r << ", " << lifted.g << ", " << lifted.b;
    EXPECT_LT(lifted.b, 0.3f);
}

}
