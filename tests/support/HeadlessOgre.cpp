#include "tests/support/HeadlessOgre.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreControllerManager.h>
#include <OGRE/OgreDefaultHardwareBufferManager.h>
#include <OGRE/OgreLogManager.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreParticleSystemManager.h>
#include <OGRE/OgreParticleSystemRenderer.h>
#include <OGRE/OgrePlugin.h>
#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreRenderSystemCapabilities.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreViewport.h>

#include <link.h>

namespace TestSupport
{

namespace
{

/// A render system that draws nothing. Viewports ask the active render
/// system for their material scheme when they are made, so a viewport needs
/// one; this one answers that and is never initialised.
class CNullRenderSystem : public Ogre::RenderSystem
{
public:
    CNullRenderSystem() : capabilities(new Ogre::RenderSystemCapabilities)
    {
        // Fixed-function capable, so viewports keep the default scheme and
        // need no shader generator.
        capabilities->setCapability(Ogre::RSC_FIXED_FUNCTION);
        mRealCapabilities = mCurrentCapabilities = capabilities.get();
        // One option, as every render system offers, for code that copies them.
        mOptions["Video Mode"] = Ogre::ConfigOption{"Video Mode", "800 x 600", {"640 x 480", "800 x 600"}, false};
    }
    ~CNullRenderSystem() override
    {
        // The base class would delete them; this class owns them.
        mRealCapabilities = mCurrentCapabilities = nullptr;
    }

    // Identity and configuration: a fixed name, options that never change.
    const Ogre::String& getName() const override { return name; }
    void setConfigOption(const Ogre::String&, const Ogre::String&) override {}
    Ogre::String validateConfigOptions() override { return Ogre::BLANKSTRING; }
    Ogre::RenderSystemCapabilities* createRenderSystemCapabilities() const override { return nullptr; }
    void initialiseFromRenderSystemCapabilities(Ogre::RenderSystemCapabilities*, Ogre::RenderTarget*) override {}

    // Nothing is ever drawn, so none of these has anything to make or set.
    Ogre::HardwareOcclusionQuery* createHardwareOcclusionQuery() override { return nullptr; }
    Ogre::MultiRenderTarget* createMultiRenderTarget(const Ogre::String&) override { return nullptr; }
    Ogre::DepthBuffer* _createDepthBufferFor(Ogre::RenderTarget*) override { return nullptr; }
    void _setSampler(size_t, Ogre::Sampler&) override {}
    void _setTexture(size_t, bool, const Ogre::TexturePtr&) override {}
    void setColourBlendState(const Ogre::ColourBlendState&) override {}
    void _setAlphaRejectSettings(Ogre::CompareFunction, unsigned char, bool) override {}
    void _endFrame() override {}
    void _setViewport(Ogre::Viewport*) override {}
    void _setCullingMode(Ogre::CullingMode) override {}
    void _setDepthBufferParams(bool, bool, Ogre::CompareFunction) override {}
    void _setDepthBias(float, float) override {}
    void _convertProjectionMatrix(const Ogre::Matrix4& matrix, Ogre::Matrix4& dest, bool) override { dest = matrix; }
    void _setPolygonMode(Ogre::PolygonMode) override {}
    void setStencilCheckEnabled(bool) override {}
    void setStencilBufferParams(Ogre::CompareFunction, Ogre::uint32, Ogre::uint32, Ogre::uint32,
                                Ogre::StencilOperation, Ogre::StencilOperation, Ogre::StencilOperation, bool,
                                bool) override
    {
    }
    void bindGpuProgramParameters(Ogre::GpuProgramType, const Ogre::GpuProgramParametersPtr&, Ogre::uint16) override
    {
    }
    void setScissorTest(bool, const Ogre::Rect&) override {}
    void clearFrameBuffer(unsigned int, const Ogre::ColourValue&, Ogre::Real, unsigned short) override {}
    Ogre::Real getHorizontalTexelOffset() override { return 0; }
    Ogre::Real getVerticalTexelOffset() override { return 0; }
    Ogre::Real getMinimumDepthInputValue() override { return -1; }
    Ogre::Real getMaximumDepthInputValue() override { return 1; }
    void _setRenderTarget(Ogre::RenderTarget*) override {}
    void beginProfileEvent(const Ogre::String&) override {}
    void endProfileEvent() override {}
    void markProfileEvent(const Ogre::String&) override {}

private:
    const Ogre::String name = "Null Rendering Subsystem";
    std::unique_ptr<Ogre::RenderSystemCapabilities> capabilities;
};

/// Particle systems need a renderer, which Ogre's particle plug-in brings;
/// the scene code under test needs none that draws.
class CSilentParticleRenderer : public Ogre::ParticleSystemRenderer
{
public:
    const Ogre::String& getType() const override { return Type(); }
    void _updateRenderQueue(Ogre::RenderQueue*, std::list<Ogre::Particle*>&, bool) override {}
    void _setMaterial(Ogre::MaterialPtr&) override {}
    void _notifyCurrentCamera(Ogre::Camera*) override {}
    void _notifyAttached(Ogre::Node*, bool) override {}
    void _notifyParticleQuota(size_t) override {}
    void _notifyDefaultDimensions(Ogre::Real, Ogre::Real) override {}
    void setRenderQueueGroup(Ogre::uint8) override {}
    void setRenderQueueGroupAndPriority(Ogre::uint8, Ogre::ushort) override {}
    void setKeepParticlesInLocalSpace(bool) override {}
    Ogre::SortMode _getSortMode() const override { return Ogre::SM_DIRECTION; }
    void visitRenderables(Ogre::Renderable::Visitor*, bool) override {}

