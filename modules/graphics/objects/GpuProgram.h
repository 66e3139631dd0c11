#ifndef PRISMANE_GPUPROGRAM_H
#define PRISMANE_GPUPROGRAM_H

// The API objects of GPU programs: one class for the programs the render
// system compiles from assembly, one for those written in a high-level
// language. The facade picks the class by the program's kind, and removes a
// program through the manager of that kind.

#include "bridge/Wrapper.h"

#include <OGRE/OgreGpuProgram.h>
#include <OGRE/OgreHighLevelGpuProgram.h>

namespace TorvaneApi
{

/// A low-level program.
class CGPUProgram : public CWrapper<IGPUProgram, Ogre::GpuProgram>
{
public:
    /// The API object of `program`, handed out by the facade behind `facade`.
    CGPUProgram(Ogre::GpuProgram* program, const FacadeRef& theFacade);
};

/// A high-level program.
class CGPUHighLevelProgram : public CWrapper<IGPUHighLevelProgram, Ogre::HighLevelGpuProgram>
{
public:
    /// The API object of `program`, handed out by the facade behind `facade`.
    CGPUHighLevelProgram(Ogre::HighLevelGpuProgram* program, const FacadeRef& theFacade);
};

}

#endif
