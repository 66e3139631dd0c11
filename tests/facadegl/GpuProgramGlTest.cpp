// GLSL programs through their API objects on a real GL application: the
// render system compiles them and lists their uniforms, one of every kind
// of constant the API names, which are then set and read by name and by
// buffer place, and bound to constants the renderer fills itself; records
// and writes that would reach past the buffers are refused, light arrays
// whose count of lights would too among them (by name on GLSL, by logical
// index on an ARB program, whose set maps its indexes).

#include "tests/support/FacadeScene.h"

#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/GpuProgram.h"
#include "graphics/objects/GpuProgramParameters.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/ThrownException.h"

#include <Core/ApiError.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{

// The tests load GLSL or ARB programs from strings and drive their constants through the API
// objects, checking each step against the float and int buffers. A constant's definition gives its
// place and size in a buffer, and an auto constant entry names what the renderer writes there each
// frame. Both can be edited, so the tests push them to the exact end of the buffer and one past
// it, and expect a refusal to leave everything unchanged. Most programs share one vertex source,
// loaded under a separate name in each test.
typedef Ogre::GpuProgramParameters OgreParameters;

// Every uniform is used, so the compiler keeps it.
const char* const kAllTypesVertexSource =
    "#version 120\n"
    "uniform mat4 worldviewproj_matrix;\n"
    "uniform float f1; uniform vec2 f2; uniform vec3 f3; uniform vec4 f4;\n"
    "uniform int i1; uniform ivec2 i2; uniform ivec3 i3; uniform ivec4 i4;\n"
    "uniform mat2 m22; uniform mat2x3 m23; uniform mat2x4 m24; uniform mat3x2 m32;\n"
    "uniform mat3 m33; uniform mat3x4 m34; uniform mat4x2 m42; uniform mat4x3 m43;\n"
    "void main()\n"
    "{\n"
    "    vec4 p = worldviewproj_matrix * gl_Vertex;\n"
    "    p.x += f1 + f2.x + f3.x + f4.x + float(i1 + i2.x + i3.x + i4.x);\n"
    "    p.x += m22[0][0] + m23[0][0] + m24[0][0] + m32[0][0] + m33[0][0] + m34[0][0] + m42[0][0] + m43[0][0];\n"
    "    gl_Position = p;\n"
    "}\n";

// Its uniforms are all samplers, which live in the int buffer. The set therefore has an empty
// float buffer, and the test of refused writes depends on that.
const char* const kAllTypesFragmentSource =
    "#version 120\n"
    "uniform sampler1D s1; uniform sampler2D s2; uniform sampler3D s3; uniform samplerCube sc;\n"
    "uniform sampler1DShadow s1s; uniform sampler2DShadow s2s;\n"
    "void main()\n"
    "{\n"
    "    gl_FragColor = texture1D(s1, 0.5) + texture2D(s2, vec2(0.5)) + texture3D(s3, vec3(0.5))\n"
    "        + textureCube(sc, vec3(1.0)) + shadow1D(s1s, vec3(0.5)) + shadow2D(s2s, vec3(0.5));\n"
    "}\n";

// Pairs with the all-types vertex program to draw it.
const char* const kPlainFragmentSource =
    "#version 120\n"
    "void main() { gl_FragColor = vec4(1.0); }\n";

// Maps each uniform to the text of its "Type" property. The test also searches these texts for
// "FLOAT", "MATRIX" and "SAMPLER" to decide which buffer a constant belongs to, so a new entry
// must keep to this naming.
const std::map<std::string, std::string> kVertexTypes = {
    { "worldviewproj_matrix", "GGCT_MATRIX_4X4" },
    { "f1", "GGCT_FLOAT1" }, { "f2", "GGCT_FLOAT2" }, { "f3", "GGCT_FLOAT3" }, { "f4", "GGCT_FLOAT4" },
    { "i1", "GGCT_INT1" }, { "i2", "GGCT_INT2" }, { "i3", "GGCT_INT3" }, { "i4", "GGCT_INT4" },
    { "m22", "GGCT_MATRIX_2X2" }, { "m23", "GGCT_MATRIX_2X3" }, { "m24", "GGCT_MATRIX_2X4" },
    { "m32", "GGCT_MATRIX_3X2" }, { "m33", "GGCT_MATRIX_3X3" }, { "m34", "GGCT_MATRIX_3X4" },
    { "m42", "GGCT_MATRIX_4X2" }, { "m43", "GGCT_MATRIX_4X3" },
};

// The shadow samplers have type names of their own, but still contain "SAMPLER" and so follow the
// same path in the test as the plain ones.
const std::map<std::string, std::string> kFragmentTypes = {
    { "s1", "GGCT_SAMPLER1D" }, { "s2", "GGCT_SAMPLER2D" }, { "s3", "GGCT_SAMPLER3D" },
    { "sc", "GGCT_SAMPLERCUBE" }, { "s1s", "GGCT_SAMPLER1DSHADOW" }, { "s2s", "GGCT_SAMPLER2DSHADOW" },
};

class GpuProgramGlTest : public TestSupport::FacadeSceneTest
{
protected:
    // A failed load or a program that is not high-level is reported here, but the null is still
    // returned, since a gtest ASSERT cannot be used in a function that returns a value. Callers
    // have to check the pointer before they use it.
    TorvaneApi::IGPUHighLevelProgram* Program(const char* name, const char* source, TorvaneApi::GPU_PROGRAM_TYPE type)
    {
        auto* program = dynamic_cast<TorvaneApi::IGPUHighLevelProgram*>(
            facade->GpuProgramLoadFromString(name, "General", source, type, "glsl"));
        EXPECT_NE(nullptr, program);
        return program;
    }
};

