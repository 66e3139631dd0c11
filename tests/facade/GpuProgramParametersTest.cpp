// GPU program parameters, their named constants, constant definitions and
// auto constants through their API objects, over parameter sets built by
// hand (no render system compiles programs here), and the program API
// objects' rows over a low-level program that is never compiled.

#include "tests/support/GpuParametersFixture.h"
#include "tests/support/HeadlessFacade.h"
#include "tests/support/ThrownException.h"

#include "graphics/bridge/Converters.h"
#include "graphics/objects/GpuAutoConstantEntry.h"
#include "graphics/objects/GpuConstantDefinition.h"
#include "graphics/objects/GpuNamedConstants.h"
#include "graphics/objects/GpuProgram.h"
#include "graphics/objects/GpuProgramParameters.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using TorvaneApi::CGPUProgramParameters;
using TorvaneApi::IGPUAutoConstantEntry;
using TorvaneApi::IGPUConstantDefinition;

// Ogre's own parameter set, under a short name that keeps it apart from CGPUProgramParameters, the
// API object wrapped around it.
typedef Ogre::GpuProgramParameters OgreParameters;

// Exceptions report the class and method they come from, so the tests append a method name to
// these prefixes to get the expected source.
const char* const kDefinitionClass = "TorvaneApi::CGPUConstantDefinition::";
const char* const kParametersClass = "TorvaneApi::CGPUProgramParameters::";


// Floats first, then ints and samplers in the int buffer. "tint" follows
// "colour" directly, and the matrix has a name the renderer fills itself.
const TestSupport::SGpuConstant kConstants[] = {
    { "scale", Ogre::GCT_FLOAT1, 0, 1 },
    { "offset", Ogre::GCT_FLOAT2, 1, 2 },
    { "colour", Ogre::GCT_FLOAT3, 3, 3 },
    { "tint", Ogre::GCT_FLOAT4, 6, 4 },
    { "worldviewproj_matrix", Ogre::GCT_MATRIX_4X4, 10, 16 },
    { "count", Ogre::GCT_INT1, 0, 1 },
    { "diffuse", Ogre::GCT_SAMPLER2D, 1, 1 },
};

/// Parameters with the named constants above.
Ogre::GpuProgramParametersSharedPtr MakeNamedParameters()
{
    // The sizes follow from the table: the last float constant starts at 10 and takes 16, giving
    // 26 floats, and "count" and "diffuse" fill the 2 ints. Change them together with the table.
    return TestSupport::MakeNamedGpuParameters(kConstants, 26, 2);
}

// Copies a stretch of the float buffer by physical index, without a range check, so the caller
// keeps first + count within the buffer. From 3, a count of 7 covers "colour" and "tint" together.
std::vector<float> FloatsAt(const OgreParameters& parameters, std::size_t first, std::size_t count)
{
    const std::vector<float>& all = parameters.getFloatConstantList();
    return std::vector<float>(all.begin() + first, all.begin() + first + count);
}

// Ogre's set and the API object share one set of data, so a test can write through one and check
// through the other. The set must be declared before the API object, which is initialised from it.
// The API object has no parent here, as no program is involved.
class GpuProgramParametersTest : public ::testing::Test
{
protected:
    // An unknown name throws inside the lookup, so a misspelt constant ends the test there.
    IGPUConstantDefinition* Definition(const char* name) { return api.GetConstantDefinition(name); }

    /// Adds linked value entries to the definition's own table.
    static void AddValueEntries(IGPUConstantDefinition* definition, std::initializer_list<const char*> names)
    {
        // New entries go behind the definition's six own rows, so the first one added has index 6.
        // Marking them linked makes them stand for the constant's value instead of holding text of
        // their own.
        for (const char* name : names)
            definition->AddProperty(name)->SetLinked(true);
    }

    Ogre::GpuProgramParametersSharedPtr parameters = MakeNamedParameters();
    CGPUProgramParameters api{ parameters, nullptr };
};

