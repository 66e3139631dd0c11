#ifndef PRISMANE_PROJECTOR_H
#define PRISMANE_PROJECTOR_H

// A projector is a named frustum from which a material's texture unit
// projects its texture onto the surfaces that use the material.

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <memory>
#include <string>

namespace Ogre
{
class Frustum;
}

namespace Prismane
{

class CProjector_ : public CTorvaneAPIInterface
{
public:
    /// A projector named `name` with a new orthographic frustum of the same name.
    explicit CProjector_(const std::string& theName);
    /// Destroys the frustum (detaching it from its scene node) and releases the
    /// projector's API object.
    ~CProjector_();

    /// Not copyable: the object owns what it points at.
    CProjector_(const CProjector_&) = delete;
    CProjector_& operator=(const CProjector_&) = delete;

    /// Gives the frustum a 45-degree vertical field of view, `height` as near
    /// clip distance and a `width` x `height` orthographic window.
    void SetOrthoWindow(float width, float height);

    /// The frustum the texture is projected from; owned.
    std::unique_ptr<Ogre::Frustum> frustum;
    /// The name the projector is registered under.
    std::string name;
};

}

#endif
