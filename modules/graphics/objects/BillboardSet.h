#ifndef PRISMANE_BILLBOARDSET_H
#define PRISMANE_BILLBOARDSET_H

// The API object of an Ogre billboard set. The set's user bindings hold its
// link. Billboards have no bindings of their own: the set's API object keeps
// their API objects, one per Ogre billboard, and releases them when the set
// empties (Clear) or goes, so none outlives the billboard it stands for. A
// billboard sent back to the pool keeps its API object, which a later
// AddBillboard reusing that pooled billboard takes over.

#include "graphics/objects/Billboard.h"
#include "graphics/objects/BillboardWrappers.h"
#include "graphics/objects/MovableWrapper.h"

#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreBillboardSet.h>

namespace TorvaneApi
{

/// A billboard set of the scene.
class CBillboardSet : public CMovableWrapper<IBillboardSet, Ogre::BillboardSet>
{
public:
    CBillboardSet(Ogre::BillboardSet* set, const FacadeRef& theFacade);
    CBillboardSet(const CBillboardSet&) = delete;
    CBillboardSet& operator=(const CBillboardSet&) = delete;
    /// Releases the API objects of the set's billboards (they live in it).
    ~CBillboardSet() override = default;

    /// The set's property table (every set shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// The Ogre set's name, whatever SetName was given.
    std::string& GetName() override;
    /// A new set of that name through the facade, with this set's stored
    /// values and a copy of each billboard (position and colour; a
    /// billboard's API object only where this one has it); null without a
    /// facade. The second argument is not used.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

    /// The position and the colour finite; past Limits::kMaxBillboardPoolSize
    /// billboards refused (E_INVALID_OPERATION).
    void CreateBillboard(TorvaneMath::CVector3 position, CColourValue colour) override;
    int GetBillboardsNumber() override { return GetOgreObject()->getNumBillboards(); }
    void SetAutoExtend(bool autoExtend) override { GetOgreObject()->setAutoextend(autoExtend); }
    bool GetAutoExtend() override { return GetOgreObject()->getAutoextend(); }
    void SetSortingEnabled(bool enabled) override { GetOgreObject()->setSortingEnabled(enabled); }
    bool GetSortingEnabled() override { return GetOgreObject()->getSortingEnabled(); }
    /// Finite, not negative.
    void SetDefaultDimensions(float width, float height) override;
    float GetDefaultWidth() override { return GetOgreObject()->getDefaultWidth(); }
    float GetDefaultHeight() override { return GetOgreObject()->getDefaultHeight(); }
    void SetMaterialName(std::string name) override;
    std::string GetMaterialName() override { return GetOgreObject()->getMaterialName(); }
    bool GetCullIndividually() override { return GetOgreObject()->getCullIndividually(); }
    void SetCullIndividually(bool cull) override { GetOgreObject()->setCullIndividually(cull); }
    bool GetUseAccurateFacing() override { return GetOgreObject()->getUseAccurateFacing(); }
    void SetUseAccurateFacing(bool accurate) override { GetOgreObject()->setUseAccurateFacing(accurate); }
    void SetCommonDirection(TorvaneMath::CVector3 direction) override;
    TorvaneMath::CVector3 GetCommonDirection() override;
    void SetCommonUp(TorvaneMath::CVector3 up) override;
    TorvaneMath::CVector3 GetCommonUp() override;
    BILLBOARD_TYPES GetBillboardType() override;
    void SetBillboardType(BILLBOARD_TYPES type) override;
    bool IsVisible() override { return GetOgreObject()->isVisible(); }
    /// At most Limits::kMaxBillboardPoolSize.
    void SetPoolSize(unsigned int size) override;
    unsigned int GetPoolSize() override { return GetOgreObject()->getPoolSize(); }
    void Clear() override;
    void SetBillboardOrigin(BILLBOARD_ORIGIN origin) override;
    BILLBOARD_ORIGIN GetBillboardOrigin() override;
    void SetBillboardRotationType(BILLBOARD_ROTATION_TYPE rotationType) override;
    BILLBOARD_ROTATION_TYPE GetBillboardRotationType() override;
    /// The material's API object through the facade; null without a facade.
    IMaterial* GetMaterial() override;
    void SetBillboardsInWorldSpace(bool worldSpace) override { GetOgreObject()->setBillboardsInWorldSpace(worldSpace); }
    /// Null coords: E_INVALID_POINTER; the count not negative, every value finite.
    void SetTextureCoords(float* coords, short count) override;
    /// Each from 0 to 255 (0 is taken as 1).
    void SetTextureStacksAndSlices(short stacks, short slices) override;
    void SetPointRenderingEnabled(bool enabled) override { GetOgreObject()->setPointRenderingEnabled(enabled); }
    bool IsAttached() override { return GetOgreObject()->isAttached(); }
    bool IsInScene() override { return GetOgreObject()->isInScene(); }
    /// A billboard with its API object; a position or colour not finite, or
    /// one past Limits::kMaxBillboardPoolSize billboards, refused
    /// (E_INVALID_OPERATION), a full pool that may not grow makes none (null).
    IBillboard* AddBillboard(float x, float y, float z, const CColourValue& colour) override;
    IBillboard* AddBillboard(const TorvaneMath::CVector3& position, const CColourValue& colour) override;
    IBillboard* GetBillboard(unsigned int index) override;
    void RemoveBillboard(IBillboard* billboard) override;
    void RemoveBillboard(unsigned int index) override;
    void SetPolygonModeOverrideable(bool overrideable) override;
    bool GetPolygonModeOverrideable() override { return GetOgreObject()->getPolygonModeOverrideable(); }
    /// At most 255.
    void SetRenderQueueGroup(unsigned short group) override;
    unsigned short GetRenderQueueGroup() override { return GetOgreObject()->getRenderQueueGroup(); }
    TorvaneMath::CVector3 GetAbsolutePosition() override;
    TorvaneMath::CQuaternion GetAbsoluteOrientation() override;
    void UpdateBounds() override;

