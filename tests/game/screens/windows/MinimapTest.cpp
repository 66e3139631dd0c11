// The minimap: its fog texture, its marker kinds and looks, the refresh that
// places, shows and hides the markers around the player, the quest arrow,
// the fog-of-war stamp and test, and the fog's save chunk.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/MapGraphicsFakes.h"
#include "tests/game/support/ScreenGuiFakes.h"
#include "tests/support/TempFolder.h"

#include "game/base/save/LoadSaveManager.h"
#include "game/screens/windows/Minimap.h"

#include <TorvaneMath/Constants.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;
using MapGraphicsFakes::CMapGraphics;
using MapGraphicsFakes::CMapScene;
using MapGraphicsFakes::CPanel;
using MapGraphicsFakes::CPlacedActor;

/// A save manager outside the editor.
class CFogSaveManager : public CLoadSaveManager
{
protected:
    bool IsInEditor() const override { return false; }
};

/// A fog chunk of another version: the version, then a mask of one byte value.
class COtherVersionChunk : public CSerializableInterface
{
public:
    // The flag is ignored because this object is only ever registered for writing; the minimap
    // does the reading later.
    bool Serialize(bool) override
    {
        // The version is stored as the bit pattern of a float in a 32-bit integer. 0.7 differs
        // from the 0.1 that the minimap itself writes.
        WriteInt32(FloatBits(0.7f));
        // The mask has the minimap's own size, 256 x 256 cells of 4 bytes, or 262144 bytes, so
        // that only the version differs between the two chunks.
        const std::vector<std::uint8_t> mask(256 * 256 * 4, 0x5A);
        WriteBytes(mask.data(), mask.size());
        return true;
    }
};

class MinimapTest : public TestSupport::TempFolderTest
{
protected:
    // The order matters: the graphics and GUI are handed over and the anchor window exists before
    // CreateWindows needs them, and the scene has its player and mode before it is started.
    void SetUp() override
    {
        TempFolderTest::SetUp();
        apis.graphics = &graphics;
        apis.gui = &gui;
        gui.Add({"RightBottomWindow"});
        // The panel centre lies 156 right of and 147 below this corner, which gives the 756 and
        // 547 used in the expected positions throughout.
        gui.Window("RightBottomWindow").SetPosition(600.0f, 400.0f);   // panel centre (756, 547)
        scene.player = &player;
        // With one cell per unit and the area centred on the origin, world 0 falls in column 128,
        // so cell numbers in the tests are the world coordinate plus 128.
        scene.mode = 8;   // brush radius 8: one fog cell per world unit over the 256 x 256 area
        minimap.CreateWindows();
        StartScene(minimap);
    }

    // Preparing clears the fog and ties the minimap to the scene; loading the settings then sets
    // the brush, sizes and picture. A test that changes the scene's settings must load them again
    // to see an effect.
    void StartScene(CGameMinimap& map)
    {
        map.PrepareForScene(&scene);
        map.LoadSceneSettings(&scene);
    }
    /// The element of the marker.
    CPanel& Element(const CMinimapMarker* marker) { return *static_cast<CPanel*>(marker->element); }
    /// The fourth byte of the fog cell at (column, row).
    int Alpha(int column, int row) const { return minimap.GetFogMask()[(row * 256 + column) * 4 + 3]; }
    /// Updates until the markers were refreshed once more.
    void Refresh()
    {
        // 100 ms is well past the 50 ms between refreshes. The empty update after it covers a
        // refresh that only takes place on the frame following the one that used up the interval.
        minimap.Update(100);
        minimap.Update(0);
    }

    GameFaceFakes::CHandedPlace place;
    GameFaceFakes::CHandedApis apis;
    CMapGraphics graphics;
    ScreenFakes::CScreenGUI gui;
    CMapScene scene;
    CPlacedActor player{"Player"};
    // Declared last so that it is destroyed first, while the graphics, GUI, scene and player it
    // points to still exist.
    CGameMinimap minimap;
};

