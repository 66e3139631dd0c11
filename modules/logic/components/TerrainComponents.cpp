/*
 * Gives terrain and terrain brush components their property tables and registers a creator for
 * each. Both tables differ only in class name, source file, property type, description and
 * look-up.
 */
#include "logic/components/TerrainComponents.h"

#include <TorvaneApi/GraphicsTerrain.h>

namespace Axilane
{

// ---- CComponentTerrain -------------------------------------------------------------

const Core::CPropertyTable& CComponentTerrain::ClassProperties()
{
    // The nested calls run from the inside out: Rows starts the table, CommonRows adds the shared
    // rows, NamedLink appends "Object", and Build finishes it. Moving a call changes the row
    // order.
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentTerrain", ".\\ComponentTerrain.cpp"), kNotPlaceable), "Object",
                  Core::CPT_TERRAIN, "The terrain, by name", &CComponentTerrain::componentObject,
                  &TorvaneApi::IGraphicsInterface::TerrainGet)
            .Build();
    return table;
}

// ---- CComponentTerrainBrush --------------------------------------------------------

const Core::CPropertyTable& CComponentTerrainBrush::ClassProperties()
{
    // A brush is looked up on the graphics interface by its own name, so this row involves no
    // terrain component.
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentTerrainBrush", ".\\ComponentTerrainBrush.cpp"), kNotPlaceable),
                  "Object", Core::CPT_TERRAINBRUSH, "The terrain brush, by name",
                  &CComponentTerrainBrush::componentObject, &TorvaneApi::IGraphicsInterface::TerrainGetBrush)
            .Build();
    return table;
}

// ---- creators ----------------------------------------------------------------------

void AddTerrainComponents(SceneComponentCreators& creators)
{
    creators["Terrain"] = &CreateSceneComponent<CComponentTerrain>;
    creators["TerrainBrush"] = &CreateSceneComponent<CComponentTerrainBrush>;
}

}
