// Runs one compiler command and records what it cost, or sums the records.
//
//   torvane-compile-meter <log> <command> <arguments>...
//       runs the command, then appends "<cpu seconds> <peak KB> <object>" to
//       <log> and answers the command's exit code;
//   torvane-compile-meter --summary <log> <title>
//       prints the units' total compiler CPU, the slowest unit and the
//       largest peak memory, counting each object's latest record only.
//
// The heavy template units (the script bindings) are the ones whose compile
// time and memory decide whether a cold build fits a small machine, so the
// build reports them instead of leaving them to be guessed.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

/// What one compile cost.
struct CRecord
{
    double cpuSeconds = 0;   ///< user plus system time of the command and its children
    long peakKilobytes = 0;  ///< the largest resident set of any process it ran
};

/// The object a compile command writes (the argument after "-o"), or the
/// whole command when it names none.
std::string ObjectOf(int argc, char** argv)
{
    for (int i = 0; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-o") == 0)
            return argv[i + 1];
    std::string command;
    for (int i = 0; i < argc; ++i)
        command += std::string(i == 0 ? "" : " ") + argv[i];
    return command;
}

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

/// Runs the command and records it; answers its exit code.
int Run(const char* logPath, int argc, char** argv)
{
    const pid_t child = fork();
    if (child < 0)
    {
        std::perror("torvane-compile-meter: fork");
        return 1;
    }
    if (child == 0)
    {
        execvp(argv[0], argv);
        std::perror("torvane-compile-meter: exec");
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0)
        if (errno != EINTR)
        {
            std::perror("torvane-compile-meter: wait");
            return 1;
        }
    if (FILE* log = std::fopen(logPath, "a"))
    {
        // One short line per write: parallel compiles append whole lines.
        std::fprintf(log, "%.2f %ld %s\n", Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_maxrss,
                     ObjectOf(argc, argv).c_str());
        std::fclose(log);
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

/// Prints the summary of the log's latest record per object.
int Summarize(const char* logPath, const char* title)
{
    std::ifstream log(logPath);
    std::map<std::string, CRecord> latest;
    std::string line;
    while (std::getline(log, line))
    {
        std::istringstream fields(line);
        CRecord record;
        std::string object;
        if (fields >> record.cpuSeconds >> record.peakKilobytes && std::getline(fields >> std::ws, object))
            latest[object] = record;
    }
    if (latest.empty())
    {
        std::cout << title << ": no compile recorded (all units were up to date)\n";
        return 0;
    }
    double total = 0;
    auto slowest = latest.begin();
    auto largest = latest.begin();
    for (auto it = latest.begin(); it != latest.end(); ++it)
    {
        total += it->second.cpuSeconds;
        if (it->second.cpuSeconds > slowest->second.cpuSeconds)
            slowest = it;
        if (it->second.peakKilobytes > largest->second.peakKilobytes)
            largest = it;
    }
    const auto base = [](const std::string& path) { return path.substr(path.find_last_of('/') + 1); };
    std::printf("%s: %zu units, %.1f s compiler CPU in all; slowest %s (%.1f s); largest peak memory %s (%.0f MB)\n",
                title, latest.size(), total, base(slowest->first).c_str(), slowest->second.cpuSeconds,
                base(largest->first).c_str(), largest->second.peakKilobytes / 1024.0);
    return 0;
}

}

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--summary") == 0)
        return Summarize(argv[2], argv[3]);
    if (argc < 3)
    {
        std::cerr << "usage: torvane-compile-meter <log> <command> [arguments...]\n"
                     "       torvane-compile-meter --summary <log> <title>\n";
        return 2;
    }
    return Run(argv[1], argc - 2, argv + 2);
}
