// The pickup hints over the loot near the player's unit: which objects get
// a hint, where its icon and rarity badge go and which materials they
// take, the blinking target the pickup key takes, the automatic pick-up of
// points items, the show-loot key's view, and that every copy of an icon
// material goes with its hint (an automatic pick-up among them).

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/PickupHintFakes.h"
#include "tests/support/LogicFakes.h"

#include "game/screens/windows/PickupItemUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Named: the tests of this folder are built together.
namespace PickupItemUITestFakes
{

using Ashgrave::CPickupItemUI;
using Ashgrave::SPickupLoot;
using PickupHintFakes::CCamera;
using PickupHintFakes::CElement;
using PickupHintFakes::CGraphics;
using PickupHintFakes::CGui;
using PickupHintFakes::CMaterial;
using PickupHintFakes::CUnit;
using TorvaneMath::CVector3;

/// A lootable object of a name at a place.
class CLoot : public LogicFakes::CStubActor
{
public:
    CLoot(const std::string& name, const CVector3& at) : CStubActor(name, nullptr, "PickupItem", nullptr)
    {
        SetPosition(at);
    }
};

/// The scene: its loot, the player's unit at (10, 0, 10), and what it was handed to pick up.
class CScene : public Ashgrave::IPickupItemScene
{
public:
    // The list is returned by value, so a test can edit loot between refreshes; the object
    // pointers inside still refer to the same actors.
    std::vector<SPickupLoot> GetPickupLoot() override { return loot; }
    bool GetPickupPlayer(CVector3& at, bool& isDriving) override
    {
        at = player;
        isDriving = driving;
        return true;
    }
    TorvaneApi::ICamera* GetPickupCamera() override { return &camera; }
    // Only the name is noted and the object stays in loot, so a later refresh meets it again. The
    // test of points items relies on this to see a second pick-up.
    void PickUpAutomatically(TorvaneApi::IActor* object) override { picked.push_back(object->GetName()); }

    std::vector<SPickupLoot> loot;
    CVector3 player{10.0f, 0.0f, 10.0f};
    bool driving = false;
    CCamera camera;
    std::vector<std::string> picked;
};

// Each test gets a window wired to fake graphics, GUI and scene. Tests fill the scene through Add,
// drive the window by Refresh or Update, and read the results from the fakes.
class PickupItemUITest : public ::testing::Test
{
protected:
    // The fakes must be handed over before Initialize, because the window already makes its
    // overlay there.
    void SetUp() override
    {
        apis.graphics = &graphics;
        apis.gui = &gui;
        hints.Initialize(scene);
    }

    /// An object `east` world units east of the player's unit, listed in the scene.
    CLoot& Add(const std::string& name, float east, int type = 1, int rarity = 0, const char* description = "Icons/Pistol",
               float range = 1.5f)
    {
        // Each object is allocated on its own, so the returned reference and the pointer in the
        // scene's list stay valid when this vector grows or when a test clears or erases entries
        // of scene.loot.
        objects.push_back(std::make_unique<CLoot>(name, CVector3(10.0f + east, 0.0f, 10.0f)));
        SPickupLoot loot;
        loot.object = objects.back().get();
        // A null description stands for an object without an item record. The text then becomes
        // empty, since a std::string must not be built from a null pointer.
        loot.hasRecord = description != nullptr;
        loot.type = type;
        loot.description = description != nullptr ? description : "";
        loot.rarity = rarity;
        loot.range = range;
        scene.loot.push_back(loot);
        return *objects.back();
    }

    /// The texture unit of the object's icon copy, or null.
    CUnit* IconUnit(const std::string& object, const std::string& material = "Icons/Pistol")
    {
        // A copy is named after the object, the material and Clone, so Pistol with Icons/Pistol
        // gives PistolIcons/PistolClone. The object's name in front keeps the copies of two
        // objects with the same icon apart.
        CMaterial* copy = graphics.Copy(object + material + "Clone");
        return copy != nullptr ? &copy->technique.pass.unit : nullptr;
    }

