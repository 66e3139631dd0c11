// The paged-geometry manager on the vegetation kit, without a display: the
// kit's defaults kept for empty arguments, loaders made by type and refused
// for others, the refusals' texts, and loaders taken off every paged
// geometry before they go.

#include "tests/support/HeadlessOgre.h"
#include "tests/support/ThrownException.h"

#include "graphics/scene/PagedGeometryManager.h"
#include "graphics/vegetation/GrassLoader.h"
#include "graphics/vegetation/TreeLoader2D.h"
#include "graphics/vegetation/TreeLoader3D.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

// Both helpers go through the manager, which owns what they return. Zeros and a null camera stand
// for arguments left empty.
class PagedGeometryManagerTest : public ::testing::Test
{
protected:
    /// A paged geometry with the kit's defaults.
    Forests::PagedGeometry* Add(const std::string& name) { return manager.AddPagedGeometry(name, nullptr, 0, 0, 0, 0, 0); }
    /// A loader of that type for the paged geometry over (0, 0)-(200, 200).
    Forests::PageLoader* Loader(const std::string& name, Forests::PagedGeometry* geometry, std::uint32_t type)
    {
        return manager.AddPageLoader(name, geometry, type, 0, 0, 200, 200);
    }

    // Declared before the manager, so it is destroyed after it: the paged geometries go while Ogre
    // and the scene still exist.
    TestSupport::CHeadlessOgre ogre;
    Prismane::CPagedGeometryManager manager;
};

TEST_F(PagedGeometryManagerTest, EmptyArgumentsKeepTheKitsDefaultsAndOthersAreSet)
{
    const Forests::PagedGeometry* plain = Add("Plain");
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ(nullptr, plain->getCamera());
    EXPECT_EQ(100.0f, plain->getPageSize());
    EXPECT_EQ(Ogre::TRect<Ogre::Real>(0, 0, 0, 0), plain->getBounds()) << "infinite";

    const Forests::PagedGeometry* set = manager.AddPagedGeometry("Set", ogre.Camera(), 50, -100, -100, 100, 100);
    EXPECT_EQ(ogre.Camera(), set->getCamera());
    EXPECT_EQ(50.0f, set->getPageSize());
    EXPECT_EQ(Ogre::TRect<Ogre::Real>(-100, -100, 100, 100), set->getBounds());
    // Unlike a second AddPagedGeometry with a taken name, which gives null, looking a name up
    // gives back the object made first.
    EXPECT_EQ(set, manager.GetPagedGeometry("Set"));

    EXPECT_EQ(nullptr, Add("Plain")) << "a taken name makes nothing";
    EXPECT_EQ(plain, manager.GetPagedGeometry("Plain"));
    EXPECT_THROW(manager.AddPagedGeometry("Bad", nullptr, -5, 0, 0, 0, 0), Core::CCoreException)
        << "the kit refuses a page size that is not positive";
    // GetInstance answers null for an unknown name where GetPagedGeometry throws, so it can check
    // that the refused geometry was not kept under its name.
    EXPECT_EQ(nullptr, manager.GetInstance("Bad"));
}

TEST_F(PagedGeometryManagerTest, LoadersAreMadeByTypeAndNotInstalled)
{
    Forests::PagedGeometry* forest = Add("Forest");
    // The type is a plain number: 1 makes a grass loader, 2 a TreeLoader2D and 3 a TreeLoader3D.
    EXPECT_NE(nullptr, dynamic_cast<Forests::GrassLoader*>(Loader("G", forest, 1)));
    auto* flat = dynamic_cast<Forests::TreeLoader2D*>(Loader("T2", forest, 2));
    ASSERT_NE(nullptr, flat);
    EXPECT_EQ(200.0f, flat->getBounds().right);
    EXPECT_NE(nullptr, dynamic_cast<Forests::TreeLoader3D*>(Loader("T3", forest, 3)));
    // Making a loader for a paged geometry does not put it to use: the caller has to call
    // setPageLoader() itself.
    EXPECT_EQ(nullptr, forest->getPageLoader());
    EXPECT_EQ(nullptr, Loader("G", forest, 3)) << "a taken name makes nothing";
    // The refused call asked for type 3 under the name of a type 1 loader; the name must still
    // lead to the grass loader.
    EXPECT_NE(nullptr, dynamic_cast<Forests::GrassLoader*>(manager.GetPageLoader("G")));
}

