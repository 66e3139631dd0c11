#ifndef TESTS_SUPPORT_HEADLESSOGRE_H
#define TESTS_SUPPORT_HEADLESSOGRE_H

// Ogre without a display, for unit tests of code that works on Ogre's scene
// and resources: one quiet root per process with a render system that draws
// nothing (viewports need one), software hardware buffers so that meshes can
// be built, and per fixture a scene manager whose camera is seen by a
// viewport of a target that draws nothing.

#include <OGRE/OgreMaterial.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreRenderTarget.h>

#include <memory>
#include <string>
#include <vector>

namespace TestSupport
{

/// A render target with a size and viewports that never draws: viewports,
/// cameras' aspect ratios and picks work on it, frames do nothing.
class CNullRenderTarget : public Ogre::RenderTarget
{
public:
    /// A target of the given name and size in pixels.
    CNullRenderTarget(const std::string& name, unsigned int width, unsigned int height);

    /// Draws nothing: there is no render system to draw with.
    void update(bool swapBuffers = true) override;
    /// Leaves dst untouched: there are no pixels.
    void copyContentsToMemory(const Ogre::Box& src, const Ogre::PixelBox& dst, FrameBuffer buffer) override;
    /// False: nothing is ever drawn upside down.
    bool requiresTextureFlipping() const override;
};

/// One test's Ogre world over the process-wide root (which draws particle
/// systems with a renderer that draws nothing): its own scene manager,
/// camera, null target with one viewport, and the meshes and materials the
/// test made, all gone again when it is destroyed.
class CHeadlessOgre
{
public:
    /// Makes the root on first use, then this fixture's scene.
    CHeadlessOgre();
    /// Removes this fixture's scene, target, meshes and materials; the root stays.
    ~CHeadlessOgre();
    CHeadlessOgre(const CHeadlessOgre&) = delete;
    CHeadlessOgre& operator=(const CHeadlessOgre&) = delete;

    /// The process-wide root, made on first use and kept until the process ends
    /// (Ogre allows one root per process).
    static Ogre::Root& Root();
    /// Registers the zone scene manager type with the root (once), from the
    /// zone plug-in file the process linked; false when it linked none.
    static bool LoadZonePlugin();

    /// This fixture's scene manager, of Ogre's default type.
    Ogre::SceneManager* Scene() const { return scene; }
    /// The camera the viewport shows.
    Ogre::Camera* Camera() const { return camera; }
    /// The target's only viewport, over the whole target.
    Ogre::Viewport* Viewport() const { return viewport; }
    /// The target that holds the viewport.
    CNullRenderTarget& Target() const { return *target; }

    /// An axis-aligned cube mesh of edge `size` centred on the origin, with
    /// normals, using material `material`; removed with the fixture.
    Ogre::MeshPtr MakeCubeMesh(const std::string& name, Ogre::Real size = 1,
                               const std::string& material = "BaseWhite");
    /// An empty material with one technique and pass, found by name through
    /// the material manager; removed with the fixture.
    Ogre::MaterialPtr MakeMaterial(const std::string& name);

private:
    Ogre::SceneManager* scene;
    Ogre::Camera* camera;
    std::unique_ptr<CNullRenderTarget> target;
    Ogre::Viewport* viewport;
    std::vector<Ogre::MeshPtr> meshes;
    std::vector<Ogre::MaterialPtr> materials;
};

}  // namespace TestSupport

#endif
