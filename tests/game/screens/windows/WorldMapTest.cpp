// The world map: the square panel fitted to the screen, markers placed from
// the world origin over the whole scene, shown or hidden by the minimap's
// fog, the player's own icon and its turn, and the GUI frame around it.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/MapGraphicsFakes.h"
#include "tests/game/support/ScreenGuiFakes.h"

#include "game/screens/windows/Minimap.h"
#include "game/screens/windows/WorldMap.h"

#include <TorvaneMath/Constants.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;
using MapGraphicsFakes::CMapGraphics;
using MapGraphicsFakes::CMapScene;
using MapGraphicsFakes::CPanel;
using MapGraphicsFakes::CPlacedActor;

class WorldMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        apis.graphics = &graphics;
        apis.gui = &gui;
        gui.Add({"RightBottomWindow", "WorldmapOk", "MapBorderImage"});
        gui.Window("WorldmapOk").SetHeight(28.0f);
        gui.Window("WorldmapOk").SetPosition(10.0f, 8.0f);   // its place in the map's close panel
        scene.player = &player;
        scene.mode = 8;
        scene.settings = {{"Map_texture", "town_map.dds"}};
        scene.viewportWidth = 1582.0f;
        scene.viewportHeight = 1100.0f;
        minimap.CreateWindows();
        minimap.PrepareForScene(&scene);
        minimap.LoadSceneSettings(&scene);
        map.CreateWindows();
        map.SetWorldSize(220.0f, 110.0f);
        map.SetReferenceScreenSize(791.0f, 550.0f);
        map.LoadSceneSettings(&scene);
    }
    CPanel& Element(const CMinimapMarker* marker) { return *static_cast<CPanel*>(marker->element); }
    void Refresh()
    {
        map.Update(100);
        map.Update(0);
    }

    GameFaceFakes::CHandedApis apis;
    CMapGraphics graphics;
    ScreenFakes::CScreenGUI gui;
    CMapScene scene;
    CPlacedActor player{"Player"};
    CGameMinimap minimap;
    CGameMap map{minimap};
    // The panel on 1582 x 1100: a square of 2H/3, a little right of the middle.
    const float side = 2.0f * 1100.0f / 3.0f;
    const float left = 1.2f * (1582.0f - side) / 2.0f;
    const float top = 1100.0f / 6.0f + 20.0f;
};

TEST_F(WorldMapTest, TheSquarePanelFitsTheScreenAndTheFrameFollowsItWhileTheCloseButtonStaysInItsPanel)
{
    CPanel& panel = graphics.Container("Dedaro/MapPanel");
    EXPECT_FLOAT_EQ(left, panel.left);
    EXPECT_FLOAT_EQ(top, panel.top);
    EXPECT_FLOAT_EQ(side, panel.width);
    EXPECT_FLOAT_EQ(side, panel.height) << "square whatever the world size";
    EXPECT_EQ("Dedaro/Map", panel.material);
    EXPECT_FALSE(graphics.Overlay("Dedaro/Map").shown) << "hidden until the player opens it";
    EXPECT_FLOAT_EQ(2.0f, map.GetScreenScaleX());
    EXPECT_FLOAT_EQ(2.0f, map.GetScreenScaleY());

    MapGraphicsFakes::CMaterial& material = graphics.Material("Dedaro/Map");
    EXPECT_EQ("town_map.dds", material.Unit(0).texture);
    EXPECT_EQ("FogOfWar", material.Unit(1).texture) << "the minimap's fog";

    // The button is the close panel's child: placed by the screen's map
    // corner it would lie past that panel and the screen.
    ScreenFakes::CScreenWindow& ok = gui.Window("WorldmapOk");
    EXPECT_FLOAT_EQ(10.0f, ok.x);
    EXPECT_FLOAT_EQ(8.0f, ok.y);
    ScreenFakes::CScreenWindow& border = gui.Window("MapBorderImage");
    EXPECT_FLOAT_EQ(left - 1.0f, border.x);
    EXPECT_FLOAT_EQ(top - 38.0f, border.y);
    EXPECT_FLOAT_EQ(side + 4.0f, border.width);
    EXPECT_FLOAT_EQ(side + 117.0f, border.height);
    EXPECT_EQ(0, graphics.watch.callsOutside);
    EXPECT_FALSE(gui.outsideContext);
}

