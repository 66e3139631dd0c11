// Doctrine tooltips on screen: the markup a doctrine builds, set as the
// text of a static text window through the GUI facade over CEGUI, draws
// the doctrine's icon from the sample's doctrine image set and its lines in
// the game's fonts, and CEGUI finds nothing to complain about.

#include "tests/support/GuiFacadeScene.h"

#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/UnitRpgManager.h"

#include "tests/game/support/RpgFakes.h"

#include <Core/Log.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>
#include <TorvaneApi/GUIResources.h>

#include <OGRE/OgreImage.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::IGUIWindow;

/// A doctrine to show: its setting and the colour at the middle of its icon.
struct STooltipDoctrine
{
    const char* name;
    const char* icon;
    std::vector<std::string> effects;
    Ogre::ColourValue iconMiddle;
};

class RpgDoctrineTooltipTest : public TestSupport::CGuiSheetTest
{
protected:
    void SetUp() override
    {
        CGuiSheetTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        for (const char* font : {"Logbook-16.font", "Logbook-16Bold.font", "Logbook-20Bold.font"})
            ASSERT_NE(facade->CreateFont(font), nullptr) << font;
        ASSERT_NE(facade->ImageSetAdd("Dedaro_Doctrines.imageset", ""), nullptr);
        facade->MouseCursorHide();
        // A light page under the window: the tooltip's running text is black.
        Ogre::RenderWindow* target = application->GetWindow();
        if (target->getNumViewports() == 0)
            target->addViewport(nullptr);
        target->getViewport(0)->setBackgroundColour(Ogre::ColourValue(0.92f, 0.9f, 0.84f));
        text = Add<IGUIWindow>("TaharezLook/StaticText", "DoctrineTooltip");
        text->SetPosition(0.0f, 0.0f);
        text->SetSize(320.0f, 240.0f);
        CEGUI::Window& window = Cegui(text);
        window.setProperty("FrameEnabled", "false");
        window.setProperty("BackgroundEnabled", "false");
        window.setProperty("HorzFormatting", "LeftAligned");
        window.setProperty("VertFormatting", "TopAligned");
    }
    void TearDown() override
    {
        Ashgrave::CRpgGameSettings& settings = game.GetTemplates().GetGameSettings();
        for (const std::string& name : made)
            settings.RemoveDoctrine(name);
        CGuiSheetTest::TearDown();
    }

    /// The tooltip of a doctrine made from `doctrine`.
    std::string Tooltip(const STooltipDoctrine& doctrine)
    {
        TorvaneApi::IRpgSettingsDoctrine* setting =
            game.GetTemplates().GetGameSettings().GetOrCreateDoctrine(doctrine.name);
        made.push_back(doctrine.name);
        setting->SetPropertyValue("Icon", doctrine.icon);
        for (const std::string& effect : doctrine.effects)
            setting->AddEffect(effect);
        Ashgrave::CDoctrine* learned = record.AddDoctrine(doctrine.name);
        return learned != nullptr ? learned->BuildTooltipText() : "";
    }

    /// Whether two colours are alike, within what filtering and blending change.
    static bool Alike(const Ogre::ColourValue& a, const Ogre::ColourValue& b)
    {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.15f;
    }

    IGUIWindow* text = nullptr;
    RpgFakes::CFakeWorld world;
    RpgFakes::CHandedRpgGame game{world};   ///< the doctrines' settings
    Ashgrave::CUnitRpgManager record;

private:
    std::vector<std::string> made;
};

TEST_F(RpgDoctrineTooltipTest, ThreeDoctrineTooltipsDrawTheirIconAndTheirLines)
{
    // The middles of the sample's three doctrine icons: the shield, the fist, the flame.
    const std::vector<STooltipDoctrine> doctrines = {
        {"Tooltip thick skin",
         "set:Dedaro_Doctrines image:ThickSkin",
         {"Increase primary attribute,Strength,5", "Increase teammates skill(%),Medical,10",
          "Increase damage(%),,-5"},
         Ogre::ColourValue(0x3a / 255.0f, 0x6e / 255.0f, 0xa5 / 255.0f)},
        {"Tooltip brawler",
         "set:Dedaro_Doctrines image:Brawler",
         {"Additional melee targets,,2", "Luck,,3"},
         Ogre::ColourValue(0xc9 / 255.0f, 0xa2 / 255.0f, 0x27 / 255.0f)},
        {"Tooltip fury", "set:Dedaro_Doctrines image:Fury", {" ,Strength,1"},
         Ogre::ColourValue(0xd2 / 255.0f, 0x45 / 255.0f, 0x1e / 255.0f)},
    };
    for (const STooltipDoctrine& doctrine : doctrines)
    {
        SCOPED_TRACE(doctrine.name);
        const std::string tooltip = Tooltip(doctrine);
        ASSERT_NE(tooltip, "");
        text->SetText("");
        const Ogre::Image empty = DrawnFrame();
        text->SetText(tooltip);
        const Ogre::Image shown = DrawnFrame();

        // The icon fills the top-left 64 x 64 square; its middle has the icon's colour.
        EXPECT_GT(Changed(empty, shown, 0, 0, 64, 64), 400);
        EXPECT_TRUE(Alike(shown.getColourAt(32, 34, 0), doctrine.iconMiddle))
            << shown.getColourAt(32, 34, 0) << " / " << doctrine.iconMiddle;
        // The name beside it, and "Effects:" with the effect lines below it.
        EXPECT_GT(Changed(empty, shown, 70, 0, 320, 64), 50);
        EXPECT_GT(Changed(empty, shown, 0, 70, 320, 240), 50);
    }
    EXPECT_EQ(CeguiTroubles(), std::vector<std::string>());
}

}