    GameFaceFakes::CHandedApis apis;
    CGraphics graphics;
    CGui gui;
    CScene scene;
    std::vector<std::unique_ptr<CLoot>> objects;
    // Declared last and so destroyed first, while the scene, the loot and the graphics it works
    // with still exist.
    CPickupItemUI hints;
};

TEST_F(PickupItemUITest, TheOverlayIsMadeAndTheFirstRefreshWaitsForAHundredthOfASecond)
{
    EXPECT_EQ("PickupItemUI", graphics.added) << "no overlay of that name: it is made";
    EXPECT_TRUE(graphics.overlay.shown);
    Add("Pistol", 1.0f);
    hints.Update(4);
    hints.Update(4);
    EXPECT_EQ(0u, hints.CountHints()) << "8 ms: no refresh yet";
    // The sum is now 12 ms, past the 10 ms. The extra call with 0 lets the check hold whether the
    // refresh comes in the call that crosses the limit or in the next one.
    hints.Update(4);
    hints.Update(0);
    EXPECT_EQ(1u, hints.CountHints());
}

TEST_F(PickupItemUITest, OnlyObjectsOnScreenWithinSixUnitsOfAPlayerOnFootGetAHintUnlessAllLootIsShown)
{
    struct SRow
    {
        const char* what;
        float east;
        bool driving;
        bool showAll;
        bool hint;
    };
    // The fake camera maps x from 0 to 20 onto the screen's width. With the player at x 10, an
    // object 6.01 east lies at 0.8005 of the width and is on screen, while one 10.5 east lies at
    // 1.025, past the right edge.
    const SRow rows[] = {
        {"exactly 6 away", 6.0f, false, false, true},
        {"6.01 away", 6.01f, false, false, false},
        {"6.01 away, all loot shown", 6.01f, false, true, true},
        {"near, the player drives", 1.0f, true, false, false},
        {"near, the player drives, all loot shown", 1.0f, true, true, true},
        {"off screen, all loot shown", 10.5f, false, true, false},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        scene.loot.clear();
        Add(std::string("Loot") + std::to_string(&row - rows), row.east);
        scene.driving = row.driving;
        // RefreshOnce turns on the view of all loot; the Refresh after it makes the hints under
        // that rule.
        if (row.showAll)
            hints.RefreshOnce();
        hints.Refresh();
        EXPECT_EQ(row.hint ? 1u : 0u, hints.CountHints());
        // The objects have rarity 0 and so no badge, which makes one hint exactly one overlay
        // element.
        EXPECT_EQ(row.hint ? 1u : 0u, graphics.overlay.elements.size());
        // Hide ends the view of all loot so that it does not carry over into the next row;
        // releasing and initializing again gives that row a window without hints.
        hints.Hide();
        hints.Release();
        hints.Initialize(scene);
    }
    EXPECT_TRUE(graphics.elements.empty());
    EXPECT_TRUE(graphics.copies.empty());
}

TEST_F(PickupItemUITest, AnIconSitsOverItsObjectWithItsOwnMaterialCopyAndTheBadgeOfItsRarity)
{
    struct SRow
    {
        const char* name;
        int type;
        int rarity;
        const char* description;   ///< null: no item record
        const char* iconMaterial;  ///< empty: none
        const char* badge;         ///< null: no badge element
    };
    // Book shows that type 5 takes its own icon whatever the description says. Relic and Rock keep
    // a hint with an empty material, for an unknown icon and for no record. Rarity 0 makes no
    // badge element, whereas the out-of-range rarity 7 makes one with an empty material.
    const SRow rows[] = {
        {"Pistol", 1, 2, "Icons/Pistol", "PistolIcons/PistolClone", "Dedaro/LootIcons/RarityRare"},
        {"Book", 5, 0, "Icons/Pistol", "BookDedaro/LootIcons/DoctrineClone", nullptr},
        {"Coins", 3, 1, "Icons/Coins", "CoinsIcons/CoinsClone", "Dedaro/LootIcons/RarityUncommon"},
        {"Relic", 3, 3, "Icons/Unknown", "", "Dedaro/LootIcons/RarityUnique"},
        {"Rock", 0, 0, nullptr, "", nullptr},
        {"Odd", 3, 7, "Icons/Coins", "OddIcons/CoinsClone", ""},
    };
    // The six objects stand 1.5 to 4 units away, all within the six units that a hint allows. The
    // second loop must start from the same value and step alike to find the same places.
    float east = 1.0f;
    for (const SRow& row : rows)
        Add(row.name, east += 0.5f, row.type, row.rarity, row.description);
    hints.Refresh();
    ASSERT_EQ(6u, hints.CountHints());
    east = 1.0f;
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        east += 0.5f;
        CElement* icon = graphics.Element(std::string(row.name) + "ContainerUI");
        ASSERT_NE(nullptr, icon);
        EXPECT_EQ(TorvaneApi::GGMM_PIXELS, icon->metrics);
        EXPECT_FLOAT_EQ(48.0f, icon->w);
        EXPECT_FLOAT_EQ(48.0f, icon->h);
        // The object projects to ((10 + east) / 20, 0.5) of a 1000 by 500 area.
        const float left = (10.0f + east) / 20.0f * 1000.0f - 24.0f;
        // For Pistol, 1.5 east: 11.5 / 20 * 1000 is 575, less half of the 48 pixel icon gives 551.
        EXPECT_FLOAT_EQ(left, icon->left);
        EXPECT_FLOAT_EQ(250.0f - 24.0f, icon->top);
        EXPECT_EQ(row.iconMaterial, icon->material);
        if (*row.iconMaterial != '\0')
        {
            EXPECT_NE(nullptr, graphics.Copy(row.iconMaterial));
        }
        CElement* badge = graphics.Element(std::string(row.name) + "RarityContainerUI");
        // The badge must exist exactly when the row names one, an empty name included. The
        // assertion ends the test on a mismatch, so the reads below never go through a null badge.
        ASSERT_EQ(row.badge != nullptr, badge != nullptr);
        if (badge == nullptr)
            continue;
        EXPECT_EQ(row.badge, badge->material);
        EXPECT_FLOAT_EQ(16.0f, badge->w);
        // The badge sits in the icon's lower right corner, 4 pixels in from both edges: for Pistol
        // at 551 + 28 = 579 across and 226 + 28 = 254 down.
        EXPECT_FLOAT_EQ(left + 48.0f - 16.0f - 4.0f, badge->left);
        EXPECT_FLOAT_EQ(250.0f - 24.0f + 48.0f - 16.0f - 4.0f, badge->top);
    }
    EXPECT_EQ(10u, graphics.overlay.elements.size()) << "six icons and four badges";
    hints.Release();
    EXPECT_TRUE(graphics.elements.empty());
    EXPECT_TRUE(graphics.copies.empty()) << "every copy goes with its hint";
    EXPECT_TRUE(graphics.overlay.elements.empty());
}