    /// The type particle systems ask for when nobody names one.
    static const Ogre::String& Type()
    {
        static const Ogre::String type = "billboard";
        return type;
    }
};

class CSilentParticleRendererFactory : public Ogre::ParticleSystemRendererFactory
{
public:
    const Ogre::String& getType() const override { return CSilentParticleRenderer::Type(); }
    Ogre::ParticleSystemRenderer* createInstance(const Ogre::String&) override { return new CSilentParticleRenderer; }
    void destroyInstance(Ogre::ParticleSystemRenderer* renderer) override { delete renderer; }
};

/// The process's Ogre: made once, torn down at exit in the reverse order of
/// its parts' needs.
class COgreRuntime
{
public:
    COgreRuntime()
    {
        // Made before the root, the root writes to this log and not to a
        // file; nothing reaches the console either.
        logManager.reset(new Ogre::LogManager);
        logManager->createLog("HeadlessOgre.log", true, false, true);
        // No plug-ins, no configuration file: the root alone brings the
        // resource, mesh and material managers, the LOD strategies and the
        // default scene manager type.
        root.reset(new Ogre::Root("", "", ""));
        // What a render system would bring: meshes, cameras and manual
        // objects need vertex and index buffers, here in plain memory.
        bufferManager.reset(new Ogre::DefaultHardwareBufferManager);
        renderSystem.reset(new CNullRenderSystem);
        root->setRenderSystem(renderSystem.get());
        // The root makes its controller manager only when it is initialised;
        // ribbon trails fade through it.
        controllers.reset(new Ogre::ControllerManager);
        // The built-in materials (BaseWhite...) every entity falls back to.
        Ogre::MaterialManager::getSingleton().initialise();
        particleRenderers.reset(new CSilentParticleRendererFactory);
        Ogre::ParticleSystemManager::getSingleton().addRendererFactory(particleRenderers.get());
    }

    ~COgreRuntime()
    {
        // The root frees meshes, whose buffers tell their manager: it goes
        // first, the buffer manager after, the log last.
        root.reset();
        // The scene manager's trails give their controllers back on the way out.
        controllers.reset();
        particleRenderers.reset();
        renderSystem.reset();
        bufferManager.reset();
        logManager.reset();
    }

