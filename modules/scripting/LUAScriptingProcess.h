#ifndef QUILLEX_LUASCRIPTINGPROCESS_H
#define QUILLEX_LUASCRIPTINGPROCESS_H

// The Lua scripting process: a named container of interpretors, made and
// destroyed through the interpretor factories of its process factory.

#include <Core/Registry.h>
#include <TorvaneApi/Scripting.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

class CLUAScriptingProcess : public IScriptingProcess
{
public:
    /// A process named `name` of `type` under the API object `parent`, made
    /// by `factory`, with no interpretor.
    CLUAScriptingProcess(IScriptingInterface* theParent, IProcessFactory* factory, const std::string& name,
                         const std::string& theType);
    CLUAScriptingProcess(const CLUAScriptingProcess&) = delete;
    CLUAScriptingProcess& operator=(const CLUAScriptingProcess&) = delete;
    /// Deletes the interpretors still held, without their factory.
    ~CLUAScriptingProcess() override;

    IScriptingInterpretor* InterpretorGet(const std::string& name) override;
    std::vector<IScriptingInterpretor*> InterpretorGetAll() override;
    /// Throws E_ALREADY_EXISTS when the name is taken: a second interpretor of one
    /// name could never be reached or removed.
    IScriptingInterpretor* InterpretorAdd(const std::string& name, const std::string& typeName) override;
    /// The interpretor leaves the registry at once; its destruction waits
    /// while a script is running (it may be the interpretor's own).
    void InterpretorRemove(IScriptingInterpretor* interpretor) override;
    void InterpretorRemove(const std::string& name) override;
    void InterpretorRemoveAll() override;
    /// Nothing to do.
    void InitProcess() override {}
    /// Nothing to do.
    void ReleaseProcess() override {}
    void Reload() override;

    /// The release hook: removes every interpretor through its factory.
    void ReleaseApiObject() override { InterpretorRemoveAll(); }

    /// The declared properties: "Name", "Type" and the hidden "Prefab_state".
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    Core::CNamedFamily<IScriptingInterpretor> interpretors;   ///< owned
};

}

#endif
