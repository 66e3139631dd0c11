#ifndef ASHGRAVE_LOADSAVEMANAGER_H
#define ASHGRAVE_LOADSAVEMANAGER_H

// The objects a game save holds, written to and read from one chunked file.

#include <string>

namespace Ashgrave
{

/// The registered objects of one save file.
class CLoadSaveManager
{
public:
    CLoadSaveManager();
    ~CLoadSaveManager();

    /// Registers the manager itself first, once.
    void RegisterSelf();
    /// Takes the manager out of its own list.
    void UnregisterSelf();
    /// Reads (load true) or writes every registered object from or to the file.
    bool SerializeFile(const std::string& path, bool load);
};

}

#endif
