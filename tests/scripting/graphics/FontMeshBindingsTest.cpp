// Fonts, skeletons, meshes, compositors, bones, tag points and skeleton
// instances from scripts: a plain and a skinned cube with its skeleton, a
// mesh instance of it with its skeleton instance, bones and a tag point, an
// image font and a compositor, all the graphics module's own objects.

#include "tests/scripting/graphics/GraphicsBindingsFixture.h"

#include "tests/support/MeshFixtures.h"
#include "graphics/objects/TagPoint.h"

#include <TorvaneApi/GraphicsCompositors.h>

#include <OGRE/OgreCompositor.h>
#include <OGRE/OgreCompositorManager.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreTagPoint.h>
#include <OGRE/Overlay/OgreFont.h>
#include <OGRE/Overlay/OgreFontManager.h>
#include <OGRE/Overlay/OgreOverlaySystem.h>

#include <memory>
#include <string>

namespace
{

using TestSupport::CLuaCase;
using TorvaneApi::ICompositor;
using TorvaneApi::ICompositorChain;
using TorvaneApi::ICompositorInstance;

/// A compositor link that records what scripts ask of it; no class of the
/// graphics module makes these yet.
class CCompositorInstanceDouble : public ICompositorInstance
{
public:
    // Stores the flag in the same field that `CCompositorChainDouble::SetCompositorEnabled`
    // writes, so a change made through the chain is seen through the link.
    void SetEnabled(bool on) override { enabled = on; }
    bool GetEnabled() override { return enabled; }
    // The prefix proves that the argument went in and the result came out: a script passing 'rt0'
    // gets 'chain/rt0', which it could not get from an echo of its own string.
    std::string GetTextureInstanceName(const std::string& name) override { return "chain/" + name; }
    // Null on purpose for the test of null results, which scripts must see as nil.
    ICompositor* GetCompositor() override { return nullptr; }
    ICompositorChain* GetChain() override { return chain; }

    bool enabled = false;
    // Not owned. It points back to the chain that holds this link and stays null for a link made
    // on its own.
    ICompositorChain* chain = nullptr;
};

/// A chain of one link that records the last position scripts named.
class CCompositorChainDouble : public ICompositorChain
{
public:
    // The link keeps the address of this very object, so a copied chain would hold a link that
    // still points to the first one.
    CCompositorChainDouble() { link.chain = this; }

    // Records the compositor and position and hands out the single link whatever they are. The
    // third argument is ignored and the number of compositors stays 1.
    ICompositorInstance* AddCompositor(ICompositor* compositor, unsigned int position, unsigned int) override
    {
        added = compositor;
        lastPosition = position;
        return &link;
    }
    void RemoveCompositor(unsigned int position) override { lastPosition = position; }
    unsigned int GetNumCompositors() override { return 1; }
    void RemoveAllCompositors() override {}
    // Index 0 is the only one that exists; a script asking for 5 gets nil.
    ICompositorInstance* GetCompositor(unsigned int index) override { return index == 0 ? &link : nullptr; }
    ICompositorInstance* GetOriginalSceneCompositor() override { return &link; }
    // The position is recorded but does not choose a link. Enabling position 2 therefore enables
    // the one link, which `GetOriginalSceneCompositor` returns as well.
    void SetCompositorEnabled(unsigned int position, bool enabled) override
    {
        lastPosition = position;
        link.enabled = enabled;
    }
    void MarkDirty() override {}
    TorvaneApi::IViewport* GetViewport() override { return nullptr; }
    void RemoveInstance(ICompositorInstance*) override {}