TEST_F(MinimapTest, CreatesAnRgbaFogTextureAndUploadsTheClearedMaskOnce)
{
    const MapGraphicsFakes::SMadeTexture& made = graphics.made;
    EXPECT_EQ("FogOfWar", made.name);
    EXPECT_EQ("Custom", made.group);
    EXPECT_EQ(256u, made.width);
    EXPECT_EQ(256u, made.height);
    EXPECT_EQ(0, made.mipmaps);
    EXPECT_EQ(TorvaneApi::GPF_R8G8B8A8, made.format) << "four colour bytes, not a depth format";
    EXPECT_EQ(TorvaneApi::GHBU_DYNAMIC_WRITE_ONLY, made.usage);
    // The fog sits in the material's second texture unit; the first one carries the scene's map
    // picture.
    EXPECT_EQ("FogOfWar", graphics.Material("Dedaro/Minimap").Unit(1).texture);
    ASSERT_EQ(256u * 256u * 4u, graphics.texture->pixels.size());
    // No Update has run yet, so this single write comes from the setup itself: the texture never
    // shows undefined contents before the first frame.
    EXPECT_EQ(1, graphics.texture->writes);
    EXPECT_EQ(1u, graphics.groups.count("Custom")) << "the group is made when the project lacks it";
    // A reset followed by a second creation has to work in the same project, although the resource
    // group from the first time still exists.
    minimap.Reset();
    minimap.CreateWindows();   // the group is there now: its refusal is let be
    EXPECT_EQ(256 * 256, minimap.GetCellCount());
    minimap.PrepareForScene(&scene);
    minimap.LoadSceneSettings(&scene);
    // Setting the counter to a known value makes the following numbers independent of how many
    // writes the recreation took.
    graphics.texture->writes = 1;

    minimap.Update(0);
    EXPECT_EQ(2, graphics.texture->writes) << "the scene's start cleared the mask again";
    minimap.Update(0);
    EXPECT_EQ(2, graphics.texture->writes) << "an unchanged mask is not written";
    minimap.RevealArea(0.0f, 0.0f);
    // Revealing changes only the mask in memory and marks it as not uploaded. The texture is
    // written by the next Update, so several reveals in a frame cost one upload.
    EXPECT_FALSE(minimap.IsMaskUploaded());
    minimap.Update(0);
    EXPECT_EQ(3, graphics.texture->writes);
    // The mask is uploaded byte for byte, without swapping channels or padding rows.
    EXPECT_EQ(0, std::memcmp(minimap.GetFogMask(), graphics.texture->pixels.data(), 256 * 256 * 4));
    EXPECT_EQ(0, graphics.watch.callsOutside);
}

TEST_F(MinimapTest, EachAcceptedKindHasItsLookAndEveryOtherKindNoMarker)
{
    struct SRow
    {
        int kind;
        const char* material;
        float size;
    };
    // Each row pairs a kind with its material and its square size in pixels. The numbers missing
    // from the sequence, 7, 8 and 11, are the ones refused further down.
    const SRow rows[] = {{0, "Dedaro/MinimapDedaroUnit", 10},      {1, "Dedaro/MinimapTeammateUnit", 10},
                         {2, "Dedaro/MinimapNPCUnit", 10},         {3, "Dedaro/MinimapPlayerUnit", 40},
                         {4, "Dedaro/MinimapTaskDestination", 40}, {5, "Dedaro/QuestNew", 20},
                         {6, "Dedaro/QuestReward", 20},            {9, "Dedaro/Buildings", 40},
                         {10, "Dedaro/MinimapPickupUnit", 10},     {12, "Dedaro/DefendArea", 40},
                         {13, "Dedaro/Spawners", 20},              {14, "Dedaro/MapEntrance", 40},
                         {15, "Dedaro/Board", 40},                 {16, "Dedaro/Locker", 40},
                         {17, "Dedaro/TraderWeapons", 40},         {18, "Dedaro/TraderDoctrines", 40},
                         {19, "Dedaro/Doctor", 40},                {20, "Dedaro/BuildingMaterials", 20}};
    CPlacedActor thing("Thing");
    for (const SRow& row : rows)
    {
        // All rows use the same actor, so an actor may carry several markers and no kind replaces
        // another.
        CMinimapMarker* marker = minimap.AddMarker(row.kind, &thing);
        ASSERT_NE(nullptr, marker) << row.kind;
        CPanel& element = Element(marker);
        EXPECT_EQ(row.material, element.material) << row.kind;
        EXPECT_EQ(row.size, element.width) << row.kind;
        EXPECT_EQ(row.size, element.height) << row.kind;
        EXPECT_EQ(TorvaneApi::GGMM_PIXELS, element.metrics);
        EXPECT_FALSE(element.shown) << "shown only by a refresh";
        // Only the first 11 characters, the fixed prefix, are compared, because the rest of the
        // name varies from element to element.
        EXPECT_EQ("MinimapUnit", element.GetName().substr(0, 11));
    }
    const std::size_t made = graphics.elements.size();
    // The refused kinds cover the gaps in the table, the first number past its end, a negative one
    // and one far outside.
    for (int kind : {7, 8, 11, 21, -1, 99})
        EXPECT_EQ(nullptr, minimap.AddMarker(kind, &thing)) << kind;
    EXPECT_EQ(made, graphics.elements.size()) << "a refused kind makes no element";
    EXPECT_EQ(std::size(rows), minimap.GetMarkers().size());
    EXPECT_EQ(std::size(rows) + 1, graphics.Overlay("Dedaro/Minimap").added.size()) << "the arrow and every marker";
}

