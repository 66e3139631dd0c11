#ifndef PRISMANE_TERRAIN_H
#define PRISMANE_TERRAIN_H

// The API object of an editable terrain: every operation forwards to the
// terrain record and its kit objects (height field, maps, splatting, the
// decal). The kit's own errors (maps of another size) pass unchanged.

#include "graphics/objects/KitObjectWrapper.h"

#include "graphics/scene/TerrainsManager.h"

namespace ET
{
class Brush;
}

namespace TorvaneApi
{

class CTerrain : public CKitObjectWrapper<ITerrain, Prismane::CTerrain_>
{
public:
    /// Stands for the terrain, handed out by the facade.
    CTerrain(Prismane::CTerrain_* terrain, const FacadeRef& theFacade);

    /// The terrain's property table (every terrain shares it).
    static const Core::CPropertyTable& ClassProperties();

    TorvaneMath::CVector3 GetExtents() override;
    float GetHeightValue(int column, int row) override;
    /// Finite.
    void SetHeightValue(int column, int row, float value) override;
    bool IsOnTerrain(const TorvaneMath::CVector3& position) override;
    bool IsOnTerrain(float x, float z) override;
    TorvaneMath::CVector3 GetSurfacePoint(const TorvaneMath::CVector3& position) override;
    float GetHeightAt(float x, float z) override;
    TorvaneMath::CVector3 GetNormalAt(const TorvaneMath::CVector3& position) override;
    TorvaneMath::CVector3 GetNormalAt(float x, float z) override;
    TorvaneMath::CVector3 GetSmoothNormalAt(float x, float z) override;
    TorvaneMath::CVector3 GetTangentAt(const TorvaneMath::CVector3& position) override;
    TorvaneMath::CVector3 GetTangentAt(float x, float z) override;
    TorvaneMath::CVector3 GetBinormalAt(const TorvaneMath::CVector3& position) override;
    TorvaneMath::CVector3 GetBinormalAt(float x, float z) override;
    std::pair<bool, TorvaneMath::CVector3> RayIntersects(const TorvaneMath::CVector3& origin,
                                                        const TorvaneMath::CVector3& direction) override;
    /// A brush of this module; finite intensity.
    void Deform(const TorvaneMath::CVector3& position, ITerrainBrush* brush, float intensity) override;
    /// A brush of this module; finite intensity.
    void Deform(float x, float z, ITerrainBrush* brush, float intensity) override;
    void Update() override;
    /// Positive spacing, finite vertical scale.
    void SetScale(const TorvaneMath::CVector2& horizontal, float vertical) override;
    TorvaneMath::CVector3 GetScale() override;
    TorvaneMath::CVector3 GetVertexPosition(int column, int row) override;
    TorvaneMath::CVector3 GetVertexNormal(int column, int row) override;
    TorvaneMath::CVector3 GetVertexTangent(int column, int row) override;
    TorvaneMath::CVector3 GetVertexBinormal(int column, int row) override;
    TorvaneMath::CVector2 GetVertexTextureCoordinates(int column, int row) override;
    TorvaneMath::CVector2 GetVertexSecondTextureCoordinates(int column, int row) override;
    int GetIndexCount() override;
    int GetIndex(unsigned int number) override;
    void SetSecondTextureCoordinates(bool use) override;
    void SetLodMorphing(bool morph) override;
    void SetSplattingBaseMaterial(const std::string& name) override;
    void SetSplattingMapNames(const std::vector<std::string>& names) override;
    void SetSplattingTextures(const std::vector<std::string>& names) override;
    /// The material draws the renamed channel with the new texture at once.
    /// A new name whose texture cannot be loaded is refused (E_ITEM_NOT_FOUND)
    /// and changes nothing; an old name the terrain does not hold does nothing.
    void RenameSplattingTexture(const std::string& oldName, const std::string& newName) override;
    void RemoveSplattingTexture(const std::string& name) override;
    /// Finite.
    void SetSplattingRepeat(float x, float z) override;
    int ReservedA() override { return 0; }
    int ReservedB() override { return 0; }
    TorvaneMath::CVector2 ReservedC() override { return TorvaneMath::CVector2(0, 0); }
    void ReservedD(int) override {}
    void ReservedE(int) override {}
    /// A brush of this module; finite intensity.
    void Paint(const TorvaneMath::CVector3& position, ITerrainBrush* brush, const std::string& texture,
               float intensity) override;
    /// A brush of this module; finite intensity.
    void Paint(float x, float z, ITerrainBrush* brush, const std::string& texture, float intensity) override;
    int ReservedF() override { return 0; }
    int ReservedG() override { return 0; }
    /// Finite and positive.
    void SetDecalSize(const TorvaneMath::CVector2& size) override;
    /// Finite.
    void SetDecalPosition(const TorvaneMath::CVector3& position) override;
    /// Finite.
    void SetDecalRotation(const TorvaneMath::CRadian& angle) override;
    /// Finite.
    void SetDecalWorldPosition(const TorvaneMath::CVector3& position) override;
    void SetDecalTexture(const std::string& name) override;
    /// Finite direction and colours.
    void ComputeLightmap(const TorvaneMath::CVector3& direction, const CColourValue& lightColour,
                         const CColourValue& ambient) override;
    void ComputeLightmap() override;
    void SetColourMap(IImage* image) override;
    void SetLightMap(IImage* image) override;
    void SetHeightmap(IImage* image) override;
    void GetColourMap(IImage* image) override;
    void GetLightMap(IImage* image) override;
    void GetHeightmap(IImage* image) override;
    void SetSplattingMaps(const std::vector<IImage*>& images) override;
    void GetSplattingMaps(std::vector<IImage*>& images) override;
    int GetSplattingMapCount() override;
    std::vector<std::string> GetSplattingTextures() override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The rows of ClassProperties, built once.
    static Core::CPropertyTable BuildPropertyTable();

    /// The record's height field.
    ET::FlatTerrain& Field() const;
    /// The terrain's node; refused once someone removed it.
    Ogre::SceneNode& Node() const;
    /// The world position of the terrain's node.
    Ogre::Vector3 NodeWorldPosition() const;
    /// Replaces one component of the node's position relative to its parent.
    void SetNodeAxis(int axis, const std::string& text);
};

}

#endif
