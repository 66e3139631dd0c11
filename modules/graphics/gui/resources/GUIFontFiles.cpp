/*
 * Shares one copy of each font file's bytes among the containers that load it, counting users per
 * resource group and file name. Loading finds or creates the entry, then lends its pointer and
 * size to the caller's container. Unloading is given just the container, so it finds the entry by
 * comparing data pointers. Other files go straight to Ogre's provider both ways.
 */
#include "graphics/gui/resources/GUIFontFiles.h"

#include <CEGUI/DataContainer.h>

#include <algorithm>
#include <cctype>

namespace Prismane
{
namespace GuiFiles
{

CGuiFontFiles::~CGuiFontFiles() = default;

bool CGuiFontFiles::IsFontFace(const std::string& filename)
{
    // The last dot decides, in any letter case: "a.TTF" is a face, "a.ttf.bak" is not.
    const std::string::size_type dot = filename.rfind('.');
    if (dot == std::string::npos)
        return false;
    std::string extension = filename.substr(dot + 1);
    // The lambda takes unsigned char because std::tolower is undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension == "ttf" || extension == "otf" || extension == "ttc";
}

void CGuiFontFiles::loadRawDataContainer(const CEGUI::String& filename, CEGUI::RawDataContainer& output,
                                         const CEGUI::String& resourceGroup)
{
    const std::string name = filename.c_str();
    if (!IsFontFace(name))
    {
        OgreResourceProvider::loadRawDataContainer(filename, output, resourceGroup);
        return;
    }
    SHeld& file = held[{resourceGroup.c_str(), name}];
    if (!file.data)
    {
        auto data = std::make_unique<CEGUI::RawDataContainer>();
        // A file Ogre cannot read throws here, before anything is held.
        try
        {
            OgreResourceProvider::loadRawDataContainer(filename, *data, resourceGroup);
        }
        catch (...)
        {
            // The lookup above already made the entry. Left with null data, it would be
            // dereferenced by the search in unloadRawDataContainer.
            held.erase({resourceGroup.c_str(), name});
            throw;
        }
        file.data = std::move(data);
    }
    ++file.users;
    output.setData(file.data->getDataPtr());
    output.setSize(file.data->getSize());
}

void CGuiFontFiles::unloadRawDataContainer(CEGUI::RawDataContainer& output)
{
    if (output.getDataPtr() != nullptr)
        for (auto at = held.begin(); at != held.end(); ++at)
            if (at->second.data->getDataPtr() == output.getDataPtr())
            {
                // Cleared before the entry may be erased, since erasing frees the bytes. With two
                // users the first unload leaves a count of 1 and the second erases the entry,
                // after which the iterator is invalid and the loop must end.
                output.setData(nullptr);
                output.setSize(0);
                if (--at->second.users == 0)
                    held.erase(at);
                return;
            }
    OgreResourceProvider::unloadRawDataContainer(output);
}

int CGuiFontFiles::UsersOf(const std::string& filename, const std::string& resourceGroup) const
{
    const auto at = held.find({resourceGroup, filename});
    return at == held.end() ? 0 : at->second.users;
}

}
}