TEST_F(MinimapTest, TheNamedAddersSetSizesFlagsAndLooks)
{
    CPlacedActor enemy("Enemy");
    // Each rank adds 3.3 pixels to the base of 10, so rank 3 gives 10 + 9.9 = 19.9. Rank 4 is
    // beyond the scaled ranks and falls back to 10.
    const float sizes[] = {10.0f, 13.3f, 16.6f, 19.9f, 10.0f};
    for (int rank = 0; rank <= 4; ++rank)
    {
        CMinimapMarker* marker = minimap.AddEnemyMarker(&enemy, rank);
        EXPECT_NEAR(sizes[rank], Element(marker).width, 1e-4f) << rank;
        EXPECT_NEAR(sizes[rank], Element(marker).height, 1e-4f) << rank;
        EXPECT_TRUE(marker->fogDependent);
    }
    CPlacedActor mate("Mate");
    EXPECT_TRUE(minimap.AddTeammateMarker(&mate)->fogDependent);

    CPlacedActor subway("Subway");
    // The actor's text property alone decides between the two exit looks; the value False has to
    // count as a plain exit, not just a missing property.
    subway.SetText("Is_subway_trigger", "True");
    CPlacedActor road("Road");
    road.SetText("Is_subway_trigger", "False");
    EXPECT_EQ("Dedaro/SubwayEntrance", Element(minimap.AddExitMarker(&subway)).material);
    EXPECT_EQ("Dedaro/MapEntrance", Element(minimap.AddExitMarker(&road)).material);

    CPlacedActor bricks("Bricks");
    bricks.SetText("Template", "BuildingMaterials");
    CPlacedActor coin("Coin");
    coin.SetText("Template", "Coin");
    EXPECT_EQ(MINIMAP_BUILDING_MATERIALS, minimap.AddBuildingMaterialsMarker(&bricks)->kind);
    // The actor's template decides, so other pickups can be passed in and simply get no marker.
    // Callers must expect null.
    EXPECT_EQ(nullptr, minimap.AddBuildingMaterialsMarker(&coin));

    CPlacedActor npc("Trader");
    // The earlier parts of this test left markers in the list, so the NPC's own are counted from
    // here.
    const std::size_t before = minimap.GetMarkers().size();
    // The call adds eight markers but returns only the NPC's, which is also the first one added.
    CMinimapMarker* own = minimap.AddNPCMarkers(&npc);
    EXPECT_EQ(MINIMAP_NPC, own->kind);
    EXPECT_TRUE(own->fogDependent);
    std::vector<int> kinds;
    for (std::size_t i = before; i < minimap.GetMarkers().size(); ++i)
    {
        const CMinimapMarker& marker = *minimap.GetMarkers()[i];
        kinds.push_back(marker.kind);
        if (marker.kind != MINIMAP_NPC)
        {
            // The service markers start invisible and wait until their kind of service applies,
            // while the NPC's own marker is left out of this check.
            EXPECT_FALSE(marker.visible) << marker.kind;
        }
    }
    // The order is that of creation: the NPC itself, then its seven services.
    EXPECT_EQ((std::vector<int>{2, 5, 6, 15, 19, 16, 17, 18}), kinds);
}

