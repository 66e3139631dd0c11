// Projectors: named orthographic frustums that the manager creates, finds and
// destroys, frustum and API object included.

#include "graphics/scene/Projector.h"
#include "graphics/scene/ProjectorManager.h"

#include "tests/support/GraphicsScene.h"

#include <OGRE/OgreFrustum.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/support/AllocationCounter.h"
#include "tests/support/ReleaseProbe.h"

using namespace Prismane;

using TestSupport::CReleaseProbe;
using TestSupport::LiveAllocations;

namespace
{

// Frustums come from Ogre's material manager, so these tests run with a
// scene; each projector is shown in it by a node that carries its frustum.
class ProjectorScene : public TestSupport::GraphicsSceneTest
{
protected:
    // Frustums go before the Ogre root they were made with.
    void TearDown() override
    {
        // The manager is a fixture member, so its own destructor runs only after TearDown, when
        // the base class has already taken the scene down. Releasing here detaches the frustums
        // while their nodes still exist.
        projectors.Release();
        TestSupport::GraphicsSceneTest::TearDown();
    }

    /// A projector of the manager whose frustum hangs on a new scene node.
    CProjector_* CreateShown(const std::string& name, CReleaseProbe& api)
    {
        // A refused name comes back as null before the probe or the scene is touched, so a failed
        // call leaves no node behind.
        CProjector_* const projector = projectors.CreateProjector(name);
        if (projector == nullptr)
            return nullptr;
        // The projector only gets the probe's address. The probe belongs to the fixture, so its
        // count can still be read once the projector is gone.
        projector->SetInterface(&api);
        ShowFrustum(*projector);
        return projector;
    }

    // The node takes the projector's name, which is how NodeOf finds it. Ogre refuses a second
    // node of the same name, so a name can be shown once per test.
    Ogre::SceneNode* ShowFrustum(CProjector_& projector)
    {
        Ogre::SceneNode* const node = Scene()->getRootSceneNode()->createChildSceneNode(projector.name);
        node->attachObject(projector.frustum.get());
        return node;
    }

    // The node outlives its projector, so a test can look it up after a removal and count what is
    // still attached.
    Ogre::SceneNode* NodeOf(const std::string& name) { return Scene()->getSceneNode(name); }

    // API objects for the projectors; they outlive the manager's release in TearDown.
    CReleaseProbe apis[3];
    // Declared after apis and therefore destroyed before them, so the probes exist for as long as
    // the manager does.
    CProjectorManager projectors;
};

}

TEST_F(ProjectorScene, NewProjectorIsAnOrthographicFrustumUnderItsName)
{
    CProjector_* const projector = projectors.CreateProjector("Decal");
    ASSERT_NE(nullptr, projector);
    EXPECT_EQ(projector, projectors.GetInstance("Decal"));
    EXPECT_EQ("Decal", projector->name);
    ASSERT_NE(nullptr, projector->frustum);
    EXPECT_EQ(Ogre::PT_ORTHOGRAPHIC, projector->frustum->getProjectionType());
    EXPECT_EQ("Decal", projector->frustum->getName());
}

TEST_F(ProjectorScene, SetOrthoWindowSetsFieldOfViewClipAndWindow)
{
    CProjector_* const projector = projectors.CreateProjector("Decal");
    // Ogre derives the window's width from its height and the aspect ratio, 6 * (8 / 6) = 8, so
    // the width check covers the aspect as well. The near clip distance also comes out as 6.
    projector->SetOrthoWindow(8, 6);
    const Ogre::Frustum& frustum = *projector->frustum;
    EXPECT_FLOAT_EQ(45.0f, Ogre::Degree(frustum.getFOVy()).valueDegrees());
    EXPECT_FLOAT_EQ(6.0f, frustum.getNearClipDistance());
    EXPECT_FLOAT_EQ(8.0f, frustum.getOrthoWindowWidth());
    EXPECT_FLOAT_EQ(6.0f, frustum.getOrthoWindowHeight());
    EXPECT_EQ(Ogre::PT_ORTHOGRAPHIC, frustum.getProjectionType());
}

