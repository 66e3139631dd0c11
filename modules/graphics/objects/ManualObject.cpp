#include "objects/ManualObject.h"

#include "bridge/ApiSideLinks.h"
#include "facade/GraphicsAPIInterface.h"
#include "objects/Mesh.h"

#include <Core/ApiError.h>

namespace TorvaneApi
{

IMesh* CManualObject::ConvertToMesh(std::string meshName, std::string groupName)
{
    Ogre::MeshPtr mesh = GetOgreObject()->convertToMesh(meshName, groupName);
    auto* graphics = dynamic_cast<CGraphicsAPIInterface*>(GetFacade());
    // Without a facade there is no table to link through; the mesh stays
    // with Ogre's mesh manager under its name.
    if (graphics == nullptr)
        return nullptr;
    auto* made = new CMesh(mesh.get(), GetFacadeRef());
    graphics->GetSideLinks().SetLink(mesh.get(), made, mesh);
    return made;
}

void CManualObject::Clear()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::Clear",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::EstimateVertexCount(unsigned int)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::EstimateVertexCount", Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::EstimateIndexCount(unsigned int)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::EstimateIndexCount", Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::Begin(std::string, RENDER_OPERATION_TYPE)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::Begin",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::SetDynamic(bool)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::SetDynamic",
                        Core::kGraphicsApiSource, __LINE__);
}

bool CManualObject::GetDynamic()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::GetDynamic",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::BeginUpdate(unsigned int)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::BeginUpdate",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::Position(float, float, float)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::Position",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::Position(TorvaneMath::CVector3)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::Position",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::Normal(float, float, float)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::Normal",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::Normal(TorvaneMath::CVector3)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::Normal",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::TextureCoord(TorvaneMath::CVector3)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::TextureCoord",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::TextureCoord(TorvaneMath::CVector2)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::TextureCoord",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::TextureCoord(float, float, float)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::TextureCoord",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::TextureCoord(float, float)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::TextureCoord",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::TextureCoord(float)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::TextureCoord",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::Colour(float, float, float, float)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::Colour",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::Colour(CColourValue)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::Colour",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::Index(unsigned int)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::Index",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::Triangle(unsigned int, unsigned int, unsigned int)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::Triangle",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::Quad(unsigned int, unsigned int, unsigned int, unsigned int)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::Quad",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::End()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::End",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::SetMaterialName(unsigned int, std::string)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::SetMaterialName", Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::SetUseIdentityProjection(bool)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::SetUseIdentityProjection", Core::kGraphicsApiSource, __LINE__);
}

bool CManualObject::GetUseIdentityProjection()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::GetUseIdentityProjection", Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::SetUseIdentityView(bool)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::SetUseIdentityView", Core::kGraphicsApiSource, __LINE__);
}

bool CManualObject::GetUseIdentityView()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::GetUseIdentityView", Core::kGraphicsApiSource, __LINE__);
}

unsigned int CManualObject::GetNumSections()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::GetNumSections", Core::kGraphicsApiSource, __LINE__);
}

const std::string& CManualObject::GetMovableType()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::GetMovableType", Core::kGraphicsApiSource, __LINE__);
}

float CManualObject::GetBoundingRadius()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::GetBoundingRadius", Core::kGraphicsApiSource, __LINE__);
}

bool CManualObject::HasEdgeList()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::HasEdgeList",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::SetVisibilityFlags(unsigned int)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::SetVisibilityFlags", Core::kGraphicsApiSource, __LINE__);
}

unsigned int CManualObject::GetVisibilityFlags()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::GetVisibilityFlags", Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::AddVisibilityFlags(unsigned int)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::AddVisibilityFlags", Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::RemoveVisibilityFlags(unsigned int)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::RemoveVisibilityFlags", Core::kGraphicsApiSource, __LINE__);
}

INode* CManualObject::GetParentNode()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::GetParentNode", Core::kGraphicsApiSource, __LINE__);
}

ITagPoint* CManualObject::GetParentTagPoint()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::GetParentTagPoint", Core::kGraphicsApiSource, __LINE__);
}

bool CManualObject::IsAttached()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::IsAttached",
                        Core::kGraphicsApiSource, __LINE__);
}

bool CManualObject::IsInScene()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::IsInScene",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::SetVisible(bool)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::SetVisible",
                        Core::kGraphicsApiSource, __LINE__);
}

bool CManualObject::GetVisible()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::GetVisible",
                        Core::kGraphicsApiSource, __LINE__);
}

bool CManualObject::IsVisible()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::IsVisible",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::SetRenderingDistance(float)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::SetRenderingDistance", Core::kGraphicsApiSource, __LINE__);
}

float CManualObject::GetRenderingDistance()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::GetRenderingDistance", Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::SetRenderQueueGroup(unsigned short)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::SetRenderQueueGroup", Core::kGraphicsApiSource, __LINE__);
}

unsigned short CManualObject::GetRenderQueueGroup()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::GetRenderQueueGroup", Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::SetQueryFlags(unsigned int)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::SetQueryFlags", Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::AddQueryFlags(unsigned int)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::AddQueryFlags", Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::RemoveQueryFlags(unsigned int)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::RemoveQueryFlags", Core::kGraphicsApiSource, __LINE__);
}

unsigned int CManualObject::GetQueryFlags()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::GetQueryFlags", Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::SetDefaultQueryFlags(unsigned int)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::SetDefaultQueryFlags", Core::kGraphicsApiSource, __LINE__);
}

unsigned int CManualObject::GetDefaultQueryFlags()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::GetDefaultQueryFlags", Core::kGraphicsApiSource, __LINE__);
}

bool CManualObject::GetCastsShadows()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::GetCastsShadows", Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::SetCastsShadows(bool)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::SetCastsShadows", Core::kGraphicsApiSource, __LINE__);
}

unsigned int CManualObject::GetLightMask()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::GetLightMask",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::SetLightMask(unsigned int)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IManualObject::SetLightMask",
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::SetBoundingBox(float, float, float, float, float, float, bool)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IManualObject::SetBoundingBox", Core::kGraphicsApiSource, __LINE__);
}

}
