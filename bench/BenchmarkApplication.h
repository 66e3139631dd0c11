#ifndef BENCH_BENCHMARKAPPLICATION_H
#define BENCH_BENCHMARKAPPLICATION_H

// The engine's graphics application as a benchmark runs it: set up in a
// project folder of its own (the least the set-up accepts), with a GL
// window of the given size, and everything removed again afterwards.

#include "graphics/application/GraphicApplicationManager.h"
#include "tests/support/GraphicsProject.h"

#include <Core/Log.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include <stdlib.h>

namespace BenchSupport
{

/// Keeps the engine's log lines so that a failed set-up can say why.
class CKeptLog : public Core::ILog
{
public:
    int Write(const std::string& text, int) override
    {
        lines += text;
        return 0;
    }
    void SetLogLevel(int) override {}
    std::string lines;
};

class CBenchmarkApplication
{
public:
    /// Sets the application up; Error() names the cause when it failed.
    /// With firstArchive, that file replaces the project's Media/Ondrel.zip
    /// (the sample's, for its effects' media). With application, that
    /// manager (configured, not yet set up) is the one set up in place of a
    /// plain one; with guiArchive, that file is the project's Media/GUI.zip
    /// and the PNG codec its image set needs is loaded.
    CBenchmarkApplication(const char* videoMode, const char* renderSystem, bool verticalSync,
                          const char* firstArchive = nullptr,
                          std::unique_ptr<Prismane::CGraphicApplicationManager> application = nullptr,
                          const char* guiArchive = nullptr)
    {
        char pattern[] = "/tmp/torvane-bench-XXXXXX";
        if (!::mkdtemp(pattern))
        {
            error = "cannot make a project folder";
            return;
        }
        project = pattern;
        if (guiArchive != nullptr)
            TestSupport::WriteGraphicsProjectWithGUI(project, guiArchive);
        else
            TestSupport::WriteGraphicsProject(project);
        if (firstArchive != nullptr)
            std::filesystem::copy_file(firstArchive, project + "/Media/Ondrel.zip",
                                       std::filesystem::copy_options::overwrite_existing);
        // The set-up reads main.cfg and profiles.ini from the working
        // folder, as the engine runs in its project's Bin folder.
        previous = std::filesystem::current_path();
        std::filesystem::current_path(project + "/Bin");

        manager = application ? std::move(application) : std::make_unique<Prismane::CGraphicApplicationManager>();
        manager->SetLog(&log);
        manager->SetResolution(videoMode);
        manager->SetDriver(renderSystem);
        manager->SetFullscreen(false);
        manager->SetVSync(verticalSync);
        if (!manager->Setup())
            error = "the graphics set-up failed: " + log.lines;
    }

    ~CBenchmarkApplication()
    {
        manager.reset();
        if (!previous.empty())
            std::filesystem::current_path(previous);
        if (!project.empty())
        {
            std::error_code ignored;
            std::filesystem::remove_all(project, ignored);
        }
    }

    CBenchmarkApplication(const CBenchmarkApplication&) = delete;
    CBenchmarkApplication& operator=(const CBenchmarkApplication&) = delete;

    /// Empty when the set-up worked.
    const std::string& Error() const { return error; }
    Prismane::CGraphicApplicationManager& Manager() { return *manager; }

private:
    std::string error;
    std::string project;
    std::filesystem::path previous;
    CKeptLog log;
    std::unique_ptr<Prismane::CGraphicApplicationManager> manager;
};

}

#endif
