// The facade's shared resources without a display: resource groups over a
// temporary folder, meshes, materials, fonts and the image registry, each
// reached again through the same API object, and released when Ogre lets
// the resource go.

#include "tests/support/HeadlessFacade.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/ReleaseProbe.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ThrownException.h"


#include <OGRE/Ogre.h>
#include <OGRE/Overlay/OgreFontManager.h>
#include <OGRE/Overlay/OgreOverlaySystem.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

using TestSupport::ExpectCoreException;
using TestSupport::Thrown;
using namespace TorvaneApi;

// Joined with a bare method name to give the source function an exception is expected to carry:
// with "ImageGet" it becomes "TorvaneApi::CGraphicsAPIInterface::ImageGet".
const std::string kFunction = "TorvaneApi::CGraphicsAPIInterface::";

// Compares whole names, case included, and ignores their position, for lists whose order is not
// part of the check.
bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// What a render system would bring for default filtering, which Ogre keeps
/// in the texture manager's default sampler; it makes no textures.
class CSamplerOnlyTextureManager : public Ogre::TextureManager
{
public:
    // Ogre declares this method and createImpl pure virtual, so both need a body before the class
    // can be instantiated. The format is passed through unchanged.
    Ogre::PixelFormat getNativeFormat(Ogre::TextureType, Ogre::PixelFormat format, int) override { return format; }

protected:
    Ogre::Resource* createImpl(const Ogre::String&, Ogre::ResourceHandle, const Ogre::String&, bool,
                               Ogre::ManualResourceLoader*, const Ogre::NameValuePairList*) override
    {
        return nullptr;
    }
};

/// Ogre refuses to remove what it does not hold.
void RemoveIfThere(Ogre::ResourceManager& manager, const std::string& name)
{
    // Autodetect looks for the name whatever group the resource is in. A null result ends the
    // function quietly, so names that were never created can be passed.
    if (Ogre::ResourcePtr resource = manager.getResourceByName(name, Ogre::RGN_AUTODETECT))
        manager.remove(resource);
}

// Each test works on the facade and checks the outcome against Ogre's own managers. Meshes built
// by the test helpers are handed to the fixtures, while meshes and materials made through the
// facade are removed by name in the destructor. Lookups lead from a name to the Ogre resource and
// on to the API object linked to it, which is why many checks compare pointers and not just names.
class ResourcesTest : public TestSupport::TempFolderTest
{
protected:
    // Runs after each test, whichever names it used. The body is executed before the members are
    // destroyed, so the headless setup is still in place when the managers are asked.
    ~ResourcesTest() override
    {
        // Curved and Nowhere.mesh belong to calls that are expected to throw; they are listed so
        // that an entry left by such a call would go too.
        for (const char* name : {"Made", "Flat", "Curved", "Nowhere.mesh"})
            RemoveIfThere(Ogre::MeshManager::getSingleton(), name);
        for (const char* name : {"Added", "Scripted"})
            RemoveIfThere(Ogre::MaterialManager::getSingleton(), name);
    }

    // Comes before the fixtures and the facade reference: the reference binds to a member of it,
    // and the fixtures are destroyed while it still exists.
    TestSupport::CHeadlessFacade headless;
    TestSupport::CMeshFixtures fixtures;
    CGraphicsAPIInterface& facade = headless.facade;
};

