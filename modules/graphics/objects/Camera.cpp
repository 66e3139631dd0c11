/*
 * Forwards a camera's API operations to an Ogre camera and offers part of the same state as named
 * text properties. In the pose, lens and window setters a value first passes a check that is given
 * the operation's name, then goes to Ogre; results come back through FromOgre. The property table,
 * built once, reaches the same Ogre camera through reader and writer lambdas that receive the
 * camera as an argument. API planes, nodes, lights and cameras passed in are resolved to their
 * Ogre objects before use. CCamera itself adds just two remembered vectors, which let the three
 * Orientation rows be written one after another without disturbing each other.
 */
#include "graphics/objects/Camera.h"

#include "graphics/bridge/Converters.h"
#include "graphics/bridge/FacadeLinks.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/DeprecatedOgreCalls.h"
#include "graphics/objects/FrustumRows.h"
#include "graphics/objects/Light.h"
#include "graphics/objects/Node.h"
#include "graphics/objects/Plane.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/SceneValueGuard.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreRay.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreViewport.h>

namespace TorvaneApi
{

namespace
{

using Prismane::FromOgre;
using Prismane::ToOgre;
using Prismane::FixedText;
using Prismane::kVectorAxes;
using Prismane::OgrePlaneOf;

typedef Core::CPropertyTable T;

/// A float row's number, finite and inside range, or refused naming the row.
float CameraReal(const std::string& text, const std::string& row,
                 const Core::ValueGuard::SRange& range = Core::ValueGuard::AnyFinite())
{
    // The row name completes the name used in a refusal: row "LOD_bias" is reported as
    // "TorvaneApi::CCamera::LOD_bias". Callers narrow the default range where any finite number is
    // too wide, as Rendering_distance does with NotNegative and LOD_bias with Positive.
    return Core::ValueGuard::FiniteText<float>(text, "TorvaneApi::CCamera::" + row, range);
}

/// The function a refusal of a camera operation names.
std::string CameraFunction(const char* operation) { return std::string("TorvaneApi::CCamera::") + operation; }

/// The API objects of the lights, in their order; null for a light that has none.
std::vector<ILight*> LinkedLights(const Ogre::LightList& lights)
{
    // The result is a fresh vector of pointers, so later changes to Ogre's list do not alter it.
    std::vector<ILight*> linked;
    linked.reserve(lights.size());
    // A light without an API object still takes a slot, so index i here is index i in Ogre's list.
    // Callers must therefore test each entry for null before using it.
    for (Ogre::Light* light : lights)
        linked.push_back(dynamic_cast<ILight*>(Prismane::FindLinkedMovable(light)));
    return linked;
}

typedef Core::CPropertyTableBuilder<CCamera> Builder;
/// Readers and writers of the camera's own vectors.
typedef Ogre::Vector3 (*VectorRead)(const Ogre::Camera&);
typedef void (*VectorWrite)(Ogre::Camera&, const Ogre::Vector3&);

/// The "X", "Y", "Z" rows of one of the camera's vectors in the open
/// collection; each write replaces one component of the current vector
/// (through `writeComponent` when given). A null write ignores writes.
void AddVectorRows(Builder& builder, const char* collection, const char* what, VectorRead read, VectorWrite write,
                   unsigned int flags, void (CCamera::*writeComponent)(int, float) = nullptr)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        // The row name joins collection and axis, for example "Position_X", so a refusal tells
        // which collection the bad number was meant for. The lambdas below capture it by value
        // because they outlive this loop.
        const std::string row = std::string(collection) + "_" + kVectorAxes[axis];
        const std::string description =
            std::string("The ") + kVectorAxes[axis] + " axis coordinate for the camera " + what;
        // The reader keeps the function pointer and the axis but no camera, so one row serves
        // every camera and shows the live value at each read.
        const auto reader = [read, axis](CCamera& camera) { return FixedText(read(*camera.GetOgreObject())[axis]); };
        // writeComponent is tested before write, so a collection that passes a null write together
        // with writeComponent, as Orientation does, is still written through the member function.
        if (writeComponent != nullptr)
        {
            builder.Linked(kVectorAxes[axis], Core::CPT_FLOAT, flags, description, reader,
                           [writeComponent, axis, row](CCamera& camera, const std::string& text) {
                               (camera.*writeComponent)(axis, CameraReal(text, row));
                           });
            continue;
        }
        if (write == nullptr)
        {
            builder.Linked(kVectorAxes[axis], Core::CPT_FLOAT, flags, description, reader, nullptr);
            continue;
        }
        builder.Linked(kVectorAxes[axis], Core::CPT_FLOAT, flags, description, reader,
                       [read, write, axis, row](CCamera& camera, const std::string& text) {
                           // Reads the whole vector, changes one component and writes the whole
                           // vector back. With a position of (1, 2, 3), writing "5" to the Y row
                           // gives (1, 5, 3). The text is parsed before the write, so a refused
                           // number leaves the camera as it was.
                           Ogre::Vector3 value = read(*camera.GetOgreObject());
                           value[axis] = CameraReal(text, row);
                           write(*camera.GetOgreObject(), value);
                       });
    }
}

}

