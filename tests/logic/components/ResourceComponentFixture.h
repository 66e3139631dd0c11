#ifndef TESTS_LOGIC_COMPONENTS_RESOURCECOMPONENTFIXTURE_H
#define TESTS_LOGIC_COMPONENTS_RESOURCECOMPONENTFIXTURE_H

// What the tests of the render-resource component kinds share: a graphics
// module whose resource look-ups answer the resources a test registers, and
// resource doubles that know their name, their parent and their children.
//
//   FakeMaterial rock("Rock");
//   FakeTechnique& lit = rock.Add<FakeTechnique>("Lit");
//   resources.Add(rock);
//   auto& component = Make<Axilane::CComponentTechnique>("Technique");
//   component.SetPropertyValue("Material", "Rock");

#include "tests/support/graphics/ResourceStubs.h"
#include "tests/logic/components/SceneComponentFixture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ResourceComponentTests
{

/// A resource double of stub `Stub` with a name.
template <class Stub>
class Named : public Stub
{
public:
    explicit Named(const std::string& name) { this->SetName(name); }
};

/// A resource double whose children (of type `Child`) are found by name
/// and whose parent is `Parent`; a name it lacks answers null.
template <class Stub, class Parent, class Child>
class Chained : public Named<Stub>
{
public:
    explicit Chained(const std::string& name, Parent* theParent = nullptr) : Named<Stub>(name), parent(theParent) {}

    /// A new child of this resource; it lives as long as this one or until Drop.
    template <class ChildDouble>
    ChildDouble& Add(const std::string& name)
    {
        auto child = std::make_unique<ChildDouble>(name, this);
        ChildDouble& made = *child;
        children[name] = std::move(child);
        return made;
    }
    /// Destroys the child of that name, as the graphics module does when it goes.
    void Drop(const std::string& name) { children.erase(name); }

protected:
    Child* Find(const std::string& name)
    {
        const auto found = children.find(name);
        return found != children.end() ? found->second.get() : nullptr;
    }

    Parent* parent;
    std::map<std::string, std::unique_ptr<Child>> children;
};

class FakeMaterial;
class FakeTechnique;
class FakePass;

/// A texture unit of a pass.
class FakeTextureUnit : public Named<ResourceStubs::CStubTextureUnitState>
{
public:
    FakeTextureUnit(const std::string& name, TorvaneApi::IPass* thePass) : Named(name), pass(thePass) {}
    TorvaneApi::IPass* GetParent() override { return pass; }

private:
    TorvaneApi::IPass* pass;
};

/// A pass of a technique, with texture units.
class FakePass : public Chained<ResourceStubs::CStubPass, TorvaneApi::ITechnique, TorvaneApi::ITextureUnitState>
{
public:
    using Chained::Chained;
    TorvaneApi::ITechnique* GetParent() override { return parent; }
    TorvaneApi::ITextureUnitState* GetTextureUnitState(const std::string& name) override { return Find(name); }
};

/// A technique of a material, with passes.
class FakeTechnique : public Chained<ResourceStubs::CStubTechnique, TorvaneApi::IMaterial, TorvaneApi::IPass>
{
public:
    using Chained::Chained;
    TorvaneApi::IMaterial* GetParent() override { return parent; }
    TorvaneApi::IPass* GetPass(const std::string& name) override { return Find(name); }
};

/// A material, with techniques.
class FakeMaterial : public Chained<ResourceStubs::CStubMaterial, TorvaneApi::IGraphicsInterface, TorvaneApi::ITechnique>
{
public:
    using Chained::Chained;
    TorvaneApi::ITechnique* GetTechnique(const std::string& name) override { return Find(name); }
};

/// An overlay that records how it was shown.
class FakeOverlay : public Named<ResourceStubs::CStubOverlay>
{
public:
    using Named::Named;
    void Show() override { calls.push_back("Show"); }
    void Hide() override { calls.push_back("Hide"); }

    std::vector<std::string> calls;
};

typedef Named<ResourceStubs::CStubTexture> FakeTexture;
typedef Named<ResourceStubs::CStubImage> FakeImage;
typedef Named<ResourceStubs::CStubGPUProgram> FakeProgram;
typedef Named<ResourceStubs::CStubCompositor> FakeCompositor;
typedef Named<ResourceStubs::CStubOverlayPanelElement> FakePanel;
typedef Named<ResourceStubs::CStubOverlayTextAreaElement> FakeTextArea;
typedef Named<ResourceStubs::CStubRenderTexture> FakeRenderTexture;
typedef Named<ResourceStubs::CStubRenderWindow> FakeRenderWindow;

/// The scene fake with the resource look-ups: each answers the resources
/// registered with Add of its family and otherwise throws what the
/// graphics module throws for a name it does not know.
class FakeResourceGraphics : public SceneComponentTests::FakeSceneGraphics
{
public:
    /// Registers `resource` under its name.
    void Add(Core::CBase& resource) { resources[resource.GetName()] = &resource; }

    TorvaneApi::IMaterial* MaterialGet(std::string name) override
    {
        return Find<TorvaneApi::IMaterial>(name, 5, "Specified material doesnt exist");
    }
    TorvaneApi::ITexture* TextureGet(std::string name) override
    {
        return Find<TorvaneApi::ITexture>(name, 5, "Texture " + name + " cannot be found!");
    }
    TorvaneApi::IImage* ImageGet(std::string name) override
    {
        return Find<TorvaneApi::IImage>(name, 5, "Image with the supplied name cannot be found");
    }
    TorvaneApi::IGPUProgram* GpuProgramGet(std::string name, bool preferHighLevel) override
    {
        preferences.push_back(preferHighLevel);
        return Find<TorvaneApi::IGPUProgram>(name, 6, "There is no shader with the specified name");
    }
    TorvaneApi::IOverlay* OverlayGet(const std::string& name) override
    {
        return Find<TorvaneApi::IOverlay>(name, 5, "No overlay with the specified name registered to the system");
    }
    TorvaneApi::IOverlayPanelElement* GetOverlayPanelElement(const std::string& name, bool isTemplate) override
    {
        templates.push_back(isTemplate);
        return Find<TorvaneApi::IOverlayPanelElement>(name, 5, "Cannot locate an element called " + name);
    }
    TorvaneApi::IOverlayTextAreaElement* GetOverlayTextAreaElement(const std::string& name, bool isTemplate) override
    {
        templates.push_back(isTemplate);
        return Find<TorvaneApi::IOverlayTextAreaElement>(name, 5, "Cannot locate an element called " + name);
    }
    TorvaneApi::IRenderTexture* RenderTextureGet(std::string name) override
    {
        return Find<TorvaneApi::IRenderTexture>(name, 5, "Render texture with the specified name not found");
    }
    TorvaneApi::IRenderWindow* RenderWindowGet(std::string name) override
    {
        return Find<TorvaneApi::IRenderWindow>(name, 5, "Render window with the specified name not found");
    }

    /// The high-level preference of every GPU-program look-up, in order.
    std::vector<bool> preferences;
    /// The template flag of every overlay-element look-up, in order.
    std::vector<bool> templates;
    /// How many resource look-ups were asked, found or not.
    int resourceLookups = 0;

private:
    template <class T>
    T* Find(const std::string& name, int code, const std::string& failure)
    {
        ++resourceLookups;
        const auto found = resources.find(name);
        T* resource = found != resources.end() ? dynamic_cast<T*>(found->second) : nullptr;
        if (resource == nullptr)
            throw Core::CCoreException(code, failure, "FakeResourceGraphics::Get", ".\\ResourceComponentFixture",
                                       __LINE__);
        return resource;
    }

    std::map<std::string, Core::CBase*> resources;
};

/// A test with the resource fake set on the logic manager.
class CResourceComponentTest : public SceneComponentTests::CSceneComponentTest
{
protected:
    void SetUp() override
    {
        CSceneComponentTest::SetUp();
        manager->SetGraphicsInterface(&resources);
    }

    FakeResourceGraphics resources;
};

}

#endif
