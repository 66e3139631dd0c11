// The API objects of render resources beside bare Ogre doing the same work.
//
// Setting a four-float shader constant by name through a parameter set's API
// object, beside Ogre's own GpuProgramParameters::setNamedConstant on the
// same set: the API object adds its finiteness check of the four floats and
// the copy into Ogre's vector. The set is made by hand with a dozen named
// constants, as a small program declares; no render system is needed.

#include "BenchmarkPairs.h"

#include "objects/GpuProgramParameters.h"

#include <OGRE/OgreGpuProgramParams.h>
#include <OGRE/OgreVector.h>

#include <memory>
#include <string>

namespace
{

const char* const kNames[] = { "ambient", "diffuse", "specular", "emissive", "fog", "tint",
                               "light0", "light1", "light2", "time", "scale", "offset" };

/// A set of twelve named four-float constants.
Ogre::GpuProgramParametersSharedPtr MakeParameters()
{
    auto named = std::make_shared<Ogre::GpuNamedConstants>();
    std::size_t place = 0;
    for (const char* name : kNames)
    {
        Ogre::GpuConstantDefinition definition;
        definition.constType = Ogre::GCT_FLOAT4;
        definition.physicalIndex = place;
        definition.elementSize = 4;
        definition.arraySize = 1;
        named->map.emplace(name, definition);
        place += 4;
    }
    named->floatBufferSize = place;
    auto parameters = std::make_shared<Ogre::GpuProgramParameters>();
    parameters->_setNamedConstants(named);
    return parameters;
}

const std::string kTint = "tint";

void ApiSetNamedConstant(benchmark::State& state)
{
    TorvaneApi::CGPUProgramParameters wrapper(MakeParameters(), nullptr);
    TorvaneApi::IGPUProgramParameters& api = wrapper;
    float value = 0.0f;
    for (auto _ : state)
    {
        api.SetNamedConstant(kTint, TorvaneMath::CVector4(value, 1.0f, 2.0f, 3.0f));
        value += 1.0f;
        benchmark::ClobberMemory();
    }
}

void BareSetNamedConstant(benchmark::State& state)
{
    Ogre::GpuProgramParametersSharedPtr parameters = MakeParameters();
    float value = 0.0f;
    for (auto _ : state)
    {
        parameters->setNamedConstant(kTint, Ogre::Vector4(value, 1.0f, 2.0f, 3.0f));
        value += 1.0f;
        benchmark::ClobberMemory();
    }
}

}

int main(int argc, char** argv)
{
    return BenchSupport::RunPairs(argc, argv,
                                  { { "SetNamedConstant of a float4", "ApiSetNamedConstant", ApiSetNamedConstant,
                                      "BareSetNamedConstant", BareSetNamedConstant } },
                                  "API/bare", 1.50);
}
