#ifndef TORVANEAPI_RENDERQUEUEGROUPS_H
#define TORVANEAPI_RENDERQUEUEGROUPS_H

// The texts of the render queue groups objects are drawn in, as scene files
// and scripts name them, with Ogre's group numbers. The graphics module and
// the physics module (whose debug shapes are drawn in a group) read the same
// table.

#include <Core/TextTable.h>

namespace TorvaneApi
{

constexpr Core::CTextValue kRenderQueueGroupTexts[] = {
    { "Render_queue_background", 0 },        { "Render_queue_skies_early", 5 },
    { "Render_queue_1", 10 },                { "Render_queue_2", 20 },
    { "Render_queue_world_geometry", 25 },   { "Render_queue_3", 30 },
    { "Render_queue_4", 40 },                { "Render_queue_main", 50 },
    { "Render_queue_6", 60 },                { "Render_queue_7", 70 },
    { "Render_queue_world_geometry_2", 75 }, { "Render_queue_8", 80 },
    { "Render_queue_9", 90 },                { "Render_queue_skies_late", 95 },
    { "Render_queue_overlay", 100 },         { "Render_queue_max", 105 },
};

/// The render queue groups; an unknown text is the main group.
constexpr Core::CTextTable kRenderQueueGroupTable =
    Core::TextTable(kRenderQueueGroupTexts, 50, "Render_queue_main");

}

#endif
