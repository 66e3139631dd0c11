#ifndef TESTS_DATABASE_LOGIC_LOGICSTAGEFIXTURE_H
#define TESTS_DATABASE_LOGIC_LOGICSTAGEFIXTURE_H

// What the logic stages' tests share: the real logic module with its
// built-in factories, a real scripting module with Lua processes, the
// database log captured, and a stage serializer whose scene AI folder is
// the test's own temporary folder.
//
//   Run(&CFileSystemDatabaseSerializerInterface::SerializeScriptingAIBehaviors, false);  // save
//   FreshModules();                                   // empty logic scene, new scripting module
//   Run(&...::SerializeScriptingAIBehaviors, true);   // load

#include "tests/support/ScriptingModule.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "database/module/DatabaseLog.h"
#include "scripting/LUABindInterpretor.h"
#include "scripting/LUAProcessFactory.h"
#include "logic/LogicAPIInterface.h"
#include "logic/LogicManager.h"
#include "scripting/ScriptingAPIInterface.h"
#include "scripting/ScriptingLog.h"
#include "logic/module/BuiltInFactories.h"

#include "tests/support/MemoryLog.h"
#include "tests/support/StageSerializer.h"
#include "tests/support/TempFolder.h"

#include <Core/os/CriticalSection.h>
#include <Core/os/Paths.h>

#include <gtest/gtest.h>
#include <lua.hpp>

#include <memory>
#include <string>
#include <vector>

namespace LogicStageTests
{

/// A property element of a record: a row "Description" with that text.
inline std::string Description(const std::string& text)
{
    return "<Description Custom=\"False\" Value=\"" + text + "\" />";
}

class LogicStageTest : public TestSupport::TempFolderTest
{
protected:
    typedef void (Vaultane::CFileSystemDatabaseSerializerInterface::*Stage)();

    void SetUp() override
    {
        TempFolderTest::SetUp();
        Vaultane::SetDatabaseLog(&log);
        Quillex::SetScriptingLog(&log);
        manager->ResetScene();
        manager->ResetProject();
        Axilane::RegisterBuiltInFactories(*manager);
        scripting = std::make_unique<TestSupport::SScriptingModule>();
        serializer.paths.sceneAIScripting = folder;
        serializer.mode = Vaultane::SM_BY_PATH;
        serializer.modules.logic = &logic;
        serializer.modules.scripting = &scripting->api;
    }

    void TearDown() override
    {
        // Logic objects first: they watch the scripting objects they link.
        manager->ResetScene();
        manager->ResetProject();
        scripting.reset();
        Quillex::SetScriptingLog(nullptr);
        Vaultane::SetDatabaseLog(nullptr);
        TempFolderTest::TearDown();
    }

    /// Runs one stage as a save (`load` false) or a load.
    void Run(Stage stage, bool load)
    {
        serializer.loading = load;
        (serializer.*stage)();
    }

    /// A new engine run: no logic object left, a new scripting module
    /// (without processes); NewLog starts here.
    void FreshModules()
    {
        manager->ResetScene();
        scripting = std::make_unique<TestSupport::SScriptingModule>();
        serializer.modules.scripting = &scripting->api;
        mark = log.Lines().size();
    }

    /// The log's texts since the last FreshModules, run together.
    std::string NewLog() const
    {
        std::string text;
        const std::vector<TestSupport::CMemoryLog::Line> lines = log.Lines();
        for (size_t index = mark; index < lines.size(); ++index)
            text += lines[index].first;
        return text;
    }

    /// The stage file of that name in the scene AI folder.
    std::string File(const std::string& name) const { return Core::Os::JoinPath(folder, name); }

    /// The Lua global of that name in the interpretor "I" of process "P",
    /// as a number (0 when unset): what a loaded script counted.
    int LuaGlobal(const char* name)
    {
        auto* interpretor =
            static_cast<TorvaneApi::CLUABindInterpretor*>(scripting->api.ProcessGet("P")->InterpretorGet("I"));
        lua_State* state = interpretor->GetLuaState();
        lua_getglobal(state, name);
        const int value = static_cast<int>(lua_tointeger(state, -1));
        lua_pop(state, 1);
        return value;
    }

    /// A Lua process "P" with interpretor "I" and object `object` in the current scripting module.
    TorvaneApi::IScriptingObject* ScriptingObject(const std::string& object)
    {
        TorvaneApi::IScriptingProcess* process = nullptr;
        try
        {
            process = scripting->api.ProcessGet("P");
        }
        catch (const Core::CCoreException&)
        {
            process = scripting->api.ProcessAdd("P", "Lua");
            process->InterpretorAdd("I", "LuaBind");
        }
        return process->InterpretorGet("I")->ObjectAdd(object, "Default");
    }

    Axilane::CLogicManager* manager = Axilane::CLogicManager::GetInstance();
    TorvaneApi::CLogicAPIInterface logic;
    std::unique_ptr<TestSupport::SScriptingModule> scripting;
    TestSupport::CStageSerializer serializer;
    TestSupport::CMemoryLog log;
    size_t mark = 0;
};

}

#endif
