// The render-resource component kinds: each factory makes its kind, the
// common rows act the same in every kind, "Object" links by name through
// the graphics module, the material chain links top down, links end with
// their resources, and the kinds publish and show what they link.

#include "tests/logic/components/ResourceComponentFixture.h"

#include "logic/EventHandlerBlueprint.h"
#include "tests/support/MemoryLog.h"
#include "logic/components/MaterialComponents.h"
#include "logic/components/OverlayComponents.h"
#include "logic/components/RenderTargetComponents.h"
#include "logic/components/TextureComponents.h"
#include "logic/module/Axilane.h"

#include <Core/Log.h>
#include <TorvaneApi/EventHandler.h>

#include <functional>
#include <list>

namespace
{

using namespace ResourceComponentTests;
using SceneComponentTests::ExpectFailure;
using TorvaneApi::IComponent;

// One row for each component kind. The tests loop over the table, so a kind added to it is covered
// by all the checks that apply to every kind.
struct ResourceKind
{
    // Picks the factory in Make and is also the text the "Type" row must read.
    const char* typeName;
    const char* className;    ///< the class a "Property not found" names
    // Compared literally with the file name in the exception. It cannot be derived from the type
    // name: "GPUProgram" reports ComponentGpuProgram.cpp, with different capitals.
    const char* sourceFile;   ///< the file it names
    bool placeable;           ///< shows "Placeable" as its flag
};

const ResourceKind kResourceKinds[] = {
    {"Material", "CComponentMaterial", ".\\ComponentMaterial.cpp", false},
    {"Technique", "CComponentTechnique", ".\\ComponentTechnique.cpp", false},
    {"Pass", "CComponentPass", ".\\ComponentPass.cpp", false},
    {"TextureUnitState", "CComponentTextureUnitState", ".\\ComponentTextureUnitState.cpp", false},
    {"Texture", "CComponentTexture", ".\\ComponentTexture.cpp", false},
    {"Image", "CComponentImage", ".\\ComponentImage.cpp", false},
    {"GPUProgram", "CComponentGPUProgram", ".\\ComponentGpuProgram.cpp", false},
    {"GPUHighLevelProgram", "CComponentGPUHighLevelProgram", ".\\ComponentGPUHighLevelProgram.cpp", false},
    {"Compositor", "CComponentCompositor", ".\\ComponentCompositor.cpp", false},
    {"Overlay", "CComponentOverlay", ".\\ComponentOverlay.cpp", true},
    {"OverlayPanelElement", "CComponentOverlayPanelElement", ".\\ComponentOverlayPanelElement.cpp", true},
    {"OverlayTextAreaElement", "CComponentOverlayTextAreaElement", ".\\ComponentOverlayTextAreaElement.cpp", true},
    {"RenderTexture", "CComponentRenderTexture", ".\\ComponentRenderTexture.cpp", false},
    {"RenderWindow", "CComponentRenderWindow", ".\\ComponentRenderWindow.cpp", false},
};

/// One write of a common row and what reading the row gives afterwards.
struct ResourceRowCase
{
    // A row may occur several times in the table, since each entry is tried on a component of its
    // own.
    const char* row;
    const char* written;
    // For the timeout this is the value as a signed 16-bit number: 40000 - 65536 = -25536, and
    // 65537 - 65536 = 1. Where a write is ignored it is the value from before, such as
    // "component", the name the component already had.
    const char* read;
};

// Read-only linked rows are written all the same; flags take only "True";
// the update timeout keeps the low 16 bits of what atoi reads; rows shown
// from the component's state ignore writes.
const ResourceRowCase kCommonRows[] = {
    {"Locked", "True", "True"},
    {"Locked", "true", "False"},
    {"Persistent", "True", "True"},
    {"Persistent", "1", "False"},
    {"Accept_keyboard_input", "True", "True"},
    {"Accept_mouse_input", "True", "True"},
    {"Accept_joystick_input", "TRUE", "False"},
    {"Exact_execution_timeout", "True", "True"},
    {"Update_timeout", "40000", "-25536"},
    {"Update_timeout", "65537", "1"},
    {"Update_timeout", "abc", "0"},
    {"Name", "other", "component"},
    {"Type_ID", "7", "0"},
    {"Parent_actor", "Ship", ""},
    {"Automatic_update", "False", "True"},
    {"Scripting_object", "Brain", ""},
    {"Description", "A sign", "A sign"},
    {"Object", "", ""},
};

// Registers no resources, so any look-up by name in these tests would throw.
class ResourceKindsTest : public CResourceComponentTest
{
};

// Checks the state of a component before anything is linked, which the other tests of this file
// take as their starting point.
TEST_F(ResourceKindsTest, EachFactoryMakesItsKindUnlinkedAndVisible)
{
    for (const ResourceKind& kind : kResourceKinds)
    {
        SCOPED_TRACE(kind.typeName);
        IComponent& component = Make(kind.typeName);
        // The cast goes to the concrete class CComponent, not to the interface, so null means that
        // the kind does not derive from it.
        EXPECT_EQ(dynamic_cast<Axilane::CComponent*>(&component), nullptr) << "a plain component";
        EXPECT_EQ(component.GetPropertyValue("Type"), kind.typeName);
        EXPECT_EQ(component.GetPropertyValue("Object"), "");
        EXPECT_EQ(component.GetWrappedObject(), nullptr);
        EXPECT_TRUE(component.GetVisible());
        const Core::CCoreProperty* object = component.GetProperty("Object");
        // Fatal, because the pointer is used next. A failure here ends the whole test, so the
        // kinds after it in the table are not tried.
        ASSERT_NE(object, nullptr);
        // The row is marked read-only even though writing it is how a link by name is made; the
        // flag does not stop SetPropertyValue.
        EXPECT_TRUE(object->GetLinked());
        EXPECT_TRUE(object->GetReadonly());

        std::list<TorvaneApi::CComponentMessage> messages;
        component.GetDiagnostics(messages);
        // Guards the calls of front(), which are undefined on an empty list.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages.front().type, 2);
        EXPECT_EQ(messages.front().text, "No component object attached");
    }
}

// Makes a new component for every pair of kind and row, 14 x 18 = 252 in all, so that no write can
// influence the reading of another row.
TEST_F(ResourceKindsTest, CommonRowsActTheSameInEveryKind)
{
    for (const ResourceKind& kind : kResourceKinds)
        for (const ResourceRowCase& row : kCommonRows)
        {
            SCOPED_TRACE(std::string(kind.typeName) + " " + row.row + " = '" + row.written + "'");
            IComponent& component = Make(kind.typeName);
            component.SetPropertyValue(row.row, row.written);
            EXPECT_EQ(component.GetPropertyValue(row.row), row.read);
        }
    // The count is taken over the whole loop, which includes writing an empty "Object" in every
    // kind. The fake counts a look-up before it searches, so even a failed one would show.
    EXPECT_EQ(resources.resourceLookups, 0) << "an empty link text looks nothing up";
}

// The row exists in every kind, but only the kinds marked placeable take the write. In the others
// the flag stays false and the text stays what it was.
TEST_F(ResourceKindsTest, OnlyOverlayKindsKeepThePlaceableFlag)
{
    for (const ResourceKind& kind : kResourceKinds)
    {
        SCOPED_TRACE(kind.typeName);
        IComponent& component = Make(kind.typeName);
        // Read first because the test does not prescribe what the row shows in a kind that ignores
        // the flag, just that writing leaves it alone.
        const std::string before = component.GetPropertyValue("Placeable");
        component.SetPropertyValue("Placeable", "True");
        EXPECT_EQ(component.GetPlaceable(), kind.placeable);
        EXPECT_EQ(component.GetPropertyValue("Placeable"), kind.placeable ? "True" : before);
        // For an overlay kind this clears the flag set above, since the lower-case text does not
        // count as "True"; for the others it was false all along.
        component.SetPropertyValue("Placeable", "true");
        EXPECT_FALSE(component.GetPlaceable());
    }
}

// An unknown name and an index out of range must fail alike, for writing and for reading.
TEST_F(ResourceKindsTest, UnknownPropertiesNameTheKindAndItsFile)
{
    for (const ResourceKind& kind : kResourceKinds)
    {
        SCOPED_TRACE(kind.typeName);
        IComponent& component = Make(kind.typeName);
        const std::string className = kind.className;
        // The order matters: the two writes come first, and the check below takes calls 0 and 1
        // for SetPropertyValue and calls 2 and 3 for GetPropertyValue. The lambdas refer to this
        // round's component and are not kept beyond it.
        const std::function<void()> calls[] = {
            [&] { component.SetPropertyValue("Colour", "Red"); },
            [&] { component.SetPropertyValue(1000, "Red"); },
            [&] { component.GetPropertyValue("Colour"); },
            [&] { component.GetPropertyValue(1000); },
        };
        for (int call = 0; call < 4; ++call)
        {
            // Caught by hand because the function and file named by the exception are checked as
            // well as its code and text.
            try
            {
                calls[call]();
                // Records the failure without leaving the loop, so the remaining calls are still
                // tried.
                ADD_FAILURE() << "call " << call << " did not fail";
            }
            catch (const Core::CCoreException& failure)
            {
                EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
                EXPECT_EQ(failure.GetDescription(), "Property not found");
                EXPECT_EQ(failure.GetSourceFunction(),
                          className + (call < 2 ? "::SetPropertyValue" : "::GetPropertyValue"));
                EXPECT_EQ(failure.GetSourceFile(), kind.sourceFile);
            }
        }
    }
}

// ---- links by name ------------------------------------------------------------------

class ResourceLinksTest : public CResourceComponentTest
{
protected:
    // Makes every double known to the graphics fake. That fake has a single map for all families,
    // so the names must differ across families too: a second resource of the same name would
    // replace the first.
    void SetUp() override
    {
        CResourceComponentTest::SetUp();
        // The element type is spelled out because the doubles are of different classes, and a
        // braced list of mixed pointers has no type of its own.
        for (Core::CBase* resource : std::initializer_list<Core::CBase*>{
                 &rock, &moss, &bark, &leaf, &sky, &sea, &glow, &fade, &hud, &menu, &panel, &frame, &caption, &score,
                 &mirror, &portal, &main, &side})
            resources.Add(*resource);
    }

