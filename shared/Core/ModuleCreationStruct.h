#ifndef CORE_MODULECREATIONSTRUCT_H
#define CORE_MODULECREATIONSTRUCT_H

#include <new>

namespace Core
{
class IModule;

/// The record a module library's CreateExternalModule export fills and
/// returns: room for 32 modules and how many of them it holds. Each library
/// keeps one static record.
struct CModule_Creation_Struct
{
    /// Most modules one library can hand over.
    static const int MaxModules = 32;

    IModule* modules[MaxModules];   ///< the created modules, first `count` used
    int count;                      ///< how many of `modules` are set

    /// An empty record.
    CModule_Creation_Struct() { Clear(); }

    /// Forgets every module (does not delete them).
    void Clear()
    {
        for (int i = 0; i < MaxModules; ++i)
            modules[i] = nullptr;
        count = 0;
    }
};

/// What every single-module library's CreateExternalModule does: clears
/// the library's record, stores a new `Module` in its first place (null when
/// it cannot be allocated), sets the count to 1 and returns the record.
template <class Module>
CModule_Creation_Struct* FillCreationRecord(CModule_Creation_Struct& record)
{
    record.Clear();
    record.modules[0] = new (std::nothrow) Module();
    record.count = 1;
    return &record;
}

/// The signature of the export every module library offers under the plain
/// name "CreateExternalModule".
typedef CModule_Creation_Struct* (*CreateExternalModuleFunction)();

}

#endif