TEST_F(PickupItemUITest, TheNearestObjectInItsRangeIsTheTargetAndBlinksAndOneOutOfRangeIsNone)
{
    CLoot& far = Add("Far", 3.0f);
    CLoot& near = Add("Near", 1.0f);
    hints.Refresh();
    EXPECT_EQ(&near, hints.GetTargetItem());
    EXPECT_EQ(&near, hints.GetHighlightedObject());
    // Refresh picks the target, but the blink is set by Update. One millisecond is too short to
    // bring on a refresh of its own.
    hints.Update(1);
    ASSERT_NE(nullptr, IconUnit("Near"));
    EXPECT_TRUE(IconUnit("Near")->blinkOp);
    EXPECT_GE(IconUnit("Near")->alpha, 0.5f);
    EXPECT_LE(IconUnit("Near")->alpha, 1.5f);
    EXPECT_FLOAT_EQ(-1.0f, IconUnit("Far")->alpha) << "only the target blinks";

    // The player steps back: the far object is now the nearer one, but out of its range.
    scene.player = CVector3(9.0f, 0.0f, 10.0f);
    // Near was added second, so this takes it off the list. Far, at x 13, is now 4 units away:
    // past its range of 1.5 but within six, so it keeps its hint without being the target.
    scene.loot.erase(scene.loot.begin() + 1);
    hints.Refresh();
    EXPECT_EQ(nullptr, hints.GetTargetItem()) << "nothing in reach: the pickup key takes nothing";
    EXPECT_EQ(nullptr, hints.GetHighlightedObject());
    EXPECT_EQ(nullptr, IconUnit("Near")) << "its hint went with its copy";
    EXPECT_EQ(1u, hints.CountHints());
    EXPECT_NE(nullptr, graphics.Element("FarContainerUI"));
    (void)far;

    // Back in reach of the far object: it blinks; leaving it gives its icon its full alpha back.
    scene.player = CVector3(12.0f, 0.0f, 10.0f);
    // Far is 1 unit away here and in range; from x 11 it is 2 units away and out of range again.
    hints.Refresh();
    EXPECT_EQ(&far, hints.GetTargetItem());
    hints.Update(1);
    scene.player = CVector3(11.0f, 0.0f, 10.0f);
    hints.Refresh();
    EXPECT_EQ(nullptr, hints.GetTargetItem());
    // No Update ran since the player moved, so it is the refresh that restores the alpha.
    EXPECT_FLOAT_EQ(1.0f, IconUnit("Far")->alpha);
}