CCamera::CCamera(Ogre::Camera* camera, const FacadeRef& theFacade)
    : CFrustumWrapper(camera, theFacade, Core::BOT_CAMERA)
{
    // Runs after the base constructors, so it has the last word over any setting they make.
    SetSerializable(false);
}

const Core::CPropertyTable& CCamera::ClassProperties()
{
    typedef CCamera C;
    // A function-local static: the lambda runs on the first call and the language guarantees a
    // single initialisation even with concurrent first calls. Later calls return the same table.
    static const Core::CPropertyTable table = [] {
        Builder builder("TorvaneApi::CCamera", Core::kGraphicsApiSource);
        builder
            .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the camera",
                    [](C& c) { return c.GetOgreObject()->getName(); }, nullptr)
            .Linked("Rendering_distance", Core::CPT_FLOAT, T::WRITABLE,
                    "The rendering distance for this camera. If the camera is at a distance greater than the main "
                    "camera for that viewport then the camera will not be rendered",
                    [](C& c) { return FixedText(c.GetOgreObject()->getRenderingDistance()); },
                    [](C& c, const std::string& text) { c.GetOgreObject()->setRenderingDistance(
                            CameraReal(text, "Rendering_distance", Core::ValueGuard::NotNegative()));
                    })
            .Collection("Position");
        // AddVectorRows adds to whichever collection is open, so each call must stand between its
        // Collection and EndCollection. Moving one outside that pair would put its X, Y and Z rows
        // in the wrong place.
        AddVectorRows(builder, "Position", "position", &Prismane::CameraPosition, &Prismane::SetCameraPosition, T::WRITABLE);
        // The orientation is shown and set as the direction the camera looks along.
        builder.EndCollection().Collection("Orientation");
        // Writes go through SetDirectionComponent instead of the plain read, change, write of
        // Position. A direction is renormalised on each write, so changing one component of the
        // value read back would distort the components written before it.
        AddVectorRows(builder, "Orientation", "orientation", &Prismane::CameraDirection, nullptr, T::WRITABLE,
                      &CCamera::SetDirectionComponent);
        // The rows above show a direction, which has three components, so W has neither a reader
        // nor a writer and is hidden.
        builder
            .Linked("W", Core::CPT_FLOAT, T::READ_ONLY | T::HIDDEN,
                    "The W axis value for the angle of the camera orientation", nullptr, nullptr)
            .EndCollection()
            .Collection("Up");
        // The up vector follows from the camera's orientation, so it is shown here but has no
        // writer.
        AddVectorRows(builder, "Up", "up vector", &Prismane::CameraUp, nullptr, T::READ_ONLY);
        builder.EndCollection().Collection("Right");
        AddVectorRows(builder, "Right", "right vector", &Prismane::CameraRight, nullptr, T::WRITABLE);
        builder.EndCollection()
            .Linked("Scene_detail", Core::CPT_STRING, T::WRITABLE,
                    "This is the type of rendering this camera will perform for all mesh instances rendered trough "
                    "this camera. This can be overriden on material basis",
                    [](C& c) { return GetStringFromPolygonMode(c.GetOgreObject()->getPolygonMode()); },
                    [](C& c, const std::string& text) {
                        // The cast passes the parsed number straight to Ogre, so the values
                        // GetPolygonModeFromString returns must match the numbers of Ogre's
                        // PolygonMode.
                        c.GetOgreObject()->setPolygonMode(
                            static_cast<Ogre::PolygonMode>(GetPolygonModeFromString(text)));
                    })
            .Options({"Points", "Wireframe", "Solid"})
            .Linked("LOD_bias", Core::CPT_FLOAT, T::WRITABLE,
                    "The LOD bias factor for this camera. When rendering we can affect the way LOD is handled by "
                    "biasing all values with this factor",
                    [](C& c) { return FixedText(c.GetOgreObject()->getLodBias()); },
                    [](C& c, const std::string& text) {
                        c.GetOgreObject()->setLodBias(CameraReal(text, "LOD_bias", Core::ValueGuard::Positive()));
                    });
        // The rows shared with other frustum objects join the same builder, so they must be added
        // before Build. They are given this class's name and the noun "camera".
        Prismane::AddFrustumRows(builder, "TorvaneApi::CCamera", "camera");
        builder.DefaultOption(0);
        return builder.Build();
    }();
    return table;
}