TEST_F(MinimapTest, RemovingAnNpcTakesItsServicesAndLeavesOtherActorsMarkers)
{
    CPlacedActor npc("Trader");
    CPlacedActor box("Box");
    minimap.AddPickableMarker(&box);
    minimap.AddNPCMarkers(&npc);
    // The second box marker is added after the NPC's eight, so the removal has to cut a block from
    // the middle of the list.
    CMinimapMarker* second = minimap.AddPickableMarker(&box);
    minimap.RemoveActorMarkers(&npc);
    ASSERT_EQ(2u, minimap.GetMarkers().size());
    EXPECT_EQ(second, minimap.GetMarkers()[1].get()) << "the list closes its gaps in order";
    // One element for the NPC and seven for its services. Removing a marker must also destroy its
    // overlay element, or it would stay on screen.
    EXPECT_EQ(8u, graphics.destroyed.size());

    minimap.RemoveActorMarker(MINIMAP_EXIT, &box);   // no such marker: nothing
    // The NPC has no marker left, so this second removal must change nothing.
    minimap.RemoveMarker(&npc);
    EXPECT_EQ(2u, minimap.GetMarkers().size());
    // The same call acts differently by actor: for an NPC it takes the whole set, for a plain
    // actor one marker.
    minimap.RemoveActorMarkers(&box);
    ASSERT_EQ(1u, minimap.GetMarkers().size());
    EXPECT_EQ(second, minimap.GetMarkers()[0].get()) << "only the first marker of a plain actor goes";
    EXPECT_EQ(0, graphics.watch.callsOutside);
}

TEST_F(MinimapTest, ARefreshPlacesMarkersAroundThePlayerAndShowsThemByRangeAndFog)
{
    player.position = {100.0f, 0.0f, 50.0f};
    CPlacedActor near("Near"), edge("Edge"), far("Far"), fogged("Fogged"), kept("Kept");
    near.position = {110.0f, 0.0f, 44.0f};
    // Together with the next actor this pins the range limit: 29 units is already out, 28.9 is
    // still in. The second lies straight above the player, so height counts in the distance.
    edge.position = {100.0f, 0.0f, 79.0f};      // 29 units: hidden
    far.position = {100.0f, 28.9f, 50.0f};      // 28.9 units, straight up: in range
    fogged.position = {90.0f, 0.0f, 50.0f};
    kept.position = {95.0f, 0.0f, 50.0f};
    CMinimapMarker* nearMarker = minimap.AddPickableMarker(&near);
    CMinimapMarker* edgeMarker = minimap.AddPickableMarker(&edge);
    CMinimapMarker* farMarker = minimap.AddPickableMarker(&far);
    CMinimapMarker* foggedMarker = minimap.AddTeammateMarker(&fogged);
    CMinimapMarker* keptMarker = minimap.AddSpawnerMarker(&kept);
    minimap.SetKindVisible(MINIMAP_SPAWNER, false);
    // Both elements are forced on first. The refresh must actively hide the one out of range and
    // must leave alone the one whose kind is switched off.
    Element(edgeMarker).shown = true;
    Element(keptMarker).shown = true;

    // The first update refreshes at once, even with no time elapsed, so the markers do not sit at
    // stale places for an interval.
    minimap.Update(0);
    // Left = centre + dx * scale - half the width; world z runs downwards.
    EXPECT_NEAR(756.0f + 10.0f * 3.3333333f - 5.0f, Element(nearMarker).left, 1e-3f);
    // The offset is 10 units east and 6 north. At 3.3333 pixels per unit the left edge is 756 +
    // 33.33 - 5 = 784.33 and the top is 547 - 20 - 5 = 522.
    EXPECT_NEAR(547.0f - 6.0f * 3.3333333f - 5.0f, Element(nearMarker).top, 1e-3f);
    EXPECT_TRUE(Element(nearMarker).shown);
    EXPECT_FALSE(Element(edgeMarker).shown);
    EXPECT_TRUE(Element(farMarker).shown);
    EXPECT_FALSE(Element(foggedMarker).shown) << "fog-dependent and unexplored, although visible";
    EXPECT_TRUE(Element(keptMarker).shown) << "neither visible nor fog-dependent: unchanged";

    // The reveal takes world x and z, and it is centred on the hidden teammate.
    minimap.RevealArea(90.0f, 50.0f);
    Refresh();
    EXPECT_TRUE(Element(foggedMarker).shown);

    // In a vehicle the vehicle is the reference, for every marker but the player's.
    CPlacedActor car("Car");
    car.position = {120.0f, 0.0f, 50.0f};
    // The car stands 20 units east of the player, so the nearby box, 10 units east before, now
    // lies 10 units west and its left edge moves to about 717.67.
    scene.vehicle = &car;
    CMinimapMarker* own = minimap.AddMarker(MINIMAP_PLAYER, &player);
    Refresh();
    EXPECT_FALSE(Element(foggedMarker).shown) << "30 units from the car";
    EXPECT_NEAR(756.0f - 10.0f * 3.3333333f - 5.0f, Element(nearMarker).left, 1e-3f);
    // This marker is 40 pixels wide, hence the 20. Measured from the car it would be drawn 20
    // units off centre.
    EXPECT_NEAR(756.0f - 20.0f, Element(own).left, 1e-3f) << "the player's own marker stays centred on the player";
    EXPECT_EQ(0, graphics.watch.callsOutside);
}