TEST_F(ResourcesTest, ResourceGroupsWorkOnTheirLocations)
{
    Write("one.material", "");
    Write("two.txt", "");
    // The group has to exist before a location can be added to it, and the location has to be
    // there before the group is initialised.
    facade.ResourceGroupAdd("Stage");
    facade.ResourceGroupAddResourceLocation(folder, "FileSystem", "Stage", false);
    facade.ResourceGroupInitialize("Stage");

    // The vector starts with an entry to show that the facade appends to the caller's list and
    // does not replace it.
    std::vector<std::string> names{"kept"};
    facade.ResourceGroupListResourceNames(names, "Stage", false);
    EXPECT_EQ("kept", names.front());
    EXPECT_TRUE(Contains(names, "one.material") && Contains(names, "two.txt"));
    std::vector<std::string> found{"kept"};
    facade.ResourceGroupFindResourceNames(found, "Stage", "*.txt", false);
    // Just one file matches the pattern, so the whole list can be compared: kept, then two.txt.
    EXPECT_EQ((std::vector<std::string>{"kept", "two.txt"}), found);
    EXPECT_TRUE(facade.ResourceGroupResourceExists("Stage", "two.txt"));
    EXPECT_FALSE(facade.ResourceGroupResourceExists("Stage", "three.txt"));
    EXPECT_EQ("Stage", facade.ResourceGroupFindGroupContainingResource("one.material"));

    // Ogre's refusals carry the operation's code.
    EXPECT_EQ(Core::CCoreException::E_ALREADY_EXISTS, Thrown([&] { facade.ResourceGroupAdd("Stage"); }).GetErrorCode());
    // The group must be gone before the next call, which relies on initialising an unknown group
    // being refused.
    facade.ResourceGroupRemove("Stage");
    EXPECT_FALSE(Ogre::ResourceGroupManager::getSingleton().resourceGroupExists("Stage"));
    const Core::CCoreException e = Thrown([&] { facade.ResourceGroupInitialize("Stage"); });
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, e.GetErrorCode());
    // The source function is the facade's method, though it was Ogre that refused.
    EXPECT_EQ(kFunction + "ResourceGroupInitialize", e.GetSourceFunction());
}

TEST_F(ResourcesTest, MeshesFoundKeepTheirObjectAndMadeOnesGetANewOne)
{
    fixtures.Keep(TestSupport::MakeSharedCubeMesh("Crate"));
    IMesh* found = facade.MeshGetByName("Crate");
    // Asking twice gives the same pointer: the first lookup links the object to the mesh and the
    // second finds it there.
    EXPECT_EQ(found, facade.MeshGetByName("Crate"));

    // Loading a mesh Ogre holds already hands out a new object, which the
    // mesh names from then on; the first stays usable.
    IMesh* first = facade.MeshLoadFromFile("Crate", "General", GHBU_STATIC, HARDWARE_BUFFER_USAGE(3), false, false);
    // Crate was built in memory, so this succeeds because Ogre already holds the name.
    IMesh* second = facade.MeshLoadFromFile("Crate", "General", GHBU_STATIC, GHBU_STATIC, false, false);
    EXPECT_NE(first, second);
    EXPECT_EQ(second, facade.MeshGetByName("Crate"));
    // The first object has lost its link to the name but must not have been freed.
    EXPECT_EQ("Crate", first->GetName());

    IMesh* made = facade.MeshCreateManual("Made", "General");
    EXPECT_EQ(made, facade.MeshGetByName("Made"));
    // A manual mesh starts empty; its submeshes are for the caller to add.
    EXPECT_EQ(0, made->GetNumSubMeshes());
    // The plane faces along y and the up vector points along z. Ogre needs the two not to be
    // parallel, or the plane has no orientation.
    IMesh* flat = facade.MeshCreatePlane("Flat", "General", facade.PlaneAdd(TorvaneMath::CVector3(0, 1, 0), 0.0f), 4,
                                         4, 2, 2, true, 1, 1, 1, TorvaneMath::CVector3(0, 0, 1), GHBU_STATIC_WRITE_ONLY,
                                         GHBU_STATIC_WRITE_ONLY, true, true);
    EXPECT_EQ(1, flat->GetNumSubMeshes());

    const std::vector<IMesh*> all = facade.MeshGetAll();
    // The first object is left out, since the second took its place. A count of exactly one also
    // catches a mesh that is listed twice.
    for (IMesh* mesh : {second, made, flat})
        EXPECT_EQ(1, std::count(all.begin(), all.end(), mesh)) << mesh->GetName();
    EXPECT_TRUE(facade.MeshExists("Flat"));

    ExpectCoreException([&] { facade.MeshGetByName("Nowhere"); }, Core::CCoreException::E_ITEM_NOT_FOUND,
                        "There is no mesh with that name registered to the system", kFunction + "MeshGetByName");
    // A mesh that cannot be loaded is reported with the already-exists code, not with
    // item-not-found as a failed lookup is. Callers that test the code depend on the difference.
    EXPECT_EQ(Core::CCoreException::E_ALREADY_EXISTS,
              Thrown([&] {
                  facade.MeshLoadFromFile("Nowhere.mesh", "General", GHBU_STATIC, GHBU_STATIC, false, false);
              }).GetErrorCode());
    // A null plane is refused with the same code, but with the facade's own message.
    ExpectCoreException([&] { facade.MeshCreatePlane("Curved", "General", nullptr, 1, 1, 1, 1, true, 1, 1, 1,
                                                     TorvaneMath::CVector3(0, 0, 1), GHBU_STATIC, GHBU_STATIC, false,
                                                     false); },
                        Core::CCoreException::E_ALREADY_EXISTS, "Not a plane of the graphics module",
                        kFunction + "MeshCreatePlane");
    // The refusal must leave no half-made mesh under the name.
    EXPECT_FALSE(facade.MeshExists("Curved"));
}