const Core::CPropertyTable* CCamera::GetClassPropertyTable() const { return &ClassProperties(); }

// No Ogre camera is duplicated here. CameraAdd first makes a new camera under the given name, then
// CopyCloneValues works on the two API objects, source first and copy second.
Core::CBase* CCamera::Clone(const std::string& name, Core::CBase*)
{
    IGraphicsInterface* graphics = GetFacade();
    if (graphics == nullptr)
        return nullptr;
    ICamera* copy = graphics->CameraAdd(name);
    Prismane::CopyCloneValues(*this, *copy);
    return copy;
}

TorvaneMath::CVector4 CCamera::Project3DPointAndSize(const TorvaneMath::CVector3& point,
                                                     const TorvaneMath::CVector2& size)
{
    const Ogre::Camera& camera = *GetOgreObject();
    // Eye space has the camera at the origin looking along negative Z, so eye.z is negative for
    // points in front. Ogre's matrix times Vector3 also divides by w, which makes clip a position
    // where the screen runs from -1 to 1 on both axes.
    const Ogre::Vector3 eye = camera.getViewMatrix() * ToOgre(point);
    const Ogre::Vector3 clip = camera.getProjectionMatrix() * eye;
    // Comparisons with NaN fail, so a degenerate point counts as off screen.
    const bool onScreen = clip.x >= -1.0f && clip.x <= 1.0f && clip.y >= -1.0f && clip.y <= 1.0f && eye.z < 0.0f;
    // The test on eye.z is needed beside the clip range: after the division by w, a point behind a
    // perspective camera can land between -1 and 1 as well. The near and far distances are not
    // tested.
    if (!onScreen)
        return TorvaneMath::CVector4(-1.0f, -1.0f, 0.0f, 0.0f);
    // Projects the size as if it were a point at the same depth, so it shrinks with distance like
    // the object. With a symmetric 90 degree view of aspect 1, a size of 5 at depth 10 gives 0.5.
    // The result stays in clip units, where the full screen spans 2.
    const Ogre::Vector3 projectedSize = camera.getProjectionMatrix() * Ogre::Vector3(size.x, size.y, eye.z);
    // Maps -1 to 1 onto 0 to 1 and flips Y, because clip Y points up and screen Y down. Clip (0,
    // 1) becomes (0.5, 0), the middle of the top edge, and clip (-1, -1) becomes (0, 1), the
    // bottom left corner.
    return TorvaneMath::CVector4(clip.x * 0.5f + 0.5f, 0.5f - clip.y * 0.5f, projectedSize.x, projectedSize.y);
}

