/*
 * Gives tests graphics and sound interfaces that write down what is done to them. Stub classes
 * refuse every operation, and the fakes derived from them override the few a test needs. All fakes
 * below one interface hold a reference to that interface's CCallLog, so calls on a camera, a pass
 * or a listener land in one list in the order made. EnterContext and LeaveContext move the log's
 * depth, which decides whether a call is marked. CGraphics offers a fixed set of objects, while
 * CMaterialGraphics starts empty and is filled through AddMaterial, AddTechnique and AddPass; the
 * sound interface keeps a separate log and depth.
 */
#ifndef TESTS_GAME_GAMEGRAPHICSFAKES_H
#define TESTS_GAME_GAMEGRAPHICSFAKES_H

// A graphics interface with the camera "MainCamera", its viewport and the
// material "Compositor/OldMovie", and a sound interface with its listener:
// every call the settings make is recorded in order, each marked when it
// came outside the interface's context. CMaterialGraphics holds materials
// of a test's making instead, whose passes keep the colours they are given.
// What a test does not plan for answers code 4, as the stubs of
// tests/support do.

#include "tests/support/StubGraphicsInterface.h"
#include "tests/support/ThrowUnused.h"
#include "tests/support/graphics/ResourceStubs.h"
#include "tests/support/graphics/StubCamera.h"
#include "tests/support/sound/StubSoundInterface.h"

#include <Core/CoreException.h>
#include <TorvaneApi/GraphicsRenderTargets.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/Sound.h>

#include <memory>
#include <string>
#include <vector>

