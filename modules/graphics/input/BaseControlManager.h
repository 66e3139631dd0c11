#ifndef PRISMANE_BASECONTROLMANAGER_H
#define PRISMANE_BASECONTROLMANAGER_H

// A control manager holds the bindings of one device kind, indexed by code,
// and runs the bound action of each event the input listeners hand it.

#include <Core/Collection.h>
#include <TorvaneApi/TorvaneAPIInterface.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Core
{
class IModule;
}

namespace Prismane
{

class CControlBinding;
struct CControlExecutionInfo;

class CBaseControlManager : public CTorvaneAPIInterface
{
public:
    CBaseControlManager(const std::string& theName, Core::IModule* theOwner);
    /// Releases the API back-link.
    virtual ~CBaseControlManager();

    CBaseControlManager(const CBaseControlManager&) = delete;
    CBaseControlManager& operator=(const CBaseControlManager&) = delete;

    /// Runs the action bound to the record's code. True when disabled; false
    /// when nothing is bound or the binding repeats (see the definition).
    virtual bool Execute(CControlExecutionInfo& record) = 0;
    /// Runs every repeating binding whose interval allows; true.
    virtual bool ExecuteRepeating(CControlExecutionInfo& record) = 0;
    /// Puts the binding at its code, destroying the one there; false when the
    /// binding is of the wrong kind or its code is out of the table.
    virtual bool AddBinding(CControlBinding* binding) = 0;
    /// Destroys the binding at code; false when there is none.
    virtual bool RemoveBinding(std::int32_t code) = 0;
    /// Makes the binding table: one empty entry per code.
    virtual void Initialize() = 0;
    /// Destroys every binding.
    virtual void Clear() = 0;
    /// A disabled manager answers true and runs nothing.
    void Disable() { enabled = false; }
    void Enable() { enabled = true; }
    bool IsEnabled() const { return enabled; }

    /// The binding at code, or null (also for a code out of the table).
    CControlBinding* GetBinding(std::int32_t code) const;
    /// The number of entries of the binding table.
    std::int32_t GetTableSize() const { return std::int32_t(bindingTable.size()); }

    const std::string& GetName() const { return name; }
    /// The id the registry gave, -1 until registered.
    std::int32_t GetId() const { return id; }
    void SetId(std::int32_t value) { id = value; }
    Core::IModule* GetOwner() const { return owner; }

protected:
    std::string name;
    std::int32_t id;
    /// Entry c is the binding of code c, or null.
    std::vector<CControlBinding*> bindingTable;
    Core::IModule* owner;
    bool enabled;
};

/// The keyboard and the mouse managers differ only in their binding type,
/// their table size and how a record names its code: this template holds
/// the one implementation, and each kind is a table of those differences.
template <class Binding, int TableSize>
class CBindingControlManager : public CBaseControlManager, public Core::CCollection<std::uint8_t, Binding>
{
public:
    CBindingControlManager(const std::string& theName, Core::IModule* theOwner) : CBaseControlManager(theName, theOwner)
    {
    }
    ~CBindingControlManager() override { Clear(); }

    bool Execute(CControlExecutionInfo& record) override;
    bool ExecuteRepeating(CControlExecutionInfo& record) override;
    bool AddBinding(CControlBinding* binding) override;
    bool RemoveBinding(std::int32_t code) override;
    void Initialize() override;
    void Clear() override;

    /// The collection's own removal destroys the binding: keep the table in step.
    bool RemoveInstance(std::uint8_t code) override { return RemoveBinding(code); }
    void Release() override { Clear(); }

protected:
    /// The code a record names: the key byte, or the mouse structure's type.
    virtual std::int32_t CodeOf(const CControlExecutionInfo& record) const = 0;
};

}

#endif
