#ifndef QUILLEX_SCRIPTINGFILETEXT_H
#define QUILLEX_SCRIPTINGFILETEXT_H

// A scripting file: a named piece of Lua source that belongs to one
// interpretor, run or only compiled there on request, and run after every
// scene load when marked "Run_at_startup".

#include <TorvaneApi/Scripting.h>

#include <string>

namespace TorvaneApi
{

class CScriptingFileText : public IScriptingFile
{
public:
    /// A file named `name` of `parent`, with no text, run at start-up.
    CScriptingFileText(const std::string& name, IScriptingInterpretor* theParent);

    /// Runs the text in the parent interpretor; false on failure.
    bool Execute(CScriptingError_Struct* error) override;
    /// Compiles the text in the parent interpretor; false on failure.
    bool Compile(CScriptingError_Struct* error) override;

    /// The declared properties: "Name", "Run_at_startup" and the hidden "Prefab_state".
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
