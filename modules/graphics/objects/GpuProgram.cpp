#include "objects/GpuProgram.h"

namespace TorvaneApi
{

CGPUProgram::CGPUProgram(Ogre::GpuProgram* program, const FacadeRef& theFacade) : CWrapper(program, theFacade) {}

CGPUHighLevelProgram::CGPUHighLevelProgram(Ogre::HighLevelGpuProgram* program, const FacadeRef& theFacade)
    : CWrapper(program, theFacade)
{
}

}