    CCompositorInstanceDouble link;
    ICompositor* added = nullptr;
    // Shared by adding, removing and enabling, so it holds the position of whichever came last.
    unsigned int lastPosition = 0;
};

// Builds two meshes, their instances, a font and a compositor in the headless Ogre and publishes
// them to Lua, with a hand-written double standing in for the compositor chain. Tests run ordered
// tables of script expressions and, where text is not enough, compare the pointers behind script
// globals with the engine's own. The destructor removes what the tests left in Ogre's managers, so
// that the next test can use the same names again.
class FontMeshBindingsTest : public TestSupport::CGraphicsBindingsTest
{
protected:
    FontMeshBindingsTest()
    {
        fixtures.Keep(TestSupport::MakeSharedCubeMesh("Box"));
        fixtures.Keep(TestSupport::MakeSkinnedMesh("Hero"));
        TorvaneApi::IGraphicsInterface& gapi = headless.facade;
        Global("mesh", gapi.MeshGetByName("Box"));
        Global("hero", gapi.MeshGetByName("Hero"));
        // `skeleton` is the one belonging to the mesh and `skel`, further down, the one belonging
        // to the mesh instance. They are bound as different classes and must not be swapped in the
        // cases.
        Global("skeleton", gapi.MeshGetByName("Hero")->GetSkeleton());
        heroInstance = gapi.MeshInstanceAdd("hero", "Hero");
        // The pointer is kept besides the global because the removal test gives it back to the
        // facade.
        Global("heroInstance", heroInstance);
        Global("boxInstance", gapi.MeshInstanceAdd("box", "Box"));
        Global("skel", heroInstance->GetSkeleton());
        Global("lamp", gapi.LightAdd("lamp"));
        Global("font", MakeFont());
        Global("compositor", MakeCompositor());
        // The cast hands Lua the interface type that has bindings; the double's own class has
        // none. The chain stays a member of the fixture.
        Global("chain", static_cast<ICompositorChain*>(&chain));
    }

    // The destructor body runs before members and the base are destroyed, so `overlays` and
    // `headless` still keep the managers alive here. Each lookup may come back empty, since a test
    // can have removed the object itself, and is checked before removal.
    ~FontMeshBindingsTest() override
    {
        // Ogre's managers outlive the test: what it made there goes with it.
        if (Ogre::CompositorPtr compositor = Ogre::CompositorManager::getSingleton().getByName("Blur", "General"))
            Ogre::CompositorManager::getSingleton().remove(compositor);
        // Only the `Clone` case in the mesh test makes this copy; in other tests there is nothing
        // to find.
        if (Ogre::MeshPtr copy = Ogre::MeshManager::getSingleton().getByName("BoxCopy", "General"))
            Ogre::MeshManager::getSingleton().remove(copy);
        if (Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName("Plain", "General"))
            Ogre::FontManager::getSingleton().remove(font);
    }

    /// An image font "Plain" with glyph 'A' set, under an overlay system of
    /// the test's own when the headless Ogre has none.
    TorvaneApi::IFont* MakeFont()
    {
        // Creating an overlay system also creates Ogre's font manager, which the next line needs.
        // When a manager is already there, a second system must not be made, as the manager is a
        // singleton.
        if (Ogre::FontManager::getSingletonPtr() == nullptr)
            overlays = std::make_unique<Ogre::OverlaySystem>();
        // Ogre refuses a second resource of the same name in a group, which is why the destructor
        // removes "Plain" again.
        Ogre::FontPtr font = Ogre::FontManager::getSingleton().create("Plain", "General");
        font->setType(Ogre::FT_IMAGE);
        font->setSource("plain.png");
        // The corners are left 0.25, top 0.5, right 0.75 and bottom 1, followed by the aspect
        // ratio. These fractions are exact in binary, so scripts print them back without rounding.
        font->setGlyphTexCoords('A', 0.25f, 0.5f, 0.75f, 1.0f, 1.0f);
        return headless.facade.FontGet("Plain");
    }

    /// The compositor "Blur", as the facade lists it.
    ICompositor* MakeCompositor()
    {
        // Made directly in Ogre and then searched for in the facade's list, so the result is the
        // module's wrapper and not the Ogre object. Null is returned if the list does not hold it.
        Ogre::CompositorManager::getSingleton().create("Blur", "General");
        for (ICompositor* compositor : headless.facade.CompositorGetAll())
            if (compositor->GetName() == "Blur")
                return compositor;
        return nullptr;
    }

    /// The engine object the global `name` holds.
    template <class T>
    T* GlobalObject(const char* name)
    {
        // Lets a test compare the address a script received with the engine's own, which the text
        // from `Evaluate` cannot show. `T` has to be the bound interface, not the class that
        // implements it.
        return luabind::object_cast<T*>(luabind::globals(State())[name]);
    }

