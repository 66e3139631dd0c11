#ifndef TESTS_SUPPORT_BUILDTREE_H
#define TESTS_SUPPORT_BUILDTREE_H

// Where a test or benchmark program finds the trees it was built from: the
// folder it lies in, the source tree and the build tree, all read at run
// time. A path compiled into a program (a -D value) differs between two
// clones of one commit, so every clone would compile its own copy of each
// unit holding one and the shared compiler cache would miss; read here, the
// units compile to the same objects in every clone.
//
// Every program and library of the build lands in the build's bin/ folder.
// The configure step writes BuildTree.txt there, one root a line:
//   source=<the source tree's root>
//   build=<the build tree's root>
// Nor is __FILE__ a guide: the cache compiles with paths relative to the
// build folder (tests/layout/check_file_macro_paths.sh keeps it out).
// A file that is missing, unreadable or lacks a root throws
// std::runtime_error naming it: a test then fails with that text, and no
// caller goes on with an empty path.

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include <limits.h>
#include <unistd.h>

namespace TestSupport
{

namespace BuildTreeDetail
{

inline std::string ReadProgramFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path));
    if (length <= 0 || static_cast<size_t>(length) >= sizeof(path))
        throw std::runtime_error(std::string("cannot read /proc/self/exe: ") + std::strerror(errno));
    const std::string program(path, static_cast<size_t>(length));
    const std::string::size_type slash = program.rfind('/');
    if (slash == std::string::npos || slash == 0)
        throw std::runtime_error("the running program " + program + " lies in no folder");
    return program.substr(0, slash);
}

/// One root of the file: the text after "<key>=" on its line.
inline std::string ReadRoot(const std::string& file, const std::string& key)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file + " (written by the build's configure step): " +
                                 std::strerror(errno));
    const std::string prefix = key + "=";
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, prefix.size(), prefix) == 0 && line.size() > prefix.size())
            return line.substr(prefix.size());
    throw std::runtime_error(file + " names no " + key + " root (a line " + prefix + "<folder>)");
}

}

/// The folder the running program lies in: the build's bin/, beside the
/// host Torvane, the module libraries and the other programs.
inline const std::string& ProgramFolder()
{
    static const std::string folder = BuildTreeDetail::ReadProgramFolder();
    return folder;
}

/// The file of the two roots in the program's folder.
inline std::string BuildTreeFile()
{
    return ProgramFolder() + "/BuildTree.txt";
}

/// The source tree's root, the folder of the top CMakeLists.txt.
inline const std::string& SourceRoot()
{
    static const std::string root = BuildTreeDetail::ReadRoot(BuildTreeFile(), "source");
    return root;
}

/// The build tree's root, the folder the build was configured in.
inline const std::string& BuildRoot()
{
    static const std::string root = BuildTreeDetail::ReadRoot(BuildTreeFile(), "build");
    return root;
}

/// The sample project in the source tree, where the build also writes its
/// media archives.
inline std::string SampleFolder()
{
    return SourceRoot() + "/sample";
}

}

#endif
