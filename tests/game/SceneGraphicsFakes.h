#ifndef TESTS_GAME_SCENEGRAPHICSFAKES_H
#define TESTS_GAME_SCENEGRAPHICSFAKES_H

// The graphics a scene actor's set-up works on, recording into one log what
// it is asked: mesh instances of named meshes (their tints and materials),
// lights, materials and their passes, overlays and cameras. A scene's
// set-up test reads its order from the log; a call outside the graphics
// context is marked in it.

#include "tests/support/LogicFakes.h"
#include "tests/support/StubGraphicsInterface.h"
#include "tests/support/graphics/ResourceStubs.h"
#include "tests/support/graphics/StubBareMeshInstance.h"
#include "tests/support/graphics/StubCamera.h"
#include "tests/support/graphics/StubLight.h"
#include "tests/support/graphics/StubMesh.h"
#include "tests/support/graphics/StubSubmeshInstance.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneMath/Vector3.h>
#include <TorvaneMath/Vector4.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SceneGraphicsFakes
{

using TorvaneMath::CVector3;

/// Everything the set-up does, in order.
using CCalls = std::vector<std::string>;

inline std::string Number(float value) { return std::to_string(static_cast<int>(value * 100.0f)); }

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
    LogicFakes::FakeNode node;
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

/// The scene's graphics: its lights, materials, mesh instances, the
/// overlays "Weapon/CrossHairOverlay", "Dedaro/LowHealth" and "Dedaro/Intro",
/// the main camera and, once `staged` is set, the camera "Camera0"; what it
/// is asked is logged, and a call outside the graphics context is marked.
class CRecordedGraphics : public CStubGraphicsInterface
{
public:
    explicit CRecordedGraphics(CCalls& theCalls)
        : calls(theCalls), crossHair(theCalls, "Weapon/CrossHairOverlay"), lowHealth(theCalls, "Dedaro/LowHealth"),
          intro(theCalls, "Dedaro/Intro"), camera(theCalls), staged(theCalls)
    {
    }
    TorvaneApi::IOverlay* OverlayGet(const std::string& name) override
    {
        Note();
        for (CRecordedOverlay* overlay : {&crossHair, &lowHealth, &intro})
            if (name == overlay->name)
                return overlay;
        throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "No overlay " + name, "OverlayGet", "test", __LINE__);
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
};

}

#endif