TEST_F(MinimapTest, MarkersAreRefreshedTwentyTimesASecond)
{
    CPlacedActor box("Box");
    CMinimapMarker* marker = minimap.AddPickableMarker(&box);
    minimap.Update(0);
    const float left = Element(marker).left;
    // Three units at 3.3333 pixels each make the 10 pixels expected at the end.
    box.position = {3.0f, 0.0f, 0.0f};
    minimap.Update(30);
    // Two steps are used so that the time must be accumulated over frames: 30 + 19 = 49 stays
    // below the 50 ms interval, and the 2 ms that follow bring it to 51.
    minimap.Update(19);
    EXPECT_EQ(left, Element(marker).left) << "49 ms after the last refresh";
    minimap.Update(2);
    minimap.Update(0);
    EXPECT_NEAR(left + 10.0f, Element(marker).left, 1e-3f);
}

TEST_F(MinimapTest, TheQuestArrowPointsFromTheRimWhileTheDestinationIsOffTheMinimap)
{
    CPlacedActor goal("Goal");
    // The goal lies due east, so only the horizontal position of the arrow leaves the centre.
    goal.position = {100.0f, 0.0f, 0.0f};
    minimap.SetQuestTarget(&goal);
    CPanel& arrow = *graphics.Element("Dedaro/QuestDirectionArrow");
    EXPECT_EQ("Dedaro/QuestArrowDirection", arrow.material);
    minimap.Update(0);
    EXPECT_TRUE(arrow.shown);
    // The arrow is kept on a circle of 80 pixels around the centre and is 40 wide: 756 + 80 - 20 =
    // 816. Its top stays at 547 - 20 = 527.
    EXPECT_FLOAT_EQ(756.0f + 80.0f - 20.0f, arrow.left) << "200 pixels clamped to 80";
    EXPECT_FLOAT_EQ(547.0f - 20.0f, arrow.top);
    // The arrow turns by rotating the texture in its material, not the element. East corresponds
    // to 270 degrees, about 4.712 radians.
    EXPECT_NEAR(270.0f * TorvaneMath::DEG_TO_RAD,
                graphics.Material("Dedaro/QuestArrowDirection").Unit(0).rotation, 1e-4f);

    // Five units is well inside the range, so arrow and marker take turns: the arrow shows only
    // while the marker can't.
    goal.position = {5.0f, 0.0f, 0.0f};
    Refresh();
    EXPECT_FALSE(arrow.shown) << "the destination's own marker is on the minimap";

    minimap.RemoveQuestTarget(&goal);
    EXPECT_FALSE(arrow.shown);
    // Setting the target also adds its marker, so removing the target must take both the arrow and
    // the marker away.
    EXPECT_TRUE(minimap.GetMarkers().empty());
}

