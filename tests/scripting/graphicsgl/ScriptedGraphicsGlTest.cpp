// Scripts driving the graphics module of a running GL application: a
// script makes a material and walks it down to a texture unit, adds the
// project's text to an overlay and draws into a render texture, and the
// frames that follow show all three. And scripts, run as the engine runs
// them, that move a drawn program's constant records past their buffers:
// each is refused with a logged error, and the writes and frames after it
// land inside.

#include "tests/scripting/BindingsFixture.h"
#include "tests/support/FacadeScene.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/RenderTargetImage.h"

#include "scripting/LUAProcessFactory.h"
#include "scripting/ScriptingAPIInterface.h"
#include "scripting/ScriptingEventText.h"
#include "scripting/TorvaneAPIApplication.h"

#include <Core/os/CriticalSection.h>

#include <TorvaneApi/GraphicsOverlays.h>
#include <TorvaneApi/GraphicsResources.h>

#include <OGRE/Ogre.h>
#include <OGRE/Overlay/OgreFontManager.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

const char* const kFont = "ScriptSans";

class ScriptedGraphicsGlTest : public TestSupport::FacadeSceneTest
{
protected:
    void AfterSetup() override
    {
        MakeFont();
        FacadeSceneTest::AfterSetup();
        TestSupport::MakeSharedCubeMesh("ScriptCube");
        // Scripts cannot make overlays nor give a text its font: the project
        // has the overlay and a panel with a text in its font, not yet shown.
        facade->OverlayAdd("ScriptHud");
        TorvaneApi::IOverlayPanelElement* panel = facade->CreateOverlayPanelElement("ProjectPanel", false);
        panel->SetDimensions(1, 1);
        TorvaneApi::IOverlayTextAreaElement* text = facade->CreateOverlayTextAreaElement("ProjectText", false);
        text->SetMetricsMode(TorvaneApi::GGMM_PIXELS);
        text->SetFontName(kFont);
        text->SetCharHeight(48);
        panel->AddChild(text);
        lua.Global("gapi", static_cast<TorvaneApi::IGraphicsInterface*>(facade.get()));
        const Ogre::Vector3 ahead = Camera()->getDerivedPosition() + Camera()->getDerivedDirection() * 6.0f;
        lua.Global("ahead", TorvaneMath::CVector3(ahead.x, ahead.y, ahead.z));
    }

    static void MakeFont()
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.createResourceGroup("ScriptFonts", true);
        groups.addResourceLocation("/usr/share/fonts/truetype/dejavu", "FileSystem", "ScriptFonts");
        Ogre::FontPtr font = Ogre::FontManager::getSingleton().create(kFont, "ScriptFonts");
        font->setType(Ogre::FT_TRUETYPE);
        font->setSource("DejaVuSans.ttf");
        font->setTrueTypeSize(24);
        font->setTrueTypeResolution(96);
        font->load();
    }

    /// Runs `text`; fails the test with the script's error.
    void Run(const std::string& text)
    {
        TorvaneApi::CScriptingError_Struct error;
        ASSERT_TRUE(lua.interpretor.ExecuteText(text, &error)) << error.errorText << "\n" << lua.log.Text();
    }

    /// Pixels of a fresh frame whose colour is `wanted` (each channel within
    /// a tenth).
    int PixelsOf(const Ogre::ColourValue& wanted)
    {
        Ogre::Image image;
        TestSupport::DrawAndReadBackBuffer(Window(), image);
        int count = 0;
        for (std::uint32_t y = 0; y < image.getHeight(); ++y)
            for (std::uint32_t x = 0; x < image.getWidth(); ++x)
            {
                const Ogre::ColourValue c = image.getColourAt(x, y, 0);
                count += std::abs(c.r - wanted.r) < 0.1f && std::abs(c.g - wanted.g) < 0.1f &&
                         std::abs(c.b - wanted.b) < 0.1f;
            }
        return count;
    }

    TestSupport::CLuaHarness lua;
};