TEST_F(GpuProgramGlTest, EveryConstantTypeIsListedAndSetAndReadByNameAndByPlace)
{
    TorvaneApi::IGPUHighLevelProgram* vertex = Program("allTypes.vert", kAllTypesVertexSource, TorvaneApi::GGPT_VERTEX_PROGRAM);
    TorvaneApi::IGPUHighLevelProgram* fragment =
        Program("allSamplers.frag", kAllTypesFragmentSource, TorvaneApi::GGPT_FRAGMENT_PROGRAM);
    ASSERT_TRUE(vertex != nullptr && fragment != nullptr);
    EXPECT_TRUE(vertex->IsLoaded());
    EXPECT_EQ("glsl", vertex->GetPropertyValue("Language"));

    for (auto* program : { vertex, fragment })
    {
        const auto& expected = program == vertex ? kVertexTypes : kFragmentTypes;
        TorvaneApi::IGPUProgramParameters* parameters = program->GetDefaultParameters();
        // This is a local copy of the map, but its values are pointers to the same definition
        // objects, so they can be compared with what the parameters hand out.
        const auto definitions = program->GetConstantDefinitions()->GetConstantDefinitionMap();
        for (const auto& [name, type] : expected)
        {
            // Stops the test before at(), which would throw for a uniform the render system did
            // not list.
            ASSERT_EQ(1u, definitions.count(name)) << name;
            TorvaneApi::IGPUConstantDefinition* definition = definitions.at(name);
            EXPECT_EQ(type, definition->GetPropertyValue("Type")) << name;
            EXPECT_EQ(definition, parameters->GetConstantDefinition(name)) << name;
            EXPECT_EQ(type.find("SAMPLER") != std::string::npos, definition->IsSampler()) << name;
            EXPECT_EQ(type.find("FLOAT") != std::string::npos || type.find("MATRIX") != std::string::npos,
                      definition->IsFloat())
                << name;

            // By name: distinct values over the whole constant; read back at its place.
            const unsigned int place = definition->GetPhysicalIndex();
            // Counted in buffer elements, not bytes: 4 for a vec4, 16 for a mat4.
            const unsigned int size = definition->GetElementSize();
            if (definition->IsFloat())
            {
                // The values start at the constant's place and rise by halves: a vec3 at place 20
                // would get 20, 20.5 and 21. Halves are exact in a float, so the comparison below
                // can be for equality, and a write to the wrong place shows up as wrong numbers.
                std::vector<float> values;
                for (unsigned int k = 0; k < size; ++k)
                    values.push_back(float(place) + k * 0.5f);
                // One group of "size" values is passed, so that sizes that are no multiple of
                // four, such as the 9 floats of a mat3, are written exactly.
                parameters->SetNamedConstant(name, values.data(), 1, size);
                const std::vector<float>& buffer = parameters->GetFloatConstantList();
                EXPECT_EQ(values, std::vector<float>(buffer.begin() + place, buffer.begin() + place + size)) << name;
            }
            else
            {
                // The values count up from 1, so the first element must read 1 at the constant's
                // place; an ivec3 gets 1, 2, 3.
                std::vector<int> values;
                for (unsigned int k = 0; k < size; ++k)
                    values.push_back(int(k) + 1);
                parameters->SetNamedConstant(name, values.data(), 1, size);
                EXPECT_EQ(1, *parameters->GetIntPointer(place)) << name;
            }
        }
    }

    // By place, read by name through a value entry of the constant.
    TorvaneApi::IGPUProgramParameters* parameters = vertex->GetDefaultParameters();
    TorvaneApi::IGPUConstantDefinition* f3 = parameters->GetConstantDefinition("f3");
    *parameters->GetFloatPointer(f3->GetPhysicalIndex() + 2) = 9.0f;
    // The entries are added and linked before they are used. Value_Z then shows the 9 poked two
    // places after the start of f3, and writing Value_X changes the first place.
    for (const char* entry : { "Value_X", "Value_Y", "Value_Z" })
        f3->AddProperty(entry)->SetLinked(true);
    // Floats come back as text with six decimals, so the comparison needs this exact form.
    EXPECT_EQ("9.000000", f3->GetPropertyValue("Value_Z"));
    f3->SetPropertyValue("Value_X", "-1.5");
    EXPECT_EQ(-1.5f, parameters->GetFloatConstantList()[f3->GetPhysicalIndex()]);
    TorvaneApi::IGPUProgramParameters* samplers = fragment->GetDefaultParameters();
    // A single int is enough for a sampler and lands in the int buffer at the sampler's own place.
    samplers->SetNamedConstant("s3", 2);
    EXPECT_EQ(2, samplers->GetIntConstantList()[samplers->GetConstantDefinition("s3")->GetPhysicalIndex()]);
}

