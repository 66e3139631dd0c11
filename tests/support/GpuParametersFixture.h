#ifndef TESTS_SUPPORT_GPUPARAMETERSFIXTURE_H
#define TESTS_SUPPORT_GPUPARAMETERSFIXTURE_H

// GPU program parameters made by hand, with named constants of a table:
// no render system compiles programs in the tests that use them.

#include <OGRE/OgreGpuProgramParams.h>

#include <cstddef>
#include <memory>

namespace TestSupport
{

/// One constant of a hand-made program.
struct SGpuConstant
{
    const char* name;
    Ogre::GpuConstantType type;
    std::size_t physicalIndex;
    std::size_t elementSize;
};

/// Parameters with the named constants `constants` and buffers of the given
/// numbers of floats and ints.
template <std::size_t N>
Ogre::GpuProgramParametersSharedPtr MakeNamedGpuParameters(const SGpuConstant (&constants)[N], std::size_t floats,
                                                           std::size_t ints)
{
    auto named = std::make_shared<Ogre::GpuNamedConstants>();
    for (const SGpuConstant& constant : constants)
    {
        Ogre::GpuConstantDefinition definition;
        definition.constType = constant.type;
        definition.physicalIndex = constant.physicalIndex;
        definition.elementSize = constant.elementSize;
        definition.arraySize = 1;
        named->map.emplace(constant.name, definition);
    }
    named->floatBufferSize = floats;
    named->intBufferSize = ints;
    auto parameters = std::make_shared<Ogre::GpuProgramParameters>();
    parameters->_setNamedConstants(named);
    return parameters;
}

}

#endif
