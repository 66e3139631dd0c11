// The real scripting module with Lua processes, for the logic family.

#include "tests/fuzz/StageScripting.h"
#include "tests/support/ScriptingModule.h"

namespace
{

class CLuaStageScripting : public FuzzSupport::CStageScripting
{
public:
    TorvaneApi::IScriptingInterface& Api() override { return module.api; }

private:
    TestSupport::SScriptingModule module;
};

}

std::unique_ptr<FuzzSupport::CStageScripting> FuzzSupport::MakeStageScripting()
{
    return std::make_unique<CLuaStageScripting>();
}