TEST_F(GpuProgramGlTest, AutoConstantsAreListedAndChanged)
{
    TorvaneApi::IGPUHighLevelProgram* vertex = Program("autos.vert", kAllTypesVertexSource, TorvaneApi::GGPT_VERTEX_PROGRAM);
    ASSERT_NE(nullptr, vertex);
    TorvaneApi::IGPUProgramParameters* parameters = vertex->CreateParameters();
    TorvaneApi::IGPUConstantDefinition* matrix = parameters->GetConstantDefinition("worldviewproj_matrix");
    // Read before anything is bound: the matrix already shows as auto, while f4 does not, so this
    // property does not wait for the binding below.
    EXPECT_EQ("True", matrix->GetPropertyValue("Auto"));
    EXPECT_EQ("False", parameters->GetConstantDefinition("f4")->GetPropertyValue("Auto"));

    // The API's type is made from Ogre's number by a plain cast, so the two enumerations have to
    // agree on the values used here.
    parameters->SetNamedAutoConstant("worldviewproj_matrix",
                                     TorvaneApi::GPU_AUTO_CONSTANT_TYPE(OgreParameters::ACT_WORLDVIEWPROJ_MATRIX), 0);
    parameters->SetNamedConstantFromTime("f1", 0.5f);
    std::vector<TorvaneApi::IGPUAutoConstantEntry*> entries;
    // The entries come in the order of binding: the matrix is entries[0] and the time on f1 is
    // entries[1]. The checks below rely on that.
    parameters->GetAutoConstantList(entries);
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ(OgreParameters::ACT_WORLDVIEWPROJ_MATRIX, entries[0]->GetAutoConstantType());
    EXPECT_EQ(matrix->GetPhysicalIndex(), entries[0]->GetPhysicalIndex());
    EXPECT_EQ(16u, entries[0]->GetElementCount());
    EXPECT_EQ(0.5f, entries[1]->GetAdditionalDataAsFloat());
    EXPECT_EQ(entries[0], parameters->FindAutoConstantEntry("worldviewproj_matrix"));

    entries[0]->SetAutoConstantType(TorvaneApi::GPU_AUTO_CONSTANT_TYPE(OgreParameters::ACT_WORLD_MATRIX));
    // The cast to the implementing class gives access to Ogre's own parameters, so the changes
    // made through the entries are checked where the renderer reads them. A cast to a reference
    // throws if the object is of another class.
    const auto& ogre = dynamic_cast<TorvaneApi::CGPUProgramParameters&>(*parameters).GetOgreParameters();
    EXPECT_EQ(OgreParameters::ACT_WORLD_MATRIX, ogre.findAutoConstantEntry("worldviewproj_matrix")->paramType);
    entries[1]->SetAdditionalDataAsFloat(2.0f);
    EXPECT_EQ(2.0f, ogre.findAutoConstantEntry("f1")->fData);

    // The program's defaults stay apart from the new set.
    EXPECT_FALSE(vertex->GetDefaultParameters()->HasAutoConstants());
    // Clearing drops the bindings, but the API object in entries[0] can still be called. It
    // reports the missing entry by an exception instead of returning an old type.
    parameters->ClearAutoConstants();
    EXPECT_EQ(0u, parameters->GetAutoConstantCount());
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              TestSupport::Thrown([&] { entries[0]->GetAutoConstantType(); }).GetErrorCode());
}

// ---- records that would reach past their buffers ---------------------------

/// One field of a constant's record as the API sets and reads it.
struct SRecordField
{
    std::string function;                  ///< the setter's name in a refusal
    // The setter and getter may capture the test's local variables by reference, so a field must
    // not be kept beyond the test that made it.
    std::function<void(unsigned int)> set;
    std::function<unsigned int()> get;
    bool drawn = false;                    ///< a frame follows each value: the renderer writes the record
};

/// A value for a field, and whether the record takes it.
struct SRecordCase
{
    const char* what;
    // Points to a field that is a local of the test; the case does not own it.
    const SRecordField* field;
    // Always passed as an unsigned number, whatever the field holds: it may be a place, a size, an
    // enumeration value or the raw bits of a float.
    unsigned int value;
    bool taken;
};

