/*
 * Turns the current settings into a chain of Ogre target passes linked by texture names, then
 * feeds the shaders their constants through listener callbacks. Create drops the previous
 * compositor, runs the build steps in pass order, registers the result on viewport 0 and attaches
 * this object as listener. Data flows from "Scene" to a quarter-size copy, from there to the
 * luminance targets and the bright pass, on through the blur chains, and meets again in the final
 * pass. Pass identifiers join the two halves: the build steps assign them and the notify methods
 * switch on them. The build steps share mTechnique, which has to be set before they run.
 */
#include "graphics/effects/HDRCompositor.h"

#include <OGRE/OgreCompositionPass.h>
#include <OGRE/OgreCompositionTargetPass.h>
#include <OGRE/OgreCompositionTechnique.h>
#include <OGRE/OgreCompositorChain.h>
#include <OGRE/OgreCompositorManager.h>
#include <OGRE/OgreGpuProgramParams.h>
#include <OGRE/OgreMaterial.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreRenderWindow.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreViewport.h>

#include <array>
#include <cmath>

namespace Prismane
{

const char* const CHDRCompositor::compositorName = "HDR";

namespace
{

// Every luminance target keeps the full range; the bright pass and the blurs
// only carry what exceeds the key, so eight bits per channel do.
const Ogre::PixelFormat hdrFormat = Ogre::PF_FLOAT16_RGB;
const Ogre::PixelFormat bloomFormat = Ogre::PF_A8R8G8B8;

// The blur kernels have 13 taps of (u offset, v offset, weight, unused).
const std::size_t kernelTaps = 13;
using Kernel = std::array<float, kernelTaps * 4>;

/// Unnormalised Gaussian weight at squared distance `d2` for deviation `sigma`.
float GaussianWeight(float d2, float sigma)
{
    // The rounded constants are kept so that the kernels match the tuned media.
    const float s2 = sigma * sigma;
    // The factor before the power is the same for each tap of a kernel and cancels out in
    // NormaliseWeights, so only the falloff matters. With sigma 2.5, a tap at d2 = 4 gets
    // exp(-0.32), about 0.73 of the centre weight.
    return (1.0f / (6.2831853f * s2)) * std::pow(2.7182818028f, -0.5f * d2 / s2);
}

/// Scales the weights (every fourth float from index 2) to add up to `total`.
void NormaliseWeights(Kernel& kernel, float total)
{
    float sum = 0.0f;
    for (std::size_t i = 0; i < kernelTaps; ++i)
        sum += kernel[i * 4 + 2];
    // The sum has to be complete before the first weight is scaled, so that the taps share one
    // factor.
    for (std::size_t i = 0; i < kernelTaps; ++i)
        kernel[i * 4 + 2] *= total / sum;
}

/// The 13 taps of the diamond |x| + |y| <= 2 around the centre, sigma 2.5.
Kernel GlareKernel(float width, float height)
{
    // The columns hold 1, 3, 5, 3 and 1 taps, which fills the 13 entries exactly. A diamond of
    // radius 3 has 25 taps and would write past the array unless kernelTaps grows with it. The
    // value-initialisation leaves the fourth float of each tap at 0.
    Kernel kernel{};
    std::size_t tap = 0;
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y)
        {
            if (std::abs(x) + std::abs(y) > 2)
                continue;
            // Four window pixels make one texel of the quarter-size target, so the offsets step in
            // whole texels: at width 1024, x = 2 gives 8 / 1024, which is two texels of a 256-wide
            // target.
            kernel[tap * 4 + 0] = x * 4.0f / width;
            kernel[tap * 4 + 1] = y * 4.0f / height;
            kernel[tap * 4 + 2] = GaussianWeight(float(x * x + y * y), 2.5f);
            ++tap;
        }
    NormaliseWeights(kernel, 1.0f);
    return kernel;
}

/// 13 taps along one axis (offset step `du`, `dv` per tap), sigma 5, adding up to 3.
Kernel StreakKernel(float du, float dv)
{
    Kernel kernel{};
    for (int i = -6; i <= 6; ++i)
    {
        // Maps -6..6 to 0..12. The outermost taps lie six steps from the centre and weigh
        // exp(-0.72), about 0.49 of the middle one before scaling.
        const std::size_t tap = std::size_t(i + 6);
        kernel[tap * 4 + 0] = i * du;
        kernel[tap * 4 + 1] = i * dv;
        kernel[tap * 4 + 2] = GaussianWeight(float(i * i), 5.0f);
    }
    NormaliseWeights(kernel, 3.0f);
    return kernel;
}

/// The fragment-program parameters of the material's first pass, or null.
Ogre::GpuProgramParametersSharedPtr FragmentParameters(const Ogre::MaterialPtr& material)
{
    // Each level is checked before the next is asked for, since the parameters exist only with a
    // fragment program. The notify methods take the null result as nothing to write.
    if (!material || material->getNumTechniques() == 0)
        return Ogre::GpuProgramParametersSharedPtr();
    Ogre::Technique* const technique = material->getTechnique(0);
    if (technique->getNumPasses() == 0 || !technique->getPass(0)->hasFragmentProgram())
        return Ogre::GpuProgramParametersSharedPtr();
    return technique->getPass(0)->getFragmentProgramParameters();
}

/// Writes `value` when the program declares `name`; skips it silently otherwise.
void SetIfDeclared(const Ogre::GpuProgramParametersSharedPtr& params, const char* name, float value)
{
    // Passing false makes the lookup answer null for an unknown name instead of throwing.
    if (params->_findNamedConstantDefinition(name, false) != nullptr)
        params->setNamedConstant(name, value);
}

/// The final pass's tone-mapping material, empty for an unknown tone mapper.
std::string ToneMapperMaterial(std::int32_t toneMapper)
{
    static const char* const materials[] = {"CompositorCopyback", "HDRFinalLinear", "HDRFinalReinh",
                                            "HDRFinalReinhMod",   "HDRFinalLog",    "HDRFinalAdaptiveLog"};
    // Indices 0 to 5 are valid; -1 and 6 give the empty string. The bound follows the array, so an
    // added entry is accepted without a change here.
    if (toneMapper < 0 || toneMapper >= std::int32_t(sizeof(materials) / sizeof(materials[0])))
        return std::string();
    return materials[toneMapper];
}

/// "prefix" + index for every pass but the last, which is plain "prefix".
std::string ChainTargetName(const std::string& prefix, int index, int count)
{
    // With prefix "Glare" and four passes the names are Glare0, Glare1, Glare2 and Glare; a single
    // pass gives just Glare. The fixed last name lets later passes read the result without knowing
    // the pass count.
    return index == count - 1 ? prefix : prefix + std::to_string(index);
}

}

