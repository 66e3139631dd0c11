/*
 * Links components to a path, found by name, or to one flow of a path, found by index. For a flow,
 * "Path" has to be linked before "Object", because the index means something only within a path.
 * SetComponentObject takes the path from the flow instead, so both links then match.
 */
#include "logic/components/PathComponents.h"

#include <Core/PropertyText.h>
#include <TorvaneApi/GraphicsParticles.h>

using TorvaneApi::IPathFlow;

namespace Axilane
{

// ---- CComponentPath -----------------------------------------------------------------

const Core::CPropertyTable& CComponentPath::ClassProperties()
{
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentPath", ".\\ComponentPath.cpp"), kNotPlaceable), "Object",
                  Core::CPT_PATH, "The path, by name", &CComponentPath::componentObject,
                  &TorvaneApi::IGraphicsInterface::PathGet)
            .Build();
    return table;
}

// ---- CComponentPathFlow -------------------------------------------------------------

const Core::CPropertyTable& CComponentPathFlow::ClassProperties()
{
    // The "Path" row is given only the path link, so naming another path leaves the linked flow in
    // place until "Object" is set again.
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentPathFlow", ".\\ComponentPathFlow.cpp"), kNotPlaceable), "Path",
                  Core::CPT_PATH, "The path the flow runs along", &CComponentPathFlow::path,
                  &TorvaneApi::IGraphicsInterface::PathGet)
            .Linked("Object", Core::CPT_INT, Core::CPropertyTable::READ_ONLY,
                    "The flow, by its index in the path",
                    [](CComponentPathFlow& c) {
                        // Either link missing reads as empty text, and the setter below ignores
                        // empty text, so writing that value back changes nothing.
                        if (c.componentObject == nullptr || c.path == nullptr)
                            return std::string();
                        // Asked of the flow on each read and not stored here, so a flow whose
                        // index is 2 reads as "2".
                        return SceneComponents::NumberText(c.componentObject->GetIndex());
                    },
                    [](CComponentPathFlow& c, const std::string& text) {
                        // The path answers a bad index with its own failure; the flow stays.
                        if (text.empty() || c.path == nullptr)
                            return;
                        // The text "3" becomes the number 3 and goes to GetFlow unchecked, as the
                        // path judges the range. The assignment comes last, so a failure thrown by
                        // the conversion or the look-up leaves the old flow linked.
                        c.componentObject = c.path->GetFlow(Core::PropertyText::ToInteger<int>(text));
                    })
            .Build();
    return table;
}

void CComponentPathFlow::SetComponentObject(IPathFlow* flow)
{
    componentObject = flow;
    path = flow != nullptr ? flow->GetParent() : nullptr;
}

// ---- creators ----------------------------------------------------------------------

void AddPathComponents(SceneComponentCreators& creators)
{
    creators["Path"] = &CreateSceneComponent<CComponentPath>;
    creators["PathFlow"] = &CreateSceneComponent<CComponentPathFlow>;
}

}
