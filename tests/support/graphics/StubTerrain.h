/*
 * Supplies a base class for terrain test doubles in which each override is a single call to
 * TestSupport::ThrowUnused, passing the qualified interface method name and the line the body
 * stands on. The class holds no state and no stub calls another, so overriding one operation in a
 * double changes nothing about the rest. A call made through ITerrain lands in the double if it
 * overrides that operation, and otherwise in the stub here, which leaves by the throw. Since
 * nothing is recorded, the stubs need no order of calls.
 */
#ifndef TESTS_SUPPORT_GRAPHICS_STUBTERRAIN_H
#define TESTS_SUPPORT_GRAPHICS_STUBTERRAIN_H

// A terrain that answers code 4 "Not yet implemented" from every operation a
// terrain double need not supply, so a test double overrides only what its
// test uses and a call it did not plan for fails loudly.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsTerrain.h>

#include <string>
#include <utility>
#include <vector>

// Stubs with a return type have no return statement, so they depend on ThrowUnused not coming
// back; running off the end of such a body would be undefined behaviour. The override keyword ties
// each signature to ITerrain: if a parameter type changes in the interface, the build stops here
// instead of leaving behind a stub that no longer catches the call.
class CStubTerrain : public TorvaneApi::ITerrain
{
public:
    // The reported name is a literal that the compiler does not compare with the method, so a line
    // copied to make a new stub needs its name changed in both places. __LINE__ expands where the
    // body is written; moving the calls into one shared helper would make them all report the
    // helper's line.
    TorvaneMath::CVector3 GetExtents() override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetExtents", __LINE__); }
    float GetHeightValue(int, int) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetHeightValue", __LINE__); }
    void SetHeightValue(int, int, float) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::SetHeightValue", __LINE__); }
    // Both overloads report the same text, so only the line number tells which one was called. A
    // double that overrides one of them hides the other for calls made on the double's own type,
    // unless it adds a using declaration; calls through ITerrain still find both.
    bool IsOnTerrain(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::IsOnTerrain", __LINE__); }
    bool IsOnTerrain(float, float) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::IsOnTerrain", __LINE__); }
    // Not derived from GetHeightAt, so a double that supplies a height function still throws here
    // until it overrides this too.
    TorvaneMath::CVector3 GetSurfacePoint(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetSurfacePoint", __LINE__); }
    float GetHeightAt(float, float) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetHeightAt", __LINE__); }
    TorvaneMath::CVector3 GetNormalAt(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetNormalAt", __LINE__); }
    TorvaneMath::CVector3 GetNormalAt(float, float) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetNormalAt", __LINE__); }
    TorvaneMath::CVector3 GetSmoothNormalAt(float, float) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetSmoothNormalAt", __LINE__); }
    TorvaneMath::CVector3 GetTangentAt(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetTangentAt", __LINE__); }
    TorvaneMath::CVector3 GetTangentAt(float, float) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetTangentAt", __LINE__); }
    TorvaneMath::CVector3 GetBinormalAt(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetBinormalAt", __LINE__); }
    TorvaneMath::CVector3 GetBinormalAt(float, float) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetBinormalAt", __LINE__); }
    // Throwing differs from returning a pair whose first member is false: a test cannot mistake an
    // unplanned ray query for a ray that missed.
    std::pair<bool, TorvaneMath::CVector3> RayIntersects(const TorvaneMath::CVector3&, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::RayIntersects", __LINE__); }
    // The arguments are unnamed and never read, so a null brush ends in the same throw as a real
    // one and is not dereferenced.
    void Deform(const TorvaneMath::CVector3&, TorvaneApi::ITerrainBrush*, float) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::Deform", __LINE__); }
    void Deform(float, float, TorvaneApi::ITerrainBrush*, float) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::Deform", __LINE__); }
    // Code under test that deforms the terrain and then calls this needs a double that overrides
    // both, even if its version of this one has an empty body.
    void Update() override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::Update", __LINE__); }
    // The setter takes a two-component vector and a separate float, while GetScale returns three
    // components, so a double that stores the scale has to convert between the two shapes itself.
    void SetScale(const TorvaneMath::CVector2&, float) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::SetScale", __LINE__); }
    TorvaneMath::CVector3 GetScale() override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetScale", __LINE__); }
    TorvaneMath::CVector3 GetVertexPosition(int, int) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetVertexPosition", __LINE__); }
    TorvaneMath::CVector3 GetVertexNormal(int, int) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetVertexNormal", __LINE__); }
    TorvaneMath::CVector3 GetVertexTangent(int, int) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetVertexTangent", __LINE__); }
    TorvaneMath::CVector3 GetVertexBinormal(int, int) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetVertexBinormal", __LINE__); }
    TorvaneMath::CVector2 GetVertexTextureCoordinates(int, int) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetVertexTextureCoordinates", __LINE__); }
    TorvaneMath::CVector2 GetVertexSecondTextureCoordinates(int, int) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetVertexSecondTextureCoordinates", __LINE__); }
    // The count is signed but GetIndex takes an unsigned int, so a double that returned -1 here
    // could send a caller's unsigned loop up to 4294967295 with a 32-bit int.
    int GetIndexCount() override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetIndexCount", __LINE__); }
    int GetIndex(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetIndex", __LINE__); }
    void SetSecondTextureCoordinates(bool) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::SetSecondTextureCoordinates", __LINE__); }
    void SetLodMorphing(bool) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::SetLodMorphing", __LINE__); }
    void SetSplattingBaseMaterial(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::SetSplattingBaseMaterial", __LINE__); }
    void SetSplattingMapNames(const std::vector<std::string>&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::SetSplattingMapNames", __LINE__); }
    void SetSplattingTextures(const std::vector<std::string>&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::SetSplattingTextures", __LINE__); }
    void RenameSplattingTexture(const std::string&, const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::RenameSplattingTexture", __LINE__); }
    void RemoveSplattingTexture(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::RemoveSplattingTexture", __LINE__); }
    void SetSplattingRepeat(float, float) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::SetSplattingRepeat", __LINE__); }
    // The names of the Reserved group say nothing about their use, so the reported text is the
    // main clue when one of them is reached. They keep the interface's names and return types, as
    // override demands.
    int ReservedA() override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::ReservedA", __LINE__); }
    int ReservedB() override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::ReservedB", __LINE__); }
    TorvaneMath::CVector2 ReservedC() override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::ReservedC", __LINE__); }
    void ReservedD(int) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::ReservedD", __LINE__); }
    void ReservedE(int) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::ReservedE", __LINE__); }
    void Paint(const TorvaneMath::CVector3&, TorvaneApi::ITerrainBrush*, const std::string&, float) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::Paint", __LINE__); }
    void Paint(float, float, TorvaneApi::ITerrainBrush*, const std::string&, float) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::Paint", __LINE__); }
    int ReservedF() override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::ReservedF", __LINE__); }
    int ReservedG() override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::ReservedG", __LINE__); }
    void SetDecalSize(const TorvaneMath::CVector2&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::SetDecalSize", __LINE__); }
    // Separate from SetDecalWorldPosition, with no forwarding either way; a double that records
    // decal placement must override whichever of the two the code under test calls, or both.
    void SetDecalPosition(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::SetDecalPosition", __LINE__); }
    void SetDecalRotation(const TorvaneMath::CRadian&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::SetDecalRotation", __LINE__); }
    void SetDecalWorldPosition(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::SetDecalWorldPosition", __LINE__); }
    void SetDecalTexture(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::SetDecalTexture", __LINE__); }
    void ComputeLightmap(const TorvaneMath::CVector3&, const TorvaneApi::CColourValue&, const TorvaneApi::CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::ComputeLightmap", __LINE__); }
    void ComputeLightmap() override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::ComputeLightmap", __LINE__); }
    void SetColourMap(TorvaneApi::IImage*) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::SetColourMap", __LINE__); }
    void SetLightMap(TorvaneApi::IImage*) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::SetLightMap", __LINE__); }
    void SetHeightmap(TorvaneApi::IImage*) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::SetHeightmap", __LINE__); }
    // This getter returns void and is handed an image, so a double has to deliver any result
    // through that object. The stub throws before touching it, and the caller's image stays as it
    // was.
    void GetColourMap(TorvaneApi::IImage*) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetColourMap", __LINE__); }
    void GetLightMap(TorvaneApi::IImage*) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetLightMap", __LINE__); }
    void GetHeightmap(TorvaneApi::IImage*) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetHeightmap", __LINE__); }
    void SetSplattingMaps(const std::vector<TorvaneApi::IImage*>&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::SetSplattingMaps", __LINE__); }
    // The vector is taken by non-const reference, and the stub leaves its contents and size
    // unchanged when it throws.
    void GetSplattingMaps(std::vector<TorvaneApi::IImage*>&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetSplattingMaps", __LINE__); }
    // Throws where a zero would let a loop over the maps run no times and the test pass without
    // having exercised anything.
    int GetSplattingMapCount() override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetSplattingMapCount", __LINE__); }
    std::vector<std::string> GetSplattingTextures() override { TestSupport::ThrowUnused("TorvaneApi::ITerrain::GetSplattingTextures", __LINE__); }
};

#endif