void CCamera::SetDetailLevel(SCENE_DETAIL_LEVEL level)
{
    // The cast relies on the three GSDL values having the same numbers as Ogre's matching polygon
    // modes. GetDetailLevel translates by name, so renumbering either enum would make the two
    // methods disagree.
    if (level == GSDL_POINTS || level == GSDL_WIREFRAME || level == GSDL_SOLID)
        GetOgreObject()->setPolygonMode(static_cast<Ogre::PolygonMode>(level));
}

SCENE_DETAIL_LEVEL CCamera::GetDetailLevel()
{
    switch (GetOgreObject()->getPolygonMode())
    {
    case Ogre::PM_POINTS:
        return GSDL_POINTS;
    case Ogre::PM_WIREFRAME:
        return GSDL_WIREFRAME;
    default:
        return GSDL_SOLID;
    }
}

void CCamera::SetPosition(const TorvaneMath::CVector3& position)
{
    // The operation's name is passed as a callable, so building that string is left to the check
    // instead of being done on every call. The other pose setters follow the same pattern.
    Prismane::SetCameraPosition(*GetOgreObject(), Prismane::FiniteVector(position, [&] { return CameraFunction("SetPosition"); }));
}

TorvaneMath::CVector3 CCamera::GetPosition() { return FromOgre(Prismane::CameraPosition(*GetOgreObject())); }

void CCamera::Move(const TorvaneMath::CVector3& offset) { Prismane::MoveCamera(*GetOgreObject(), Prismane::FiniteVector(offset, [&] { return CameraFunction("Move"); })); }

void CCamera::MoveRelative(const TorvaneMath::CVector3& offset)
{
    Prismane::MoveCameraRelative(*GetOgreObject(), Prismane::FiniteVector(offset, [&] { return CameraFunction("MoveRelative"); }));
}

// Example: the camera looks along (0, 0, -1) and the rows write (0.6, 0, -0.8). The X write asks
// for (0.6, 0, -1), which the camera shows shortened to about (0.51, 0, -0.86). The Y write keeps
// the request, and the Z write completes it to (0.6, 0, -0.8). Building on the shown direction
// instead would have left X at about 0.51.
void CCamera::SetDirectionComponent(int axis, float value)
{
    Ogre::Camera& camera = *GetOgreObject();
    // A difference means the camera was turned by other means since the last row write, so the old
    // request is dropped. Both start vectors are zero, which no unit direction equals, so the
    // first write also starts from the camera's current direction.
    if (Prismane::CameraDirection(camera) != rowDirectionShown)
        rowDirection = Prismane::CameraDirection(camera);
    rowDirection[axis] = value;
    Prismane::SetCameraOwnDirection(camera, rowDirection);
    // Reads the direction back from the camera instead of normalising rowDirection here. The test
    // above compares exactly, so a separately computed value could differ by rounding and discard
    // the request between two rows.
    rowDirectionShown = Prismane::CameraDirection(camera);
}

void CCamera::SetDirection(const TorvaneMath::CVector3& direction)
{
    Prismane::SetCameraDirection(*GetOgreObject(), Prismane::DirectionVector(direction, [&] { return CameraFunction("SetDirection"); }));
}

TorvaneMath::CVector3 CCamera::GetDirection() { return FromOgre(Prismane::CameraDirection(*GetOgreObject())); }

TorvaneMath::CVector3 CCamera::GetUp() { return FromOgre(Prismane::CameraUp(*GetOgreObject())); }

TorvaneMath::CVector3 CCamera::GetRight() { return FromOgre(Prismane::CameraRight(*GetOgreObject())); }

void CCamera::LookAt(const TorvaneMath::CVector3& target) { Prismane::CameraLookAt(*GetOgreObject(), Prismane::FiniteVector(target, [&] { return CameraFunction("LookAt"); })); }

void CCamera::Roll(const TorvaneMath::CRadian& angle)
{
    Prismane::RollCamera(*GetOgreObject(), Prismane::FiniteAngle(angle, [&] { return CameraFunction("Roll"); }));
}

void CCamera::Yaw(const TorvaneMath::CRadian& angle)
{
    Prismane::YawCamera(*GetOgreObject(), Prismane::FiniteAngle(angle, [&] { return CameraFunction("Yaw"); }));
}

