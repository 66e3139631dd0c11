#ifndef CORE_RESOURCEMANAGER_H
#define CORE_RESOURCEMANAGER_H

namespace Core
{

/// The engine's resource manager record. Modules only keep a pointer to it;
/// it has no operations of its own yet.
class CResourceManager
{
public:
    CResourceManager() {}
    virtual ~CResourceManager() {}
};

}

#endif