TEST(GpuConstantTypesTest, ApiNumbersMapBothWaysAndKnowFloatsAndSamplers)
{
    // API types run from 1 to 23, and each must survive the way to Ogre's number and back.
    for (int api = 1; api <= 23; ++api)
    {
        const int ogre = TorvaneApi::OgreGpuConstantTypeOf(api);
        EXPECT_NE(Ogre::GCT_UNKNOWN, ogre) << api;
        EXPECT_EQ(api, TorvaneApi::ApiGpuConstantTypeOf(ogre)) << api;
        EXPECT_NE("GGCT_UNKNOWN", TorvaneApi::GetStringFromGpuConstantType(api)) << api;
        // Samplers are 5 to 10. Of the others, those below 20 are floats and 20 to 23 are ints: 7
        // is a sampler only, 12 a float only, and 21 neither.
        const bool sampler = api >= 5 && api <= 10;
        EXPECT_EQ(sampler, TorvaneApi::IsSamplerGpuConstantType(api)) << api;
        EXPECT_EQ(!sampler && api < 20, TorvaneApi::IsFloatGpuConstantType(api)) << api;
        // Ogre's own sampler test has to agree, which guards against a range that is consistent in
        // the API but mapped to the wrong Ogre types.
        EXPECT_EQ(sampler, Ogre::GpuConstantDefinition::isSampler(Ogre::GpuConstantType(ogre))) << api;
    }
    // The renderer's own numbering differs: its 4x4 matrix is not API 19's number.
    EXPECT_EQ(19, TorvaneApi::ApiGpuConstantTypeOf(Ogre::GCT_MATRIX_4X4));
    EXPECT_EQ(20, TorvaneApi::ApiGpuConstantTypeOf(Ogre::GCT_INT1));
    // Ogre knows types the API has no number for. They all come back as 99, which does not map to
    // an Ogre type again.
    for (int ogre : { Ogre::GCT_DOUBLE1, Ogre::GCT_SAMPLER2DARRAY, Ogre::GCT_UINT2, Ogre::GCT_UNKNOWN })
        EXPECT_EQ(99, TorvaneApi::ApiGpuConstantTypeOf(ogre)) << ogre;
    for (int api : { 0, 24, 99, -1 })
    {
        EXPECT_EQ(Ogre::GCT_UNKNOWN, TorvaneApi::OgreGpuConstantTypeOf(api)) << api;
        EXPECT_EQ("GGCT_UNKNOWN", TorvaneApi::GetStringFromGpuConstantType(api)) << api;
        // An unknown number counts as a float, so a true answer from this function does not prove
        // that the type is valid.
        EXPECT_TRUE(TorvaneApi::IsFloatGpuConstantType(api)) << api;
        EXPECT_FALSE(TorvaneApi::IsSamplerGpuConstantType(api)) << api;
    }
}

TEST_F(GpuProgramParametersTest, EveryLookupOfAConstantGivesOneObjectOwnedAlongTheChain)
{
    // The wrappers form a chain in which a definition has the named constants as its parent, and
    // those have the parameters. Repeated lookups must give the same object, as callers may
    // compare or keep the pointers.
    TorvaneApi::IGPUNamedConstants* named = api.GetConstantDefinitions();
    EXPECT_EQ(named, api.GetConstantDefinitions());
    EXPECT_EQ(&api, named->GetParent());

    IGPUConstantDefinition* colour = Definition("colour");
    EXPECT_EQ(colour, api.FindNamedConstantDefinition("colour", false));
    const std::map<std::string, IGPUConstantDefinition*> byName = named->GetConstantDefinitionMap();
    ASSERT_EQ(std::size(kConstants), byName.size());
    EXPECT_EQ(colour, byName.at("colour"));
    EXPECT_EQ(named, colour->GetParent());

    // The flag chooses who reports a missing name: with false the API throws its own exception,
    // with true Ogre's exception passes through, as it does from GetConstantDefinition.
    TestSupport::ExpectCoreException([&] { api.FindNamedConstantDefinition("absent", false); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND,
                                     "Named constant definition not found",
                                     std::string(kParametersClass) + "FindNamedConstantDefinition");
    EXPECT_THROW(api.GetConstantDefinition("absent"), Ogre::Exception);
    EXPECT_THROW(api.FindNamedConstantDefinition("absent", true), Ogre::Exception);

    // A set without named constants: code 5 with Ogre's description.
    CGPUProgramParameters bare(std::make_shared<OgreParameters>(), nullptr);
    const Core::CCoreException thrown = TestSupport::Thrown([&] { bare.GetConstantDefinitions(); });
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, thrown.GetErrorCode());
    EXPECT_EQ(std::string(kParametersClass) + "GetConstantDefinitions", thrown.GetSourceFunction());
    // The wording belongs to Ogre, so only its presence is checked.
    EXPECT_FALSE(thrown.GetDescription().empty());

    // The buffer sizes are written in place, and bounded.
    named->SetFloatBufferSize(40);
    EXPECT_EQ(40u, parameters->getConstantDefinitions().floatBufferSize);
    // A size of 2 to the power of 30 is over the limit. The refusal comes before the write, so the
    // old size of 2 is still there.
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION,
              TestSupport::Thrown([&] { named->SetIntBufferSize(1u << 30); }).GetErrorCode());
    EXPECT_EQ(2u, named->GetIntBufferSize());
}

