/*
 * Implements the API's static shape on top of one engine geometry, converting types and supplying
 * answers where ODE has none, such as the pose of a plane. Changes to pose, offsets, body and
 * material run under a CWorldGuard for the shape's world. Contact values are stored in a material
 * record that shapes share, while the node link and the id are kept on the API side. Bodies,
 * groups, materials and encapsulators are handed out as API objects, some only if they already
 * exist and others made on request. Debug outline calls all pass through ChangeOutlines.
 */
#include "physics/api/Geometry.h"

#include "physics/api/DebugOutlines.h"

#include "physics/api/ApiTables.h"
#include "physics/api/ApiValues.h"
#include "physics/api/Body.h"
#include "physics/api/PhysicsAPIInterface.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/PhysicsLimits.h"
#include "physics/api/PhysicsMaterial.h"
#include "physics/api/World.h"
#include "physics/api/WorldGuard.h"

#include "physics/world/PhysicalMaterialStock.h"
#include "physics/world/PhysicsApplication.h"
#include "physics/world/PhysicsApplicationManager.h"
#include "physics/world/PhysicsEnumerations.h"

#include "physics/ode/Body.h"
#include "physics/ode/Space.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>
#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreSceneManager.h>

namespace TorvaneApi
{

namespace
{

using Kinetar::Api::CWorldGuard;
using OdeGeometry = Kinetar::Ode::CGeometry;

}

CGeometry::CGeometry(Kinetar::Ode::CGeometry* theGeometry, CWorld* theWorld) : geometry(theGeometry), world(theWorld)
{
    SetObjectType(Core::BOT_STATICSHAPE);
}

const Core::CPropertyTable* CGeometry::GetClassPropertyTable() const
{
    // The table is chosen by the geometry's ODE class at each call, so shapes of different kinds
    // can offer different rows.
    return &ClassProperties(geometry->GetClass());
}

void CGeometry::ReleaseApiObject()
{
    // Nothing may touch the object after this, and it must have been made with new.
    delete this;
}

// ---- helpers of the rows -----------------------------------------------------

bool CGeometry::HasBody() const
{
    return geometry->GetBody() != nullptr;
}

bool CGeometry::IsPlaceable() const
{
    // This ODE has no placeability query; of the kinds made here only the
    // infinite plane is not placeable (terrains are made placeable).
    return geometry->GetClass() != dPlaneClass;
}

std::string CGeometry::BodyName() const
{
    Kinetar::Ode::CBody* body = geometry->GetBody();
    if (body == nullptr || world == nullptr || world->GetApplication() == nullptr)
        return std::string();
    // Names are kept in the application's map under the engine body's address, not in the body
    // itself. A body missing from the map reads as an empty name, just like no body at all.
    const auto& names = world->GetApplication()->GetNamesOfBodies();
    const auto found = names.find(body);
    return found != names.end() ? found->second : std::string();
}

Core::CBase* CGeometry::SpaceObject() const
{
    // A geometry outside any space has a null id, which is tested first because there is then no
    // space to look up. Null is also the answer for a space without an API object.
    dSpaceID spaceId = geometry->GetSpace();
    return spaceId != nullptr ? Kinetar::Api::Linked<Core::CBase>(Kinetar::Ode::CSpace::FromId(spaceId)) : nullptr;
}

std::string CGeometry::CollisionGroupName() const
{
    // A space nobody asked the API for has no object, hence no name to show.
    Core::CBase* group = SpaceObject();
    return group != nullptr ? group->GetName() : std::string();
}

void CGeometry::InstallStockMaterial(const std::string& name)
{
    // An unknown name gives no record, and the shape then keeps the material it had.
    Kinetar::CPhysicalMaterial* record =
        Kinetar::CPhysicsApplicationManager::GetSingleton().GetMaterialManager().GetInstance(name);
    if (record == nullptr)
        return;
    // Going through SetMaterial rather than setting the record directly also brings the shape's
    // category and collide bits in line with the new material.
    SetMaterial(Kinetar::Api::FindOrMake<CPhysicsMaterial>(record, Facade()));
}

CPhysicsAPIInterface* CGeometry::Facade() const
{
    return world != nullptr ? world->GetFacade() : nullptr;
}

IGraphicsInterface* CGeometry::Graphics() const
{
    // The answer is null if the shape has no world, if the world has no facade, or if the facade
    // has no graphics interface.
    CPhysicsAPIInterface* facade = Facade();
    return facade != nullptr ? facade->GetGraphicsInterface() : nullptr;
}

void CGeometry::WriteNodeLinks(const std::string& node, const std::string& shapeName, const std::string& worldName)
{
    // Writes the shape's and the world's names into the node, or clears the back reference when
    // both are given as empty strings. Without a graphics interface or a node name there is
    // nothing to write to.
    IGraphicsInterface* graphics = Graphics();
    if (graphics == nullptr || node.empty())
        return;
    try
    {
        // The section stays held over the scene lookup and both property writes, and ends with the
        // try block even if one of them throws.
        Kinetar::Api::CGraphicsSection section(graphics);
        // The node's API object lives in the graphics module, which only its
        // own interface can reach; the scene manager says whether it exists.
        Ogre::SceneManager* scene = Kinetar::CPhysicsApplicationManager::GetSingleton().GetSceneManager();
        // Without a scene manager this test is passed over, and the result of NodeGet alone
        // decides whether anything is written.
        if (scene != nullptr && !scene->hasSceneNode(node))
            return;
        if (INode* found = graphics->NodeGet(node))
        {
            found->SetPropertyValue("Static_shape_link", shapeName);
            found->SetPropertyValue("World_static_shape_link", worldName);
        }
    }
    catch (...)
    {
        // The link is this shape's own; a node that cannot take the back
        // reference does not stop it.
    }
}

void CGeometry::LinkNode(const std::string& node)
{
    // The old node can only be reached by the name still in nodeLink, so its back reference is
    // cleared before the assignment below overwrites that name.
    if (node.empty() && !nodeLink.empty())
    {
        WriteNodeLinks(nodeLink, std::string(), std::string());
        nodeLink.clear();
    }
    nodeLink = node;
    // A shape without a world still links, with an empty world name in the node.
    if (!node.empty())
        WriteNodeLinks(node, GetName(), world != nullptr ? world->GetName() : std::string());
}

// ---- Core::CBase --------------------------------------------------------------

Core::CBase* CGeometry::Clone(const std::string& name, Core::CBase* base)
{
    // The copy goes into the group given, else into this shape's own group.
    auto* target = dynamic_cast<ICollisionGroup*>(base);
    // The cast gives null both for no base and for a base that is not a group, and either way this
    // shape's group is used. That may be null too, when the shape's space has no API object.
    IStaticShape* copy = CloneShape(name, target != nullptr ? target : GetCollisionGroup());
    // Runs after the copy exists, since CloneShape hands over only the name, pose, material and
    // group, with fixed sizes.
    Kinetar::Api::CopyCloneValues(*this, *copy);
    return copy;
}

IStaticShape* CGeometry::CloneShape(const std::string& name, ICollisionGroup* group)
{
    static const char* const function = "TorvaneApi::CGeometry::Clone";
    // The copy is made by the world's own makers, so a shape without a world cannot be cloned.
    if (world == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "Not yet implemented", function, kApiSourceFile, __LINE__);
    const TorvaneMath::CVector3 position = GetPosition();
    const TorvaneMath::CQuaternion orientation = GetOrientation();
    const TorvaneMath::CVector3 one(1.0f, 1.0f, 1.0f);
    IPhysicsMaterial* material = GetMaterial();
    // Sizes are not read from this shape here: each primitive is made with sizes of 1, and a box
    // for instance gets (1, 1, 1). Clone runs CopyCloneValues on the result afterwards.
    switch (GetType())
    {
    case Kinetar::GPT_BOX:
        return world->AddStaticBox(name, position, orientation, one, material, one, group, nullptr);
    case Kinetar::GPT_SPHERE:
        return world->AddStaticSphere(name, position, orientation, one, material, 1.0f, group, nullptr);
    case Kinetar::GPT_CCAPSULE:
        return world->AddStaticCapsule(name, position, orientation, one, material, 1.0f, 1.0f, group, nullptr);
    case Kinetar::GPT_CYLINDER:
        return world->AddStaticCylinder(name, position, orientation, one, material, 1.0f, 1.0f, group, nullptr);
    case Kinetar::GPT_TRIMESH:
        // A null result means the mesh could not be found by name, and it leads to the same
        // exception as a kind that cannot be cloned.
        if (IStaticShape* copy = CloneTrimesh(name, group))
            return copy;
        break;
    // Planes, rays, convex shapes, composites and terrains come through here to the exception
    // below.
    default: break;
    }
    Core::ThrowApiError(Core::E_INVALID_OPERATION, "Not yet implemented", function, kApiSourceFile, __LINE__);
}

IStaticShape* CGeometry::CloneTrimesh(const std::string& name, ICollisionGroup* group)
{
    std::string meshName;
    // The mesh name comes from the shape's own property table. If the property cannot be read or
    // is empty, there is no mesh to build from.
    if (!TryGetPropertyValue("Mesh_template", meshName) || meshName.empty())
        return nullptr;
    {
        // The block ends the graphics section before the world is asked for the new shape, so
        // AddStaticTrimesh is not called with it held.
        Kinetar::Api::CGraphicsSection section(Graphics());
        // The pointer is tested first because Ogre's getSingleton may only be used once the mesh
        // manager exists.
        if (!Ogre::MeshManager::getSingletonPtr() || !Ogre::MeshManager::getSingleton().getByName(meshName))
            return nullptr;
    }
    // The world's makers take the mesh by its name.
    Core::CBase meshSource;
    meshSource.SetName(meshName);
    // The mesh source is a local object that carries nothing but the name and is gone when this
    // function returns.
    return world->AddStaticTrimesh(name, GetPosition(), GetOrientation(), TorvaneMath::CVector3(1.0f, 1.0f, 1.0f),
                                   GetMaterial(), &meshSource, group);
}

// ---- world, material, body ------------------------------------------------------

IWorld* CGeometry::GetParentWorld()
{
    return world;
}

IWorld* CGeometry::GetWorld()
{
    return world;
}

void CGeometry::SetMaterial(IPhysicsMaterial* material)
{
    // Null and a material of another class both fail the cast, and the exception comes before the
    // geometry has been changed.
    auto* own = dynamic_cast<CPhysicsMaterial*>(material);
    if (own == nullptr || own->GetRecord() == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid physics material", "TorvaneApi::CGeometry::SetMaterial",
                            kApiSourceFile, __LINE__);
    Kinetar::CPhysicalMaterial* record = own->GetRecord();
    CWorldGuard guard(world);
    geometry->SetMaterial(record);
    // These two lines replace bits set earlier through SetCategoryBitfield or
    // SetCollisionBitfield, so a shape that needs bits of its own must be given them after its
    // material.
    geometry->SetCategoryBits(record->values.categoryBits);
    geometry->SetCollideBits(record->values.collisionBits);
    // The contact values live in the record now installed: copying them into
    // it again would change nothing.
}

IPhysicsMaterial* CGeometry::GetMaterial()
{
    return Kinetar::Api::FindOrMake<CPhysicsMaterial>(geometry->GetMaterial(), Facade());
}

void CGeometry::SetDynamicShape(IDynamicShape* body)
{
    // Null is refused like a shape of another class, so this call can move a shape to a different
    // body but cannot take it off one.
    auto* own = dynamic_cast<CBody*>(body);
    if (own == nullptr || own->GetBody() == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid dynamic shape", "TorvaneApi::CGeometry::SetDynamicShape",
                            kApiSourceFile, __LINE__);
    // The body keeps its mass: attaching only makes the shape move with it.
    CWorldGuard guard(world);
    geometry->SetBody(own->GetBody());
}

IDynamicShape* CGeometry::GetDynamicShape()
{
    return Kinetar::Api::Linked<IDynamicShape>(geometry->GetBody());
}

ICollisionGroup* CGeometry::GetCollisionGroup()
{
    // Only a space already wrapped answers: asking a shape makes no group object.
    return dynamic_cast<ICollisionGroup*>(SpaceObject());
}

// ---- offsets ---------------------------------------------------------------------
// ODE keeps offsets only for geometries on a body: without one they are zero
// and cannot be set.

void CGeometry::SetOffsetPosition(const TorvaneMath::CVector3& position)
{
    CWorldGuard guard(world);
    if (HasBody())
        geometry->SetOffsetPosition(ToOgre(position));
}

void CGeometry::SetWorldOffsetPosition(const TorvaneMath::CVector3& position)
{
    CWorldGuard guard(world);
    Kinetar::Ode::CBody* body = geometry->GetBody();
    // The offset is kept in the body's own frame, so the body's position is subtracted first and
    // its turn undone second. For a body at (10, 0, 0) turned 90 degrees about Y, the world point
    // (10, 0, -2) leaves (0, 0, -2), which becomes the offset (2, 0, 0).
    if (body != nullptr)
        geometry->SetOffsetPosition(body->GetOrientation().Inverse() * (ToOgre(position) - body->GetPosition()));
}

void CGeometry::SetOffsetQuaternion(const TorvaneMath::CQuaternion& orientation)
{
    CWorldGuard guard(world);
    if (HasBody())
        geometry->SetOffsetOrientation(ToOgre(orientation));
}

void CGeometry::SetWorldOffsetQuaternion(const TorvaneMath::CQuaternion& orientation)
{
    CWorldGuard guard(world);
    Kinetar::Ode::CBody* body = geometry->GetBody();
    // World orientation is the body's turn times the offset, so the inverse has to stand on the
    // left. With the body at 90 degrees about Y and 120 wanted, the offset is 30.
    if (body != nullptr)
        geometry->SetOffsetOrientation(body->GetOrientation().Inverse() * ToOgre(orientation));
}

TorvaneMath::CVector3 CGeometry::GetOffsetPosition()
{
    return HasBody() ? ToApi(geometry->GetOffsetPosition()) : TorvaneMath::CVector3(0.0f, 0.0f, 0.0f);
}

TorvaneMath::CQuaternion CGeometry::GetOffsetQuaternion()
{
    return ToApi(geometry->GetOffsetOrientation());
}

// The comparison is exact, so even a tiny remainder from rounding counts as an offset.
bool CGeometry::IsOffset()
{
    // Compared through the engine's getters, which hide the turn that lays
    // capsules and cylinders along their axis.
    return HasBody() && (geometry->GetOffsetPosition() != Ogre::Vector3::ZERO ||
                         geometry->GetOffsetOrientation() != Ogre::Quaternion::IDENTITY);
}

void CGeometry::ClearOffset()
{
    CWorldGuard guard(world);
    if (HasBody())
        geometry->ClearOffset();
}

// ---- pose ----------------------------------------------------------------------
// An infinite plane has no place in ODE (asking aborts): it reads as the
// origin, unturned, and ignores writes.

void CGeometry::SetPosition(const TorvaneMath::CVector3& position)
{
    // The vector is checked before the guard is taken, and for planes as well, although they then
    // ignore the position.
    const TorvaneMath::CVector3& place =
        Kinetar::Api::FiniteVector(position, "TorvaneApi::CGeometry::SetPosition");
    CWorldGuard guard(world);
    if (IsPlaceable())
        geometry->SetPosition(ToOgre(place));
}

void CGeometry::SetOrientation(const TorvaneMath::CQuaternion& orientation)
{
    CWorldGuard guard(world);
    if (IsPlaceable())
        geometry->SetOrientation(ToOgre(orientation));
}

TorvaneMath::CVector3 CGeometry::GetPosition()
{
    return IsPlaceable() ? ToApi(geometry->GetPosition()) : TorvaneMath::CVector3(0.0f, 0.0f, 0.0f);
}

TorvaneMath::CQuaternion CGeometry::GetOrientation()
{
    return IsPlaceable() ? ToApi(geometry->GetOrientation()) : TorvaneMath::CQuaternion();
}

// ---- collision filters -------------------------------------------------------------

void CGeometry::Enable()
{
    CWorldGuard guard(world);
    geometry->Enable();
}

void CGeometry::Disable()
{
    CWorldGuard guard(world);
    geometry->Disable();
}

bool CGeometry::IsEnabled()
{
    return geometry->IsEnabled();
}

int CGeometry::GetType()
{
    // Translates ODE's class number into the API's own numbering, which CloneShape also switches
    // on.
    switch (geometry->GetClass())
    {
    case dSphereClass: return Kinetar::GPT_SPHERE;
    case dBoxClass: return Kinetar::GPT_BOX;
    case dCapsuleClass: return Kinetar::GPT_CCAPSULE;
    case dCylinderClass: return Kinetar::GPT_CYLINDER;
    case dRayClass: return Kinetar::GPT_RAY;
    case dConvexClass: return Kinetar::GPT_CONVEX;
    case dGeomTransformClass: return Kinetar::GPT_COMPOSITE;
    case dTriMeshClass: return Kinetar::GPT_TRIMESH;
    case dHeightfieldClass: return Kinetar::GPT_TERRAIN;
    // Takes in planes and also every ODE class not listed above, so the answer GPT_PLANE alone
    // does not prove that IsPlaceable is false.
    default: return Kinetar::GPT_PLANE;
    }
}

void CGeometry::SetCategoryBitfield(unsigned long bits)
{
    // Only the low 32 bits are kept. Where unsigned long has 64 bits, 0x100000001 is stored as 1.
    geometry->SetCategoryBits(static_cast<std::uint32_t>(bits));
}

void CGeometry::SetCollisionBitfield(unsigned long bits)
{
    geometry->SetCollideBits(static_cast<std::uint32_t>(bits));
}

unsigned long CGeometry::GetCategoryBitfield()
{
    return geometry->GetCategoryBits();
}

unsigned long CGeometry::GetCollisionBitfield()
{
    return geometry->GetCollideBits();
}

void CGeometry::SetMaxContacts(unsigned int count)
{
    // The count is checked against kMaxContacts before it reaches the engine, with the method's
    // name passed along for the report.
    geometry->SetMaxContacts(
        Core::ValueGuard::CheckCount(count, Kinetar::Limits::kMaxContacts, "TorvaneApi::CGeometry::SetMaxContacts"));
}

unsigned int CGeometry::GetMaxContacts()
{
    return geometry->GetMaxContacts();
}

unsigned int CGeometry::GetContactHighWaterMark()
{
    return 0;
}

// ---- the shared material record ------------------------------------------------------
// Every shape made with a material points at the same record: a change made
// through one shape shows through all of them. Without a record, sets do
// nothing and gets answer 0.

void CGeometry::SetPhysicalMaterial(Kinetar::CPhysicalMaterial* material)
{
    // Exchanges the record alone and leaves the category and collide bits as they are, whereas
    // SetMaterial also takes those from the record.
    geometry->SetMaterial(material);
}

Kinetar::CPhysicalMaterial* CGeometry::GetPhysicalMaterial()
{
    return geometry->GetMaterial();
}

namespace
{

// The field is passed as a pointer to member, so this function and its getter serve friction,
// bounciness, ERP, CFM and density alike. A further float of the record needs only two short
// methods.
void SetRecordValue(OdeGeometry& geometry, float Kinetar::CPhysicalMaterialValues::*field, float value)
{
    if (Kinetar::CPhysicalMaterial* record = geometry.GetMaterial())
        record->values.*field = value;
}

float GetRecordValue(const OdeGeometry& geometry, float Kinetar::CPhysicalMaterialValues::*field)
{
    const Kinetar::CPhysicalMaterial* record = geometry.GetMaterial();
    // A result of 0 can be a stored zero or the lack of a record. GetPhysicalMaterial tells the
    // two apart.
    return record != nullptr ? record->values.*field : 0.0f;
}

}

void CGeometry::SetFriction(float value)
{
    SetRecordValue(*geometry, &Kinetar::CPhysicalMaterialValues::friction, value);
}

float CGeometry::GetFriction()
{
    return GetRecordValue(*geometry, &Kinetar::CPhysicalMaterialValues::friction);
}

void CGeometry::SetBounciness(float value)
{
    SetRecordValue(*geometry, &Kinetar::CPhysicalMaterialValues::bounciness, value);
}

float CGeometry::GetBounciness()
{
    return GetRecordValue(*geometry, &Kinetar::CPhysicalMaterialValues::bounciness);
}

void CGeometry::SetERP(float value)
{
    SetRecordValue(*geometry, &Kinetar::CPhysicalMaterialValues::erp, value);
}

float CGeometry::GetERP()
{
    return GetRecordValue(*geometry, &Kinetar::CPhysicalMaterialValues::erp);
}

void CGeometry::SetCFM(float value)
{
    SetRecordValue(*geometry, &Kinetar::CPhysicalMaterialValues::cfm, value);
}

float CGeometry::GetCFM()
{
    return GetRecordValue(*geometry, &Kinetar::CPhysicalMaterialValues::cfm);
}

void CGeometry::SetId(float value)
{
    // Unlike the values around it, the id is not part of the material record, so it works without
    // one and is not shared through it.
    id = value;
}

float CGeometry::GetId()
{
    return id;
}

void CGeometry::SetDensity(float value)
{
    SetRecordValue(*geometry, &Kinetar::CPhysicalMaterialValues::density, value);
}

float CGeometry::GetDensity()
{
    return GetRecordValue(*geometry, &Kinetar::CPhysicalMaterialValues::density);
}

// ---- triggers and encapsulation ---------------------------------------------------------

void CGeometry::SetTriggerFlags(int flags)
{
    // The casts here and in the getter keep the bit pattern, so flags with the top bit set survive
    // the round trip: -1 goes in as 0xFFFFFFFF and comes back as -1.
    geometry->SetTriggerFlags(static_cast<std::uint32_t>(flags));
}

int CGeometry::GetTriggerFlags()
{
    return static_cast<int>(geometry->GetTriggerFlags());
}

void CGeometry::SetEncapsulator(IStaticShape* shape)
{
    // Null or a shape that is not a CGeometry removes the encapsulator, because the failed cast
    // leads to a null geometry.
    const CGeometry* own = dynamic_cast<const CGeometry*>(shape);
    geometry->SetEncapsulator(own != nullptr ? own->geometry : nullptr);
}

IStaticShape* CGeometry::GetEncapsulator()
{
    // Unlike GetDynamicShape, this can make the missing API object, which is then tied to this
    // shape's world.
    return Kinetar::Api::FindOrMake<CGeometry>(geometry->GetEncapsulator(), world);
}

void CGeometry::CreateDebugObject()
{
    Kinetar::Ode::CGeometry& shape = *geometry;
    // Capturing local references is sound because ChangeOutlines runs the function before it
    // returns. This is the one outline call that needs the display itself, as the new outline is
    // made in it.
    Kinetar::Api::ChangeOutlines(world, [&](Kinetar::CDebugDisplay& display) { shape.CreateDebugObject(display); });
}

void CGeometry::MarkObjectAsSelected()
{
    Kinetar::Ode::CGeometry& shape = *geometry;
    // The display is not needed to mark a shape, but going through ChangeOutlines supplies the
    // lock and the redraw that makes the mark visible.
    Kinetar::Api::ChangeOutlines(world, [&](Kinetar::CDebugDisplay&) { shape.MarkObjectAsSelected(); });
}

void CGeometry::RevertSelectedObject()
{
    Kinetar::Ode::CGeometry& shape = *geometry;
    Kinetar::Api::ChangeOutlines(world, [&](Kinetar::CDebugDisplay&) { shape.RevertSelectedObject(); });
}

void CGeometry::DestroyDebugObject()
{
    Kinetar::Ode::CGeometry& shape = *geometry;
    // The redraw that follows takes the outline off the screen. A shape without a world skips the
    // whole step, as it has no display.
    Kinetar::Api::ChangeOutlines(world, [&](Kinetar::CDebugDisplay&) { shape.DestroyDebugObject(); });
}

}
