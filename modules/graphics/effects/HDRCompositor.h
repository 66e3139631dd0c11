#ifndef PRISMANE_HDRCOMPOSITOR_H
#define PRISMANE_HDRCOMPOSITOR_H

// High dynamic range rendering as an Ogre compositor built in code: the scene
// goes into a floating-point target, its average luminance is measured (and
// optionally adapted over time like an eye), a bright pass feeds optional
// glare and star blurs, and a tone mapper brings the result back onto the
// render window's first viewport. Changing the structure (tone mapper, glare,
// star, pass counts, keying, adaptation) needs `Create` afterwards; the
// strengths, key, adaptation scale and frame time act on the next frame.

#include <OGRE/OgreCompositorInstance.h>
#include <OGRE/OgreCompositor.h>

#include <cstdint>
#include <string>

namespace Ogre
{
class Camera;
class CompositionPass;
class CompositionTechnique;
class RenderWindow;
class Viewport;
}

namespace Prismane
{

class CHDRCompositor : public Ogre::CompositorInstance::Listener
{
public:
    /// The name of the compositor resource and of its chain entry.
    static const char* const compositorName;

    /// Composition-pass identifiers the material notifications act on.
    enum PassId : std::uint32_t
    {
        PASS_MANUAL_KEY = 12345,
        PASS_SCENE_DOWN = 12346,
        PASS_GLARE_BLUR = 12347,
        PASS_STAR_H_BLUR = 12348,
        PASS_STAR_V_BLUR = 12349,
        PASS_FINAL = 12350,
        PASS_ADAPTATION = 12351
    };

    /// An effect for viewport 0 of `window`; builds nothing until `Create`.
    CHDRCompositor(Ogre::RenderWindow* window, Ogre::Camera* camera);
    /// Takes the compositor (and this listener with it) out of the viewport first.
    ~CHDRCompositor() override;

    /// Not copyable: the compositor and its registration belong to one object.
    CHDRCompositor(const CHDRCompositor&) = delete;
    CHDRCompositor& operator=(const CHDRCompositor&) = delete;

    /// (Re)builds the "HDR" compositor from the current settings and puts it
    /// at the end of viewport 0's chain, applying the stored enabled flag.
    void Create();
    /// The engine's start-up settings (the "HDR" post-process entry): tone
    /// mapper 1, one star pass, four glare passes, glare type 1, star type
    /// 0 and luminance adaptation, rebuilt after each; then adaptation scale
    /// 10, glare strength 20 and star strength 5; switched on.
    void ApplyStartUpSettings();
    /// Removes the compositor from the viewport and from Ogre's compositor manager.
    void Release();
    /// Switches the compositor on or off on viewport 0 (recorded for later
    /// `Create`s when it is not built yet).
    void Enable(bool enable);
    /// The size the blur sample offsets are computed for.
    virtual void SetViewportSize(std::int32_t width, std::int32_t height);

    /// Writes the per-instance constants of a freshly compiled quad pass.
    void notifyMaterialSetup(Ogre::uint32 passId, Ogre::MaterialPtr& material) override;
    /// Writes the per-frame constants (key, strengths, adaptation) before a quad pass.
    void notifyMaterialRender(Ogre::uint32 passId, Ogre::MaterialPtr& material) override;