TEST_F(PagedGeometryManagerTest, RefusalsNameTheManagerAndChangeNothing)
{
    Forests::PagedGeometry* forest = Add("Forest");
    // Each row holds one call and the parts of the exception it must raise. The source names the
    // manager's method, so a refusal deeper in the kit would not match.
    const struct
    {
        std::function<void()> call;
        int code;
        const char* description;
        const char* function;
    } cases[] = {
        {[&] { manager.GetPagedGeometry("None"); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "There is no paged geometry with the specified name",
         "CPagedGeometryManager::GetPagedGeometry"},
        {[&] { manager.RemovePagedGeometry("None"); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "There is no paged geometry with the specified name",
         "CPagedGeometryManager::RemovePagedGeometry"},
        {[&] { manager.GetPageLoader("None"); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "There is no page loader with the specified name",
         "CPagedGeometryManager::GetPageLoader"},
        {[&] { manager.RemovePageLoader("None"); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "There is no page loader with the specified name",
         "CPagedGeometryManager::RemovePageLoader"},
        {[&] { Loader("Four", forest, 4); }, Core::CCoreException::E_INVALID_OPERATION,
         "We cannot create a page loader with the specified type",
         "CPagedGeometryManager::AddPageLoader"},
        {[&] { Loader("Zero", forest, 0); }, Core::CCoreException::E_INVALID_OPERATION,
         "We cannot create a page loader with the specified type",
         "CPagedGeometryManager::AddPageLoader"},
    };
    // Thrown() runs the call and hands back what it raised, so that code, texts and source can be
    // compared one by one.
    for (const auto& c : cases)
    {
        const Core::CCoreException error = TestSupport::Thrown(c.call);
        EXPECT_EQ(c.code, error.GetErrorCode()) << c.function;
        EXPECT_EQ(c.description, error.GetDescription()) << c.function;
        EXPECT_EQ(c.function, error.GetSourceFunction());
        EXPECT_EQ(".\\PagedGeometryManager", error.GetSourceFile());
    }
    // Types 0 and 4 lie just outside the valid range of 1 to 3. A refused type must not leave its
    // name taken either.
    EXPECT_FALSE(manager.HasPageLoader("Four"));
    EXPECT_FALSE(manager.HasPageLoader("Zero"));
    EXPECT_EQ(forest, manager.GetPagedGeometry("Forest"));
}

TEST_F(PagedGeometryManagerTest, RemovedLoadersAreTakenOffEveryPagedGeometryFirst)
{
    Forests::PagedGeometry* near = manager.AddPagedGeometry("Near", ogre.Camera(), 0, 0, 0, 0, 0);
    Forests::PagedGeometry* far = manager.AddPagedGeometry("Far", ogre.Camera(), 0, 0, 0, 0, 0);
    // Made for `near` but installed on both below: removal has to look through all paged
    // geometries, not just the one the loader was made for. A pointer left behind would be
    // followed by the next Update().
    Forests::PageLoader* shared = Loader("Shared", near, 2);
    Forests::PageLoader* other = Loader("Other", near, 3);
    near->setPageLoader(shared);
    far->setPageLoader(shared);

    EXPECT_TRUE(manager.RemovePageLoader("Shared"));
    EXPECT_EQ(nullptr, near->getPageLoader());
    EXPECT_EQ(nullptr, far->getPageLoader());
    manager.Update(0.016f);  // nothing left to call into

    near->setPageLoader(other);
    far->setPageLoader(other);
    // Never installed anywhere, so removing all loaders has to handle used and unused ones alike.
    Loader("Grass", far, 1);
    manager.RemoveAllPageLoaders();
    EXPECT_EQ(nullptr, near->getPageLoader());
    EXPECT_EQ(nullptr, far->getPageLoader());
    EXPECT_FALSE(manager.HasPageLoader("Other"));
    EXPECT_FALSE(manager.HasPageLoader("Grass"));
}

TEST_F(PagedGeometryManagerTest, LoadersGoWithThePagedGeometryTheyWereMadeFor)
{
    Forests::PagedGeometry* doomed = Add("Doomed");
    Forests::PagedGeometry* kept = Add("Kept");
    // Made for one paged geometry and installed on the other, so the removal must delete it with
    // the first and also clear it from the second.
    Forests::PageLoader* orphan = Loader("Orphan", doomed, 2);
    Loader("Stays", kept, 3);
    kept->setPageLoader(orphan);

    EXPECT_TRUE(manager.RemovePagedGeometry("Doomed"));
    EXPECT_FALSE(manager.HasPageLoader("Orphan")) << "it would read the deleted paged geometry";
    EXPECT_EQ(nullptr, kept->getPageLoader());
    // What counts is the paged geometry a loader was made for, and this one was made for the one
    // that stays.
    EXPECT_TRUE(manager.HasPageLoader("Stays"));
}

}