// Every case sets one field to one value. A value that fits must be read back and is then undone;
// one that does not must throw and leave the records as they were. The limits come from the real
// buffer sizes, so the cases hold whatever layout the GL compiler picks.
TEST_F(GpuProgramGlTest, RecordsThatWouldReachPastTheirBufferAreRefusedAndChangeNothing)
{
    TorvaneApi::IGPUHighLevelProgram* vertex = Program("records.vert", kAllTypesVertexSource, TorvaneApi::GGPT_VERTEX_PROGRAM);
    TorvaneApi::IGPUHighLevelProgram* fragment =
        Program("records.frag", kAllTypesFragmentSource, TorvaneApi::GGPT_FRAGMENT_PROGRAM);
    ASSERT_TRUE(vertex != nullptr && fragment != nullptr);
    TorvaneApi::IGPUProgramParameters* parameters = vertex->CreateParameters();
    TorvaneApi::IGPUProgramParameters* samplers = fragment->GetDefaultParameters();
    // The buffer sizes are the limits for all the cases and are taken before any record is
    // changed.
    const unsigned int floats = unsigned(parameters->GetFloatConstantList().size());
    const unsigned int ints = unsigned(parameters->GetIntConstantList().size());
    const unsigned int samplerInts = unsigned(samplers->GetIntConstantList().size());

    // A float, an int and a sampler constant, and the auto constant of the matrix.
    TorvaneApi::IGPUConstantDefinition* f4 = parameters->GetConstantDefinition("f4");
    TorvaneApi::IGPUConstantDefinition* i4 = parameters->GetConstantDefinition("i4");
    TorvaneApi::IGPUConstantDefinition* s2 = samplers->GetConstantDefinition("s2");
    parameters->SetNamedAutoConstant("worldviewproj_matrix",
                                     TorvaneApi::GPU_AUTO_CONSTANT_TYPE(OgreParameters::ACT_WORLDVIEWPROJ_MATRIX), 0);
    TorvaneApi::IGPUAutoConstantEntry* matrix = parameters->FindAutoConstantEntry("worldviewproj_matrix");
    ASSERT_NE(nullptr, matrix);
    // The case table counts on these sizes: it uses "floats - 4", "floats - 16" and divisions by 4
    // directly, so other sizes would make its limits wrong.
    ASSERT_EQ(4u, f4->GetElementSize());
    ASSERT_EQ(4u, i4->GetElementSize());
    ASSERT_EQ(16u, matrix->GetElementCount());

    const std::string definition = "TorvaneApi::CGPUConstantDefinition::";
    const std::string entry = "TorvaneApi::CGPUAutoConstantEntry::";
    // These helpers return functions that outlive the call, so the definition's pointer is
    // captured by value; a reference to the parameter would dangle.
    auto index = [&](TorvaneApi::IGPUConstantDefinition* d) {
        return SRecordField{ definition + "SetPhysicalIndex", [d](unsigned int v) { d->SetPhysicalIndex(v); },
                             [d] { return d->GetPhysicalIndex(); } };
    };
    auto size = [&](TorvaneApi::IGPUConstantDefinition* d) {
        return SRecordField{ definition + "SetElementSize", [d](unsigned int v) { d->SetElementSize(v); },
                             [d] { return d->GetElementSize(); } };
    };
    // The element size multiplies this field, so its limit is the room after the constant divided
    // by 4. With 41 floats left, an array of 10 fits and 11 does not.
    auto array = [&](TorvaneApi::IGPUConstantDefinition* d) {
        return SRecordField{ definition + "SetArraySize", [d](unsigned int v) { d->SetArraySize(v); },
                             [d] { return d->GetArraySize(); } };
    };
    const SRecordField f4Index = index(f4), f4Size = size(f4), f4Array = array(f4);
    const SRecordField i4Index = index(i4), i4Array = array(i4);
    const SRecordField s2Index = index(s2), s2Size = size(s2);
    const SRecordField matrixIndex{ entry + "SetPhysicalIndex", [&](unsigned int v) { matrix->SetPhysicalIndex(v); },
                                    [&] { return matrix->GetPhysicalIndex(); } };
    const SRecordField matrixCount{ entry + "SetElementCount", [&](unsigned int v) { matrix->SetElementCount(v); },
                                    [&] { return matrix->GetElementCount(); } };
    // The original places are kept as numbers, because the limits in the table are worked out from
    // them and the records are compared with them afterwards.
    const unsigned int f4At = f4->GetPhysicalIndex();
    const unsigned int i4At = i4->GetPhysicalIndex();
    const unsigned int s2At = s2->GetPhysicalIndex();
    const unsigned int matrixAt = matrix->GetPhysicalIndex();

    // A drawn cube's parameters: f4 holds an array of light colours, whose
    // extra data is its count of lights; f2 one light's colour, whose extra
    // data is the light's index and limits nothing.
    ASSERT_NE(nullptr, Program("records.plain.frag", kPlainFragmentSource, TorvaneApi::GGPT_FRAGMENT_PROGRAM));
    TorvaneApi::IMaterial* material = facade->MaterialAdd("records.material", "General");
    // Uses the technique and pass the new material already has, and creates them only if there are
    // none.
    TorvaneApi::ITechnique* technique =
        material->GetNumTechniques() > 0 ? material->GetTechnique(0) : material->CreateTechnique();
    TorvaneApi::IPass* pass = technique->GetNumPasses() > 0 ? technique->GetPass(0) : technique->CreatePass();
    pass->SetVertexProgram("records.vert");
    pass->SetFragmentProgram("records.plain.frag");
    // This is the set the pass draws with, separate from "parameters" above. The renderer fills it
    // on a frame, which is why the light fields work on it.
    TorvaneApi::IGPUProgramParameters* drawn = pass->GetVertexProgramParameters();
    const auto lightsType = TorvaneApi::GPU_AUTO_CONSTANT_TYPE(OgreParameters::ACT_LIGHT_DIFFUSE_COLOUR_ARRAY);
    drawn->SetNamedAutoConstant("worldviewproj_matrix",
                                TorvaneApi::GPU_AUTO_CONSTANT_TYPE(OgreParameters::ACT_WORLDVIEWPROJ_MATRIX), 0);
    // One light's colour takes 4 floats, exactly the size of f4. Higher counts run on into the
    // constants that follow it.
    drawn->SetNamedAutoConstant("f4", lightsType, 1);
    // An index of 100000 is harmless as long as one colour is written. Read as a count it would
    // need 400000 floats, which is why a later case must fail when it turns this entry into an
    // array.
    drawn->SetNamedAutoConstant("f2", TorvaneApi::GPU_AUTO_CONSTANT_TYPE(OgreParameters::ACT_LIGHT_DIFFUSE_COLOUR),
                                100000);
    TorvaneApi::IGPUAutoConstantEntry* lights = drawn->FindAutoConstantEntry("f4");
    TorvaneApi::IGPUAutoConstantEntry* light = drawn->FindAutoConstantEntry("f2");
    ASSERT_TRUE(lights != nullptr && light != nullptr);
    ASSERT_EQ(4u, lights->GetElementCount());
    Ogre::Entity* cube = Scene()->createEntity("records.cube", TestSupport::MakeSharedCubeMesh("records.cube.mesh"));
    cube->setMaterialName("records.material");
    // The cube is put 6 units along the camera's view so that it is really drawn. If it were
    // culled, the renderer would not write its parameters and the frames would check nothing.
    Ogre::SceneNode* node = Scene()->getRootSceneNode()->createChildSceneNode(
        Camera()->getDerivedPosition() + Camera()->getDerivedDirection() * 6.0f);
    node->attachObject(cube);
    ASSERT_TRUE(RenderFrames(1));
    const unsigned int drawnFloats = unsigned(drawn->GetFloatConstantList().size());
    // The division rounds down to whole lights. If there were 100 floats and f4 started at 30,
    // (100 - 30) / 4 gives 17 lights, which fill places 30 to 97.
    const unsigned int mostLights = (drawnFloats - lights->GetPhysicalIndex()) / 4;
    const std::string parametersClass = "TorvaneApi::CGPUProgramParameters::";
    const SRecordField lightsCount{ entry + "SetAdditionalDataAsInt",
                                    [&](unsigned int v) { lights->SetAdditionalDataAsInt(v); },
                                    [&] { return lights->GetAdditionalDataAsInt(); }, true };
    // Ogre keeps the float over the integer's low bytes: its bits are the count.
    const SRecordField lightsBits{ entry + "SetAdditionalDataAsFloat",
                                   [&](unsigned int v) {
                                       float bits = 0;
                                       // Copies the bits instead of converting the number. A count
                                       // of 17 converted to 17.0f has the bits 0x41880000, which
                                       // would be read as more than a billion lights.
                                       std::memcpy(&bits, &v, sizeof bits);
                                       lights->SetAdditionalDataAsFloat(bits);
                                   },
                                   [&] { return lights->GetAdditionalDataAsInt(); }, true };
    // Binds the name again instead of editing the entry. The getter still goes through the entry
    // object fetched earlier, so that object has to show the new binding's count.
    const SRecordField lightsByName{ parametersClass + "SetNamedAutoConstant",
                                     [&](unsigned int v) { drawn->SetNamedAutoConstant("f4", lightsType, v); },
                                     [&] { return lights->GetAdditionalDataAsInt(); }, true };
    // Changes what the extra data means without touching the data: the same 100000 is an index for
    // one type and a count for another.
    const SRecordField lightType{ entry + "SetAutoConstantType",
                                  [&](unsigned int v) { light->SetAutoConstantType(TorvaneApi::GPU_AUTO_CONSTANT_TYPE(v)); },
                                  [&] { return unsigned(light->GetAutoConstantType()); }, true };

    // The limits come in pairs. A four-float constant at "floats - 4" ends exactly at the end of
    // the buffer; at "floats - 3" it ends one past it. The wrapping cases look small only in 32
    // bits: UINT_MAX - 3 plus 4 is 0, and 0x40000001 times 4 is 4, so a check that adds or
    // multiplies in 32 bits would let them through.
    const SRecordCase cases[] = {
        // The last place and the largest sizes that still end inside the buffer.
        { "float: last place", &f4Index, floats - 4, true },
        { "float: widest element", &f4Size, floats - f4At, true },
        { "float: longest array", &f4Array, (floats - f4At) / 4, true },
        { "int: last place", &i4Index, ints - 4, true },
        { "sampler: last place", &s2Index, samplerInts - 1, true },
        { "auto: last place", &matrixIndex, floats - 16, true },
        { "auto: most elements", &matrixCount, floats - matrixAt, true },
        { "array: most lights", &lightsCount, mostLights, true },
        { "array: most lights as a float's bits", &lightsBits, mostLights, true },
        { "array: most lights by name", &lightsByName, mostLights, true },
        { "array: a light's index is no count", &lightType, OgreParameters::ACT_LIGHT_SPECULAR_COLOUR, true },
        // One past the end.
        { "float: place past the end", &f4Index, floats - 3, false },
        { "float: element past the end", &f4Size, floats - f4At + 1, false },
        { "float: array past the end", &f4Array, (floats - f4At) / 4 + 1, false },
        { "int: place past the end", &i4Index, ints - 3, false },
        { "int: array past the end", &i4Array, (ints - i4At) / 4 + 1, false },
        { "sampler: place past the end", &s2Index, samplerInts, false },
        { "sampler: element past the end", &s2Size, samplerInts - s2At + 1, false },
        { "auto: place past the end", &matrixIndex, floats - 15, false },
        { "auto: elements past the end", &matrixCount, floats - matrixAt + 1, false },
        { "array: one light past the end", &lightsCount, mostLights + 1, false },
        { "array: one light past the end as a float's bits", &lightsBits, mostLights + 1, false },
        { "array: one light past the end by name", &lightsByName, mostLights + 1, false },
        { "array: a light's index turned into a count", &lightType, OgreParameters::ACT_LIGHT_DIFFUSE_COLOUR_ARRAY,
          false },
        // Huge values.
        { "float: huge place", &f4Index, UINT_MAX, false },
        { "float: huge element", &f4Size, UINT_MAX, false },
        { "int: huge array", &i4Array, UINT_MAX, false },
        { "sampler: huge place", &s2Index, UINT_MAX, false },
        { "auto: huge place", &matrixIndex, UINT_MAX, false },
        { "auto: huge count", &matrixCount, UINT_MAX, false },
        { "array: huge count", &lightsCount, UINT_MAX, false },
        { "array: huge count by name", &lightsByName, UINT_MAX, false },
        { "array: 1.0 read as a count", &lightsBits, 0x3f800000u, false },
        // Sums and products that wrap to a small number in 32 bits.
        { "float: place + size wraps to 0", &f4Index, UINT_MAX - 3, false },
        { "float: 4 x array wraps to 0", &f4Array, 0x40000000u, false },
        { "int: 4 x array wraps to 4", &i4Array, 0x40000001u, false },
        { "auto: place + count wraps to 0", &matrixIndex, UINT_MAX - 15, false },
        { "int: place + size wraps to 1", &i4Index, UINT_MAX - 2, false },
        { "array: 4 x lights wraps to 0", &lightsCount, 0x40000000u, false },
        { "array: 4 x lights by name wraps to 4", &lightsByName, 0x40000001u, false },
    };

    // The count set as bits and the count set by name are left out, because they read the same
    // value as lightsCount.
    const std::vector<const SRecordField*> all = { &f4Index, &f4Size, &f4Array, &i4Index, &i4Array,
                                                    &s2Index, &s2Size, &matrixIndex, &matrixCount,
                                                    &lightsCount, &lightType };
    auto records = [&] {
        std::vector<unsigned int> values;
        for (const SRecordField* field : all)
            values.push_back(field->get());
        return values;
    };
    // Taken once before the first case. Every later comparison is with this state, so a case that
    // fails to undo its change also makes the following ones fail.
    const std::vector<unsigned int> live = records();
    for (const SRecordCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Read through the field's own getter, so that the same setter can put it back.
        const unsigned int before = c.field->get();
        if (c.taken)
        {
            c.field->set(c.value);
            EXPECT_EQ(c.value, c.field->get());
            if (c.field->drawn)
            {
                // Draws while the limit value is in place, so the renderer really writes a record
                // that ends at the buffer's edge.
                EXPECT_TRUE(RenderFrames(1));
            }
            // The old value has to go back before the next case, since the limits of the other
            // fields assume the original places and sizes.
            c.field->set(before);
        }
        else
            TestSupport::ExpectCoreException([&] { c.field->set(c.value); }, Core::E_ITEM_NOT_FOUND,
                                             "Invalid parameters", c.field->function, Core::kGraphicsApiSource);
        if (c.field->drawn)
        {
            // A second frame, after the value was put back or refused, shows that the set can
            // still be drawn.
            EXPECT_TRUE(RenderFrames(1));
        }
        // Compares all the records, not just the field under test, so a setter that changes a
        // neighbouring field is noticed.
        EXPECT_EQ(live, records());
    }
    EXPECT_EQ(f4At, f4->GetPhysicalIndex());
    EXPECT_EQ(i4At, i4->GetPhysicalIndex());
    EXPECT_EQ(s2At, s2->GetPhysicalIndex());

    // An entry of no elements still gets its type's value each frame: it
    // cannot move to where that value would end past the buffer.
    matrix->SetElementCount(0);
    // With a count of 0, place plus count would be "floats - 1" and seem to fit. The matrix still
    // writes 16 floats, which would end 15 past the buffer, so the check has to use the type's
    // size too.
    TestSupport::ExpectCoreException([&] { matrix->SetPhysicalIndex(floats - 1); }, Core::E_ITEM_NOT_FOUND,
                                     "Invalid parameters", entry + "SetPhysicalIndex", Core::kGraphicsApiSource);
    EXPECT_EQ(matrixAt, matrix->GetPhysicalIndex());
    // Puts the matrix's real size back, because the entry stays bound.
    matrix->SetElementCount(16);

    // The most lights that fit reach the buffer's last element: the frame writes it.
    lights->SetAdditionalDataAsInt(mostLights);
    // The last float of the last light: for a start at 30 and 17 lights this is 30 + 68 - 1 = 97.
    // The 7 put there is a marker that the next frame has to overwrite.
    const unsigned int lastLight = lights->GetPhysicalIndex() + 4 * mostLights - 1;
    *drawn->GetFloatPointer(lastLight) = 7.0f;
    ASSERT_TRUE(RenderFrames(1));
    EXPECT_NE(7.0f, drawn->GetFloatConstantList()[lastLight]);
    // The size must be unchanged, so the lights were written into the existing room and the buffer
    // did not grow for them.
    EXPECT_EQ(drawnFloats, drawn->GetFloatConstantList().size());

    // After the refusals, writes land where the records always said.
    parameters->SetNamedConstant("f4", TorvaneMath::CVector4(1, 2, 3, 4));
    const std::vector<float>& buffer = parameters->GetFloatConstantList();
    // The extra parentheses keep the commas of the braced list from being taken as separators of
    // the macro's arguments.
    EXPECT_EQ((std::vector<float>{ 1, 2, 3, 4 }), std::vector<float>(buffer.begin() + f4At, buffer.begin() + f4At + 4));
    const int many[] = { 5, 6, 7, 8 };
    parameters->SetNamedConstant("i4", many, 1, 4);
    EXPECT_EQ(5, parameters->GetIntConstantList()[i4At]);
}