void CCamera::Pitch(const TorvaneMath::CRadian& angle)
{
    Prismane::PitchCamera(*GetOgreObject(), Prismane::FiniteAngle(angle, [&] { return CameraFunction("Pitch"); }));
}

void CCamera::Rotate(const TorvaneMath::CVector3& axis, const TorvaneMath::CRadian& angle)
{
    // Both checks finish before RotateCamera is entered, so a refused axis or angle never leaves a
    // half-applied turn.
    Prismane::RotateCamera(*GetOgreObject(), Prismane::DirectionVector(axis, [&] { return CameraFunction("Rotate"); }),
                           Prismane::FiniteAngle(angle, [&] { return CameraFunction("Rotate"); }));
}

void CCamera::Rotate(const TorvaneMath::CQuaternion& rotation)
{
    Prismane::RotateCamera(*GetOgreObject(), Prismane::Rotation(rotation, [&] { return CameraFunction("Rotate"); }));
}

void CCamera::SetFixedYawAxis(bool useFixed, const TorvaneMath::CVector3& axis)
{
    // The axis is checked even when useFixed is false, so callers that free the yaw axis must
    // still pass a finite vector.
    Prismane::SetCameraFixedYawAxis(*GetOgreObject(), useFixed, Prismane::FiniteVector(axis, [&] { return CameraFunction("SetFixedYawAxis"); }));
}

void CCamera::SetOrientation(const TorvaneMath::CQuaternion& orientation)
{
    Prismane::SetCameraOrientation(*GetOgreObject(), Prismane::Rotation(orientation, [&] { return CameraFunction("SetOrientation"); }));
}

TorvaneMath::CQuaternion CCamera::GetOrientation() { return FromOgre(Prismane::CameraOrientation(*GetOgreObject())); }

// Ogre's derived values include the parent node's transform and, while reflection is on, the
// mirroring too. GetOrientation gives the camera's own value relative to the node.
TorvaneMath::CQuaternion CCamera::GetAbsoluteOrientation() { return FromOgre(GetOgreObject()->getDerivedOrientation()); }

TorvaneMath::CVector3 CCamera::GetAbsolutePosition() { return FromOgre(GetOgreObject()->getDerivedPosition()); }

TorvaneMath::CVector3 CCamera::GetAbsoluteDirection() { return FromOgre(GetOgreObject()->getDerivedDirection()); }

void CCamera::SetLodBias(float factor)
{
    // SetLodBias and SetLODBias set the same Ogre value and differ just in the function name a
    // refusal carries. GetLoadBias, GetLODBias and the LOD_bias row all read that value.
    GetOgreObject()->setLodBias(Prismane::CheckedPositive(factor, CameraFunction("SetLodBias")));
}

float CCamera::GetLoadBias() { return GetOgreObject()->getLodBias(); }

void CCamera::SetWindow(float left, float top, float right, float bottom)
{
    const std::string function = CameraFunction("SetWindow");
    // Ogre takes the edges as fractions of the viewport measured from its top left corner, so (0,
    // 0, 0.5, 0.5) keeps the top left quarter. All four numbers are checked before the call, so a
    // refused edge leaves the previous window in place.
    GetOgreObject()->setWindow(Core::ValueGuard::CheckFinite(left, function), Core::ValueGuard::CheckFinite(top, function),
                               Core::ValueGuard::CheckFinite(right, function),
                               Core::ValueGuard::CheckFinite(bottom, function));
}

void CCamera::ResetWindow() { GetOgreObject()->resetWindow(); }

bool CCamera::IsWindowSet() { return GetOgreObject()->isWindowSet(); }

void CCamera::SetFov(const TorvaneMath::CRadian& angle)
{
    // The check receives the angle in radians, so 90 degrees arrives as about 1.571.
    GetOgreObject()->setFOVy(Prismane::CheckedFov(angle.valueRadians(), CameraFunction("SetFov")));
}

void CCamera::EnableReflection(IPlane* plane)
{
    GetOgreObject()->enableReflection(OgrePlaneOf(plane, "TorvaneApi::CCamera::EnableReflection"));
}