TEST_F(MinimapTest, TheSceneSetsBrushZoomPictureAndPanel)
{
    struct SRow
    {
        int mode;
        int radius;
    };
    // Modes 0 and 7 give 16 and mode 8 gives 8; unlisted values, negative ones included, fall back
    // to 24. The radius belongs to the class, not to one minimap, so it lasts until the next
    // scene's settings are loaded.
    for (const SRow& row : {SRow{0, 16}, SRow{7, 16}, SRow{8, 8}, SRow{9, 24}, SRow{3, 24}, SRow{-1, 24}})
    {
        scene.mode = row.mode;
        minimap.LoadSceneSettings(&scene);
        EXPECT_EQ(row.radius, CGameMinimap::GetBrushRadius()) << row.mode;
    }
    scene.mode = 8;
    // The sizes arrive as text. 120 is taken, while nan parses as a float but is refused, so Y
    // keeps 220; otherwise it would spread into every texture position.
    scene.settings = {{"Minimap_world_size_X", "120"}, {"Minimap_world_size_Y", "nan"}, {"Map_texture", "town.dds"}};
    // Hidden beforehand so that the check at the end of this part proves that loading the settings
    // shows the overlay.
    graphics.Overlay("Dedaro/Minimap").shown = false;
    minimap.LoadSceneSettings(&scene);
    EXPECT_EQ(120.0f, minimap.GetWorldSizeX());
    EXPECT_EQ(220.0f, minimap.GetWorldSizeY()) << "a size that is no finite number is refused";
    EXPECT_FLOAT_EQ(0.5f, minimap.GetZoomFactor());
    MapGraphicsFakes::CMaterial& material = graphics.Material("Dedaro/Minimap");
    EXPECT_EQ("town.dds", material.Unit(0).texture);
    EXPECT_EQ(TorvaneApi::GTT_2D, material.Unit(0).textureType);
    EXPECT_FLOAT_EQ(0.5f, material.Constants().values["zoomFactor"]);
    CPanel& panel = graphics.Container("Dedaro/MinimapPanel");
    // The panel is 200 pixels wide around the centre: 756 - 100 = 656, and 547 - 100 = 447 for the
    // top.
    EXPECT_EQ(656.0f, panel.left);
    EXPECT_EQ(447.0f, panel.top);
    EXPECT_EQ(200.0f, panel.width);
    EXPECT_EQ("Dedaro/Minimap", panel.material);
    EXPECT_TRUE(graphics.Overlay("Dedaro/Minimap").shown);

    player.position = {30.0f, 0.0f, -60.0f};
    minimap.Update(0);
    // The position is a share of the world size, divided by the zoom. For x it is (30 + 60) / 120
    // = 0.75, and 0.75 / 0.5 = 1.5; for z it is 50 / 220 / 0.5, about 0.4545.
    EXPECT_FLOAT_EQ(0.75f / 0.5f, material.Constants().values["texturePositionX"]);
    EXPECT_FLOAT_EQ((-60.0f + 110.0f) / 220.0f / 0.5f, material.Constants().values["texturePositionY"]);

    graphics.Overlay("Dedaro/Minimap").shown = false;
    scene.intro = true;
    minimap.LoadSceneSettings(&scene);
    EXPECT_FALSE(graphics.Overlay("Dedaro/Minimap").shown) << "the intro shows no minimap";
    minimap.SetEnabled(false);
    // Neither an explicit Show nor a frame may override the disabled state.
    minimap.Show();
    minimap.Update(0);
    EXPECT_FALSE(graphics.Overlay("Dedaro/Minimap").shown) << "a disabled minimap stays hidden";
    EXPECT_EQ(0, graphics.watch.callsOutside);
}

