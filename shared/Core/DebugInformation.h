#ifndef CORE_DEBUGINFORMATION_H
#define CORE_DEBUGINFORMATION_H

#include <Core/PropertiesCollection.h>

namespace Core
{

/// A module's debug information: a tree of named values that debug displays
/// show, and whether the module keeps it up to date.
class IDebugInformation
{
public:
    IDebugInformation() : useDebugInformation(false) {}
    IDebugInformation(const IDebugInformation& other)
        : useDebugInformation(other.useDebugInformation), debugInformation(other.debugInformation) {}
    IDebugInformation& operator=(const IDebugInformation& other)
    {
        useDebugInformation = other.useDebugInformation;
        debugInformation = other.debugInformation;
        return *this;
    }
    virtual ~IDebugInformation() {}

    /// True when the module refreshes its tree.
    virtual bool GetUseDebugInformation() = 0;
    /// Switches the refreshing on or off.
    virtual void SetUseDebugInformation(bool use) = 0;

    /// The root of the tree.
    CPropertiesCollection* GetDebugInformation() { return &debugInformation; }

protected:
    bool useDebugInformation;
    CPropertiesCollection debugInformation;
};

/// The plain debug-information part of every module.
class CDebugInformation : public IDebugInformation
{
public:
    CDebugInformation() {}
    CDebugInformation(const CDebugInformation& other) : IDebugInformation(other) {}
    CDebugInformation& operator=(const CDebugInformation& other)
    {
        IDebugInformation::operator=(other);
        return *this;
    }

    bool GetUseDebugInformation() override;
    void SetUseDebugInformation(bool use) override;
};

}

#endif