// Unlike the derived values, Ogre's real up and right vectors leave out a reflection, though they
// still include the parent node.
TorvaneMath::CVector3 CCamera::GetRealUp() { return FromOgre(GetOgreObject()->getRealUp()); }

TorvaneMath::CVector3 CCamera::GetRealRight() { return FromOgre(GetOgreObject()->getRealRight()); }

void CCamera::SetAutoTracking(bool enabled, INode* target, const TorvaneMath::CVector3& offset)
{
    // The cast gives null for a null target and also for an INode that is not a CNode, so both
    // reach the helper as no target. The offset is checked even when tracking is being switched
    // off.
    CNode* node = dynamic_cast<CNode*>(target);
    Prismane::SetCameraAutoTracking(*GetOgreObject(), enabled, node ? node->GetOgreObject() : nullptr,
                                    Prismane::FiniteVector(offset, [&] { return CameraFunction("SetAutoTracking"); }));
}

void CCamera::SetLODBias(float factor)
{
    GetOgreObject()->setLodBias(Prismane::CheckedPositive(factor, CameraFunction("SetLODBias")));
}

float CCamera::GetLODBias() { return GetOgreObject()->getLodBias(); }

TorvaneMath::CVector3 CCamera::GetWorldPosition() { return GetAbsolutePosition(); }

TorvaneMath::CQuaternion CCamera::GetWorldOrientation() { return GetAbsoluteOrientation(); }

void CCamera::SetQueryFlags(unsigned int flags) { GetOgreObject()->setQueryFlags(flags); }

unsigned int CCamera::GetQueryFlags() { return GetOgreObject()->getQueryFlags(); }

void CCamera::SetUseRenderingDistance(bool use) { GetOgreObject()->setUseRenderingDistance(use); }

bool CCamera::GetUseRenderingDistance() { return GetOgreObject()->getUseRenderingDistance(); }

TorvaneMath::CMatrix4 CCamera::GetViewMatrix(bool ownFrustumOnly)
{
    // With true, Ogre ignores a separate culling frustum set on the camera and uses the camera's
    // own view. With false, the result is that of the overload without arguments.
    return FromOgre(GetOgreObject()->getViewMatrix(ownFrustumOnly));
}

TorvaneMath::CMatrix4 CCamera::GetViewMatrix() { return FromOgre(GetOgreObject()->getViewMatrix()); }

float CCamera::GetSquaredViewDepth(const ICamera* camera)
{
    // The cast fails alike for null and for a foreign ICamera implementation, so the one test
    // below covers both. ThrowApiError must not return, since viewer is dereferenced right after
    // it.
    const CCamera* viewer = dynamic_cast<const CCamera*>(camera);
    if (viewer == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid camera", "TorvaneApi::CCamera::GetSquaredViewDepth",
                            Core::kGraphicsApiSource, __LINE__);
    return GetOgreObject()->getSquaredViewDepth(viewer->GetOgreObject());
}

std::vector<ILight*> CCamera::GetLights() { return LinkedLights(GetOgreObject()->getLights()); }

void CCamera::EnableCustomNearClipPlane(IPlane* plane)
{
    GetOgreObject()->enableCustomNearClipPlane(OgrePlaneOf(plane, "TorvaneApi::CCamera::EnableCustomNearClipPlane"));
}

std::vector<ILight*> CCamera::QueryLights() { return LinkedLights(GetOgreObject()->queryLights()); }

float CCamera::GetPointExtrusionDistance(const ILight* light)
{
    const CLight* own = dynamic_cast<const CLight*>(light);
    if (own == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid light", "TorvaneApi::CCamera::GetPointExtrusionDistance",
                            Core::kGraphicsApiSource, __LINE__);
    return GetOgreObject()->getPointExtrusionDistance(own->GetOgreObject());
}

unsigned int CCamera::GetTypeFlags() { return GetOgreObject()->getTypeFlags(); }

// Ogre's camera inherits getCastsShadows from both its movable and its renderable base, so a plain
// call would be ambiguous. The cast chooses the renderable's answer.
bool CCamera::GetCastsShadows() { return static_cast<Ogre::Renderable*>(GetOgreObject())->getCastsShadows(); }