    // SetComponentObject is called on the concrete class, whereas the shared link check works with
    // any component; this wraps the cast to `Kind`. If a case names the wrong kind, the reference
    // cast throws std::bad_cast.
    template <class Kind>
    static std::function<void(IComponent&)> Unlink()
    {
        return [](IComponent& c) { dynamic_cast<Kind&>(c).SetComponentObject(nullptr); };
    }

    // The doubles come in pairs of one family, so that a case can move a link from one to the
    // other. They belong to the fixture; the graphics fake stores just their addresses.
    FakeMaterial rock{"Rock"}, moss{"Moss"};
    FakeTexture bark{"bark.png"}, leaf{"leaf.png"};
    FakeImage sky{"sky.png"}, sea{"sea.png"};
    FakeProgram glow{"Glow"}, fade{"Fade"};
    FakeOverlay hud{"Hud"}, menu{"Menu"};
    FakePanel panel{"Panel"}, frame{"Frame"};
    FakeTextArea caption{"Caption"}, score{"Score"};
    FakeRenderTexture mirror{"Mirror"}, portal{"Portal"};
    FakeRenderWindow main{"Main"}, side{"Side"};
};

// Covers the kinds whose "Object" is looked up directly in the graphics module under a common
// pattern. Programs and the compositor have tests of their own below, and techniques, passes and
// units are found through their parents instead.
TEST_F(ResourceLinksTest, ObjectLinksByNameAndKeepsItsLinkOnEmptyTextOrFailure)
{
    using namespace Axilane;
    // Each case holds the type, two resources, the text of a failed look-up and the way to unlink.
    // Some of the texts quote the name asked for, so they depend on the check using "Nowhere" as
    // its unknown name.
    const SceneComponentTests::CNamedLinkCase cases[] = {
        {"Material", &rock, &moss, "Specified material doesnt exist", Unlink<CComponentMaterial>()},
        {"Texture", &bark, &leaf, "Texture Nowhere cannot be found!", Unlink<CComponentTexture>()},
        {"Image", &sky, &sea, "Image with the supplied name cannot be found", Unlink<CComponentImage>()},
        {"Overlay", &hud, &menu, "No overlay with the specified name registered to the system",
         Unlink<CComponentOverlay>()},
        {"OverlayPanelElement", &panel, &frame, "Cannot locate an element called Nowhere",
         Unlink<CComponentOverlayPanelElement>()},
        {"OverlayTextAreaElement", &caption, &score, "Cannot locate an element called Nowhere",
         Unlink<CComponentOverlayTextAreaElement>()},
        {"RenderTexture", &mirror, &portal, "Render texture with the specified name not found",
         Unlink<CComponentRenderTexture>()},
        {"RenderWindow", &main, &side, "Render window with the specified name not found",
         Unlink<CComponentRenderWindow>()},
    };
    for (const SceneComponentTests::CNamedLinkCase& link : cases)
        ExpectNamedLink(link);
    // Elements are looked up among the live elements, never the templates.
    EXPECT_EQ(resources.templates, std::vector<bool>(resources.templates.size(), false));
}

// The two kinds are separate components for one and the same resource, and both may hold it at
// once.
TEST_F(ResourceLinksTest, BothProgramKindsLinkTheSameProgramPreferringHighLevel)
{
    auto& program = Make<Axilane::CComponentGPUProgram>("GPUProgram");
    auto& highLevel = Make<Axilane::CComponentGPUHighLevelProgram>("GPUHighLevelProgram");
    program.SetPropertyValue("Object", "Glow");
    highLevel.SetPropertyValue("Object", "Glow");
    EXPECT_EQ(program.GetComponentObject(), &glow);
    EXPECT_EQ(highLevel.GetComponentObject(), &glow);
    // Checked before the failing write below, because the fake notes the preference before it
    // searches and a third entry would appear.
    EXPECT_EQ(resources.preferences, (std::vector<bool>{true, true}));

    // The program look-up fails with another code than the other families: the fake throws 6 here
    // and 5 elsewhere.
    ExpectFailure([&] { highLevel.SetPropertyValue("Object", "Nowhere"); }, Core::CCoreException::E_ALREADY_EXISTS,
                  "There is no shader with the specified name");
    EXPECT_EQ(highLevel.GetPropertyValue("Object"), "Glow");
}

// For a compositor the "Object" row shows the link but does not make one; a link comes from
// SetComponentObject.
TEST_F(ResourceLinksTest, CompositorNamesOnlyWhatItWasGiven)
{
    FakeCompositor bloom("Bloom");
    // Registered so that a look-up would succeed. The empty text read below then shows that none
    // was made, and the count at the end confirms it.
    resources.Add(bloom);
    auto& compositor = Make<Axilane::CComponentCompositor>("Compositor");
    compositor.SetPropertyValue("Object", "Bloom");
    EXPECT_EQ(compositor.GetPropertyValue("Object"), "");
    compositor.SetComponentObject(&bloom);
    compositor.SetPropertyValue("Object", "Other");
    EXPECT_EQ(compositor.GetPropertyValue("Object"), "Bloom");
    EXPECT_EQ(resources.resourceLookups, 0);
}

// Covers a component that has a link and one that has none: the first keeps Rock, the second stays
// empty, and each write leaves one warning instead of throwing.
TEST_F(ResourceLinksTest, WithoutGraphicsModuleLinksStayAndAWarningSaysSo)
{
    TestSupport::CMemoryLog log;
    Core::ILog* previousLog = Axilane::axilaneLog;
    Axilane::axilaneLog = &log;
    auto& material = Make<Axilane::CComponentMaterial>("Material", "Skin");
    auto& technique = Make<Axilane::CComponentTechnique>("Technique");
    material.SetPropertyValue("Object", "Rock");
    // Removed after Rock is linked, so that the following writes are the ones that find no module.
    manager->SetGraphicsInterface(nullptr);
    material.SetPropertyValue("Object", "Moss");
    technique.SetPropertyValue("Material", "Moss");
    // Module and log are restored before the checks, since a failing ASSERT_EQ returns at once and
    // would leave the global pointing at the destroyed local log.
    manager->SetGraphicsInterface(&resources);
    Axilane::axilaneLog = previousLog;

    EXPECT_EQ(material.GetComponentObject(), &rock);
    EXPECT_EQ(technique.GetPropertyValue("Material"), "");
    // Two lines for three writes: linking Rock while the module was present logs nothing. The
    // order of the lines is that of the failing writes, material first.
    ASSERT_EQ(log.Lines().size(), 2u) << log.Text();
    EXPECT_EQ(log.Lines()[0].second, Core::LMT_WARNING);
    EXPECT_NE(log.Lines()[0].first.find("'Skin' keeps its \"Object\" link"), std::string::npos) << log.Text();
    EXPECT_NE(log.Lines()[1].first.find("\"Material\" link"), std::string::npos) << log.Text();
}

// ---- the material chain ---------------------------------------------------------------

/// One write in a chain case: the row, the text, and the failure code it
/// throws (0: none).
struct ChainStep
{
    // A link row of the component, either a parent such as "Material" or the "Object" itself.
    const char* row;
    const char* value;
    // The 5 used in the table is the code the graphics fake throws for an unknown material, render
    // texture or render window. A child its parent lacks gives null instead, so such a step has 0
    // here.
    int failure;
};

/// A sequence of writes on a new component and what its link rows read after.
struct ChainCase
{
    const char* name;
    const char* typeName;
    // Applied in order to one component. The order is the point of most cases, since a row is
    // resolved against the parent linked at that moment.
    std::vector<ChainStep> steps;
    // Holds the rows worth checking; a row left out is not tested.
    std::vector<std::pair<const char*, const char*>> reads;
};

// Adds a tree below two of the materials. Techniques, passes and units are not registered with the
// graphics fake, so they can be reached only through their parents.
class ResourceChainTest : public ResourceLinksTest
{
protected:
    // Builds Rock > Lit > Base > Diffuse, with Flat beside Lit and Shine beside Base, and Moss >
    // Wet. The references stay valid while siblings are added, because each child is allocated on
    // its own and owned by its parent.
    void SetUp() override
    {
        ResourceLinksTest::SetUp();
        FakeTechnique& lit = rock.Add<FakeTechnique>("Lit");
        rock.Add<FakeTechnique>("Flat");
        moss.Add<FakeTechnique>("Wet");
        FakePass& base = lit.Add<FakePass>("Base");
        lit.Add<FakePass>("Shine");
        base.Add<FakeTextureUnit>("Diffuse");
    }
};

// A write looks in the parent linked at that time and touches no row below it. With Rock and Lit
// linked, writing Moss reads Moss and Lit, although Moss has just Wet; the next "Object" is then
// searched in Moss. A missing child unlinks, while an unknown material throws and the old link
// stays.
TEST_F(ResourceChainTest, LinksResolveTopDownAndNeverReresolveBelow)
{
    const ChainCase cases[] = {
        {"a technique before its material is ignored",
         "Technique",
         {{"Object", "Lit", 0}, {"Material", "Rock", 0}},
         {{"Material", "Rock"}, {"Object", ""}}},
        {"a technique is found in its material",
         "Technique",
         {{"Material", "Rock", 0}, {"Object", "Lit", 0}},
         {{"Material", "Rock"}, {"Object", "Lit"}}},
        {"another material keeps the technique",
         "Technique",
         {{"Material", "Rock", 0}, {"Object", "Lit", 0}, {"Material", "Moss", 0}},
         {{"Material", "Moss"}, {"Object", "Lit"}}},
        {"a later technique is found in the material linked then",
         "Technique",
         {{"Material", "Rock", 0}, {"Object", "Lit", 0}, {"Material", "Moss", 0}, {"Object", "Wet", 0}},
         {{"Material", "Moss"}, {"Object", "Wet"}}},
        {"a name the material lacks unlinks",
         "Technique",
         {{"Material", "Rock", 0}, {"Object", "Lit", 0}, {"Object", "Dull", 0}},
         {{"Object", ""}}},
        {"an unknown material fails and keeps the link",
         "Technique",
         {{"Material", "Rock", 0}, {"Material", "Nowhere", 5}},
         {{"Material", "Rock"}}},
        {"a pass before its technique is ignored",
         "Pass",
         {{"Material", "Rock", 0}, {"Object", "Base", 0}, {"Technique", "Lit", 0}},
         {{"Material", "Rock"}, {"Technique", "Lit"}, {"Object", ""}}},
        {"a pass is found in its technique",
         "Pass",
         {{"Material", "Rock", 0}, {"Technique", "Lit", 0}, {"Object", "Shine", 0}},
         {{"Material", "Rock"}, {"Technique", "Lit"}, {"Object", "Shine"}}},
        {"a technique before the material is ignored",
         "Pass",
         {{"Technique", "Lit", 0}, {"Object", "Base", 0}},
         {{"Technique", ""}, {"Object", ""}}},
        {"a unit's pass without its technique is ignored",
         "TextureUnitState",
         {{"Material", "Rock", 0}, {"Pass", "Base", 0}},
         {{"Material", "Rock"}, {"Technique", ""}, {"Pass", ""}}},
        {"a unit is found down the whole chain",
         "TextureUnitState",
         {{"Material", "Rock", 0}, {"Technique", "Lit", 0}, {"Pass", "Base", 0}, {"Object", "Diffuse", 0}},
         {{"Material", "Rock"}, {"Technique", "Lit"}, {"Pass", "Base"}, {"Object", "Diffuse"}}},
        {"a render window's name is no render texture",
         "RenderTexture",
         {{"Object", "Mirror", 0}, {"Object", "Main", 5}},
         {{"Object", "Mirror"}}},
        {"a render texture's name is no render window",
         "RenderWindow",
         {{"Object", "Main", 0}, {"Object", "Mirror", 5}},
         {{"Object", "Main"}}},
    };
    for (const ChainCase& chain : cases)
    {
        SCOPED_TRACE(chain.name);
        // A new component for each case, so the first step starts with every link empty.
        IComponent& component = Make(chain.typeName);
        for (const ChainStep& step : chain.steps)
        {
            if (step.failure == 0)
                component.SetPropertyValue(step.row, step.value);
            else
                ExpectFailure([&] { component.SetPropertyValue(step.row, step.value); }, step.failure, "");
        }
        for (const auto& read : chain.reads)
            EXPECT_EQ(component.GetPropertyValue(read.first), read.second) << read.first;
    }
}

// Linking by object works upwards where linking by name works downwards: the unit Diffuse leads to
// Base, Lit and Rock through GetParent, without a name being written.
TEST_F(ResourceChainTest, SetComponentObjectTakesTheParentsAndNullClearsThem)
{
    // The downcast holds because SetUp made these children as FakeTechnique and FakePass.
    FakeTechnique& lit = static_cast<FakeTechnique&>(*rock.GetTechnique("Lit"));
    FakePass& base = static_cast<FakePass&>(*lit.GetPass("Base"));
    auto& unit = Make<Axilane::CComponentTextureUnitState>("TextureUnitState");
    auto& pass = Make<Axilane::CComponentPass>("Pass");
    auto& technique = Make<Axilane::CComponentTechnique>("Technique");
    unit.SetComponentObject(base.GetTextureUnitState("Diffuse"));
    pass.SetComponentObject(&base);
    technique.SetComponentObject(&lit);

    // Lists the link rows each kind has; a technique, for example, has no "Pass" row to read.
    const std::pair<IComponent*, std::vector<const char*>> linked[] = {
        {&unit, {"Material", "Technique", "Pass", "Object"}},
        {&pass, {"Material", "Technique", "Object"}},
        {&technique, {"Material", "Object"}},
    };
    // One table serves all three kinds because they share the same ancestors. "Object" differs
    // from kind to kind, so its entry is not compared; the loop checks that an object is wrapped
    // instead.
    const std::map<std::string, std::string> names = {
        {"Material", "Rock"}, {"Technique", "Lit"}, {"Pass", "Base"}, {"Object", ""}};
    for (const auto& component : linked)
    {
        SCOPED_TRACE(component.first->GetTypeName());
        for (const char* row : component.second)
        {
            if (std::string(row) != "Object")
            {
                EXPECT_EQ(component.first->GetPropertyValue(row), names.at(row)) << row;
            }
        }
        EXPECT_NE(component.first->GetWrappedObject(), nullptr);
    }

    // Nothing to read parents from: every link goes, and a later link by
    // name starts from the top again.
    unit.SetComponentObject(nullptr);
    pass.SetComponentObject(nullptr);
    technique.SetComponentObject(nullptr);
    for (const auto& component : linked)
        for (const char* row : component.second)
            EXPECT_EQ(component.first->GetPropertyValue(row), "") << component.first->GetTypeName() << " " << row;
    // The pass exists, but after the unlinking there is no technique to find it in, so the name is
    // ignored.
    unit.SetPropertyValue("Pass", "Base");
    EXPECT_EQ(unit.GetPropertyValue("Pass"), "");
}

// One component is linked by names and the other by object, as both ways must notice that a
// resource is gone. Otherwise they would keep pointers to destroyed objects.
TEST_F(ResourceChainTest, ARemovedResourceUnlinksEveryComponentThatHeldIt)
{
    auto& unit = Make<Axilane::CComponentTextureUnitState>("TextureUnitState");
    // Written from the top down; in another order the lower names would be ignored and the unit
    // would stay unlinked.
    for (const auto& row : std::vector<std::pair<const char*, const char*>>{
             {"Material", "Rock"}, {"Technique", "Lit"}, {"Pass", "Base"}, {"Object", "Diffuse"}})
        unit.SetPropertyValue(row.first, row.second);
    auto& pass = Make<Axilane::CComponentPass>("Pass");
    pass.SetComponentObject(rock.GetTechnique("Lit")->GetPass("Base"));

    // The technique goes with its passes and units, the material stays.
    rock.Drop("Lit");
    // Each link is judged separately: the rows of the destroyed technique and of what it owned
    // read empty, while "Material" still reads Rock.
    for (IComponent* component : std::initializer_list<IComponent*>{&unit, &pass})
    {
        SCOPED_TRACE(component->GetTypeName());
        EXPECT_EQ(component->GetWrappedObject(), nullptr);
        EXPECT_EQ(component->GetPropertyValue("Technique"), "");
        EXPECT_EQ(component->GetPropertyValue("Material"), "Rock");
        EXPECT_EQ(component->GetPropertyValue("Object"), "");
    }
    // Below a removed link the chain ignores names until it is linked again.
    unit.SetPropertyValue("Pass", "Base");
    EXPECT_EQ(unit.GetPropertyValue("Pass"), "");

    auto& overlay = Make<Axilane::CComponentOverlay>("Overlay");
    {
        // Lives just to the end of this block. The graphics fake goes on holding its address, so
        // nothing may look "Passing" up after that.
        FakeOverlay passing("Passing");
        resources.Add(passing);
        overlay.SetPropertyValue("Object", "Passing");
        EXPECT_EQ(overlay.GetPropertyValue("Object"), "Passing");
    }
    EXPECT_EQ(overlay.GetComponentObject(), nullptr);
    // With its overlay destroyed, the component must record the flag itself and not call Hide on
    // the object it had.
    overlay.SetVisible(false);
    EXPECT_FALSE(overlay.GetVisible());
}

// ---- visibility -------------------------------------------------------------------------

TEST_F(ResourceLinksTest, OverlayShowsAndHidesWithTheComponentOthersOnlyRecord)
{
    // The flag is already false when Hud is linked below, yet the calls recorded are one Hide and
    // one Show. Neither the earlier SetVisible nor the linking reaches the overlay, just the two
    // changes made while linked.
    auto& overlay = Make<Axilane::CComponentOverlay>("Overlay");
    overlay.SetVisible(false);
    EXPECT_FALSE(overlay.GetVisible()) << "unlinked, the flag is recorded";
    overlay.SetPropertyValue("Object", "Hud");
    overlay.SetVisible(false);
    EXPECT_FALSE(overlay.GetVisible());
    overlay.SetVisible(true);
    EXPECT_TRUE(overlay.GetVisible());
    EXPECT_EQ(hud.calls, (std::vector<std::string>{"Hide", "Show"}));

    // A render texture double throws from every operation: untouched.
    auto& texture = Make<Axilane::CComponentRenderTexture>("RenderTexture");
    texture.SetPropertyValue("Object", "Mirror");
    // If the component passed this on to the linked texture, the stub would throw and fail the
    // test.
    texture.SetVisible(false);
    EXPECT_FALSE(texture.GetVisible());
}

// ---- listeners and script globals ----------------------------------------------------

TEST_F(ResourceLinksTest, AHandlerHeldTwiceIsLetGoOnceThenAll)
{
    Axilane::CEventHandlerBlueprint blueprint(nullptr);
    TorvaneApi::IEventHandler* hit = blueprint.AddEventHandler("OnHit", 0, nullptr, -1, false);
    TorvaneApi::IEventHandler* stranger = blueprint.AddEventHandler("OnMiss", 0, nullptr, -1, false);
    IComponent& component = Make("Material");
    // Listening twice is not merged into one: both the component's list and the handler's targets
    // count two entries.
    component.ListenToHandler(hit);
    component.ListenToHandler(hit);
    EXPECT_EQ(hit->GetTargets().size(), 2u);

    // A handler the component never listened to leaves its list alone.
    component.StopListeningToHandler(stranger);
    EXPECT_EQ(component.GetListenedHandlers().size(), 2u);
    // Takes away one of the two entries on both sides, 2 to 1, so the component goes on hearing
    // the handler.
    component.StopListeningToHandler(hit);
    EXPECT_EQ(component.GetListenedHandlers().size(), 1u);
    EXPECT_EQ(hit->GetTargets().size(), 1u);
    component.StopListeningToAllHandlers();
    EXPECT_TRUE(component.GetListenedHandlers().empty());
    EXPECT_TRUE(hit->GetTargets().empty());
    // Runs on an empty list and must simply do nothing.
    component.StopListeningToAllHandlers();
}

/// Behaviors outlive the components: releasing a component tells its behaviors.
class ResourcePublishingTest : public ResourceLinksTest
{
protected:
    // Declared before `brain`, which takes its address; members are initialised in the order of
    // their declaration. Being fixture members, they all outlast the test body.
    LogicFakes::FakeScriptingInterpretor interpretor{"Lua"};
    LogicFakes::FakeScriptingObject brain{"Brain", &interpretor};
    LogicFakes::NamedBehavior steer{"Steer"}, fire{"Fire"}, dock{"Dock"};
};

TEST_F(ResourcePublishingTest, PublishingSetsParentObjectAndEachBehavior)
{

    // This component gets no scripting object, so it has no interpreter to publish to.
    Make("Material", "Loose").PublishScriptingVariables();
    EXPECT_TRUE(interpretor.globals.empty()) << "no scripting object, nothing published";

    IComponent& material = Make("Material", "Skin", &brain);
    material.SetPropertyValue("Object", "Rock");
    material.PublishScriptingVariables();
    // The recorder keeps the assignments in order, so the parent has to be set before the object.
    EXPECT_EQ(interpretor.globals, (std::vector<std::string>{"_parent=Skin", "_object=Rock"}));

    // The list grows with every publishing; without clearing it, the two entries from above would
    // come first.
    interpretor.globals.clear();
    // Behaviors are numbered from 0 in the order they are attached: Steer, Fire and Dock become
    // _a_behavior0 to _a_behavior2.
    for (LogicFakes::NamedBehavior* behavior : {&steer, &fire, &dock})
        material.AttachBehavior(behavior);
    material.PublishScriptingVariables();
    EXPECT_EQ(interpretor.globals, (std::vector<std::string>{"_parent=Skin", "_object=Rock", "_a_behavior0=Steer",
                                                             "_a_behavior1=Fire", "_a_behavior2=Dock"}));

    // The high-level program kind publishes as a plain component: no object.
    interpretor.globals.clear();
    IComponent& program = Make("GPUHighLevelProgram", "Shader", &brain);
    // Linked on purpose: the missing "_object" below is then due to the kind, not to an empty
    // link.
    program.SetPropertyValue("Object", "Glow");
    program.AttachBehavior(&steer);
    program.PublishScriptingVariables();
    EXPECT_EQ(interpretor.globals, (std::vector<std::string>{"_parent=Shader", "_a_behavior0=Steer"}));
}

}
