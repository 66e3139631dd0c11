// The project's particle templates, reached through the graphics module's
// API object. The file defines them whole: a load discards any template of
// the same name and builds it again in the group "Custom", emitters and
// affectors added by type, then gives everything its saved values.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/effects/EmitterDirection.h"
#include "database/resources/ResourceStage.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <tinyxml.h>

#include <string>

namespace Vaultane
{

namespace
{

typedef CFileSystemDatabaseSerializerInterface CPtSerializer;

const char* const PtTemplateGroup = "Custom";
const char* const PtStageFunction = "CFileSystemDatabaseSerializerInterface::SerializeGraphicsParticleTemplatesResources";

/// Appends an element named `name` with the object's "Name" and "Type".
TiXmlElement* PtAddPart(TiXmlElement& list, const char* name, Core::CBase& part)
{
    TiXmlElement* element = new TiXmlElement(name);
    list.LinkEndChild(element);
    element->SetAttribute("Name", part.GetPropertyValue("Name"));
    element->SetAttribute("Type", part.GetPropertyValue("Type"));
    return element;
}

void PtWriteTemplate(TiXmlElement& root, TorvaneApi::IParticleSystem& system)
{
    TiXmlElement* element = new TiXmlElement("System");
    root.LinkEndChild(element);
    element->SetAttribute("Name", system.GetPropertyValue("Name"));
    element->SetAttribute("Parent_template", system.GetPropertyValue("Parent_template"));
    CPtSerializer::WriteObjectRows(element, &system);

    TiXmlElement* emitters = new TiXmlElement("Emitters");
    element->LinkEndChild(emitters);
    for (unsigned short i = 0; i < system.GetNumEmiters(); ++i)
    {
        TorvaneApi::IParticleEmitter* emitter = system.GetEmitter(i);
        TiXmlElement* saved = PtAddPart(*emitters, "Emitter", *emitter);
        CPtSerializer::WriteObjectRows(saved, emitter);
        WriteEmitterDirection(*saved, *emitter);
    }
    TiXmlElement* affectors = new TiXmlElement("Affectors");
    element->LinkEndChild(affectors);
    for (unsigned short i = 0; i < system.GetNumAffectors(); ++i)
    {
        TorvaneApi::IParticleAffector* affector = system.GetAffector(i);
        CPtSerializer::WriteObjectRows(PtAddPart(*affectors, "Affector", *affector), affector);
    }
}

/// How a load makes templates and their parts: through the editor's
/// template service when it has one, else through the graphics interface.
class CPtTemplateMaker
{
public:
    CPtTemplateMaker(TorvaneApi::IGraphicsInterface& theGraphics, TorvaneApi::IQuernelInterface* editor)
        : graphics(theGraphics), tools(editor != nullptr ? editor->GetEditorManager() : nullptr)
    {
    }

    /// The template `name` made anew in "Custom"; throws when it cannot be.
    TorvaneApi::IParticleSystem* Create(const std::string& name) const
    {
        if (TorvaneApi::IParticleTemplateEditor* service = Service())
            return CreateInEditor(*service, name);
        // The file defines the template whole: one the media or an earlier
        // load made goes first. A name no template has yet is no failure.
        try
        {
            graphics.ParticleSystemRemoveTemplate(name);
        }
        catch (const Core::CCoreException&)
        {
        }
        return graphics.ParticleSystemCreateTemplate(name, PtTemplateGroup);
    }

    /// A new emitter of `type` on `system`, the one just created.
    TorvaneApi::IParticleEmitter* AddEmitter(TorvaneApi::IParticleSystem& system, const std::string& type) const
    {
        TorvaneApi::IParticleTemplateEditor* service = Service();
        return Made(service != nullptr ? service->AddEmitter(type, false) : system.AddEmitter(type),
                    "The editor did not add the saved emitter");
    }

