/*
 * Stands in for the graphics API in tests that run a module without a renderer. Its operations
 * form two groups: a small one near the top that locks, does nothing or answers empty, and a large
 * one whose bodies call ThrowUnused with the operation's name and __LINE__. EnterContext,
 * LeaveContext and GetCriticalSection work on one shared section, so code that locks either way
 * excludes the other. Nothing else is stored, so an object added through a double is found again
 * only if the double overrides the look-up too.
 */
#ifndef TESTSUPPORT_STUBGRAPHICSINTERFACE_H
#define TESTSUPPORT_STUBGRAPHICSINTERFACE_H

// A graphics module's API object that holds a render section, answers the
// removals, listings and node look-ups modules call on their own neutrally
// (null, nothing, empty) and every other operation with code 4, so a test
// double overrides only what its test uses.

#include "tests/support/ThrowUnused.h"

#include <Core/os/CriticalSection.h>
#include <TorvaneApi/Graphics.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

// Meant as a base class. A double that overrides one overload hides the other overloads of that
// name for calls made through the double's own type, while calls through
// TorvaneApi::IGraphicsInterface still reach them. The throwing bodies have no return statement
// even where a value is declared, so they depend on ThrowUnused not coming back: running off the
// end of a value-returning function is undefined behaviour in C++.
class CStubGraphicsInterface : public TorvaneApi::IGraphicsInterface
{
public:
    // Each call needs a matching LeaveContext. Code between the two may reach a throwing
    // operation, and the exception then skips a plain LeaveContext call and leaves the section
    // held, so another thread that enters afterwards would wait. A guard object that leaves in its
    // destructor avoids this.
    void EnterContext() override { section.Enter(); }
    // Passes straight to the section without checking that it was entered, so the caller must have
    // called EnterContext, or entered the section through GetCriticalSection, before.
    void LeaveContext() override { section.Leave(); }
    // Points at the member itself, not at a copy, so locking through the pointer and through
    // EnterContext is the same lock. The stub keeps ownership: the pointer must not be deleted and
    // is valid only while the stub lives. CStubGUIInterface answers null at this place, so code
    // that tolerates one stub may not work with the other.
    Core::Os::CCriticalSection* GetCriticalSection() override { return &section; }
    // Releasing an object by pointer is accepted silently, also for null, because a module often
    // does it while being torn down. Destructors are noexcept by default, so an exception that
    // escaped from one of them would end the whole test program through std::terminate instead of
    // failing a single test.
    void ParticleSystemRemove(TorvaneApi::IParticleSystem*) override {}
    // Only the pointer form is silent. CameraRemove with a name and CameraRemoveAll are in the
    // throwing group, and so is CameraAdd, so a camera pointer that arrives here came from a
    // double or is null.
    void CameraRemove(TorvaneApi::ICamera*) override {}
    // A double that hands out lights from LightAdd and owns them must override this as well, or
    // its lights are never released or counted when the module gives them back.
    void LightRemove(TorvaneApi::ILight*) override {}
    // The one Add operation in this class that does not throw. The module gets null for any name,
    // so a test whose module goes on to use the node needs a double that returns one.
    TorvaneApi::INode* NodeAdd(std::string) override { return nullptr; }
    // Overload resolution decides whether the call is silent. NodeRemove(node) and
    // NodeRemove(nullptr) choose this pointer form and do nothing, while NodeRemove("a") can only
    // convert to std::string and reaches the throwing form further down. The null that NodeAdd
    // returns can therefore be handed back here without harm.
    void NodeRemove(TorvaneApi::INode*) override {}
    // Null means the name was not found, also right after NodeAdd with the same name. The related
    // question HasNode throws instead, so a module that checks for nodes runs on the bare stub
    // only if it asks through NodeGet.
    TorvaneApi::INode* NodeGet(std::string) override { return nullptr; }
    // MeshInstanceAdd throws, so on the bare stub this sees null or a pointer the test made
    // itself. The argument is neither read nor deleted, and an object on the test's stack can be
    // passed.
    void MeshInstanceRemove(TorvaneApi::IMeshInstance*) override {}
    void BillboardSetRemove(TorvaneApi::IBillboardSet*) override {}
    // RibbonTrailRemove and BillboardChainRemove follow the same split as the other releases:
    // silent by pointer, throwing by name. A double that overrides just one form should bring the
    // other back with a using declaration if the test calls it on the double's own type.
    void RibbonTrailRemove(TorvaneApi::IRibbonTrail*) override {}
    void BillboardChainRemove(TorvaneApi::IBillboardChain*) override {}
    // The callback is dropped, so it is never run and its pointer is not kept after the call. A
    // test that wants to drive frames must override this, keep the pointer and run the callback
    // itself; the number is the key FrameCallbackRemove later receives.
    void FrameCallbackAdd(int, Core::ICallback*) override {}
    // Accepts any number, including one that was never added or was removed already, so a module
    // may unregister twice.
    void FrameCallbackRemove(int) override {}
    // An empty vector makes a loop over the result run zero times, so a module that scans for
    // existing objects sees a scene without particle systems. The vector is a fresh value and the
    // caller may change it freely.
    std::vector<TorvaneApi::IParticleSystem*> ParticleSystemGetAll() override { return {}; }
    // Stays empty even when a double creates mesh instances, as this class has no list behind it.
    // A double whose module should find its instances again overrides both MeshInstanceAdd and
    // this listing. MeshGetAll, which differs by one word, throws.
    std::vector<TorvaneApi::IMeshInstance*> MeshInstanceGetAll() override { return {}; }

