// Projectors through the facade on a headless scene: the manager's
// orthographic frustum behind the API object, its sizing, its property
// table, and the link-only lookups of projectors that have no API object.

#include "tests/support/HeadlessFacade.h"
#include "tests/support/ThrownException.h"

#include "graphics/objects/ApiProjector.h"

#include <Core/CoreException.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using TorvaneApi::IProjector;

// The tests make projectors through the facade and compare what the API object reports with the
// Ogre frustum behind it. Sizes, properties and attachment go in through the API and are read back
// from either side. A projector made directly by the manager exists by name but has no API object,
// and the lookups leave it so. Each test gets its own headless scene, so the name "Spot" can be
// used again.
class ProjectorTest : public ::testing::Test
{
protected:
    /// The frustum behind a projector the facade handed out.
    static Ogre::Frustum& FrustumOf(IProjector* projector)
    {
        // The reference cast throws std::bad_cast for an object of another class instead of
        // yielding null. The frustum is borrowed from the projector.
        return *dynamic_cast<TorvaneApi::CProjector&>(*projector).GetOgreObject();
    }

    TestSupport::CHeadlessFacade scene;
    // A shorthand for the facade inside the scene; it is valid as long as the scene is.
    TorvaneApi::CGraphicsAPIInterface& facade = scene.facade;
};

TEST_F(ProjectorTest, ANewProjectorIsOrthographicAndSizingSetsItsBox)
{
    IProjector* projector = facade.ProjectorAdd("Spot");
    // Zero is Ogre's value for an orthographic projection; perspective is 1.
    EXPECT_EQ(0, projector->GetProjectionType());
    EXPECT_EQ(Core::BOT_PROJECTOR, projector->GetObjectType());

    // The vector holds width then height. The unequal values 4 and 2 would show the two being
    // swapped.
    projector->SetProjectionSize(TorvaneMath::CVector2(4.0f, 2.0f));
    const Ogre::Frustum& frustum = FrustumOf(projector);
    EXPECT_FLOAT_EQ(4.0f, frustum.getOrthoWindowWidth());
    EXPECT_FLOAT_EQ(2.0f, frustum.getOrthoWindowHeight());
    EXPECT_FLOAT_EQ(2.0f, projector->GetNearClipDistance());
    // The field of view reads 45 degrees, in radians, after the sizing.
    EXPECT_FLOAT_EQ(Ogre::Math::PI / 4, projector->GetFov().valueRadians());
}

TEST_F(ProjectorTest, PropertiesReadAndWriteTheFrustum)
{
    IProjector* projector = facade.ProjectorAdd("Spot");
    EXPECT_EQ("Spot", projector->GetPropertyValue("Name"));
    projector->SetPropertyValue("FovY", "60");
    // The text is formatted from the stored number with six decimals, so it differs from the "60"
    // that was written.
    EXPECT_EQ("60.000000", projector->GetPropertyValue("FovY"));
    // The offset has two components but the property names one, so a write must carry the other
    // over unchanged.
    projector->SetPropertyValue("Frustum_offset_Y", "1.5");
    EXPECT_FLOAT_EQ(1.5f, projector->GetFrustumOffsetY());
    EXPECT_FLOAT_EQ(0.0f, projector->GetFrustumOffsetX()) << "one component replaced";
    // Without a parent the property reads as empty text and raises no error; once attached it
    // gives the node's name.
    EXPECT_EQ("", projector->GetPropertyValue("Parent_node"));

    // A name outside the property table raises an error that names the projector's own method as
    // its source.
    const Core::CCoreException thrown = TestSupport::Thrown([&] { projector->SetPropertyValue("Position", "1"); });
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, thrown.GetErrorCode());
    EXPECT_EQ("TorvaneApi::CProjector::SetPropertyValue", thrown.GetSourceFunction());
}

TEST_F(ProjectorTest, ParentNodeIsNullUntilAttached)
{
    IProjector* projector = facade.ProjectorAdd("Spot");
    EXPECT_EQ(nullptr, projector->GetParentNode());
    // The node is made in Ogre directly, and NodeGet still returns an API object for it, which a
    // projector lookup would not do.
    scene.ogre.Scene()->getRootSceneNode()->createChildSceneNode("Holder");
    TorvaneApi::INode* holder = facade.NodeGet("Holder");
    holder->AttachProjector(projector);
    EXPECT_TRUE(holder->HasProjectorAttached("Spot"));
    EXPECT_EQ(projector, holder->GetAttachedProjector("Spot"));
    // An assertion, because the next lines follow the pointer.
    ASSERT_NE(nullptr, projector->GetParentNode());
    EXPECT_EQ("Holder", projector->GetParentNode()->GetName());
    EXPECT_EQ("Holder", projector->GetPropertyValue("Parent_node"));
    // The parent is a scene node, so the query for a tag point stays null.
    EXPECT_EQ(nullptr, projector->GetParentTagPoint());
}

TEST_F(ProjectorTest, LookupsHandOutOnlyLinkedApiObjects)
{
    IProjector* linked = facade.ProjectorAdd("B");
    // Made by the engine itself: no API object yet, and lookups make none.
    scene.manager.GetProjectorManager().CreateProjector("A");
    // Existence and linkage are separate answers: the name is known, yet Get returns null.
    EXPECT_TRUE(facade.HasProjector("A"));
    EXPECT_EQ(nullptr, facade.ProjectorGet("A"));
    // The listing leaves "A" out altogether and puts no null in its place.
    EXPECT_EQ(std::vector<IProjector*>{linked}, facade.ProjectorGetAll());
    EXPECT_EQ(nullptr, facade.ProjectorGet("A")) << "GetAll made none either";
}

TEST_F(ProjectorTest, CloneMakesAProjectorWithAFreshComponentFlag)
{
    IProjector* projector = facade.ProjectorAdd("Spot");
    // Set away from "False" so that the copied value can be told from the "False" expected of the
    // component flag.
    projector->SetPropertyValue("Prefab_state", "True");
    Core::CBase* copy = projector->Clone("Copy", nullptr);
    ASSERT_NE(nullptr, copy);
    // The clone is registered under its new name, and the lookup returns the very object that
    // Clone returned.
    EXPECT_EQ(copy, facade.ProjectorGet("Copy"));
    EXPECT_EQ("True", copy->GetPropertyValue("Prefab_state"));
    EXPECT_EQ("False", copy->GetPropertyValue("Component"));
}

}
