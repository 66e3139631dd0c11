/*
 * Runs or compiles a named script text by handing it to the interpretor it belongs to, and
 * declares the file's properties. Both calls keep a running-script record for as long as the
 * interpretor works and return its result unchanged.
 */
#include "scripting/ScriptingFileText.h"

#include "scripting/RunningScript.h"

#include <Core/PropertyTable.h>

namespace TorvaneApi
{

// The parent is stored untested and used by Execute and Compile, so it must be non-null and alive
// when they are called.
CScriptingFileText::CScriptingFileText(const std::string& name, IScriptingInterpretor* theParent)
{
    SetName(name);
    this->parent = theParent;
}

const Core::CPropertyTable& CScriptingFileText::ClassProperties()
{
    typedef CScriptingFileText F;
    // Built once and shared by all files; the accessors of "Run_at_startup" work on the file's own
    // member.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<F>("CScriptingFileText", "ScriptingFileText", &Core::CBase::ClassProperties())
            .Linked("Name", Core::CPT_STRING, Core::CPropertyTable::WRITABLE, "The name of the file",
                    [](F& file) { return file.GetName(); }, nullptr)
            .Linked("Run_at_startup", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE,
                    "This tells if the script file is run at startup of the scene or not. Useful when you want to "
                    "have automatic initialization scripting sequences",
                    [](F& file) { return Core::PropertyText::FromBool(file.runAtStartup); },
                    [](F& file, const std::string& text) { file.runAtStartup = Core::PropertyText::ToBool(text); })
            .Options({"False", "True"})
            .Stored("Prefab_state", Core::CPT_STRING,
                    Core::CPropertyTable::HIDDEN | Core::CPropertyTable::NOT_SERIALIZED, "", "False")
            .Build();
    return table;
}

bool CScriptingFileText::Execute(CScriptingError_Struct* error)
{
    // A copy of the name: the script may remove its own file.
    const std::string name = GetName();
    // Declared after `name`, so it is destroyed before it. Once ExecuteText returns, no member may
    // be touched, as the file may be gone.
    const Quillex::CRunningScript running("scripting file", name, &parent->GetName());
    return parent->ExecuteText(scriptText, error);
}

bool CScriptingFileText::Compile(CScriptingError_Struct* error)
{
    const std::string name = GetName();
    const Quillex::CRunningScript running("scripting file", name, &parent->GetName());
    return parent->CompileText(scriptText, error);
}

}
