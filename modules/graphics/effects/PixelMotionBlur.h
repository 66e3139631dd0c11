#ifndef PRISMANE_PIXELMOTIONBLUR_H
#define PRISMANE_PIXELMOTIONBLUR_H

// The render window's motion-blur post-process. Construction checks that
// the render system can run it and picks the compositor and post-process
// material that suit the card; the entities listed take part in the blur.

#include <OGRE/OgrePrerequisites.h>

#include <functional>
#include <string>
#include <vector>

namespace Ogre
{

class PixelMotionBlur
{
public:
    /// What the support test needs to know of the render system.
    struct Support
    {
        /// The render system's name ("OpenGL Rendering Subsystem", ...).
        String renderSystemName;
        /// The capabilities report vertex programs.
        bool vertexPrograms = false;
        /// The capabilities report fragment programs.
        bool fragmentPrograms = false;
        /// Answers whether the GPU program manager supports a syntax.
        std::function<bool(const String&)> syntaxSupported;
    };

    /// The compositor and post-process material the support test picked.
    struct Choice
    {
        /// "PixelMotionBlur/Compositor_PS2" or "..._PS3".
        String compositorName;
        /// "PixelMotionBlur/PostProcess2" or "...3".
        String postProcessMaterialName;
    };

    /// Keeps the arguments and runs the support test on the current render
    /// system; raises Ogre's invalid-state exception when it cannot run here.
    PixelMotionBlur(RenderWindow* renderWindow, Camera* ogreCamera, const String& theName);
    /// Forgets the entity list; the entities themselves stay untouched.
    ~PixelMotionBlur();

    PixelMotionBlur(const PixelMotionBlur&) = delete;
    PixelMotionBlur& operator=(const PixelMotionBlur&) = delete;

    /// The support test on given facts: the choice, or Ogre's invalid-state
    /// exception naming what is missing.
    static Choice testSupport(const Support& support);
    /// The facts of the current render system and GPU program manager.
    static Support currentSupport();

    /// Stores the flag and switches the chosen compositor on viewport 0,
    /// when that viewport's chain holds it.
    void setEnabled(bool value);
    /// The flag last stored.
    bool getEnabled() const { return enabled; }

    /// Lists an entity as taking part in the blur (duplicates allowed).
    void registerEntity(Entity* entity);
    /// Removes the first listing of the entity, if any.
    void unregisterEntity(Entity* entity);
    /// Empties the entity list.
    void unregisterAllEntities();

    /// The entities taking part, in registration order.
    const std::vector<Entity*>& getEntities() const { return entities; }
    /// The compositor the support test picked.
    const String& getCompositorName() const { return compositorName; }
    /// The post-process material the support test picked.
    const String& getPostProcessMaterialName() const { return postProcessMaterialName; }
    /// The name given at construction.
    const String& getName() const { return name; }

private:
    RenderWindow* window;
    Camera* camera;
    bool enabled = true;
    std::vector<Entity*> entities;
    String compositorName;
    String postProcessMaterialName;
    String name;
};

}

#endif
