// The pictures and looks the in-game screen, the world map window and the
// character sheet's and doctrine pages' menu sections name are in the
// sample's GUI data: every "Image" they give a window (the map's location
// pictures in all three of their states) is an image of an image set the
// "Dedaro" scheme loads, and every look they give is one of
// Dedaro.looknfeel. CEGUI draws nothing for a name it lacks and refuses a
// missing look, so a name the data lacks leaves the screen blank or unbuilt.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/MenuSectionFakes.h"
#include "tests/game/support/PlayerHUDFixture.h"
#include "tests/game/support/ScreenGuiFakes.h"
#include "tests/support/BuildTree.h"

#include "game/screens/gui/menus/MenuSections.h"
#include "game/screens/windows/WorldMapWindow.h"

#include <Core/Eventable.h>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using MenuFakes::CWindowRecord;

std::string ReadGuiFile(const std::string& name)
{
    std::ifstream in(TestSupport::SampleFolder() + "/Media/GUI/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Every capture of the pattern's first group in the text.
std::vector<std::string> Captures(const std::string& text, const std::string& pattern)
{
    std::vector<std::string> found;
    const std::regex expression(pattern);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), expression); match != std::sregex_iterator();
         ++match)
        found.push_back((*match)[1].str());
    return found;
}

/// The images of the scheme's image sets, as CEGUI names them ("Set/Image").
std::set<std::string> SchemeImages()
{
    std::set<std::string> images;
    for (const std::string& file : Captures(ReadGuiFile("Dedaro.scheme"), "<Imageset filename=\"([^\"]+)\""))
    {
        const std::string text = ReadGuiFile(file);
        const std::vector<std::string> set = Captures(text, "<Imageset [^>]*name=\"([^\"]+)\"");
        EXPECT_EQ(1u, set.size()) << file;
        if (set.size() == 1)
            for (const std::string& image : Captures(text, "<Image name=\"([^\"]+)\""))
                images.insert(set.front() + "/" + image);
    }
    return images;
}

/// "set:X image:Y" as CEGUI 0.8 names it, "X/Y"; other texts as they are.
std::string CeguiImageName(const std::string& image)
{
    std::smatch parts;
    if (!std::regex_match(image, parts, std::regex("set:(\\S+) image:(\\S+)")))
        return image;
    return parts[1].str() + "/" + parts[2].str();
}

/// A window's picture and looks, each with where it was given.
struct SUse
{
    std::string where;
    std::string name;
};

void AddUses(const CWindowRecord& record, std::vector<SUse>& images, std::vector<SUse>& looks)
{
    const auto image = record.properties.find("Image");
    if (image != record.properties.end() && !image->second.empty())
        images.push_back({record.name, image->second});
    const auto look = record.properties.find("LookNFeel");
    if (look != record.properties.end())
        looks.push_back({record.name, look->second});
    if (!record.look.empty())
        looks.push_back({record.name, record.look});
}

TEST(SampleGuiNamesTest, EveryImageAndLookTheHudAndTheWorldMapWindowGiveIsInTheSchemesData)
{
    std::vector<SUse> images;
    std::vector<SUse> looks;

    PlayerHUDFixture::CHUDGui hud{1280.0f, 1024.0f};
    hud.Build();
    for (const std::string& name : hud.Made())
        AddUses(hud.gui.Record(name), images, looks);

    GameFaceFakes::CHandedApis apis;
    MenuFakes::CMenuGUI mapGui;
    ScreenFakes::CFakeFont font;
    apis.gui = &mapGui;
    mapGui.font = &font;
    Core::CEventable receiver;
    Ashgrave::CWorldMapWindow map(nullptr);
    map.CreateWindows(&receiver);
    for (const char* name : {"WorldMapWindow2", "WorldMapWindowCurrQuest", "WorldMapWindowCurrQuest_StaticImage"})
        AddUses(mapGui.Record(name), images, looks);
    for (const Ashgrave::SWorldMapLocation& location : map.GetLocations())
        for (const std::string* image : {&location.normalImage, &location.destinationImage, &location.currentImage})
            images.push_back({location.key, *image});

    // The build's windows of each kind that show a picture or take a look:
    // a count far below them means the walk above lost its windows.
    ASSERT_GT(images.size(), 80u);
    ASSERT_GT(looks.size(), 40u);
    const std::set<std::string> known = SchemeImages();
    for (const SUse& use : images)
        EXPECT_EQ(1u, known.count(CeguiImageName(use.name))) << use.where << ": " << use.name;
    const std::vector<std::string> lookList = Captures(ReadGuiFile("Dedaro.looknfeel"), "<WidgetLook name=\"([^\"]+)\"");
    const std::set<std::string> defined(lookList.begin(), lookList.end());
    for (const SUse& use : looks)
        EXPECT_EQ(1u, defined.count(use.name)) << use.where << ": " << use.name;
}

TEST(SampleGuiNamesTest, EveryImageAndLookTheCharacterSheetAndDoctrineSectionsGiveIsInTheSchemesData)
{
    MenuFakes::CMenuGUI gui;
    gui.LoadLayouts(TestSupport::SampleFolder() + "/Media/GUI");
    Core::CEventable receiver;
    Ashgrave::CMenuBuild build;
    build.gui = &gui;
    build.callback = &receiver;
    for (auto section : {Ashgrave::BuildCharacterSheetWindows, Ashgrave::WireDoctrinePages,
                         Ashgrave::BuildDoctrineImageGrid, Ashgrave::BuildCharacterSheetImages})
        section(build);

    std::vector<SUse> images;
    std::vector<SUse> looks;
    for (const auto& entry : gui.windows)
        AddUses(gui.Record(entry.first), images, looks);
    ASSERT_GT(images.size(), 300u);
    ASSERT_GT(looks.size(), 140u);
    const std::set<std::string> known = SchemeImages();
    for (const SUse& use : images)
        EXPECT_EQ(1u, known.count(CeguiImageName(use.name))) << use.where << ": " << use.name;
    const std::vector<std::string> lookList = Captures(ReadGuiFile("Dedaro.looknfeel"), "<WidgetLook name=\"([^\"]+)\"");
    const std::set<std::string> defined(lookList.begin(), lookList.end());
    for (const SUse& use : looks)
        EXPECT_EQ(1u, defined.count(use.name)) << use.where << ": " << use.name;
}

}