    /// A new affector of `type` on `system`, the one just created.
    TorvaneApi::IParticleAffector* AddAffector(TorvaneApi::IParticleSystem& system, const std::string& type) const
    {
        TorvaneApi::IParticleTemplateEditor* service = Service();
        return Made(service != nullptr ? service->AddAffector(type, false) : system.AddAffector(type),
                    "The editor did not add the saved affector");
    }

private:
    // The editor hands its tools out anew for every call.
    TorvaneApi::IParticleTemplateEditor* Service() const
    {
        return tools != nullptr ? tools->GetParticleTemplateEditor() : nullptr;
    }

    TorvaneApi::IParticleSystem* CreateInEditor(TorvaneApi::IParticleTemplateEditor& service,
                                                const std::string& name) const
    {
        service.PrepareTemplate(name);
        TorvaneApi::IParticleSystem* made =
            Made(service.CreateTemplate(name, PtTemplateGroup, false), "Cannot read the saved particle template");
        if (TorvaneApi::IResourceList* resources = tools->GetResourceList())
            resources->AddResource(made->GetName());
        return made;
    }

    /// The editor's answer; when it refused, a failure of the template.
    template <class T>
    static T* Made(T* made, const char* refusal)
    {
        if (made == nullptr)
            Core::ThrowApiError(Core::E_INVALID_OPERATION, refusal, PtStageFunction,
                                "FileSystemDatabaseSerializerInterface", __LINE__);
        return made;
    }

    TorvaneApi::IGraphicsInterface& graphics;
    TorvaneApi::IEditorManager* tools;
};

void PtReadEmitters(TiXmlElement& list, TorvaneApi::IParticleSystem& system, const CPtTemplateMaker& maker)
{
    for (TiXmlElement* saved = list.FirstChildElement("Emitter"); saved != nullptr;
         saved = saved->NextSiblingElement("Emitter"))
    {
        TorvaneApi::IParticleEmitter* emitter = maker.AddEmitter(system, CResourceStage::AttributeOf(*saved, "Type"));
        for (TiXmlElement* child = saved->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement())
        {
            if (IsEmitterDirection(*child, *emitter))
                ReadEmitterDirection(*child, *emitter, PtStageFunction);
            else
                CPtSerializer::ReadObjectRow(child, emitter);
        }
    }
}

void PtReadAffectors(TiXmlElement& list, TorvaneApi::IParticleSystem& system, const CPtTemplateMaker& maker)
{
    for (TiXmlElement* saved = list.FirstChildElement("Affector"); saved != nullptr;
         saved = saved->NextSiblingElement("Affector"))
    {
        TorvaneApi::IParticleAffector* affector =
            maker.AddAffector(system, CResourceStage::AttributeOf(*saved, "Type"));
        CPtSerializer::ReadObjectRows(saved->FirstChildElement(), affector);
    }
}

/// One "System" record: the template made again, then its children in order.
void PtReadTemplate(TiXmlElement& record, const CPtTemplateMaker& maker)
{
    TorvaneApi::IParticleSystem* system = maker.Create(CResourceStage::AttributeOf(record, "Name"));
    system->SetSerializable(true);
    for (TiXmlElement* child = record.FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
    {
        if (child->ValueStr() == "Emitters")
            PtReadEmitters(*child, *system, maker);
        else if (child->ValueStr() == "Affectors")
            PtReadAffectors(*child, *system, maker);
        else
            CPtSerializer::ReadObjectRow(child, system);
    }
}

}

void CFileSystemDatabaseSerializerInterface::SerializeGraphicsParticleTemplatesResources()
{
    TorvaneApi::IGraphicsInterface* graphics = modules.graphics;
    CResourceStage(Core::Os::JoinPath(paths.projectGraphics, "particles.xml"), graphics != nullptr)
        .Run(
            loading, "Systems",
            [&](TiXmlElement& root) {
                // Every template goes, whatever its own serializable mark says.
                for (TorvaneApi::IParticleSystem* system : graphics->ParticleSystemGetAllTemplates())
                    PtWriteTemplate(root, *system);
            },
            [&](TiXmlElement& record) { PtReadTemplate(record, CPtTemplateMaker(*graphics, modules.editor)); },
            [](const TiXmlElement& record) {
                return "Database - Reading particle template ' " + CResourceStage::AttributeOf(record, "Name") +
                       " ' failed. Some graphic mesh instances may not load correctly\n";
            });
}

}