TEST_F(GpuProgramParametersTest, DefinitionRowsReadTheDefinitionAndOnlyNameIsWritten)
{
    // This constant has a different physical index from its array size, so mixed-up rows would
    // show for those two.
    IGPUConstantDefinition* colour = Definition("colour");
    struct SRow
    {
        const char* name;
        const char* shown;
    };
    for (const SRow& row : { SRow{ "Type", "GGCT_FLOAT3" }, SRow{ "Physical_index", "3" },
                             SRow{ "Element_size", "3" }, SRow{ "Array_size", "1" }, SRow{ "Auto", "False" } })
    {
        EXPECT_EQ(row.shown, colour->GetPropertyValue(row.name)) << row.name;
        // Writing a row that only shows the definition is ignored without an exception, and the
        // value read afterwards is unchanged.
        colour->SetPropertyValue(row.name, "12");
        EXPECT_EQ(row.shown, colour->GetPropertyValue(row.name)) << row.name;
    }
    // No auto constant is bound in this test, so the row answers for the constant itself and not
    // for a binding.
    EXPECT_EQ("True", Definition("worldviewproj_matrix")->GetPropertyValue("Auto"));
    EXPECT_EQ("GGCT_MATRIX_4X4", Definition("worldviewproj_matrix")->GetPropertyValue(1));

    // Name is the object's own name, nothing of the constant.
    EXPECT_EQ("", colour->GetPropertyValue("Name"));
    colour->SetPropertyValue("Name", "Tone");
    EXPECT_EQ("Tone", colour->GetName());
    // The constant's name is kept apart from the object's name, so renaming the object does not
    // change which constant it stands for.
    EXPECT_EQ("colour", dynamic_cast<TorvaneApi::CGPUConstantDefinition&>(*colour).GetConstantName());

    // Unlike the rows, the setters do change the definition inside Ogre's set, and the row then
    // shows the new value.
    colour->SetPhysicalIndex(4);
    EXPECT_EQ(4u, parameters->getConstantDefinition("colour").physicalIndex);
    EXPECT_EQ("4", colour->GetPropertyValue("Physical_index"));
    // 24 is one past the last API type. It is accepted, reads as unknown and therefore counts as a
    // float.
    colour->SetConstantType(TorvaneApi::GPU_CONSTANT_TYPE(24));
    EXPECT_EQ("GGCT_UNKNOWN", colour->GetPropertyValue("Type"));
    EXPECT_TRUE(colour->IsFloat());
    colour->SetConstantType(TorvaneApi::GGCT_SAMPLER3D);
    EXPECT_EQ(Ogre::GCT_SAMPLER3D, parameters->getConstantDefinition("colour").constType);
    EXPECT_TRUE(colour->IsSampler());
    EXPECT_FALSE(colour->IsFloat());
    EXPECT_FALSE(Definition("count")->IsFloat());
    EXPECT_FALSE(Definition("count")->IsSampler());

    // A definition has no "Value" row until a caller adds one, so the name is refused like any
    // unknown one.
    TestSupport::ExpectCoreException([&] { colour->SetPropertyValue("Value", "1"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     std::string(kDefinitionClass) + "SetPropertyValue");
    // The table's own rows have the indexes 0 to 5, which makes 6 the first one out of range.
    TestSupport::ExpectCoreException([&] { colour->GetPropertyValue(6); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     std::string(kDefinitionClass) + "GetPropertyValue");
}

TEST_F(GpuProgramParametersTest, ValueEntriesReadAndWriteTheConstantInItsSet)
{
    // All seven values differ, so a component written to the wrong place, or a spill into the
    // neighbour, can be seen.
    api.SetNamedConstant("colour", TorvaneMath::CVector3(1, 2, 3));
    api.SetNamedConstant("tint", TorvaneMath::CVector4(7, 8, 9, 10));
    IGPUConstantDefinition* colour = Definition("colour");
    AddValueEntries(colour, { "Value_X", "Value_Y", "Value_Z", "Other" });

    EXPECT_EQ("2.000000", colour->GetPropertyValue("Value_Y"));
    colour->SetPropertyValue("Value_Y", "5");
    // Only the second component changes. The window runs on into "tint" to show that the write
    // stopped at the end of "colour".
    EXPECT_EQ((std::vector<float>{ 1, 5, 3, 7, 8, 9, 10 }), FloatsAt(*parameters, 3, 7));
    EXPECT_EQ("5.000000", colour->GetPropertyValue(6 + 1));   // by index: the second entry added

    // Another linked entry of a float constant: empty, never written.
    colour->SetPropertyValue("Other", "4");
    EXPECT_EQ("", colour->GetPropertyValue("Other"));

    // One float: "Value".
    IGPUConstantDefinition* scale = Definition("scale");
    // A constant of one float uses the plain name, without the component suffix that longer
    // constants need.
    AddValueEntries(scale, { "Value" });
    scale->SetPropertyValue("Value", "0.25");
    // 0.25 has an exact float form, so it can be compared without a tolerance.
    EXPECT_EQ(0.25f, parameters->getFloatConstantList()[0]);

    // Two floats, the other component's entry missing: code 5, nothing written.
    api.SetNamedConstant("offset", std::vector<float>{ 6, 6 }.data(), 1, 2);
    IGPUConstantDefinition* offset = Definition("offset");
    AddValueEntries(offset, { "Value_X" });
    // The exception names GetPropertyValue although a write was asked for, because the other
    // component is read through its entry before anything is stored. Entries for all components
    // must therefore be present before one of them is written.
    TestSupport::ExpectCoreException([&] { offset->SetPropertyValue("Value_X", "1"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     std::string(kDefinitionClass) + "GetPropertyValue");
    EXPECT_EQ((std::vector<float>{ 6, 6 }), FloatsAt(*parameters, 1, 2));

    // Not a float constant: an added linked entry keeps the table's rule.
    IGPUConstantDefinition* count = Definition("count");
    AddValueEntries(count, { "Value" });
    count->SetPropertyValue("Value", "3");
    // The write is dropped without an exception, and the int buffer keeps its zero.
    EXPECT_EQ(0, parameters->getIntConstantList()[0]);
}

TEST_F(GpuProgramParametersTest, AutoConstantObjectsFollowTheirEntryWhileTheListGrowsAndShrinks)
{
    api.SetNamedAutoConstant("worldviewproj_matrix",
                             TorvaneApi::GPU_AUTO_CONSTANT_TYPE(OgreParameters::ACT_WORLDVIEWPROJ_MATRIX), 0);
    // Two null entries are put in beforehand to show that the list is appended to and not
    // replaced: the one auto constant lands at index 2.
    std::vector<IGPUAutoConstantEntry*> entries(2, nullptr);
    api.GetAutoConstantList(entries);
    ASSERT_EQ(3u, entries.size());
    IGPUAutoConstantEntry* matrix = entries[2];
    EXPECT_EQ(&api, matrix->GetParent());
    EXPECT_EQ(matrix, api.FindAutoConstantEntry("worldviewproj_matrix"));

    // More entries move Ogre's list; the object still reads its own entry.
    api.SetNamedConstantFromTime("scale", 2.0f);
    // The number is cut to a whole one, towards zero: 2.9 is stored as 2 and, in the next call,
    // -0.5 as 0.
    api.SetNamedAutoConstantNumber("tint", TorvaneApi::GPU_AUTO_CONSTANT_TYPE(OgreParameters::ACT_LIGHT_DIFFUSE_COLOUR),
                                   2.9f);
    api.SetNamedAutoConstantNumber("colour", TorvaneApi::GPU_AUTO_CONSTANT_TYPE(OgreParameters::ACT_LIGHT_POSITION),
                                   -0.5f);
    api.SetNamedAutoConstant("offset", TorvaneApi::GPU_AUTO_CONSTANT_TYPE(OgreParameters::ACT_TIME_0_X), 1);
    // Four entries have been added since this object was made, so one that had kept a pointer into
    // the list could now be reading moved memory.
    EXPECT_EQ(OgreParameters::ACT_WORLDVIEWPROJ_MATRIX, matrix->GetAutoConstantType());
    EXPECT_EQ(10u, matrix->GetPhysicalIndex());
    EXPECT_EQ(2u, api.FindAutoConstantEntry("tint")->GetAdditionalDataAsInt());
    EXPECT_EQ(0u, api.FindAutoConstantEntry("colour")->GetAdditionalDataAsInt());
    // The time factor is kept as a real number, not cut to a whole one like the data of "tint".
    EXPECT_EQ(2.0f, api.FindAutoConstantEntry("scale")->GetAdditionalDataAsFloat());
    // -1 is still negative after the cut, unlike -0.5, and the stored number is unsigned, so the
    // call is refused.
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION,
              TestSupport::Thrown(
                  [&] {
                      api.SetNamedAutoConstantNumber(
                          "tint", TorvaneApi::GPU_AUTO_CONSTANT_TYPE(OgreParameters::ACT_TIME), -1.0f);
                  })
                  .GetErrorCode());

    // Listing again appends the same objects.
    std::vector<IGPUAutoConstantEntry*> listed;
    api.GetAutoConstantList(listed);
    api.GetAutoConstantList(listed);
    // Five constants are bound by now, and two listings into the same vector make ten.
    ASSERT_EQ(10u, listed.size());
    EXPECT_EQ(std::vector<IGPUAutoConstantEntry*>(listed.begin(), listed.begin() + 5),
              std::vector<IGPUAutoConstantEntry*>(listed.begin() + 5, listed.end()));

    // The setters write Ogre's entry in place.
    matrix->SetElementCount(12);
    matrix->SetAdditionalDataAsInt(3);
    // This pointer leads into Ogre's list and is taken only after the last entry was added. Adding
    // more while it is in use could leave it dangling.
    const auto* ogreEntry = parameters->findAutoConstantEntry("worldviewproj_matrix");
    EXPECT_EQ(12u, ogreEntry->elementCount);
    EXPECT_EQ(3u, ogreEntry->data);
    matrix->SetAutoConstantType(TorvaneApi::GPU_AUTO_CONSTANT_TYPE(OgreParameters::ACT_WORLD_MATRIX));
    EXPECT_EQ(OgreParameters::ACT_WORLD_MATRIX, ogreEntry->paramType);

    // Cleared entries: their objects refuse, the others still answer.
    api.ClearNamedAutoConstant("worldviewproj_matrix");
    api.ClearNamedAutoConstant("scale");
    EXPECT_EQ(nullptr, api.FindAutoConstantEntry("worldviewproj_matrix"));
    // The object itself outlives its entry. It throws when asked, so a caller that kept the
    // pointer gets an error instead of another entry's data.
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              TestSupport::Thrown([&] { matrix->GetPhysicalIndex(); }).GetErrorCode());
    // This is the object for "offset", the fifth one bound. Clearing two earlier entries moves its
    // entry forward in Ogre's list, and the object still finds it.
    EXPECT_EQ(OgreParameters::ACT_TIME_0_X, listed[4]->GetAutoConstantType());
    // Five were bound and two cleared.
    EXPECT_EQ(3u, api.GetAutoConstantCount());
}

TEST_F(GpuProgramParametersTest, ObjectsWithoutATableAnswerPropertyNotFoundUnlessGivenACollection)
{
    // An auto constant has to exist before there is an entry object to put in the table below.
    api.SetNamedAutoConstant("tint", TorvaneApi::GPU_AUTO_CONSTANT_TYPE(OgreParameters::ACT_TIME), 0);
    struct SObject
    {
        Core::CBase* object;
        const char* className;
    };
    // Three classes share the same rule, and only the class name in the reported source differs.
    for (const SObject& c : { SObject{ &api, "TorvaneApi::CGPUProgramParameters" },
                              SObject{ api.GetConstantDefinitions(), "TorvaneApi::CGPUNamedConstants" },
                              SObject{ api.FindAutoConstantEntry("tint"), "TorvaneApi::CGPUAutoConstantEntry" } })
    {
        const std::string className = c.className;
        // The write goes by name and the read further down by index, so both ways of addressing a
        // row are refused.
        TestSupport::ExpectCoreException([&] { c.object->SetPropertyValue("Name", "x"); },
                                         Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                         className + "::SetPropertyValue");
        TestSupport::ExpectCoreException([&] { c.object->GetPropertyValue(0); },
                                         Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                         className + "::GetPropertyValue");
        // A collection of the caller's: plain entries keep their text, linked ones are never written.
        Core::CPropertiesCollection* extra = c.object->AddCollection("Extra");
        extra->AddProperty("Plain");
        extra->AddProperty("Linked")->SetLinked(true);
        c.object->SetPropertyValue("Plain", "abc", extra);
        c.object->SetPropertyValue("Linked", "abc", extra);
        EXPECT_EQ("abc", c.object->GetPropertyValue("Plain", extra)) << className;
        // The index counts within the collection passed in, so 1 is the "Linked" entry. These
        // classes give it no value, so it reads as empty.
        EXPECT_EQ("", c.object->GetPropertyValue(1, extra)) << className;
    }
}

TEST_F(GpuProgramParametersTest, WritesBeyondAConstantOrABufferAreRefusedAndChangeNothing)
{
    // The source holds more floats than any call here asks for, so a refusal is due to the
    // constant's size and not to a short source.
    const std::vector<float> many(20, 1.0f);
    // One group of four floats is one more than "colour" has. Unchecked, the last would land at
    // index 10's neighbour block start, 6, which is the first float of "tint".
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              TestSupport::Thrown([&] { api.SetNamedConstant("colour", many.data(), 1, 4); }).GetErrorCode());
    // Four floats from index 3 cover "colour" and that first float of "tint". All are still zero,
    // so not even the part that would fit was written.
    EXPECT_EQ((std::vector<float>(4, 0.0f)), FloatsAt(*parameters, 3, 4));
    // The buffers hold 26 floats and 2 ints, so 25 and 1 are the last valid indexes.
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              TestSupport::Thrown([&] { api.GetFloatPointer(26); }).GetErrorCode());
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              TestSupport::Thrown([&] { api.GetIntPointer(2); }).GetErrorCode());
    // The pointer leads into Ogre's buffer itself and not to a copy, so what is written through it
    // changes the set.
    EXPECT_EQ(&parameters->getFloatConstantList()[25], api.GetFloatPointer(25));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION,
              TestSupport::Thrown([&] { api.SetNamedConstant("tint", TorvaneMath::CVector4(1, nan, 1, 1)); })
                  .GetErrorCode());
    // The first component was a valid 1 and was not stored either, so the whole vector is checked
    // before any of it is written.
    EXPECT_EQ(0.0f, parameters->getFloatConstantList()[6]);
    // The cast is needed to choose the pointer overload, as a bare nullptr does not say which one
    // is meant.
    EXPECT_EQ(Core::CCoreException::E_INVALID_POINTER,
              TestSupport::Thrown([&] { api.SetNamedConstant("tint", static_cast<const float*>(nullptr), 1, 4); })
                  .GetErrorCode());
    EXPECT_EQ(Core::CCoreException::E_INVALID_POINTER,
              TestSupport::Thrown([&] { api.CopyConstantsFrom(nullptr); }).GetErrorCode());

    // Exactly four floats fit, which shows that the limit does not refuse a full constant.
    api.SetNamedConstant("tint", many.data(), 1, 4);
    EXPECT_EQ((std::vector<float>(4, 1.0f)), FloatsAt(*parameters, 6, 4));
}

