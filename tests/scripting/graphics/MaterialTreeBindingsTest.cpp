// Scripts on a real material of the headless graphics module: they walk
// from the material to its techniques, passes and texture units, change
// colours, blending, filtering and textures, and read them back; overloads
// are chosen by the arguments' number and types, and operations the classes
// do not offer have no name.

#include "tests/scripting/graphics/GraphicsBindingsFixture.h"

#include "tests/support/NullTextureManager.h"

#include <TorvaneApi/GraphicsResources.h>

#include <OGRE/OgreMaterialManager.h>

#include <map>
#include <string>

namespace
{

using TestSupport::CLuaCase;
using TorvaneApi::IMaterial;
using TorvaneApi::IPass;
using TorvaneApi::ITextureUnitState;

// Keeps C++ pointers into the same tree that the scripts reach through `material`, so a test can
// change something from Lua and read it back from the object itself. That matters for values such
// as the blend factors, whose getters have no Lua name.
class MaterialTreeBindingsTest : public TestSupport::CGraphicsBindingsTest
{
protected:
    /// A material of one technique, one pass and one unit showing "wall.png",
    /// published as `material`.
    MaterialTreeBindingsTest() : material(headless.facade.MaterialAdd("scripted", "General"))
    {
        // The cases count on this technique and this pass being number 0 of their parents: scripts
        // reach them with GetTechnique(0) and GetPass(0), and expect one technique in total.
        pass = material->CreateTechnique()->CreatePass();
        // The second argument is the texture coordinate set. The walking test passes 1 there for
        // its own unit and reads it back with GetTextureCoordSet().
        unit = pass->CreateTextureUnitState("wall.png", 0);
        // Only the material is published. Tests that want shorter scripts publish the pass or the
        // unit themselves, or let a script store them in globals.
        Global("material", material);
    }

    /// The materials go before the texture manager their units reach.
    ~MaterialTreeBindingsTest() override
    {
        // The existence check is needed because the set of materials differs by test: only the
        // walking test makes "scripted_copy", and the test on removed objects has already removed
        // "scripted". This body runs before the members are destroyed, so `textures` still exists
        // while the materials go.
        for (const char* name : {"scripted", "scripted_copy"})
            if (Ogre::MaterialManager::getSingleton().resourceExists(name, "General"))
                Ogre::MaterialManager::getSingleton().remove(name, "General");
    }

    /// Runs a script that must succeed.
    void Run(const std::string& script)
    {
        // The loops over rows call this repeatedly, so the trace tells which script a failure
        // belongs to.
        SCOPED_TRACE(script);
        // The script becomes the body of a function without a return, and the outer parentheses
        // turn its empty result list into exactly one nil. A Lua error gives another text than
        // "nil" and fails the expectation.
        EXPECT_EQ("nil", Evaluate("((function() " + script + " end)())"));
    }

