#include "objects/GpuProgram.h"

namespace TorvaneApi
{

CGPUProgram::CGPUProgram(Ogre::GpuProgram* program, const FacadeRef& facade) : CWrapper(program, facade) {}

CGPUHighLevelProgram::CGPUHighLevelProgram(Ogre::HighLevelGpuProgram* program, const FacadeRef& facade)
    : CWrapper(program, facade)
{
}

}
