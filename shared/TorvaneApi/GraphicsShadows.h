#ifndef TORVANEAPI_GRAPHICSSHADOWS_H
#define TORVANEAPI_GRAPHICSSHADOWS_H

// Shadow camera setups: the small objects through which a caller adjusts how
// the renderer places its shadow camera for texture shadows. They have no
// name and no property table; the renderer's setup owns its object and
// releases it when the setup goes. Each reports its destruction (see
// Core/LifetimeReport.h): scripts may still hold one the renderer let go.

#include <Core/LifetimeReport.h>
#include <TorvaneApi/BaseApiInterface.h>
#include <TorvaneApi/GraphicsTypes.h>

#include <vector>

namespace TorvaneApi
{

/// The renderer's default shadow camera setup: nothing to adjust.
class IUniformCameraSetup : public Core::IBaseApiInterface, public Core::CLifetimeReport
{
};

/// The focused shadow camera setup.
class IUniformFocusedCameraSetup : public Core::IBaseApiInterface, public Core::CLifetimeReport
{
public:
    /// Switches the aggressive focus region on or off.
    virtual void SetUseAgressiveFocusRegion(bool aggressive) = 0;
    /// Whether the aggressive focus region is used.
    virtual bool GetUseAgressiveFocusRegion() = 0;
};

/// The plane-optimal shadow camera setup, made on a copy of a plane: nothing to adjust.
class IPlaneOptimalCameraSetup : public Core::IBaseApiInterface, public Core::CLifetimeReport
{
};

/// The light-space perspective (LiSPSM) shadow camera setup.
class ILISPSMCameraSetup : public Core::IBaseApiInterface, public Core::CLifetimeReport
{
public:
    /// Sets the optimal adjust factor of the perspective warp.
    virtual void SetOptimalAdjustFactor(float factor) = 0;
    /// The optimal adjust factor.
    virtual float GetOptimalAdjustFactor() = 0;
    /// Switches the simple optimal adjust on or off.
    virtual void SetUseSimpleOptimalAdjust(bool simple) = 0;
    /// Whether the simple optimal adjust is used.
    virtual bool GetUseSimpleOptimalAdjust() = 0;
    /// Switches the aggressive focus region on or off.
    virtual void SetUseAgressiveFocusRegion(bool aggressive) = 0;
    /// Whether the aggressive focus region is used.
    virtual bool GetUseAgressiveFocusRegion() = 0;
};

/// The parallel-split (PSSM) shadow camera setup; its splits stay the renderer's defaults.
class IPSSMCameraSetup : public Core::IBaseApiInterface
{
public:
    /// Switches the simple optimal adjust on or off.
    virtual void SetUseSimpleOptimalAdjust(bool simple) = 0;
    /// Whether the simple optimal adjust is used.
    virtual bool GetUseSimpleOptimalAdjust() = 0;
    /// Switches the aggressive focus region on or off.
    virtual void SetUseAgressiveFocusRegion(bool aggressive) = 0;
    /// Whether the aggressive focus region is used.
    virtual bool GetUseAgressiveFocusRegion() = 0;
    /// Accepted for compatibility; the splits keep the renderer's defaults.
    virtual void CalculateSplitPoints(unsigned int splitCount, float nearDistance, float farDistance, float lambda) = 0;
    /// Accepted for compatibility; the split distances are not changed.
    virtual void SetSplitPoints(const std::vector<float>& splitDistances) = 0;
    /// The split distances: always an empty list.
    virtual std::vector<float> GetSplitPoints() = 0;
    /// Accepted for compatibility; the split's factor is not changed.
    virtual void SetSplitOptimalAdjustFactor(unsigned int splitIndex, float factor) = 0;
    /// Accepted for compatibility; the padding is not changed.
    virtual void SetSplitPadding(float padding) = 0;
    /// The split padding: always 0.
    virtual float GetSplitPadding() = 0;
    /// The number of splits: always 1.
    virtual unsigned int GetSplitCount() = 0;
    /// The optimal adjust factor of a split: always 1.
    virtual float GetSplitOptimalAdjustFactor(unsigned int splitIndex) = 0;
};

}

#endif
