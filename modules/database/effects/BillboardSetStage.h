#ifndef VAULTANE_BILLBOARDSETSTAGE_H
#define VAULTANE_BILLBOARDSETSTAGE_H

// The steps the two stages of billboard sets share: the scene's sets and
// the project's set templates both write one "BillboardSet" per set with a
// closing "Billboards" list, so the template row is the set row with its
// differences (folder, filter, attributes, creation, lines).
//
//   SSceneStageKind kind = BillboardSetRows::MakeSetKind();
//   kind.folder = &SRunPaths::projectGraphics; ...

#include "database/scene/SceneStage.h"

#include <string>

namespace TorvaneApi
{
class IBillboardSet;
class IBillboardEditor;
}

namespace Vaultane
{

namespace BillboardSetRows
{

/// How a kind makes the billboards of a loaded set.
struct SBillboardRoad
{
    const char* failureHead; ///< opens a billboard's failure line; the name follows
    bool throughEditor;      ///< made by the editor's billboard tool, else by the set
};

/// The object as the billboard set it is.
TorvaneApi::IBillboardSet& AsSet(Core::CBase& object);

/// The editor's billboard tool, fetched anew; an editor without one refuses the element.
TorvaneApi::IBillboardEditor& BillboardEditor(const CSceneStageRun& run);

/// Refuses a creation that gave nothing: a missing object takes no properties.
void RefuseMissing(const void* object, const char* description);

/// Appends the set's "Billboards" list: one "Billboard" per billboard, by index.
void WriteBillboards(CSceneStageRun& run, Core::CBase& set, TiXmlElement& element);

/// Applies the set element's children in file order: a "Billboards" list
/// makes its billboards where it stands, every other child is a row.
void ReadSetRows(CSceneStageRun& run, const SBillboardRoad& road, TiXmlElement& element, Core::CBase& set);

/// The scene's billboard sets ("billboardsets" in the scene's Graphics folder).
SSceneStageKind MakeSetKind();

}

}

#endif
