// Billboards and their sets, trails, chains and their elements, animation
// states and their collections, Fresnel surfaces and lines, called from
// scripts on the graphics module's own objects.

#include "tests/scripting/graphics/GraphicsBindingsFixture.h"

#include "tests/support/MeshFixtures.h"

#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/GraphicsSceneObjects.h>

namespace
{

using TestSupport::CLuaCase;

// Puts one object of the classes under test into Lua globals and then runs tables of script
// expressions against them. The constructor builds the objects through the facade, and the test
// bodies compare the text a script yields with the expected text or error. Cases in a table share
// one Lua state and run in order, so a global such as `b` or `e` set by one case is used by later
// ones. Moving a case can therefore change what the following ones see. The last test removes the
// objects from C++ and checks that scripts are refused afterwards.
class BillboardBindingsTest : public TestSupport::CGraphicsBindingsTest
{
protected:
    BillboardBindingsTest()
    {
        TorvaneApi::IGraphicsInterface& facade = headless.facade;
        Global("set", facade.BillboardSetAdd("sparks"));
        Global("trail", facade.RibbonTrailAdd("tail"));
        Global("chain", facade.BillboardChainAdd("rope"));
        Global("line", facade.RenderableLineAdd("path", "", TorvaneApi::GOT_LINE_STRIP));
        Global("node", facade.NodeAdd("pivot"));
        // The mesh has to exist before the next line, which asks for an instance of it by the name
        // "Hero".
        fixtures.Keep(TestSupport::MakeSkinnedMesh("Hero"));
        hero = facade.MeshInstanceAdd("hero", "Hero");
        // The collection exists only once the instance is registered, and the `walk` state is then
        // looked up in it. Both globals depend on this registration and stop answering when it is
        // undone.
        TorvaneApi::IAnimationsCollection* collection = facade.AnimationRegisterMeshInstance(hero);
        Global("collection", collection);
        Global("walk", collection->AnimationStateGet(TestSupport::MeshFixtureNames::Walk));
    }