    /// 0 plain copy, 1 linear, 2 Reinhard, 3 modified Reinhard, 4 logarithmic,
    /// 5 adaptive logarithmic; needs `Create`.
    void SetToneMapper(std::int32_t toneMapper) { mToneMapper = toneMapper; }
    /// The tone mapper last set.
    std::int32_t GetToneMapper() const { return mToneMapper; }
    /// 0 none, 1 Gaussian glare; needs `Create`.
    void SetGlareType(std::int32_t glareType) { mGlareType = glareType; }
    /// The glare type last set.
    std::int32_t GetGlareType() const { return mGlareType; }
    /// Weight of the glare in the final pass.
    void SetGlareStrength(float strength) { mGlareStrength = strength; }
    /// The glare weight last set.
    float GetGlareStrength() const { return mGlareStrength; }
    /// Number of blur passes of the glare chain; needs `Create`.
    void SetGlarePasses(std::int16_t passes) { mGlarePasses = passes; }
    /// The glare pass count last set.
    std::int16_t GetGlarePasses() const { return mGlarePasses; }
    /// 0 none, 1 horizontal and vertical star streaks; needs `Create`.
    void SetStarType(std::int32_t starType) { mStarType = starType; }
    /// The star type last set.
    std::int32_t GetStarType() const { return mStarType; }
    /// Weight of the star in the final pass.
    void SetStarStrength(float strength) { mStarStrength = strength; }
    /// The star weight last set.
    float GetStarStrength() const { return mStarStrength; }
    /// Number of blur passes of each star chain; needs `Create`.
    void SetStarPasses(std::int16_t passes) { mStarPasses = passes; }
    /// The star pass count last set.
    std::int16_t GetStarPasses() const { return mStarPasses; }
    /// Key computed from the measured luminance instead of the manual key; needs `Create`.
    void SetAutoKeying(bool autoKeying) { mAutoKeying = autoKeying; }
    /// Whether the key is computed from the luminance.
    bool GetAutoKeying() const { return mAutoKeying; }
    /// The manual key value (middle grey the average luminance maps to).
    void SetKey(float key) { mKey = key; }
    /// The manual key value last set.
    float GetKey() const { return mKey; }
    /// Lets the measured luminance adapt over time; needs `Create`.
    void SetLuminanceAdaptation(bool adaptation) { mLuminanceAdaptation = adaptation; }
    /// Whether the luminance adapts over time.
    bool GetLuminanceAdaptation() const { return mLuminanceAdaptation; }
    /// Speed factor of the luminance adaptation.
    void SetAdaptationScale(float scale) { mAdaptationScale = scale; }
    /// The adaptation speed factor last set.
    float GetAdaptationScale() const { return mAdaptationScale; }
    /// Seconds of the last frame; the owner writes it every frame.
    void SetFrameTime(float seconds) { mFrameTime = seconds; }
    /// The frame time last written.
    float GetFrameTime() const { return mFrameTime; }
    /// The flag last given to `Enable`.
    bool IsEnabled() const { return mEnabled; }
    /// The "HDR" compositor resource while built, else null.
    const Ogre::CompositorPtr& GetCompositor() const { return mCompositor; }

private:
    /// Viewport 0 of the window, or null when the window has none.
    Ogre::Viewport* MainViewport() const;
    /// The "HDR" instance in viewport 0's chain, or null.
    Ogre::CompositorInstance* Instance() const;

    // Build steps of `Create`, in the order the passes run.
    void BuildScene();
    void BuildLuminance();
    void BuildAdaptation();
    void BuildKey();
    void BuildBrightAndBlurs();
    void BuildGlare();
    void BuildStar();
    void BuildFinal();
    /// A texture definition of the given size and format.
    void DefineTexture(const std::string& name, std::uint32_t width, std::uint32_t height,
                       Ogre::PixelFormat format);
    /// A target pass writing `output` with one quad pass; answers the quad pass.
    Ogre::CompositionPass* AddQuadTarget(const std::string& output, const std::string& material,
                                         std::uint32_t identifier = 0);
    /// Whether the glare chain is built (only the Gaussian glare exists).
    bool HasGlare() const { return mGlareType == 1; }
    /// Whether the star chains are built (only the cross star exists).
    bool HasStar() const { return mStarType == 1; }
    /// The glare passes actually built: at least one, so "Glare" always exists.
    int GlarePassCount() const { return mGlarePasses < 1 ? 1 : mGlarePasses; }
    /// The star passes actually built: at least one, so "StarH"/"StarV" exist.
    int StarPassCount() const { return mStarPasses < 1 ? 1 : mStarPasses; }

    std::int32_t mToneMapper = 0;
    std::int32_t mGlareType = 0;
    float mGlareStrength = 1.0f;
    std::int16_t mGlarePasses = 1;
    std::int32_t mStarType = 0;
    float mStarStrength = 1.0f;
    std::int16_t mStarPasses = 1;
    bool mAutoKeying = false;
    float mKey = 0.2f;
    bool mLuminanceAdaptation = false;
    float mViewportWidth;
    float mViewportHeight;
    bool mEnabled = false;
    float mFrameTime = 1.0f / 60.0f;
    float mAdaptationScale = 1.0f;
    Ogre::RenderWindow* mWindow;
    Ogre::Camera* mCamera;
    Ogre::CompositorPtr mCompositor;
    Ogre::CompositionTechnique* mTechnique = nullptr;
};

}

#endif
