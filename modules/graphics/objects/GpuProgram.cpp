/*
 * Builds the property tables of the two GPU program classes: named rows whose lambdas turn a
 * program's state into text and, where a setter exists, a text into a call on the program. Both
 * tables come from one template, ProgramRows, which is fed a small constant record with the class
 * name and the differences between the two kinds. Each class builds its table on the first request
 * and hands out the same one from then on. The constructors pass the Ogre program and the facade
 * to the shared wrapper class, and the rows call that wrapper for their work.
 */
#include "graphics/objects/GpuProgram.h"

#include "graphics/bridge/Converters.h"

#include <Core/ApiError.h>
#include <Core/PropertyText.h>

namespace TorvaneApi
{

namespace
{

/// Where the two program tables differ.
struct SProgramTable
{
    const char* className;
    /// "GPU program" or "gpu program", in the first five descriptions.
    const char* called;
    /// Only the low-level program has the "Serializable" row, and keeps its
    /// source out of project files.
    bool lowLevel;
};

// The wording goes into the descriptions as it stands: the first one ends in "GPU program" in this
// table and in "gpu program" in the other.
constexpr SProgramTable kLowLevelTable = { "TorvaneApi::CGPUProgram", "GPU program", true };
constexpr SProgramTable kHighLevelTable = { "TorvaneApi::CGPUHighLevelProgram", "gpu program", false };

// The getters of the flag rows write through this and their setters read through TextBool, so both
// directions keep to the text form of Core::PropertyText.
std::string ProgramBool(bool value) { return Core::PropertyText::FromBool(value); }

bool TextBool(const std::string& text) { return Core::PropertyText::ToBool(text); }

/// The rows of either program's table; W is the shared program class.
template <class W>
Core::CPropertyTable ProgramRows(const SProgramTable& kind)
{
    typedef Core::CPropertyTable ProgramTable;
    // Held as a std::string so that the descriptions can be joined with +; a literal and a char
    // pointer cannot be added.
    const std::string called = kind.called;
    Core::CPropertyTableBuilder<W> rows(kind.className, Core::kGraphicsApiSource);
    // A row takes a name, a value type, its flags, a description, a getter and a setter; a nullptr
    // in the last place means that the row has no setter function. The lambdas capture nothing and
    // receive the program as an argument, so the table holds no state of a single program and can
    // serve every object of its class.
    rows.Linked("Name", Core::CPT_STRING, ProgramTable::WRITABLE, "The name of the " + called,
                [](W& p) { return p.GetName(); }, nullptr)
        .Linked("Group", Core::CPT_STRING, ProgramTable::WRITABLE, "The resource group of this " + called,
                [](W& p) { return p.GetGroup(); }, nullptr)
        .Linked("Source_file", Core::CPT_STRING, ProgramTable::WRITABLE, "The source file of this " + called,
                [](W& p) { return p.GetSourceFile(); }, [](W& p, const std::string& t) { p.SetSourceFile(t); })
        .Linked("Source", Core::CPT_STRING, kind.lowLevel ? ProgramTable::NOT_SERIALIZED : ProgramTable::WRITABLE,
                "The text source of this " + called, [](W& p) { return p.GetSource(); },
                [](W& p, const std::string& t) { p.SetSource(t); })
        .Linked("Syntax_code", Core::CPT_STRING, ProgramTable::WRITABLE, "The code syntax of this " + called,
                [](W& p) { return p.GetSyntaxCode(); }, [](W& p, const std::string& t) { p.SetSyntaxCode(t); })
        .Linked("Type", Core::CPT_STRING, ProgramTable::WRITABLE,
                "The type of the program, can be whether vertex or fragment program",
                [](W& p) { return GetStringFromGpuProgramType(p.GetType()); },
                [](W& p, const std::string& t) {
                    // The converter's result is cast to the API's own enum before the wrapper gets
                    // it. The getter above goes the other way, so the two converters and the
                    // options below have to use the same texts.
                    p.SetType(static_cast<GPU_PROGRAM_TYPE>(GetGpuProgramTypeFromString(t)));
                })
        .Options({ "Vertex program", "Fragment program" })
        .Linked("Supported", Core::CPT_BOOL, ProgramTable::WRITABLE,
                "Tells whether this program is supported or not on current hardware",
                [](W& p) { return ProgramBool(p.IsSupported()); }, nullptr)
        .Linked("Skeletal_animation_included", Core::CPT_BOOL, ProgramTable::WRITABLE,
                "Tells whether or not this program already supports skeletal animation. This is helpful when we need "
                "to run skeletal animation on the video cards instead of the processor thus having better "
                "application performance",
                [](W& p) { return ProgramBool(p.IsSkeletalAnimationIncluded()); },
                [](W& p, const std::string& t) { p.SetSkeletalAnimationIncluded(TextBool(t)); })
        .Linked("Morphing_animation_included", Core::CPT_BOOL, ProgramTable::WRITABLE,
                "Tells whether or not this program already supports morphing animation. This is helpful when we "
                "need to run morph animation on the video cards instead of the processor thus having better "
                "application performance",
                [](W& p) { return ProgramBool(p.IsMorphAnimationIncluded()); },
                [](W& p, const std::string& t) { p.SetMorphAnimationIncluded(TextBool(t)); })
        .Linked("Pose_animation_included", Core::CPT_BOOL, ProgramTable::WRITABLE,
                "Tells whether or not this program already supports pose animation. This is helpful when we need to "
                "run pose animation on the video cards instead of the processor thus having better application "
                "performance",
                [](W& p) { return ProgramBool(p.IsPoseAnimationIncluded()); },
                // A text can only say yes or no: one pose, or none.
                [](W& p, const std::string& t) { p.SetPoseAnimationIncluded(TextBool(t) ? 1 : 0); })
        .Linked("Pose_animations_number", Core::CPT_INT, ProgramTable::WRITABLE,
                "This tells how many pose animations are supported by this program",
                [](W& p) { return Core::PropertyText::FromNumber(static_cast<int>(p.GetNumberOfPosesIncluded())); },
                nullptr)
        .Linked("Default_parameters", Core::CPT_BOOL, ProgramTable::WRITABLE,
                "Tells whether or not this program has default parameters",
                [](W& p) { return ProgramBool(p.HasDefaultParameters()); }, nullptr)
        .Linked("Surface_light_states", Core::CPT_BOOL, ProgramTable::WRITABLE,
                "Tells whether or not this program supports surface light states",
                [](W& p) { return ProgramBool(p.GetPassSurfaceAndLightStates()); },
                [](W& p, const std::string& t) { p.SetSurfaceAndPassLightStates(TextBool(t)); })
        .Linked("Language", Core::CPT_STRING, ProgramTable::WRITABLE,
                "Tells what programming lanaguage this program is written on. It can be hlsl, glsl or cg",
                [](W& p) { return p.GetLanguage(); }, nullptr)
        .Linked("Reloadable", Core::CPT_BOOL, ProgramTable::WRITABLE, "Tells whether or not this program is reloadable",
                [](W& p) { return ProgramBool(p.IsReloadable()); }, nullptr)
        .Linked("Manually_loaded", Core::CPT_BOOL, ProgramTable::WRITABLE,
                "Tells whether or not this program was manually loaded",
                [](W& p) { return ProgramBool(p.IsManuallyLoaded()); }, nullptr);
    // The chain stops here because the next row belongs to one table only. The builder keeps the
    // rows added so far, and later calls add to them.
    if (kind.lowLevel)
        // The API object's own flag, as a material's row is: the project
        // save asks it whether to write the program.
        rows.Linked("Serializable", Core::CPT_BOOL, ProgramTable::WRITABLE,
                    "Tells whether or not this shader is serializable into this project. Set this to false if you "
                    "always want to read this shader from disk",
                    [](W& p) { return ProgramBool(p.IsSerializable()); },
                    [](W& p, const std::string& t) { p.SetSerializable(TextBool(t)); });
    // Added after the condition so that it comes last in both tables, behind "Serializable" where
    // that row exists. Moving it into the chain above would change the row order of the low-level
    // table.
    rows.Linked("Loaded", Core::CPT_BOOL, ProgramTable::WRITABLE, "Tells whether or not this program is loaded",
                [](W& p) { return ProgramBool(p.IsLoaded()); }, nullptr);
    return rows.Build();
}

}

CGPUProgram::CGPUProgram(Ogre::GpuProgram* program, const FacadeRef& theFacade)
    : CGpuProgramWrapper(program, theFacade)
{
}

const Core::CPropertyTable& CGPUProgram::ClassProperties()
{
    // Built on the first call and kept until the process ends; C++ runs this initialization once
    // even when several threads arrive together. The address that GetClassPropertyTable takes of
    // the table therefore stays the same for all objects.
    static const Core::CPropertyTable table =
        ProgramRows<CGpuProgramWrapper<IGPUProgram, Ogre::GpuProgram>>(kLowLevelTable);
    return table;
}

CGPUHighLevelProgram::CGPUHighLevelProgram(Ogre::HighLevelGpuProgram* program, const FacadeRef& theFacade)
    : CGpuProgramWrapper(program, theFacade)
{
}

const Core::CPropertyTable& CGPUHighLevelProgram::ClassProperties()
{
    // The template is instantiated a second time because the two wrapper bases are different
    // types: the lambdas of one table cannot take the programs of the other.
    static const Core::CPropertyTable table =
        ProgramRows<CGpuProgramWrapper<IGPUHighLevelProgram, Ogre::HighLevelGpuProgram>>(kHighLevelTable);
    return table;
}

IGPUNamedConstants* CGPUHighLevelProgram::GetConstantDefinitions()
{
    // CGPUProgramParameters makes its constants object on the first such request and returns the
    // same one later. For a parameter set without named constants the call ends in an error, not
    // in a null pointer.
    return GetDefaultParameters()->GetConstantDefinitions();
}

}