TEST_F(ScriptedGraphicsGlTest, AScriptedMaterialOverlayTextAndRenderTextureReachTheFrames)
{
    const Ogre::ColourValue green(0, 1, 0), red(1, 0, 0);
    ASSERT_TRUE(RenderFrames(2));
    ASSERT_EQ(0, PixelsOf(green)) << "the scene starts without green";
    ASSERT_EQ(0, PixelsOf(red)) << "the scene starts without red";

    // A material made and walked down to a texture unit that paints it green.
    Run("local material = gapi:MaterialAdd('Scripted/Tint', 'General')\n"
        "local technique = material:GetNumTechniques() > 0 and material:GetTechnique(0) or material:CreateTechnique()\n"
        "local pass = technique:GetNumPasses() > 0 and technique:GetPass(0) or technique:CreatePass()\n"
        "pass:SetLightingEnabled(false)\n"
        "local unit = pass:CreateTextureUnitState()\n"
        "unit:SetColourOperationEx(Torvane.GLBX_SOURCE1, Torvane.GLBS_MANUAL, Torvane.GLBS_CURRENT,\n"
        "                          ColourValue(0, 1, 0, 1), ColourValue(0, 0, 0, 1), 0)\n"
        "walked = material:GetTechnique(0):GetPass(0):GetNumTextureUnitStates()\n"
        "local node = gapi:NodeAddAsChild('ScriptNode', 'SceneRoot')\n"
        "local cube = gapi:MeshInstanceAdd('ScriptCubeInstance', 'ScriptCube')\n"
        "cube:SetMaterialName('Scripted/Tint')\n"
        "node:AttachMeshInstance(cube)\n"
        "node:SetPosition(ahead)\n");
    EXPECT_EQ("1", lua.Evaluate("walked"));

    // The project's text, placed, coloured and captioned, its panel added
    // to the project's overlay, which is shown.
    Run("local text = gapi:GetOverlayTextAreaElement('ProjectText', false)\n"
        "text:SetPosition(10, 10)\n"
        "text:SetDimensions(300, 100)\n"
        "text:SetColour(ColourValue(1, 0, 0, 1))\n"
        "text:SetCaption('Script')\n"
        "local hud = gapi:OverlayGet('ScriptHud')\n"
        "hud:Add2dElement(gapi:GetOverlayContainer('ProjectPanel', false))\n"
        "hud:Show()\n");

    // A render texture whose viewport clears to blue.
    Run("local target = gapi:RenderTextureCreate('ScriptCanvas', 16, 16, Torvane.GTT_2D, 12)\n"
        "local viewport = target:AddViewport(gapi:CameraAdd('ScriptCanvasCamera'), 0, 0, 0, 1, 1)\n"
        "viewport:SetBackgroundColour(ColourValue(0, 0, 1, 1))\n"
        "viewport:SetClearEveryFrame(true)\n");

    ASSERT_TRUE(RenderFrames(2));
    EXPECT_GT(PixelsOf(green), 200) << "the scripted material paints the cube";
    EXPECT_GT(PixelsOf(red), 30) << "the scripted text is drawn";
    std::vector<std::uint8_t> pixels(16 * 16 * 4);
    facade->TextureGet("ScriptCanvas")->ReadPixelData(pixels.data(), pixels.size(), 0, 0);
    EXPECT_EQ(std::vector<std::uint8_t>({255, 0, 0}), std::vector<std::uint8_t>(pixels.begin(), pixels.begin() + 3))
        << "the render texture holds its viewport's blue (bytes B, G, R)";
}


// ---- GPU records from scripts -------------------------------------------------
// A script holds the records of a drawn program's constants: where each
// constant lies in its parameter set's buffers, and where the renderer
// writes an auto constant every frame. Moved or grown past the buffer, the
// next write by name or the next frame would land outside it.

const char* const kRecordsVertexSource =
    "#version 120\n"
    "uniform mat4 worldviewproj_matrix;\n"
    "uniform vec4 tint;\n"
    "uniform int count;\n"
    "varying vec4 colour;\n"
    "void main()\n"
    "{\n"
    "    colour = tint + vec4(float(count));\n"
    "    gl_Position = worldviewproj_matrix * gl_Vertex;\n"
    "}\n";

const char* const kRecordsFragmentSource =
    "#version 120\n"
    "varying vec4 colour;\n"
    "void main() { gl_FragColor = colour; }\n";

/// The engine's own scripting set-up over the running application (API
/// object, "Lua" process factory, process, interpretor, scripting object,
/// the graphics interface published as `gapi`): each script runs as a text
/// event of the object, whose failure the engine logs naming the event.
class ScriptedGpuRecordsGlTest : public ScriptedGraphicsGlTest
{
protected:
    ScriptedGpuRecordsGlTest() : api(&processes, &section), factory(&api) {}