    Ogre::Root& Root() const { return *root; }

private:
    std::unique_ptr<Ogre::LogManager> logManager;
    std::unique_ptr<Ogre::Root> root;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> bufferManager;
    std::unique_ptr<CNullRenderSystem> renderSystem;
    /// Outlives the root, whose scene manager's trails hold controllers.
    std::unique_ptr<Ogre::ControllerManager> controllers;
    /// Registered with the root's particle system manager, freed after it.
    std::unique_ptr<CSilentParticleRendererFactory> particleRenderers;
};

/// Adds one face of an axis-aligned cube of half edge `half`: `axis` 0-2 and
/// `sign` +1 or -1 pick the face, wound counter-clockwise seen from outside.
void AddCubeFace(Ogre::ManualObject& manual, int axis, Ogre::Real sign, Ogre::Real half)
{
    Ogre::Vector3 normal = Ogre::Vector3::ZERO;
    normal[axis] = sign;
    Ogre::Vector3 u = Ogre::Vector3::ZERO;
    Ogre::Vector3 v = Ogre::Vector3::ZERO;
    // u x v points along the normal, whose sign decides their order.
    u[(axis + (sign > 0 ? 1 : 2)) % 3] = 1;
    v[(axis + (sign > 0 ? 2 : 1)) % 3] = 1;
    const Ogre::uint32 first = Ogre::uint32(manual.getCurrentVertexCount());
    const Ogre::Real corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& corner : corners)
    {
        manual.position((normal + u * corner[0] + v * corner[1]) * half);
        manual.normal(normal);
        manual.textureCoord((corner[0] + 1) / 2, (1 - corner[1]) / 2);
    }
    manual.quad(first, first + 1, first + 2, first + 3);
}

}  // namespace

CNullRenderTarget::CNullRenderTarget(const std::string& name, unsigned int width, unsigned int height)
{
    mName = name;
    mWidth = width;
    mHeight = height;
    mColourDepth = 32;
}

void CNullRenderTarget::update(bool) {}

void CNullRenderTarget::copyContentsToMemory(const Ogre::Box&, const Ogre::PixelBox&, FrameBuffer) {}

bool CNullRenderTarget::requiresTextureFlipping() const { return false; }

CHeadlessOgre::CHeadlessOgre()
    : scene(Root().createSceneManager()),
      camera(scene->createCamera("Camera")),
      target(new CNullRenderTarget("NullTarget", 320, 240)),
      viewport(target->addViewport(camera))
{
    scene->getRootSceneNode()->createChildSceneNode("CameraNode")->attachObject(camera);
}

CHeadlessOgre::~CHeadlessOgre()
{
    // The viewports go with the target, before the camera they show.
    target.reset();
    Root().destroySceneManager(scene);
    for (const Ogre::MeshPtr& mesh : meshes)
        Ogre::MeshManager::getSingleton().remove(mesh);
    for (const Ogre::MaterialPtr& material : materials)
        Ogre::MaterialManager::getSingleton().remove(material);
}

Ogre::Root& CHeadlessOgre::Root()
{
    static COgreRuntime runtime;
    return runtime.Root();
}

Ogre::MeshPtr CHeadlessOgre::MakeCubeMesh(const std::string& name, Ogre::Real size, const std::string& material)
{
    Ogre::ManualObject manual(name);
    manual.begin(material, Ogre::RenderOperation::OT_TRIANGLE_LIST);
    for (int axis = 0; axis < 3; ++axis)
        for (Ogre::Real sign : {Ogre::Real(1), Ogre::Real(-1)})
            AddCubeFace(manual, axis, sign, size / 2);
    manual.end();
    meshes.push_back(manual.convertToMesh(name));
    return meshes.back();
}

Ogre::MaterialPtr CHeadlessOgre::MakeMaterial(const std::string& name)
{
    // create() gives a material with one technique of one pass.
    materials.push_back(Ogre::MaterialManager::getSingleton().create(name, Ogre::RGN_DEFAULT));
    return materials.back();
}

bool CHeadlessOgre::LoadZonePlugin()
{
    Ogre::Root& root = Root();
    for (const Ogre::SceneManagerMetaData* type : root.getSceneManagerMetaData())
        if (type->typeName == "PCZSceneManager")
            return true;
    // The loaded objects are walked rather than asked for by name, since a
    // sanitizer's dlopen would search from its own library.
    std::string path;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const std::string name = info->dlpi_name != nullptr ? info->dlpi_name : "";
            if (name.find("Plugin_PCZSceneManager.so") == std::string::npos)
                return 0;
            *static_cast<std::string*>(found) = name;
            return 1;
        },
        &path);
    if (path.empty())
        return false;
    root.loadPlugin(path);
    // The headless root is never initialised, so a plug-in loaded into it
    // registers its scene manager only when asked.
    for (Ogre::Plugin* installed : root.getInstalledPlugins())
        if (installed->getName().find("Zone") != std::string::npos)
            installed->initialise();
    return true;
}

}  // namespace TestSupport
