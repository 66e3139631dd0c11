#ifndef PRISMANE_GPUNAMEDCONSTANTS_H
#define PRISMANE_GPUNAMEDCONSTANTS_H

// The API object of the named constants of a parameter set. It belongs to
// the set's API object and reaches the constants through the set on every
// call: a program that is built again gives its sets new constants, and this
// object must not hold on to the old ones. The definitions it hands out
// belong to it, one per constant name.

#include <TorvaneApi/GraphicsResources.h>

#include <OGRE/OgreGpuProgramParams.h>

#include <map>
#include <memory>
#include <string>

namespace TorvaneApi
{

class CGPUConstantDefinition;
class CGPUProgramParameters;

class CGPUNamedConstants : public IGPUNamedConstants
{
public:
    /// The API object of the named constants of the set behind `parameters`.
    explicit CGPUNamedConstants(CGPUProgramParameters* parameters);
    ~CGPUNamedConstants() override;
    CGPUNamedConstants(const CGPUNamedConstants&) = delete;
    CGPUNamedConstants& operator=(const CGPUNamedConstants&) = delete;

    /// The named constants as the set holds them now (Ogre's error when it has none).
    Ogre::GpuNamedConstants& Structure() const;
    /// The parameters' API object.
    CGPUProgramParameters& Parameters() const { return *owner; }
    /// The parameter set the constants were reached from, or null when the
    /// way there is gone: a definition's buffers are those of this set.
    const Ogre::GpuProgramParameters* FindOgreParameters() const;
    /// The API object of the constant of that name (one per name).
    CGPUConstantDefinition* DefinitionOf(const std::string& name);

    /// The parameters the constants were reached from.
    IGPUProgramParameters* GetParent() override;
    /// Sets the size of the float buffer the constants need.
    void SetFloatBufferSize(unsigned int size) override;
    /// Sets the size of the int buffer the constants need.
    void SetIntBufferSize(unsigned int size) override;
    /// The size of the float buffer the constants need.
    unsigned int GetFloatBufferSize() override;
    /// The size of the int buffer the constants need.
    unsigned int GetIntBufferSize() override;
    /// Every constant by name.
    std::map<std::string, IGPUConstantDefinition*> GetConstantDefinitionMap() override;

    /// Owned by its parameter set's API object, never by a link.
    void ReleaseApiObject() override {}

protected:
    /// Named constants have no properties: any name is "Property not found" of this class.
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CGPUNamedConstants"; }
    /// The graphics API's source file, as in its other failures.
    const char* PropertySourceFile() const override;

private:
    CGPUProgramParameters* owner;
    std::map<std::string, std::unique_ptr<CGPUConstantDefinition>> definitions;
};

}

#endif
