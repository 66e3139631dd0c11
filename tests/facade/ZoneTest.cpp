// The facade's portals, anti-portals and zones over the zone scene manager
// of the headless root, and their refusal on every other scene manager.

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/AntiPortal.h"
#include "tests/support/HeadlessOgre.h"
#include "graphics/objects/Portal.h"
#include "tests/support/ThrownException.h"
#include "graphics/objects/Zone.h"

#include <OGRE/Plugins/PCZSceneManager/OgrePCZSceneManager.h>
#include <OGRE/OgreRoot.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

using namespace TorvaneApi;
using TestSupport::Thrown;
using TorvaneMath::CVector3;

/// A manager that was never set up, running the scene given as if its
/// configuration had chosen that scene-manager type.
class CTypedManager : public Prismane::CGraphicApplicationManager
{
public:
    // The type is set apart from the scene and is not checked against it, which lets a test run
    // one plain scene under several types.
    CTypedManager(Ogre::SceneManager* scene, Prismane::SCENE_MANAGER_TYPE type)
    {
        SetDefaultSceneManager(scene);
        sceneManagerType = type;
    }
};

/// A zone scene manager of its own for one test, initialised as the
/// application does, destroyed with its portals and zones afterwards.
struct CZoneScene
{
    CZoneScene()
    {
        // A constructor cannot make a gtest assertion skip the test, so a missing plug-in just
        // leaves the scene null for the fixture to check.
        if (!TestSupport::CHeadlessOgre::LoadZonePlugin())
            return;
        // The downcast holds because the type name asked for is that of the zone scene manager.
        scene = static_cast<Ogre::PCZSceneManager*>(
            TestSupport::CHeadlessOgre::Root().createSceneManager("PCZSceneManager", "ZoneTest"));
        // This call creates the default zone, so it has to come before any portal or zone is
        // added.
        scene->init("ZoneType_Default", "none");
    }
    // Destroying the scene also frees the name "ZoneTest", which the next test's fixture uses
    // again. The root must still be alive here.
    ~CZoneScene()
    {
        if (scene != nullptr)
            TestSupport::CHeadlessOgre::Root().destroySceneManager(scene);
    }
    Ogre::PCZSceneManager* scene = nullptr;
};

class ZoneTest : public ::testing::Test
{
protected:
    // With a null scene the manager and facade have already been built around it, so the test body
    // must not run; a fatal failure in SetUp makes gtest skip it.
    void SetUp() override { ASSERT_NE(zones.scene, nullptr) << "the zone plug-in is not linked"; }

    static std::vector<std::string> Names(const std::vector<IZone*>& list)
    {
        std::vector<std::string> names;
        for (IZone* zone : list)
            names.push_back(zone->GetName());
        return names;
    }

    // Members are built in this order and destroyed in reverse: the facade goes first, then the
    // manager, then the zone scene, and the headless root last.
    TestSupport::CHeadlessOgre ogre;
    CZoneScene zones;
    CTypedManager manager{zones.scene, Prismane::SMT_PCZ};
    CGraphicsAPIInterface facade{&manager, manager.GetRenderCriticalSection()};
};

// This test does not use the zone fixture, since the refusal needs no plug-in, only a manager
// whose type is not the zone one.
TEST(ZoneRefusalTest, EveryOperationIsCodeSevenOnAnotherSceneManager)
{
    TestSupport::CHeadlessOgre ogre;
    for (const Prismane::SCENE_MANAGER_TYPE type : {Prismane::SMT_GENERIC, Prismane::SMT_OCTREE})
    {
        CTypedManager manager(ogre.Scene(), type);
        CGraphicsAPIInterface facade(&manager, manager.GetRenderCriticalSection());
        CVector3 point;
        int option = 0;
        // Each entry pairs a method name with a call to it. Names appear twice where there are
        // overloads by name and by pointer; the cast on null picks the pointer one. Null pointers
        // and names that do not exist must give the same refusal as good arguments, so the scene
        // manager type is checked before they are looked at.
        const std::pair<const char*, std::function<void()>> operations[] = {
            {"PortalAdd", [&] { facade.PortalAdd("P", 0); }},
            {"PortalRemove", [&] { facade.PortalRemove("P"); }},
            {"PortalRemove", [&] { facade.PortalRemove(static_cast<IPortal*>(nullptr)); }},
            {"ZoneAddFromMesh", [&] { facade.ZoneAddFromMesh("ZoneType_Default", "Z", nullptr, "none"); }},
            {"ZoneSetMesh", [&] { facade.ZoneSetMesh("Z", nullptr, "none"); }},
            {"PortalEnableSky", [&] { facade.PortalEnableSky(true); }},
            {"ConnectPortalsToTargetZonesByLocation", [&] { facade.ConnectPortalsToTargetZonesByLocation(); }},
            {"SetSkyZone", [&] { facade.SetSkyZone(nullptr); }},
            {"ZoneAdd", [&] { facade.ZoneAdd("ZoneType_Default", "Z"); }},
            {"ZoneRemove", [&] { facade.ZoneRemove(nullptr, false); }},
            {"FindZoneForPoint", [&] { facade.FindZoneForPoint(point); }},
            {"ZoneGetDefault", [&] { facade.ZoneGetDefault(); }},
            {"ZoneGet", [&] { facade.ZoneGet("Z"); }},
            {"PortalGet", [&] { facade.PortalGet("P"); }},
            {"PortalShow", [&] { facade.PortalShow(true); }},
            {"PortalSetOption", [&] { facade.PortalSetOption("ShowPortals", &option); }},
            {"PortalGetOption", [&] { facade.PortalGetOption("ShowPortals", &option); }},
            {"PortalGetAll", [&] { facade.PortalGetAll(); }},
            {"ZoneGetAll", [&] { facade.ZoneGetAll(); }},
            {"AntiPortalAdd", [&] { facade.AntiPortalAdd("A", 0); }},
            {"AntiPortalRemove", [&] { facade.AntiPortalRemove("A"); }},
            {"AntiPortalRemove", [&] { facade.AntiPortalRemove(static_cast<IAntiPortal*>(nullptr)); }},
            {"AntiPortalGetAll", [&] { facade.AntiPortalGetAll(); }},
        };
        // The expected source function is the class prefix plus the entry's name, so an operation
        // that reported another one's name would fail here.
        for (const auto& operation : operations)
            TestSupport::ExpectCoreException(
                operation.second, Core::CCoreException::E_INVALID_OPERATION,
                "The current project deosn't use a Portal connected zone scene manager",
                std::string("TorvaneApi::CGraphicsAPIInterface::") + operation.first, "APIGraphicsInterface");
        // PortalAdd must refuse before it creates anything, so the scene holds no movable of the
        // portal type afterwards.
        EXPECT_TRUE(ogre.Scene()->getMovableObjects("Portal").empty());
    }
}