TEST_F(MinimapTest, ThePlayerIconTurnsWithThePlayersDirection)
{
    struct SRow
    {
        TorvaneMath::CVector3 direction;
        float rotation;   ///< in half turns
    };
    // The west half (b at most a right angle) turns the other way round.
    const SRow rows[] = {{{0.0f, 0.0f, -1.0f}, 2.0f}, {{1.0f, 0.0f, 0.0f}, 1.5f}, {{-1.0f, 0.0f, 0.0f}, 2.5f},
                         {{0.0f, 0.0f, 1.0f}, 3.0f}};
    for (const SRow& row : rows)
    {
        player.direction = row.direction;
        // No time passes between the rows, so the icon has to turn on every frame and not wait for
        // the next marker refresh.
        minimap.Update(0);
        EXPECT_NEAR(row.rotation * TorvaneMath::PI, graphics.Material("Dedaro/MinimapPlayerUnit").Unit(0).rotation,
                    1e-4f)
            << row.direction.x << " " << row.direction.z;
    }
}

TEST_F(MinimapTest, TheStampIsADiscOnTheLinearIndex)
{
    // The radius is shared by the class, so this confirms that the setup's mode 8 is in force
    // before the expected cells are worked out from it.
    ASSERT_EQ(8, CGameMinimap::GetBrushRadius());
    minimap.RevealArea(0.0f, 0.0f);
    EXPECT_TRUE(minimap.IsExplored(0.0f, 0.0f));
    EXPECT_TRUE(minimap.IsExplored(7.0f, 0.0f));
    EXPECT_FALSE(minimap.IsExplored(8.0f, 0.0f)) << "the stamp spans columns -8 to +7";
    EXPECT_TRUE(minimap.IsExplored(-8.0f, 0.0f));
    // The offset gives 36 + 49 = 85, more than the squared radius of 64, although both coordinates
    // lie within 8 of the centre.
    EXPECT_FALSE(minimap.IsExplored(-6.0f, -7.0f)) << "outside the disc in its square";
    EXPECT_FALSE(minimap.IsExplored(500.0f, 0.0f)) << "beyond the mask";

    // Across the left edge the disc goes on at the end of the row above.
    minimap.RevealArea(-128.0f, 0.0f);
    // The centre is column 0 of row 128, linear index 32768. Six cells to the left is 32762, which
    // is column 250 of row 127.
    EXPECT_EQ(255, Alpha(250, 127));
    EXPECT_EQ(255, Alpha(0, 128));
    EXPECT_EQ(0, Alpha(240, 128)) << "the row itself is stamped from its start only";
    // Cells before the first are skipped, the rest stamped.
    minimap.RevealArea(-128.0f, -128.0f);
    // Around the very first cell much of the disc has a negative index. Those cells must be
    // skipped one by one, without giving up the whole stamp.
    EXPECT_EQ(255, Alpha(0, 0));

    minimap.RevealAll();
    // This place lies outside all stamps made above, so only RevealAll can have lifted it.
    EXPECT_TRUE(minimap.IsExplored(120.0f, -120.0f));
    minimap.PrepareForScene(&scene);
    EXPECT_FALSE(minimap.IsExplored(0.0f, 0.0f)) << "a new scene starts under the fog";
}

TEST_F(MinimapTest, TheFogSpansThePathGridTheSceneLoadsAfterItsStart)
{
    // At the scene's start its grid is still the empty 1 x 1 one.
    scene.areaX = scene.areaZ = 1.0f;
    StartScene(minimap);
    // The area grows after the start without a new call to the minimap, so the conversion to cells
    // must read the scene's current area each time.
    scene.areaX = scene.areaZ = 256.0f;
    minimap.RevealArea(50.0f, 0.0f);
    // World x 50 is column 50 + 128 = 178 on the loaded grid, and z 0 is row 128.
    EXPECT_EQ(255, Alpha(178, 128)) << "the player's place on the loaded grid is lifted";
    EXPECT_TRUE(minimap.IsExplored(50.0f, 0.0f));
    EXPECT_FALSE(minimap.IsExplored(-50.0f, 0.0f));
}

TEST_F(MinimapTest, HideFowLiftsTheFogForEveryMarkerInRange)
{
    CPlacedActor enemy("Enemy");
    enemy.position = {20.0f, 0.0f, 0.0f};
    // Enemy markers depend on the fog and nothing is revealed here. At 20 units the enemy is in
    // range, so the fog alone could hide it.
    CMinimapMarker* marker = minimap.AddEnemyMarker(&enemy, 0);
    scene.properties["Hide_fow"] = "True";
    // The property is read while the settings load, so setting it afterwards would have no effect
    // until the next load.
    minimap.LoadSceneSettings(&scene);
    minimap.Update(0);
    EXPECT_TRUE(Element(marker).shown);
}

