#ifndef TESTS_DATABASE_GL_STAGEGLTEST_H
#define TESTS_DATABASE_GL_STAGEGLTEST_H

// A GL scene with the database's scene and project stages on it: the
// database log in memory, the scene's and the project's Graphics folders
// under the test folder, the stages on the facade, and mesh fixtures.

#include "tests/support/FacadeScene.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/StageSerializer.h"

#include "database/module/DatabaseLog.h"

#include <filesystem>
#include <memory>
#include <string>

namespace TestSupport
{

class CStageGlTest : public FacadeSceneTest
{
protected:
    void AfterSetup() override
    {
        FacadeSceneTest::AfterSetup();
        Vaultane::SetDatabaseLog(&databaseLog);
        stages.paths.sceneGraphics = folder + "/scene";
        stages.paths.projectGraphics = folder + "/project";
        std::filesystem::create_directories(stages.paths.sceneGraphics);
        std::filesystem::create_directories(stages.paths.projectGraphics);
        stages.modules.graphics = facade.get();
        stages.mode = Vaultane::SM_BY_PATH;
        fixtures.reset(new CMeshFixtures);
    }

    void TearDown() override
    {
        Vaultane::SetDatabaseLog(nullptr);
        if (facade)
            ClearScene();
        fixtures.reset();
        FacadeSceneTest::TearDown();
    }

    /// Removes what the test made while the facade is still up.
    virtual void ClearScene() {}

    /// A node of that name under the scene root.
    TorvaneApi::INode* AddNode(const std::string& name)
    {
        TorvaneApi::INode* node = facade->NodeAdd(name);
        facade->NodeGet("SceneRoot")->AddChildNode(node);
        return node;
    }

    CStageSerializer stages;
    CMemoryLog databaseLog;
    std::unique_ptr<CMeshFixtures> fixtures;
};

}

#endif
