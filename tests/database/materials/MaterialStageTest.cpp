// The project's graphics materials (gmaterials.xml) on a GL window: whole
// material trees saved from the graphics API object and rebuilt on load,
// through the materials themselves or through the editor's material tool.

#include "tests/support/StageSerializer.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"

#include "tests/support/FacadeScene.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/RecordingEditor.h"

#include <Core/CoreProperty.h>
#include <Core/Log.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsResources.h>

#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreTechnique.h>
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

namespace
{

using TestSupport::ReadFile;
using TestSupport::WriteFile;
using namespace TorvaneApi;

/// The serializer interface with its run state open to the test.
using CStages = TestSupport::CStageSerializer;

/// The shape of a material tree: per technique, per pass, its unit count.
typedef std::vector<std::vector<unsigned int>> Shape;

// Walks the tree by index through the interface, so two shapes are equal only when techniques and
// passes match in number and order. The example tree gives {{0, 3}, {0, 3}}: two techniques, each
// with a first pass without units and a second with three.
Shape ShapeOf(IMaterial& material)
{
    Shape shape;
    for (unsigned short t = 0; t < material.GetNumTechniques(); ++t)
    {
        ITechnique& technique = *material.GetTechnique(t);
        // The entry is added before the passes are visited, so a technique without passes still
        // counts, as an empty list.
        shape.emplace_back();
        for (unsigned short p = 0; p < technique.GetNumPasses(); ++p)
            shape.back().push_back(technique.GetPass(p)->GetNumTextureUnitStates());
    }
    return shape;
}

// The whole log line of a failed material, with its inner spaces and line end, because the tests
// compare complete texts.
std::string MaterialLine(const std::string& name)
{
    return "Database - Reading material ' " + name + " ' failed. Graphics may not load correctly\n";
}

// Points the serializer at the same graphics object the tests build their materials in. Nothing
// clears the scene between a save and a load, so a load meets the materials it has to replace.
class MaterialStageTest : public TestSupport::FacadeSceneTest
{
protected:
    void AfterSetup() override
    {
        FacadeSceneTest::AfterSetup();
        Vaultane::SetDatabaseLog(&databaseLog);
        stages.paths.projectGraphics = folder;
        stages.modules.graphics = facade.get();
    }

    void TearDown() override
    {
        // The log is detached first: databaseLog is a member and dies with the fixture, while the
        // pointer set in AfterSetup would remain.
        Vaultane::SetDatabaseLog(nullptr);
        FacadeSceneTest::TearDown();
    }

    /// Runs the stage in one direction as the driver does, under the render section.
    void Run(bool load)
    {
        // The guard is a named local, so the section is held until Run returns; an unnamed one
        // would end with its own statement.
        CHeldGraphicsContext held(facade.get());
        stages.loading = load;
        stages.SerializeGraphicsMaterialsResources();
    }

    std::string File() const { return ReadFile(folder + "/gmaterials.xml"); }

    /// The example tree: two techniques of two passes each, the second
    /// pass with three texture units, and values on every level.
    IMaterial& MakeExample(const std::string& name, const std::string& group = "General")
    {
        IMaterial& material = *facade->MaterialAdd(name, group);
        // A material made without this call is left out of the file, as "Skipped" is in the first
        // test.
        material.SetSerializable(true);
        for (int t = 0; t < 2; ++t)
        {
            ITechnique& technique = *material.CreateTechnique();
            technique.SetPropertyValue("Scheme", "Scheme" + std::to_string(t));
            for (int p = 0; p < 2; ++p)
            {
                IPass& pass = *technique.CreatePass();
                // The formula gives 1, 2, 11 and 12, so each pass has its own value and a pass
                // rebuilt in the wrong place shows.
                pass.SetPropertyValue("Shininess", std::to_string(10 * t + p + 1));
                // The test on p stands in the loop condition: the first pass gets no unit, the
                // second gets Alias0 to Alias2.
                for (int u = 0; p == 1 && u < 3; ++u)
                    pass.CreateTextureUnitState()->SetPropertyValue("Texture_name_alias", "Alias" + std::to_string(u));
            }
        }
        return material;
    }

    // Both indexes must exist in the tree; nothing is checked here.
    IPass& PassOf(IMaterial& material, unsigned short technique, unsigned short pass)
    {
        return *material.GetTechnique(technique)->GetPass(pass);
    }