TEST_F(ProjectorScene, TakenNameIsRefusedWithoutLeaving)
{
    CReleaseProbe& api = apis[0];
    CProjector_* const projector = CreateShown("Decal", api);
    ASSERT_NE(nullptr, projector);

    // Counted once the first projector stands, so the refused call has to free whatever it
    // allocates on the way to returning null.
    const long before = LiveAllocations();
    EXPECT_EQ(nullptr, projectors.CreateProjector("Decal"));
    EXPECT_EQ(before, LiveAllocations());
    EXPECT_EQ(projector, projectors.GetInstance("Decal"));
    EXPECT_EQ(1, projectors.GetSize());
    EXPECT_EQ(0, api.releases);
}

TEST_F(ProjectorScene, RemoveByNameTakesTheFrustumOutOfTheSceneAndFreesTheName)
{
    CReleaseProbe &first = apis[0], &other = apis[1], &second = apis[2];
    CreateShown("Decal", first);
    CreateShown("Other", other);
    ASSERT_EQ(1u, NodeOf("Decal")->numAttachedObjects());
    ASSERT_TRUE(RenderFrames(1)) << log.Text();

    projectors.RemoveProjector(std::string("Decal"));
    EXPECT_EQ(nullptr, projectors.GetInstance("Decal"));
    // The node stays in the scene, but empty. A frustum still attached would leave the next frame
    // working on a destroyed object.
    EXPECT_EQ(0u, NodeOf("Decal")->numAttachedObjects());
    EXPECT_EQ(1, first.releases);
    EXPECT_TRUE(RenderFrames(1)) << log.Text();

    // An unknown name is ignored: "Other" is still the one projector held, and its probe has not
    // been released.
    projectors.RemoveProjector(std::string("Missing"));
    EXPECT_EQ(1, projectors.GetSize());
    EXPECT_EQ(0, other.releases);

    // Not shown this time, because the node "Decal" of the first projector is still in the scene
    // and its name is taken.
    CProjector_* const again = projectors.CreateProjector("Decal");
    ASSERT_NE(nullptr, again);
    again->SetInterface(&second);
    EXPECT_EQ(again, projectors.GetInstance("Decal"));
}

TEST_F(ProjectorScene, RemoveByPointerDestroysOnlyThatProjector)
{
    CReleaseProbe &registered = apis[0], &stray = apis[1];
    CProjector_* const projector = CreateShown("Decal", registered);
    // The cast names the pointer overload. Null is ignored and the registered projector stays.
    projectors.RemoveProjector(static_cast<CProjector_*>(nullptr));
    EXPECT_EQ(1, projectors.GetSize());

    // A projector of the same name that the manager never held is destroyed
    // without touching the registered one.
    CProjector_* const loose = new CProjector_("Decal");
    loose->SetInterface(&stray);
    // The manager destroys the object it is handed even though it never registered it, so loose
    // must not be used afterwards. Matching by name alone would have dropped the registered
    // "Decal" instead.
    projectors.RemoveProjector(loose);
    EXPECT_EQ(1, stray.releases);
    EXPECT_EQ(projector, projectors.GetInstance("Decal"));
    EXPECT_EQ(0, registered.releases);

    projectors.RemoveProjector(projector);
    EXPECT_EQ(0, projectors.GetSize());
    EXPECT_EQ(1, registered.releases);
    EXPECT_EQ(0u, NodeOf("Decal")->numAttachedObjects());
    EXPECT_TRUE(RenderFrames(1)) << log.Text();
}

TEST_F(ProjectorScene, ReleaseDestroysEveryProjectorWithItsFrustum)
{
    CReleaseProbe &decal = apis[0], &shadow = apis[1];
    CreateShown("Decal", decal);
    CreateShown("Shadow", shadow);

    // TearDown calls Release again, so it also has to cope with a manager that has been emptied
    // before.
    projectors.Release();
    EXPECT_EQ(0, projectors.GetSize());
    EXPECT_EQ(1, decal.releases);
    EXPECT_EQ(1, shadow.releases);
    EXPECT_EQ(0u, NodeOf("Decal")->numAttachedObjects());
    EXPECT_EQ(0u, NodeOf("Shadow")->numAttachedObjects());
    EXPECT_TRUE(RenderFrames(1)) << log.Text();
    // Release empties the manager without closing it: the old name is free again, and TearDown
    // destroys this last projector.
    EXPECT_NE(nullptr, projectors.CreateProjector("Decal"));
}
