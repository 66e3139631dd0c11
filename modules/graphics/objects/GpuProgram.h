#ifndef PRISMANE_GPUPROGRAM_H
#define PRISMANE_GPUPROGRAM_H

// The API objects of GPU programs: one class for the programs the render
// system compiles from assembly, one for those written in a high-level
// language. The facade picks the class by the program's kind, and removes a
// program through the manager of that kind. Both do every program operation
// the same way (GpuProgramWrapper.h); their property tables differ only in
// the low-level program's "Serializable" row and in wording.

#include "graphics/objects/GpuProgramWrapper.h"

#include <OGRE/OgreGpuProgram.h>
#include <OGRE/OgreHighLevelGpuProgram.h>

namespace TorvaneApi
{

/// A low-level program.
class CGPUProgram : public CGpuProgramWrapper<IGPUProgram, Ogre::GpuProgram>
{
public:
    /// The API object of `program`, handed out by the facade behind `facade`.
    CGPUProgram(Ogre::GpuProgram* program, const FacadeRef& theFacade);

    /// The class's property table.
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

/// A high-level program.
class CGPUHighLevelProgram : public CGpuProgramWrapper<IGPUHighLevelProgram, Ogre::HighLevelGpuProgram>
{
public:
    /// The API object of `program`, handed out by the facade behind `facade`.
    CGPUHighLevelProgram(Ogre::HighLevelGpuProgram* program, const FacadeRef& theFacade);

    /// The class's property table.
    static const Core::CPropertyTable& ClassProperties();

    /// The named constants the program declares: those of its default
    /// parameters, whose API object owns them.
    IGPUNamedConstants* GetConstantDefinitions() override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
