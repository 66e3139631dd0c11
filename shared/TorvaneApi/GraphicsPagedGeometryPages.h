#ifndef TORVANEAPI_GRAPHICSPAGEDGEOMETRYPAGES_H
#define TORVANEAPI_GRAPHICSPAGEDGEOMETRYPAGES_H

// The page kinds of paged vegetation as objects of their own: batched
// geometry, batch pages and impostor pages. The graphics module builds its
// pages inside the paged geometry and hands none of them out, so no class
// implements these interfaces; scripts can name them all the same.

#include <Core/Base.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

namespace TorvaneApi
{

class IMeshInstance;

/// How an impostor page blends its billboards with what lies behind them.
enum PAGED_GEOMETRY_IMPOSTOR_BLEND_TYPE : int
{
    PGIBT_ALPHA_REJECT = 0,
    PGIBT_ALPHA_BLEND = 1
};

/// Mesh instances merged into few batches.
class IBatchedGeometry : public Core::CBase
{
public:
    /// Queues the mesh instance's geometry at that place, orientation and scale.
    virtual void AddEntity(IMeshInstance* entity, const TorvaneMath::CVector3& position,
                           const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale) = 0;
    /// Builds the batches from what was queued.
    virtual void Build() = 0;
    /// Drops the batches and everything queued.
    virtual void Clear() = 0;
    /// Whether the batches are shown.
    virtual bool IsVisible() = 0;
};

/// A page of paged vegetation drawn as batched geometry.
class IBatchPage : public Core::CBase
{
public:
    /// The ground area the page covers.
    virtual void SetRegion(float left, float top, float right, float bottom) = 0;
    /// Queues the mesh instance's geometry at that place, orientation, scale and tint.
    virtual void AddEntity(IMeshInstance* entity, const TorvaneMath::CVector3& position,
                           const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                           const CColourValue& colour) = 0;
    /// Builds the page from what was queued.
    virtual void Build() = 0;
    /// Drops everything queued and built.
    virtual void RemoveEntities() = 0;
    /// Whether the page fades, and between which distances it goes from visible to invisible.
    virtual void SetFade(bool enabled, float visibleDistance, float invisibleDistance) = 0;
    /// Shows or hides the page.
    virtual void SetVisible(bool visible) = 0;
    /// Brings the page up to date with the camera.
    virtual void Update() = 0;
    /// The centre of the page.
    virtual TorvaneMath::CVector3 GetCenterPoint() = 0;
    /// Whether the page is shown.
    virtual bool IsVisible() = 0;
};

/// A page of paged vegetation drawn as camera-facing impostor billboards.
class IImpostorPage : public Core::CBase
{
public:
    /// The ground area the page covers.
    virtual void SetRegion(float left, float top, float right, float bottom) = 0;
    /// Queues the mesh instance at that place, orientation, scale and tint.
    virtual void AddEntity(IMeshInstance* entity, const TorvaneMath::CVector3& position,
                           const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                           const CColourValue& colour) = 0;
    /// Builds the page from what was queued.
    virtual void Build() = 0;
    /// Drops everything queued and built.
    virtual void RemoveEntities() = 0;
    /// Whether the page fades, and between which distances it goes from visible to invisible.
    virtual void SetFade(bool enabled, float visibleDistance, float invisibleDistance) = 0;
    /// Shows or hides the page.
    virtual void SetVisible(bool visible) = 0;
    /// Brings the page up to date with the camera.
    virtual void Update() = 0;
    /// The centre of the page.
    virtual TorvaneMath::CVector3 GetCenterPoint() = 0;
    /// Whether the page is shown.
    virtual bool IsVisible() = 0;
    /// The side in pixels of the textures impostors are rendered into.
    virtual void SetImpostorResolution(int pixels) = 0;
    /// The colour the impostor textures are cleared to.
    virtual void SetImpostorColor(const CColourValue& colour) = 0;
    /// How the impostors blend with what lies behind them.
    virtual void SetBlendMode(PAGED_GEOMETRY_IMPOSTOR_BLEND_TYPE mode) = 0;
};

}

#endif