    TestSupport::CMemoryLog databaseLog;
    CStages stages;
};

TEST_F(MaterialStageTest, TheTreeComesBackInTheCustomGroupOnceHoweverOftenItLoads)
{
    IMaterial& saved = MakeExample("Tree");
    facade->MaterialAdd("Skipped", "General")->CreateTechnique();   // not serializable
    Run(false);
    const std::string file = File();
    EXPECT_EQ(std::string::npos, file.find("Skipped"));
    // Kept as the pass itself reports it after "12" was set, so the comparison after the load does
    // not depend on how the property writes a number. It is a copy, since the load rebuilds the
    // tree.
    const std::string shininess = PassOf(saved, 1, 1).GetPropertyValue("Shininess");
    saved.CreateTechnique();   // an edit the load undoes

    const Shape example = {{0, 3}, {0, 3}};
    // By the first round the material holds three techniques. A load that added to the tree
    // instead of replacing it would give five there, and more on the second round.
    for (int load = 0; load < 2; ++load)
    {
        Run(true);
        // Fetched again after each load, since the rebuilt material need not be the object that
        // was saved.
        IMaterial& loaded = *facade->MaterialGet("Tree");
        EXPECT_EQ(example, ShapeOf(loaded)) << "load " << load;
        // The material was made in "General", so this shows that the load puts it in another group
        // under the same name.
        EXPECT_EQ("Custom", Ogre::MaterialManager::getSingleton().getByName("Tree", "Custom")->getGroup());
        EXPECT_EQ("Scheme1", loaded.GetTechnique(1)->GetPropertyValue("Scheme"));
        EXPECT_EQ(shininess, PassOf(loaded, 1, 1).GetPropertyValue("Shininess"));
        EXPECT_EQ("Alias2", PassOf(loaded, 1, 1).GetTextureUnitState(2)->GetPropertyValue("Texture_name_alias"));
        EXPECT_TRUE(loaded.IsSerializable());
        // Compiled: its supported techniques are known.
        EXPECT_EQ(2, loaded.GetNumSupportedTechniques());
    }
    EXPECT_TRUE(databaseLog.Lines().empty()) << databaseLog.Text();
}

TEST_F(MaterialStageTest, EveryItemCarriesItsOwnInstancedAttributeAndEmptyCollectionsOnlyBelowTheMaterial)
{
    // A technique's collection without properties still gives its element.
    MakeExample("Tree").GetTechnique(0)->AddCollection("Notes");
    Run(false);
    TiXmlDocument document;
    document.Parse(File().c_str());
    ASSERT_NE(nullptr, document.RootElement());
    // The document owns its elements, so it has to stay in scope for as long as these pointers are
    // used.
    TiXmlElement* material = document.RootElement()->FirstChildElement("Material");
    ASSERT_NE(nullptr, material);
    EXPECT_STREQ("Tree", material->Attribute("Name"));
    ASSERT_NE(nullptr, material->Attribute("Category"));
    EXPECT_STREQ("False", material->Attribute("Instanced"));
    TiXmlElement* technique = material->FirstChildElement("Techniques")->FirstChildElement("Technique");
    // The second pass is taken because the first has no texture units to look at.
    TiXmlElement* pass = technique->FirstChildElement("Passes")->FirstChildElement("Pass")->NextSiblingElement("Pass");
    TiXmlElement* unit = pass->FirstChildElement("Texture_units")->FirstChildElement("Texture_unit");
    for (TiXmlElement* item : {technique, pass, unit})
    {
        EXPECT_STREQ("False", item->Attribute("Instanced")) << item->ValueStr();
        EXPECT_NE(nullptr, item->Attribute("Name")) << item->ValueStr();
    }
    // The two levels differ: the empty "Notes" of the technique is written as an element, while
    // the material has no "Generator" element.
    EXPECT_NE(nullptr, technique->FirstChildElement("Notes"));
    EXPECT_EQ(nullptr, material->FirstChildElement("Generator"));
    // The lists come after the item's own rows.
    EXPECT_EQ(nullptr, material->FirstChildElement("Techniques")->NextSiblingElement());
    EXPECT_EQ(nullptr, pass->FirstChildElement("Texture_units")->NextSiblingElement());
}

TEST_F(MaterialStageTest, ACustomPropertyOfAPassCollectionIsDeclaredAgainWithItsValue)
{
    IMaterial& saved = MakeExample("Tree");
    // The property is added to this one pass at run time. A rebuilt pass lacks it until the load
    // declares it from the file, type and flags included.
    Core::CCoreProperty* custom = PassOf(saved, 0, 1).GetCollection("Fog")->AddProperty("Fog_note");
    custom->SetType(Core::CPT_STRING);
    custom->SetFlags(0x1);
    // The property has to exist before it can take a value, and the collection is passed along
    // both here and when the value is read back.
    PassOf(saved, 0, 1).SetPropertyValue("Fog_note", "misty", PassOf(saved, 0, 1).GetCollection("Fog"));
    Run(false);
    Run(true);

    IPass& pass = PassOf(*facade->MaterialGet("Tree"), 0, 1);
    Core::CCoreProperty* declared = pass.GetCollection("Fog")->GetProperty("Fog_note");
    ASSERT_NE(nullptr, declared);
    EXPECT_TRUE(declared->HasFlags(0x1));
    EXPECT_EQ("misty", pass.GetPropertyValue("Fog_note", pass.GetCollection("Fog")));
    // Only that pass has it.
    EXPECT_EQ(nullptr, PassOf(*facade->MaterialGet("Tree"), 0, 0).GetCollection("Fog")->GetProperty("Fog_note"));
}

TEST_F(MaterialStageTest, SaveLoadSaveWritesTheSameFile)
{
    // Compiled, as every loaded material is: the techniques' "Supported" is known.
    MakeExample("Tree").Compile(false);
    // A second material brings the order of materials, and a property set on the material itself,
    // into the comparison.
    IMaterial& second = MakeExample("Second");
    second.SetPropertyValue("Receive_shadows", "False");
    second.Compile(false);
    Run(false);
    const std::string first = File();
    Run(true);
    // This save writes what the load built, so a value lost, moved or written differently on the
    // way makes the two texts unequal.
    Run(false);
    EXPECT_EQ(first, File());
}

TEST_F(MaterialStageTest, AFailingPartOfATreeCostsItsMaterialOnly)
{
    MakeExample("Broken");
    MakeExample("Whole");
    Run(false);
    std::string file = File();
    // A row no pass knows, in the first material's tree.
    const std::string::size_type pass = file.find("<Pass ", file.find("<Material Name=\"Broken\""));
    // The search starts at the material's own tag, so the pass found lies in "Broken". The row
    // goes in right after the end of that pass's opening tag and becomes its first child.
    file.insert(file.find('>', pass) + 1, "<No_such_row Custom=\"False\" Value=\"1\" />");
    WriteFile(folder + "/gmaterials.xml", file);
    Run(true);
    // One failure gives two lines: the material's own, then the one naming the refused row with
    // its value. "Whole" adds none.
    EXPECT_EQ((std::vector<std::string>{MaterialLine("Broken"),
                                        "Database - gmaterials.xml: Broken No_such_row '1' is refused (Property not found)\n"}),
              databaseLog.Texts());
    EXPECT_EQ((Shape{{0, 3}, {0, 3}}), ShapeOf(*facade->MaterialGet("Whole")));
}

TEST_F(MaterialStageTest, WithoutTheGraphicsInterfaceNothingIsWritten)
{
    MakeExample("Tree");
    stages.modules.graphics = nullptr;
    stages.loading = false;
    // Called directly, not through Run, so the stage works here without the graphics section being
    // held.
    stages.SerializeGraphicsMaterialsResources();
    EXPECT_FALSE(std::filesystem::exists(folder + "/gmaterials.xml"));
    ASSERT_EQ(1u, databaseLog.Lines().size());
    EXPECT_EQ(Core::LMT_WARNING, databaseLog.Lines()[0].second);

    // The file holds a "Tree" without techniques. The two techniques and the single log line
    // checked below show that the load neither touches the scene nor warns again.
    WriteFile(folder + "/gmaterials.xml", "<Materials><Material Name=\"Tree\"/></Materials>");
    stages.loading = true;
    stages.SerializeGraphicsMaterialsResources();
    EXPECT_EQ(1u, databaseLog.Lines().size());
    EXPECT_EQ(2, facade->MaterialGet("Tree")->GetNumTechniques());
}

TEST_F(MaterialStageTest, WithTheEditorTheTreeIsBuiltThroughItsMaterialTool)
{
    IMaterial& saved = MakeExample("Tree");
    // The category has to reach the editor as an argument of CreateMaterial, which the expected
    // calls check.
    saved.SetPropertyValue("Category", "Stone");
    Run(false);
    TestSupport::CRecordingEditor editor(*facade);
    stages.modules.editor = &editor;
    Run(true);

    std::vector<std::string> expected = {"SelectMaterial Tree true", "CreateMaterial Tree Stone false",
                                         "RefreshMaterial Tree"};
    for (int t = 0; t < 2; ++t)
    {
        // Each Create call opens an item and an EndItem closes it. The first pass closes at once;
        // the second stays open around its three units, and the last two EndItem calls close that
        // pass and the technique. With twelve calls per technique and three before them, the list
        // has 27.
        expected.insert(expected.end(), {"CreateTechnique", "CreatePass", "EndItem", "CreatePass"});
        expected.insert(expected.end(), {"CreateTextureUnitState", "EndItem", "CreateTextureUnitState", "EndItem",
                                         "CreateTextureUnitState", "EndItem", "EndItem", "EndItem"});
    }
    EXPECT_EQ(expected, editor.calls);
    IMaterial& loaded = *facade->MaterialGet("Tree");
    EXPECT_EQ((Shape{{0, 3}, {0, 3}}), ShapeOf(loaded));
    EXPECT_TRUE(loaded.IsSerializable());
    EXPECT_TRUE(databaseLog.Lines().empty()) << databaseLog.Text();
}

TEST_F(MaterialStageTest, AMaterialTheEditorRefusesIsLoggedAndTheNextLoads)
{
    MakeExample("Refused");
    MakeExample("Tree");
    Run(false);
    TestSupport::CRecordingEditor editor(*facade);
    editor.refusedMaterial = "Refused";
    stages.modules.editor = &editor;
    Run(true);
    // A refusal by the editor gives the material's line alone, without a second line about a row.
    EXPECT_EQ(std::vector<std::string>{MaterialLine("Refused")}, databaseLog.Texts());
    EXPECT_EQ((Shape{{0, 3}, {0, 3}}), ShapeOf(*facade->MaterialGet("Tree")));
}

}
