#ifndef PRISMANE_CHECKEDFILESYSTEMARCHIVE_H
#define PRISMANE_CHECKEDFILESYSTEMARCHIVE_H

// The archive of the folders a project supplies as resource locations: Ogre's
// own folder archive, whose every open first passes the supplied-file rules
// (Core/os/SuppliedFile.h). Ogre's archive opens with a blocking stream that
// follows links, so a FIFO in place of a mesh, a material script or a
// texture would hold the loading thread for good, and a link out of the
// project would be read. A refused file fails the open as a missing file
// does (Ogre's ERR_FILE_NOT_FOUND), with one log line naming the file and
// the reason, and the engine goes on.
//
// Ogre 1.12 keeps its folder archive class out of its headers, so this one
// holds an archive made by Ogre's folder archive factory and hands it every
// call but the open, which it makes itself on the checked descriptor.
//
// Ogre's own media and Zip archives keep Ogre's archives: only locations
// added with LocationType's answer use this one.

#include <OGRE/OgreArchive.h>
#include <OGRE/OgreArchiveFactory.h>
#include <OGRE/OgreFileSystem.h>

#include <Core/os/SuppliedFile.h>

#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace Prismane
{

/// Where a refusal's line goes (the module's log, as an error).
typedef std::function<void(const std::string&)> ArchiveReporter;

class CCheckedFileSystemArchive : public Ogre::Archive
{
public:
    /// The folder `name` as the archive `inner` of Ogre's folder factory
    /// `innerFactory` reads it; refusals go to `report`. The archive owns
    /// `inner` and gives it back to `innerFactory` when destroyed.
    CCheckedFileSystemArchive(const Ogre::String& name, const Ogre::String& type, bool readOnly,
                              Ogre::ArchiveFactory& innerFactory, Ogre::Archive* inner,
                              const ArchiveReporter& report);
    ~CCheckedFileSystemArchive() override;
    CCheckedFileSystemArchive(const CCheckedFileSystemArchive&) = delete;
    CCheckedFileSystemArchive& operator=(const CCheckedFileSystemArchive&) = delete;

    /// As the folder: case sensitive on this system.
    bool isCaseSensitive() const override;
    /// Loads the folder archive.
    void load() override;
    /// Unloads the folder archive.
    void unload() override;
    /// Opens the file when the rules let it be read; otherwise logs one line
    /// and throws Ogre's ERR_FILE_NOT_FOUND, as for a missing file.
    Ogre::DataStreamPtr open(const Ogre::String& filename, bool readOnly = true) const override;
    /// Makes or overwrites a file of a writable folder, as Ogre's archive does.
    Ogre::DataStreamPtr create(const Ogre::String& filename) override;
    /// Deletes a file of a writable folder, as Ogre's archive does.
    void remove(const Ogre::String& filename) override;
    /// The folder's file names (or folder names).
    Ogre::StringVectorPtr list(bool recursive = true, bool dirs = false) const override;
    /// The folder's files, each naming this archive as its own.
    Ogre::FileInfoListPtr listFileInfo(bool recursive = true, bool dirs = false) const override;
    /// The folder's file names that match the pattern; when Ogre indexes the
    /// folder ("*"), a folder named like a mesh, a skeleton or an image gets
    /// its line, once.
    Ogre::StringVectorPtr find(const Ogre::String& pattern, bool recursive = true, bool dirs = false) const override;
    /// Whether something of that name is in the folder (the open judges what it is).
    bool exists(const Ogre::String& filename) const override;
    /// The file's modification time.
    time_t getModifiedTime(const Ogre::String& filename) const override;
    /// The folder's files that match the pattern, each naming this archive
    /// as its own; without folders asked for, only files the rules let be
    /// read are listed, and every refused one (or folder of a matching
    /// name) gets its line.
    Ogre::FileInfoListPtr findFileInfo(const Ogre::String& pattern, bool recursive = true,
                                       bool dirs = false) const override;

private:
    /// The rules for `path`, a file of this folder: the opener's, or the
    /// regular-file rule alone for a folder outside the project folder.
    Core::Os::ESuppliedFile Check(const std::string& path) const;
    /// Logs the one line for `path`, refused for `reason`.
    void Reject(const std::string& path, const std::string& reason) const;
    /// Logs the line and throws Ogre's ERR_FILE_NOT_FOUND.
    [[noreturn]] void Refuse(const std::string& path, const std::string& reason) const;
    /// Points the entries at this archive instead of the inner one.
    Ogre::FileInfoListPtr Owned(Ogre::FileInfoListPtr files) const;

    Ogre::ArchiveFactory& innerFactory;
    Ogre::Archive* inner;
    const ArchiveReporter& report;
    /// The folders named like media already reported (each once).
    mutable std::mutex reportedFoldersLock;
    mutable std::set<std::string> reportedFolders;
};

class CCheckedFileSystemArchiveFactory : public Ogre::ArchiveFactory
{
public:
    /// The archive type the factory makes: "CheckedFileSystem".
    static const Ogre::String TYPE;

    /// A factory whose archives send refusals to `report`.
    explicit CCheckedFileSystemArchiveFactory(ArchiveReporter report);
    /// Stops LocationType answering with TYPE when this factory was the
    /// installed one. Ogre's archive manager never lets a factory go: it
    /// must be gone (the root deleted) before the factory is.
    ~CCheckedFileSystemArchiveFactory() override;
    CCheckedFileSystemArchiveFactory(const CCheckedFileSystemArchiveFactory&) = delete;
    CCheckedFileSystemArchiveFactory& operator=(const CCheckedFileSystemArchiveFactory&) = delete;

    /// Adds the factory to Ogre's archive manager (the root's), under TYPE.
    void Install();

    /// The type a location of `type` the project supplies is added with:
    /// TYPE for Ogre's "FileSystem" while a factory is installed with the
    /// current archive manager, `type` itself otherwise (a Zip archive, or
    /// Ogre without the application, as in tests of the facade alone).
    static Ogre::String LocationType(const Ogre::String& type);

    /// Whether `location` (a folder or an archive file) is the project's:
    /// its path as written lies in the project folder, or no project folder
    /// is set. Only the engine itself adds locations outside (Ogre's media).
    static bool IsProjectLocation(const std::string& location);

    /// TYPE.
    const Ogre::String& getType() const override;
    /// A checked archive over a folder archive of Ogre's own.
    Ogre::Archive* createInstance(const Ogre::String& name, bool readOnly) override;
    /// Deletes an archive this factory made.
    void destroyInstance(Ogre::Archive* archive) override;

    using Ogre::ArchiveFactory::createInstance;

private:
    ArchiveReporter report;
    Ogre::FileSystemArchiveFactory folders;
};

}

#endif