TEST_F(PickupItemUITest, APointsItemInItsRangeIsPickedUpWithoutAHintAndItsIconCopyGoes)
{
    Add("Nearer", 0.5f);
    Add("Points", 1.0f, 8);       // nearer than its range, but not nearer than the one before
    // At 0.2 it beats Nearer at 0.5, which comes earlier in the list, and so is picked up. Points
    // at 1.0 does not beat it and keeps an ordinary hint, as does Distant, which is out of range.
    Add("Coins", 0.2f, 8, 0, "Icons/Coins");
    Add("Distant", 2.0f, 8);
    hints.Refresh();
    EXPECT_EQ((std::vector<std::string>{"Coins"}), scene.picked);
    EXPECT_EQ(nullptr, graphics.Element("CoinsContainerUI"));
    EXPECT_EQ(nullptr, graphics.Copy("CoinsIcons/CoinsClone")) << "the copy made for its icon is removed";
    EXPECT_EQ(3u, hints.CountHints());
    // Coins was nearer, but an item picked up automatically does not become the target.
    EXPECT_EQ("Nearer", hints.GetTargetItem()->GetName());

    // Until the scene takes it, every refresh finds it again, and makes and removes its hint anew.
    hints.Refresh();
    EXPECT_EQ((std::vector<std::string>{"Coins", "Coins"}), scene.picked);
    EXPECT_EQ(nullptr, graphics.Copy("CoinsIcons/CoinsClone"));
    EXPECT_EQ(6u, graphics.elements.size() + graphics.copies.size()) << "three icons and their copies";
}

TEST_F(PickupItemUITest, TheShowLootKeyShowsEveryObjectOnScreenUntilItGoesUp)
{
    Add("Near", 1.0f);
    // Eight units east is 0.9 of the screen's width: visible, but too far for a hint in the normal
    // view.
    Add("Far", 8.0f);
    hints.Hide();
    hints.Refresh();
    EXPECT_EQ(1u, hints.CountHints()) << "Hide without the view does nothing";

    hints.RefreshOnce();
    EXPECT_TRUE(hints.IsShowingAll());
    hints.Refresh();
    EXPECT_EQ(2u, hints.CountHints());
    hints.RefreshOnce();
    EXPECT_EQ(2u, hints.CountHints()) << "held down: nothing more";

    hints.Hide();
    EXPECT_FALSE(hints.IsShowingAll());
    EXPECT_EQ(0u, hints.CountHints());
    EXPECT_TRUE(graphics.copies.empty());
    // Hide dropped the near object's hint too; the next refresh makes it again under the six unit
    // rule.
    hints.Refresh();
    EXPECT_EQ(1u, hints.CountHints());
}

TEST_F(PickupItemUITest, BetweenRefreshesTheIconsFollowTheCameraOnlyOnceItLeavesWhereItFirstStood)
{
    Add("Pistol", 1.0f);
    hints.Refresh();
    hints.Update(1);   // the first repositioning notes where the camera stands
    CElement* icon = graphics.Element("PistolContainerUI");
    ASSERT_NE(nullptr, icon);
    const float left = icon->left;
    // An impossible place is written in, so that any repositioning would show by overwriting it.
    // The updates add up to 3 ms, so no timed refresh moves the icon either.
    icon->left = -1.0f;
    hints.Update(1);
    EXPECT_FLOAT_EQ(-1.0f, icon->left) << "the camera stands where it stood: nothing moves";
    scene.camera.position = CVector3(1.0f, 0.0f, 0.0f);
    hints.Update(1);
    // One world unit is 1000 / 20 = 50 pixels, so a camera moved 1 east shifts the icon 50 to the
    // left, from 526 to 476.
    EXPECT_FLOAT_EQ(left - 50.0f, icon->left);
}

TEST_F(PickupItemUITest, AnObjectLeavingTheWorldTakesItsHintAlongAndAReleasedWindowDrawsNothing)
{
    CLoot& near = Add("Near", 1.0f);
    hints.Refresh();
    ASSERT_EQ(&near, hints.GetTargetItem());
    // The hint, its copy and both pointers to the object go at once, without waiting for a
    // refresh, so the window keeps no pointer to an actor that is leaving.
    hints.ForgetObject(&near);
    EXPECT_EQ(nullptr, hints.GetTargetItem());
    EXPECT_EQ(nullptr, hints.GetHighlightedObject());
    EXPECT_TRUE(graphics.elements.empty());
    EXPECT_TRUE(graphics.copies.empty());

    hints.Release();
    hints.Update(0);
    hints.Refresh();
    // Near is still listed in the scene and in reach, so a count of zero shows that a released
    // window makes no hints even when refreshed.
    EXPECT_EQ(0u, hints.CountHints());
}

}