    // As a member of the derived class this is destroyed before the base's `headless`, so the
    // meshes it holds are let go while the headless Ogre is still there.
    TestSupport::CMeshFixtures fixtures;
    // Kept as a C++ pointer because the removal test must pass it back to the facade to unregister
    // the animations. It is not a script global here.
    TorvaneApi::IMeshInstance* hero = nullptr;
};

TEST_F(BillboardBindingsTest, ClassesBindTheirListedEntries)
{
    // The counts are exact, so adding or dropping a binding in one of these classes means changing
    // its number here.
    ExpectBoundCounts({{"IBillboard", 25},
                       {"IBillboardSet", 59},
                       {"IRibbonTrail", 54},
                       {"IBillboardChain", 49},
                       {"IBillboardChainElement", 11},
                       {"IAnimationState", 41},
                       {"IAnimationsCollection", 19},
                       {"IFresnelSurface", 18},
                       {"IRenderableLine", 34}});
    // An entry can be bound while one of its overloads is missing, so names with two forms are
    // counted separately. `at` throws on a name that is not bound, which also fails the test.
    const std::map<std::string, int> billboard = BoundOverloads("IBillboard");
    EXPECT_EQ(2, billboard.at("SetPosition"));
    EXPECT_EQ(2, billboard.at("SetTexCoordRect"));
    const std::map<std::string, int> billboardSet = BoundOverloads("IBillboardSet");
    EXPECT_EQ(2, billboardSet.at("AddBillboard"));
    EXPECT_EQ(2, billboardSet.at("RemoveBillboard"));
    EXPECT_EQ(2, BoundOverloads("IBillboardChain").at("UpdateChainElement"));
    EXPECT_EQ(2, BoundOverloads("IRenderableLine").at("AddPoint"));
}

TEST_F(BillboardBindingsTest, BillboardsAndSetsPickTheirOverloadsAndHandOutCopies)
{
    // The set's count can be followed through the table: two adds and one create make 3, removing
    // `b2` leaves 2, and removing index 0, which is `b`, leaves 1. Hence `b:GetPosition()` must
    // fail after that, while `GetBillboard(0)` still finds the third billboard for the checks on
    // absent names. A nil argument fits a pointer or array parameter and fails inside the call
    // with an exception, whereas a string or a table of the wrong kind is turned away earlier as
    // no matching overload.
    const CLuaCase cases[] = {
        {"(function() b = set:AddBillboard(Vector3(1, 2, 3), ColourValue(1, 0, 0, 1)); return b:GetPosition():GetY() end)()",
         "2"},
        {"(function() b2 = set:AddBillboard(4, 5, 6, ColourValue(0, 1, 0, 1)); return b2:GetPosition():GetZ() end)()",
         "6"},
        {"b2:GetColour() == ColourValue(0, 1, 0, 1)", "true"},
        {"select('#', set:CreateBillboard(Vector3(7, 8, 9), ColourValue()))", "0"},
        {"set:GetBillboardsNumber()", "3"},
        {"b:GetParent():GetName()", "sparks"},
        {"(function() b:SetPosition(Vector3(7, 8, 9)); return b:GetPosition():GetX() end)()", "7"},
        {"(function() b:SetPosition(1, 2, 3); return b:GetPosition():GetZ() end)()", "3"},
        {"(function() local p = b:GetPosition(); p:SetX(100); return b:GetPosition():GetX() end)()", "1"},
        {"(function() b:SetTexCoordRect(0.25, 0, 0.5, 1); return b:GetTexCoordRectLeft() end)()", "0.25"},
        {"b:IsUsingTexCoordsRect()", "true"},
        {"(function() b:SetTexCoordRect(Rectangle(0, 0.5, 1, 0.75)); return b:GetTexCoordRect():GetTop() end)()", "0.5"},
        {"(function() local r = b:GetTexCoordRect(); r:SetTop(0.125); return b:GetTexCoordRectTop() end)()", "0.5"},
        {"(function() set:SetTextureStacksAndSlices(2, 2); b:SetTexCoordIndex(3); return b:GetTexCoordIndex() end)()",
         "3"},
        {"(function() b:SetRotation(Radian(0.5)); return b:GetRotation():ValueRadians() end)()", "0.5"},
        {"set:GetBillboard(1):GetPosition():GetX()", "4"},
        {"set:GetParentNode()", "nil"},
        {"set:GetPropertyValue('Name', nil)", "sparks"},
        {"set.GetName(trail)", "error: No matching overload"},
        {"chain.GetMaterialName(trail)", "error: No matching overload"},
        {"(function() set:RemoveBillboard(b2); return set:GetBillboardsNumber() end)()", "2"},
        {"(function() set:RemoveBillboard(0); return set:GetBillboardsNumber() end)()", "1"},
        {"b:GetPosition()", "error: GetPosition(IBillboard&)"},
        {"set:RemoveBillboard(nil)", "error: IBillboardSet:RemoveBillboard() threw an exception"},
        {"set:RemoveBillboard('first')", "error: No matching overload"},
        {"set:SetTextureCoords(nil, 4)", "error: IBillboardSet:SetTextureCoords() threw an exception"},
        {"set:SetTextureCoords({0, 0, 1, 1}, 1)", "error: No matching overload"},
        {"set:AddBillboard(1, 2, ColourValue())", "error: No matching overload"},
        {"set.UpdateBounds", "nil"},
        {"set.GetParent", "nil"},
        {"set:GetBillboard(0).GetName", "nil"},
        {"set:GetBillboard(0).GetIndex", "nil"},
        {"set.SetPosition", "nil"},
    };
    ExpectCases(cases);
}

TEST_F(BillboardBindingsTest, ChainsTrailsAndLinesPickTheirOverloadsAndHandOutCopies)
{
    // Adding `e2` puts it at index 0 and moves `e` to index 1. Updating index 1 from `e2`
    // therefore shows through `e`: its Y was added as 0 and later reads 5. The copy check relies
    // on this, since setting Y to 50 on a returned position must leave that 5 alone. On the trail,
    // two chains are set up before index 1 is used, and widths read back as whole numbers, 2.75 as
    // 2 and 3.5 as 3. Lists become Lua arrays starting at 1, while `GetPoint` keeps the engine's
    // count from 0.
    const CLuaCase cases[] = {
        {"(function() e = chain:AddChainElement(0, Vector3(1, 0, 0), 2, 0.5, ColourValue(1, 1, 1, 1)); return e:GetWidth() end)()",
         "2"},
        {"e:GetParent():GetName()", "rope"},
        {"(function() e2 = chain:AddChainElement(0, Vector3(5, 5, 5), 6, 1, ColourValue()); return chain:GetChainElementNum(0) end)()",
         "2"},
        {"(function() chain:UpdateChainElement(0, 1, e2); return chain:GetChainElementWidth(0, 1) end)()", "6"},
        {"(function() chain:UpdateChainElement(0, 0, Vector3(0, 3, 0), 4, 0.25, ColourValue()); return chain:GetChainElementWidth(0, 0) end)()",
         "4"},
        {"chain:GetChainElementPosition(0, 0):GetY()", "3"},
        {"chain:GetChainElementTexCoord(0, 0)", "0.25"},
        {"chain:UpdateChainElement(0, 0, nil)", "error: IBillboardChain:UpdateChainElement() threw an exception"},
        {"chain:UpdateChainElement(0, 0, Vector3(), 4)", "error: No matching overload"},
        {"(function() e:SetTextCoord(0.75); return e:GetTextCoord() end)()", "0.75"},
        {"(function() local p = e:GetPosition(); p:SetY(50); return e:GetPosition():GetY() end)()", "5"},
        {"chain.GetChainElementNumber", "nil"},
        {"e.GetName", "nil"},

        {"(function() trail:SetNumberOfChains(2); trail:SetInitialWidth(1, 2.75); return trail:GetInitialWidth(1) end)()",
         "2"},
        {"(function() trail:SetWidthChange(1, 3.5); return trail:GetWidthChange(1) end)()", "3"},
        {"(function() trail:SetInitialColour(1, ColourValue(0, 0, 1, 1)); return trail:GetInitialColour(1) == ColourValue(0, 0, 1, 1) end)()",
         "true"},
        {"#trail:GetAttachedNodes()", "0"},
        {"(function() trail:AddNode(node); return #trail:GetAttachedNodes() end)()", "1"},
        {"type(trail:GetAttachedNodes()[1])", "userdata"},
        {"#trail:GetAttachedBones()", "0"},
        {"trail:AddNode(chain)", "error: No matching overload"},
        {"trail.GetTextureCoordDirection", "nil"},
        {"trail.GetUseVertexColours", "nil"},

        {"(function() line:AddPoint(Vector3(1, 2, 3)); line:AddPoint(4, 5, 6); return line:GetNumPoints() end)()", "2"},
        {"line:GetPoint(0):GetY()", "2"},
        {"line:GetPoint(1):GetZ()", "6"},
        {"(function() local p = line:GetPoint(0); p:SetY(40); return line:GetPoint(0):GetY() end)()", "2"},
        {"(function() line:SetCustomParameter(2, Vector4(1, 2, 3, 4)); return line:GetCustomParameter(2):GetY() end)()",
         "2"},
        {"line:AddPoint(1, 2)", "error: No matching overload"},
        {"line.GetName", "nil"},
        {"line.GetLightMask", "nil"},
    };
    ExpectCases(cases);
}

TEST_F(BillboardBindingsTest, AnimationStatesTakeAndGiveListsAsArraysAndRefuseMissingMasks)
{
    // Blend mask entries count from 0 in the engine but from 1 in the Lua array, so entry 2 is
    // read as `[3]`. The array is a copy: after `m[1] = 0` entry 0 still reads 1. Setting nil is
    // refused both before a mask exists and after `CreateBlendMask` has made one of three entries.
    // Registering `walk` again must be tried while it is still registered, and unregistering comes
    // near the end because the state answers no calls after it.
    const CLuaCase cases[] = {
        {"walk:GetAnimationName()", TestSupport::MeshFixtureNames::Walk},
        {"collection:AnimationStateGet('walk1'):GetLength()", "2"},
        {"collection:AnimationStateIsRegistered('walk1')", "true"},
        {"walk:GetBlendMask()", "nil"},
        {"walk:SetBlendMask(nil)", "error: IAnimationState:SetBlendMask() threw an exception"},
        {"walk:SetBlendMaskData(nil)", "error: IAnimationState:SetBlendMaskData() threw an exception"},
        {"walk:HasBlendMask()", "false"},
        {"walk:SetBlendMask({1, 1, 1})", "error: No matching overload"},
        {"(function() walk:CreateBlendMask(3, true); return #walk:GetBlendMask() end)()", "3"},
        {"walk:SetBlendMask(nil)", "error: IAnimationState:SetBlendMask() threw an exception"},
        {"(function() local m = walk:GetBlendMask(); m[1] = 0; return walk:GetBlendMaskEntry(0) end)()", "1"},
        {"(function() walk:SetBlendMaskEntry(2, 0.5); return walk:GetBlendMask()[3] end)()", "0.5"},
        {"(function() walk:InsertFrameTag(5); return walk:GetFrameTagList()[1] end)()", "5"},
        {"(function() collection:AnimationStatesStart({walk}); return walk:IsStarted() end)()", "true"},
        {"(function() collection:AnimationStatesStop({walk}); return walk:IsStarted() end)()", "false"},
        {"collection:AnimationStatesStart(walk)", "error: No matching overload"},
        {"type(collection:AnimationStateGetAll())", "table"},
        {"walk:GetEventable()", "nil"},
        {"walk.GetName", "nil"},
        {"walk.GetLoop", "nil"},
        {"collection.GetParent", "nil"},
        {"collection:AnimationStateRegister(walk)", "error: IAnimationsCollection:AnimationStateRegister() threw an exception"},
        {"(function() collection:AnimationStateUnregister(walk); return collection:AnimationStateIsRegistered('walk1') end)()",
         "false"},
        {"walk:GetSpeed()", "error: No matching overload"},
    };
    ExpectCases(cases);
}

TEST_F(BillboardBindingsTest, ScriptValuesOfRemovedObjectsAreRefused)
{
    // These cases show that the objects answer before their removal, so the later errors can be
    // put down to the removal itself. The chain element is the exception that dies already here:
    // `RemoveChainElement` ends `e`, while the chain that held it goes on answering.
    const CLuaCase live[] = {
        {"set:GetName()", "sparks"},
        {"trail:GetName()", "tail"},
        {"line:GetNumPoints()", "0"},
        {"walk:GetSpeed()", "1"},
        {"collection:AnimationStateIsRegistered('walk1')", "true"},
        {"(function() e = chain:AddChainElement(0, Vector3(), 1, 0, ColourValue()); return e:GetWidth() end)()", "1"},
        {"(function() chain:RemoveChainElement(0); return chain:GetChainElementNum(0) end)()", "0"},
        {"e:GetWidth()", "error: GetWidth(IBillboardChainElement&)"},
        {"chain:GetName()", "rope"},
    };
    ExpectCases(live);
    TorvaneApi::IGraphicsInterface& facade = headless.facade;
    // The objects go through the facade from C++, so the Lua globals still hold their values and
    // only the engine side disappears.
    facade.BillboardSetRemove("sparks");
    facade.RibbonTrailRemove("tail");
    facade.BillboardChainRemove("rope");
    facade.RenderableLineRemove("path");
    // Only the registration is undone and the mesh instance stays. That alone is enough to end
    // both the collection and the `walk` state taken from it.
    facade.AnimationUnregisterMeshInstance(hero);
    // The expected text names the method and the interface it was called on, which tells a dead
    // object from a call that ran and threw. The last entry leaves its bracket open because that
    // method takes a further parameter after the object.
    const CLuaCase gone[] = {
        {"set:GetName()", "error: GetName(IBillboardSet&)"},
        {"trail:GetName()", "error: GetName(IRibbonTrail&)"},
        {"chain:GetName()", "error: GetName(IBillboardChain&)"},
        {"line:GetNumPoints()", "error: GetNumPoints(IRenderableLine&)"},
        {"walk:GetSpeed()", "error: GetSpeed(IAnimationState&)"},
        {"collection:AnimationStateIsRegistered('walk1')", "error: AnimationStateIsRegistered(IAnimationsCollection&"},
    };
    ExpectCases(gone);
}

}