    void AfterSetup() override
    {
        ScriptedGraphicsGlTest::AfterSetup();
        Quillex::CEngineInterfaces published;
        published.graphics = facade.get();
        Quillex::CTorvaneAPIApplication::SetInterfaces(published);
        api.RegisterProcessFactory(&factory);
        engineInterpretor = api.ProcessAdd("P", "Lua")->InterpretorAdd("I", "LuaBind");
        object = engineInterpretor->ObjectAdd("Records", "Default");
        lua_State* state = static_cast<TorvaneApi::CLUABindInterpretor*>(engineInterpretor)->GetLuaState();
        const Ogre::Vector3 ahead = Camera()->getDerivedPosition() + Camera()->getDerivedDirection() * 6.0f;
        luabind::globals(state)["ahead"] = TorvaneMath::CVector3(ahead.x, ahead.y, ahead.z);
        luabind::globals(state)["vertexSource"] = std::string(kRecordsVertexSource);
        luabind::globals(state)["fragmentSource"] = std::string(kRecordsFragmentSource);
        luabind::globals(state)["worldViewProj"] = int(Ogre::GpuProgramParameters::ACT_WORLDVIEWPROJ_MATRIX);
        luabind::globals(state)["lightColours"] = int(Ogre::GpuProgramParameters::ACT_LIGHT_DIFFUSE_COLOUR_ARRAY);
    }

    /// The scripts' objects go before the application's.
    void TearDown() override
    {
        api.ProcessRemoveAll();
        Quillex::CTorvaneAPIApplication::SetInterfaces(Quillex::CEngineInterfaces());
        ScriptedGraphicsGlTest::TearDown();
    }

    /// Runs `script` as the event `name` of the object; what it logged.
    std::string RunEvent(const char* name, const std::string& script, bool& ranCleanly)
    {
        const std::size_t before = lua.log.Text().size();
        TorvaneApi::IScriptingEvent* event = object->EventAdd(name, "LUAText");
        static_cast<TorvaneApi::IScriptingEventText*>(event)->SetScriptingText(script);
        event->Execute(nullptr);
        ranCleanly = event->IsActive();
        object->EventRemove(name);
        return lua.log.Text().substr(before);
    }

    /// The text of the engine interpretor's global `name` (empty when it holds none).
    std::string EngineText(const char* name)
    {
        lua_State* state = static_cast<TorvaneApi::CLUABindInterpretor*>(engineInterpretor)->GetLuaState();
        const luabind::object value = luabind::globals(state)[name];
        return luabind::type(value) == LUA_TSTRING ? luabind::object_cast<std::string>(value) : std::string();
    }

    /// Runs `script` as an event that must run cleanly.
    void RunCleanly(const std::string& script)
    {
        bool ranCleanly = false;
        const std::string logged = RunEvent("Step", script, ranCleanly);
        ASSERT_TRUE(ranCleanly) << script << "\n" << logged;
    }

    Core::Os::CCriticalSection section;
    TorvaneApi::ScriptingProcesses processes;
    TorvaneApi::CScriptingAPIInterface api;
    TorvaneApi::CLUAProcessFactory factory;
    TorvaneApi::IScriptingInterpretor* engineInterpretor = nullptr;
    TorvaneApi::IScriptingObject* object = nullptr;
};

/// A script that moves or grows a record past its buffer, the entry whose
/// refusal the log must name, and the script that then writes where the
/// record points (for an auto constant: the next frame does).
struct SRecordRow
{
    const char* what;
    const char* script;
    const char* refusedEntry;
    const char* write;
};

