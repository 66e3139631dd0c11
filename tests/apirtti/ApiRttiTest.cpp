// A graphics wrapper made in one module library and cast in another: both
// are loaded the way the core library loads modules, and neither links the
// other, so the casts work only if the interfaces' type information is one
// and the same across the libraries.

#include "tests/apirtti/CastProbe.h"
#include "tests/support/BuildTree.h"

#include "platform/core/os/DynamicLibrary.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

/// Loads `path` as the core library loads a module and returns the symbol
/// `name`, failing the test with the loader's reason when either is missing.
template <class Function>
Function LoadEntry(Core::Os::CDynamicLibrary& library, const char* path, const char* name)
{
    if (!library.Load(path))
    {
        ADD_FAILURE() << library.GetError();
        return nullptr;
    }
    Function entry = reinterpret_cast<Function>(library.GetSymbol(name));
    EXPECT_NE(entry, nullptr) << library.GetError();
    return entry;
}

TEST(ApiRttiAcrossLibraries, ANodeWrapperFromOneLibraryCastsInAnother)
{
    Core::Os::CDynamicLibrary makerLibrary, proberLibrary;
    const std::string maker = TestSupport::ProgramFolder() + "/libApiRttiMaker.so";
    const std::string prober = TestSupport::ProgramFolder() + "/libApiRttiProber.so";
    const auto make = LoadEntry<MakeNodeWrapperFunction>(makerLibrary, maker.c_str(), "MakeNodeWrapper");
    const auto probe = LoadEntry<ProbeWrapperCastsFunction>(proberLibrary, prober.c_str(), "ProbeWrapperCasts");
    ASSERT_NE(make, nullptr);
    ASSERT_NE(probe, nullptr);

    // Freed before its library goes: its destructor is that library's code.
    const std::unique_ptr<Core::IBaseApiInterface> wrapper(make(3));
    const CastProbeAnswer answer = probe(wrapper.get());

    EXPECT_TRUE(answer.asNode);
    EXPECT_TRUE(answer.asBase);
    EXPECT_FALSE(answer.asCamera);
    // The node pointer the prober got reaches the maker's object.
    EXPECT_EQ(answer.nodes, 3);
}

}
