#ifndef PRISMANE_MANUALOBJECT_H
#define PRISMANE_MANUALOBJECT_H

// The API object of a manual object: geometry built at run time.

#include "bridge/OgreErrors.h"
#include "bridge/Wrapper.h"

#include <Core/ApiError.h>

#include <OGRE/OgreManualObject.h>

#include <string>

namespace TorvaneApi
{

/// A manual object of the scene. It shows no properties: every name asked
/// for is "Property not found" of this class.
class CManualObject : public CWrapper<IManualObject, Ogre::ManualObject>
{
public:
    CManualObject(Ogre::ManualObject* theObject, const FacadeRef& theFacade) : CWrapper(theObject, theFacade) {}

    /// A new mesh of that name and group made from the sections, its API
    /// object linked for this object's facade; Ogre's failures (a name in
    /// use) pass through.
    IMesh* ConvertToMesh(std::string meshName, std::string groupName) override;

    // Not built yet: building sections and every movable-object operation (they
    // wait for the manual object family; so far a manual object is made, found
    // and turned into a mesh, nothing more). Each answers E_FEATURE_NOT_SUPPORTED.
    void Clear() override;
    void EstimateVertexCount(unsigned int count) override;
    void EstimateIndexCount(unsigned int count) override;
    void Begin(std::string materialName, RENDER_OPERATION_TYPE operationType) override;
    void SetDynamic(bool dynamic) override;
    bool GetDynamic() override;
    void BeginUpdate(unsigned int sectionIndex) override;
    void Position(float x, float y, float z) override;
    void Position(TorvaneMath::CVector3 position) override;
    void Normal(float x, float y, float z) override;
    void Normal(TorvaneMath::CVector3 normal) override;
    void TextureCoord(TorvaneMath::CVector3 coordinate) override;
    void TextureCoord(TorvaneMath::CVector2 coordinate) override;
    void TextureCoord(float u, float v, float w) override;
    void TextureCoord(float u, float v) override;
    void TextureCoord(float u) override;
    void Colour(float red, float green, float blue, float alpha) override;
    void Colour(CColourValue colour) override;
    void Index(unsigned int index) override;
    void Triangle(unsigned int i1, unsigned int i2, unsigned int i3) override;
    void Quad(unsigned int i1, unsigned int i2, unsigned int i3, unsigned int i4) override;
    void End() override;
    void SetMaterialName(unsigned int sectionIndex, std::string materialName) override;
    void SetUseIdentityProjection(bool use) override;
    bool GetUseIdentityProjection() override;
    void SetUseIdentityView(bool use) override;
    bool GetUseIdentityView() override;
    unsigned int GetNumSections() override;
    const std::string& GetMovableType() override;
    float GetBoundingRadius() override;
    bool HasEdgeList() override;
    void SetVisibilityFlags(unsigned int flags) override;
    unsigned int GetVisibilityFlags() override;
    void AddVisibilityFlags(unsigned int flags) override;
    void RemoveVisibilityFlags(unsigned int flags) override;
    INode* GetParentNode() override;
    ITagPoint* GetParentTagPoint() override;
    bool IsAttached() override;
    bool IsInScene() override;
    void SetVisible(bool visible) override;
    bool GetVisible() override;
    bool IsVisible() override;
    void SetRenderingDistance(float distance) override;
    float GetRenderingDistance() override;
    void SetRenderQueueGroup(unsigned short group) override;
    unsigned short GetRenderQueueGroup() override;
    void SetQueryFlags(unsigned int flags) override;
    void AddQueryFlags(unsigned int flags) override;
    void RemoveQueryFlags(unsigned int flags) override;
    unsigned int GetQueryFlags() override;
    void SetDefaultQueryFlags(unsigned int flags) override;
    unsigned int GetDefaultQueryFlags() override;
    bool GetCastsShadows() override;
    void SetCastsShadows(bool cast) override;
    unsigned int GetLightMask() override;
    void SetLightMask(unsigned int mask) override;
    void SetBoundingBox(float minX, float minY, float minZ, float maxX, float maxY, float maxZ, bool infinite) override;

protected:
    /// The class a "Property not found" failure names.
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CManualObject"; }
    /// The source file a "Property not found" failure names.
    const char* PropertySourceFile() const override { return Core::kGraphicsApiSource; }
};

}

#endif
