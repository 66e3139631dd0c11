#ifndef PRISMANE_FACADELINKS_H
#define PRISMANE_FACADELINKS_H

// What an API object asks of the facade that handed it out, beyond the
// graphics interface every module sees: the links from Ogre objects back to
// their API objects, which the facade keeps and which the objects need when
// they hand out other objects in turn (a mesh its sub-meshes, a camera its
// viewport, a portal its zones).
//
// The objects reach it through their facade cell (Wrapper.h), which the
// facade empties when it goes: an object never holds it past its facade.
// Every member is used inside the facade's context (the render section
// while attached), like every other use of the scene.

namespace Ogre
{
class PCZone;
class RenderTarget;
class Viewport;
}

namespace TorvaneApi
{
class IRenderTexture;
class IViewport;
class IZone;
}

namespace Prismane
{

class CApiSideLinks;

class IFacadeLinks
{
public:
    /// The table of the Ogre objects without user bindings (resources, render
    /// targets, ...) and their API objects; it starts watching Ogre's
    /// resource groups when they came up after the facade.
    virtual CApiSideLinks& GetSideLinks() = 0;
    /// The viewport's API object, made and linked when missing; null for null.
    virtual TorvaneApi::IViewport* ViewportObject(Ogre::Viewport* viewport) = 0;
    /// Drops the viewport's link and its API object: the viewport is going.
    virtual void ForgetViewport(Ogre::Viewport* viewport) = 0;
    /// The API object of a target that belongs to a texture made for
    /// rendering into; null for any other target.
    virtual TorvaneApi::IRenderTexture* RenderTextureObject(Ogre::RenderTarget* target) = 0;
    /// The zone's API object: the linked one while the scene still holds the
    /// zone it was made for, otherwise a new one, linked. Null for null.
    virtual TorvaneApi::IZone* LinkedZone(Ogre::PCZone* zone) = 0;

protected:
    /// Never deleted through this face: the facade's owner deletes the facade.
    ~IFacadeLinks() = default;
};

}

#endif