TEST_F(ZoneTest, PortalsAreHandedOutAsTheObjectsAdded)
{
    IPortal* door = facade.PortalAdd("Door", 0);
    // Asked twice, because the first lookup must not replace the object that the second one
    // returns.
    EXPECT_EQ(facade.PortalGet("Door"), door);
    EXPECT_EQ(facade.PortalGet("Door"), door);
    EXPECT_EQ(facade.PortalGetAll(), std::vector<IPortal*>{door});
    // An unknown name gives null here and not an exception.
    EXPECT_EQ(facade.PortalGet("Window"), nullptr);
    IAntiPortal* shade = facade.AntiPortalAdd("Shade", 0);
    EXPECT_EQ(facade.AntiPortalGetAll(), std::vector<IAntiPortal*>{shade});
    // An anti-portal is also an IPortal by type, yet it must not turn up in the list of portals.
    EXPECT_EQ(facade.PortalGetAll(), std::vector<IPortal*>{door});
}

TEST_F(ZoneTest, ZonesListInNameOrderAndKeepTheirObjects)
{
    // Cellar is added before Attic, so a list in order of creation would fail the sorting check.
    IZone* cellar = facade.ZoneAdd("ZoneType_Default", "Cellar");
    IZone* attic = facade.ZoneAdd("ZoneType_Default", "Attic");
    EXPECT_EQ(cellar->GetZoneTypeName(), "ZoneType_Default");
    const std::vector<IZone*> all = facade.ZoneGetAll();
    const std::vector<std::string> names = Names(all);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // The two zones added here plus the default zone made when the scene was initialised.
    EXPECT_EQ(names.size(), 3u);
    EXPECT_NE(std::find(all.begin(), all.end(), attic), all.end());
    EXPECT_EQ(facade.ZoneGet("Cellar"), cellar);
    EXPECT_EQ(facade.ZoneGet("Garden"), nullptr);
    IZone* home = facade.ZoneGetDefault();
    EXPECT_EQ(facade.ZoneGetDefault(), home);
    EXPECT_NE(std::find(all.begin(), all.end(), home), all.end());
    // A zone type nobody registered is reported with the same code as a wrong scene manager.
    EXPECT_EQ(Thrown([&] { facade.ZoneAdd("NoSuchZoneType", "Shed"); }).GetErrorCode(),
              Core::CCoreException::E_INVALID_OPERATION);
}

