// Scripts on paths and their flows, animations, textures, GPU programs,
// sub-meshes and movable texts of the real graphics module over a headless
// Ogre; render textures, which need a renderer's surface, on a small double.

#include "tests/scripting/graphics/GraphicsBindingsFixture.h"

#include "tests/support/MeshFixtures.h"
#include "tests/support/NullTextureManager.h"

#include "graphics/application/GraphicApplicationManager.h"

#include <OGRE/Ogre.h>
#include <OGRE/Overlay/OgreFont.h>
#include <OGRE/Overlay/OgreFontManager.h>

#include <memory>
#include <string>

namespace
{

using TestSupport::CLuaCase;

/// A render texture that answers fixed numbers: it shows how the reference
/// results and the string reference parameter cross.
class CFixedRenderTexture : public TorvaneApi::IRenderTexture
{
public:
    void WriteContentsToFile(const std::string&) override {}
    // The three numbers all differ, so a result that arrives in the wrong place shows in the
    // script's "640 480 32".
    void GetMetrics(unsigned int& width, unsigned int& height, unsigned int& colourDepth) override
    {
        width = 640;
        height = 480;
        colourDepth = 32;
    }
    unsigned int GetWidth() override { return 640; }
    unsigned int GetHeight() override { return 480; }
    unsigned int GetColourDepth() override { return 32; }
    void Update() override {}
    TorvaneApi::IViewport* AddViewport(TorvaneApi::ICamera*, int, float, float, float, float) override
    {
        // The null result is the one GetViewport gives too; for that method a script sees it as
        // plain nil, not as an object or an error.
        return nullptr;
    }
    unsigned short GetNumViewports() override { return 0; }
    TorvaneApi::IViewport* GetViewport(unsigned short) override { return nullptr; }
    void RemoveViewport(int) override {}
    void RemoveAllViewports() override {}
    void GetStatistics(float& lastFPS, float& averageFPS, float& bestFPS, float& worstFPS) override
    {
        // Four different values in parameter order: last, average, best, worst. Two swapped
        // results would turn the expected "60 50 70 20" into another text.
        lastFPS = 60;
        averageFPS = 50;
        bestFPS = 70;
        worstFPS = 20;
    }
    float GetLastFPS() override { return 60; }
    float GetAverageFPS() override { return 50; }
    float GetBestFPS() override { return 70; }
    float GetWorstFPS() override { return 20; }
    float GetBestFrameTime() override { return 0; }
    float GetWorstFrameTime() override { return 0; }
    void ResetStatistics() override {}
    void GetCustomAttribute(const std::string&, void*) override {}
    void RemoveAllListeners() override {}
    void SetPriority(unsigned char) override {}
    unsigned char GetPriority() override { return 0; }
    bool IsActive() override { return true; }
    void SetActive(bool) override {}
    void SetAutoUpdated(bool) override {}
    bool IsAutoUpdated() override { return true; }
    /// The file name it would write; the suffix comes back changed in the
    /// operation's copy only.
    std::string WriteContentsToTimestampedFile(const std::string& prefix, std::string& suffix) override
    {
        // The result is built before the suffix is overwritten, so 'shot' and '.png' give
        // "shot_1.png". With the two lines the other way round the name would end in "changed".
        const std::string written = prefix + "_1" + suffix;
        suffix = "changed";
        return written;
    }
    bool RequiresTextureFlipping() override { return false; }
    unsigned int GetTriangleCount() override { return 0; }
    void NotifyCameraRemoved(TorvaneApi::ICamera*) override {}
    bool IsPrimary() override { return false; }
};

// Adds to the graphics fixture the Ogre managers these resources need: meshes, textures that need
// no real renderer, GPU programs and fonts. Each test makes its objects through the facade or
// Ogre, publishes them as Lua globals, runs tables of expressions against expected texts, and in
// several cases removes the objects and checks that the Lua values left behind answer with errors.
class PathAndResourceBindingsTest : public TestSupport::CGraphicsBindingsTest
{
protected:
    PathAndResourceBindingsTest()
    {
        // Ogre allows one FontManager at a time, so one is made only if none exists yet. Otherwise
        // the pointer stays empty and the existing manager, which this fixture does not own, is
        // used and outlives it.
        if (Ogre::FontManager::getSingletonPtr() == nullptr)
            fonts = std::make_unique<Ogre::FontManager>();
    }

