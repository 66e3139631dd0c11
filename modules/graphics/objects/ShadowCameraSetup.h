#ifndef PRISMANE_SHADOWCAMERASETUP_H
#define PRISMANE_SHADOWCAMERASETUP_H

// Shadow camera setups and their API objects. Ogre shares a setup among its
// holders (the scene manager, lights) and destroys it when the last one lets
// go, at a moment nobody here chooses; so each setup made here is an Ogre
// setup that carries the link to its API object and releases it in its
// destructor. The facade keeps neither of them.

#include <TorvaneApi/GraphicsShadows.h>
#include <TorvaneApi/TorvaneAPIInterface.h>

#include <OGRE/OgreMovablePlane.h>
#include <OGRE/OgreShadowCameraSetup.h>
#include <OGRE/OgreShadowCameraSetupFocused.h>
#include <OGRE/OgreShadowCameraSetupLiSPSM.h>
#include <OGRE/OgreShadowCameraSetupPSSM.h>
#include <OGRE/OgreShadowCameraSetupPlaneOptimal.h>

#include <utility>
#include <vector>

namespace Prismane
{

/// An Ogre setup of kind S that releases its API object when Ogre destroys it.
template <class S>
class CLinkedShadowCameraSetup : public S, public CTorvaneAPIInterface
{
public:
    /// The setup S(args...), not linked yet.
    template <class... A>
    explicit CLinkedShadowCameraSetup(A&&... args) : S(std::forward<A>(args)...)
    {
    }
    /// Releases the API object (its callers must drop it with the setup).
    ~CLinkedShadowCameraSetup() override { ReleaseTorvaneAPIInterface(); }
};

/// Holds the plane of a plane-optimal setup: Ogre's setup only points at
/// its plane, which must live exactly as long as the setup.
class CShadowPlaneHolder
{
protected:
    explicit CShadowPlaneHolder(const Ogre::Plane& plane) : movablePlane(plane) {}

    Ogre::MovablePlane movablePlane;
};

/// A plane-optimal setup on its own copy of a plane: later changes of the
/// plane the copy was taken from do not reach it.
class CLinkedPlaneOptimalSetup : private CShadowPlaneHolder,
                                 public CLinkedShadowCameraSetup<Ogre::PlaneOptimalShadowCameraSetup>
{
public:
    /// A setup on a copy of `plane`.
    explicit CLinkedPlaneOptimalSetup(const Ogre::Plane& plane)
        : CShadowPlaneHolder(plane), CLinkedShadowCameraSetup(&movablePlane)
    {
    }

    /// The copy the setup works on.
    const Ogre::MovablePlane& GetPlane() const { return movablePlane; }
};

/// Makes a linked setup with its API object W (W::Setup built from args);
/// `holder` takes the setup as soon as it exists, so a failure below frees
/// it. Hand `holder` to the scene manager or a light, then drop it: Ogre
/// then owns the setup and, through it, the API object.
template <class W, class... A>
W* MakeLinkedShadowCameraSetup(Ogre::ShadowCameraSetupPtr& holder, A&&... args)
{
    // Ogre's allocator makes and frees its setups (ShadowDataAlloc).
    auto* setup = new typename W::Setup(std::forward<A>(args)...);
    holder.reset(setup);
    W* api = new W(setup);
    setup->SetInterface(api);
    return api;
}

}

namespace TorvaneApi
{

/// What every setup's API object shares: the Ogre setup it stands for
/// (owned by Ogre, which deletes this object with it) and its release.
template <class I, class S>
class CShadowCameraSetupWrapper : public I
{
public:
    /// The Ogre setup type made for this API object.
    typedef S Setup;

    explicit CShadowCameraSetupWrapper(S* theSetup) : setup(theSetup) {}
    /// A caller that releases this object before Ogre lets the setup go
    /// leaves the setup unlinked instead of naming a deleted object.
    ~CShadowCameraSetupWrapper() override
    {
        if (setup->GetInterface() == this)
            setup->SetInterface(nullptr);
    }
    CShadowCameraSetupWrapper(const CShadowCameraSetupWrapper&) = delete;
    CShadowCameraSetupWrapper& operator=(const CShadowCameraSetupWrapper&) = delete;