    /// Units reach the texture manager when their texture or filtering changes.
    TestSupport::CNullTextureManager textures;
    // Must stay declared after `textures`: members are initialised in order of declaration, and
    // the constructor makes the material in its initialiser list, when the texture manager has to
    // exist already. The three pointers are not deleted here.
    IMaterial* material;
    IPass* pass;
    ITextureUnitState* unit;
};

// Checks the size of each class's binding first and then which names are overloaded, so an
// overload swapped for another name is noticed even when the total stays the same.
TEST_F(MaterialTreeBindingsTest, EachClassHoldsItsBindingsWithItsOverloads)
{
    // The totals count parameter lists, not names. IMaterial has seven names bound twice, so its
    // 58 bindings are 51 names; ITextureUnitState has two names bound twice and one bound three
    // times, so its 59 are 55.
    ExpectBoundCounts({{"IMaterial", 58}, {"ITechnique", 44}, {"IPass", 95}, {"ITextureUnitState", 59}});

    // The names bound more than once, with their number of parameter lists.
    const std::map<std::string, int> colourPairs = {
        {"SetAmbient", 2}, {"SetDiffuse", 2}, {"SetSpecular", 2}, {"SetSelfIllumination", 2}};
    // Three classes start from the same colour setters. The inserts below add what is particular
    // to each, and would leave an entry alone if its name were already there.
    std::map<std::string, std::map<std::string, int>> overloaded = {
        {"IMaterial", colourPairs}, {"ITechnique", colourPairs}, {"IPass", colourPairs},
        {"ITextureUnitState", {{"SetCubicTextureName", 2}, {"SetAnimatedTextureName", 2}, {"SetTextureFiltering", 3}}}};
    overloaded["IMaterial"].insert({{"GetTechnique", 2}, {"GetNumLodLevels", 2}, {"SetSceneBlending", 2}});
    overloaded["ITechnique"].insert({{"GetPass", 2}, {"SetSceneBlending", 2}});
    overloaded["IPass"].insert({{"CreateTextureUnitState", 2}, {"GetTextureUnitState", 2}});
    for (const auto& expected : overloaded)
    {
        SCOPED_TRACE(expected.first);
        std::map<std::string, int> found;
        // Names bound once are dropped, so the comparison of whole maps fails for a missing
        // overload as well as for one that is not listed above.
        for (const auto& entry : BoundOverloads(expected.first.c_str()))
            if (entry.second > 1)
                found.insert(entry);
        EXPECT_EQ(expected.second, found);
    }
}

// The cases share one Lua state and run as a sequence: names given by SetName are looked up by
// later cases, and `p` and `u` become globals because the function assigns them without local.
TEST_F(MaterialTreeBindingsTest, AScriptWalksTheTreeByIndexAndByName)
{
    // Parentheses around a call that returns nothing make it a single nil. The string '0' must not
    // be converted to an index: it is looked up as a name, which no technique or pass has, hence
    // the exceptions. The unit count of 3 is the fixture's unit, the blank one and "decal.png",
    // which therefore has index 2.
    const CLuaCase cases[] = {
        {"material:GetName()", "scripted"},
        {"material:GetNumTechniques()", "1"},
        {"(material:GetTechnique(0):SetName('main'))", "nil"},
        // A number picks the lookup by index, a string the one by name.
        {"material:GetTechnique('main'):GetName()", "main"},
        {"material:GetTechnique('0')", "error: IMaterial:GetTechnique() threw an exception"},
        {"(material:GetTechnique(0):GetPass(0):SetName('base'))", "nil"},
        {"material:GetTechnique('main'):GetPass('base'):GetIndex()", "0"},
        {"material:GetTechnique(0):GetPass('0')", "error: ITechnique:GetPass() threw an exception"},
        {"((function() p = material:GetTechnique(0):GetPass(0); u = p:GetTextureUnitState(0) end)())", "nil"},
        {"u:GetTextureName()", "wall.png"},
        {"(u:SetName('diffuse'))", "nil"},
        {"p:GetTextureUnitState('diffuse'):GetTextureName()", "wall.png"},
        // Nil for the collection reads and writes the object's own rows.
        {"u:GetPropertyValue('Name', nil)", "diffuse"},
        {"(material:GetTechnique(0):SetPropertyValue('Scheme', 'lowend', nil))", "nil"},
        {"material:GetTechnique(0):GetSchemeName()", "lowend"},
        {"material:GetPropertyValue('Name', nil)", "scripted"},
        // Both forms of CreateTextureUnitState give a new unit.
        {"p:CreateTextureUnitState():IsBlank()", "true"},
        {"p:CreateTextureUnitState('decal.png', 1):GetTextureCoordSet()", "1"},
        {"p:GetNumTextureUnitStates()", "3"},
        {"p:GetTextureUnitState(2):GetTextureName()", "decal.png"},
        // Null results are nil.
        {"(p:GetVertexProgram())", "nil"},
        {"(p:GetFragmentProgramParameters())", "nil"},
        {"material:Clone('scripted_copy', nil):GetName()", "scripted_copy"},
        // A method of one class refuses an object of another.
        {"u.GetName(p)", "error: No matching overload"},
    };
    ExpectCases(cases);
    // The clone made by the script must also be known to the facade, not just be returned to Lua.
    EXPECT_NE(nullptr, headless.facade.MaterialGet("scripted_copy"));
}

// Colours set on the material or a technique are handed down to the passes, so reading the pass
// shows that the call on a higher level had its effect.
TEST_F(MaterialTreeBindingsTest, ColoursSetOnAnyLevelReadBackFromThePass)
{
    Global("p", pass);
    // The three-number form leaves alpha at 1, as the comparison after the first SetAmbient shows.
    // The components are fractions that floats hold exactly, so == does not depend on rounding.
    const CLuaCase cases[] = {
        // Three numbers and a colour reach two operations; the numeric
        // diffuse and specular forms take four.
        {"(p:SetAmbient(0.25, 0.5, 0.75))", "nil"},
        {"p:GetAmbient() == ColourValue(0.25, 0.5, 0.75, 1)", "true"},
        {"(p:SetAmbient(ColourValue(0.5, 0.5, 0.5, 1)))", "nil"},
        {"p:GetAmbient() == ColourValue(0.5, 0.5, 0.5, 1)", "true"},
        {"p:SetDiffuse(1, 0, 0)", "error: No matching overload"},
        {"(material:SetDiffuse(1, 0, 0, 0.5))", "nil"},
        {"p:GetDiffuse() == ColourValue(1, 0, 0, 0.5)", "true"},
        {"(material:GetTechnique(0):SetSpecular(ColourValue(0, 1, 0, 1)))", "nil"},
        {"p:GetSpecular() == ColourValue(0, 1, 0, 1)", "true"},
        {"(material:SetSelfIllumination(0, 0, 1))", "nil"},
        {"p:GetSelfIllumination() == ColourValue(0, 0, 1, 1)", "true"},
        {"(material:SetFog(true, Torvane.GFM_LINEAR, ColourValue(1, 1, 1, 1), 0.5, 10, 20))", "nil"},
        {"p:GetFogColour() == ColourValue(1, 1, 1, 1)", "true"},
        {"p:GetFogEnd()", "20"},
        {"(p:SetAlphaRejectSettings(Torvane.GCMPF_GREATER, 128))", "nil"},
        {"p:GetAlphaRejectValue()", "128"},
    };
    ExpectCases(cases);
}

// One argument is a blend type that stands for a pair of factors, two arguments are the factors
// themselves. GSBT_ADD, for instance, ends as one and one, GSBT_REPLACE as one and zero.
TEST_F(MaterialTreeBindingsTest, BlendingChoosesItsFormByTheArguments)
{
    using namespace TorvaneApi;
    // Each script, then the pass's blend factors.
    const struct
    {
        const char* script;
        SCENE_BLEND_FACTOR source;
        SCENE_BLEND_FACTOR destination;
    } rows[] = {
        {"material:GetTechnique(0):GetPass(0):SetSceneBlending(Torvane.GSBT_ADD)", GSBF_ONE, GSBF_ONE},
        {"material:SetSceneBlending(Torvane.GSBF_SOURCE_ALPHA, Torvane.GSBF_ONE_MINUS_SOURCE_ALPHA)", GSBF_SOURCE_ALPHA,
         GSBF_ONE_MINUS_SOURCE_ALPHA},
        {"material:SetSceneBlending(Torvane.GSBT_REPLACE)", GSBF_ONE, GSBF_ZERO},
        {"material:GetTechnique(0):SetSceneBlending(Torvane.GSBF_DEST_COLOUR, Torvane.GSBF_ZERO)", GSBF_DEST_COLOUR,
         GSBF_ZERO},
    };
    // The rows run on the same pass, and each expects a pair different from the one before it, so
    // a call without effect cannot pass on leftover values.
    for (const auto& row : rows)
    {
        Run(row.script);
        EXPECT_EQ(row.source, pass->GetSourceBlendFactor()) << row.script;
        EXPECT_EQ(row.destination, pass->GetDestBlendFactor()) << row.script;
    }
    // A pass offers only the blend type.
    ExpectCases({{"material:GetTechnique(0):GetPass(0):SetSceneBlending(Torvane.GSBF_ONE, Torvane.GSBF_ONE)",
                  "error: No matching overload"}});
    // The source factor is still that of the last row; had the refused call gone through, it would
    // be GSBF_ONE.
    EXPECT_EQ(GSBF_DEST_COLOUR, pass->GetSourceBlendFactor());
}

// One argument sets the three filters from a preset, two set the filter of one kind, three set
// minification, magnification and mip in that order.
TEST_F(MaterialTreeBindingsTest, UnitFilteringTakesOneTwoOrThreeArguments)
{
    using namespace TorvaneApi;
    Global("u", unit);
    const struct
    {
        const char* script;
        FILTER_OPTIONS min, mag, mip;
    } rows[] = {
        {"u:SetTextureFiltering(Torvane.GTFO_TRILINIAR)", GFO_LINEAR, GFO_LINEAR, GFO_LINEAR},
        {"u:SetTextureFiltering(Torvane.GFT_MIP, Torvane.GFO_NONE)", GFO_LINEAR, GFO_LINEAR, GFO_NONE},
        {"u:SetTextureFiltering(Torvane.GFO_POINT, Torvane.GFO_ANISOTROPIC, Torvane.GFO_LINEAR)", GFO_POINT,
         GFO_ANISOTROPIC, GFO_LINEAR},
        {"material:SetTextureFiltering(Torvane.GTFO_BILINIAR)", GFO_LINEAR, GFO_LINEAR, GFO_POINT},
    };
    // Order matters: the second row changes only the mip filter, and its two GFO_LINEAR values are
    // what the trilinear row left. The last row goes through the material and must reach the unit.
    for (const auto& row : rows)
    {
        Run(row.script);
        EXPECT_EQ(row.min, unit->GetTextureFiltering(GFT_MIN)) << row.script;
        EXPECT_EQ(row.mag, unit->GetTextureFiltering(GFT_MAX)) << row.script;
        EXPECT_EQ(row.mip, unit->GetTextureFiltering(GFT_MIP)) << row.script;
    }
    // A material and a technique have only the one-argument form.
    const CLuaCase cases[] = {
        {"material:SetTextureFiltering(Torvane.GFT_MIN, Torvane.GFO_NONE)", "error: No matching overload"},
        {"material:GetTechnique(0):SetTextureFiltering(Torvane.GFO_NONE, Torvane.GFO_NONE, Torvane.GFO_NONE)",
         "error: No matching overload"},
    };
    ExpectCases(cases);
    // GFO_POINT is the mip filter of the bilinear row. The three-argument call on the technique
    // would have made it GFO_NONE.
    EXPECT_EQ(GFO_POINT, unit->GetTextureFiltering(GFT_MIP));
}

TEST_F(MaterialTreeBindingsTest, UnitTexturesAndArraysOnlyNilCanFill)
{
    Global("u", unit);
    // A later case relies on earlier ones: the four frames set from 'flame.png' must still be
    // there at the end, after the nil array was refused. Frame names put the index before the
    // extension, so frame 1 is "flame_1.png". A nil list of LOD levels is accepted with count 0,
    // as there is nothing to read.
    const CLuaCase cases[] = {
        {"(u:SetTextureName('floor.png', Torvane.GTT_2D, 0, false))", "nil"},
        {"u:GetTextureName()", "floor.png"},
        {"(u:SetCubicTextureName('sky.png', true))", "nil"},
        {"u:IsCubic()", "true"},
        {"(u:SetAnimatedTextureName('flame.png', 4, 2))", "nil"},
        {"u:GetNumFrames()", "4"},
        {"u:GetFrameTextureName(1)", "flame_1.png"},
        {"(u:SetTextureBorderColour(ColourValue(1, 0, 0, 1)))", "nil"},
        {"u:GetTextureBorderColour() == ColourValue(1, 0, 0, 1)", "true"},
        {"(u:SetTextureRotate(Radian(0.5)))", "nil"},
        {"u:GetTextureRotate():ValueRadians()", "0.5"},
        // The array forms match nil only, which the unit and the material
        // refuse for a non-zero count.
        {"u:SetCubicTextureName({'a', 'b'}, true)", "error: No matching overload"},
        {"u:SetCubicTextureName(nil, true)", "error: ITextureUnitState:SetCubicTextureName() threw an exception"},
        {"u:SetAnimatedTextureName(nil, 2, 1)", "error: ITextureUnitState:SetAnimatedTextureName() threw an exception"},
        {"material:SetLodLevels(nil, 2)", "error: IMaterial:SetLodLevels() threw an exception"},
        {"(material:SetLodLevels(nil, 0))", "nil"},
        {"u:GetNumFrames()", "4"},
    };
    ExpectCases(cases);
}

TEST_F(MaterialTreeBindingsTest, OperationsTheClassesDoNotOfferHaveNoName)
{
    // GetTechnique is overloaded by index and by name; the cast gives the index form its exact
    // type, while a bare 0 is an int that can also serve as a null pointer.
    Global("t", material->GetTechnique(static_cast<unsigned short>(0)));
    Global("p", pass);
    Global("u", unit);
    // Reading an unbound name with a dot gives nil without calling anything. The last case makes
    // the call, and the error is then Lua's own for calling a nil method, not one about overloads.
    const CLuaCase cases[] = {
        {"material.GetParent == nil", "true"},
        {"material.GetOwnerFlags == nil", "true"},
        {"t.GetParent == nil", "true"},
        {"t.SetPointSize == nil", "true"},
        {"t.SetShininess == nil", "true"},
        {"t.Clone == nil", "true"},
        {"p.SetShininess == nil", "true"},
        {"p.GetSourceBlendFactor == nil", "true"},
        {"p.GetDepthFunction == nil", "true"},
        {"u.GetTextureFiltering == nil", "true"},
        {"u.GetTextureType == nil", "true"},
        {"u.SetProjector == nil", "true"},
        {"u:GetProjector()", "error: attempt to call method 'GetProjector'"},
    };
    ExpectCases(cases);
}

TEST_F(MaterialTreeBindingsTest, HandlesOfRemovedObjectsMatchNoCall)
{
    // The removals by number rely on the new object having index 1, next to the fixture's own at
    // 0. The cases with RemoveAllTextureUnitStates and RemoveAllPasses leave an extra pass and
    // technique behind, so they have to come after those. The final case shows that a handle
    // outside the removed parts still works.
    const CLuaCase cases[] = {
        {"((function() t = material:GetTechnique(0); p = t:GetPass(0); u = p:GetTextureUnitState(0) end)())", "nil"},
        {"(function() local extra = p:CreateTextureUnitState(); p:RemoveTextureUnitState(1); return extra:IsBlank() "
         "end)()",
         "error: No matching overload"},
        {"(function() local extra = t:CreatePass(); t:RemovePass(1); return extra:GetIndex() end)()",
         "error: No matching overload"},
        {"(function() local extra = material:CreateTechnique(); material:RemoveTechnique(1); return extra:GetName() "
         "end)()",
         "error: No matching overload"},
        {"(function() local q = t:CreatePass(); local extra = q:CreateTextureUnitState(); "
         "q:RemoveAllTextureUnitStates(); return extra:IsBlank() end)()",
         "error: No matching overload"},
        {"(function() local x = material:CreateTechnique(); local q = x:CreatePass(); x:RemoveAllPasses(); "
         "return q:GetIndex() end)()",
         "error: No matching overload"},
        {"u:GetTextureName()", "wall.png"},
    };
    ExpectCases(cases);
    // Removing the material takes its whole tree along, so the globals `t`, `p` and `u` stored by
    // the first script go dead with it. From here on the fixture's C++ pointers must not be used
    // either.
    headless.facade.MaterialRemove(material);
    const CLuaCase removed[] = {
        {"material:GetName()", "error: No matching overload"},
        {"t:GetName()", "error: No matching overload"},
        {"p:GetIndex()", "error: No matching overload"},
        {"u:GetTextureName()", "error: No matching overload"},
    };
    ExpectCases(removed);
}

}
