#ifndef VAULTANE_LOADGUARD_H
#define VAULTANE_LOADGUARD_H

// The check a load request passes before any module releases its objects:
// a load that cannot replace the running project or scene must leave it as
// it is, so what the request names is looked at before the modules prepare.

#include <cstdint>
#include <string>

namespace Vaultane
{

/// Whether the load `flags` ask for can read what `archive` names: a project
/// (SF_PROJECT) is a folder holding its "Common" folder; a scene by path
/// (SF_SCENE | SF_BY_PATH, not a prefab) is a readable ".scs" root file with
/// its scene folder beside it, both inside the project folder (the running
/// project's, or the one the same request loads). Other requests pass. A
/// refusal is logged as one Error naming the path.
bool AcceptsLoadSource(const std::string& archive, std::uint16_t flags);

}

#endif