    // Runs before the fixture's members are destroyed, which is what lets it still reach the font
    // and program managers. A test may have removed its texts already, so removing them all has to
    // work on an empty set too.
    void TearDown() override
    {
        // The texts hold the font, and the font and programs belong to the
        // managers this fixture made: all go before them.
        headless.facade.MovableTextRemoveAll();
        // Goes through the singleton and not the member, because the member is empty when the
        // manager existed beforehand. The resources made here must go in either case, or the next
        // test's "Plain" would meet an old one.
        Ogre::FontManager::getSingleton().removeAll();
        Ogre::HighLevelGpuProgramManager::getSingleton().removeAll();
    }

    /// An image font with glyphs for the captions the tests show.
    void MakeFont()
    {
        // The font below names this texture as its source, so it is made first. Its pixels are
        // never filled in: the tests check what the text object answers, not what it looks like.
        textures.createManual("glyphs", "General", Ogre::TEX_TYPE_2D, 64, 64, 0, Ogre::PF_R8G8B8A8);
        Ogre::FontPtr font = Ogre::FontManager::getSingleton().create("Plain", "General");
        font->setType(Ogre::FT_IMAGE);
        font->setSource("glyphs");
        // Covers the captions "Hi" and "yo", plus 'A' and the space. Every glyph shares one
        // rectangle from 0 to 0.1 both ways; with a texture aspect of 1 each is as wide as it is
        // high. A caption with other letters needs them added here.
        for (const char glyph : std::string("A Hiyo"))
            font->setGlyphTexCoords(static_cast<Ogre::Font::CodePoint>(glyph), 0, 0, 0.1f, 0.1f, 1.0f);
        // Loading is what creates the font's material, so the glyphs and source must be set before
        // it and the material can be changed only after it.
        font->load();
        // The null render system offers no texture units, and Ogre cannot
        // compile a pass that samples one there: the texts' material samples
        // nothing.
        font->getMaterial()->getTechnique(0)->getPass(0)->removeAllTextureUnitStates();
    }