    /// Releases the API object of the billboard, if it has one.
    void ReleaseBillboardWrapper(const Ogre::Billboard* billboard) { billboards.Release(billboard); }
    /// The number of billboard API objects the set keeps.
    std::size_t GetBillboardWrapperCount() const { return billboards.Size(); }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The rows of ClassProperties, built once.
    static Core::CPropertyTable BuildPropertyTable();
    /// AddBillboard of both overloads, the position already checked.
    CBillboard* AddChecked(const Ogre::Vector3& position, const CColourValue& colour);
    /// Refuses one more billboard in a full set (E_INVALID_OPERATION naming
    /// `operation`), and grows a full pool that may grow, within the bound.
    void MakeRoomForOne(const char* operation);
    /// How far a billboard reaches out from its position in the bounds.
    Ogre::Real BillboardReach() const;
    /// Keeps the bounds current after a billboard was added.
    void TakeIntoBounds();
    /// The active billboard at index; E_ITEM_NOT_FOUND naming `operation` past the count.
    Ogre::Billboard* ActiveAt(unsigned int index, const char* operation) const;
    /// The kept API object of the billboard, or a new one made at index.
    CBillboard& WrapperOf(Ogre::Billboard* billboard, int index);
    /// The kept API object of the billboard, or null.
    CBillboard* KeptWrapperOf(const Ogre::Billboard* billboard);
    /// Releases the API objects of all the set's billboards.
    void ReleaseBillboardWrappers();

    /// The API objects of the set's billboards, by billboard.
    CBillboardWrappers billboards;
    /// The reach the bounds were last counted with (none yet: negative).
    Ogre::Real boundsReach = -1;
    /// What GetName answers.
    std::string ogreName;
};

}

#endif