namespace GameGraphicsFakes
{

// The operations name the graphics types as their own interfaces do.
using namespace TorvaneApi;

// The material, technique and pass answering code 4 from every operation.
using ResourceStubs::CStubMaterial;
using ResourceStubs::CStubPass;
using ResourceStubs::CStubTechnique;

/// A viewport answering code 4 from every operation.
class CStubViewport : public IViewport
{
public:
    // Each operation is overridden so that a derived fake can be created after overriding only
    // what it needs. The bodies that should give a value have no return statement, so they depend
    // on ThrowUnused not returning.
    IGraphicsInterface* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetParent", __LINE__); }
    IRenderWindow* GetRenderWindow() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetRenderWindow", __LINE__); }
    IRenderTexture* GetRenderTexture() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetRenderTexture", __LINE__); }
    ICamera* GetCamera() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetCamera", __LINE__); }
    void SetCamera(ICamera*) override { TestSupport::ThrowUnused("TorvaneApi::IViewport::SetCamera", __LINE__); }
    int GetZOrder() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetZOrder", __LINE__); }
    float GetLeft() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetLeft", __LINE__); }
    float GetTop() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetTop", __LINE__); }
    float GetWidth() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetWidth", __LINE__); }
    float GetHeight() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetHeight", __LINE__); }
    int GetActualLeft() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetActualLeft", __LINE__); }
    int GetActualTop() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetActualTop", __LINE__); }
    int GetActualWidth() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetActualWidth", __LINE__); }
    int GetActualHeight() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetActualHeight", __LINE__); }
    void SetDimensions(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IViewport::SetDimensions", __LINE__); }
    void SetBackgroundColour(const CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IViewport::SetBackgroundColour", __LINE__); }
    CColourValue GetBackgroundColour() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetBackgroundColour", __LINE__); }
    void SetClearEveryFrame(bool) override { TestSupport::ThrowUnused("TorvaneApi::IViewport::SetClearEveryFrame", __LINE__); }
    bool GetClearEveryFrame() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetClearEveryFrame", __LINE__); }
    unsigned int GetClearBuffers() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetClearBuffers", __LINE__); }
    void SetOverlaysEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IViewport::SetOverlaysEnabled", __LINE__); }
    bool GetOverlaysEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetOverlaysEnabled", __LINE__); }
    void SetSkiesEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IViewport::SetSkiesEnabled", __LINE__); }
    bool GetSkiesEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetSkiesEnabled", __LINE__); }
    void SetShadowsEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IViewport::SetShadowsEnabled", __LINE__); }
    bool GetShadowsEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetShadowsEnabled", __LINE__); }
    void SetVisibilityMask(std::uint32_t) override { TestSupport::ThrowUnused("TorvaneApi::IViewport::SetVisibilityMask", __LINE__); }
    std::uint32_t GetVisibilityMask() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetVisibilityMask", __LINE__); }
    void SetMaterialScheme(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IViewport::SetMaterialScheme", __LINE__); }
    std::string GetMaterialScheme() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetMaterialScheme", __LINE__); }
    unsigned int GetNumRenderedFaces() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetNumRenderedFaces", __LINE__); }
    unsigned int GetNumRenderedBatches() override { TestSupport::ThrowUnused("TorvaneApi::IViewport::GetNumRenderedBatches", __LINE__); }
};

/// GPU program parameters answering code 4 from every operation.
class CStubGpuParameters : public IGPUProgramParameters
{
public:
    IGPUProgram* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::GetParent", __LINE__); }
    bool HasNamedParameters() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::HasNamedParameters", __LINE__); }
    bool HasLogicalIndexedParameters() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::HasLogicalIndexedParameters", __LINE__); }
    // The SetConstant overloads all report the same operation name; the line number passed along
    // is what tells them apart.
    void SetConstant(unsigned int, const int*, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetConstant", __LINE__); }
    void SetConstant(unsigned int, const CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetConstant", __LINE__); }
    void SetConstant(unsigned int, const double*, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetConstant", __LINE__); }
    void SetConstant(unsigned int, const float*, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetConstant", __LINE__); }
    void SetConstant(unsigned int, const TorvaneMath::CMatrix4*, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetConstant", __LINE__); }
    void SetConstant(unsigned int, const TorvaneMath::CMatrix4&) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetConstant", __LINE__); }
    void SetConstant(unsigned int, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetConstant", __LINE__); }
    void SetConstant(unsigned int, float) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetConstant", __LINE__); }
    void SetConstant(unsigned int, const TorvaneMath::CVector4&) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetConstant", __LINE__); }
    IGPUConstantDefinition* GetConstantDefinition(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::GetConstantDefinition", __LINE__); }
    IGPUNamedConstants* GetConstantDefinitions() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::GetConstantDefinitions", __LINE__); }
    unsigned int GetFloatLogicalIndexForPhysicalIndex(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::GetFloatLogicalIndexForPhysicalIndex", __LINE__); }
    unsigned int GetIntLogicalIndexForPhysicalIndex(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::GetIntLogicalIndexForPhysicalIndex", __LINE__); }
    const std::vector<float>& GetFloatConstantList() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::GetFloatConstantList", __LINE__); }
    float* GetFloatPointer(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::GetFloatPointer", __LINE__); }
    const std::vector<int>& GetIntConstantList() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::GetIntConstantList", __LINE__); }
    int* GetIntPointer(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::GetIntPointer", __LINE__); }
    void GetAutoConstantList(std::vector<IGPUAutoConstantEntry*>&) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::GetAutoConstantList", __LINE__); }
    void SetAutoConstant(unsigned int, GPU_AUTO_CONSTANT_TYPE, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetAutoConstant", __LINE__); }
    void SetAutoConstantReal(unsigned int, GPU_AUTO_CONSTANT_TYPE, float) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetAutoConstantReal", __LINE__); }
    void ClearAutoConstant(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::ClearAutoConstant", __LINE__); }
    void SetConstantFromTime(unsigned int, float) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetConstantFromTime", __LINE__); }
    void ClearAutoConstants() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::ClearAutoConstants", __LINE__); }
    unsigned int GetAutoConstantCount() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::GetAutoConstantCount", __LINE__); }
    bool HasAutoConstants() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::HasAutoConstants", __LINE__); }
    IGPUAutoConstantEntry* FindFloatAutoConstantEntry(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::FindFloatAutoConstantEntry", __LINE__); }
    IGPUAutoConstantEntry* FindIntAutoConstantEntry(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::FindIntAutoConstantEntry", __LINE__); }
    IGPUAutoConstantEntry* FindAutoConstantEntry(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::FindAutoConstantEntry", __LINE__); }
    void SetIgnoreMissingParams(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetIgnoreMissingParams", __LINE__); }
    // A fake that overrides one SetNamedConstant hides the others from name lookup. The derived
    // classes therefore repeat the name with a using declaration, so that a call with another
    // value type still reaches its own overload here and is refused instead of being converted.
    void SetNamedConstant(const std::string&, const int*, unsigned int, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetNamedConstant", __LINE__); }
    void SetNamedConstant(const std::string&, const CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetNamedConstant", __LINE__); }
    void SetNamedConstant(const std::string&, const double*, unsigned int, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetNamedConstant", __LINE__); }
    void SetNamedConstant(const std::string&, const float*, unsigned int, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetNamedConstant", __LINE__); }
    void SetNamedConstant(const std::string&, const TorvaneMath::CMatrix4*, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetNamedConstant", __LINE__); }
    void SetNamedConstant(const std::string&, const TorvaneMath::CMatrix4&) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetNamedConstant", __LINE__); }
    void SetNamedConstant(const std::string&, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetNamedConstant", __LINE__); }
    void SetNamedConstant(const std::string&, const TorvaneMath::CVector4&) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetNamedConstant", __LINE__); }
    void SetNamedConstant(const std::string&, int) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetNamedConstant", __LINE__); }
    void SetNamedConstant(const std::string&, float) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetNamedConstant", __LINE__); }
    void SetNamedAutoConstant(const std::string&, GPU_AUTO_CONSTANT_TYPE, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetNamedAutoConstant", __LINE__); }
    void SetNamedAutoConstantNumber(const std::string&, GPU_AUTO_CONSTANT_TYPE, float) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetNamedAutoConstantNumber", __LINE__); }
    void SetNamedConstantFromTime(const std::string&, float) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetNamedConstantFromTime", __LINE__); }
    void ClearNamedAutoConstant(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::ClearNamedAutoConstant", __LINE__); }
    void SetTransposeMatrices(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::SetTransposeMatrices", __LINE__); }
    bool GetTransposeMatrices() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::GetTransposeMatrices", __LINE__); }
    void CopyConstantsFrom(IGPUProgramParameters*) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::CopyConstantsFrom", __LINE__); }
    void IncPassIterationNumber() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::IncPassIterationNumber", __LINE__); }
    bool HasPassIterationNumber() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::HasPassIterationNumber", __LINE__); }
    unsigned int GetPassIterationNumberIndex() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::GetPassIterationNumberIndex", __LINE__); }
    IGPUConstantDefinition* FindNamedConstantDefinition(const std::string&, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgramParameters::FindNamedConstantDefinition", __LINE__); }
};

/// A sound listener answering code 4 from every operation.
class CStubSoundListener : public ISoundListener
{
public:
    // The three Sync overloads share one operation name too, so again the line number shows which
    // was called.
    void Sync(INode*) override { TestSupport::ThrowUnused("TorvaneApi::ISoundListener::Sync", __LINE__); }
    void Sync(IDynamicShape*) override { TestSupport::ThrowUnused("TorvaneApi::ISoundListener::Sync", __LINE__); }
    void Sync(ICamera*) override { TestSupport::ThrowUnused("TorvaneApi::ISoundListener::Sync", __LINE__); }
    void SetPosition(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ISoundListener::SetPosition", __LINE__); }
    void SetDirection(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ISoundListener::SetDirection", __LINE__); }
    void SetVelocity(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ISoundListener::SetVelocity", __LINE__); }
    void SetGain(float) override { TestSupport::ThrowUnused("TorvaneApi::ISoundListener::SetGain", __LINE__); }
    TorvaneMath::CVector3 GetPosition() override { TestSupport::ThrowUnused("TorvaneApi::ISoundListener::GetPosition", __LINE__); }
    TorvaneMath::CVector3 GetDirection() override { TestSupport::ThrowUnused("TorvaneApi::ISoundListener::GetDirection", __LINE__); }
    TorvaneMath::CVector3 GetVelocity() override { TestSupport::ThrowUnused("TorvaneApi::ISoundListener::GetVelocity", __LINE__); }
    float GetGain() override { TestSupport::ThrowUnused("TorvaneApi::ISoundListener::GetGain", __LINE__); }
    void SetMetersPerUnit(float) override { TestSupport::ThrowUnused("TorvaneApi::ISoundListener::SetMetersPerUnit", __LINE__); }
    float GetMetersPerUnit() override { TestSupport::ThrowUnused("TorvaneApi::ISoundListener::GetMetersPerUnit", __LINE__); }
};

/// Code 5, as the graphics interface answers for a missing object.
[[noreturn]] inline void ThrowMissing(const std::string& what)
{
    // The line number is that of this statement for every caller, so the text has to name the
    // object: ThrowMissing("Pass 3") says "Pass 3 not found". As the function is marked noreturn,
    // lookups can end with a call to it and need no return after it.
    throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, what + " not found", "GameGraphicsFakes",
                               ".\\GameGraphicsFakes", __LINE__);
}

/// The calls made, in order; a call outside the context says so.
class CCallLog
{
public:
    // With depth 0, a gain set to 0.5 is noted as "SetGain 0.500000 (outside the context)"; with
    // depth 1 or more the mark is left out. Expected texts in tests must match this form exactly.
    void Add(const std::string& call) { calls.push_back(depth > 0 ? call : call + " (outside the context)"); }

    std::vector<std::string> calls;
    // How many EnterContext calls have not yet been matched by a LeaveContext. It is a count and
    // not a flag, so leaving an inner context does not end the outer one: enter, enter, leave
    // gives 1, still inside.
    int depth = 0;
};

// Records the material scheme; the other viewport operations keep the stub's refusal.
class CViewport : public CStubViewport
{
public:
    explicit CViewport(CCallLog& theLog) : log(theLog) {}
    void SetMaterialScheme(std::string scheme) override { log.Add("SetMaterialScheme " + scheme); }

private:
    CCallLog& log;
};

// Hands out one viewport of its own and records the two clip distances. Both write to the log
// given to the constructor, which must outlive the camera.
class CCamera : public CStubCamera
{
public:
    explicit CCamera(CCallLog& theLog) : log(theLog), viewport(theLog) {}
    // The same address on every call; CGraphics::CompositorEnable relies on that to recognise the
    // viewport.
    IViewport* GetViewport() override { return &viewport; }
    // std::to_string writes six decimals, so a distance of 0.5 is noted as "SetNearClipDistance
    // 0.500000".
    void SetNearClipDistance(float distance) override { log.Add("SetNearClipDistance " + std::to_string(distance)); }
    void SetFarClipDistance(float distance) override { log.Add("SetFarClipDistance " + std::to_string(distance)); }

private:
    CCallLog& log;
    CViewport viewport;
};

// Takes float constants under whatever name and keeps them only as log lines. Values of other
// types still end in the stub's refusal.
class CParameters : public CStubGpuParameters
{
public:
    explicit CParameters(CCallLog& theLog) : log(theLog) {}
    using CStubGpuParameters::SetNamedConstant;
    void SetNamedConstant(const std::string& name, float value) override
    {
        log.Add("SetNamedConstant " + name + " " + std::to_string(value));
    }

private:
    CCallLog& log;
};

// A pass that has fragment program parameters in every case; code that must cope with a pass
// without a program is tested with CShadedPass instead.
class CPass : public CStubPass
{
public:
    explicit CPass(CCallLog& log) : parameters(log) {}
    IGPUProgramParameters* GetFragmentProgramParameters() override { return &parameters; }

private:
    CParameters parameters;
};

// A technique with exactly one pass, at index 0.
class CTechnique : public CStubTechnique
{
public:
    explicit CTechnique(CCallLog& log) : pass(log) {}
    using CStubTechnique::GetPass;
    // An index past the end answers null here, whereas CShadedTechnique throws for it. Lookup by
    // name is left to the stub.
    IPass* GetPass(unsigned short index) override { return index == 0 ? &pass : nullptr; }

private:
    CPass pass;
};

// The top of a fixed chain held by value: the material contains its technique, that its pass, and
// that its parameters. A constant set at the far end thus reaches the log passed in here.
class CMaterial : public CStubMaterial
{
public:
    explicit CMaterial(CCallLog& log) : technique(log) {}
    using CStubMaterial::GetTechnique;
    // Index 0 is the one technique; index 1 and above give null, not an exception.
    ITechnique* GetTechnique(unsigned short index) override { return index == 0 ? &technique : nullptr; }

private:
    CTechnique technique;
};

/// A graphics interface whose log also tells how deep the caller holds the
/// graphics context, so a test sees which calls ran inside it.
class CLoggedGraphics : public CStubGraphicsInterface
{
public:
    void EnterContext() override
    {
        // The base goes first, so the depth is raised only once its EnterContext has returned; if
        // that throws, the calls that follow still count as outside.
        CStubGraphicsInterface::EnterContext();
        ++log.depth;
    }
    void LeaveContext() override
    {
        // Lowered before the base leaves, the mirror image of EnterContext. Calls must be paired:
        // a LeaveContext too many takes the depth to -1, and the next EnterContext brings it just
        // to 0, which still counts as outside.
        --log.depth;
        CStubGraphicsInterface::LeaveContext();
    }

    // As a member of this base class it is built before the members of derived classes and
    // destroyed after them, so the fakes they hold can keep references to it.
    CCallLog log;
};

// ---- materials of the test's making: techniques and passes by name, each
// pass with or without a fragment program, drawn once per light or not.

/// Fragment program parameters keeping the colours their "FresnelColour"
/// is given, in order; each setting is logged.
class CColourParameters : public CStubGpuParameters
{
public:
    explicit CColourParameters(CCallLog& theLog) : log(theLog) {}
    using CStubGpuParameters::SetNamedConstant;
    void SetNamedConstant(const std::string& name, const CColourValue& colour) override
    {
        // The log line has the name but not the colour, which is found in `colours`. It is written
        // before the name is checked, so a refused constant appears in the log without adding a
        // colour.
        log.Add("SetNamedConstant " + name);
        // One name is known, compared exactly, so a misspelt constant fails the call instead of
        // passing unnoticed.
        if (name != "FresnelColour")
            ThrowMissing("Constant " + name);
        colours.push_back(colour);
    }

    // Grows by one with each accepted setting and is not cleared here: the last entry is the
    // colour in force, and the size tells how often it was set.
    std::vector<CColourValue> colours;

private:
    CCallLog& log;
};

// A pass whose two traits are chosen when it is made: whether it has a fragment program, and
// whether it reports being drawn once per light.
class CShadedPass : public CStubPass
{
public:
    CShadedPass(CCallLog& log, const std::string& name, bool theProgram, bool thePerLight)
        : parameters(log), program(theProgram), perLight(thePerLight)
    {
        // The name is kept by the stub base; CShadedTechnique::GetPass compares it through
        // GetName.
        SetName(name);
    }
    // Null stands for a pass without a fragment program. The `parameters` member exists even then,
    // so a test can check that its `colours` stayed empty.
    IGPUProgramParameters* GetFragmentProgramParameters() override { return program ? &parameters : nullptr; }
    bool GetIteratePerLight() override { return perLight; }

    CColourParameters parameters;
    // Public and read on each call, so a test can still change either trait after adding the pass.
    bool program;
    bool perLight;
};

// A technique that owns its passes in the order added, found by index or by name. It passes its
// log on to each pass it makes.
class CShadedTechnique : public CStubTechnique
{
public:
    CShadedTechnique(CCallLog& theLog, const std::string& name) : log(theLog) { SetName(name); }
    /// Adds a pass, with a fragment program when `program`, drawn once per light when `perLight`.
    CShadedPass& AddPass(const std::string& name, bool program, bool perLight = false)
    {
        // Each pass lives in its own allocation, so the reference returned stays valid when later
        // passes make the vector grow. Names are not checked for duplicates.
        passes.push_back(std::make_unique<CShadedPass>(log, name, program, perLight));
        return *passes.back();
    }
    // The count is narrowed to the interface's unsigned short, which holds up to 65535 passes.
    unsigned short GetNumPasses() override { return static_cast<unsigned short>(passes.size()); }
    IPass* GetPass(unsigned short index) override
    {
        // With two passes, indexes 0 and 1 are valid and index 2 throws "Pass 2 not found".
        if (index >= passes.size())
            ThrowMissing("Pass " + std::to_string(index));
        return passes[index].get();
    }
    IPass* GetPass(const std::string& name) override
    {
        // The first match wins, so of two passes with the same name the second can be reached by
        // index only.
        for (const auto& pass : passes)
            if (pass->GetName() == name)
                return pass.get();
        ThrowMissing("Pass " + name);
    }

    std::vector<std::unique_ptr<CShadedPass>> passes;

private:
    CCallLog& log;
};

// A material that owns its techniques in the order added. A test builds it from the top down:
// AddTechnique returns the technique, on which AddPass is then called.
class CShadedMaterial : public CStubMaterial
{
public:
    CShadedMaterial(CCallLog& theLog, const std::string& name) : log(theLog) { SetName(name); }
    CShadedTechnique& AddTechnique(const std::string& name = std::string())
    {
        // The technique gets the material's own log, so settings made on its passes join the same
        // list. The reference returned outlives later additions, as with AddPass.
        techniques.push_back(std::make_unique<CShadedTechnique>(log, name));
        return *techniques.back();
    }
    unsigned short GetNumTechniques() override { return static_cast<unsigned short>(techniques.size()); }
    ITechnique* GetTechnique(unsigned short index) override
    {
        // Nothing is assumed about a first technique: a material to which none was added throws
        // for index 0 as well.
        if (index >= techniques.size())
            ThrowMissing("Technique " + std::to_string(index));
        return techniques[index].get();
    }
    ITechnique* GetTechnique(const std::string& name) override
    {
        // Techniques made without a name argument share the same name, so index is the way to tell
        // them apart.
        for (const auto& technique : techniques)
            if (technique->GetName() == name)
                return technique.get();
        ThrowMissing("Technique " + name);
    }

    std::vector<std::unique_ptr<CShadedTechnique>> techniques;

private:
    CCallLog& log;
};

/// The graphics interface; `hasCamera`, `hasMaterial` and `hasCompositor`
/// take the objects away.
class CGraphics : public CLoggedGraphics
{
public:
    // `log` belongs to the base class and is therefore ready when the camera and the material take
    // their references to it. The collection's pointer is kept for SetPropertyValue to compare
    // with.
    CGraphics() : camera(log), material(log) { shadows = AddCollection("Shadows"); }

    ICamera* CameraGet(std::string name) override
    {
        // A camera taken away and a wrong name give the same error, so the caller cannot tell the
        // two cases apart. A failed lookup is not logged.
        if (!hasCamera || name != "MainCamera")
            ThrowMissing("Camera " + name);
        return &camera;
    }
    IMaterial* MaterialGet(std::string name) override
    {
        // The name must match in full, including upper and lower case. The material itself stays
        // in place when the flag is off, so a pointer fetched earlier keeps working.
        if (!hasMaterial || name != "Compositor/OldMovie")
            ThrowMissing("Material " + name);
        return &material;
    }
    void CompositorEnable(IViewport* viewport, std::string compositor, bool enable) override
    {
        // The viewport is recognised by its address, so one from another camera is refused. The
        // compositor's name is not checked but noted as given, and a refused call leaves no line
        // in the log.
        if (!hasCompositor || viewport != camera.GetViewport())
            ThrowMissing("Compositor " + compositor);
        log.Add("CompositorEnable " + compositor + (enable ? " on" : " off"));
    }
    using CStubGraphicsInterface::MaterialSetDefaultTextureFiltering;
    void MaterialSetDefaultTextureFiltering(TEXTURE_FILTER_OPTIONS options) override
    {
        // The filter option, like the shadow technique below, is noted as its number and not by
        // its enumerator's name, so expected lines have to be built from the numeric value.
        log.Add("MaterialSetDefaultTextureFiltering " + std::to_string(options));
    }
    void MaterialSetDefaultAnisotropy(unsigned int anisotropy) override
    {
        log.Add("MaterialSetDefaultAnisotropy " + std::to_string(anisotropy));
    }
    void ShadowsSetTechnique(SHADOW_TECHNIQUE technique) override
    {
        log.Add("ShadowsSetTechnique " + std::to_string(technique));
    }
    using CStubGraphicsInterface::SetPropertyValue;
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* collection) override
    {
        // Only the collection made in the constructor is accepted, compared by pointer; a property
        // set on another one throws before anything is logged.
        if (collection != shadows)
            ThrowMissing("Property " + name);
        // Noted as the word "Shadows", the property and its value, so a property "a" set to "1"
        // reads "Shadows a 1". The value is not stored for reading back.
        log.Add("Shadows " + name + " " + value);
    }

    // Each flag is read at the time of the call, so a test may take an object away, or give it
    // back, between two steps.
    bool hasCamera = true;
    bool hasMaterial = true;
    bool hasCompositor = true;

private:
    CCamera camera;
    CMaterial material;
    // Kept for comparison alone; the collection is neither changed nor deleted through this
    // pointer here.
    Core::CPropertiesCollection* shadows;
};

/// A graphics interface with the materials a test adds (found by name, all
/// of them listed in the order added) and an ambient light.
class CMaterialGraphics : public CLoggedGraphics
{
public:
    CShadedMaterial& AddMaterial(const std::string& name)
    {
        // The material writes to this interface's log, so calls on several materials appear
        // interleaved as they happened. The reference returned stays valid while further materials
        // are added, since each is allocated separately.
        materials.push_back(std::make_unique<CShadedMaterial>(log, name));
        return *materials.back();
    }
    IMaterial* MaterialGet(std::string name) override
    {
        // The first material with the name is returned; a second one added under the same name is
        // seen through MaterialGetAll only.
        for (const auto& material : materials)
            if (material->GetName() == name)
                return material.get();
        ThrowMissing("Material " + name);
    }
    std::vector<IMaterial*> MaterialGetAll() override
    {
        // A new list on each call, with pointers to materials that remain owned here. It is empty
        // when none was added, and materials added later do not appear in a list fetched before.
        std::vector<IMaterial*> all;
        for (const auto& material : materials)
            all.push_back(material.get());
        return all;
    }
    CColourValue AmbientLightGet() override { return ambient; }

    // Four different values, so that mixed-up colour channels show in a comparison. A test may
    // assign another colour before the part under test reads it.
    CColourValue ambient{0.25f, 0.5f, 0.75f, 1.0f};
    std::vector<std::unique_ptr<CShadedMaterial>> materials;
};

// Records the gain and leaves the stub's refusal in place for position, direction, velocity and
// the rest. GetGain is among those, so a gain can be checked through the log but not read back.
class CSoundListener : public CStubSoundListener
{
public:
    explicit CSoundListener(CCallLog& theLog) : log(theLog) {}
    void SetGain(float gain) override { log.Add("SetGain " + std::to_string(gain)); }

private:
    CCallLog& log;
};

/// The sound interface with its listener.
class CSound : public CStubSoundInterface
{
public:
    // The listener stores a reference to this object's `log`, so the calls are marked by the depth
    // of the sound context, whatever the graphics context is doing.
    CSound() : listener(log) {}
    // Unlike the graphics side, these two do not call the base; they do nothing but count, and
    // nest in the same way.
    void EnterContext() override { ++log.depth; }
    void LeaveContext() override { --log.depth; }
    ISoundListener* ListenerGet() override { return &listener; }
    // The removals accept what they are given and do nothing, so code that releases its sound
    // objects neither fails nor adds lines a test would have to expect.
    void SourceRemove(ISoundSource*) override {}
    void BufferRemove(ISoundBuffer*) override {}
    void SoundStreamRemove(ISoundStream*) override {}
    void FilterRemove(ISoundFilter*) override {}
    void EffectRemove(ISoundEffect*) override {}
    void EffectSlotRemove(ISoundEffectSlot*) override {}
    void ResourceRemove(ISoundResource*) override {}

    // Declared before the listener, so it is built first and destroyed last and the listener's
    // reference stays valid throughout. A test that needs the order between sound and graphics
    // calls cannot get it from the two separate logs.
    CCallLog log;

private:
    CSoundListener listener;
};

}

#endif