// Bound by logical index, an array auto constant gets the room Ogre gives
// the index: its own when the set maps it, else one element's at the end of
// the buffer. Only a low-level program's set maps logical indexes.
TEST_F(GpuProgramGlTest, ArrayAutoConstantsBoundByIndexFitTheRoomOfTheirIndex)
{
    // ARB programs depend on the render system, so the test is skipped where the syntax is not
    // offered.
    if (!facade->GpuProgramIsSyntaxSupported("arbvp1"))
        GTEST_SKIP() << "no ARB vertex programs on this render system";
    TorvaneApi::IGPUProgram* program = facade->GpuProgramLoadFromString(
        "records.arbvp", "General",
        "!!ARBvp1.0\nMOV result.position, vertex.position;\nMOV result.color, program.local[0];\nEND\n",
        TorvaneApi::GGPT_VERTEX_PROGRAM, "arbvp1");
    ASSERT_NE(nullptr, program);
    TorvaneApi::IGPUProgramParameters* parameters = program->CreateParameters();
    const auto lights = TorvaneApi::GPU_AUTO_CONSTANT_TYPE(OgreParameters::ACT_LIGHT_DIFFUSE_COLOUR_ARRAY);
    const std::string function = "TorvaneApi::CGPUProgramParameters::";
    // Checks more than the exception. Binding an unmapped index normally makes room in the buffer,
    // so the refusal has to come before that: neither the buffer's size nor the number of auto
    // constants may change.
    auto refused = [&](const std::function<void()>& bind, const char* operation) {
        const std::size_t floats = parameters->GetFloatConstantList().size();
        const unsigned int autos = parameters->GetAutoConstantCount();
        TestSupport::ExpectCoreException(bind, Core::E_ITEM_NOT_FOUND, "Invalid parameters", function + operation,
                                         Core::kGraphicsApiSource);
        EXPECT_EQ(floats, parameters->GetFloatConstantList().size());
        EXPECT_EQ(autos, parameters->GetAutoConstantCount());
    };

    // An index not yet mapped: one light's room at the end.
    refused([&] { parameters->SetAutoConstant(0, lights, 2); }, "SetAutoConstant");
    // This is the largest float below 2 to the 32nd. Taken as a number or as its bits, it is a
    // count far beyond one light.
    refused([&] { parameters->SetAutoConstantReal(0, lights, 4294967040.0f); }, "SetAutoConstantReal");
    parameters->SetAutoConstant(0, lights, 1);
    ASSERT_EQ(1u, parameters->GetAutoConstantCount());
    // The buffer's size now is also the place where the next new index will start, and the search
    // by place below uses it as such.
    const std::size_t mapped = parameters->GetFloatConstantList().size();
    // Mapped now, its room stays one light's.
    refused([&] { parameters->SetAutoConstant(0, lights, 2); }, "SetAutoConstant");

    // An index mapped by four values written there holds four lights.
    const float values[16] = {};
    // Writes four groups of four floats, so index 4 is mapped with 16 floats at the end of the
    // buffer.
    parameters->SetConstant(4, values, 4);
    const std::size_t floats = parameters->GetFloatConstantList().size();
    ASSERT_EQ(mapped + 16, floats);
    // Four lights need 4 x 4 = 16 floats and fill the room exactly; the fifth would need 20 and is
    // refused below.
    parameters->SetAutoConstant(4, lights, 4);
    // The entry is looked up by its place in the buffer, not by the logical index 4 it was bound
    // with.
    EXPECT_EQ(4u, parameters->FindFloatAutoConstantEntry(unsigned(mapped))->GetAdditionalDataAsInt());
    refused([&] { parameters->SetAutoConstant(4, lights, 5); }, "SetAutoConstant");
    refused([&] { parameters->SetAutoConstant(4, lights, UINT_MAX); }, "SetAutoConstant");
    EXPECT_EQ(floats, parameters->GetFloatConstantList().size());
}

