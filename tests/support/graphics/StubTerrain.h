#ifndef TESTS_SUPPORT_GRAPHICS_STUBTERRAIN_H
#define TESTS_SUPPORT_GRAPHICS_STUBTERRAIN_H

// A terrain that answers code 4 "Not yet implemented" from every operation a
// terrain double need not supply, so a test double overrides only what its
// test uses and a call it did not plan for fails loudly.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsTerrain.h>

#include <string>
#include <utility>
#include <vector>

class CStubTerrain : public TorvaneApi::ITerrain
{
public:
    TorvaneMath::CVector3 GetExtents() override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetExtents", __LINE__); }
    float GetHeightValue(int, int) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetHeightValue", __LINE__); }
    void SetHeightValue(int, int, float) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::SetHeightValue", __LINE__); }
    bool IsOnTerrain(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::IsOnTerrain", __LINE__); }
    bool IsOnTerrain(float, float) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::IsOnTerrain", __LINE__); }
    TorvaneMath::CVector3 GetSurfacePoint(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetSurfacePoint", __LINE__); }
    float GetHeightAt(float, float) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetHeightAt", __LINE__); }
    TorvaneMath::CVector3 GetNormalAt(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetNormalAt", __LINE__); }
    TorvaneMath::CVector3 GetNormalAt(float, float) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetNormalAt", __LINE__); }
    TorvaneMath::CVector3 GetSmoothNormalAt(float, float) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetSmoothNormalAt", __LINE__); }
    TorvaneMath::CVector3 GetTangentAt(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetTangentAt", __LINE__); }
    TorvaneMath::CVector3 GetTangentAt(float, float) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetTangentAt", __LINE__); }
    TorvaneMath::CVector3 GetBinormalAt(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetBinormalAt", __LINE__); }
    TorvaneMath::CVector3 GetBinormalAt(float, float) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetBinormalAt", __LINE__); }
    std::pair<bool, TorvaneMath::CVector3> RayIntersects(const TorvaneMath::CVector3&, const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::RayIntersects", __LINE__); }
    void Deform(const TorvaneMath::CVector3&, TorvaneApi::ITerrainBrush*, float) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::Deform", __LINE__); }
    void Deform(float, float, TorvaneApi::ITerrainBrush*, float) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::Deform", __LINE__); }
    void Update() override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::Update", __LINE__); }
    void SetScale(const TorvaneMath::CVector2&, float) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::SetScale", __LINE__); }
    TorvaneMath::CVector3 GetScale() override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetScale", __LINE__); }
    TorvaneMath::CVector3 GetVertexPosition(int, int) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetVertexPosition", __LINE__); }
    TorvaneMath::CVector3 GetVertexNormal(int, int) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetVertexNormal", __LINE__); }
    TorvaneMath::CVector3 GetVertexTangent(int, int) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetVertexTangent", __LINE__); }
    TorvaneMath::CVector3 GetVertexBinormal(int, int) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetVertexBinormal", __LINE__); }
    TorvaneMath::CVector2 GetVertexTextureCoordinates(int, int) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetVertexTextureCoordinates", __LINE__); }
    TorvaneMath::CVector2 GetVertexSecondTextureCoordinates(int, int) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetVertexSecondTextureCoordinates", __LINE__); }
    int GetIndexCount() override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetIndexCount", __LINE__); }
    int GetIndex(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetIndex", __LINE__); }
    void SetSecondTextureCoordinates(bool) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::SetSecondTextureCoordinates", __LINE__); }
    void SetLodMorphing(bool) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::SetLodMorphing", __LINE__); }
    void SetSplattingBaseMaterial(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::SetSplattingBaseMaterial", __LINE__); }
    void SetSplattingMapNames(const std::vector<std::string>&) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::SetSplattingMapNames", __LINE__); }
    void SetSplattingTextures(const std::vector<std::string>&) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::SetSplattingTextures", __LINE__); }
    void RenameSplattingTexture(const std::string&, const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::RenameSplattingTexture", __LINE__); }
    void RemoveSplattingTexture(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::RemoveSplattingTexture", __LINE__); }
    void SetSplattingRepeat(float, float) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::SetSplattingRepeat", __LINE__); }
    int ReservedA() override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::ReservedA", __LINE__); }
    int ReservedB() override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::ReservedB", __LINE__); }
    TorvaneMath::CVector2 ReservedC() override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::ReservedC", __LINE__); }
    void ReservedD(int) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::ReservedD", __LINE__); }
    void ReservedE(int) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::ReservedE", __LINE__); }
    void Paint(const TorvaneMath::CVector3&, TorvaneApi::ITerrainBrush*, const std::string&, float) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::Paint", __LINE__); }
    void Paint(float, float, TorvaneApi::ITerrainBrush*, const std::string&, float) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::Paint", __LINE__); }
    int ReservedF() override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::ReservedF", __LINE__); }
    int ReservedG() override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::ReservedG", __LINE__); }
    void SetDecalSize(const TorvaneMath::CVector2&) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::SetDecalSize", __LINE__); }
    void SetDecalPosition(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::SetDecalPosition", __LINE__); }
    void SetDecalRotation(const TorvaneMath::CRadian&) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::SetDecalRotation", __LINE__); }
    void SetDecalWorldPosition(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::SetDecalWorldPosition", __LINE__); }
    void SetDecalTexture(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::SetDecalTexture", __LINE__); }
    void ComputeLightmap(const TorvaneMath::CVector3&, const TorvaneApi::CColourValue&, const TorvaneApi::CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::ComputeLightmap", __LINE__); }
    void ComputeLightmap() override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::ComputeLightmap", __LINE__); }
    void SetColourMap(TorvaneApi::IImage*) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::SetColourMap", __LINE__); }
    void SetLightMap(TorvaneApi::IImage*) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::SetLightMap", __LINE__); }
    void SetHeightmap(TorvaneApi::IImage*) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::SetHeightmap", __LINE__); }
    void GetColourMap(TorvaneApi::IImage*) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetColourMap", __LINE__); }
    void GetLightMap(TorvaneApi::IImage*) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetLightMap", __LINE__); }
    void GetHeightmap(TorvaneApi::IImage*) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetHeightmap", __LINE__); }
    void SetSplattingMaps(const std::vector<TorvaneApi::IImage*>&) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::SetSplattingMaps", __LINE__); }
    void GetSplattingMaps(std::vector<TorvaneApi::IImage*>&) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetSplattingMaps", __LINE__); }
    int GetSplattingMapCount() override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetSplattingMapCount", __LINE__); }
    std::vector<std::string> GetSplattingTextures() override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::GetSplattingTextures", __LINE__); }
};

#endif
