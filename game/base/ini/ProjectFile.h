#ifndef ASHGRAVE_PROJECTFILE_H
#define ASHGRAVE_PROJECTFILE_H

#include <string>

namespace Ashgrave
{

/// The project directory's file of that name, found whatever its case (the
/// INI reader finds "Main.ini" for "main.ini"), so that a save replaces the
/// file a load read; joined as given when there is none yet.
std::string ProjectFilePath(const std::string& fileName);

/// Creates the folder and those above it; an existing one is no error.
/// False, with an Error line, for a folder the project's path rules put
/// outside the project (a link out on the way): nothing is made there.
bool CreateFolder(const std::string& path);

}

#endif
