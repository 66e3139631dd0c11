#ifndef KINETAR_JOINTSMANAGER_H
#define KINETAR_JOINTSMANAGER_H

// The named joints of one world, released with the world's content. It
// holds no joints yet.

namespace Kinetar
{

class CJointsManager
{
public:
    /// Destroys every joint.
    void Release() {}
};

}

#endif
