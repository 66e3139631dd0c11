// The named collision spaces of a world: every kind nests where asked, the
// world's default space can never be destroyed through the manager, and
// destroying a space never destroys a space still listed.

#include "physics/world/PhysicsApplication.h"
#include "physics/world/PhysicsEnumerations.h"
#include "physics/world/SpacesManager.h"

#include "physics/ode/OdeRuntime.h"
#include "physics/ode/Space.h"
#include "physics/ode/World.h"

#include <gtest/gtest.h>

namespace
{

using namespace Kinetar;

// Drives the collision space manager of a real, initialised physics application and checks its
// answers against ODE itself. A request carries name, parent, kind and flags; adding it yields a
// space or null, and lookups by name then have to agree with that result. The runtime member is
// declared ahead of the application, so ODE is up before the application is built and goes down
// after it.
class SpacesManagerTest : public ::testing::Test
{
protected:
    SpacesManagerTest()
    {
        Ode::EnterThread();
        application.Initialise(nullptr, nullptr);
    }

    CSpacesManager& Spaces() { return application.GetSpacesManager(); }
    dSpaceID Root() const { return application.GetWorld()->GetDefaultSpace()->GetId(); }

    // Extents and depth are filled in whatever the kind, because ODE builds a quad tree space from
    // them; the cleanup and collision flags keep their defaults unless a test sets them.
    static CSpaceRequest Request(const std::string& name, int kind, const std::string& parent = "RootSpace")
    {
        CSpaceRequest request;
        request.name = name;
        request.parentName = parent;
        request.kind = kind;
        request.extents = Ogre::Vector3(50, 10, 50);
        request.depth = 3;
        return request;
    }

    Ode::CRuntimeUse ode;
    CPhysicsApplication application;
};

TEST_F(SpacesManagerTest, EveryKindIsMadeInItsParent)
{
    const struct
    {
        int kind;
        const char* parent;
        int odeClass;   // -1: nothing is made
        bool inRoot;
    } cases[] = {
        { GST_SIMPLE, "RootSpace", dSimpleSpaceClass, true },
        { GST_HASH, "RootSpace", dHashSpaceClass, true },
        { GST_QUAD, "RootSpace", dQuadTreeSpaceClass, true },
        // A parent nobody listed gives a top-level space.
        { GST_SIMPLE, "Nowhere", dSimpleSpaceClass, false },
        { 3, "RootSpace", -1, false },
    };
    // The root space is already listed, so the count starts at 1 and the names run from Space1 to
    // Space4. The check for a taken name further down relies on this.
    int listed = Spaces().GetSize();
    for (const auto& row : cases)
    {
        const std::string name = "Space" + std::to_string(listed);
        CSpaceRequest request = Request(name, row.kind, row.parent);
        request.autoCleanup = true;
        request.internalCollisions = false;
        Ode::CSpace* space = Spaces().AddSpace(request);
        if (row.odeClass < 0)
        {
            EXPECT_EQ(nullptr, space) << row.kind;
            EXPECT_EQ(nullptr, Spaces().FindSpace(name));
            continue;
        }
        ASSERT_NE(nullptr, space) << row.kind;
        ++listed;
        EXPECT_EQ(space, Spaces().FindSpace(name));
        // In ODE a space is itself a geometry, which is why its id can be cast and asked for its
        // class.
        EXPECT_EQ(row.odeClass, dGeomGetClass(reinterpret_cast<dGeomID>(space->GetId())));
        EXPECT_EQ(row.inRoot ? Root() : nullptr, space->GetParent()) << row.kind << " " << row.parent;
        EXPECT_TRUE(space->GetAutoCleanup());
        EXPECT_FALSE(space->GetInternalCollisions());
    }
    EXPECT_EQ(listed, Spaces().GetSize());
    // A taken name, the root's included, makes nothing.
    EXPECT_EQ(nullptr, Spaces().AddSpace(Request("Space1", GST_HASH)));
    EXPECT_EQ(nullptr, Spaces().AddSpace(Request("RootSpace", GST_SIMPLE)));
    EXPECT_EQ(listed, Spaces().GetSize());
}

TEST_F(SpacesManagerTest, TheRootSpaceIsNeverRemoved)
{
    EXPECT_FALSE(Spaces().RemoveSpace("RootSpace"));
    EXPECT_EQ(Spaces().FindSpace("RootSpace"), application.GetWorld()->GetDefaultSpace());
    // Still a live space a new one can nest in.
    Ode::CSpace* nested = Spaces().AddSpace(Request("Nested", GST_SIMPLE));
    ASSERT_NE(nullptr, nested);
    EXPECT_EQ(1, dSpaceGetNumGeoms(Root()));
}

TEST_F(SpacesManagerTest, RemovingAParentThatCleansUpKeepsItsListedChildren)
{
    CSpaceRequest parent = Request("Parent", GST_HASH);
    // ODE destroys what a space with cleanup still contains, so the child has to leave the parent
    // before the parent goes.
    parent.autoCleanup = true;
    ASSERT_NE(nullptr, Spaces().AddSpace(parent));
    Ode::CSpace* child = Spaces().AddSpace(Request("Child", GST_SIMPLE, "Parent"));
    ASSERT_NE(nullptr, child);

    EXPECT_TRUE(Spaces().RemoveSpace("Parent"));
    EXPECT_FALSE(Spaces().RemoveSpace("Parent"));
    EXPECT_EQ(nullptr, Spaces().FindSpace("Parent"));
    // The child is alive, now at the top.
    EXPECT_EQ(nullptr, child->GetParent());
    EXPECT_EQ(0, child->GetGeometryCount());

    Spaces().Clear();
    // Clearing takes the root off the list too, yet its ODE space lives on and can still be asked
    // for its count.
    EXPECT_EQ(0, Spaces().GetSize());
    EXPECT_EQ(0, dSpaceGetNumGeoms(Root()));
}

}