void CCamera::SetCustomParameter(unsigned int index, const TorvaneMath::CVector4& value)
{
    // The API vector calls its fourth component t where Ogre calls it w; GetCustomParameter maps
    // it back by position.
    GetOgreObject()->setCustomParameter(index, Ogre::Vector4(value.x, value.y, value.z, value.t));
}

TorvaneMath::CVector4 CCamera::GetCustomParameter(unsigned int index)
{
    const Ogre::Vector4& value = GetOgreObject()->getCustomParameter(index);
    return TorvaneMath::CVector4(value.x, value.y, value.z, value.w);
}

void CCamera::SetPolygonModeOverrideable(bool overrideable)
{
    GetOgreObject()->setPolygonModeOverrideable(overrideable);
}

bool CCamera::GetPolygonModeOverrideable() { return GetOgreObject()->getPolygonModeOverrideable(); }

void CCamera::SetOrthoWindow(float width, float height)
{
    // Width and height are both checked before Ogre is called, so a refused height does not leave
    // a new width behind.
    GetOgreObject()->setOrthoWindow(Prismane::CheckedPositive(width, CameraFunction("SetOrthoWindow")),
                                    Prismane::CheckedPositive(height, CameraFunction("SetOrthoWindow")));
}

void CCamera::SetOrthoWindowWidth(float width)
{
    GetOgreObject()->setOrthoWindowWidth(Prismane::CheckedPositive(width, CameraFunction("SetOrthoWindowWidth")));
}

void CCamera::SetOrthoWindowHeight(float height)
{
    GetOgreObject()->setOrthoWindowHeight(Prismane::CheckedPositive(height, CameraFunction("SetOrthoWindowHeight")));
}

float CCamera::GetOrthoWindowWidth() { return GetOgreObject()->getOrthoWindowWidth(); }

float CCamera::GetOrthoWindowHeight() { return GetOgreObject()->getOrthoWindowHeight(); }

IViewport* CCamera::GetViewport()
{
    auto* graphics = GetFacadeLinks();
    if (graphics == nullptr)
        return nullptr;
    // Both the lookup of Ogre's viewport and the making of its API object run inside the lambda,
    // so an Ogre failure in either is translated.
    return Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, "TorvaneApi::CCamera::GetViewport",
                                         [&] { return graphics->ViewportObject(GetOgreObject()->getViewport()); });
}

// The two output vectors are assigned at the very end, so they keep their old contents when the
// call throws.
void CCamera::GetCameraToViewportRay(float x, float y, TorvaneMath::CVector3& origin, TorvaneMath::CVector3& direction,
                                     float width, float height)
{
    const Ogre::Viewport* viewport = GetOgreObject()->getViewport();
    // Ogre knows a camera's viewport only once it has rendered into one.
    if (viewport == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "The camera has not rendered into a viewport yet",
                            "TorvaneApi::CCamera::GetCameraToViewportRay", Core::kGraphicsApiSource, __LINE__);
    const float viewportWidth = static_cast<float>(viewport->getActualWidth());
    const float viewportHeight = static_cast<float>(viewport->getActualHeight());
    // One zero is enough to replace both sizes: 0 by 600 is treated like 0 by 0, and x and y then
    // count in viewport pixels.
    if (width == 0.0f || height == 0.0f)
    {
        width = viewportWidth;
        height = viewportHeight;
    }
    // Scales the point from the caller's screen to the viewport, then to the 0 to 1 range Ogre
    // expects. With x 400 on a screen 800 wide and a viewport 1600 wide, this is 400 * 2 / 1600 =
    // 0.5, the horizontal middle.
    const float nx = (x * (viewportWidth / width)) / viewportWidth;
    const float ny = (y * (viewportHeight / height)) / viewportHeight;
    const Ogre::Ray ray = GetOgreObject()->getCameraToViewportRay(nx, ny);
    origin = FromOgre(ray.getOrigin());
    direction = FromOgre(ray.getDirection());
}

}