TEST_F(ResourcesTest, RemovingAResourceAnywhereReleasesItsObject)
{
    Ogre::MeshPtr crate = fixtures.Keep(TestSupport::MakeSharedCubeMesh("Crate"));
    Ogre::MeshPtr barrel = fixtures.Keep(TestSupport::MakeSplitCubeMesh("Barrel"));
    // Both probes add to this total and also keep a count of their own, so a release can be traced
    // to its mesh.
    int releases = 0;
    TestSupport::CReleaseProbe crateProbe(releases);
    TestSupport::CReleaseProbe barrelProbe(releases);
    // Puts the probe where the mesh's API object would be, keyed by the mesh's address. The local
    // pointers keep both meshes alive throughout, so a release cannot come from the last reference
    // going away.
    facade.GetSideLinks().SetLink(crate.get(), &crateProbe, crate);
    facade.GetSideLinks().SetLink(barrel.get(), &barrelProbe, barrel);

    // Engine code removes the mesh while something still holds it: the
    // object goes at once, not when the last holder lets go.
    Ogre::MeshManager::getSingleton().remove(crate);
    EXPECT_EQ(1, crateProbe.releases);
    facade.MeshRemove("Barrel");
    EXPECT_EQ(2, releases);
    // Removing an unknown mesh neither throws nor releases anything: the total stays at 2.
    facade.MeshRemove("Nowhere");
    EXPECT_EQ(2, releases);
}

TEST_F(ResourcesTest, GeneratedTangentsGoToTheTangentElement)
{
    Ogre::MeshPtr crate = fixtures.Keep(TestSupport::MakeSharedCubeMesh("Crate"));
    facade.MeshGenerateTangents("Crate");
    // The shared vertex data is the place to look because this cube keeps its vertices there and
    // not in the submesh.
    const Ogre::VertexDeclaration& declaration = *crate->sharedVertexData->vertexDeclaration;
    ASSERT_NE(nullptr, declaration.findElementBySemantic(Ogre::VES_TANGENT));
    // Counted after the first run: generating again must reuse the tangent element, where a second
    // one would raise the count.
    const size_t elements = declaration.getElementCount();
    facade.MeshGenerateTangents("Crate");
    EXPECT_EQ(elements, declaration.getElementCount());
}

