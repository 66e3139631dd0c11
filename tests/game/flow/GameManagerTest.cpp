// The game singleton as the game's parts find it, and what a project load
// makes of the sample's data: the doctrines window's rows from the doctrine
// settings the load reads, each with its icon and tooltip.

#include "tests/game/support/GUICallbackFakes.h"
#include "tests/game/support/GameShellFakes.h"

#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include "game/base/console/LogConsole.h"
#include "game/flow/GameManager.h"
#include "game/screens/character/CharacterGUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

TEST(GameManagerTest, OneSingletonStartsWithTheDefaultProfileAndDifficulty)
{
    Ashgrave::CRPGGameManager& manager = Ashgrave::GetRPGGameManager();
    EXPECT_EQ(&manager, &Ashgrave::GetRPGGameManager());
    EXPECT_EQ("Default", manager.GetProfile());
    EXPECT_EQ("Normal", manager.GetDifficulty());
    EXPECT_EQ(nullptr, manager.GetGraphics());
}

/// The sample's doctrine settings in a project folder of its own, and the
/// recording GUI over the sample's layouts.
class GameManagerProjectTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        const std::string templates = folder + "/Game/Common/Templates";
        std::filesystem::create_directories(templates);
        std::filesystem::create_directories(folder + "/Game/Bin");
        std::filesystem::copy_file(TestSupport::SampleFolder() + "/Common/Templates/Doctrines.template",
                                   templates + "/Doctrines.template");
        manager.SetProjectDirectory(folder + "/Game/Bin");
        gui.areaWidth = 1280.0f;
        gui.areaHeight = 1024.0f;
        Ashgrave::SModuleInterfaces found;
        found.gui = &gui;
        manager.SetInterfaces(found);
        manager.SetGameLog(&gameLog);
    }

    void TearDown() override
    {
        Ashgrave::GetLogConsole().SetWindows(nullptr, nullptr);
        GameShellFakes::ResetGameManager();
        // The singleton's settings outlive the test: the sample's doctrines go with it.
        for (const char* name : {"Thick skin I", "Thick skin II", "Steady hand"})
            manager.GetTemplates().GetGameSettings().RemoveDoctrine(name);
        manager.SetProjectDirectory(std::string());
        TempFolderTest::TearDown();
    }

    Ashgrave::CRPGGameManager& manager = Ashgrave::GetRPGGameManager();
    CallbackFakes::CCallbackGUI gui;
    TestSupport::CMemoryLog gameLog;
};

TEST_F(GameManagerProjectTest, AProjectLoadBuildsTheDoctrinesWindowFromTheSettingsItReads)
{
    manager.Initialize(true);
    const Ashgrave::CCharacterGUI& sheet = manager.GetCharacterGUI();

    // The sample's two level-up doctrines and its small-arms skill bonus.
    std::vector<std::string> levelUp;
    for (const Ashgrave::CDoctrineWindowRow& row : sheet.levelUpDoctrines)
        levelUp.push_back(row.entryName);
    EXPECT_EQ((std::vector<std::string>{"Thick skin I", "Thick skin II"}), levelUp);
    EXPECT_TRUE(sheet.lootDoctrines.empty());
    ASSERT_EQ(1u, sheet.skillDoctrines.size());
    EXPECT_EQ("Steady hand", sheet.skillDoctrines[0].entryName);
    EXPECT_EQ(301, sheet.skillDoctrines[0].entryCode);

    // Every row's window carries its tooltip and shows its doctrine's icon.
    for (const auto* rows : {&sheet.levelUpDoctrines, &sheet.skillDoctrines})
        for (const Ashgrave::CDoctrineWindowRow& row : *rows)
        {
            SCOPED_TRACE(row.entryName);
            EXPECT_NE("", row.entryTooltip);
            EXPECT_EQ(row.entryTooltip, gui.Record(row.entryWindow).tooltip);
            EXPECT_FALSE(gui.Record(row.entryWindow).disabled);
            EXPECT_TRUE(gui.Record(row.imageWindow).visible);
            EXPECT_EQ("set:Dedaro_Inventory image:Doctrine", gui.Record(row.imageWindow).properties["Image"]);
        }
    EXPECT_EQ(std::string::npos, gameLog.Text().find("Not in the game yet")) << gameLog.Text();
}

}