TEST_F(GpuProgramGlTest, WritesByNameThatWouldEndPastTheBufferTheyFillAreRefused)
{
    TorvaneApi::IGPUHighLevelProgram* vertex = Program("places.vert", kAllTypesVertexSource, TorvaneApi::GGPT_VERTEX_PROGRAM);
    TorvaneApi::IGPUHighLevelProgram* fragment =
        Program("places.frag", kAllTypesFragmentSource, TorvaneApi::GGPT_FRAGMENT_PROGRAM);
    ASSERT_TRUE(vertex != nullptr && fragment != nullptr);
    // Ogre writes by the value's type, not the constant's: a float written
    // to a sampler goes to the float buffer, which the samplers' set lacks.
    TorvaneApi::IGPUProgramParameters* samplers = fragment->GetDefaultParameters();
    // The premise of the sampler cases: with no floats in the set, even a single float has no
    // room.
    ASSERT_EQ(0u, samplers->GetFloatConstantList().size());
    // A one-float constant at the float buffer's last place: a three-float vector runs past it.
    TorvaneApi::IGPUProgramParameters* parameters = vertex->CreateParameters();
    const unsigned int floats = unsigned(parameters->GetFloatConstantList().size());
    // Only the record moves, not the buffer. A vector of three written from "floats - 1" would end
    // two places past the end.
    parameters->GetConstantDefinition("f1")->SetPhysicalIndex(floats - 1);
    const auto time = TorvaneApi::GPU_AUTO_CONSTANT_TYPE(OgreParameters::ACT_TIME);

    // Each write is held as a function, so that overloads for different value types can go through
    // one loop; "operation" is the method name expected in the refusal.
    struct SWrite
    {
        const char* what;
        std::function<void()> write;
        const char* operation;
    };
    const SWrite refused[] = {
        { "a float to a sampler", [&] { samplers->SetNamedConstant("s2", 1.0f); }, "SetNamedConstant" },
        { "a vector to a sampler", [&] { samplers->SetNamedConstant("s2", TorvaneMath::CVector4(1, 2, 3, 4)); },
          "SetNamedConstant" },
        { "a colour to a sampler", [&] { samplers->SetNamedConstant("s2", TorvaneApi::CColourValue()); },
          "SetNamedConstant" },
        { "a matrix to a sampler",
          [&] { samplers->SetNamedConstant("s2", TorvaneMath::CMatrix4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)); },
          "SetNamedConstant" },
        { "the time bound to a sampler", [&] { samplers->SetNamedConstantFromTime("s2", 1.0f); },
          "SetNamedConstantFromTime" },
        { "an auto constant bound to a sampler", [&] { samplers->SetNamedAutoConstant("s2", time, 0); },
          "SetNamedAutoConstant" },
        { "three floats at the last place", [&] { parameters->SetNamedConstant("f1", TorvaneMath::CVector3(1, 2, 3)); },
          "SetNamedConstant" },
    };
    for (const SWrite& c : refused)
    {
        SCOPED_TRACE(c.what);
        TestSupport::ExpectCoreException(c.write, Core::E_ITEM_NOT_FOUND, "Invalid parameters",
                                         std::string("TorvaneApi::CGPUProgramParameters::") + c.operation,
                                         Core::kGraphicsApiSource);
    }
    // A refused binding must not leave an entry behind, since the renderer would go on to write
    // through it.
    EXPECT_FALSE(samplers->HasAutoConstants());
    // The last place is still 0, so the refused vector was not written in part: its first value,
    // 1, would have fitted there.
    EXPECT_EQ(0.0f, parameters->GetFloatConstantList()[floats - 1]);

    // What fits is written as before: the sampler's int, one float or a
    // vector element-sized at the last place.
    samplers->SetNamedConstant("s2", 3);
    EXPECT_EQ(3, samplers->GetIntConstantList()[samplers->GetConstantDefinition("s2")->GetPhysicalIndex()]);
    // A four-vector is cut to the constant's element size, so only the 5 is written. The
    // three-vector above counts as three floats whatever the constant's size, which is why it was
    // refused.
    parameters->SetNamedConstant("f1", TorvaneMath::CVector4(5, 6, 7, 8));
    EXPECT_EQ(5.0f, parameters->GetFloatConstantList()[floats - 1]);
    parameters->SetNamedConstantFromTime("f1", 2.0f);
    EXPECT_TRUE(parameters->HasAutoConstants());
}