    TestSupport::CMeshFixtures fixtures;
    // Stays empty when the headless Ogre already has a font manager. Being a derived member, it is
    // destroyed before `headless`.
    std::unique_ptr<Ogre::OverlaySystem> overlays;
    TorvaneApi::IMeshInstance* heroInstance = nullptr;
    CCompositorChainDouble chain;
};

TEST_F(FontMeshBindingsTest, EveryClassHoldsItsBindings)
{
    ExpectBoundCounts({{"IFont", 26},
                       {"ISkeleton", 27},
                       {"IMesh", 60},
                       {"ICompositor", 16},
                       {"ICompositorInstance", 7},
                       {"ICompositorChain", 12},
                       {"IBone", 55},
                       {"ITagPoint", 53},
                       {"ISkeletonInstance", 37}});
    // Indexing the returned map gives 0 for a name that is not bound, so a missing entry shows up
    // as a wrong count.
    EXPECT_EQ(2, BoundOverloads("IMesh")["GetSubMesh"]);
    EXPECT_EQ(3, BoundOverloads("IBone")["RemoveBone"]);
    EXPECT_EQ(8, BoundOverloads("ITagPoint")["SetChildObject"]);
    EXPECT_EQ(4, BoundOverloads("ISkeletonInstance")["CreateBone"]);
}

TEST_F(FontMeshBindingsTest, MeshesAndSkeletonsAnswerScripts)
{
    // The table changes the box as it goes: it starts with two submeshes, 'Extra' takes index 2
    // and an unnamed one brings the count to 4. For bones, handles 0 to 2 are taken, so the
    // unnamed bone gets 3. `CreateBone(30)` then fails because of the missing name and not because
    // of its handle, as 'Named' with handle 31 shows.
    const CLuaCase cases[] = {
        {"mesh:GetName()", "Box"},
        {"mesh:GetNumSubMeshes()", "2"},
        {"mesh:GetSubMeshIndex('Lower')", "1"},
        {"mesh:CreateSubMesh('Extra') ~= nil", "true"},
        {"mesh:GetSubMeshIndex('Extra')", "2"},
        {"mesh:CreateSubMesh() ~= nil", "true"},
        {"mesh:GetNumSubMeshes()", "4"},
        {"hero:HasSkeleton()", "true"},
        {"hero:GetSkeleton():GetName()", "Hero.skeleton"},
        {"skeleton:GetNumBones()", "3"},
        {"skeleton:HasAnimation('walk1')", "true"},
        {"skeleton:GetAnimation(0) ~= nil", "true"},
        // Out-parameters come back after the result.
        {"select('#', mesh:SuggestTangentVectorBuildParams())", "3"},
        {"select(2, mesh:SuggestTangentVectorBuildParams())", "0"},
        {"select(3, mesh:SuggestTangentVectorBuildParams())", "0"},
        {"type(mesh:SuggestTangentVectorBuildParams())", "boolean"},
        {"mesh:IsManuallyLoaded()", "true"},
        {"skeleton:IsManuallyLoaded()", "true"},
        {"mesh.isManuallyLoaded", "nil"},
        {"mesh.SetName", "nil"},
        {"mesh:Clone('BoxCopy', 'General'):GetName()", "BoxCopy"},
        {"mesh:GetAnimation('nowhere')", "error: IMesh:GetAnimation() threw an exception"},
        {"mesh:RemovePose(true)", "error: No matching overload"},
        {"mesh:GetName(skeleton)", "error: No matching overload"},
        {"skeleton.Clone", "nil"},
        // A skeleton's method refuses a skeleton instance, though both have one of that name.
        {"skeleton.GetNumBones(skel)", "error: No matching overload"},
        {"skel.GetNumBones(skeleton)", "error: No matching overload"},
        {"mesh:GetPropertyValue('Name', nil)", "Box"},
        // Ogre names no bone made without a name: one such bone per skeleton.
        {"skel:CreateBone():GetHandle()", "3"},
        {"skel:CreateBone(30)", "error: ISkeletonInstance:CreateBone() threw an exception"},
        {"skel:CreateBone()", "error: ISkeletonInstance:CreateBone() threw an exception"},
        {"skel:CreateBone('Named', 31):GetHandle()", "31"},
    };
    ExpectCases(cases);
}

TEST_F(FontMeshBindingsTest, SubMeshOverloadsReachTheirOperations)
{
    // Both globals are set in one script, and the assertion stops the test if that fails, because
    // the pointer comparisons below would have nothing to read.
    ASSERT_EQ("true", Evaluate("(function() byIndex = mesh:GetSubMesh(1); byName = mesh:GetSubMesh('Upper') "
                               "return true end)()"));
    TorvaneApi::IMesh* mesh = headless.facade.MeshGetByName("Box");
    // The cast makes the argument match the index overload exactly, the same one the script's
    // number should reach.
    EXPECT_EQ(mesh->GetSubMesh(static_cast<unsigned short>(1)), GlobalObject<TorvaneApi::ISubMesh>("byIndex"));
    EXPECT_EQ(mesh->GetSubMesh("Upper"), GlobalObject<TorvaneApi::ISubMesh>("byName"));
    // Index 1 and 'Upper' are different submeshes, so two overloads that both ended in the same
    // operation would be caught here.
    EXPECT_NE(GlobalObject<TorvaneApi::ISubMesh>("byIndex"), GlobalObject<TorvaneApi::ISubMesh>("byName"));
}

TEST_F(FontMeshBindingsTest, BonesAnswerScripts)
{
    // State carries over from case to case. `arm` starts at zero, moves by (1, 2, 3) and then by
    // (1, 1, 1), so Z reads 4 and X reads 2. 'Tail' with handle 12 stretches the bone list to 13
    // slots. On `skel` a number means a handle, on a bone it means a place among its children:
    // Hand is 2 for `skel` but 1 for `root`. The root's children go from 2 to 0 by removal by name
    // and by index, then one is made and removed by pointer.
    const CLuaCase cases[] = {
        {"skel:GetNumBones()", "3"},
        {"skel:GetRootBone():GetName()", "Root"},
        {"skel:GetBone('Arm'):GetHandle()", "1"},
        {"skel:GetBone(2):GetName()", "Hand"},
        {"skel:CreateBone('Tail', 12):GetHandle()", "12"},
        {"skel:CreateBone('Extra'):GetName()", "Extra"},
        {"skel:GetParentEntity() ~= nil", "true"},
        {"skel:IsManuallyLoaded()", "false"},
        {"skel.isManuallyLoaded", "nil"},
        {"skel.RemoveAnimation", "nil"},
        // Three numbers and a space move by floats, a vector and a space by the vector.
        {"(function() arm = skel:GetBone('Arm'); arm:SetPosition(0, 0, 0); arm:Translate(1, 2, 3, 0) "
         "return arm:GetPosition():GetY() end)()",
         "2"},
        {"(function() arm:Translate(Vector3(1, 1, 1), 0) return arm:GetPosition():GetZ() end)()", "4"},
        // A vector result is a copy.
        {"(function() local p = arm:GetPosition(); p:SetX(100) return arm:GetPosition():GetX() end)()", "2"},
        {"(function() arm:SetScale(2, 3, 4) arm:Scale(Vector3(2, 2, 2)) return arm:GetScale():GetZ() end)()", "8"},
        // Ogre keeps a bone list as long as the highest handle made.
        {"arm:GetParent():GetNumBones()", "13"},
        {"arm:GetParentBone():GetName()", "Root"},
        {"arm:Translate(true, 0)", "error: No matching overload"},
        {"(function() root = skel:GetRootBone() return root:GetNumBones() end)()", "2"},
        {"root:GetBone(1):GetName()", "Hand"},
        {"root:GetBone('Arm'):GetHandle()", "1"},
        {"root:RemoveBone('Hand'):GetName()", "Hand"},
        {"root:RemoveBone(0):GetName()", "Arm"},
        {"root:CreateChild(40, Vector3(0, 0, 0), Quaternion(1, 0, 0, 0)):GetHandle()", "40"},
        // Ogre names no bone made without a name: one such bone per skeleton.
        {"root:CreateChild(41, Vector3(0, 0, 0), Quaternion(1, 0, 0, 0))", "error: IBone:CreateChild() threw an exception"},
        {"root:RemoveBone(skel:GetBone(40)):GetHandle()", "40"},
        {"root:GetNumBones()", "0"},
        {"root:RemoveBone(false)", "error: No matching overload"},
        {"root.NumChildren", "nil"},
    };
    ExpectCases(cases);
}

TEST_F(FontMeshBindingsTest, TagPointsAnswerScripts)
{
    // Three tag points are made so that the later table can remove one by object, one by name and
    // one by index.
    const CLuaCase made[] = {
        {"(function() arm = skel:GetBone('Arm') for i = 1, 3 do skel:CreateTagPointOnBone(arm, Quaternion(1, 0, 0, 0), "
         "Vector3(0, i, 0)) end return arm:GetNumTagPoints() end)()",
         "3"},
        {"(function() tag = arm:GetTagPoint(0) return arm:GetTagPoint(tag:GetName()):GetHandle() == tag:GetHandle() end)()",
         "true"},
        {"tag:GetParentEntity()", "nil"},
        {"(function() tag:SetParentEntity(heroInstance) return tag:GetParentEntity() ~= nil end)()", "true"},
        {"(function() tag:SetChildObject(lamp) return true end)()", "true"},
    };
    ExpectCases(made);
    // The downcast is valid because the object comes from the graphics module itself. The Ogre
    // pointer is taken now, since the following table removes the tag point from its bone and the
    // final check still needs it.
    Ogre::TagPoint* tagPoint = static_cast<TorvaneApi::CTagPoint*>(GlobalObject<TorvaneApi::ITagPoint>("tag"))->GetOgreObject();
    // Compares with Ogre's own light, which shows that the lamp reached the engine and not just
    // the wrapper. The cast gives both sides the same pointer type.
    EXPECT_EQ(static_cast<Ogre::MovableObject*>(headless.ogre.Scene()->getLight("lamp")), tagPoint->getChildObject());

    // Setting `boxInstance` replaces the lamp. The mesh and nil are then refused, nil because it
    // fits several of the eight overloads equally well, so the box stays attached until the check
    // after the table.
    const CLuaCase carried[] = {
        {"(function() tag:SetChildObject(boxInstance) return true end)()", "true"},
        {"tag:SetChildObject(mesh)", "error: No matching overload"},
        {"tag:SetChildObject(nil)", "error: Ambiguous"},
        {"tag.GetNumBones", "nil"},
        {"tag.GetPropertyValue ~= nil", "true"},
        {"(function() tag:SetPosition(Vector3(1, 2, 3)) return tag:GetPosition():GetZ() end)()", "3"},
        {"tag:CreateChild(50, Vector3(0, 0, 0), Quaternion(1, 0, 0, 0)):GetHandle()", "50"},
        {"tag:CreateChild(51, Vector3(0, 0, 0), Quaternion(1, 0, 0, 0))", "error: ITagPoint:CreateChild() threw an exception"},
        {"arm:RemoveTagPoint(tag):GetHandle() == tag:GetHandle()", "true"},
        // Tag points have no names of their own: the name form finds the first.
        {"arm:GetTagPoint(0):GetName()", ""},
        {"arm:RemoveTagPoint('nowhere')", "error: IBone:RemoveTagPoint() threw an exception"},
        {"(function() local first = arm:GetTagPoint(0) return arm:RemoveTagPoint(first:GetName()):GetHandle() == "
         "first:GetHandle() end)()",
         "true"},
        {"arm:RemoveTagPoint(0) ~= nil", "true"},
        {"arm:GetNumTagPoints()", "0"},
    };
    ExpectCases(carried);
    EXPECT_EQ(static_cast<Ogre::MovableObject*>(headless.ogre.Scene()->getEntity("box")), tagPoint->getChildObject());
}

TEST_F(FontMeshBindingsTest, FontsCompositorsAndChainsAnswerScripts)
{
    // Glyph 65 is the 'A' set up in `MakeFont`; its four corners return, but not the aspect ratio
    // given with them. For glyph 66 the third result is the right edge, 0.5. The chain cases end
    // up in the doubles, so they test how arguments and results cross the binding and not how Ogre
    // composes.
    const CLuaCase cases[] = {
        {"font:GetName()", "Plain"},
        {"font:GetSource()", "plain.png"},
        // The four corners the operation writes come back as results.
        {"select('#', font:GetGlyphTexCoords(65))", "4"},
        {"table.concat({font:GetGlyphTexCoords(65)}, ' ')", "0.25 0.5 0.75 1"},
        {"(function() font:SetGlyphTexCoords(66, 0, 0.5, 0.5, 1, 1) "
         "return select(3, font:GetGlyphTexCoords(66)) end)()",
         "0.5"},
        {"font:IsManuallyLoaded()", "false"},
        {"font.isManuallyLoaded", "nil"},
        {"compositor:GetName()", "Blur"},
        {"compositor:GetNumTechniques()", "0"},
        {"compositor:isManuallyLoaded()", "false"},
        {"compositor.IsManuallyLoaded", "nil"},
        {"compositor:GetGroup()", "General"},
        {"chain:AddCompositor(compositor, 3, 0):GetTextureInstanceName('rt0')", "chain/rt0"},
        {"chain:GetCompositor(0):GetChain():GetNumCompositors()", "1"},
        {"chain:GetCompositor(5)", "nil"},
        {"(function() chain:SetCompositorEnabled(2, true) return chain:GetOriginalSceneCompositor():GetEnabled() end)()",
         "true"},
        {"chain:GetViewport()", "nil"},
        {"chain:GetCompositor(0):GetCompositor()", "nil"},
        {"chain.GetName", "nil"},
        {"chain:AddCompositor(font, 0, 0)", "error: No matching overload"},
    };
    ExpectCases(cases);
    // The font offered in the last case was turned away before it reached the double, so the
    // recorded compositor is still the one added first.
    EXPECT_EQ(GlobalObject<ICompositor>("compositor"), chain.added);
    // `AddCompositor` wrote 3 here and `SetCompositorEnabled` later wrote 2.
    EXPECT_EQ(2u, chain.lastPosition);
}

TEST_F(FontMeshBindingsTest, RemovedAndFreedObjectsAnswerNoMore)
{
    // Confirms that the globals answer before anything is removed. The last case frees a single
    // tag point from the script, which ends that one while `arm` and `tag` live on.
    const CLuaCase before[] = {
        {"(function() arm = skel:GetBone('Arm'); tag = skel:CreateTagPointOnBone(arm, Quaternion(1, 0, 0, 0), "
         "Vector3(0, 0, 0)) return arm:GetHandle() end)()",
         "1"},
        {"font:GetName()", "Plain"},
        {"mesh:GetName()", "Box"},
        {"compositor:GetName()", "Blur"},
        {"(function() freed = skel:CreateTagPointOnBone(arm, Quaternion(1, 0, 0, 0), Vector3(0, 0, 0)) "
         "skel:FreeTagPoint(freed) return freed:GetHandle() end)()",
         "error: GetHandle(ITagPoint&)"},
    };
    ExpectCases(before);
    // Removing the instance takes its skeleton instance along, and with it the bone and tag point
    // that scripts still hold. After this line `heroInstance` must not be used again.
    headless.facade.MeshInstanceRemove(heroInstance);
    headless.facade.FontRemove("Plain");
    headless.facade.MeshRemove("Box");
    headless.facade.CompositorRemoveAll();
    // The hero mesh was not removed and still answers, which shows that the errors above it come
    // from the removals and not from a broken Lua state.
    const CLuaCase after[] = {
        {"skel:GetNumBones()", "error: GetNumBones(ISkeletonInstance&)"},
        {"arm:GetHandle()", "error: GetHandle(IBone&)"},
        {"tag:GetHandle()", "error: GetHandle(ITagPoint&)"},
        {"font:GetName()", "error: GetName(IFont&)"},
        {"mesh:GetName()", "error: GetName(IMesh&)"},
        {"compositor:GetName()", "error: GetName(ICompositor&)"},
        {"hero:GetName()", "Hero"},
    };
    ExpectCases(after);
}

}