TEST_F(ZoneTest, PortalNodeIsCodeFiveUntilAttached)
{
    IPortal* door = facade.PortalAdd("Door", 0);
    TestSupport::ExpectCoreException([&] { door->GetNode(); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND,
                                     "This portal is not attached to a scene node",
                                     "TorvaneApi::CPortal::GetNode");
    IAntiPortal* shade = facade.AntiPortalAdd("Shade", 0);
    // The message is the same as for a portal; only the source function tells the two classes
    // apart.
    TestSupport::ExpectCoreException([&] { shade->GetNode(); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND,
                                     "This portal is not attached to a scene node",
                                     "TorvaneApi::CAntiPortal::GetNode");
    INode* hinge = facade.NodeAdd("Hinge");
    door->SetNode(hinge);
    // Read twice: the node must come back as the object the facade handed out, with no new one
    // made on a later call.
    EXPECT_EQ(door->GetNode(), hinge);
    EXPECT_EQ(door->GetNode(), hinge);
}

TEST_F(ZoneTest, CornersFollowThePortalType)
{
    // The twelve coordinates all differ, so a corner stored in the wrong place or with its axes
    // swapped would show.
    const CVector3 corners[4] = {CVector3(1, 2, 3), CVector3(4, 5, 6), CVector3(7, 8, 9), CVector3(10, 11, 12)};
    // Type 0 has four corners to read back, types 1 and 2 have two.
    const struct
    {
        int type;
        int count;
    } cases[] = {{0, 4}, {1, 2}, {2, 2}};
    for (const auto& c : cases)
    {
        IPortal* portal = facade.PortalAdd("Typed" + std::to_string(c.type), c.type);
        EXPECT_EQ(portal->GetType(), c.type);
        // Four corners are passed whatever the type, so the array must hold four even where only
        // two are used.
        portal->SetCorners(corners);
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(portal->GetCorner(i), corners[i]) << c.type << " " << i;
        // The count is the first index out of range: 4 for type 0 and 2 for the others. For those,
        // index 2 is refused even though a third corner was passed in.
        EXPECT_EQ(Thrown([&] { portal->GetCorner(c.count); }).GetErrorCode(),
                  Core::CCoreException::E_ITEM_NOT_FOUND) << c.type;
    }
}

TEST_F(ZoneTest, OpenCloseAndTargets)
{
    IPortal* door = facade.PortalAdd("Door", 0);
    IPortal* back = facade.PortalAdd("Back", 0);
    IAntiPortal* shade = facade.AntiPortalAdd("Shade", 0);
    IZone* cellar = facade.ZoneAdd("ZoneType_Default", "Cellar");
    // The cast gives both list elements one type, without which the list could not be deduced. It
    // also drives the anti-portal through the plain portal interface.
    for (IPortal* portal : {door, static_cast<IPortal*>(shade)})
    {
        portal->Close();
        EXPECT_FALSE(portal->IsOpen());
        portal->Open();
        EXPECT_TRUE(portal->IsOpen());
        portal->SetTargetZone(cellar);
        portal->SetTargetPortal(back);
    }
    EXPECT_EQ(door->GetTargetZone(), cellar);
    EXPECT_EQ(door->GetTargetPortal(), back);
    // The anti-portal took both setters without an exception, but it keeps no target and still
    // answers null.
    EXPECT_EQ(shade->GetTargetZone(), nullptr);
    EXPECT_EQ(shade->GetTargetPortal(), nullptr);
    // Even the property "Name" is not found on an anti-portal, although it was created with a
    // name.
    EXPECT_EQ(Thrown([&] { shade->GetPropertyValue("Name"); }).GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
}

TEST_F(ZoneTest, RemovalsLeaveNothingToFind)
{
    IPortal* door = facade.PortalAdd("Door", 0);
    facade.PortalAdd("Back", 0);
    facade.AntiPortalAdd("Shade", 0);
    IAntiPortal* veil = facade.AntiPortalAdd("Veil", 0);
    IZone* cellar = facade.ZoneAdd("ZoneType_Default", "Cellar");
    // The door points at the cellar, so the door is removed before the zone it targets.
    door->SetTargetZone(cellar);
    // Removal is tried by pointer and by name, for portals and for anti-portals alike.
    facade.PortalRemove(door);
    facade.PortalRemove("Back");
    facade.AntiPortalRemove("Shade");
    facade.AntiPortalRemove(veil);
    facade.ZoneRemove(cellar, false);
    EXPECT_EQ(facade.PortalGet("Door"), nullptr);
    EXPECT_TRUE(facade.PortalGetAll().empty());
    EXPECT_TRUE(facade.AntiPortalGetAll().empty());
    EXPECT_EQ(facade.ZoneGet("Cellar"), nullptr);
    // Looking up a removed name gives null, but removing it a second time is an error.
    EXPECT_EQ(Thrown([&] { facade.PortalRemove("Back"); }).GetErrorCode(), Core::CCoreException::E_INVALID_OPERATION);
    // A zone made again may take the old one's address: it gets an object of its own.
    IZone* again = facade.ZoneAdd("ZoneType_Default", "Pantry");
    // Were the removed zone's API object still linked to that address, the name read here would
    // not be the new zone's.
    EXPECT_EQ(again->GetName(), "Pantry");
    EXPECT_EQ(facade.ZoneGet("Pantry"), again);
    // The default zone stays: the scene manager reads it on every frame.
    IZone* home = facade.ZoneGetDefault();
    EXPECT_EQ(Thrown([&] { facade.ZoneRemove(home, false); }).GetErrorCode(),
              Core::CCoreException::E_INVALID_OPERATION);
    // The refused removal must leave the default zone and its API object as they were, so the same
    // pointer comes back.
    EXPECT_EQ(facade.ZoneGetDefault(), home);
}

}