TEST_F(ResourcesTest, MaterialsAddedEmptyAndFoundAgain)
{
    IMaterial* added = facade.MaterialAdd("Added", "General");
    // Ogre starts a new material as a copy of its default settings, which have a technique. The
    // facade's material must come without it, so that callers build their own from nothing.
    EXPECT_EQ(0u, Ogre::MaterialManager::getSingleton().getByName("Added")->getNumTechniques());
    EXPECT_EQ(added, facade.MaterialGet("Added"));
    const std::vector<IMaterial*> all = facade.MaterialGetAll();
    EXPECT_EQ(1, std::count(all.begin(), all.end(), added));
    // BaseWhite had no object before: listing made the one MaterialGet finds.
    EXPECT_EQ(1, std::count(all.begin(), all.end(), facade.MaterialGet("BaseWhite")));

    ExpectCoreException([&] { facade.MaterialGet("Nowhere"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Specified material doesnt exist",
                        kFunction + "MaterialGet", "APIGraphicsInterface");
    // Takes the object here and a name below. The pointer must not be used after this call.
    facade.MaterialRemove(added);
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists("Added", Ogre::RGN_AUTODETECT));
    // An unknown name is ignored on removal, whereas MaterialGet throws for it.
    facade.MaterialRemove("Nowhere");
}

TEST_F(ResourcesTest, MaterialScriptsLoadFromEitherKindOfPath)
{
    // The smallest script that yields something to count: one technique with one pass.
    Write("scripted.material", "material Scripted\n{\n technique\n {\n  pass\n  {\n  }\n }\n}\n");
    for (const char* separator : {"/", "\\"})
    {
        // Without this the second round would find the material of the first and pass even if the
        // backslash path loaded nothing.
        RemoveIfThere(Ogre::MaterialManager::getSingleton(), "Scripted");
        facade.MaterialLoadFromFile(folder + separator + "scripted.material");
        Ogre::MaterialPtr scripted = Ogre::MaterialManager::getSingleton().getByName("Scripted");
        ASSERT_TRUE(scripted) << separator;
        EXPECT_EQ(1u, scripted->getNumTechniques()) << separator;
        // The material lands in the group Custom, although the caller names no group.
        EXPECT_EQ("Custom", scripted->getGroup()) << separator;
    }
}

TEST_F(ResourcesTest, DefaultTextureFilteringMapsUnknownValues)
{
    std::unique_ptr<CSamplerOnlyTextureManager> textures;
    if (Ogre::TextureManager::getSingletonPtr() == nullptr)
        textures = std::make_unique<CSamplerOnlyTextureManager>();
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    struct Case
    {
        FILTER_OPTIONS options;
        FILTER_TYPE type;
        Ogre::FilterType ogreType;
        Ogre::FilterOptions expected;
    };
    // The last two rows hold values outside the enumerations: type 7 is taken as the mip filter,
    // and option 9 as no filtering.
    const Case cases[] = {
        {GFO_LINEAR, GFT_MIN, Ogre::FT_MIN, Ogre::FO_LINEAR},
        {GFO_ANISOTROPIC, GFT_MAX, Ogre::FT_MAG, Ogre::FO_ANISOTROPIC},
        {GFO_POINT, FILTER_TYPE(7), Ogre::FT_MIP, Ogre::FO_POINT},
        {FILTER_OPTIONS(9), GFT_MIN, Ogre::FT_MIN, Ogre::FO_NONE},
    };
    for (const Case& c : cases)
    {
        materials.setDefaultTextureFiltering(c.ogreType, Ogre::FO_LINEAR);
        // Starts from a value that differs from the expected one, so that the facade has to change
        // it: point when anisotropic is expected, anisotropic in the other cases.
        materials.setDefaultTextureFiltering(c.ogreType, Ogre::FO_ANISOTROPIC == c.expected ? Ogre::FO_POINT
                                                                                             : Ogre::FO_ANISOTROPIC);
        facade.MaterialSetDefaultTextureFiltering(c.options, c.type);
        EXPECT_EQ(c.expected, materials.getDefaultTextureFiltering(c.ogreType)) << c.options << " " << c.type;
        // The cast works because both enumerations number the options alike. For type 7 the getter
        // must map to the mip filter just as the setter does.
        EXPECT_EQ(FILTER_OPTIONS(c.expected), facade.MaterialGetDefaultTextureFiltering(c.type));
    }
    // Texture filter options Ogre does not know change nothing.
    facade.MaterialSetDefaultTextureFiltering(GTFO_TRILINIAR);
    facade.MaterialSetDefaultTextureFiltering(TEXTURE_FILTER_OPTIONS(7));
    // The mip filter tells the two apart: trilinear sets it to linear, bilinear to point. Linear
    // here means that the value 7 left the trilinear setting alone.
    EXPECT_EQ(Ogre::FO_LINEAR, materials.getDefaultTextureFiltering(Ogre::FT_MIP));
    // The setting belongs to Ogre's managers and not to the facade, so bilinear, Ogre's usual
    // default, is put back.
    facade.MaterialSetDefaultTextureFiltering(GTFO_BILINIAR);
}

TEST_F(ResourcesTest, ImagesAreNamedInTurnAndKeepTheirFirstImage)
{
    // The first generated name uses 0 and moves the counter to 1.
    EXPECT_EQ("Image0", facade.ImageAdd()->GetName());
    IImage* taken = facade.ImageAdd("Image2");  // advances the counter to 2
    EXPECT_EQ("Image3", facade.ImageAdd()->GetName());  // Image2 is taken
    EXPECT_EQ(taken, facade.ImageGet("Image2"));

    // A taken name hands out the registered image, not an unregistered one.
    EXPECT_EQ(taken, facade.ImageAdd("Image2"));

    ExpectCoreException([&] { facade.ImageGet("Nowhere"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Image with the supplied name cannot be found",
                        kFunction + "ImageGet");
    facade.ImageRemove("Nowhere");
    facade.ImageRemove("Image2");
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, Thrown([&] { facade.ImageGet("Image2"); }).GetErrorCode());
    // Removing one image must leave its neighbours registered.
    EXPECT_NO_THROW(facade.ImageGet("Image3"));
    facade.ImageRemoveAll();
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, Thrown([&] { facade.ImageGet("Image3"); }).GetErrorCode());
}

TEST_F(ResourcesTest, ImageNamesGoPastSixteenBits)
{
    // Adding a name that is already registered still advances the counter. The loop therefore
    // moves it to 32768 while a single image is stored.
    for (int i = 0; i < 32768; ++i)
        facade.ImageAdd("Fixed");
    // 32768 is one more than a signed sixteen-bit number can hold; a counter of that width would
    // have wrapped to a negative name.
    EXPECT_EQ("Image32768", facade.ImageAdd()->GetName());
}

TEST_F(ResourcesTest, FontsAreFoundAndRemoved)
{
    std::unique_ptr<Ogre::OverlaySystem> overlays;
    // The overlay system creates the font manager, so one is made if none is running yet. It has
    // to live until the last font call of the test.
    if (Ogre::FontManager::getSingletonPtr() == nullptr)
        overlays = std::make_unique<Ogre::OverlaySystem>();
    for (const char* name : {"Plain", "Bold"})
    {
        // The fonts are registered with Ogre directly; the facade is then asked to find them by
        // name.
        Ogre::FontPtr font = Ogre::FontManager::getSingleton().create(name, "General");
        font->setType(Ogre::FT_IMAGE);
        font->setSource("plain.png");
    }
    IFont* plain = facade.FontGet("Plain");
    EXPECT_EQ(plain, facade.FontGet("Plain"));
    EXPECT_EQ("Plain", plain->GetName());

    facade.FontRemove(plain);
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, Thrown([&] { facade.FontGet("Plain"); }).GetErrorCode());
    facade.FontRemove("Nowhere");
    // Neither removing Plain nor the unknown name may touch the other font.
    EXPECT_NO_THROW(facade.FontGet("Bold"));
    facade.FontRemoveAll();
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, Thrown([&] { facade.FontGet("Bold"); }).GetErrorCode());
}

}