TEST_F(WorldMapTest, MarkersSitFromTheWorldOriginShiftedByTheScreenScaleWithNoDistanceLimit)
{
    player.position = {-100.0f, 0.0f, 40.0f};
    CPlacedActor crate("Crate"), mate("Mate");
    crate.position = {55.0f, 0.0f, -22.0f};   // 155 units from the player
    mate.position = {60.0f, 0.0f, 10.0f};
    CMinimapMarker* crateMarker = map.AddPickableMarker(&crate);
    CMinimapMarker* mateMarker = map.AddTeammateMarker(&mate);
    map.Update(0);

    const float centreX = left + side / 2.0f;
    const float centreY = top + side / 2.0f;
    // Different scales across and down: the scene is twice as wide as deep.
    EXPECT_NEAR(2.0f + centreX + 55.0f * side / 220.0f - 5.0f, Element(crateMarker).left, 1e-3f);
    EXPECT_NEAR(2.0f + centreY - 22.0f * side / 110.0f - 5.0f, Element(crateMarker).top, 1e-3f);
    EXPECT_TRUE(Element(crateMarker).shown);
    EXPECT_FALSE(Element(mateMarker).shown) << "fog-dependent in an unexplored place";

    minimap.RevealArea(60.0f, 10.0f);
    Refresh();
    EXPECT_TRUE(Element(mateMarker).shown) << "the minimap's fog decides";

    map.Show();
    map.SetEnabled(false);
    map.Update(0);
    EXPECT_FALSE(graphics.Overlay("Dedaro/Map").shown);
    EXPECT_EQ(0, graphics.watch.callsOutside);
}

TEST_F(WorldMapTest, ThePlayerHasTheMapsOwnIconTurningWithItsFacing)
{
    CMinimapMarker* own = map.AddMarker(MINIMAP_PLAYER, &player);
    EXPECT_EQ("Dedaro/MapPlayerUnit", Element(own).material);
    EXPECT_EQ(40.0f, Element(own).width);
    EXPECT_EQ("Dedaro/MinimapPlayerUnit", static_cast<CPanel*>(minimap.AddMarker(MINIMAP_PLAYER, &player)->element)->material);

    struct SRow
    {
        float yawDegrees;    ///< about y, from facing -z
        float rotationDegrees;
    };
    // Facing -z: 360; +x: 270; -x (the left half turns the other way): -270; half left: -315.
    for (const SRow& row : {SRow{0.0f, 360.0f}, SRow{-90.0f, 270.0f}, SRow{90.0f, -270.0f}, SRow{45.0f, -315.0f}})
    {
        player.orientation =
            TorvaneMath::CQuaternion(TorvaneMath::CRadian(row.yawDegrees * TorvaneMath::DEG_TO_RAD),
                                     TorvaneMath::CVector3(0.0f, 1.0f, 0.0f));
        map.Update(0);
        EXPECT_NEAR(row.rotationDegrees * TorvaneMath::DEG_TO_RAD,
                    graphics.Material("Dedaro/MapPlayerUnit").Unit(0).rotation, 1e-3f)
            << row.yawDegrees;
    }
}

TEST_F(WorldMapTest, TheQuestDestinationIsAMarkerWithoutAnArrowAndTheResetKeepsTheMinimapsFog)
{
    CPlacedActor goal("Goal");
    map.SetQuestTarget(&goal);
    ASSERT_EQ(1u, map.GetMarkers().size());
    EXPECT_EQ(MINIMAP_QUEST_DESTINATION, map.GetMarkers()[0]->kind);
    map.RemoveQuestTarget(&goal);
    EXPECT_TRUE(map.GetMarkers().empty());

    map.AddPickableMarker(&goal);
    map.Release();
    EXPECT_TRUE(map.GetMarkers().empty());
    map.Reset();
    EXPECT_TRUE(graphics.removedTextures.empty()) << "the fog texture is the minimap's";
    EXPECT_NE(nullptr, minimap.GetFogMask());
    map.Update(0);   // no player any more: nothing
}

}