    // Every other operation answers code 4 "Not yet implemented", so a test
    // that reaches one its double did not plan for fails loudly.
    void Log(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::Log", __LINE__); }

    // Throwing is preferred to a null queue here, because null could be dereferenced or quietly
    // skipped far from the call. The exception stops the module at the exact operation it used. A
    // module that catches exceptions around this call can still hide the failure from the test.
    TorvaneApi::IRenderQueue* GetRenderQueue() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GetRenderQueue", __LINE__); }

    // The string gives the interface's name for the operation, not the name of a double, so the
    // message reads the same for every class derived from this stub.
    TorvaneApi::ITriggeredArea* TriggeredAreaAdd(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TriggeredAreaAdd", __LINE__); }
    TorvaneApi::ITriggeredArea* TriggeredAreaGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TriggeredAreaGet", __LINE__); }
    // Both overloads of TriggeredAreaRemove pass the same name to ThrowUnused, and only the
    // __LINE__ value tells which one was reached. The stubs should therefore stay on lines of
    // their own; two overloads joined on one line would give identical reports. Unlike the
    // releases at the top, the pointer form throws as well.
    void TriggeredAreaRemove(TorvaneApi::ITriggeredArea*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TriggeredAreaRemove", __LINE__); }
    void TriggeredAreaRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TriggeredAreaRemove", __LINE__); }
    void TriggeredAreaRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TriggeredAreaRemoveAll", __LINE__); }
    // Does not answer false, since false would send a module into its create branch as if the area
    // were known to be missing. With the exception a test has to state which case it means by
    // overriding the query.
    bool HasTriggeredArea(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HasTriggeredArea", __LINE__); }
    // Throws although the listings of particle systems and mesh instances answer empty, so a
    // module that lists areas needs a double even when there are none; returning {} is then
    // enough.
    std::vector<TorvaneApi::ITriggeredArea*> TriggeredAreaGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TriggeredAreaGetAll", __LINE__); }

    // Takes the window and the camera by pointer, and neither can be had from the bare stub:
    // RenderWindowGetMain, RenderWindowGet and CameraAdd throw too. A test of HDR set-up has to
    // override those as well, or pass pointers of its own.
    void HdrCreate(TorvaneApi::IRenderWindow*, TorvaneApi::ICamera*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrCreate", __LINE__); }
    void HdrDestroy() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrDestroy", __LINE__); }
    // Throws even after HdrCreate is overridden, because no state links the two. A double that
    // supports creation keeps one flag, sets it in HdrCreate, clears it in HdrDestroy and returns
    // it here.
    bool HdrIsCreated() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrIsCreated", __LINE__); }
    void HdrEnable(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrEnable", __LINE__); }
    // The HDR settings come as setter and getter pairs that share nothing here. A double that
    // overrides only the setter lets the module write the value, and the getter still throws when
    // the module reads it back, so the pair is best overridden together over one field.
    void HdrSetToneMapper(TorvaneApi::HDR_TONE_MAPPER) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrSetToneMapper", __LINE__); }
    TorvaneApi::HDR_TONE_MAPPER HdrGetToneMapper() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrGetToneMapper", __LINE__); }
    void HdrSetGlareType(TorvaneApi::HDR_GLARE_TYPE) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrSetGlareType", __LINE__); }
    TorvaneApi::HDR_GLARE_TYPE HdrGetGlareType() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrGetGlareType", __LINE__); }
    void HdrSetStarType(TorvaneApi::HDR_STAR_TYPE) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrSetStarType", __LINE__); }
    TorvaneApi::HDR_STAR_TYPE HdrGetStarType() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrGetStarType", __LINE__); }
    // The count is a short, so a double that records it sees the value after conversion: on
    // platforms with a 16-bit short an int of 65537 passed by the caller arrives as 1.
    void HdrSetStarPasses(short) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrSetStarPasses", __LINE__); }
    short HdrGetStarPasses() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrGetStarPasses", __LINE__); }
    void HdrSetGlarePasses(short) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrSetGlarePasses", __LINE__); }
    short HdrGetGlarePasses() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrGetGlarePasses", __LINE__); }
    void HdrSetAutoKeying(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrSetAutoKeying", __LINE__); }
    bool HdrGetAutoKeying() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrGetAutoKeying", __LINE__); }
    void HdrSetKey(float) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrSetKey", __LINE__); }
    float HdrGetKey() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrGetKey", __LINE__); }
    // The spelling, without an n before the c, is part of the signature. Writing it differently
    // here or in a double would declare a new method, which the override keyword turns into a
    // compile error.
    void HdrSetLuminaceAdaptation(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrSetLuminaceAdaptation", __LINE__); }
    bool HdrGetLuminaceAdaptation() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrGetLuminaceAdaptation", __LINE__); }
    // The scale, the two strengths and the key are separate float values with setters and getters
    // of their own. No range is checked before the throw, so a test that cares about limits has to
    // check them in its double.
    void HdrSetAdaptationScale(float) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrSetAdaptationScale", __LINE__); }
    float HdrGetAdaptationScale() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrGetAdaptationScale", __LINE__); }
    void HdrSetGlareStrength(float) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrSetGlareStrength", __LINE__); }
    float HdrGetGlareStrength() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrGetGlareStrength", __LINE__); }
    void HdrSetStarStrength(float) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrSetStarStrength", __LINE__); }
    float HdrGetStarStrength() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HdrGetStarStrength", __LINE__); }

    // ImageAdd exists with a name and without one, and the number of arguments picks the overload.
    // A module that uses both forms needs both overridden, since the overload a double leaves out
    // still throws when called through the interface.
    TorvaneApi::IImage* ImageAdd(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ImageAdd", __LINE__); }
    TorvaneApi::IImage* ImageAdd() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ImageAdd", __LINE__); }
    // Throws instead of returning null, unlike NodeGet. A test for the case that an image is
    // absent must override this to return null explicitly.
    TorvaneApi::IImage* ImageGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ImageGet", __LINE__); }
    void ImageRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ImageRemove", __LINE__); }
    void ImageRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ImageRemoveAll", __LINE__); }

    // The three strings have the same type, so the compiler does not notice when two of them are
    // swapped. A double that records this call should keep all three in the order received, so
    // that the test can compare them.
    TorvaneApi::IMovableText* MovableTextAdd(std::string, std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MovableTextAdd", __LINE__); }
    // Releasing a text by pointer throws, unlike releasing a node or a light. A module that does
    // so in its destructor needs this overridden, as an exception that leaves a noexcept
    // destructor ends the program.
    void MovableTextRemove(TorvaneApi::IMovableText*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MovableTextRemove", __LINE__); }
    void MovableTextRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MovableTextRemove", __LINE__); }
    void MovableTextRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MovableTextRemoveAll", __LINE__); }
    TorvaneApi::IMovableText* MovableTextGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MovableTextGet", __LINE__); }
    // The text comes by pointer but the node by name, so a double that follows attachments needs a
    // map from node names to nodes. There is no form that takes the text's name.
    void MovableTextAttachToNode(TorvaneApi::IMovableText*, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MovableTextAttachToNode", __LINE__); }

    // The two vectors are non-const references, so the caller must pass named variables; a
    // temporary such as CVector2() does not bind. An override may change the caller's vectors,
    // while this body leaves them as they were.
    TorvaneApi::ITerrain* TerrainAdd(std::string, TorvaneMath::CVector2&, std::string, TorvaneMath::CVector3&, TorvaneApi::INode*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TerrainAdd", __LINE__); }
    TorvaneApi::ITerrain* TerrainGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TerrainGet", __LINE__); }
    void TerrainRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TerrainRemove", __LINE__); }
    void TerrainRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TerrainRemoveAll", __LINE__); }
    // The second argument selects the overload. A literal or std::string picks this one, while an
    // IImage pointer or a plain nullptr picks the next, because a pointer conversion ranks above
    // building a string.
    TorvaneApi::ITerrainBrush* TerrainAddBrush(std::string, std::string, short, short) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TerrainAddBrush", __LINE__); }
    TorvaneApi::ITerrainBrush* TerrainAddBrush(std::string, TorvaneApi::IImage*, short, short) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TerrainAddBrush", __LINE__); }
    // Brushes can be released by pointer, by name or all together, and each way throws. A double
    // that owns brushes has to cover the ways its module uses, or the brush outlives the module's
    // release.
    void TerrainRemoveBrush(TorvaneApi::ITerrainBrush*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TerrainRemoveBrush", __LINE__); }
    void TerrainRemoveBrush(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TerrainRemoveBrush", __LINE__); }
    void TerrainRemoveAllBrushes() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TerrainRemoveAllBrushes", __LINE__); }
    TorvaneApi::ITerrainBrush* TerrainGetBrush(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TerrainGetBrush", __LINE__); }
    // Asks about brushes although its name lacks the Terrain prefix of the operations around it. A
    // double that answers it should look in the same place as TerrainGetBrush, so that true here
    // goes with a non-null brush there.
    bool HasBrush(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HasBrush", __LINE__); }
    bool HasTerrain(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HasTerrain", __LINE__); }
    // The rectangle is taken by value, so a temporary can be passed and later changes by the
    // caller do not reach a double that kept it. The camera is a raw pointer, and a double that
    // stores it relies on the test to keep the camera alive.
    TorvaneApi::IPagedGeometry* PagedGeometryAdd(std::string, TorvaneApi::ICamera*, short, TorvaneMath::CRectangle) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PagedGeometryAdd", __LINE__); }
    void PagedGeometryRemove(TorvaneApi::IPagedGeometry*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PagedGeometryRemove", __LINE__); }
    void PagedGeometryRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PagedGeometryRemove", __LINE__); }
    void PagedGeometryRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PagedGeometryRemoveAll", __LINE__); }
    TorvaneApi::IPagedGeometry* PagedGeometryGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PagedGeometryGet", __LINE__); }
    // Grass, 2D tree and 3D tree loaders are added through three operations with the same
    // parameters and different result types. The types are exact, so a double cannot serve all of
    // them with one override and needs one for each kind its module adds.
    TorvaneApi::IGrassLoader* PageLoaderAddGrassLoader(std::string, TorvaneApi::IPagedGeometry*, TorvaneMath::CRectangle) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PageLoaderAddGrassLoader", __LINE__); }
    TorvaneApi::ITreeLoader2D* PageLoaderAddTreeLoader2D(std::string, TorvaneApi::IPagedGeometry*, TorvaneMath::CRectangle) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PageLoaderAddTreeLoader2D", __LINE__); }
    TorvaneApi::ITreeLoader3D* PageLoaderAddTreeLoader3D(std::string, TorvaneApi::IPagedGeometry*, TorvaneMath::CRectangle) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PageLoaderAddTreeLoader3D", __LINE__); }
    // Removal goes by name alone and does not say which kind of loader is meant. A double that
    // keeps the three kinds in separate maps has to search each of them here.
    void PageLoaderRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PageLoaderRemove", __LINE__); }
    void PageLoaderRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PageLoaderRemoveAll", __LINE__); }
    // The look-ups are split by kind, as the adds are. A name that belongs to a 2D tree loader is
    // asked for through PageLoaderGetTreeLoader2D, and this class gives no operation that finds a
    // loader of unknown kind.
    TorvaneApi::IGrassLoader* PageLoaderGetGrassLoader(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PageLoaderGetGrassLoader", __LINE__); }
    TorvaneApi::ITreeLoader2D* PageLoaderGetTreeLoader2D(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PageLoaderGetTreeLoader2D", __LINE__); }
    TorvaneApi::ITreeLoader3D* PageLoaderGetTreeLoader3D(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PageLoaderGetTreeLoader3D", __LINE__); }

    // A module that only wants to know whether a render system exists still fails here. A double
    // for the case without one returns null from this operation and {} from RenderSystemGetAll, so
    // that both agree.
    TorvaneApi::IRenderSystem* RenderSystemGet() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RenderSystemGet", __LINE__); }
    std::vector<TorvaneApi::IRenderSystem*> RenderSystemGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RenderSystemGetAll", __LINE__); }

    // The Ex family is separate from the plain particle systems: a double that overrides
    // ParticleSystemAdd changes nothing here. The result types differ too, so a pointer from one
    // family does not fit the other's operations.
    TorvaneApi::IParticleSystemEx* ParticleSystemExAdd(std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleSystemExAdd", __LINE__); }
    // Throws, while ParticleSystemRemove with a pointer is silent. A module that moves from plain
    // to Ex systems thus meets an exception in its clean-up that it did not have before, until the
    // double covers it.
    void ParticleSystemExRemove(TorvaneApi::IParticleSystemEx*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleSystemExRemove", __LINE__); }
    void ParticleSystemExRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleSystemExRemove", __LINE__); }
    TorvaneApi::IParticleSystemEx* ParticleSystemExGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleSystemExGet", __LINE__); }
    void ParticleSystemExRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleSystemExRemoveAll", __LINE__); }
    std::vector<TorvaneApi::IParticleSystemEx*> ParticleSystemExGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleSystemExGetAll", __LINE__); }
    TorvaneApi::IParticleSystem* ParticleSystemAdd(std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleSystemAdd", __LINE__); }
    // The by-name counterpart of the silent pointer release. In a double, an override of only one
    // ParticleSystemRemove hides the other for calls on the double's type, and a literal argument
    // then fails to compile instead of reaching this body.
    void ParticleSystemRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleSystemRemove", __LINE__); }
    void ParticleSystemRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleSystemRemoveAll", __LINE__); }
    TorvaneApi::IParticleSystem* ParticleSystemGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleSystemGet", __LINE__); }
    // ParticleSystemAttachToNode("smoke", "root") picks this form, as a literal converts to
    // std::string but not to a system pointer. With a pointer as first argument the next overload
    // is chosen. The node is given by name in both.
    void ParticleSystemAttachToNode(std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleSystemAttachToNode", __LINE__); }
    void ParticleSystemAttachToNode(TorvaneApi::IParticleSystem*, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleSystemAttachToNode", __LINE__); }
    // Registers an existing system under a name, whereas ParticleSystemCreateTemplate makes a new
    // one and returns it. A double that supports both should let ParticleSystemGetTemplate and
    // ParticleSystemGetAllTemplates find the results of either.
    void ParticleSystemAddTemplate(std::string, TorvaneApi::IParticleSystem*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleSystemAddTemplate", __LINE__); }
    TorvaneApi::IParticleSystem* ParticleSystemCreateTemplate(std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleSystemCreateTemplate", __LINE__); }
    TorvaneApi::IParticleSystem* ParticleSystemGetTemplate(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleSystemGetTemplate", __LINE__); }
    void ParticleSystemRemoveTemplate(TorvaneApi::IParticleSystem*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleSystemRemoveTemplate", __LINE__); }
    void ParticleSystemRemoveTemplate(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleSystemRemoveTemplate", __LINE__); }
    void ParticleSystemRemoveAllTemplates() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleSystemRemoveAllTemplates", __LINE__); }
    // The three type listings return strings by value. None of them answers an empty list on its
    // own, so code that fills a choice of emitters, affectors or renderers needs a double even if
    // the list does not matter to the test.
    std::vector<std::string> ParticleEmitterGetTypes() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleEmitterGetTypes", __LINE__); }
    std::vector<std::string> ParticleAffectorGetTypes() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleAffectorGetTypes", __LINE__); }
    std::vector<std::string> ParticleRendererGetTypes() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleRendererGetTypes", __LINE__); }
    // Manual objects are fully in the throwing group, from creation to release by pointer and the
    // listing further down. A module that builds one needs a double for the add and for whichever
    // release it uses.
    TorvaneApi::IManualObject* ManualObjectAdd(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ManualObjectAdd", __LINE__); }
    TorvaneApi::IManualObject* ManualObjectGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ManualObjectGet", __LINE__); }
    void ManualObjectRemove(TorvaneApi::IManualObject*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ManualObjectRemove", __LINE__); }
    void ManualObjectRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ManualObjectRemove", __LINE__); }
    void ManualObjectRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ManualObjectRemoveAll", __LINE__); }
    // The last argument is an enumeration, so an int does not convert to it and a swapped or
    // missing operation type is caught when compiling. The two strings before it are
    // interchangeable to the compiler.
    TorvaneApi::IRenderableLine* RenderableLineAdd(std::string, std::string, TorvaneApi::RENDER_OPERATION_TYPE) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RenderableLineAdd", __LINE__); }
    TorvaneApi::IRenderableLine* RenderableLineGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RenderableLineGet", __LINE__); }
    // Returns a bool, unlike the other by-name releases near it, so an override must declare bool
    // as well; void would not compile. There is no release by pointer for lines.
    bool RenderableLineRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RenderableLineRemove", __LINE__); }
    void RenderableLineRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RenderableLineRemoveAll", __LINE__); }
    void RenderableLineAttachToNode(std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RenderableLineAttachToNode", __LINE__); }
    void RenderableLineAttachToNode(TorvaneApi::IRenderableLine*, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RenderableLineAttachToNode", __LINE__); }
    // CameraAdd throws where NodeAdd answers null, so a module that creates a node and then a
    // camera gets past the first call and stops at this one. A double for such a module usually
    // has to start with the camera.
    TorvaneApi::ICamera* CameraAdd(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CameraAdd", __LINE__); }
    void CameraRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CameraRemove", __LINE__); }
    void CameraRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CameraRemoveAll", __LINE__); }
    TorvaneApi::ICamera* CameraGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CameraGet", __LINE__); }
    // Like the other attach operations that have two forms, this one takes the object by name or
    // by pointer and the node by name. A call with a null camera pointer still selects the pointer
    // overload and throws, so null gets no special treatment.
    void CameraAttachToNode(std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CameraAttachToNode", __LINE__); }
    void CameraAttachToNode(TorvaneApi::ICamera*, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CameraAttachToNode", __LINE__); }
    TorvaneApi::IProjector* ProjectorAdd(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ProjectorAdd", __LINE__); }
    // Projectors do not share the silent pointer release that cameras have. Code that treats both
    // alike in its clean-up therefore passes the camera and fails at the projector.
    void ProjectorRemove(TorvaneApi::IProjector*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ProjectorRemove", __LINE__); }
    void ProjectorRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ProjectorRemove", __LINE__); }
    void ProjectorRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ProjectorRemoveAll", __LINE__); }
    TorvaneApi::IProjector* ProjectorGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ProjectorGet", __LINE__); }
    // Throws, so the silent LightRemove at the top sees real lights only from a double. The double
    // may return the address of a member, because LightRemove neither reads nor deletes what it
    // gets.
    TorvaneApi::ILight* LightAdd(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::LightAdd", __LINE__); }
    void LightRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::LightRemove", __LINE__); }
    void LightRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::LightRemoveAll", __LINE__); }
    // A look-up for a light throws, while the look-up for a node returns null. A module that
    // searches before it creates therefore needs LightGet overridden to return null before its
    // call to LightAdd can be tested.
    TorvaneApi::ILight* LightGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::LightGet", __LINE__); }
    void LightAttachToNode(std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::LightAttachToNode", __LINE__); }
    void LightAttachToNode(TorvaneApi::ILight*, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::LightAttachToNode", __LINE__); }
    // Takes two names and throws, although NodeAdd with one name answers null. A double that
    // creates nodes should override both, or a module that builds a small tree stops at its first
    // child.
    TorvaneApi::INode* NodeAddAsChild(std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::NodeAddAsChild", __LINE__); }
    // Reached by name only; the pointer form above is silent. A module that keeps names instead of
    // pointers thus needs a double for its clean-up, and the same holds for NodeRemoveAll.
    void NodeRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::NodeRemove", __LINE__); }
    void NodeRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::NodeRemoveAll", __LINE__); }
    // A double that returns an instance from here may rely on the silent MeshInstanceRemove for
    // the release, and has to extend MeshInstanceGetAll itself if the module looks for the
    // instance in the listing.
    TorvaneApi::IMeshInstance* MeshInstanceAdd(std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshInstanceAdd", __LINE__); }
    void MeshInstanceRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshInstanceRemove", __LINE__); }
    void MeshInstanceRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshInstanceRemoveAll", __LINE__); }
    TorvaneApi::IMeshInstance* MeshInstanceGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshInstanceGet", __LINE__); }
    // The first argument names the instance and the second the node. Swapping them compiles, as
    // both are strings, so a double that records the pair should check the order.
    void MeshInstanceAttachToNode(std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshInstanceAttachToNode", __LINE__); }
    void MeshInstanceAttachToNode(TorvaneApi::IMeshInstance*, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshInstanceAttachToNode", __LINE__); }

    // Names a mesh, not an instance of one, and returns nothing, so a test can only see this call
    // by overriding it and noting the name.
    void MeshGenerateTangents(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshGenerateTangents", __LINE__); }

    // Billboard sets can be created only through a double, yet BillboardSetRemove with a pointer
    // is silent. A module whose creation failed can thus still run its release with null.
    TorvaneApi::IBillboardSet* BillboardSetAdd(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::BillboardSetAdd", __LINE__); }
    void BillboardSetRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::BillboardSetRemove", __LINE__); }
    void BillboardSetRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::BillboardSetRemoveAll", __LINE__); }
    TorvaneApi::IBillboardSet* BillboardSetGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::BillboardSetGet", __LINE__); }
    // Two strings select this form and a pointer with a string the next. Ribbon trails and
    // billboard chains below offer just the pointer form.
    void BillboardSetAttachToNode(std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::BillboardSetAttachToNode", __LINE__); }
    void BillboardSetAttachToNode(TorvaneApi::IBillboardSet*, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::BillboardSetAttachToNode", __LINE__); }
    TorvaneApi::IRibbonTrail* RibbonTrailAdd(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RibbonTrailAdd", __LINE__); }
    void RibbonTrailRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RibbonTrailRemove", __LINE__); }
    void RibbonTrailRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RibbonTrailRemoveAll", __LINE__); }
    TorvaneApi::IRibbonTrail* RibbonTrailGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RibbonTrailGet", __LINE__); }
    // There is no overload that takes the trail's name, so a caller holding only a name has to go
    // through RibbonTrailGet first, and a double must then answer both calls with the same trail.
    void RibbonTrailAttachToNode(TorvaneApi::IRibbonTrail*, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RibbonTrailAttachToNode", __LINE__); }
    TorvaneApi::IBillboardChain* BillboardChainAdd(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::BillboardChainAdd", __LINE__); }
    void BillboardChainRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::BillboardChainRemove", __LINE__); }
    void BillboardChainRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::BillboardChainRemoveAll", __LINE__); }
    TorvaneApi::IBillboardChain* BillboardChainGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::BillboardChainGet", __LINE__); }
    void BillboardChainAttachToNode(TorvaneApi::IBillboardChain*, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::BillboardChainAttachToNode", __LINE__); }
    // Gives back a handle, but the release below takes the name alone. A double that owns the
    // geometry has to remember under which name it was made to find it again.
    TorvaneApi::IInstancedGeometry* InstancedGeometryAdd(std::string, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::InstancedGeometryAdd", __LINE__); }
    void InstancedGeometryRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::InstancedGeometryRemove", __LINE__); }
    // The parameter list equals that of StaticGeometryGenerateRandom further down: three strings,
    // an unsigned count position, four vectors and a bool. Doubles for both can share a helper for
    // recording, with the result type as the one difference in the signature.
    TorvaneApi::IInstancedGeometry* InstancedGeometryGenerateRandom(std::string, std::string, std::string, unsigned int, const TorvaneMath::CVector3&, const TorvaneMath::CVector3&, const TorvaneMath::CVector3&, const TorvaneMath::CVector3&, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::InstancedGeometryGenerateRandom", __LINE__); }
    // After the three strings come three vectors and four unsigned values. A negative int passed
    // for one of these converts to a large unsigned number, for example -1 to 4294967295 with 32
    // bits, before the body is entered.
    TorvaneApi::IInstancedGeometry* InstancedGeometryGenerateFromMeshTemplate(std::string, std::string, std::string, const TorvaneMath::CVector3&, const TorvaneMath::CVector3&, const TorvaneMath::CVector3&, unsigned int, unsigned int, unsigned int, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::InstancedGeometryGenerateFromMeshTemplate", __LINE__); }
    TorvaneApi::IInstancedGeometry* InstancedGeometryGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::InstancedGeometryGet", __LINE__); }
    // The type argument sits between the name and the bool, so a call written for
    // InstancedGeometryAdd, with a name and a bool, does not compile here: a bool does not convert
    // to an enumeration.
    TorvaneApi::IStaticGeometry* StaticGeometryAdd(std::string, TorvaneApi::STATIC_GEOMETRY_TYPE, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::StaticGeometryAdd", __LINE__); }
    void StaticGeometryRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::StaticGeometryRemove", __LINE__); }
    TorvaneApi::IStaticGeometry* StaticGeometryGenerateRandom(std::string, std::string, std::string, unsigned int, const TorvaneMath::CVector3&, const TorvaneMath::CVector3&, const TorvaneMath::CVector3&, const TorvaneMath::CVector3&, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::StaticGeometryGenerateRandom", __LINE__); }
    TorvaneApi::IStaticGeometry* StaticGeometryGenerateFromMeshTemplate(std::string, std::string, std::string, const TorvaneMath::CVector3&, const TorvaneMath::CVector3&, const TorvaneMath::CVector3&, unsigned int, unsigned int, unsigned int, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::StaticGeometryGenerateFromMeshTemplate", __LINE__); }
    // Building is separate from adding, for all geometry or for one name. A double that wants to
    // catch a module that forgets to build has to note the adds and the builds and compare them at
    // the end.
    void StaticGeometryBuildAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::StaticGeometryBuildAll", __LINE__); }
    void StaticGeometryBuild(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::StaticGeometryBuild", __LINE__); }
    // All three arguments are strings taken by value. The caller's strings are copied or moved
    // before the throw, so those passed as plain variables are unchanged when the exception
    // arrives.
    void StaticGeometryAddMesh(std::string, std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::StaticGeometryAddMesh", __LINE__); }
    void StaticGeometryEnable(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::StaticGeometryEnable", __LINE__); }
    TorvaneApi::IStaticGeometry* StaticGeometryGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::StaticGeometryGet", __LINE__); }

    // Resource groups have several ways of letting go, named Remove, Unload, Clear and Destroy.
    // Each reports its own name, so the message shows which one the module chose, and a double
    // that covers one does not cover the others.
    void ResourceGroupAdd(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ResourceGroupAdd", __LINE__); }
    void ResourceGroupRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ResourceGroupRemove", __LINE__); }
    void ResourceGroupInitialize(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ResourceGroupInitialize", __LINE__); }
    void ResourceGroupInitializeAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ResourceGroupInitializeAll", __LINE__); }
    void ResourceGroupLoad(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ResourceGroupLoad", __LINE__); }
    void ResourceGroupUnload(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ResourceGroupUnload", __LINE__); }
    void ResourceGroupUnloadUnreferencedResource(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ResourceGroupUnloadUnreferencedResource", __LINE__); }
    void ResourceGroupClear(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ResourceGroupClear", __LINE__); }
    void ResourceGroupDestroy(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ResourceGroupDestroy", __LINE__); }
    // Three strings and a bool: a literal passed in the last place would also compile, since a
    // pointer converts to bool and a literal gives true. A double that records the flag makes such
    // a slip visible.
    void ResourceGroupAddResourceLocation(std::string, std::string, std::string, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ResourceGroupAddResourceLocation", __LINE__); }
    void ResourceGroupRemoveResourceLocation(std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ResourceGroupRemoveResourceLocation", __LINE__); }
    void ResourceGroupDeclareResource(std::string, std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ResourceGroupDeclareResource", __LINE__); }
    void ResourceGroupUndeclareResource(std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ResourceGroupUndeclareResource", __LINE__); }
    // The result goes into the caller's vector. The vector keeps its contents when this body
    // throws, and a double that fills it has to decide whether to clear it first, as a caller may
    // pass one that already holds names.
    void ResourceGroupListResourceNames(std::vector<std::string>&, std::string, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ResourceGroupListResourceNames", __LINE__); }
    void ResourceGroupFindResourceNames(std::vector<std::string>&, std::string, std::string, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ResourceGroupFindResourceNames", __LINE__); }
    // A question that could be answered with false throws, so that a test must say whether the
    // resource exists. The double needs to take the two strings in the order the module passes
    // them, since both have the same type.
    bool ResourceGroupResourceExists(std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ResourceGroupResourceExists", __LINE__); }
    // An empty string would be a possible answer for a resource without a group, but it could also
    // be passed on as a group name. The exception keeps that choice with the test.
    std::string ResourceGroupFindGroupContainingResource(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ResourceGroupFindGroupContainingResource", __LINE__); }
    // Collections are tied to the address of a mesh instance, not to a name. A double can keep a
    // map from instance pointers to collections, with AnimationGetCollection and
    // AnimationIsMeshInstanceRegistered reading it and the unregister operations erasing from it.
    TorvaneApi::IAnimationsCollection* AnimationRegisterMeshInstance(TorvaneApi::IMeshInstance*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::AnimationRegisterMeshInstance", __LINE__); }
    void AnimationUnregisterMeshInstance(TorvaneApi::IMeshInstance*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::AnimationUnregisterMeshInstance", __LINE__); }
    // A double that keeps registrations should empty them here too, or
    // AnimationIsMeshInstanceRegistered would go on answering true for an instance the module has
    // let go.
    void AnimationUnregisterAllMeshInstances() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::AnimationUnregisterAllMeshInstances", __LINE__); }
    TorvaneApi::IAnimationsCollection* AnimationGetCollection(TorvaneApi::IMeshInstance*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::AnimationGetCollection", __LINE__); }
    bool AnimationIsMeshInstanceRegistered(TorvaneApi::IMeshInstance*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::AnimationIsMeshInstanceRegistered", __LINE__); }
    // These animations are found by name and have a separate life from the collections above.
    // DestroyAnimation takes a pointer or a name, and DestroyAnimation(nullptr) selects the
    // pointer form.
    TorvaneApi::IAnimation* CreateAnimation(std::string, float) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CreateAnimation", __LINE__); }
    TorvaneApi::IAnimation* GetAnimation(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GetAnimation", __LINE__); }
    void DestroyAnimation(TorvaneApi::IAnimation*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::DestroyAnimation", __LINE__); }
    void DestroyAnimation(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::DestroyAnimation", __LINE__); }
    void DestroyAllAnimations() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::DestroyAllAnimations", __LINE__); }
    // Returns no handle, so a test can follow the surface only through the name given here and to
    // CameraSurfaceRemove. Of the thirteen arguments six are vectors, four of them could change
    // places with a neighbour unnoticed, and a double should record them separately instead of
    // comparing one sum.
    void CameraSurfaceAdd(std::string, std::string, std::string, bool, TorvaneMath::CVector3, TorvaneMath::CVector3, TorvaneMath::CVector3, std::string, TorvaneMath::CVector3, TorvaneMath::CVector3, unsigned int, TorvaneMath::CVector3, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CameraSurfaceAdd", __LINE__); }
    void CameraSurfaceRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CameraSurfaceRemove", __LINE__); }
    void CameraSurfaceRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CameraSurfaceRemoveAll", __LINE__); }
    // Unlike CameraSurfaceAdd, this returns an object that GetFresnelSurface can look up again.
    // Note the word order of that look-up when writing a double: the verb comes first there.
    TorvaneApi::IFresnelSurface* FresnelSurfaceAdd(std::string, std::string, std::string, TorvaneMath::CVector3, TorvaneMath::CVector3, unsigned int, TorvaneMath::CVector3, TorvaneMath::CVector3) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::FresnelSurfaceAdd", __LINE__); }
    void FresnelSurfaceRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::FresnelSurfaceRemove", __LINE__); }
    TorvaneApi::IFresnelSurface* GetFresnelSurface(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GetFresnelSurface", __LINE__); }
    void FresnelSurfaceRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::FresnelSurfaceRemoveAll", __LINE__); }

    // PlaneAdd has four forms that report the same name. With two arguments the second one
    // decides: a vector picks the next overload and a number the one that takes a float, so
    // PlaneAdd(normal, 5) converts the int 5 to 5.0f.
    TorvaneApi::IPlane* PlaneAdd() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PlaneAdd", __LINE__); }
    TorvaneApi::IPlane* PlaneAdd(const TorvaneMath::CVector3&, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PlaneAdd", __LINE__); }
    TorvaneApi::IPlane* PlaneAdd(const TorvaneMath::CVector3&, const TorvaneMath::CVector3&, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PlaneAdd", __LINE__); }
    TorvaneApi::IPlane* PlaneAdd(const TorvaneMath::CVector3&, float) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PlaneAdd", __LINE__); }
    // Planes have no names, so the pointer is the only way to release one, and the release throws.
    // A double that returns planes must override this for modules that hand them back.
    void PlaneRemove(TorvaneApi::IPlane*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PlaneRemove", __LINE__); }

    // Overlay operations take const std::string&, unlike most of the class, which takes strings by
    // value. An override has to repeat the reference; a by-value parameter would be a different
    // signature and would not compile with override.
    TorvaneApi::IOverlay* OverlayAdd(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::OverlayAdd", __LINE__); }
    TorvaneApi::IOverlay* OverlayGet(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::OverlayGet", __LINE__); }
    // The flag has no default here. An override does not inherit default arguments from the method
    // it overrides, so calls made through the stub's own type must write the bool, whatever a call
    // through the interface may leave out.
    TorvaneApi::IOverlayTextAreaElement* CreateOverlayTextAreaElement(const std::string&, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CreateOverlayTextAreaElement", __LINE__); }
    TorvaneApi::IOverlayPanelElement* CreateOverlayPanelElement(const std::string&, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CreateOverlayPanelElement", __LINE__); }
    TorvaneApi::IOverlayBorderPanelElement* CreateOverlayBorderPanelElement(const std::string&, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CreateOverlayBorderPanelElement", __LINE__); }
    // The same element may be asked for as a plain element, a container or one of three concrete
    // kinds. A double that creates a panel should answer the general look-up with the same object,
    // or the module sees two unrelated elements under one name.
    TorvaneApi::IOverlayElement* GetOverlayElement(const std::string&, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GetOverlayElement", __LINE__); }
    TorvaneApi::IOverlayContainer* GetOverlayContainer(const std::string&, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GetOverlayContainer", __LINE__); }
    TorvaneApi::IOverlayTextAreaElement* GetOverlayTextAreaElement(const std::string&, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GetOverlayTextAreaElement", __LINE__); }
    TorvaneApi::IOverlayPanelElement* GetOverlayPanelElement(const std::string&, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GetOverlayPanelElement", __LINE__); }
    TorvaneApi::IOverlayBorderPanelElement* GetOverlayBorderPanelElement(const std::string&, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GetOverlayBorderPanelElement", __LINE__); }
    // Destroying also takes the flag used when creating. A double that keeps elements in one map
    // per flag value has to pick the map by it, and DestroyAllOverlayElements then empties just
    // one of them.
    void DestroyOverlayElement(const std::string&, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::DestroyOverlayElement", __LINE__); }
    void DestroyAllOverlayElements(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::DestroyAllOverlayElements", __LINE__); }

    // Compositors are identified by viewport and name together, so the same name on two viewports
    // means two entries. A double needs the pair as its key.
    void CompositorAdd(TorvaneApi::IViewport*, std::string, short) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CompositorAdd", __LINE__); }
    void CompositorRemove(TorvaneApi::IViewport*, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CompositorRemove", __LINE__); }
    // A module may ask this before it removes a chain. A double that answers true should also
    // override CompositorRemoveChain, since the usual next step throws otherwise.
    bool CompositorHasChain(TorvaneApi::IViewport*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CompositorHasChain", __LINE__); }
    void CompositorRemoveChain(TorvaneApi::IViewport*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CompositorRemoveChain", __LINE__); }
    void CompositorEnable(TorvaneApi::IViewport*, std::string, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CompositorEnable", __LINE__); }
    void CompositorRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CompositorRemoveAll", __LINE__); }
    // The file and the string variants have the same parameter types, and only the method name
    // says how the third or any other string is to be read. The reported name is thus the way to
    // see which variant a module used.
    TorvaneApi::IGPUProgram* GpuProgramLoadFromFile(std::string, std::string, std::string, TorvaneApi::GPU_PROGRAM_TYPE, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GpuProgramLoadFromFile", __LINE__); }
    TorvaneApi::IGPUProgram* GpuProgramLoadFromString(std::string, std::string, std::string, TorvaneApi::GPU_PROGRAM_TYPE, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GpuProgramLoadFromString", __LINE__); }
    // Returns a set, so names come out sorted and without duplicates, whatever order a double
    // inserts them in. GpuProgramIsSyntaxSupported is independent of it here, and a double should
    // derive that answer from the same set.
    std::set<std::string> GetSupportedSyntax() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GetSupportedSyntax", __LINE__); }
    bool GpuProgramIsSyntaxSupported(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GpuProgramIsSyntaxSupported", __LINE__); }
    // Create and Load operations share one parameter list but are separate overrides. Covering
    // GpuProgramLoadFromFile does not help a module that calls GpuProgramCreate.
    TorvaneApi::IGPUProgram* GpuProgramCreate(std::string, std::string, std::string, TorvaneApi::GPU_PROGRAM_TYPE, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GpuProgramCreate", __LINE__); }
    TorvaneApi::IGPUProgram* GpuProgramCreateFromString(std::string, std::string, std::string, TorvaneApi::GPU_PROGRAM_TYPE, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GpuProgramCreateFromString", __LINE__); }
    void GpuProgramPushSyntaxCode(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GpuProgramPushSyntaxCode", __LINE__); }
    TorvaneApi::IGPUProgram* GpuProgramGet(std::string, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GpuProgramGet", __LINE__); }
    // Budgets are std::size_t, whose width follows the platform. An override written with unsigned
    // int compiles only where the two are the same type, so doubles should repeat std::size_t.
    void GpuProgramSetMemoryBudget(std::size_t) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GpuProgramSetMemoryBudget", __LINE__); }
    std::size_t GpuProgramGetMemoryBudget() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GpuProgramGetMemoryBudget", __LINE__); }
    void GpuProgramUnload(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GpuProgramUnload", __LINE__); }
    void GpuProgramUnloadAll(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GpuProgramUnloadAll", __LINE__); }
    void GpuProgramReloadAll(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GpuProgramReloadAll", __LINE__); }
    // The flag on the bulk unload and reload operations is a plain bool, and an int or a pointer
    // converts to it without complaint. MaterialUnloadAll and TextureUnloadAll further down take
    // no flag.
    void GpuProgramUnloadUnreferencedResources(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GpuProgramUnloadUnreferencedResources", __LINE__); }
    void GpuProgramReloadUnreferencedResources(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GpuProgramReloadUnreferencedResources", __LINE__); }
    void GpuProgramRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GpuProgramRemove", __LINE__); }
    // By pointer or by name, removal of a program throws. A double that owns programs and gives
    // the module raw pointers should treat a removed pointer as dead from this call on.
    void GpuProgramRemove(TorvaneApi::IGPUProgram*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GpuProgramRemove", __LINE__); }
    void GpuProgramRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GpuProgramRemoveAll", __LINE__); }
    bool GpuProgramResourceExists(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GpuProgramResourceExists", __LINE__); }
    // The two buffer usages have the same type, and so do the two flags after them. A test that
    // checks how a mesh is loaded should give the members of each pair different values, or a swap
    // goes unseen.
    TorvaneApi::IMesh* MeshLoadFromFile(std::string, std::string, TorvaneApi::HARDWARE_BUFFER_USAGE, TorvaneApi::HARDWARE_BUFFER_USAGE, bool, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshLoadFromFile", __LINE__); }
    TorvaneApi::IMesh* MeshCreateManual(std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshCreateManual", __LINE__); }
    // Sixteen arguments, all of which must be written in a call on the stub's type.
    // MeshCreateCurvedPlane takes seventeen, with one more float, and
    // MeshCreateCurvedIllusionPlane nineteen, with a quaternion and a final int on top of that.
    TorvaneApi::IMesh* MeshCreatePlane(std::string, std::string, TorvaneApi::IPlane*, float, float, int, int, bool, unsigned short, float, float, TorvaneMath::CVector3, TorvaneApi::HARDWARE_BUFFER_USAGE, TorvaneApi::HARDWARE_BUFFER_USAGE, bool, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshCreatePlane", __LINE__); }
    TorvaneApi::IMesh* MeshCreateCurvedIllusionPlane(std::string, std::string, TorvaneApi::IPlane*, float, float, float, int, int, bool, unsigned short, float, float, TorvaneMath::CVector3, TorvaneMath::CQuaternion, TorvaneApi::HARDWARE_BUFFER_USAGE, TorvaneApi::HARDWARE_BUFFER_USAGE, bool, bool, int) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshCreateCurvedIllusionPlane", __LINE__); }
    TorvaneApi::IMesh* MeshCreateCurvedPlane(std::string, std::string, TorvaneApi::IPlane*, float, float, float, int, int, bool, unsigned short, float, float, TorvaneMath::CVector3, TorvaneApi::HARDWARE_BUFFER_USAGE, TorvaneApi::HARDWARE_BUFFER_USAGE, bool, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshCreateCurvedPlane", __LINE__); }
    void MeshSetPrepareAllMeshesForShadowVolumes(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshSetPrepareAllMeshesForShadowVolumes", __LINE__); }
    bool MeshGetPrepareAllMeshesForShadowVolumes() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshGetPrepareAllMeshesForShadowVolumes", __LINE__); }
    // A global setting for meshes, as is the shadow volume flag above. A double that stores either
    // should start it from a value the test sets, because this class supplies no initial one.
    float MeshGetBoundsPaddingFactor() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshGetBoundsPaddingFactor", __LINE__); }
    void MeshSetBoundsPaddingFactor(float) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshSetBoundsPaddingFactor", __LINE__); }
    // Takes a mesh object instead of a name and returns nothing. MeshUnload goes by name, so a
    // double that tracks the loaded state has to connect the pointer with the name.
    void MeshLoad(TorvaneApi::IMesh*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshLoad", __LINE__); }
    void MeshSetMemoryBudget(std::size_t) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshSetMemoryBudget", __LINE__); }
    std::size_t MeshGetMemoryBudget() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshGetMemoryBudget", __LINE__); }
    void MeshUnload(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshUnload", __LINE__); }
    void MeshUnloadAll(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshUnloadAll", __LINE__); }
    void MeshReloadAll(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshReloadAll", __LINE__); }
    void MeshUnloadUnreferencedResources(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshUnloadUnreferencedResources", __LINE__); }
    void MeshReloadUnreferencedResources(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshReloadUnreferencedResources", __LINE__); }
    void MeshRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshRemove", __LINE__); }
    void MeshRemove(TorvaneApi::IMesh*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshRemove", __LINE__); }
    void MeshRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshRemoveAll", __LINE__); }
    // The look-up and MeshExists both throw, so neither can be used to probe the bare stub. When a
    // double overrides them, true from MeshExists should go with a non-null mesh from here.
    TorvaneApi::IMesh* MeshGetByName(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshGetByName", __LINE__); }
    bool MeshExists(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshExists", __LINE__); }

    // Windows can be fetched by name or as the main window, and neither gives null by itself. A
    // module that asks for the main window while starting needs a double before anything after
    // that call can be tested.
    TorvaneApi::IRenderWindow* RenderWindowGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RenderWindowGet", __LINE__); }
    TorvaneApi::IRenderWindow* RenderWindowGetMain() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RenderWindowGetMain", __LINE__); }
    // The handle is passed through the type TorvaneApi::WindowHandle, so a double should store it
    // in that type as well; an integer field may be too narrow or not convertible at all.
    TorvaneApi::IRenderWindow* RenderWindowAdd(std::string, unsigned int, unsigned int, bool, TorvaneApi::WindowHandle, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RenderWindowAdd", __LINE__); }
    void RenderWindowRemove(TorvaneApi::IRenderWindow*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RenderWindowRemove", __LINE__); }

    // The colour is a non-const reference, so a call with a temporary colour does not compile,
    // while FogSet takes its colour by value and accepts one. A double should copy the value,
    // since the caller's variable may go out of scope.
    void AmbientLightSet(TorvaneApi::CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::AmbientLightSet", __LINE__); }
    TorvaneApi::CColourValue AmbientLightGet() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::AmbientLightGet", __LINE__); }
    void WorldGeometrySet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::WorldGeometrySet", __LINE__); }
    // The bool comes first in the three sky operations. They are independent of each other here,
    // so a double that models one sky at a time has to switch the others off itself.
    void SkyBoxSet(bool, const std::string&, float, bool, const TorvaneMath::CQuaternion&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::SkyBoxSet", __LINE__); }
    void SkyPlaneSet(bool, TorvaneApi::IPlane*, const std::string&, float, float, bool, float, int, int) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::SkyPlaneSet", __LINE__); }
    // Takes more float and int values than SkyBoxSet, in runs of the same type. Distinct numbers
    // in a test, such as 1, 2 and 3 for the last three, show whether each reaches its place.
    void SkyDomeSet(bool, const std::string&, float, float, float, bool, const TorvaneMath::CQuaternion&, int, int, int) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::SkyDomeSet", __LINE__); }
    // Sets mode, colour and three floats in one call, while the values are read back through five
    // separate getters. A double that overrides this alone leaves each getter throwing, so it
    // should store all five together.
    void FogSet(TorvaneApi::FOG_MODE, TorvaneApi::CColourValue, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::FogSet", __LINE__); }
    TorvaneApi::FOG_MODE FogGetMode() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::FogGetMode", __LINE__); }
    TorvaneApi::CColourValue FogGetColour() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::FogGetColour", __LINE__); }
    float FogGetDensity() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::FogGetDensity", __LINE__); }
    float FogGetStart() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::FogGetStart", __LINE__); }
    float FogGetEnd() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::FogGetEnd", __LINE__); }
    // The getter's name differs in form from the setter's, BoundingBoxesGet against
    // BoundingBoxesShow, though both deal with a single flag and belong in one field of a double.
    void BoundingBoxesShow(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::BoundingBoxesShow", __LINE__); }
    bool BoundingBoxesGet() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::BoundingBoxesGet", __LINE__); }
    // The technique, the debug flag and the colour are set one by one. No order is enforced here,
    // so a test that wants the technique set before the rest must record the sequence in its
    // double.
    void ShadowsSetTechnique(TorvaneApi::SHADOW_TECHNIQUE) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsSetTechnique", __LINE__); }
    TorvaneApi::SHADOW_TECHNIQUE ShadowsGetTechnique() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsGetTechnique", __LINE__); }
    void ShadowsSetDebug(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsSetDebug", __LINE__); }
    bool ShadowsGetDebug() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsGetDebug", __LINE__); }
    // Needs a named colour variable, like AmbientLightSet. The getter returns a copy, so changing
    // its result does not change what a double has stored.
    void ShadowsSetColour(TorvaneApi::CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsSetColour", __LINE__); }
    TorvaneApi::CColourValue ShadowsGetColour() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsGetColour", __LINE__); }
    void ShadowsSetDirectionalLightExtrusionDistance(float) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsSetDirectionalLightExtrusionDistance", __LINE__); }
    float ShadowsGetDirectionalLightExtrusionDistance() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsGetDirectionalLightExtrusionDistance", __LINE__); }
    void ShadowsSetFarDistance(float) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsSetFarDistance", __LINE__); }
    float ShadowsGetFarDistance() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsGetFarDistance", __LINE__); }
    // The index is a short and the size a float. ShadowGetTexture takes an index of the same type
    // but starts with Shadow, not Shadows; both spellings occur in this group and an override has
    // to match them letter by letter.
    void ShadowsSetTextureSize(short, float) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsSetTextureSize", __LINE__); }
    TorvaneApi::ITexture* ShadowGetTexture(short) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowGetTexture", __LINE__); }
    void ShadowsSetTextureCountPerLightType(int, short) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsSetTextureCountPerLightType", __LINE__); }
    // Index and size are both short here, where ShadowsSetTextureSize has a float for its second
    // value. The same size given to both operations may thus reach a double in different types,
    // 512 and 512.0f.
    void ShadowSetTextureSettings(short, short, TorvaneApi::PIXEL_FORMAT) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowSetTextureSettings", __LINE__); }
    void ShadowSetCasterRenderBackFaces(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowSetCasterRenderBackFaces", __LINE__); }
    bool ShadowGetCasterRenderBackFaces() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowGetCasterRenderBackFaces", __LINE__); }

    // Each set-up operation installs and returns a set-up of its own type. A module usually goes
    // on to configure the result, so a double that returns null moves the failure to the next
    // statement of the module.
    TorvaneApi::IUniformCameraSetup* ShadowCameraSetupSetUniform() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowCameraSetupSetUniform", __LINE__); }
    TorvaneApi::IUniformFocusedCameraSetup* ShadowCameraSetupSetUniformFocused() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowCameraSetupSetUniformFocused", __LINE__); }
    TorvaneApi::IPlaneOptimalCameraSetup* ShadowCameraSetupSetPlaneOptimal(TorvaneApi::IPlane*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowCameraSetupSetPlaneOptimal", __LINE__); }
    TorvaneApi::ILISPSMCameraSetup* ShadowCameraSetupSetLISPSM() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowCameraSetupSetLISPSM", __LINE__); }
    TorvaneApi::IPSSMCameraSetup* ShadowCameraSetupSetPSSM() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowCameraSetupSetPSSM", __LINE__); }
    // The ForLight forms take the light as a pointer, the others none, so a double that checks
    // per-light set-ups can use the light's address as the key.
    TorvaneApi::IPSSMCameraSetup* ShadowCameraSetupSetPSSMForLight(TorvaneApi::ILight*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowCameraSetupSetPSSMForLight", __LINE__); }
    TorvaneApi::IUniformCameraSetup* ShadowCameraSetupSetUniformForLight(TorvaneApi::ILight*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowCameraSetupSetUniformForLight", __LINE__); }
    TorvaneApi::IUniformFocusedCameraSetup* ShadowCameraSetupSetUniformFocusedForLight(TorvaneApi::ILight*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowCameraSetupSetUniformFocusedForLight", __LINE__); }
    // The light comes first and the plane second. The pointer types differ, so swapped arguments
    // do not compile, but two nulls do.
    TorvaneApi::IPlaneOptimalCameraSetup* ShadowCameraSetupSetPlaneOptimalForLight(TorvaneApi::ILight*, TorvaneApi::IPlane*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowCameraSetupSetPlaneOptimalForLight", __LINE__); }
    TorvaneApi::ILISPSMCameraSetup* ShadowCameraSetupSetLISPSMForLight(TorvaneApi::ILight*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowCameraSetupSetLISPSMForLight", __LINE__); }

    // The count goes in as unsigned short and comes out as unsigned int. With 16 bits, 65536
    // passed by a caller arrives as 0, and a double that returns its stored value shows that 0.
    void ShadowsSetTextureCount(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsSetTextureCount", __LINE__); }
    unsigned int ShadowsGetTextureCount() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsGetTextureCount", __LINE__); }
    void ShadowsSetTextureFadeStart(float) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsSetTextureFadeStart", __LINE__); }
    void ShadowsSetTextureFadeEnd(float) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsSetTextureFadeEnd", __LINE__); }
    void ShadowsSetTextureSelfShadow(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsSetTextureSelfShadow", __LINE__); }
    // Declared float although the setter takes a bool. An override must keep float, and a double
    // that returns its stored flag gives 1.0f for true and 0.0f for false.
    float ShadowsGetTextureSelfShadow() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsGetTextureSelfShadow", __LINE__); }
    void ShadowsSetTextureCasterMaterial(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsSetTextureCasterMaterial", __LINE__); }
    void ShadowsSetUseInfiniteFarPlane(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsSetUseInfiniteFarPlane", __LINE__); }
    void ShadowsSetDirLightTextureOffset(float) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsSetDirLightTextureOffset", __LINE__); }
    float ShadowsGetDirLightTextureOffset() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadowsGetDirLightTextureOffset", __LINE__); }

    // Paths are added, removed and fetched by name; there is no release by pointer and no listing.
    // A double that hands out paths can hold them in a map keyed by that name.
    TorvaneApi::IPath* PathAdd(std::string, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PathAdd", __LINE__); }
    void PathRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PathRemove", __LINE__); }
    TorvaneApi::IPath* PathGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PathGet", __LINE__); }

    // Loads without returning anything, so the materials become visible to a module only through
    // MaterialGet. A double has to decide there which names exist after the load.
    void MaterialLoadFromFile(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MaterialLoadFromFile", __LINE__); }
    TorvaneApi::IMaterial* MaterialAdd(std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MaterialAdd", __LINE__); }
    void MaterialRemove(TorvaneApi::IMaterial*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MaterialRemove", __LINE__); }
    void MaterialRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MaterialRemove", __LINE__); }
    TorvaneApi::IMaterial* MaterialGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MaterialGet", __LINE__); }
    // The two-argument form sets one filter type, and the getter below reads one type back. A
    // double that also takes the one-argument form must translate that option into a value per
    // type, or the getter cannot answer consistently.
    void MaterialSetDefaultTextureFiltering(TorvaneApi::FILTER_OPTIONS, TorvaneApi::FILTER_TYPE) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MaterialSetDefaultTextureFiltering", __LINE__); }
    void MaterialSetDefaultTextureFiltering(TorvaneApi::TEXTURE_FILTER_OPTIONS) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MaterialSetDefaultTextureFiltering", __LINE__); }
    TorvaneApi::FILTER_OPTIONS MaterialGetDefaultTextureFiltering(TorvaneApi::FILTER_TYPE) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MaterialGetDefaultTextureFiltering", __LINE__); }
    void MaterialSetDefaultAnisotropy(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MaterialSetDefaultAnisotropy", __LINE__); }
    unsigned int MaterialGetDefaultAnisotropy() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MaterialGetDefaultAnisotropy", __LINE__); }
    void MaterialUnload(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MaterialUnload", __LINE__); }
    void MaterialUnloadAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MaterialUnloadAll", __LINE__); }
    // A default for textures created later, kept apart from them here. A double that models it
    // should apply the number when a texture is made, not look it up when the texture is read.
    void TextureSetDefaultMipmapsNum(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TextureSetDefaultMipmapsNum", __LINE__); }
    unsigned int TextureGetDefaultMipmapsNum() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TextureGetDefaultMipmapsNum", __LINE__); }
    void TextureUnload(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TextureUnload", __LINE__); }
    void TextureUnloadAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TextureUnloadAll", __LINE__); }
    // TextureLoadImage differs from this by the IImage pointer in third place. The argument before
    // the texture type is a string here, so leaving out the image does not compile by accident as
    // the other operation; the names keep them apart.
    TorvaneApi::ITexture* TextureLoad(std::string, std::string, TorvaneApi::TEXTURE_TYPE, int, float, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TextureLoad", __LINE__); }
    TorvaneApi::ITexture* TextureLoadImage(std::string, std::string, TorvaneApi::IImage*, TorvaneApi::TEXTURE_TYPE, int, float, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TextureLoadImage", __LINE__); }
    // The two forms differ by one unsigned value: eight arguments here and nine in the next. Both
    // report the same name, so a missing or extra size changes the overload without any hint in
    // the message beyond __LINE__.
    TorvaneApi::ITexture* TextureCreateManual(std::string, std::string, TorvaneApi::TEXTURE_TYPE, unsigned int, unsigned int, int, TorvaneApi::PIXEL_FORMAT, int) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TextureCreateManual", __LINE__); }
    TorvaneApi::ITexture* TextureCreateManual(std::string, std::string, TorvaneApi::TEXTURE_TYPE, unsigned int, unsigned int, unsigned int, int, TorvaneApi::PIXEL_FORMAT, int) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TextureCreateManual", __LINE__); }
    void TextureSetPreferredIntegerBitDepth(unsigned short, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TextureSetPreferredIntegerBitDepth", __LINE__); }
    unsigned short TextureGetPreferredIntegerBitDepth() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TextureGetPreferredIntegerBitDepth", __LINE__); }
    // The three format questions take the same arguments. The first two answer yes or no and the
    // third gives a format, so a double that claims support should return a format from
    // TextureGetNativeFormat that fits the claim.
    bool TextureIsFormatSupported(TorvaneApi::TEXTURE_TYPE, TorvaneApi::PIXEL_FORMAT, int) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TextureIsFormatSupported", __LINE__); }
    bool TextureIsEquivalentFormatSupported(TorvaneApi::TEXTURE_TYPE, TorvaneApi::PIXEL_FORMAT, int) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TextureIsEquivalentFormatSupported", __LINE__); }
    TorvaneApi::PIXEL_FORMAT TextureGetNativeFormat(TorvaneApi::TEXTURE_TYPE, TorvaneApi::PIXEL_FORMAT, int) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TextureGetNativeFormat", __LINE__); }
    TorvaneApi::ITexture* TextureGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TextureGet", __LINE__); }
    // Asking with a pointer and asking with a name are separate overrides, and
    // TextureExists(nullptr) selects the pointer form. A double should treat null as not present
    // there.
    bool TextureExists(TorvaneApi::ITexture*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TextureExists", __LINE__); }
    bool TextureExists(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TextureExists", __LINE__); }
    // The GUI stub's TextureRemove does nothing, while this one throws in both forms. A module
    // that uses both APIs can release its GUI textures on the bare stubs but not its graphics
    // ones.
    void TextureRemove(TorvaneApi::ITexture*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TextureRemove", __LINE__); }
    void TextureRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TextureRemove", __LINE__); }
    void TextureRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TextureRemoveAll", __LINE__); }
    // Creates a render texture, which is released through RenderTextureRemove and not through
    // TextureRemove. A double that uses one store for both kinds should still check that the
    // module picks the matching release.
    TorvaneApi::IRenderTexture* RenderTextureCreate(std::string, unsigned int, unsigned int, TorvaneApi::TEXTURE_TYPE, TorvaneApi::PIXEL_FORMAT) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RenderTextureCreate", __LINE__); }
    void RenderTextureRemove(TorvaneApi::IRenderTexture*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RenderTextureRemove", __LINE__); }
    void RenderTextureRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RenderTextureRemove", __LINE__); }
    TorvaneApi::IRenderTexture* RenderTextureGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RenderTextureGet", __LINE__); }
    // Created from a name alone. A module would add its surfaces through the returned object, so
    // null from a double suits only a test of the failure path.
    TorvaneApi::IMultiRenderTarget* MultiRenderTargetCreate(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MultiRenderTargetCreate", __LINE__); }
    void MultiRenderTargetRemove(TorvaneApi::IMultiRenderTarget*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MultiRenderTargetRemove", __LINE__); }
    void MultiRenderTargetRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MultiRenderTargetRemove", __LINE__); }
    TorvaneApi::IMultiRenderTarget* MultiRenderTargetGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MultiRenderTargetGet", __LINE__); }
    // Fonts can be looked up and removed but not created through this class. A double has to bring
    // the font it returns from somewhere else, such as a member of its own.
    TorvaneApi::IFont* FontGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::FontGet", __LINE__); }
    void FontRemove(TorvaneApi::IFont*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::FontRemove", __LINE__); }
    void FontRemove(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::FontRemove", __LINE__); }
    void FontRemoveAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::FontRemoveAll", __LINE__); }

    // Throwing also protects a test from a loop that renders while the result is true: the loop
    // ends at its first call instead of running on. A double should count its calls and return
    // false after the number the test wants.
    bool RenderOneFrame() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RenderOneFrame", __LINE__); }
    // Takes a 64-bit integer and is independent of RenderOneFrame. A double that supports both
    // should lead them to one counter if the test looks at the total of frames.
    bool ExternalToolRenderOneFrame(std::int64_t) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ExternalToolRenderOneFrame", __LINE__); }
    void ApplicationSetup() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ApplicationSetup", __LINE__); }
    // Hands in a window handle from outside, while GetMainWindowHandle hands one out. The two are
    // not linked here, so a double that accepts a handle has to store it for the getter.
    void ExternalToolSetWindowHandler(TorvaneApi::WindowHandle) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ExternalToolSetWindowHandler", __LINE__); }
    void ExternalToolResizeMainWindow(short, short) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ExternalToolResizeMainWindow", __LINE__); }
    TorvaneApi::WindowHandle GetMainWindowHandle() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GetMainWindowHandle", __LINE__); }
    // The result is an Ogre type, not one of the API's own interfaces. This stub creates no Ogre
    // objects, so a module that needs a real scene manager cannot be tested with it unless the
    // test sets one up and overrides this.
    Ogre::SceneManager* SceneManagerGet() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::SceneManagerGet", __LINE__); }
    Ogre::Root* RootGet() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RootGet", __LINE__); }
    // The Application operations are separate steps of bringing a renderer up, and the stub keeps
    // no progress between them. A test of their order needs a double that appends each step to a
    // list and compares it at the end.
    void ApplicationInitialize() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ApplicationInitialize", __LINE__); }
    // The one step of this start-up group that reports success as a bool. A double can return
    // false to lead the module into its failure branch, which the void steps can only simulate by
    // throwing.
    bool ApplicationSetupPlugins(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ApplicationSetupPlugins", __LINE__); }
    void ApplicationCreateSceneManager() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ApplicationCreateSceneManager", __LINE__); }
    void ApplicationSetupResources(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ApplicationSetupResources", __LINE__); }
    void Configure() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::Configure", __LINE__); }
    void ApplicationLoadResources() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ApplicationLoadResources", __LINE__); }
    void ApplicationCreateScene() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ApplicationCreateScene", __LINE__); }
    void ShadingSetType(TorvaneApi::SHADING_TYPE) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ShadingSetType", __LINE__); }
    void LightsSetEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::LightsSetEnabled", __LINE__); }
    // Carries the same idea as a stored flag with its getter below, and both throw. A settings
    // module that writes the flag and reads it back needs the pair overridden over one field.
    void RenderSystemSetWaitForVerticalBlank(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RenderSystemSetWaitForVerticalBlank", __LINE__); }
    bool RenderSystemGetWaitForVerticalBlank() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RenderSystemGetWaitForVerticalBlank", __LINE__); }

    // The numbers are taken by const reference, and an override must repeat that. A double should
    // copy them, as a reference to a temporary argument is no longer valid after the call.
    TorvaneMath::CVector3 GetAxisDragOffset(TorvaneApi::ICamera*, const float&, const float&, int, int, const float&, const float&, const float&, const float&, const TorvaneMath::CVector3&, int) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GetAxisDragOffset", __LINE__); }
    // Results are delivered through references to two counts and two array pointers. This body
    // writes none of them, so variables the caller left uninitialised still are when the exception
    // arrives and must not be read or deleted in a handler.
    void GetMeshInformation(TorvaneApi::IMesh*, unsigned int&, TorvaneMath::CVector3*&, unsigned int&, unsigned int*&, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GetMeshInformation", __LINE__); }
    // Returns one node, or whatever a double chooses for a miss. The four floats share a type, so
    // a test should use four different values to see that the module passes them in order.
    TorvaneApi::INode* PickNode(TorvaneApi::ICamera*, float, float, float, float, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PickNode", __LINE__); }
    // A double that returns {} gives the pair 0 and null. The pointer is the clearer sign of a
    // miss, since 0 is also an ordinary number.
    std::pair<int, TorvaneApi::IMeshInstance*> PickMeshInstance(TorvaneApi::ICamera*, float, float, float, float, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PickMeshInstance", __LINE__); }
    // Gives plain instances without the int that PickMeshInstances pairs with each of them. The
    // two results are different types, so code for one does not accept the other.
    std::vector<TorvaneApi::IMeshInstance*> PickMeshInstancesInRectangle(TorvaneApi::ICamera*, float, float, float, float, float, float, int) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PickMeshInstancesInRectangle", __LINE__); }
    std::vector<std::pair<int, TorvaneApi::IMeshInstance*>> PickMeshInstances(TorvaneApi::ICamera*, float, float, float, float, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PickMeshInstances", __LINE__); }
    // Adds an index and a bool reference to the arguments of GetMeshInformation. The bool is
    // written by the called operation as well, so after the throw it has the value the caller gave
    // it.
    void GetSubMeshInformation(TorvaneApi::IMesh*, unsigned short, unsigned int&, TorvaneMath::CVector3*&, unsigned int&, unsigned int*&, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&, bool&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GetSubMeshInformation", __LINE__); }
    // Both halves of the pair are pointers. A double should set them together, as a module that
    // tests the first for null may go on to use the second unchecked.
    std::pair<TorvaneApi::IMeshInstance*, TorvaneApi::ISubmeshInstance*> PickSubMeshInstance(TorvaneApi::ICamera*, float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PickSubMeshInstance", __LINE__); }

    // Returns a point by value, so there is no null to stand for a miss. A double for that case
    // has to return a vector the module itself recognises.
    TorvaneMath::CVector3 TerrainPick(TorvaneApi::ITerrain*, TorvaneApi::ICamera*, float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TerrainPick", __LINE__); }

    // The listings from here on throw, in contrast to the two empty ones at the top. A module that
    // lists several kinds of object gets through only if each kind is overridden; returning {}
    // covers the kinds a test does not care about.
    std::vector<TorvaneApi::IMesh*> MeshGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshGetAll", __LINE__); }
    std::vector<TorvaneApi::IGPUProgram*> GpuProgramGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::GpuProgramGetAll", __LINE__); }
    std::vector<TorvaneApi::ITexture*> TextureGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TextureGetAll", __LINE__); }
    std::vector<TorvaneApi::IMaterial*> MaterialGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MaterialGetAll", __LINE__); }
    // Lists the animations that CreateAnimation makes by name, by their result type, and not the
    // collections registered for mesh instances.
    std::vector<TorvaneApi::IAnimation*> AnimationGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::AnimationGetAll", __LINE__); }
    std::vector<TorvaneApi::ICompositor*> CompositorGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CompositorGetAll", __LINE__); }

    std::vector<TorvaneApi::IInstancedGeometry*> InstancedGeometryGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::InstancedGeometryGetAll", __LINE__); }
    std::vector<TorvaneApi::IStaticGeometry*> StaticGeometryGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::StaticGeometryGetAll", __LINE__); }
    // Throws although cameras can be released silently by pointer. A module that removes every
    // camera by listing them first stops at the listing and not at the release.
    std::vector<TorvaneApi::ICamera*> CameraGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CameraGetAll", __LINE__); }
    std::vector<TorvaneApi::IProjector*> ProjectorGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ProjectorGetAll", __LINE__); }
    // Returns the same type as ParticleSystemGetAll, which answers empty. A double that mixes the
    // two up compiles, so a test with templates should check that they do not appear in the
    // ordinary listing.
    std::vector<TorvaneApi::IParticleSystem*> ParticleSystemGetAllTemplates() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleSystemGetAllTemplates", __LINE__); }
    std::vector<TorvaneApi::IRibbonTrail*> RibbonTrailGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RibbonTrailGetAll", __LINE__); }
    std::vector<TorvaneApi::IBillboardChain*> BillboardChainGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::BillboardChainGetAll", __LINE__); }
    std::vector<TorvaneApi::IBillboardSet*> BillboardSetGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::BillboardSetGetAll", __LINE__); }
    std::vector<TorvaneApi::IRenderableLine*> RenderableLineGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RenderableLineGetAll", __LINE__); }
    std::vector<TorvaneApi::ILight*> LightGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::LightGetAll", __LINE__); }
    std::vector<TorvaneApi::IManualObject*> ManualObjectGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ManualObjectGetAll", __LINE__); }
    // Node look-up by name is answered with null, yet the listing throws. A double that stores
    // nodes should serve NodeAdd, NodeGet, NodeGetAll and HasNode from one map to keep their
    // answers in step.
    std::vector<TorvaneApi::INode*> NodeGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::NodeGetAll", __LINE__); }

    std::vector<TorvaneApi::ITerrain*> TerrainGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TerrainGetAll", __LINE__); }
    // The word order is TerrainBrushesGetAll, while the single look-up is TerrainGetBrush. Both
    // should read the same store in a double that owns brushes.
    std::vector<TorvaneApi::ITerrainBrush*> TerrainBrushesGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::TerrainBrushesGetAll", __LINE__); }

    // The queries that start with Has throw because true and false each send a module down a real
    // branch. A quiet false would let a test pass without anyone choosing that case.
    bool HasManualObject(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HasManualObject", __LINE__); }
    bool HasMeshInstance(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HasMeshInstance", __LINE__); }
    bool HasLight(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HasLight", __LINE__); }
    bool HasParticleSystem(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HasParticleSystem", __LINE__); }
    bool HasBillboardSet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HasBillboardSet", __LINE__); }
    bool HasBillboardChain(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HasBillboardChain", __LINE__); }
    // The name is plural though it takes one name and answers for one trail. An override has to
    // keep the plural to match.
    bool HasRibbonTrails(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HasRibbonTrails", __LINE__); }
    bool HasRenderableLine(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HasRenderableLine", __LINE__); }
    bool HasCamera(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HasCamera", __LINE__); }
    bool HasProjector(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HasProjector", __LINE__); }
    bool HasStaticGeometry(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HasStaticGeometry", __LINE__); }
    // A module that guards NodeAdd with this query needs it overridden, even though NodeAdd and
    // NodeGet work on the bare stub. Returning NodeGet(name) != nullptr from the double keeps the
    // two in agreement.
    bool HasNode(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HasNode", __LINE__); }
    bool HasInstancedGeometry(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::HasInstancedGeometry", __LINE__); }

    // The window is given by name, so a double that checks it against known windows needs the
    // names used in RenderWindowAdd. Passing a literal as the second argument would compile and
    // mean true.
    void SetAutoUpdateRenderWindow(const std::string&, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::SetAutoUpdateRenderWindow", __LINE__); }

    // Portals can be released by name or by pointer, and both forms throw. The int beside the name
    // has no enumeration behind it in the signature, so the compiler accepts any whole number.
    TorvaneApi::IPortal* PortalAdd(const std::string&, int) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PortalAdd", __LINE__); }
    void PortalRemove(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PortalRemove", __LINE__); }
    void PortalRemove(TorvaneApi::IPortal*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PortalRemove", __LINE__); }
    // The strings are const references and the node a pointer between them, which catches most
    // swaps, but the first two strings can still change places unnoticed.
    TorvaneApi::IZone* ZoneAddFromMesh(const std::string&, const std::string&, TorvaneApi::INode*, const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ZoneAddFromMesh", __LINE__); }
    void ZoneSetMesh(const std::string&, TorvaneApi::INode*, const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ZoneSetMesh", __LINE__); }
    void PortalEnableSky(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PortalEnableSky", __LINE__); }
    // Takes no arguments and returns nothing, so its effect would show only in the portals and
    // zones themselves. A double that just notes the call is enough to test that a module connects
    // them after adding the last one.
    void ConnectPortalsToTargetZonesByLocation() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ConnectPortalsToTargetZonesByLocation", __LINE__); }
    void SetSkyZone(TorvaneApi::IZone*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::SetSkyZone", __LINE__); }
    TorvaneApi::IZone* ZoneAdd(const std::string&, const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ZoneAdd", __LINE__); }
    // Zones are released by pointer alone, together with a flag. A double that deletes the zone
    // here must also drop it from whatever ZoneGet and ZoneGetAll read, or they hand out a
    // dangling pointer.
    void ZoneRemove(TorvaneApi::IZone*, bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ZoneRemove", __LINE__); }
    // A double can answer null or the zone that ZoneGetDefault gives for a point outside the known
    // zones. The test has to choose, since the signature does not say which a module should
    // expect.
    TorvaneApi::IZone* FindZoneForPoint(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::FindZoneForPoint", __LINE__); }
    TorvaneApi::IZone* ZoneGetDefault() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ZoneGetDefault", __LINE__); }
    TorvaneApi::IZone* ZoneGet(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ZoneGet", __LINE__); }
    TorvaneApi::IPortal* PortalGet(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PortalGet", __LINE__); }
    void PortalShow(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PortalShow", __LINE__); }
    // The value is an untyped pointer, so the double and the module must agree on the type behind
    // each option name; a wrong cast is not caught by the compiler. PortalGetOption has the same
    // rule, with the double writing through the pointer.
    bool PortalSetOption(const std::string&, const void*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PortalSetOption", __LINE__); }
    bool PortalGetOption(const std::string&, void*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PortalGetOption", __LINE__); }
    std::vector<TorvaneApi::IPortal*> PortalGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::PortalGetAll", __LINE__); }
    std::vector<TorvaneApi::IZone*> ZoneGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ZoneGetAll", __LINE__); }

    // Returns a plain int, so a double can give any number and the compiler does not check that it
    // is a known type.
    int SceneManagerGetType() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::SceneManagerGetType", __LINE__); }

    // Anti-portals repeat the portal operations with a result type of their own, and PortalRemove
    // does not accept their pointers. A double for portals therefore gives no cover for a module
    // that uses both.
    TorvaneApi::IAntiPortal* AntiPortalAdd(const std::string&, int) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::AntiPortalAdd", __LINE__); }
    void AntiPortalRemove(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::AntiPortalRemove", __LINE__); }
    void AntiPortalRemove(TorvaneApi::IAntiPortal*) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::AntiPortalRemove", __LINE__); }
    std::vector<TorvaneApi::IAntiPortal*> AntiPortalGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::AntiPortalGetAll", __LINE__); }

    // The unique-name operations return a string by value. A double that gives back its argument
    // is enough for a single object; a module that creates several needs a changing answer, for
    // example the name with a counter that goes from 1 to 2.
    std::string NodeGetUniqueName(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::NodeGetUniqueName", __LINE__); }
    std::string MeshInstanceGetUniqueName(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::MeshInstanceGetUniqueName", __LINE__); }
    std::string LightGetUniqueName(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::LightGetUniqueName", __LINE__); }
    std::string ParticleSystemGetUniqueName(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::ParticleSystemGetUniqueName", __LINE__); }
    std::string BillboardSetGetUniqueName(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::BillboardSetGetUniqueName", __LINE__); }
    std::string BillboardChainGetUniqueName(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::BillboardChainGetUniqueName", __LINE__); }
    std::string RibbonTrailGetUniqueName(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::RibbonTrailGetUniqueName", __LINE__); }
    // Each kind of object has its own unique-name operation, so a double that counts uses per kind
    // can give the same text to a camera and a light without a clash inside either kind.
    std::string CameraGetUniqueName(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IGraphicsInterface::CameraGetUniqueName", __LINE__); }

    /// The render section EnterContext takes.
    Core::Os::CCriticalSection section;
};

#endif