TEST_F(MinimapTest, TheFogChunkRoundTripsAndAnyVersionLoads)
{
    CFogSaveManager saves;
    scene.saves = &saves;
    // The first start ran without a save manager, so the scene is prepared again; this is the step
    // that registers the minimap with the manager.
    minimap.PrepareForScene(&scene);
    ASSERT_EQ(&saves, minimap.GetOwner());
    minimap.RevealArea(10.0f, -20.0f);
    // A copy is needed because preparing the scene clears the mask in place.
    const std::vector<std::uint8_t> revealed(minimap.GetFogMask(), minimap.GetFogMask() + 256 * 256 * 4);
    const std::string path = folder + "/fog.sav";
    // The flag gives the direction: false writes the file, true reads it.
    ASSERT_TRUE(saves.SerializeFile(path, false));
    const std::string file = TestSupport::ReadFile(path);
    float version = 0.0f;
    // The minimap's chunk ends the file: 4 bytes of version followed by 262144 bytes of mask, so
    // the version is found by counting back from the end.
    const std::size_t chunk = file.size() - 256 * 256 * 4 - 4;
    std::memcpy(&version, file.data() + chunk, 4);
    EXPECT_FLOAT_EQ(0.1f, version);

    minimap.PrepareForScene(&scene);   // clears the mask
    ASSERT_TRUE(saves.SerializeFile(path, true));
    EXPECT_EQ(0, std::memcmp(revealed.data(), minimap.GetFogMask(), revealed.size()));
    EXPECT_FALSE(minimap.IsMaskUploaded()) << "the scene's start left the loaded mask to be uploaded";
    minimap.Update(0);
    EXPECT_EQ(0, std::memcmp(revealed.data(), graphics.texture->pixels.data(), revealed.size()));

    // A chunk of another version is read all the same.
    CFogSaveManager other;
    COtherVersionChunk written;
    other.RegisterObject(&written);
    ASSERT_TRUE(other.SerializeFile(folder + "/other.sav", false));
    // The writer must leave before the minimap joins, so that on loading its chunk is handed to
    // the minimap instead.
    other.UnregisterObject(&written);
    other.RegisterObject(&minimap);
    ASSERT_TRUE(other.SerializeFile(folder + "/other.sav", true));
    // The mask holds one value throughout, so any index inside it would do; finding it proves that
    // version 0.7 was not rejected.
    EXPECT_EQ(0x5A, minimap.GetFogMask()[12345]);

    // Released while both local managers still exist, because they are destroyed before the
    // fixture's minimap, which must not keep a pointer to either.
    minimap.Release();
    EXPECT_EQ(nullptr, minimap.GetOwner());
}

TEST_F(MinimapTest, ReleaseAndResetLetGoOfMarkersFogAndTexture)
{
    CPlacedActor box("Box");
    minimap.AddPickableMarker(&box);
    minimap.Release();
    EXPECT_TRUE(minimap.GetMarkers().empty());
    // Only the box's marker is destroyed; the quest arrow is not a marker and outlives a release.
    EXPECT_EQ(1u, graphics.destroyed.size());
    EXPECT_FALSE(graphics.Overlay("Dedaro/Minimap").shown);
    minimap.Update(0);   // no player: nothing
    // Release ends a scene and keeps the fog texture for the next one; Reset also removes the
    // texture and frees the mask.
    minimap.Reset();
    EXPECT_EQ((std::vector<std::string>{"FogOfWar"}), graphics.removedTextures);
    EXPECT_EQ(nullptr, minimap.GetFogMask());
    // With the mask gone, both reveals must do nothing, and the test for explored ground answers
    // false instead of reading from null.
    minimap.RevealArea(0.0f, 0.0f);
    minimap.RevealAll();
    EXPECT_FALSE(minimap.IsExplored(0.0f, 0.0f));
    EXPECT_EQ(0, graphics.watch.callsOutside);
}

}