// Follows the ownership chain: the program is the parent of its default parameters, and these are
// the parent of the constant definitions. A set made by CreateParameters has definition objects of
// its own.
TEST_F(GpuProgramGlTest, HighLevelConstantsBelongToTheDefaultsAndGoWithTheProgram)
{
    TorvaneApi::IGPUHighLevelProgram* vertex = Program("chain.vert", kAllTypesVertexSource, TorvaneApi::GGPT_VERTEX_PROGRAM);
    ASSERT_NE(nullptr, vertex);
    TorvaneApi::IGPUNamedConstants* constants = vertex->GetConstantDefinitions();
    // Asking twice must give the same object, not a new one for each call.
    EXPECT_EQ(constants, vertex->GetConstantDefinitions());
    EXPECT_EQ(vertex->GetDefaultParameters(), constants->GetParent());
    EXPECT_EQ(vertex, constants->GetParent()->GetParent());
    EXPECT_EQ(constants, vertex->GetDefaultParameters()->GetConstantDefinitions());

    // A new set's constants write into that set only.
    TorvaneApi::IGPUProgramParameters* own = vertex->CreateParameters();
    TorvaneApi::IGPUConstantDefinition* f1 = own->GetConstantDefinition("f1");
    EXPECT_NE(f1, constants->GetConstantDefinitionMap().at("f1"));
    f1->AddProperty("Value")->SetLinked(true);
    f1->SetPropertyValue("Value", "4");
    EXPECT_EQ(4.0f, own->GetFloatConstantList()[f1->GetPhysicalIndex()]);
    // The same place in the defaults still holds 0, so the two sets have separate buffers even
    // though their layouts match.
    EXPECT_EQ(0.0f, vertex->GetDefaultParameters()->GetFloatConstantList()[f1->GetPhysicalIndex()]);

    // Removing the program frees every object of its sets (the sanitizer build sees a leak or a reuse).
    facade->GpuProgramRemove(vertex);
    // Asks Ogre by name, because the pointers to the program, its sets and their constants must
    // not be used once the program is removed.
    EXPECT_FALSE(Ogre::HighLevelGpuProgramManager::getSingleton().resourceExists("chain.vert", "General"));
}

}
