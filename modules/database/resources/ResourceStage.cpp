#include "database/resources/ResourceStage.h"

#include <tinyxml.h>

#include <utility>

namespace Vaultane
{

CResourceStage::CResourceStage(std::string path, bool modulePresent) : file(std::move(path)), present(modulePresent)
{
}

TiXmlElement* CResourceStage::BeginSave(const char* rootName)
{
    if (!present)
    {
        LogDatabaseWarning("Database - ' " + file.GetPath() + " ' is not saved: its module is absent\n");
        return nullptr;
    }
    TiXmlElement* root = new TiXmlElement(rootName);
    file.GetDocument().LinkEndChild(root);
    return root;
}

bool CResourceStage::Save() const { return file.Save(); }

bool CResourceStage::Load() { return present && file.Load(); }

bool CResourceStage::NameContainsAny(const std::string& name, std::initializer_list<const char*> parts)
{
    for (const char* part : parts)
        if (name.find(part) != std::string::npos)
            return true;
    return false;
}

std::string CResourceStage::AttributeOf(const TiXmlElement& record, const char* name)
{
    const char* text = record.Attribute(name);
    return text != nullptr ? std::string(text) : std::string();
}

TiXmlElement* CResourceStage::FirstRecord() const
{
    TiXmlElement* root = file.FirstElement();
    return root != nullptr ? root->FirstChildElement() : nullptr;
}

TiXmlElement* CResourceStage::NextRecord(TiXmlElement* record) { return record->NextSiblingElement(); }

}
