// The typed component interfaces: each is a component, a component made in
// one library casts to its typed interface in another, and the compound
// value kinds hand out views of their value rather than copies.

#include "tests/logic/componentcast/ComponentCastMaker.h"
#include "tests/support/BuildTree.h"
#include "tests/support/graphics/StubCamera.h"

#include <TorvaneApi/ComponentsGUI.h>
#include <TorvaneApi/ComponentsPhysics.h>
#include <TorvaneApi/ComponentsResources.h>
#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/ComponentsSound.h>
#include <TorvaneApi/ComponentsValues.h>
#include "platform/core/os/DynamicLibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

namespace
{

using namespace TorvaneApi;

// Answers at compile time whether each type in the pack derives from the component interface. The
// trait needs complete types, so a forward declaration in a header is not enough to pass.
template <class... Interfaces>
constexpr bool AllAreComponents()
{
    // The fold joins the answers with &&, so one interface that is no component makes the whole
    // result false. An empty pack would give true.
    return (std::is_base_of_v<IComponent, Interfaces> && ...);
}

// Scripts reach every typed object through the plain component class and a
// cast, so an interface that is not a component cannot be reached at all.
static_assert(AllAreComponents<IComponentAnimation, IComponentAnimationCollection, IComponentAnimationState,
                               IComponentBillboard, IComponentBillboardChain, IComponentBillboardChainElement,
                               IComponentBillboardSet, IComponentBone, IComponentCamera, IComponentLight,
                               IComponentManualObject, IComponentMeshInstance, IComponentNode,
                               IComponentPagedGeometry, IComponentParticleAffector, IComponentParticleEmitter,
                               IComponentParticleSystem, IComponentPath, IComponentPathFlow,
                               IComponentRenderableLine, IComponentRibbonTrail, IComponentSkeletonInstance,
                               IComponentStaticGeometry, IComponentSubmeshInstance, IComponentTagPoint,
                               IComponentTerrain, IComponentTerrainBrush>());
// The lists are split into groups because the fold yields a single bool: a failed assertion points
// to its group, not to the interface at fault. A new interface is checked once its name is added
// to one of them.
static_assert(AllAreComponents<IComponentCompositor, IComponentFont, IComponentGPUProgram, IComponentImage,
                               IComponentMaterial, IComponentOverlay, IComponentOverlayPanelElement,
                               IComponentOverlayTextAreaElement, IComponentPass, IComponentRenderTexture,
                               IComponentRenderWindow, IComponentTechnique, IComponentTexture,
                               IComponentTextureUnitState, IComponentViewport>());
static_assert(AllAreComponents<IComponentCollisionGroup, IComponentDynamicShape, IComponentForce, IComponentJoint,
                               IComponentPhysicsMaterial, IComponentRagdoll, IComponentRay, IComponentStaticShape,
                               IComponentTrigger, IComponentTriggeredArea, IComponentVehicle,
                               IComponentVehicleEngine, IComponentVehicleWheel, IComponentWorld>());
static_assert(AllAreComponents<IComponentSoundBuffer, IComponentSoundEffect, IComponentSoundEffectSlot,
                               IComponentSoundFilter, IComponentSoundListener, IComponentSoundSource,
                               IComponentSoundStream>());
static_assert(AllAreComponents<IComponentBool, IComponentInteger, IComponentFloat, IComponentString,
                               IComponentVector2, IComponentVector3, IComponentVector4, IComponentMatrix3,
                               IComponentMatrix4, IComponentQuaternion, IComponentRadian, IComponentDegree>());
static_assert(AllAreComponents<IComponentGUIButton, IComponentGUICheckButton, IComponentGUIFrameWindow,
                               IComponentGUIEditbox, IComponentGUICombobox, IComponentGUIListbox,
                               IComponentGUIMultilineEditbox, IComponentGUIPopupMenu, IComponentGUIProgressBar,
                               IComponentGUIRadioButton, IComponentGUIScrollablePane, IComponentGUISheet,
                               IComponentGUISlider, IComponentGUISpinner, IComponentGUITabButton,
                               IComponentGUITabControl>());

TEST(ComponentInterfaces, AComponentFromAnotherLibraryCastsToItsTypedInterface)
{
    // Declared first so that it is destroyed last: locals go in reverse order, here the component,
    // then the camera it watches, then the library.
    Core::Os::CDynamicLibrary library;
    ASSERT_TRUE(library.Load(TestSupport::ProgramFolder() + "/libComponentCastMaker.so")) << library.GetError();
    // The lookup uses the plain, unmangled name, and the cast checks nothing, so the function
    // pointer type must match the exported function's real signature.
    const auto make = reinterpret_cast<MakeCameraComponentFunction>(library.GetSymbol("MakeCameraComponent"));
    ASSERT_NE(make, nullptr) << library.GetError();

    // A camera of its own: the component watches its object for its end.
    CStubCamera stubCamera;
    // The same interface pointer is handed to the maker and compared below, so the check is about
    // identity, not equal content.
    ICamera* const camera = &stubCamera;
    // Freed before its library goes: its destructor is that library's code.
    const std::unique_ptr<IComponent> component(make(camera));

    // The cast relies on both libraries agreeing on the type information of the interface. If each
    // side kept its own distinct copy, the cast could give null although the object is of the
    // right type.
    const auto* typed = dynamic_cast<IComponentCamera*>(component.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->GetComponentObject(), camera);
    // The opposite case: a camera component must not pass for a light, which shows that the cast
    // looks at the real type.
    EXPECT_EQ(dynamic_cast<IComponentLight*>(component.get()), nullptr);
}

/// The smallest vector component: the interface is complete but for a kind.
class VectorComponent : public IComponentVector3
{
public:
    // Nothing is overridden, so the test below exercises the getter and setter that the interface
    // itself brings.
    VectorComponent() : IComponentVector3("Vector", nullptr, "Vector3", nullptr) {}
};

TEST(ComponentInterfaces, AVectorComponentHandsOutAViewOfItsValue)
{
    VectorComponent component;
    // A non-const reference cannot bind to a temporary, so a getter returning a copy would not
    // even compile here.
    TorvaneMath::CVector3& view = component.GetComponentObject();

    // Writing through the view must show in a fresh call of the getter. 5.0 is exact in a float,
    // so plain equality is fine.
    view.x = 5.0f;
    EXPECT_EQ(component.GetComponentObject().x, 5.0f);

    // The setter must assign into the storage the view already refers to. If it swapped in another
    // object, the view taken earlier would not read 1, 2, 3.
    component.SetComponentObject(TorvaneMath::CVector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(view, TorvaneMath::CVector3(1.0f, 2.0f, 3.0f));
}

}