TEST(GpuConstantRecordsTest, ADefinitionWhoseOwnersReachNoParameterSetRefusesEveryChange)
{
    // Each link of definition -> named constants -> parameters -> Ogre's set missing in turn.
    CGPUProgramParameters noSet(Ogre::GpuProgramParametersSharedPtr(), nullptr);
    // The first owner has parameters without an Ogre set, the second has no parameters, and the
    // null pointer stands for no owner at all.
    TorvaneApi::CGPUNamedConstants overNoSet(&noSet);
    TorvaneApi::CGPUNamedConstants overNothing(nullptr);
    TorvaneApi::CGPUNamedConstants* const owners[] = { &overNoSet, &overNothing, nullptr };
    for (TorvaneApi::CGPUNamedConstants* owner : owners)
    {
        // Making a definition without a reachable set is allowed. Only the attempt to change it
        // throws.
        TorvaneApi::CGPUConstantDefinition definition("scale", owner);
        // The lambdas hold the definition by reference, so they are good only within this pass of
        // the loop.
        const std::pair<const char*, std::function<void()>> setters[] = {
            { "SetPhysicalIndex", [&] { definition.SetPhysicalIndex(0); } },
            { "SetElementSize", [&] { definition.SetElementSize(1); } },
            { "SetArraySize", [&] { definition.SetArraySize(1); } },
        };
        // The same code and text are expected wherever the chain breaks, so callers cannot tell
        // the three cases apart.
        for (const auto& [operation, set] : setters)
            TestSupport::ExpectCoreException(set, Core::E_ITEM_NOT_FOUND, "Invalid parameters",
                                             std::string(kDefinitionClass) + operation);
    }
}