TEST_F(ScriptedGpuRecordsGlTest, RecordsMovedPastTheirBuffersAreRefusedAndTheFramesGoOn)
{
    // A cube drawn with the program, its colour the constants' sum.
    RunCleanly(
        "gapi:GpuProgramLoadFromString('Records.vert', 'General', vertexSource, Torvane.GGPT_VERTEX_PROGRAM, 'glsl')\n"
        "gapi:GpuProgramLoadFromString('Records.frag', 'General', fragmentSource, Torvane.GGPT_FRAGMENT_PROGRAM, 'glsl')\n"
        "local material = gapi:MaterialAdd('Scripted/Records', 'General')\n"
        "local technique = material:GetNumTechniques() > 0 and material:GetTechnique(0) or material:CreateTechnique()\n"
        "local pass = technique:GetNumPasses() > 0 and technique:GetPass(0) or technique:CreatePass()\n"
        "pass:SetVertexProgram('Records.vert')\n"
        "pass:SetFragmentProgram('Records.frag')\n"
        "params = pass:GetVertexProgramParameters()\n"
        "params:SetNamedAutoConstant('worldviewproj_matrix', worldViewProj, 0)\n"
        "params:SetNamedConstant('tint', Vector4(1, 0, 0, 1))\n"
        "params:SetNamedConstant('count', 0)\n"
        "records = { tint = params:GetConstantDefinition('tint'), count = params:GetConstantDefinition('count'),\n"
        "            matrix = params:FindAutoConstantEntry('worldviewproj_matrix'),\n"
        "            floats = #params:GetFloatConstantList(), ints = #params:GetIntConstantList() }\n"
        "local node = gapi:NodeAddAsChild('RecordsNode', 'SceneRoot')\n"
        "local cube = gapi:MeshInstanceAdd('RecordsCube', 'ScriptCube')\n"
        "cube:SetMaterialName('Scripted/Records')\n"
        "node:AttachMeshInstance(cube)\n"
        "node:SetPosition(ahead)\n");
    ASSERT_TRUE(RenderFrames(2));
    ASSERT_GT(PixelsOf(Ogre::ColourValue(1, 0, 0)), 200) << "the program draws the cube";
    const char* const shownRecords =
        "shown = table.concat({ records.tint:GetPhysicalIndex(), records.tint:GetElementSize(),\n"
        "    records.tint:GetArraySize(), records.count:GetPhysicalIndex(), records.matrix:GetPhysicalIndex(),\n"
        "    records.matrix:GetElementCount(), records.matrix:GetAutoConstantType(), params:GetAutoConstantCount() },\n"
        "    ' ')";
    RunCleanly(shownRecords);
    const std::string before = EngineText("shown");

    const char* const writeTint = "params:SetNamedConstant('tint', Vector4(0, 1, 0, 1))";
    const char* const nextFrame = "frames = (frames or 0) + 1";
    static const SRecordRow rows[] = {
        { "a float constant just past the float buffer", "records.tint:SetPhysicalIndex(records.floats - 3)",
          "IGPUConstantDefinition:SetPhysicalIndex", writeTint },
        { "a float constant at the largest place", "records.tint:SetPhysicalIndex(4294967295)",
          "IGPUConstantDefinition:SetPhysicalIndex", writeTint },
        { "a float constant's elements grown past the buffer", "records.tint:SetElementSize(records.floats)",
          "IGPUConstantDefinition:SetElementSize", writeTint },
        { "a float constant's array wrapping to nothing in 32 bits", "records.tint:SetArraySize(1073741824)",
          "IGPUConstantDefinition:SetArraySize", writeTint },
        { "an int constant just past the int buffer", "records.count:SetPhysicalIndex(records.ints)",
          "IGPUConstantDefinition:SetPhysicalIndex", "params:SetNamedConstant('count', 0)" },
        { "the matrix filled just past the float buffer", "records.matrix:SetPhysicalIndex(records.floats - 15)",
          "IGPUAutoConstantEntry:SetPhysicalIndex", nextFrame },
        { "the matrix's place wrapping to 0 in 32 bits", "records.matrix:SetPhysicalIndex(4294967295 - 15)",
          "IGPUAutoConstantEntry:SetPhysicalIndex", nextFrame },
        { "the matrix filling the most elements", "records.matrix:SetElementCount(4294967295)",
          "IGPUAutoConstantEntry:SetElementCount", nextFrame },
        // A light array's extra data is its count of lights, each written every frame.
        { "the tint bound to as many lights as the float buffer has floats",
          "params:SetNamedAutoConstant('tint', lightColours, records.floats)",
          "IGPUProgramParameters:SetNamedAutoConstant", writeTint },
        { "the matrix's extra data turned into a count of lights wrapping to nothing in 32 bits",
          "records.matrix:SetAdditionalDataAsInt(1073741824)\nrecords.matrix:SetAutoConstantType(lightColours)",
          "IGPUAutoConstantEntry:SetAutoConstantType", nextFrame },
    };
    for (const SRecordRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        bool ranCleanly = true;
        const std::string logged = RunEvent("Row", row.script, ranCleanly);
        EXPECT_FALSE(ranCleanly);
        EXPECT_NE(std::string::npos, logged.find(std::string(row.refusedEntry) + "() threw an exception")) << logged;
        EXPECT_NE(std::string::npos, logged.find("'Row'")) << logged;
        // The interpretor runs the next script: the write where the record still points.
        RunCleanly(row.write);
        ASSERT_TRUE(RenderFrames(1));
    }
    RunCleanly(shownRecords);
    EXPECT_EQ(before, EngineText("shown"));
    EXPECT_GT(PixelsOf(Ogre::ColourValue(0, 1, 0)), 200) << "the written tint reaches the frames";
}
}
