#ifndef PRISMANE_GPUPROGRAMWRAPPER_H
#define PRISMANE_GPUPROGRAMWRAPPER_H

// What the API objects of low-level and high-level GPU programs share: every
// operation of IGPUProgram, done the same way on either kind of program, and
// the parameter sets they hand out. A program's API object owns the API
// objects of its parameter sets (and through them their constants), so they
// go when it goes, in whatever order the program and its sets are dropped.

#include "graphics/bridge/Wrapper.h"
#include "graphics/objects/GpuProgramParameters.h"

#include <OGRE/OgreGpuProgram.h>

#include <memory>
#include <string>
#include <vector>

namespace TorvaneApi
{

template <class I, class O>
class CGpuProgramWrapper : public CWrapper<I, O>
{
public:
    /// The API object of `program`, handed out by the facade behind `facade`;
    /// never serialized itself.
    CGpuProgramWrapper(O* program, const FacadeRef& theFacade) : CWrapper<I, O>(program, theFacade)
    {
        this->SetSerializable(false);
    }

    /// Sets the file the program's source is read from.
    void SetSourceFile(const std::string& fileName) override { Program().setSourceFile(fileName); }
    /// Sets the program's source text.
    void SetSource(const std::string& source) override { Program().setSource(source); }
    /// The syntax the program is written in.
    std::string GetSyntaxCode() override { return Program().getSyntaxCode(); }
    /// Sets the syntax the program is written in.
    void SetSyntaxCode(const std::string& syntaxCode) override { Program().setSyntaxCode(syntaxCode); }
    /// The file the source is read from.
    std::string GetSourceFile() override { return Program().getSourceFile(); }
    /// The source text.
    std::string GetSource() override { return Program().getSource(); }
    /// Makes it a vertex or a fragment program; any other value changes nothing.
    void SetType(GPU_PROGRAM_TYPE type) override
    {
        if (type == GGPT_VERTEX_PROGRAM)
            Program().setType(Ogre::GPT_VERTEX_PROGRAM);
        else if (type == GGPT_FRAGMENT_PROGRAM)
            Program().setType(Ogre::GPT_FRAGMENT_PROGRAM);
    }
    /// Fragment or vertex program (any other kind reads as vertex).
    GPU_PROGRAM_TYPE GetType() override
    {
        return Program().getType() == Ogre::GPT_FRAGMENT_PROGRAM ? GGPT_FRAGMENT_PROGRAM : GGPT_VERTEX_PROGRAM;
    }
    /// Whether the hardware runs it.
    bool IsSupported() override { return Program().isSupported(); }
    /// Sets whether the program does skeletal animation itself.
    void SetSkeletalAnimationIncluded(bool included) override { Program().setSkeletalAnimationIncluded(included); }
    /// Whether the program does skeletal animation itself.
    bool IsSkeletalAnimationIncluded() override { return Program().isSkeletalAnimationIncluded(); }
    /// Sets whether the program does morph animation itself.
    void SetMorphAnimationIncluded(bool included) override { Program().setMorphAnimationIncluded(included); }
    /// Sets how many poses the program blends itself.
    void SetPoseAnimationIncluded(unsigned short poseCount) override { Program().setPoseAnimationIncluded(poseCount); }
    /// Whether the program does morph animation itself.
    bool IsMorphAnimationIncluded() override { return Program().isMorphAnimationIncluded(); }
    /// Whether the program blends poses itself.
    bool IsPoseAnimationIncluded() override { return Program().isPoseAnimationIncluded(); }
    /// How many poses the program blends.
    unsigned short GetNumberOfPosesIncluded() override { return Program().getNumberOfPosesIncluded(); }
    /// The program's default parameters (made on first request).
    IGPUProgramParameters* GetDefaultParameters() override
    {
        const Ogre::GpuProgramParametersSharedPtr& current = Program().getDefaultParameters();
        if (defaultParameters && defaultParameters->GetOgreReference() == current)
            return defaultParameters.get();
        // Ogre made new defaults: the old API object stays usable (it
        // holds the old set) until the program's goes.
        if (defaultParameters)
            createdParameters.push_back(std::move(defaultParameters));
        defaultParameters = std::make_unique<CGPUProgramParameters>(current, this);
        return defaultParameters.get();
    }
    /// Whether default parameters have been made.
    bool HasDefaultParameters() override { return Program().hasDefaultParameters(); }
    /// Sets whether the program wants the pass's surface and light states.
    /// The renderer no longer asks programs for it; the wish is kept here.
    void SetSurfaceAndPassLightStates(bool wanted) override { surfaceAndPassLightStates = wanted; }
    /// Whether the program wants the pass's surface and light states.
    bool GetPassSurfaceAndLightStates() override { return surfaceAndPassLightStates; }
    /// The program's language.
    std::string GetLanguage() override { return Program().getLanguage(); }
    /// Loads the program now, in the calling thread.
    void Load() override
    {
        Program().setBackgroundLoaded(false);
        Program().load();
    }
    /// Loads the program again.
    void Reload() override { Program().reload(); }
    /// Whether the program can be loaded again.
    bool IsReloadable() override { return Program().isReloadable(); }
    /// Whether the program was made by code rather than from a file.
    bool IsManuallyLoaded() override { return Program().isManuallyLoaded(); }
    /// Frees what loading made.
    void Unload() override { Program().unload(); }
    /// Marks the program used, loading it when it is not.
    void Touch() override { Program().touch(); }
    /// Whether the program is loaded.
    bool IsLoaded() override { return Program().isLoaded(); }
    /// The program's resource group.
    std::string GetGroup() override { return Program().getGroup(); }
    /// Moves the program to another resource group.
    void ChangeGroupOwnership(const std::string& group) override { Program().changeGroupOwnership(group); }
    /// A new parameter set filled with the program's defaults. Ogre's only
    /// reference to it is the one its API object keeps.
    IGPUProgramParameters* CreateParameters() override
    {
        createdParameters.push_back(std::make_unique<CGPUProgramParameters>(Program().createParameters(), this));
        return createdParameters.back().get();
    }

protected:
    /// The wrapped program.
    O& Program() const { return *this->GetOgreObject(); }

private:
    bool surfaceAndPassLightStates = false;
    std::unique_ptr<CGPUProgramParameters> defaultParameters;
    /// Sets made by CreateParameters, and defaults Ogre replaced.
    std::vector<std::unique_ptr<CGPUProgramParameters>> createdParameters;
};

}

#endif