// These tests make real program objects and so need Ogre running, together with a manager for
// low-level programs, which the fixture supplies itself. That manager is declared after the
// headless facade, so it is made once Ogre is up and destroyed before Ogre goes down.
class GpuProgramRowsTest : public ::testing::Test
{
protected:
    // TearDown runs before the members are destroyed, so the high-level programs go while Ogre and
    // both managers still exist.
    void TearDown() override { Ogre::HighLevelGpuProgramManager::getSingleton().removeAll(); }

    TorvaneApi::IGPUProgram* LowLevel()
    {
        // The text is a minimal vertex program in assembly form, given only to have a source, as
        // it is never compiled.
        return headless.facade.GpuProgramCreateFromString("plain", "General", "!!ARBvp1.0\nEND\n",
                                                          TorvaneApi::GGPT_VERTEX_PROGRAM, "arbvp1");
    }

    TestSupport::CHeadlessFacade headless;
    Ogre::GpuProgramManager programs;
};

TEST_F(GpuProgramRowsTest, RowsReadAndWriteTheProgram)
{
    TorvaneApi::IGPUProgram* program = LowLevel();
    Ogre::GpuProgram& ogre = *dynamic_cast<TorvaneApi::CGPUProgram&>(*program).GetOgreObject();

    struct SType
    {
        const char* text;
        Ogre::GpuProgramType made;
    };
    // The order matters: fragment and vertex results alternate, so each write has to change the
    // type to pass. Only the exact text "Fragment program" gives a fragment program, while a
    // lower-case first letter or an empty text gives a vertex program.
    for (const SType& c :
         { SType{ "Fragment program", Ogre::GPT_FRAGMENT_PROGRAM }, SType{ "Vertex program", Ogre::GPT_VERTEX_PROGRAM },
           SType{ "Fragment program", Ogre::GPT_FRAGMENT_PROGRAM },
           SType{ "fragment program", Ogre::GPT_VERTEX_PROGRAM },
           SType{ "Fragment program", Ogre::GPT_FRAGMENT_PROGRAM }, SType{ "", Ogre::GPT_VERTEX_PROGRAM } })
    {
        program->SetPropertyValue("Type", c.text);
        EXPECT_EQ(c.made, ogre.getType()) << c.text;
    }
    // Numbers follow the same rule as texts: this one does not name a fragment program, so the
    // type is vertex.
    program->SetType(TorvaneApi::GPU_PROGRAM_TYPE(5));
    EXPECT_EQ(Ogre::GPT_VERTEX_PROGRAM, ogre.getType());
    // Set behind the API's back, since the API has only the two kinds to show. A geometry program
    // is reported as a vertex program.
    ogre.setType(Ogre::GPT_GEOMETRY_PROGRAM);
    EXPECT_EQ("Vertex program", program->GetPropertyValue("Type"));
    EXPECT_EQ(TorvaneApi::GGPT_VERTEX_PROGRAM, program->GetType());

    // This row is a yes or no view of the pose count: "True" stores 1 and "False" stores 0, so the
    // two rows move together.
    program->SetPropertyValue("Pose_animation_included", "True");
    EXPECT_EQ("1", program->GetPropertyValue("Pose_animations_number"));
    EXPECT_EQ("True", program->GetPropertyValue("Pose_animation_included"));
    program->SetPropertyValue("Pose_animation_included", "False");
    EXPECT_EQ("0", program->GetPropertyValue("Pose_animations_number"));

    // Writable rows read back what was written; lower-case "true" is false.
    struct SRow
    {
        const char* name;
        const char* written;
        const char* read;
    };
    // A null third column means that the text written is expected back. The lower-case "true"
    // comes right after "True" for the same row, so reading "False" shows that the write took
    // effect.
    for (const SRow& row : { SRow{ "Source", "!!ARBvp1.0\nMOV result.position, vertex.position;\nEND\n", nullptr },
                             SRow{ "Source_file", "other.vp", nullptr }, SRow{ "Syntax_code", "arbvp1", nullptr },
                             SRow{ "Skeletal_animation_included", "True", nullptr },
                             SRow{ "Skeletal_animation_included", "true", "False" },
                             SRow{ "Morphing_animation_included", "True", nullptr },
                             SRow{ "Surface_light_states", "True", nullptr },
                             SRow{ "Serializable", "True", nullptr } })
    {
        program->SetPropertyValue(row.name, row.written);
        EXPECT_EQ(row.read != nullptr ? row.read : row.written, program->GetPropertyValue(row.name)) << row.name;
    }
    // These ask Ogre's program and the API getter directly, to show that the rows did more than
    // keep text.
    EXPECT_TRUE(ogre.isMorphAnimationIncluded());
    EXPECT_EQ("other.vp", ogre.getSourceFile());
    EXPECT_TRUE(program->IsSerializable());

    // Rows that only show the program: writes change nothing.
    for (const char* row : { "Supported", "Language", "Loaded", "Name", "Group" })
    {
        // The current text is taken as the reference, since values such as "Supported" depend on
        // the render system in use.
        const std::string before = program->GetPropertyValue(row);
        program->SetPropertyValue(row, "True");
        EXPECT_EQ(before, program->GetPropertyValue(row)) << row;
    }
    EXPECT_EQ("plain", program->GetPropertyValue("Name"));

    // Rows are also addressed by index, so their order is part of what callers rely on. There are
    // 18, which makes 17 the last valid index and 18 the one refused below.
    EXPECT_EQ("Serializable", program->GetProperty(16)->GetName());
    EXPECT_EQ("Loaded", program->GetProperty(17)->GetName());
    EXPECT_FALSE(program->GetProperty("Source")->IsSerializable());
    TestSupport::ExpectCoreException([&] { program->SetPropertyValue("Colour", "1"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "TorvaneApi::CGPUProgram::SetPropertyValue");
    TestSupport::ExpectCoreException([&] { program->GetPropertyValue(18); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "TorvaneApi::CGPUProgram::GetPropertyValue");
}

TEST_F(GpuProgramRowsTest, HighLevelTableLacksSerializable)
{
    // The program is made directly in Ogre, so the facade has to find it and wrap it in the
    // high-level class.
    Ogre::HighLevelGpuProgramManager::getSingleton().createProgram("shade", "General", "glsl",
                                                                   Ogre::GPT_FRAGMENT_PROGRAM);
    TorvaneApi::IGPUProgram* program = headless.facade.GpuProgramGet("shade", true);
    ASSERT_NE(nullptr, dynamic_cast<TorvaneApi::IGPUHighLevelProgram*>(program));
    // Without the "Serializable" row, "Loaded" moves up from 17 to 16 and the table ends there, so
    // 17 is refused. An index taken from a low-level program does not carry over.
    EXPECT_EQ("Loaded", program->GetProperty(16)->GetName());
    EXPECT_EQ("The name of the gpu program", program->GetProperty(0)->GetDescription());
    // The same row is marked the other way in the low-level table, so the two tables cannot simply
    // be merged.
    EXPECT_TRUE(program->GetProperty("Source")->IsSerializable());
    TestSupport::ExpectCoreException([&] { program->GetPropertyValue(17); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "TorvaneApi::CGPUHighLevelProgram::GetPropertyValue");
    EXPECT_EQ("Fragment program", program->GetPropertyValue("Type"));
}

TEST_F(GpuProgramRowsTest, ParameterSetsBelongToTheirProgramAndGoWithIt)
{
    TorvaneApi::IGPUProgram* program = LowLevel();
    // The default set is one object per program: asking again gives the same pointer, whereas each
    // CreateParameters call below gives a new set.
    TorvaneApi::IGPUProgramParameters* defaults = program->GetDefaultParameters();
    EXPECT_EQ(defaults, program->GetDefaultParameters());
    EXPECT_EQ(program, defaults->GetParent());
    EXPECT_TRUE(program->HasDefaultParameters());

    TorvaneApi::IGPUProgramParameters* first = program->CreateParameters();
    TorvaneApi::IGPUProgramParameters* second = program->CreateParameters();
    ASSERT_NE(first, second);
    auto& firstSet = dynamic_cast<CGPUProgramParameters&>(*first).GetOgreParameters();
    // The Ogre sets are compared too, since two wrappers around one set would also have different
    // addresses.
    EXPECT_NE(&firstSet, &dynamic_cast<CGPUProgramParameters&>(*second).GetOgreParameters());
    EXPECT_EQ(program, second->GetParent());

    // The new set is kept alive by its object alone, indexed by logical place.
    first->SetConstant(2, TorvaneMath::CVector4(1, 2, 3, 4));
    first->SetAutoConstantReal(3, TorvaneApi::GPU_AUTO_CONSTANT_TYPE(OgreParameters::ACT_TIME), 2.9f);
    // Index 2 holds a plain value, so there is no auto constant to find. That is answered with
    // null and not with an exception.
    EXPECT_EQ(nullptr, first->FindFloatAutoConstantEntry(2));
    IGPUAutoConstantEntry* time = first->FindFloatAutoConstantEntry(3);
    ASSERT_NE(nullptr, time);
    // As with the named constants, 2.9 is cut to 2.
    EXPECT_EQ(2u, time->GetAdditionalDataAsInt());
    // Logical 2 and 3 each take four floats, and their places in the buffer are Ogre's choice. If
    // physical 0 belongs to logical 2, its vector starts at 0, otherwise at 4.
    const std::size_t physical = firstSet.getFloatLogicalIndexForPhysicalIndex(0) == 2 ? 0 : 4;
    // Two places past the start is the third component, z, which was set to 3.
    EXPECT_EQ(3.0f, firstSet.getFloatConstantList()[physical + 2]);
    // The count is far beyond the four floats supplied, so the refusal has to come before anything
    // is read from the source.
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION,
              TestSupport::Thrown([&] { first->SetConstant(0, std::vector<float>(4).data(), 1u << 20); })
                  .GetErrorCode());

    // The copy takes the auto constants along with the values, which is why the second set now has
    // the one bound to time.
    second->CopyConstantsFrom(first);
    EXPECT_EQ(1u, second->GetAutoConstantCount());

    // Removing the program frees every object of its sets (the sanitizer build sees a leak or a reuse).
    headless.facade.GpuProgramRemove(program);
    EXPECT_FALSE(headless.facade.GpuProgramResourceExists("plain"));
}

}
