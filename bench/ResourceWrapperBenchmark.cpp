// The API objects of render resources beside bare Ogre doing the same work.
//
// Ten of a pass's rows set by name from text, as a scene load or the editor
// sets them, beside strtof, atoi and the pass's own setters: the API object
// adds the row's lookup by name, its linked branch and the number checks.
//
// The walk from a material to a texture unit of it (first technique, first
// pass, first unit), ten thousand times, through the API objects beside
// Ogre's getters: each step adds the index check and the find of the child's
// API object (the material's and technique's links kept by place, each
// checked against Ogre's child there; the pass's unit table).
//
// Setting a four-float shader constant by name through a parameter set's API
// object, beside Ogre's own GpuProgramParameters::setNamedConstant on the
// same set: the API object adds its finiteness check of the four floats and
// the copy into Ogre's vector. The set is made by hand with a dozen named
// constants, as a small program declares; no render system is needed.

#include "bench/BenchmarkPairs.h"

#include "tests/support/HeadlessFacade.h"
#include "graphics/objects/GpuProgramParameters.h"
#include "graphics/objects/Pass.h"

#include <OGRE/OgreGpuProgramParams.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreVector.h>

#include <cstdlib>
#include <cstring>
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

std::unique_ptr<TestSupport::CHeadlessFacade> sharedFacade;

TestSupport::CHeadlessFacade& SharedFacade()
{
    if (!sharedFacade)
        sharedFacade = std::make_unique<TestSupport::CHeadlessFacade>();
    return *sharedFacade;
}

/// A material of one technique with one pass of one texture unit, made once,
/// with its API object.
TorvaneApi::IMaterial& WalkedMaterial()
{
    static TorvaneApi::IMaterial* material = nullptr;
    if (material == nullptr)
    {
        material = SharedFacade().facade.MaterialAdd("Bench/Walked", "General");
        Ogre::MaterialPtr ogre = Ogre::MaterialManager::getSingleton().getByName("Bench/Walked", "General");
        ogre->createTechnique()->createPass()->createTextureUnitState();
    }
    return *material;
}

/// The Ogre pass the rows are set on, made once.
Ogre::Pass& RowsPass()
{
    static Ogre::Pass* pass = nullptr;
    if (pass == nullptr)
    {
        SharedFacade();
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create("Bench/Rows", "General");
        pass = material->getTechnique(0)->getPass(0);
    }
    return *pass;
}

/// Ten of a pass's top-level rows and the texts written to them.
struct SPassRow
{
    const char* name;
    const char* text;
};

const SPassRow kPassRows[] = { { "Max_lights", "4" },
                               { "Start_light_index", "1" },
                               { "Specular_light_alpha", "0.5" },
                               { "Shininess", "32.5" },
                               { "Self_illumination_alpha", "0.25" },
                               { "Depth_check", "True" },
                               { "Depth_write", "False" },
                               { "Colour_write", "True" },
                               { "Lighting", "True" },
                               { "Depth_bias", "2" } };

/// The row names as the callers hold them.
const std::vector<std::string>& PassRowNames()
{
    static std::vector<std::string> names;
    if (names.empty())
        for (const SPassRow& row : kPassRows)
            names.push_back(row.name);
    return names;
}

void ApiPassRowsByName(benchmark::State& state)
{
    TorvaneApi::IPass& pass = *TorvaneApi::CPass::Of(&RowsPass(), SharedFacade().facade.GetFacadeRef());
    const std::vector<std::string>& names = PassRowNames();
    for (auto _ : state)
    {
        for (std::size_t i = 0; i < names.size(); ++i)
            pass.SetPropertyValue(names[i], kPassRows[i].text);
        benchmark::ClobberMemory();
    }
}

bool IsTrue(const char* text) { return std::strcmp(text, "True") == 0; }

void BarePassSetters(benchmark::State& state)
{
    Ogre::Pass& pass = RowsPass();
    for (auto _ : state)
    {
        pass.setMaxSimultaneousLights(static_cast<unsigned short>(std::atoi(kPassRows[0].text)));
        pass.setStartLight(static_cast<unsigned short>(std::atoi(kPassRows[1].text)));
        Ogre::ColourValue specular = pass.getSpecular();
        specular.a = std::strtof(kPassRows[2].text, nullptr);
        pass.setSpecular(specular);
        pass.setShininess(std::strtof(kPassRows[3].text, nullptr));
        Ogre::ColourValue emissive = pass.getSelfIllumination();
        emissive.a = std::strtof(kPassRows[4].text, nullptr);
        pass.setSelfIllumination(emissive);
        pass.setDepthCheckEnabled(IsTrue(kPassRows[5].text));
        pass.setDepthWriteEnabled(IsTrue(kPassRows[6].text));
        pass.setColourWriteEnabled(IsTrue(kPassRows[7].text));
        pass.setLightingEnabled(IsTrue(kPassRows[8].text));
        pass.setDepthBias(float(std::atoi(kPassRows[9].text)), pass.getDepthBiasSlopeScale());
        benchmark::ClobberMemory();
    }
}

const BenchSupport::Sized<int> kWalks(10000, 100);

void ApiMaterialToUnitWalk(benchmark::State& state)
{
    TorvaneApi::IMaterial& material = WalkedMaterial();
    const unsigned short first = 0;
    for (auto _ : state)
        for (int i = 0; i < kWalks; ++i)
            benchmark::DoNotOptimize(material.GetTechnique(first)->GetPass(first)->GetTextureUnitState(first));
}

void BareMaterialToUnitWalk(benchmark::State& state)
{
    WalkedMaterial();
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName("Bench/Walked", "General");
    for (auto _ : state)
        for (int i = 0; i < kWalks; ++i)
            benchmark::DoNotOptimize(material->getTechnique(0)->getPass(0)->getTextureUnitState(0));
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    BenchSupport::Pair rows{ "ten pass rows by name", "ApiPassRowsByName", ApiPassRowsByName, "BarePassSetters",
                             BarePassSetters };
    rows.ownTarget = 2.0;
    BenchSupport::Pair walk{ "material-to-unit walk", "ApiMaterialToUnitWalk", ApiMaterialToUnitWalk,
                             "BareMaterialToUnitWalk", BareMaterialToUnitWalk };
    walk.ownTarget = 2.0;
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { { "SetNamedConstant of a float4", "ApiSetNamedConstant", ApiSetNamedConstant, "BareSetNamedConstant",
            BareSetNamedConstant },
          rows, walk },
        "API/bare", 1.50);
    // The materials and their API objects go before Ogre does.
    if (sharedFacade)
        for (const char* name : { "Bench/Walked", "Bench/Rows" })
            if (Ogre::MaterialManager::getSingleton().resourceExists(name, "General"))
                Ogre::MaterialManager::getSingleton().remove(name, "General");
    sharedFacade.reset();
    return result;
}
