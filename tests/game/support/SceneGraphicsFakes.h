#ifndef TESTS_GAME_SCENEGRAPHICSFAKES_H
#define TESTS_GAME_SCENEGRAPHICSFAKES_H

// The graphics a scene actor's set-up works on, recording into one log what
// it is asked: mesh instances of named meshes (their tints and materials),
// lights, materials and their passes, overlays, cameras and the paged
// vegetation (its geometries, loaders and grass layers). A scene's set-up
// test reads its order from the log; a call outside the graphics context is
// marked in it.

#include "tests/support/LogicFakes.h"
#include "tests/support/StubGraphicsInterface.h"
#include "tests/support/graphics/ResourceStubs.h"
#include "tests/support/graphics/StubBareMeshInstance.h"
#include "tests/support/graphics/StubCamera.h"
#include "tests/support/graphics/StubLight.h"
#include "tests/support/graphics/StubMesh.h"
#include "tests/support/graphics/StubPagedGeometry.h"
#include "tests/support/graphics/StubSubmeshInstance.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GraphicsTerrain.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Rectangle.h>
#include <TorvaneMath/Vector3.h>
#include <TorvaneMath/Vector4.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace SceneGraphicsFakes
{

using TorvaneMath::CVector3;

/// Everything the set-up does, in order.
using CCalls = std::vector<std::string>;

inline std::string Number(float value) { return std::to_string(static_cast<int>(value * 100.0f)); }

/// Numbers as the paged vegetation's log lines show them: "-100 50 0.4".
template <class... Values>
std::string Numbers(const Values&... values)
{
    std::ostringstream text;
    std::string separator;
    ((text << separator << values, separator = " "), ...);
    return text.str();
}

/// A rectangle as the log shows it: "(left top right bottom)".
inline std::string Area(const TorvaneMath::CRectangle& area)
{
    return "(" + Numbers(area.left, area.top, area.right, area.bottom) + ")";
}

/// A node placed, turned and scaled as the test says (unscaled and unturned at the origin).
class CPlacedNode : public LogicFakes::FakeNode
{
public:
    using FakeNode::FakeNode;
    TorvaneMath::CQuaternion GetOrientation() override { return orientation; }
    CVector3 GetScale() override { return scale; }
    CVector3 GetAbsolutePosition() override { return position; }

    TorvaneMath::CQuaternion orientation;
    CVector3 scale{1.0f, 1.0f, 1.0f};
    CVector3 position;
};

/// A mesh of a name.
class CNamedMesh : public CStubMesh
{
public:
    explicit CNamedMesh(const std::string& name) { SetName(name); }
};

/// A sub-mesh instance keeping the colours and the material it is given.
class CRecordedSub : public CStubSubmeshInstance
{
public:
    void SetCustomParameter(short index, const TorvaneMath::CVector4& value) override
    {
        parameters.push_back(index);
        colour = value;
    }
    void SetMaterialName(const std::string& name) override { material = name; }
    std::string GetMaterialName() override { return material; }

    std::vector<short> parameters;
    TorvaneMath::CVector4 colour;
    std::string material;
};

/// A mesh instance of a name and mesh (none: no mesh) with two sub-mesh
/// instances and a node; a tint is logged once per instance.
class CRecordedInstance : public CStubBareMeshInstance
{
public:
    CRecordedInstance(CCalls& theCalls, const std::string& name, const char* meshName)
        : calls(theCalls), node(name + "Node")
    {
        SetName(name);
        if (meshName != nullptr)
            mesh = std::make_unique<CNamedMesh>(meshName);
    }
    TorvaneApi::IMesh* GetMesh() override { return mesh.get(); }
    TorvaneApi::ISubmeshInstance* GetSubMeshInstance(unsigned short index) override
    {
        if (index == 0 && subs[0].parameters.empty())
            calls.push_back("Tint " + GetName());
        return index < 2 ? &subs[index] : nullptr;
    }
    unsigned short GetSubMeshInstancesCount() override { return 2; }
    TorvaneApi::INode* GetParentNode() override { return &node; }

    CCalls& calls;
    std::unique_ptr<CNamedMesh> mesh;
    CRecordedSub subs[2];
    CPlacedNode node;
};

/// A light of a name, "Managed" when asked, logging its shadow setting.
class CRecordedLight : public CStubLight
{
public:
    CRecordedLight(CCalls& theCalls, const std::string& name, bool managed) : calls(theCalls)
    {
        SetName(name);
        if (managed)
            AddProperty("Managed")->SetValue("True");
    }
    void SetCastShadows(bool cast) override
    {
        calls.push_back("Shadows " + GetName() + (cast ? " on" : " off"));
        castShadows = cast;
    }
    // The day and night remembers the sun's colours and gives them back.
    TorvaneApi::CColourValue GetDiffuseColour() override { return TorvaneApi::CColourValue(); }
    TorvaneApi::CColourValue GetSpecularColour() override { return TorvaneApi::CColourValue(); }
    void SetDiffuseColour(const TorvaneApi::CColourValue&) override {}
    void SetSpecularColour(const TorvaneApi::CColourValue&) override {}

    CCalls& calls;
    int castShadows = -1;   ///< -1: never set
};

/// A pass logging its light limit.
class CRecordedPass : public ResourceStubs::CStubPass
{
public:
    CRecordedPass(CCalls& theCalls, std::string theName) : calls(theCalls), name(std::move(theName)) {}
    void SetMaxSimultaneousLights(unsigned short count) override
    {
        calls.push_back("Lights " + name + " " + std::to_string(count));
    }
    /// Neither lit per light nor programmed: no weather look reaches it.
    bool GetIteratePerLight() override { return false; }
    TorvaneApi::IGPUProgramParameters* GetFragmentProgramParameters() override { return nullptr; }

    CCalls& calls;
    std::string name;
};

class CRecordedTechnique : public ResourceStubs::CStubTechnique
{
public:
    explicit CRecordedTechnique(CCalls& calls) : pass(calls, "Rock") {}
    TorvaneApi::IPass* GetPass(unsigned short index) override { return index == 0 ? &pass : nullptr; }
    unsigned short GetNumPasses() override { return 1; }

    CRecordedPass pass;
};

class CRecordedMaterial : public ResourceStubs::CStubMaterial
{
public:
    explicit CRecordedMaterial(CCalls& calls) : technique(calls) {}
    void Compile(bool) override {}
    TorvaneApi::ITechnique* GetBestTechnique(unsigned short) override { return &technique; }
    unsigned short GetNumTechniques() override { return 1; }
    TorvaneApi::ITechnique* GetTechnique(unsigned short index) override { return index == 0 ? &technique : nullptr; }

    CRecordedTechnique technique;
};

class CRecordedOverlay : public ResourceStubs::CStubOverlay
{
public:
    CRecordedOverlay(CCalls& theCalls, std::string theName) : calls(theCalls), name(std::move(theName)) {}
    void Hide() override { calls.push_back("Hide " + name); }
    void Show() override { calls.push_back("Show " + name); }

    CCalls& calls;
    std::string name;
};

/// A camera that keeps where it stands and looks; a move of it is logged
/// with its place in hundredths.
class CRecordedCamera : public CStubCamera
{
public:
    explicit CRecordedCamera(CCalls& theCalls) : calls(theCalls) {}
    TorvaneApi::IViewport* GetViewport() override { return nullptr; }
    void SetPosition(const CVector3& at) override
    {
        calls.push_back("Camera at " + Number(at.x) + " " + Number(at.y) + " " + Number(at.z));
        position = at;
    }
    CVector3 GetPosition() override { return position; }
    void SetDirection(const CVector3& facing) override { direction = facing; }
    CVector3 GetDirection() override { return direction; }

    CCalls& calls;
    CVector3 position;
    CVector3 direction;
};

/// A grass layer logging, as "<material> <operation> <arguments>", what it is set to.
class CRecordedGrassLayer : public TorvaneApi::IGrassLayer
{
public:
    CRecordedGrassLayer(CCalls& theCalls, const std::string& material) : calls(theCalls) { SetName(material); }
    void SetMaterialName(const std::string& name) override { Log("SetMaterialName " + name); }
    void SetMinimumSize(float width, float height) override { Log("SetMinimumSize " + Numbers(width, height)); }
    void SetMaximumSize(float width, float height) override { Log("SetMaximumSize " + Numbers(width, height)); }
    void SetDensity(float density) override { Log("SetDensity " + Numbers(density)); }
    void SetDensityMap(TorvaneApi::ITexture*, TorvaneApi::PAGED_GEOMETRY_CHANNEL_TYPE channel) override
    {
        Log("SetDensityMap texture " + Numbers(channel));
    }
    void SetDensityMap(const std::string& texture, TorvaneApi::PAGED_GEOMETRY_CHANNEL_TYPE channel) override
    {
        Log("SetDensityMap '" + texture + "' " + Numbers(channel));
    }
    void SetDensityMapFilter(TorvaneApi::PAGED_GEOMETRY_FILTER_TYPE filter) override
    {
        Log("SetDensityMapFilter " + Numbers(filter));
    }
    void SetColorMap(TorvaneApi::ITexture*, TorvaneApi::PAGED_GEOMETRY_CHANNEL_TYPE channel) override
    {
        Log("SetColorMap texture " + Numbers(channel));
    }
    void SetColorMap(const std::string& texture, TorvaneApi::PAGED_GEOMETRY_CHANNEL_TYPE channel) override
    {
        Log("SetColorMap '" + texture + "' " + Numbers(channel));
    }
    void SetColorMapFilter(TorvaneApi::PAGED_GEOMETRY_FILTER_TYPE filter) override
    {
        Log("SetColorMapFilter " + Numbers(filter));
    }
    void SetMapBounds(const TorvaneMath::CRectangle& bounds) override { Log("SetMapBounds " + Area(bounds)); }
    void SetRenderTechnique(TorvaneApi::PAGED_GEOMETRY_GRASS_TECHNIQUE_TYPE technique, bool blend) override
    {
        Log("SetRenderTechnique " + Numbers(technique, blend));
    }
    void SetFadeTechnique(TorvaneApi::PAGED_GEOMETRY_FADE_TECHNIQUE_TYPE technique) override
    {
        Log("SetFadeTechnique " + Numbers(technique));
    }
    void SetAnimationEnabled(bool enabled) override { Log("SetAnimationEnabled " + Numbers(enabled)); }
    void SetSwayLength(float length) override { Log("SetSwayLength " + Numbers(length)); }
    void SetSwaySpeed(float speed) override { Log("SetSwaySpeed " + Numbers(speed)); }
    void SetSwayDistribution(float distribution) override { Log("SetSwayDistribution " + Numbers(distribution)); }

    CCalls& calls;

private:
    void Log(const std::string& line) { calls.push_back(GetName() + " " + line); }
};

/// A grass loader logging its layers and its ground.
class CRecordedGrassLoader : public TorvaneApi::IGrassLoader
{
public:
    CRecordedGrassLoader(CCalls& theCalls, const std::string& name) : calls(theCalls) { SetName(name); }
    TorvaneApi::IGrassLayer* AddLayer(const std::string& material) override
    {
        calls.push_back(GetName() + " AddLayer " + material);
        layers.push_back(std::make_unique<CRecordedGrassLayer>(calls, material));
        return layers.back().get();
    }
    std::vector<TorvaneApi::IGrassLayer*> GetLayerList() override
    {
        std::vector<TorvaneApi::IGrassLayer*> list;
        for (auto& layer : layers)
            list.push_back(layer.get());
        return list;
    }
    void SetWindDirection(const CVector3&) override { TestSupport::ThrowUnused("IGrassLoader::SetWindDirection", __LINE__); }
    CVector3 GetWindDirection() override { TestSupport::ThrowUnused("IGrassLoader::GetWindDirection", __LINE__); }
    void SetDensityFactor(float) override { TestSupport::ThrowUnused("IGrassLoader::SetDensityFactor", __LINE__); }
    float GetDensityFactor() override { TestSupport::ThrowUnused("IGrassLoader::GetDensityFactor", __LINE__); }
    void SetHeightFunction(TorvaneApi::PAGED_GEOMETRY_HEIGHT_FUNCTION function) override
    {
        calls.push_back(GetName() + " SetHeightFunction");
        height = function;
    }

    CCalls& calls;
    std::vector<std::unique_ptr<CRecordedGrassLayer>> layers;
    TorvaneApi::PAGED_GEOMETRY_HEIGHT_FUNCTION height = nullptr;
};

/// A tree loader logging its trees ("AddTree <instance> x y z yaw scale") and its ground.
class CRecordedTreeLoader : public TorvaneApi::ITreeLoader2D
{
public:
    CRecordedTreeLoader(CCalls& theCalls, const std::string& name) : calls(theCalls) { SetName(name); }
    void AddTree(TorvaneApi::IMeshInstance* entity, const CVector3& at, const TorvaneMath::CDegree& yaw,
                 float scale) override
    {
        // Yaws print rounded to a thousandth of a degree.
        const float degrees = static_cast<float>(static_cast<int>(yaw.valueDegrees() * 1000.0f + 0.5f)) / 1000.0f;
        calls.push_back(GetName() + " AddTree " + entity->GetName() + " " + Numbers(at.x, at.y, at.z, degrees, scale));
    }
    void DeleteTrees(float, float, float, TorvaneApi::IMeshInstance*) override
    {
        TestSupport::ThrowUnused("ITreeLoader2D::DeleteTrees", __LINE__);
    }
    void SetHeightFunction(TorvaneApi::PAGED_GEOMETRY_HEIGHT_FUNCTION function) override
    {
        calls.push_back(GetName() + " SetHeightFunction");
        height = function;
    }
    std::vector<TorvaneApi::CTreeLoaderTreeInstance> GetTrees() override
    {
        TestSupport::ThrowUnused("ITreeLoader2D::GetTrees", __LINE__);
    }
    void SetColorMap(TorvaneApi::ITexture*, TorvaneApi::PAGED_GEOMETRY_CHANNEL_TYPE channel) override
    {
        calls.push_back(GetName() + " SetColorMap texture " + Numbers(channel));
    }
    void SetColorMap(const std::string& texture, TorvaneApi::PAGED_GEOMETRY_CHANNEL_TYPE channel) override
    {
        calls.push_back(GetName() + " SetColorMap '" + texture + "' " + Numbers(channel));
    }
    void SetColorMapFilter(TorvaneApi::PAGED_GEOMETRY_FILTER_TYPE) override
    {
        TestSupport::ThrowUnused("ITreeLoader2D::SetColorMapFilter", __LINE__);
    }
    void SetMaximumScale(float) override { TestSupport::ThrowUnused("ITreeLoader2D::SetMaximumScale", __LINE__); }
    float GetMaximumScale() override { TestSupport::ThrowUnused("ITreeLoader2D::GetMaximumScale", __LINE__); }
    void SetMinimumScale(float) override { TestSupport::ThrowUnused("ITreeLoader2D::SetMinimumScale", __LINE__); }
    float GetMinimumScale() override { TestSupport::ThrowUnused("ITreeLoader2D::GetMinimumScale", __LINE__); }
    TorvaneMath::CRectangle GetBounds() override { TestSupport::ThrowUnused("ITreeLoader2D::GetBounds", __LINE__); }

    CCalls& calls;
    TorvaneApi::PAGED_GEOMETRY_HEIGHT_FUNCTION height = nullptr;
};

/// A paged geometry logging how it is set up and the wind parameters it is given.
class CRecordedPagedGeometry : public CStubPagedGeometry
{
public:
    CRecordedPagedGeometry(CCalls& theCalls, const std::string& name) : calls(theCalls) { SetName(name); }
    void SetInfinite() override { calls.push_back(GetName() + " SetInfinite"); }
    void AddDetailLevel(TorvaneApi::PAGED_GEOMETRY_DETAIL_LEVEL_TYPE type, float range, float transition,
                        unsigned long cache, unsigned long life) override
    {
        calls.push_back(GetName() + " AddDetailLevel " + Numbers(type, range, transition, cache, life));
    }
    void SetGrassPageLoader(TorvaneApi::IGrassLoader* loader) override
    {
        calls.push_back(GetName() + " SetGrassPageLoader " + loader->GetName());
    }
    void SetTree2DPageLoader(TorvaneApi::ITreeLoader2D* loader) override
    {
        calls.push_back(GetName() + " SetTree2DPageLoader " + loader->GetName());
    }
    void SetCustomParam(const std::string& entity, const std::string& parameter, float value) override
    {
        calls.push_back(GetName() + " SetCustomParam " + entity + " " + parameter + " " + Numbers(value));
    }

    CCalls& calls;
};

/// A node the scene's graphics made, logging the children it adopts.
class CRecordedNode : public LogicFakes::FakeNode
{
public:
    CRecordedNode(CCalls& theCalls, const std::string& name) : FakeNode(name), calls(theCalls) {}
    void AddChildNode(TorvaneApi::INode* child) override { calls.push_back(GetName() + " adopts " + child->GetName()); }

    CCalls& calls;
};

/// The scene's graphics: its lights, materials, mesh instances, the
/// overlays "Weapon/CrossHairOverlay", "Dedaro/LowHealth", "Dedaro/Intro" and "Dedaro/Fade"
/// and those it was asked to make,
/// the main camera and, once `staged` is set, the camera "Camera0"; what it
/// is asked is logged, and a call outside the graphics context is marked.
class CRecordedGraphics : public CStubGraphicsInterface
{
public:
    explicit CRecordedGraphics(CCalls& theCalls)
        : calls(theCalls), crossHair(theCalls, "Weapon/CrossHairOverlay"), lowHealth(theCalls, "Dedaro/LowHealth"),
          intro(theCalls, "Dedaro/Intro"), fade(theCalls, "Dedaro/Fade"), camera(theCalls), staged(theCalls),
          sceneRoot(theCalls, "SceneRoot")
    {
    }
    TorvaneApi::IOverlay* OverlayGet(const std::string& name) override
    {
        Note();
        for (CRecordedOverlay* overlay : {&crossHair, &lowHealth, &intro, &fade})
            if (name == overlay->name)
                return overlay;
        // As the engine's: an overlay made is found by its name afterwards.
        for (const std::unique_ptr<CRecordedOverlay>& made : madeOverlays)
            if (name == made->name)
                return made.get();
        throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "No overlay " + name, "OverlayGet", "test", __LINE__);
    }
    /// An overlay made anew is logged, and so is its showing.
    TorvaneApi::IOverlay* OverlayAdd(const std::string& name) override
    {
        Note();
        calls.push_back("OverlayAdd " + name);
        madeOverlays.push_back(std::make_unique<CRecordedOverlay>(calls, name));
        return madeOverlays.back().get();
    }
    TorvaneApi::ICamera* CameraGet(std::string name) override
    {
        Note();
        if (name == "MainCamera")
            return &camera;
        if (name == "Camera0" && hasStagedCamera)
            return &staged;
        throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "No camera " + name, "CameraGet", "test", __LINE__);
    }
    TorvaneApi::IMaterial* MaterialGet(std::string name) override
    {
        Note();
        const auto found = named.find(name);
        if (found == named.end())
            throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "No material " + name, "MaterialGet", "test", __LINE__);
        return found->second;
    }
    TorvaneApi::CColourValue AmbientLightGet() override
    {
        Note();
        return ambient;
    }
    void AmbientLightSet(TorvaneApi::CColourValue& colour) override
    {
        Note();
        ambient = colour;
    }
    void CompositorEnable(TorvaneApi::IViewport*, std::string name, bool) override
    {
        Note();
        calls.push_back("Compositor " + name);
    }
    std::vector<TorvaneApi::IMeshInstance*> MeshInstanceGetAll() override
    {
        Note();
        return instances;
    }
    std::vector<TorvaneApi::ILight*> LightGetAll() override
    {
        Note();
        return lights;
    }
    std::vector<TorvaneApi::IMaterial*> MaterialGetAll() override
    {
        Note();
        return materials;
    }
    /// No particle system shows a weather.
    std::vector<TorvaneApi::IParticleSystem*> ParticleSystemGetAll() override
    {
        Note();
        return {};
    }
    void AnimationUnregisterMeshInstance(TorvaneApi::IMeshInstance* instance) override
    {
        Note();
        calls.push_back("Unregister " + instance->GetName());
        if (instance->GetName() == refusedAnimation)
            throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "Not animated", "Unregister", "test", __LINE__);
    }
    void NodeRemove(TorvaneApi::INode* node) override
    {
        Note();
        calls.push_back("NodeRemove " + node->GetName());
    }
    /// Every name is free.
    std::string NodeGetUniqueName(std::string name) override
    {
        Note();
        return name;
    }
    TorvaneApi::INode* NodeAdd(std::string name) override
    {
        Note();
        calls.push_back("NodeAdd " + name);
        madeNodes.push_back(std::make_unique<CRecordedNode>(calls, name));
        return madeNodes.back().get();
    }
    /// Only the scene's root.
    TorvaneApi::INode* NodeGet(std::string name) override
    {
        Note();
        if (name != "SceneRoot")
            throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "No node " + name, "NodeGet", "test", __LINE__);
        return &sceneRoot;
    }
    /// No node carries a scene state.
    std::vector<TorvaneApi::INode*> NodeGetAll() override
    {
        Note();
        return {};
    }
    /// The player's lantern: this graphics makes no lights.
    TorvaneApi::ILight* LightAdd(std::string) override { return nullptr; }
    bool HasMeshInstance(std::string name) override
    {
        Note();
        calls.push_back("Has " + name);
        return animated.count(name) != 0;
    }
    TorvaneApi::IMeshInstance* MeshInstanceGet(std::string name) override
    {
        Note();
        return animated.at(name);
    }
    bool AnimationIsMeshInstanceRegistered(TorvaneApi::IMeshInstance*) override
    {
        Note();
        return true;
    }
    /// A paged geometry of a new name ("PagedGeometryAdd <name> <page size> <area>"
    /// and whether it follows the main camera); a name taken is refused with
    /// code 7, and bounds that are not square as the kit refuses them, as
    /// the graphics module does.
    TorvaneApi::IPagedGeometry* PagedGeometryAdd(std::string name, TorvaneApi::ICamera* viewer, short pageSize,
                                                 TorvaneMath::CRectangle bounds) override
    {
        Note();
        calls.push_back("PagedGeometryAdd " + name + " " + Numbers(pageSize) + " " + Area(bounds) +
                        (viewer == &camera ? " MainCamera" : " another camera"));
        if (geometries.count(name) != 0)
            throw Core::CCoreException(7, "Cannot add paged geometry with the supplied name", "PagedGeometryAdd",
                                       "test", __LINE__);
        // The vegetation kit lays pages out over square bounds (or none) only.
        if (bounds != TorvaneMath::CRectangle() && bounds.right - bounds.left != bounds.bottom - bounds.top)
            throw Core::CCoreException(Core::E_INVALID_OPERATION, "Bounds must be square", "PagedGeometryAdd",
                                       "test", __LINE__);
        auto& made = geometries[name];
        made = std::make_unique<CRecordedPagedGeometry>(calls, name);
        return made.get();
    }
    /// Takes the geometry and, as the graphics module does, the loaders made for it.
    void PagedGeometryRemove(std::string name) override
    {
        Note();
        calls.push_back("PagedGeometryRemove " + name);
        if (geometries.erase(name) == 0)
            throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "No paged geometry " + name, "PagedGeometryRemove",
                                       "test", __LINE__);
        for (auto loader = loaderOwners.begin(); loader != loaderOwners.end();)
            if (loader->second == name)
            {
                treeLoaders.erase(loader->first);
                grassLoaders.erase(loader->first);
                loader = loaderOwners.erase(loader);
            }
            else
                ++loader;
    }
    TorvaneApi::ITreeLoader2D* PageLoaderAddTreeLoader2D(std::string name, TorvaneApi::IPagedGeometry* geometry,
                                                         TorvaneMath::CRectangle bounds) override
    {
        Note();
        calls.push_back("PageLoaderAddTreeLoader2D " + name + " " + geometry->GetName() + " " + Area(bounds));
        auto& made = treeLoaders[name];
        made = std::make_unique<CRecordedTreeLoader>(calls, name);
        loaderOwners[name] = geometry->GetName();
        return made.get();
    }
    TorvaneApi::IGrassLoader* PageLoaderAddGrassLoader(std::string name, TorvaneApi::IPagedGeometry* geometry,
                                                       TorvaneMath::CRectangle bounds) override
    {
        Note();
        calls.push_back("PageLoaderAddGrassLoader " + name + " " + geometry->GetName() + " " + Area(bounds));
        auto& made = grassLoaders[name];
        made = std::make_unique<CRecordedGrassLoader>(calls, name);
        loaderOwners[name] = geometry->GetName();
        return made.get();
    }
    /// Takes the loader; one that is not there is refused.
    void PageLoaderRemove(std::string name) override
    {
        Note();
        calls.push_back("PageLoaderRemove " + name);
        if (loaderOwners.erase(name) == 0)
            throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "No page loader " + name, "PageLoaderRemove", "test",
                                       __LINE__);
        treeLoaders.erase(name);
        grassLoaders.erase(name);
    }

    /// Marks a call that came outside the context (its section, which the
    /// context enters, not held).
    void Note()
    {
        if (!GetCriticalSection()->IsOwnedByCurrentThread())
            calls.push_back("(outside the graphics context)");
    }

    CCalls& calls;
    CRecordedOverlay crossHair;
    CRecordedOverlay lowHealth;
    CRecordedOverlay intro;
    CRecordedOverlay fade;
    std::vector<std::unique_ptr<CRecordedOverlay>> madeOverlays;   ///< OverlayAdd's
    CRecordedCamera camera;
    CRecordedCamera staged;            ///< "Camera0"
    bool hasStagedCamera = false;
    TorvaneApi::CColourValue ambient;
    std::map<std::string, TorvaneApi::IMaterial*> named;                  ///< MaterialGet's
    std::map<std::string, TorvaneApi::IMeshInstance*> animated;           ///< registered for animation
    std::vector<TorvaneApi::ILight*> lights;
    std::vector<TorvaneApi::IMaterial*> materials;
    std::vector<TorvaneApi::IMeshInstance*> instances;
    std::string refusedAnimation;
    std::map<std::string, std::unique_ptr<CRecordedPagedGeometry>> geometries;   ///< the paged vegetation by name
    std::map<std::string, std::unique_ptr<CRecordedTreeLoader>> treeLoaders;
    std::map<std::string, std::unique_ptr<CRecordedGrassLoader>> grassLoaders;
    std::map<std::string, std::string> loaderOwners;                             ///< loader name: its geometry's
    CRecordedNode sceneRoot;
    std::vector<std::unique_ptr<CRecordedNode>> madeNodes;   ///< NodeAdd's, in order
};

}

#endif
