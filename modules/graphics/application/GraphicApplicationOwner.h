#ifndef PRISMANE_GRAPHICAPPLICATIONOWNER_H
#define PRISMANE_GRAPHICAPPLICATIONOWNER_H

namespace Prismane
{

class CGraphicApplicationManager;

/// What the graphics module object offers the code that knows it only as a
/// Core::IModule (the input actions, which find the main camera and the
/// render window through the owner module of their records).
class IGraphicApplicationOwner
{
public:
    virtual ~IGraphicApplicationOwner() {}
    /// The module's application manager; null before it is made.
    virtual CGraphicApplicationManager* GetApplicationManager() const = 0;
};

}

#endif