// The two sizes are declared before mWindow and so are initialised first; they read the parameter
// because mWindow has no value yet. The window must not be null and has to stay alive while the
// compositor is built.
CHDRCompositor::CHDRCompositor(Ogre::RenderWindow* window, Ogre::Camera* camera)
    : mViewportWidth(float(window->getWidth())),
      mViewportHeight(float(window->getHeight())),
      mWindow(window),
      mCamera(camera)
{
}

CHDRCompositor::~CHDRCompositor()
{
    Release();
}

Ogre::Viewport* CHDRCompositor::MainViewport() const
{
    return mWindow->getNumViewports() > 0 ? mWindow->getViewport(0) : nullptr;
}

Ogre::CompositorInstance* CHDRCompositor::Instance() const
{
    Ogre::Viewport* const viewport = MainViewport();
    Ogre::CompositorManager* const manager = Ogre::CompositorManager::getSingletonPtr();
    // getCompositorChain would create a chain for a viewport that has none, so its existence is
    // checked first.
    if (viewport == nullptr || manager == nullptr || !manager->hasCompositorChain(viewport))
        return nullptr;
    return manager->getCompositorChain(viewport)->getCompositor(compositorName);
}

void CHDRCompositor::Create()
{
    // Resource names are unique within the manager, so the old "HDR" compositor has to go before a
    // new one is created. As this precedes the viewport check, a window without viewports ends up
    // with nothing built.
    Release();
    Ogre::Viewport* const viewport = MainViewport();
    if (viewport == nullptr)
        return;
    mCompositor = Ogre::CompositorManager::getSingleton().create(
        compositorName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    mTechnique = mCompositor->createTechnique();
    // Target passes run in the order they are created, so a step has to follow those whose targets
    // it samples. The exception is "AdaptedLum", which is read with the previous frame's value.
    BuildScene();
    BuildLuminance();
    if (mLuminanceAdaptation)
        BuildAdaptation();
    BuildKey();
    BuildBrightAndBlurs();
    BuildFinal();

    Ogre::CompositorInstance* const instance =
        Ogre::CompositorManager::getSingleton().addCompositor(viewport, compositorName);
    // On this path the resource and technique stay stored; the next Release removes them without
    // finding an instance.
    if (instance == nullptr)
        return; // No technique this render system supports: the scene stays as it is.
    // The listener and the actual viewport size are in place before the enabled flag is applied,
    // so the blur kernels are set up for that size and not for the window size taken at
    // construction.
    instance->addListener(this);
    SetViewportSize(viewport->getActualWidth(), viewport->getActualHeight());
    Enable(mEnabled);
}

void CHDRCompositor::ApplyStartUpSettings()
{
    // Each of these settings changes the chain: rebuild after each.
    SetToneMapper(1);
    Create();
    SetStarPasses(1);
    Create();
    SetGlarePasses(4);
    Create();
    SetGlareType(1);
    Create();
    SetStarType(0);
    Create();
    SetLuminanceAdaptation(true);
    Create();
    // These three values are read in notifyMaterialRender, so they need no further Create.
    SetAdaptationScale(10.0f);
    SetGlareStrength(20.0f);
    SetStarStrength(5.0f);
    Enable(true);
}

void CHDRCompositor::Release()
{
    // A null mCompositor means that nothing is built, so a repeated call returns at once.
    if (!mCompositor)
        return;
    Ogre::CompositorManager* const manager = Ogre::CompositorManager::getSingletonPtr();
    if (manager == nullptr)
    {
        // Ogre has already shut down and taken its compositors with it.
        mCompositor.reset();
        mTechnique = nullptr;
        return;
    }
    // The instance goes with its chain entry; unhook first so that no
    // notification reaches this object while Ogre tears the instance down.
    if (Ogre::CompositorInstance* const instance = Instance())
    {
        instance->removeListener(this);
        // Instance has found a chain on viewport 0, so MainViewport cannot be null here.
        manager->removeCompositor(MainViewport(), compositorName);
    }
    // The technique belongs to the compositor and is destroyed here, so mTechnique must not be
    // used again before Create sets it anew.
    mCompositor->removeAllTechniques();
    manager->remove(mCompositor);
    mCompositor.reset();
    mTechnique = nullptr;
}

void CHDRCompositor::Enable(bool enable)
{
    mEnabled = enable;
    if (Instance() != nullptr)
        Ogre::CompositorManager::getSingleton().setCompositorEnabled(MainViewport(), compositorName, enable);
}

void CHDRCompositor::SetViewportSize(std::int32_t width, std::int32_t height)
{
    // Only the stored size changes. The kernels are computed from it in notifyMaterialSetup, so
    // passes already set up keep their offsets until their materials are set up again.
    mViewportWidth = float(width);
    mViewportHeight = float(height);
}

void CHDRCompositor::DefineTexture(const std::string& name, std::uint32_t width, std::uint32_t height,
                                   Ogre::PixelFormat format)
{
    Ogre::CompositionTechnique::TextureDefinition* const definition = mTechnique->createTextureDefinition(name);
    definition->width = width;
    definition->height = height;
    definition->formatList.push_back(format);
}

Ogre::CompositionPass* CHDRCompositor::AddQuadTarget(const std::string& output, const std::string& material,
                                                     std::uint32_t identifier)
{
    Ogre::CompositionTargetPass* const target = mTechnique->createTargetPass();
    // The target starts without content from earlier in the chain, because the quad supplies it.
    // The default identifier 0 matches no case in the notify methods, so such passes get no
    // constants from them.
    target->setInputMode(Ogre::CompositionTargetPass::IM_NONE);
    target->setOutputName(output);
    Ogre::CompositionPass* const pass = target->createPass(Ogre::CompositionPass::PT_RENDERQUAD);
    pass->setMaterialName(material);
    pass->setIdentifier(identifier);
    return pass;
}

void CHDRCompositor::BuildScene()
{
    // Size 0 makes the texture follow the size of the output. The scaled targets instead get sizes
    // read from the window at build time, rounded down (1366 >> 2 is 341), and keep them until the
    // next Create.
    DefineTexture("Scene", 0, 0, hdrFormat);
    Ogre::CompositionTargetPass* const target = mTechnique->createTargetPass();
    target->setInputMode(Ogre::CompositionTargetPass::IM_PREVIOUS);
    target->setOutputName("Scene");

    DefineTexture("scenedown4", mWindow->getWidth() >> 2, mWindow->getHeight() >> 2, hdrFormat);
    AddQuadTarget("scenedown4", "SceneDown4", PASS_SCENE_DOWN)->setInput(0, "Scene");
}

void CHDRCompositor::BuildLuminance()
{
    DefineTexture("Lum64", 64, 64, hdrFormat);
    DefineTexture("Lum16", 16, 16, hdrFormat);
    DefineTexture("Lum4", 4, 4, hdrFormat);
    // This single texel feeds the adaptation, automatic key and bright passes, and also the final
    // pass when adaptation is off and a tone mapper other than 0 is set.
    DefineTexture("Luminance", 1, 1, hdrFormat);
    AddQuadTarget("Lum64", "LuminanceInitial")->setInput(0, "scenedown4");
    AddQuadTarget("Lum16", "Luminance1")->setInput(0, "Lum64");
    // The 4 x 4 step averages the 64 x 64 target directly (its shader takes
    // 16 x 16 texels per output texel); "Lum16" is computed but not read.
    AddQuadTarget("Lum4", "Luminance2")->setInput(0, "Lum64");
    AddQuadTarget("Luminance", "LuminanceFinalAvg")->setInput(0, "Lum4");
}

void CHDRCompositor::BuildAdaptation()
{
    // "AdaptedLum" persists between frames: it is copied aside before the
    // adaptation pass overwrites it from this frame's measurement.
    DefineTexture("AdaptedLumLast", 1, 1, hdrFormat);
    // Inputs are stored as names, so "AdaptedLum" can be referred to before its definition below.
    AddQuadTarget("AdaptedLumLast", "CopyHDR")->setInput(0, "AdaptedLum");
    DefineTexture("AdaptedLum", 1, 1, hdrFormat);
    Ogre::CompositionPass* const pass = AddQuadTarget("AdaptedLum", "AdaptLuminance", PASS_ADAPTATION);
    pass->setInput(0, "Luminance");
    pass->setInput(1, "AdaptedLumLast");
}

void CHDRCompositor::BuildKey()
{
    // "Key" is defined in both modes, so its readers need not know which one is active. The manual
    // pass has no input; its value arrives as a constant in notifyMaterialRender.
    DefineTexture("Key", 1, 1, hdrFormat);
    if (mAutoKeying)
        AddQuadTarget("Key", "AutoKey")->setInput(0, "Luminance");
    else
        AddQuadTarget("Key", "ManualKey", PASS_MANUAL_KEY);
}

void CHDRCompositor::BuildBrightAndBlurs()
{
    if (mGlareType == 0 && mStarType == 0)
        return;
    DefineTexture("Bright", mWindow->getWidth() >> 2, mWindow->getHeight() >> 2, bloomFormat);
    Ogre::CompositionPass* const pass = AddQuadTarget("Bright", "BrightPass");
    pass->setInput(0, "scenedown4");
    // The bright pass uses this frame's measurement even with adaptation on; the adapted value
    // goes to the final pass only.
    pass->setInput(1, "Luminance");
    pass->setInput(2, "Key");
    if (HasGlare())
        BuildGlare();
    if (HasStar())
        BuildStar();
}

void CHDRCompositor::BuildGlare()
{
    const int count = GlarePassCount();
    // Each pass reads the target written by the one before it, and the first reads the bright
    // pass.
    std::string previous = "Bright";
    for (int i = 0; i < count; ++i)
    {
        const std::string name = ChainTargetName("Glare", i, count);
        DefineTexture(name, mWindow->getWidth() >> 2, mWindow->getHeight() >> 2, bloomFormat);
        AddQuadTarget(name, "GaussBlur", PASS_GLARE_BLUR)->setInput(0, previous);
        previous = name;
    }
}

void CHDRCompositor::BuildStar()
{
    const int count = StarPassCount();
    // The two directions form separate chains that both start at "Bright" and never read each
    // other. With two passes they run Bright, StarH0, StarH and Bright, StarV0, StarV, and meet in
    // "Star".
    std::string previousH = "Bright";
    std::string previousV = "Bright";
    for (int i = 0; i < count; ++i)
    {
        const std::string nameH = ChainTargetName("StarH", i, count);
        const std::string nameV = ChainTargetName("StarV", i, count);
        DefineTexture(nameH, mWindow->getWidth() >> 2, mWindow->getHeight() >> 2, bloomFormat);
        AddQuadTarget(nameH, "GaussBlur", PASS_STAR_H_BLUR)->setInput(0, previousH);
        DefineTexture(nameV, mWindow->getWidth() >> 2, mWindow->getHeight() >> 2, bloomFormat);
        AddQuadTarget(nameV, "GaussBlur", PASS_STAR_V_BLUR)->setInput(0, previousV);
        previousH = nameH;
        previousV = nameV;
    }
    DefineTexture("Star", mWindow->getWidth() >> 2, mWindow->getHeight() >> 2, bloomFormat);
    Ogre::CompositionPass* const pass = AddQuadTarget("Star", "MergeStar");
    pass->setInput(0, "StarH");
    pass->setInput(1, "StarV");
}

void CHDRCompositor::BuildFinal()
{
    // The output target pass runs after the other target passes and writes to the chain's output
    // instead of a named texture.
    Ogre::CompositionTargetPass* const target = mTechnique->getOutputTargetPass();
    target->setInputMode(Ogre::CompositionTargetPass::IM_NONE);
    Ogre::CompositionPass* const pass = target->createPass(Ogre::CompositionPass::PT_RENDERQUAD);
    const std::string material = ToneMapperMaterial(mToneMapper);
    if (!material.empty())
        pass->setMaterialName(material);
    pass->setIdentifier(PASS_FINAL);
    pass->setInput(0, "Scene");
    if (mToneMapper != 0)
    {
        pass->setInput(1, mLuminanceAdaptation ? "AdaptedLum" : "Luminance");
        pass->setInput(2, "Key");
    }
    // Slot numbers do not shift with the settings: without glare, slot 3 stays unset and the star
    // still goes to slot 4.
    if (HasGlare())
        pass->setInput(3, "Glare");
    if (HasStar())
        pass->setInput(4, "Star");
}

void CHDRCompositor::notifyMaterialSetup(Ogre::uint32 passId, Ogre::MaterialPtr& material)
{
    const Ogre::GpuProgramParametersSharedPtr params = FragmentParameters(material);
    if (!params)
        return;
    switch (passId)
    {
    case PASS_SCENE_DOWN:
    {
        // The down-sampling reads the window-sized "Scene" texel by texel.
        const float rcp[2] = {1.0f / float(mWindow->getWidth()), 1.0f / float(mWindow->getHeight())};
        // Writes exactly two floats at the constant's physical index, leaving the values behind it
        // untouched. The program of this pass must declare "rcpScreenSize".
        params->_writeRawConstants(params->getConstantDefinition("rcpScreenSize").physicalIndex, rcp, 2);
        break;
    }
    case PASS_GLARE_BLUR:
        // The temporary kernel lives until the end of this statement, so the pointer from data()
        // is valid during the call. The count is 13 groups of 4 floats, 52 in all, and has to
        // agree with the layout of Kernel.
        params->setNamedConstant("GaussStuff", GlareKernel(mViewportWidth, mViewportHeight).data(), kernelTaps, 4);
        break;
    case PASS_STAR_H_BLUR:
        params->setNamedConstant("GaussStuff", StreakKernel(4.0f / mViewportWidth, 0.0f).data(), kernelTaps, 4);
        break;
    case PASS_STAR_V_BLUR:
        params->setNamedConstant("GaussStuff", StreakKernel(0.0f, 4.0f / mViewportHeight).data(), kernelTaps, 4);
        break;
    default:
        break;
    }
}

void CHDRCompositor::notifyMaterialRender(Ogre::uint32 passId, Ogre::MaterialPtr& material)
{
    const Ogre::GpuProgramParametersSharedPtr params = FragmentParameters(material);
    if (!params)
        return;
    switch (passId)
    {
    case PASS_MANUAL_KEY:
        SetIfDeclared(params, "Key", mKey);
        break;
    case PASS_FINAL:
        if (mToneMapper != 0)
        {
            // The type is checked again on each render, so after SetGlareType(0) the strength
            // drops to 0 at once, even while the built glare chain keeps running until the next
            // Create.
            SetIfDeclared(params, "GlareStrength", HasGlare() ? mGlareStrength : 0.0f);
            SetIfDeclared(params, "StarStrength", HasStar() ? mStarStrength : 0.0f);
        }
        break;
    case PASS_ADAPTATION:
        SetIfDeclared(params, "dTime", mFrameTime);
        SetIfDeclared(params, "AdaptationScale", mAdaptationScale);
        break;
    default:
        break;
    }
}

}
