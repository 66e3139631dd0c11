#ifndef PRISMANE_DEPTHOFFIELDEFFECT_H
#define PRISMANE_DEPTHOFFIELDEFFECT_H

// Depth of field for one viewport. A second viewport of the same camera
// renders every object with the "DoF_Depth" technique into the texture
// "DoF_Depth", which holds how blurred each pixel should be; the compositor
// "DoF_Compositor" then blends the sharp scene with a quarter-size blurred
// copy by that amount. The effect owns all of it: its destructor takes the
// compositor, the listeners, the texture and the invocation sequence away
// again, so that a new effect can be built under the same names.

#include <OGRE/OgreCompositorInstance.h>
#include <OGRE/OgreMaterial.h>
#include <OGRE/OgreRenderQueue.h>
#include <OGRE/OgreRenderTargetListener.h>
#include <OGRE/OgreTexture.h>

namespace Prismane
{

class DepthOfFieldEffect : public Ogre::CompositorInstance::Listener,
                           public Ogre::RenderTargetListener,
                           public Ogre::RenderQueue::RenderableListener
{
public:
    /// Builds the depth texture, the compositor and its place at the end of
    /// viewport's chain; Ogre's exceptions pass through, leaving nothing behind.
    explicit DepthOfFieldEffect(Ogre::Viewport* viewport);
    /// Removes the compositor, the listeners, the texture and the sequence.
    ~DepthOfFieldEffect() override;

    DepthOfFieldEffect(const DepthOfFieldEffect&) = delete;
    DepthOfFieldEffect& operator=(const DepthOfFieldEffect&) = delete;

    /// Sets where the blur ends in front (near), where the picture is sharp
    /// (focal) and where the blur is full behind (far), in view depth.
    void SetDepths(float nearDepth, float focalDepth, float farDepth);
    /// Sets the largest amount of blur (0 none, 1 full).
    void SetBlurCutoff(float cutoff);
    /// The depths and the cutoff, in the order near, focal, far, cutoff.
    float GetNearDepth() const { return dofParams[0]; }
    float GetFocalDepth() const { return dofParams[1]; }
    float GetFarDepth() const { return dofParams[2]; }
    float GetBlurCutoff() const { return dofParams[3]; }

    /// Switches the compositor on or off.
    void SetEnabled(bool enabled);
    /// Whether the compositor is on.
    bool GetEnabled() const;

    /// The viewport the effect post-processes.
    Ogre::Viewport* GetViewport() const { return viewport; }

    /// Gives the blur and blend passes the sizes of their texels.
    void notifyMaterialSetup(Ogre::uint32 passId, Ogre::MaterialPtr& material) override;
    /// Before the depth viewport renders: hands it the depths and takes
    /// over the techniques of everything queued.
    void preViewportUpdate(const Ogre::RenderTargetViewportEvent& event) override;
    /// After the depth viewport rendered: lets the queue be again.
    void postViewportUpdate(const Ogre::RenderTargetViewportEvent& event) override;
    /// Renders each queued object with the depth technique.
    bool renderableQueued(Ogre::Renderable* renderable, Ogre::uint8 groupId, Ogre::ushort priority,
                          Ogre::Technique** technique, Ogre::RenderQueue* queue) override;

private:
    void CreateDepthTarget();
    void CreateCompositor();
    void AddCompositor();
    /// Undoes whatever of the three steps above was done.
    void Release();
    Ogre::RenderQueue* QueueOfDepthCamera() const;

    Ogre::Viewport* viewport;
    Ogre::MaterialPtr depthMaterial;
    Ogre::Technique* depthTechnique;
    Ogre::CompositorInstance* compositor;
    float dofParams[4];

    Ogre::TexturePtr depthTexture;
    Ogre::RenderTarget* depthTarget;
    Ogre::Viewport* depthViewport;
    bool sequenceCreated;
    bool compositorCreated;
};

}

#endif
