#ifndef ASHGRAVE_PROJECTPLACE_H
#define ASHGRAVE_PROJECTPLACE_H

// Where the game's files lie: the project's folder, and whether the game
// runs inside the editor (which lays the project out differently).

#include "game/base/FaceLookup.h"

#include <string>

namespace Ashgrave
{

/// The project's place on disk.
class IProjectPlace
{
public:
    virtual ~IProjectPlace() = default;
    /// The project directory ("ProjectDirectory", the project's Bin folder).
    virtual const std::string& GetProjectDirectory() const = 0;
    /// True while the game runs inside the editor.
    virtual bool IsEditorMode() const = 0;
};

template <>
IProjectPlace& CFaceLookup<IProjectPlace>::Own();

/// The project's place to use now.
inline IProjectPlace& ProjectPlace() { return CFaceLookup<IProjectPlace>::Get(); }

}

#endif
