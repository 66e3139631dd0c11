#include "graphics/input/BaseControlManager.h"

#include "graphics/input/ControlActionListener.h"
#include "graphics/input/ControlBinding.h"
#include "graphics/input/ControlExecutionInfo.h"

#include <cstdint>
#include <type_traits>

namespace Prismane
{

CBaseControlManager::CBaseControlManager(const std::string& theName, Core::IModule* theOwner)
    : name(theName), id(-1), owner(theOwner), enabled(true)
{
}

CBaseControlManager::~CBaseControlManager()
{
    ReleaseTorvaneAPIInterface();
}

CControlBinding* CBaseControlManager::GetBinding(std::int32_t code) const
{
    if (code < 0 || code >= GetTableSize())
        return nullptr;
    return bindingTable[code];
}

namespace
{

/// Adds elapsed milliseconds to a repeat counter; anything past the interval
/// reads as expired (interval + 1), which also keeps the sum from wrapping.
void AdvanceCounter(CControlBinding& binding, std::uint32_t elapsed)
{
    const std::uint64_t sum = std::uint64_t(binding.counter) + elapsed;
    binding.counter = sum > binding.interval ? binding.interval + 1 : std::uint32_t(sum);
}

}

template <class Binding, int TableSize>
bool CBindingControlManager<Binding, TableSize>::Execute(CControlExecutionInfo& record)
{
    if (!enabled)
        return true;
    CControlBinding* const binding = GetBinding(CodeOf(record));
    if (binding == nullptr || binding->actionListener == nullptr)
        return false;
    if (binding->repeat)
    {
        // A repeating binding acts through ExecuteRepeating: the event only
        // starts its repeat window again.
        if (binding->counter > binding->interval)
            binding->counter = 0;
        return false;
    }
    record.ownerModule = owner;
    return binding->actionListener->Execute(record);
}

template <class Binding, int TableSize>
bool CBindingControlManager<Binding, TableSize>::ExecuteRepeating(CControlExecutionInfo& record)
{
    if (!enabled)
        return true;
    record.ownerModule = owner;
    for (std::size_t code = 0; code < bindingTable.size(); ++code)
    {
        CControlBinding* const binding = bindingTable[code];
        if (binding == nullptr || !binding->repeat || binding->actionListener == nullptr)
            continue;
        if (binding->counter <= binding->interval)
        {
            // The record names the binding's own code for the call, in the
            // form the manager's actions read: a key byte, or a mouse structure
            // of that type (a mouse action would read a structure from a bare
            // byte past its end).
            std::uint8_t keyCode = binding->code;
            CMouseControlStructure mouseCode;
            mouseCode.type = binding->code;
            void* const data = std::is_same<Binding, CMouseBinding>::value ? static_cast<void*>(&mouseCode)
                                                                            : static_cast<void*>(&keyCode);
            {
                CRecordDataSwap swap(record, data);
                binding->actionListener->Execute(record);
            }
            // The action may have removed or replaced its own binding.
            if (bindingTable[code] != binding)
                continue;
        }
        AdvanceCounter(*binding, record.time);
    }
    return true;
}

template <class Binding, int TableSize>
bool CBindingControlManager<Binding, TableSize>::AddBinding(CControlBinding* binding)
{
    Binding* const typed = dynamic_cast<Binding*>(binding);
    if (typed == nullptr || typed->code >= bindingTable.size())
        return false;
    const std::uint8_t code = typed->code;
    if (bindingTable[code] == typed)
        return true;
    RemoveBinding(code);
    bindingTable[code] = typed;
    Core::CCollection<std::uint8_t, Binding>::AddInstance(code, typed);
    return true;
}

template <class Binding, int TableSize>
bool CBindingControlManager<Binding, TableSize>::RemoveBinding(std::int32_t code)
{
    CControlBinding* const binding = GetBinding(code);
    if (binding == nullptr)
        return false;
    // Unlink first: destroying the binding may run code that looks at the table.
    bindingTable[code] = nullptr;
    Core::CCollection<std::uint8_t, Binding>::ClearInstance(std::uint8_t(code));
    delete binding;
    return true;
}

template <class Binding, int TableSize>
void CBindingControlManager<Binding, TableSize>::Initialize()
{
    Clear();
    bindingTable.assign(TableSize, nullptr);
}

template <class Binding, int TableSize>
void CBindingControlManager<Binding, TableSize>::Clear()
{
    // The table keeps its entries (all empty), so bindings can be added again.
    Core::CCollection<std::uint8_t, Binding>::Clear();
    for (CControlBinding*& binding : bindingTable)
    {
        CControlBinding* const doomed = binding;
        binding = nullptr;
        delete doomed;
    }
}

template class CBindingControlManager<CKeyBinding, 256>;
template class CBindingControlManager<CMouseBinding, 10>;

}