    // Members are destroyed in reverse order: fonts first, then programs, textures and meshes. The
    // font manager itself is made in the constructor's body, once the other three stand.
    TestSupport::CMeshFixtures meshes;
    TestSupport::CNullTextureManager textures;
    Ogre::GpuProgramManager programs;
    std::unique_ptr<Ogre::FontManager> fonts;
};

TEST_F(PathAndResourceBindingsTest, EveryClassHoldsItsBindings)
{
    // The numbers are exact, so binding or dropping an entry in one of these classes means
    // changing its number here as well.
    ExpectBoundCounts({{"IPath", 26},
                       {"IPathFlow", 40},
                       {"IAnimation", 23},
                       {"ITexture", 36},
                       {"IRenderTexture", 34},
                       {"IGPUProgram", 31},
                       {"IGPUHighLevelProgram", 32},
                       {"ISubMesh", 12},
                       {"IMovableText", 39}});
    // The three forms are the ones the animation test tells apart by their arguments. An overload
    // lost or bound twice fails here, even if the scripts still find a form that fits.
    EXPECT_EQ(3, BoundOverloads("IAnimation")["Apply"]);
    EXPECT_EQ(1, BoundOverloads("IMovableText")["SetCaption"]);
    EXPECT_EQ(1, BoundOverloads("IGPUHighLevelProgram")["GetConstantDefinitions"]);
    // Counts the name in the map instead of indexing it, so a missing entry is told from one with
    // zero overloads. This entry belongs to the high-level class alone.
    EXPECT_EQ(0, BoundOverloads("IGPUProgram").count("GetConstantDefinitions"));
}

TEST_F(PathAndResourceBindingsTest, ScriptBuildsAPathWhoseFlowDrivesANode)
{
    Global("path", headless.facade.PathAdd("track", true));
    Global("node", headless.facade.NodeAdd("walker"));
    // The rows run in order on one path and build on each other. Halfway between x = 0 and x = 10
    // is 5, which Interpolate leaves as the current position. Changing the point a script got back
    // does not move the path, so GetPoint(1) stays at 10. A mark index out of range gives a zero
    // vector, whereas a point or flow index out of range throws. The global `flow` set here is
    // used by later rows and by the second table.
    const CLuaCase building[] = {
        {"(function() path:AddPoint(0, 0, 0) path:AddPoint(10, 0, 0) return path:GetNumPoints() end)()", "2"},
        {"path:GetPoint(1):GetX()", "10"},
        {"(function() local p = path:GetPoint(1) p:SetX(99) return path:GetPoint(1):GetX() end)()", "10"},
        {"path:Interpolate(0.5):GetX()", "5"},
        {"path:GetCurrentPosition():GetX()", "5"},
        {"path:AddMark(0.5):GetX()", "5"},
        {"(function() path:GenerateMarks(0, 0.5, 1) return path:GetMark(2):GetX() end)()", "5"},
        {"path:GetMark(9):GetX()", "0"},
        {"(function() path:AddMarkPosition(Vector3(1, 2, 3), 0.1) return path:GetMark(3):GetY() end)()", "2"},
        {"path:GetPoint(5)", "error: IPath:GetPoint() threw an exception"},
        {"path:AddPoint('far', 0, 0)", "error: No matching overload"},
        {"path.GetName == nil", "true"},
        {"(function() flow = path:AddFlow(0, 1, 1, false) return flow:GetStep() end)()", "1"},
        {"path:GetFlow(0):GetEnd()", "1"},
        {"path:GetFlow(3)", "error: IPath:GetFlow() threw an exception"},
        {"flow:SetTarget(nil)", "error: IPathFlow:SetTarget() threw an exception"},
        {"(function() flow:SetTarget(node) return flow:GetTarget() ~= nil end)()", "true"},
        {"path.GetNumPoints(flow)", "error: No matching overload"},
        {"flow.GetIndex == nil and flow.GetParent == nil", "true"},
    };
    // Must come before the updates: these rows create the flow and give it its target, without
    // which no frame would move the node.
    ExpectCases(building);

    // Two frames: the first puts the node at the flow's start, the second
    // half a second along.
    headless.manager.GetSplineTraksManager().Update(500);
    // The flow runs from 0 to 1 with a step of 1, so 500 milliseconds take it to 0.5, which is x =
    // 5 on the ten-unit track.
    headless.manager.GetSplineTraksManager().Update(500);
    // Reads the position from Ogre's own scene node, so the movement is checked where it lands and
    // not only in the wrapper's answer.
    EXPECT_NEAR(5.0f, headless.ogre.Scene()->getSceneNode("walker")->getPosition().x, 1e-4f);

    // The position is read first, before the rows that change the flow's settings. Removing the
    // flow makes the kept `flow` value fail, and the last row leaves a second flow in `gone` for
    // the check after the path's removal.
    const CLuaCase afterFrame[] = {
        {"flow:GetCurrentPosition():GetX()", "5"},
        {"(function() flow:SetUpdateTime(250) return flow:GetUpdateTime() end)()", "250"},
        {"(function() flow:SetSegmented(true, 0, 0) return flow:GetSegmented() end)()", "true"},
        {"(function() path:RemoveFlow(0) return flow:GetStep() end)()", "error: GetStep"},
        {"(function() gone = path:AddFlow(0, 1, 1, true) return gone:GetLoop() end)()", "true"},
    };
    ExpectCases(afterFrame);

    // No script removed the flow in `gone`, so its error afterwards shows that a path's flows end
    // with the path.
    headless.facade.PathRemove("track");
    const CLuaCase removed[] = {
        {"path:GetNumPoints()", "error: GetNumPoints"},
        {"gone:GetLoop()", "error: GetLoop"},
    };
    ExpectCases(removed);
}

TEST_F(PathAndResourceBindingsTest, AnimationApplyPicksItsFormByTheArguments)
{
    meshes.Keep(TestSupport::MakeSharedCubeMesh("Crate"));
    Global("crate", headless.facade.MeshInstanceAdd("crate", "Crate"));
    Global("walk", headless.facade.CreateAnimation("walk", 2.0f));
    // Calls to Apply that should succeed are wrapped to return 'applied', which gives the row a
    // text to compare. Three numbers alone pick the own-targets form. A leading nil fits either
    // object form, and the arguments after it decide: a third number means the skeleton form, two
    // booleans the mesh-instance form. Both then throw on the nil. A crate followed by three
    // numbers fits no form, as a mesh instance is not a skeleton.
    const CLuaCase cases[] = {
        {"walk:GetName()", "walk"},
        {"walk:GetLength()", "2"},
        {"walk:GetNumNodeTracks()", "0"},
        {"walk:HasVertexTrack(1)", "false"},
        // The own-targets, skeleton and mesh-instance forms, by their arguments.
        {"(function() walk:Apply(0.5, 1, 1) return 'applied' end)()", "applied"},
        {"walk:Apply(nil, 0.5, 1, 1)", "error: IAnimation:Apply() threw an exception"},
        {"(function() walk:Apply(crate, 0.5, 1, true, false) return 'applied' end)()", "applied"},
        {"walk:Apply(nil, 0.5, 1, true, false)", "error: IAnimation:Apply() threw an exception"},
        {"walk:Apply(crate, 0.5, 1, 1)", "error: No matching overload"},
        {"walk:Apply(0.5, -1, 1)", "error: IAnimation:Apply() threw an exception"},
        {"walk.GetInterpolationMode == nil and walk.GetRotationInterpolationMode == nil", "true"},
    };
    ExpectCases(cases);

    // Destroyed through the facade while Lua still holds `walk`: the value stays in the script,
    // but calls on it must end as errors.
    headless.facade.DestroyAnimation(headless.facade.GetAnimation("walk"));
    const CLuaCase destroyed[] = {{"walk:GetLength()", "error: GetLength"}};
    ExpectCases(destroyed);
}

TEST_F(PathAndResourceBindingsTest, TextureAndGpuProgramsAnswerScripts)
{
    // Width 4 and height 8 differ so that "4x8" would show them swapped. The cast hands Ogre's
    // format number over unchanged, which relies on both enumerations numbering this format alike.
    TorvaneApi::ITexture* rock = headless.facade.TextureCreateManual("rock", "General", TorvaneApi::GTT_2D, 4, 8, 0,
                                                                     TorvaneApi::PIXEL_FORMAT(Ogre::PF_R8G8B8A8), 0);
    Global("rock", rock);
    Global("plain", headless.facade.GpuProgramCreateFromString("plain", "General", "!!ARBvp1.0\nEND\n",
                                                               TorvaneApi::GGPT_VERTEX_PROGRAM, "arbvp1"));
    Ogre::HighLevelGpuProgramManager::getSingleton().createProgram("shade", "General", "glsl",
                                                                   Ogre::GPT_FRAGMENT_PROGRAM);
    TorvaneApi::IGPUProgram* shade = headless.facade.GpuProgramGet("shade", true);
    Global("shade", shade);
    // The same object is published a second time under its derived interface. What a script can
    // call follows the type it was published as: `shade` lacks GetConstantDefinitions while
    // `highLevel` has it, and neither value is accepted by the other class's functions.
    Global("highLevel", dynamic_cast<TorvaneApi::IGPUHighLevelProgram*>(shade));
    const CLuaCase cases[] = {
        {"rock:GetName()", "rock"},
        {"rock:GetWidth() .. 'x' .. rock:GetHeight()", "4x8"},
        {"rock:GetGroup()", "General"},
        {"rock:GetPropertyValue('Name', nil)", "rock"},
        {"(function() rock:SetGamma(2) return rock:GetGamma() end)()", "2"},
        {"rock:CopyToTexture(plain)", "error: No matching overload"},
        {"rock:LoadImage(rock)", "error: No matching overload"},
        {"rock.WritePixelData == nil and rock.GetFormat == nil", "true"},
        {"plain:GetName()", "plain"},
        {"plain:GetSyntaxCode()", "arbvp1"},
        {"(function() plain:SetSource('!!ARBvp1.0 END') return plain:GetSource() end)()", "!!ARBvp1.0 END"},
        {"(function() plain:SetPoseAnimationIncluded(2) return plain:GetNumberOfPosesIncluded() end)()", "2"},
        {"plain.GetDefaultParameters == nil and plain.CreateParameters == nil", "true"},
        // A high-level program reached as a GPU program is one.
        {"shade:GetName()", "shade"},
        {"shade.GetConstantDefinitions == nil", "true"},
        {"highLevel:GetName()", "shade"},
        {"type(highLevel.GetConstantDefinitions)", "function"},
        {"plain.GetLanguage(highLevel)", "error: No matching overload"},
        {"highLevel.GetName(shade)", "error: No matching overload"},
    };
    ExpectCases(cases);

    headless.facade.TextureRemove(rock);
    headless.facade.GpuProgramRemove("plain");
    const CLuaCase removed[] = {
        {"rock:GetWidth()", "error: GetWidth"},
        {"plain:GetSource()", "error: GetSource"},
    };
    ExpectCases(removed);
}

TEST_F(PathAndResourceBindingsTest, SubMeshAndMovableTextAnswerScripts)
{
    // Only Ogre holds the mesh, so its removal below destroys it.
    TestSupport::MakeSharedCubeMesh("Barrel");
    headless.ogre.MakeMaterial("Rust");
    // The cast makes the argument plainly an index; a bare 0 would also convert to a null pointer.
    Global("part", headless.facade.MeshGetByName("Barrel")->GetSubMesh(static_cast<unsigned short>(0)));
    // The font must exist under the name "Plain" before the text that asks for it is added.
    MakeFont();
    TorvaneApi::IMovableText* label = headless.facade.MovableTextAdd("label", "Hi", "Plain");
    Global("label", label);
    // Setting visibility flags 6 (binary 110) and removing 2 (binary 010) leaves 4. The alias rows
    // depend on their order: one is added, counted, and then all are removed. A number is not
    // taken as a caption, so SetCaption(7) finds no overload.
    const CLuaCase cases[] = {
        {"(function() part:SetMaterialName('Rust') return part:GetMaterialName() end)()", "Rust"},
        {"part:IsMatInitialised()", "true"},
        {"part:GetPropertyValue('Material_name', nil)", "Rust"},
        {"(function() part:AddTextureAlias('diffuse', 'rock') return part:GetTextureAliasCount() end)()", "1"},
        {"part:HasTextureAliases()", "true"},
        {"(function() part:RemoveAllTextureAliases() return part:HasTextureAliases() end)()", "false"},
        {"part.GetVertexAnimationType == nil", "true"},
        {"label:GetCaption()", "Hi"},
        {"(function() label:SetCaption('yo') return label:GetCaption() end)()", "yo"},
        {"label:GetFontName()", "Plain"},
        {"(function() label:SetColor(ColourValue(1, 0, 0, 1)) "
         "return label:GetColor() == ColourValue(1, 0, 0, 1) end)()",
         "true"},
        {"(function() label:SetPolygonModeOverrideable(false) return label:GetPolygonModeOverrideable() end)()",
         "false"},
        {"(function() label:SetRenderQueueGroup(90) return label:GetRenderQueueGroup() end)()", "90"},
        {"(function() label:SetCustomParameter(2, Vector4(1, 2, 3, 4)) "
         "return label:GetCustomParameter(2):GetZ() end)()",
         "3"},
        {"(function() label:SetTextAlignment(1, 2) label:SetVisibilityFlags(6) label:RemoveVisibilityFlags(2) "
         "return label:GetVisibilityFlags() end)()",
         "4"},
        {"label:GetParentNode()", "nil"},
        {"label:IsAttached()", "false"},
        {"label:GetMaterial() ~= nil", "true"},
        {"label:SetCaption(7)", "error: No matching overload"},
        {"label.SetTextFlag == nil and label.GetWideCaption == nil and label.GetParentTagPoint == nil", "true"},
        {"label.GetCaption(part)", "error: No matching overload"},
    };
    ExpectCases(cases);

    headless.facade.MovableTextRemoveAll();
    // A weak pointer watches the mesh without keeping it alive; the shared pointer the lookup
    // returns is gone by the end of this statement. A shared pointer kept here would itself
    // prevent the destruction being checked.
    std::weak_ptr<Ogre::Mesh> barrel = Ogre::MeshManager::getSingleton().getByName("Barrel");
    headless.facade.MeshRemove("Barrel");
    // Confirms that the mesh is really destroyed, so the `part` row below tests a sub-mesh whose
    // mesh is gone and not one merely taken out of the manager.
    EXPECT_TRUE(barrel.expired());
    const CLuaCase removed[] = {
        {"label:GetCaption()", "error: GetCaption"},
        {"part:GetMaterialName()", "error: GetMaterialName"},
    };
    ExpectCases(removed);
}

TEST_F(PathAndResourceBindingsTest, RenderTextureReferenceResultsAreExtraResults)
{
    CFixedRenderTexture target;
    // The cast publishes the object as the bound interface, since the double's own class has no
    // binding. The object lives on this function's stack, so no script may use `target` after the
    // test returns.
    Global("target", static_cast<TorvaneApi::IRenderTexture*>(&target));
    // Reference parameters for numbers are not passed in by the script; they come back as results
    // in declaration order, which the braces gather into a table. The string reference is still an
    // argument the script must give, and nil does not pass for one.
    const CLuaCase cases[] = {
        {"table.concat({target:GetMetrics()}, ' ')", "640 480 32"},
        {"table.concat({target:GetStatistics()}, ' ')", "60 50 70 20"},
        {"target:WriteContentsToTimestampedFile('shot', '.png')", "shot_1.png"},
        {"target:WriteContentsToTimestampedFile('shot', nil)", "error: No matching overload"},
        {"target:GetViewport(0)", "nil"},
        {"target:GetPriority()", "0"},
        {"target.GetCustomAttribute == nil", "true"},
    };
    ExpectCases(cases);
}

}
