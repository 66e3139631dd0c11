#ifndef TESTS_DATABASE_LOGICDATA_LOGICDATAFIXTURE_H
#define TESTS_DATABASE_LOGICDATA_LOGICDATAFIXTURE_H

// What the tests of the graphs file and the factory handler files share: the
// real logic module with its built-in factories, the database log captured,
// a stage serializer whose AI folders are the test's temporary folder, and
// the recording editor (its graph views made through the logic module).
//
//   Run(&CFileSystemDatabaseSerializerInterface::SerializeLogicGraphs, false);  // save
//   FreshScene();                                                              // a new engine run
//   Run(&CFileSystemDatabaseSerializerInterface::SerializeLogicGraphs, true);   // load

#include "database/module/DatabaseLog.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "logic/LogicAPIInterface.h"
#include "logic/LogicManager.h"
#include "logic/module/BuiltInFactories.h"

#include "tests/support/MemoryLog.h"
#include "tests/support/RecordingEditor.h"
#include "tests/support/StageSerializer.h"
#include "tests/support/StubGraphicsInterface.h"
#include "tests/support/TempFolder.h"

#include <Core/os/Paths.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace LogicDataTests
{

class LogicDataTest : public TestSupport::TempFolderTest
{
protected:
    typedef void (Vaultane::CFileSystemDatabaseSerializerInterface::*Stage)();

    void SetUp() override
    {
        TempFolderTest::SetUp();
        Vaultane::SetDatabaseLog(&log);
        manager->ResetScene();
        manager->ResetProject();
        Axilane::RegisterBuiltInFactories(*manager);
        serializer.paths.sceneAIScripting = folder;
        serializer.paths.projectAIScripting = folder;
        serializer.paths.projectArchetypes = Core::Os::JoinPath(folder, "Archetypes");
        serializer.mode = Vaultane::SM_BY_PATH;
        serializer.modules.logic = &logic;
        editor.logic = &logic;
    }

    void TearDown() override
    {
        manager->ResetScene();
        manager->ResetProject();
        Axilane::RegisterBuiltInFactories(*manager);
        Vaultane::SetDatabaseLog(nullptr);
        TempFolderTest::TearDown();
    }

    /// Runs one stage as a save (`load` false) or a load.
    void Run(Stage stage, bool load)
    {
        serializer.loading = load;
        (serializer.*stage)();
    }

    /// A new engine run of the scene: no graph or logic object left; NewLog starts here.
    void FreshScene()
    {
        manager->ResetScene();
        mark = log.Lines().size();
    }

    /// A new engine run of the project: the factories registered afresh; NewLog starts here.
    void FreshProject()
    {
        manager->ResetScene();
        manager->ResetProject();
        Axilane::RegisterBuiltInFactories(*manager);
        mark = log.Lines().size();
    }

    /// The Error and Warning texts since the last fresh run, in order.
    std::vector<std::string> NewLog() const
    {
        std::vector<std::string> texts;
        const std::vector<TestSupport::CMemoryLog::Line> lines = log.Lines();
        for (size_t index = mark; index < lines.size(); ++index)
            texts.push_back(lines[index].first);
        return texts;
    }

    /// Attaches the recording editor to the serializer.
    void WithEditor() { serializer.modules.editor = &editor; }

    /// The file of that name in the test's folder.
    std::string File(const std::string& name) const { return Core::Os::JoinPath(folder, name); }

    Axilane::CLogicManager* manager = Axilane::CLogicManager::GetInstance();
    TorvaneApi::CLogicAPIInterface logic;
    TestSupport::CStageSerializer serializer;
    TestSupport::CMemoryLog log;
    CStubGraphicsInterface graphics;
    TestSupport::CRecordingEditor editor{graphics};
    size_t mark = 0;
};

}

#endif
