#ifndef TESTS_GAME_ACTORFACTORIESFIXTURE_H
#define TESTS_GAME_ACTORFACTORIESFIXTURE_H

// The real logic module for the game factories' tests: its module object
// publishes the logic interface, which the game singleton uses, and project
// loads run its reset (every actor removed, every factory deleted, its own
// factories registered again). The logic manager is a process-wide
// singleton: each test starts and leaves it empty.

#include "tests/game/support/GameShellFakes.h"

#include "game/flow/GameManager.h"
#include "game/flow/module/AshgraveModule.h"

#include "logic/LogicAPIInterface.h"
#include "logic/LogicManager.h"
#include "logic/module/Axilane.h"

#include "tests/support/TempFolder.h"

#include <Core/Event.h>
#include <Core/InterfaceCollection.h>
#include <TorvaneApi/Logic.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ActorFactoriesFixture
{

/// The logic module in a folder of its own, its interface handed to the game singleton.
class LogicModuleTest : public TestSupport::WorkingFolderTest
{
protected:
    void SetUp() override
    {
        WorkingFolderTest::SetUp();
        ASSERT_TRUE(manager->ActorGetAll().empty() && manager->ComponentGetAll().empty() &&
                    manager->ActorFactoryGetAll().empty())
            << "an earlier test left objects in the logic manager";
        logicModule = new Axilane::CAxilane();
        logicModule->CreateInterfaces();
        logic = manager->GetLogicInterface();
        ASSERT_NE(nullptr, logic);
        Ashgrave::SModuleInterfaces found;
        found.logic = logic;
        Ashgrave::GetRPGGameManager().SetInterfaces(found);
    }

    void TearDown() override
    {
        GameShellFakes::ResetGameManager();
        EndLogicModule();
        // Whatever a failed test left behind.
        manager->ResetScene();
        manager->RestorePersistentObjects(nullptr);
        manager->ResetProject();
        WorkingFolderTest::TearDown();
    }

    /// The logic module's side of a project load: its reset and its own factories.
    void LoadLogicProject()
    {
        std::string archive = "Game.xml";
        logicModule->PreSerialize(&archive, true, ProjectFlags(), nullptr);
    }

    /// The flags of a project load by path.
    static void* ProjectFlags() { return reinterpret_cast<void*>(std::uintptr_t{0x41}); }

    /// The logic module's end: the remaining actors removed through their factories, the factories deleted.
    void EndLogicModule()
    {
        if (logicModule == nullptr)
            return;
        logicModule->DestroyInterfaces();
        logicModule->EndModule();
        logicModule = nullptr;
        logic = nullptr;
    }

    Axilane::CLogicManager* manager = Axilane::CLogicManager::GetInstance();
    Axilane::CAxilane* logicModule = nullptr;
    TorvaneApi::ILogicInterface* logic = nullptr;
};

/// The game module beside the real logic module, both as the core library
/// drives them; the game's parts are recorded.
class GameModuleTest : public LogicModuleTest
{
protected:
    void SetUp() override
    {
        LogicModuleTest::SetUp();
        Ashgrave::GetRPGGameManager().SetParts(&parts);
        game = new Ashgrave::CAshgraveModule();
        modules.AddInstance("Axilane", logicModule->GetInterfaceCollection());
        game->RegisterAditionalInterfaces(&modules);
    }

    void TearDown() override
    {
        // The game module ends first; the logic module then removes what is
        // left through the registered factories and deletes them.
        game->DestroyInterfaces();
        game->EndModule();
        LogicModuleTest::TearDown();
    }

    /// A project load: the logic module's hook, then the game's, which registers the game's factories.
    void LoadProject()
    {
        LoadLogicProject();
        LoadGameProject();
    }

    /// The game module's side of a project load.
    void LoadGameProject()
    {
        std::string archive = "Game.xml";
        game->PreSerialize(&archive, true, ProjectFlags(), nullptr);
    }

    std::vector<std::string> calls;               ///< the game parts' calls, in order
    GameShellFakes::RecordingParts parts{calls};  ///< the game's parts, recording
    Core::CInterfaceCollectionsByModule modules;  ///< the modules the game finds
    Ashgrave::CAshgraveModule* game = nullptr;    ///< the game module; its end deletes it
};

}

#endif
