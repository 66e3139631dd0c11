#ifndef PRISMANE_APIPROJECTOR_H
#define PRISMANE_APIPROJECTOR_H

// The API object of a projector: the frustum half of a camera. Every
// operation reads or writes the projector's frustum; the frustum's user
// bindings hold the link, so the API object goes with the projector.

#include "graphics/bridge/Wrapper.h"
#include "graphics/objects/FrustumWrapper.h"

#include "graphics/scene/Projector.h"

#include <OGRE/OgreFrustum.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

class CTextureUnitState;

/// A projector of the scene (object type 5).
class CProjector : public CFrustumWrapper<CWrapper<IProjector, Ogre::Frustum>>
{
public:
    /// Wraps the projector manager's item; the object is named like the item.
    CProjector(Prismane::CProjector_* theItem, const FacadeRef& theFacade);
    CProjector(const CProjector&) = delete;
    CProjector& operator=(const CProjector&) = delete;
    /// Makes every texture unit still projecting from the frustum stop:
    /// the frustum goes with this object.
    ~CProjector() override;

    /// The property table every projector shares.
    static const Core::CPropertyTable& ClassProperties();

    /// A new projector of that name through the facade, with this
    /// projector's stored values; null without a facade.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

    /// The facade that handed the projector out, or null.
    IGraphicsInterface* GetParent() override { return GetFacade(); }
    /// Vertical field of view.
    void SetFov(const TorvaneMath::CRadian& angle) override;
    /// Shows or hides the frustum.
    void SetVisible(bool visible) override;
    /// Mirrors the frustum in the plane; E_INVALID_POINTER for a plane this module did not make.
    void EnableReflection(IPlane* plane) override;
    /// The node the frustum hangs from (a tag point's: the mesh instance's), or null.
    INode* GetParentNode() override;
    /// The tag point the frustum hangs from, or null.
    ITagPoint* GetParentTagPoint() override;
    /// Flags viewports select the frustum by.
    void SetVisibilityFlags(unsigned int flags) override;
    /// Adds visibility flags.
    void AddVisibilityFlags(unsigned int flags) override;
    /// Removes visibility flags.
    void RemoveVisibilityFlags(unsigned int flags) override;
    /// Flags viewports select the frustum by.
    unsigned int GetVisibilityFlags() override;
    /// View matrix.
    TorvaneMath::CMatrix4 GetViewMatrix() override;
    /// Clips at the plane; E_INVALID_POINTER for a plane this module did not make.
    void EnableCustomNearClipPlane(IPlane* plane) override;
    /// Field of view 45 degrees, near clip distance size.y, orthographic
    /// window size.x by size.y.
    void SetProjectionSize(const TorvaneMath::CVector2& size) override;

    /// The projector manager's item the object stands for.
    Prismane::CProjector_* GetItem() const { return item; }

    /// The unit projects its texture from the frustum from now on.
    void AddProjectedUnit(CTextureUnitState* unit);
    /// The unit no longer projects from the frustum.
    void RemoveProjectedUnit(const CTextureUnitState* unit);

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

private:
    /// The projector manager's item (borrowed): it owns the frustum.
    Prismane::CProjector_* item;
    /// The units projecting from the frustum (borrowed: each takes itself
    /// out when it goes); few, so a list.
    std::vector<CTextureUnitState*> projectedUnits;
};

}

#endif
