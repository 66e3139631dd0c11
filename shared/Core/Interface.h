#ifndef CORE_INTERFACE_H
#define CORE_INTERFACE_H

namespace Core
{
class IModule;

/// A module-level API object: what a module publishes for the others to
/// find by module name and interface version.
class IInterface
{
public:
    IInterface() : parentModule(nullptr), version(0.0f) {}
    IInterface(const IInterface& other) : parentModule(other.parentModule), version(other.version) {}
    IInterface& operator=(const IInterface& other)
    {
        parentModule = other.parentModule;
        version = other.version;
        return *this;
    }
    virtual ~IInterface() {}

    /// Records the version the object is published under and its module.
    virtual int Initialize(float interfaceVersion, IModule* module) = 0;
    /// Forgets the module and the version; the owning module deletes the object.
    virtual int Destroy() = 0;

    /// The module that published the object.
    IModule* GetParentModule() const { return parentModule; }
    /// The version the object is published under.
    float GetVersion() const { return version; }

protected:
    IModule* parentModule;
    float version;
};

/// The plain API object base: stores what Initialize is given.
class CInterface : public IInterface
{
public:
    CInterface() {}
    CInterface(const CInterface& other) : IInterface(other) {}
    CInterface& operator=(const CInterface& other)
    {
        IInterface::operator=(other);
        return *this;
    }
    ~CInterface() override {}

    int Initialize(float interfaceVersion, IModule* module) override;
    int Destroy() override;
};

}

#endif