    /// The Ogre setup.
    S* GetOgreSetup() const { return setup; }

    /// Deletes the API object.
    void ReleaseApiObject() override { delete this; }

private:
    S* setup;
};

/// The uniform (Ogre's default) setup: nothing to adjust.
class CUniformCameraSetup
    : public CShadowCameraSetupWrapper<IUniformCameraSetup,
                                       Prismane::CLinkedShadowCameraSetup<Ogre::DefaultShadowCameraSetup>>
{
public:
    using CShadowCameraSetupWrapper::CShadowCameraSetupWrapper;
};

/// The focused setup.
class CUniformFocusedCameraSetup
    : public CShadowCameraSetupWrapper<IUniformFocusedCameraSetup,
                                       Prismane::CLinkedShadowCameraSetup<Ogre::FocusedShadowCameraSetup>>
{
public:
    using CShadowCameraSetupWrapper::CShadowCameraSetupWrapper;

    void SetUseAgressiveFocusRegion(bool aggressive) override;
    bool GetUseAgressiveFocusRegion() override;
};

/// The plane-optimal setup, on its own copy of a plane: nothing to adjust.
class CPlaneOptimalCameraSetup
    : public CShadowCameraSetupWrapper<IPlaneOptimalCameraSetup, Prismane::CLinkedPlaneOptimalSetup>
{
public:
    using CShadowCameraSetupWrapper::CShadowCameraSetupWrapper;
};

/// The light-space perspective (LiSPSM) setup.
class CLISPSMCameraSetup
    : public CShadowCameraSetupWrapper<ILISPSMCameraSetup,
                                       Prismane::CLinkedShadowCameraSetup<Ogre::LiSPSMShadowCameraSetup>>
{
public:
    using CShadowCameraSetupWrapper::CShadowCameraSetupWrapper;

    /// Finite and above 0.
    void SetOptimalAdjustFactor(float factor) override;
    float GetOptimalAdjustFactor() override;
    void SetUseSimpleOptimalAdjust(bool simple) override;
    bool GetUseSimpleOptimalAdjust() override;
    void SetUseAgressiveFocusRegion(bool aggressive) override;
    bool GetUseAgressiveFocusRegion() override;
};

/// The parallel-split (PSSM) setup. Its splits keep Ogre's defaults: the
/// split operations are accepted and change nothing, and the readings
/// describe one split without padding.
class CPSSMCameraSetup
    : public CShadowCameraSetupWrapper<IPSSMCameraSetup,
                                       Prismane::CLinkedShadowCameraSetup<Ogre::PSSMShadowCameraSetup>>
{
public:
    using CShadowCameraSetupWrapper::CShadowCameraSetupWrapper;

    void SetUseSimpleOptimalAdjust(bool simple) override;
    bool GetUseSimpleOptimalAdjust() override;
    void SetUseAgressiveFocusRegion(bool aggressive) override;
    bool GetUseAgressiveFocusRegion() override;
    /// Changes nothing.
    void CalculateSplitPoints(unsigned int splitCount, float nearDistance, float farDistance, float lambda) override;
    /// Changes nothing.
    void SetSplitPoints(const std::vector<float>& splitDistances) override;
    /// Always empty.
    std::vector<float> GetSplitPoints() override;
    /// Changes nothing.
    void SetSplitOptimalAdjustFactor(unsigned int splitIndex, float factor) override;
    /// Changes nothing.
    void SetSplitPadding(float padding) override;
    /// Always 0.
    float GetSplitPadding() override;
    /// Always 1.
    unsigned int GetSplitCount() override;
    /// Always 1.
    float GetSplitOptimalAdjustFactor(unsigned int splitIndex) override;
};

}

#endif
