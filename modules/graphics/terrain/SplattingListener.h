#ifndef ET_SPLATTINGLISTENER_H
#define ET_SPLATTINGLISTENER_H

// Told by a splatting manager when its ground textures or its coverage maps
// change, so that a material can rebuild its passes.

#include <string>
#include <vector>

namespace ET
{

typedef std::vector<std::string> NameList;

class SplattingListener
{
public:
    /// Not owned by the manager; the owner destroys it.
    virtual ~SplattingListener() = default;
    /// The texture name of every channel (empty for a free channel).
    virtual void texturesChanged(const NameList& names) = 0;
    /// The texture names of every coverage map.
    virtual void mapsChanged(const NameList& names) = 0;
};

}

#endif
