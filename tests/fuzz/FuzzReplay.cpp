// The driver of a fuzz target in the ordinary build, where libFuzzer is not
// linked: it runs the target over its seed corpus, then over deterministic
// mutations of it for a bounded time. The first crash, abort, sanitizer
// report or input that runs too long ends the run with a failure, and the
// input is written to a file so that the same program replays it:
//
//   <target> [--seconds N] [--most-seconds M] [--timeout S] [--crash-dir DIR] <corpus dir or file>...
//
// The whole corpus always runs, however short the time; the N seconds of
// mutations follow it. The environment variable TORVANE_FUZZ_SECONDS, when
// set, takes the place of N, up to M (the most the caller's own time limit
// leaves room for).
//
// Mutations come from a fixed seed, so two runs of equal length try the
// same inputs in the same order.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Present only when a sanitizer runtime is linked: lets the driver save the
// input before a sanitizer report ends the process.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace
{

typedef std::vector<std::uint8_t> Input;
typedef std::chrono::steady_clock Clock;

/// Mutants larger than this are cut: the loaders refuse big files anyway,
/// and the time goes into many small inputs.
const std::size_t kMaxInputSize = 64 * 1024;

// What the signal handlers and the watchdog read. They may only use
// async-signal-safe calls, so the path and the input are ready beforehand.
std::string gCrashPath;
const Input* gCurrent = nullptr;
std::atomic<std::int64_t> gStartedNs{0};
std::atomic<bool> gRunning{false};

/// Writes the current input to the crash file; safe in a signal handler.
void SaveCurrentInput()
{
    if (gCurrent == nullptr || gCrashPath.empty())
        return;
    const int fd = ::open(gCrashPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    std::size_t done = 0;
    while (done < gCurrent->size())
    {
        const ssize_t written = ::write(fd, gCurrent->data() + done, gCurrent->size() - done);
        if (written <= 0)
            break;
        done += static_cast<std::size_t>(written);
    }
    ::close(fd);
}

/// Writes a constant message to standard error; safe in a signal handler.
void SayRaw(const char* text)
{
    const ssize_t ignored = ::write(2, text, std::strlen(text));
    (void)ignored;
}

void OnDeath()
{
    SaveCurrentInput();
    SayRaw("FuzzReplay: crashing input written to ");
    SayRaw(gCrashPath.c_str());
    SayRaw("\n");
}

void OnSignal(int number)
{
    OnDeath();
    ::signal(number, SIG_DFL);
    ::raise(number);
}

void InstallHandlers()
{
    for (int number : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        ::signal(number, OnSignal);
    if (__sanitizer_set_death_callback != nullptr)
        __sanitizer_set_death_callback(OnDeath);
}

std::int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

/// Ends the process when one input runs longer than `limitSeconds`: a stall
/// in a loader is a fault as much as a crash.
void StartWatchdog(double limitSeconds)
{
    const std::int64_t limitNs = static_cast<std::int64_t>(limitSeconds * 1e9);
    std::thread([limitNs] {
        for (;;)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (gRunning.load() && NowNs() - gStartedNs.load() > limitNs)
            {
                SaveCurrentInput();
                SayRaw("FuzzReplay: one input ran longer than the time limit; it is written to ");
                SayRaw(gCrashPath.c_str());
                SayRaw("\n");
                ::_exit(3);
            }
        }
    }).detach();
}

void RunOne(const Input& input)
{
    gCurrent = &input;
    gStartedNs.store(NowNs());
    gRunning.store(true);
    LLVMFuzzerTestOneInput(input.data(), input.size());
    gRunning.store(false);
}

Input ReadInput(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    return Input(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

/// The files named, and the files of the folders named, in name order.
std::vector<Input> ReadCorpus(const std::vector<std::string>& paths)
{
    std::vector<std::filesystem::path> files;
    for (const std::string& path : paths)
    {
        if (std::filesystem::is_directory(path))
        {
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        }
        else if (std::filesystem::is_regular_file(path))
            files.push_back(path);
        else
            std::fprintf(stderr, "FuzzReplay: no such corpus '%s'\n", path.c_str());
    }
    std::sort(files.begin(), files.end());
    std::vector<Input> corpus;
    for (const auto& file : files)
        corpus.push_back(ReadInput(file));
    return corpus;
}

/// Deterministic mutations of corpus entries.
class CMutator
{
public:
    explicit CMutator(const std::vector<Input>& theCorpus) : corpus(theCorpus) {}

    /// One to four mutations stacked on a corpus entry.
    Input Next()
    {
        Input input = corpus[Below(corpus.size())];
        const std::size_t count = 1 + Below(4);
        for (std::size_t i = 0; i < count; ++i)
            Mutate(input);
        if (input.size() > kMaxInputSize)
            input.resize(kMaxInputSize);
        return input;
    }

private:
    std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : static_cast<std::size_t>(random() % bound); }

    void Mutate(Input& input)
    {
        switch (Below(8))
        {
        case 0: FlipBit(input); break;
        case 1: InsertBytes(input); break;
        case 2: DeleteRange(input); break;
        case 3: DuplicateRange(input); break;
        case 4: SwapRanges(input); break;
        case 5: Splice(input); break;
        default: InsertBoundaryNumber(input); break;
        }
    }

    void FlipBit(Input& input)
    {
        if (!input.empty())
            input[Below(input.size())] ^= static_cast<std::uint8_t>(1u << Below(8));
    }
    void InsertBytes(Input& input)
    {
        static const char kSpecial[] = "<>\"'=/&;\0\xff-.0123456789";
        const std::size_t at = Below(input.size() + 1);
        const std::size_t count = 1 + Below(4);
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::uint8_t byte = Below(2) == 0 ? static_cast<std::uint8_t>(kSpecial[Below(sizeof(kSpecial) - 1)])
                                                    : static_cast<std::uint8_t>(Below(256));
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), byte);
        }
    }
    /// A range [first, first + length) inside the input, of up to 64 bytes.
    std::pair<std::size_t, std::size_t> Range(const Input& input)
    {
        const std::size_t first = Below(input.size());
        const std::size_t length = 1 + Below(std::min<std::size_t>(64, input.size() - first));
        return {first, length};
    }
    void DeleteRange(Input& input)
    {
        if (input.empty())
            return;
        const auto range = Range(input);
        const auto first = input.begin() + static_cast<std::ptrdiff_t>(range.first);
        input.erase(first, first + static_cast<std::ptrdiff_t>(range.second));
    }
    void DuplicateRange(Input& input)
    {
        if (input.empty())
            return;
        const auto range = Range(input);
        const Input copy(input.begin() + static_cast<std::ptrdiff_t>(range.first),
                         input.begin() + static_cast<std::ptrdiff_t>(range.first + range.second));
        const std::size_t times = 1 + Below(Below(8) == 0 ? 64 : 2);
        const std::size_t at = Below(input.size() + 1);
        for (std::size_t i = 0; i < times; ++i)
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), copy.begin(), copy.end());
    }
    void SwapRanges(Input& input)
    {
        if (input.size() < 2)
            return;
        const std::size_t half = input.size() / 2;
        const std::size_t length = 1 + Below(std::min<std::size_t>(32, half));
        const std::size_t first = Below(half - length + 1);
        const std::size_t second = half + Below(input.size() - half - length + 1);
        std::swap_ranges(input.begin() + static_cast<std::ptrdiff_t>(first),
                         input.begin() + static_cast<std::ptrdiff_t>(first + length),
                         input.begin() + static_cast<std::ptrdiff_t>(second));
    }
    /// The head of this input joined to the tail of another entry.
    void Splice(Input& input)
    {
        const Input& other = corpus[Below(corpus.size())];
        input.resize(Below(input.size() + 1));
        input.insert(input.end(), other.begin() + static_cast<std::ptrdiff_t>(Below(other.size() + 1)), other.end());
    }
    /// A number at an edge of some type or reader, in place of a run of
    /// digits (or anywhere when the input holds none).
    void InsertBoundaryNumber(Input& input)
    {
        static const char* const kNumbers[] = {
            "nan", "-nan", "inf", "-inf", "1e308", "-1e308", "1e39", "1e-320", "-1", "0", "-0",
            "4294967296", "4294967295", "2147483648", "-2147483649", "32768", "-32769", "65536",
            "9223372036854775808", "99999999999999999999", "0x10", "1e", "."};
        const std::string number = kNumbers[Below(sizeof(kNumbers) / sizeof(kNumbers[0]))];
        std::vector<std::size_t> digits;
        for (std::size_t i = 0; i < input.size(); ++i)
            if (input[i] >= '0' && input[i] <= '9' && (i == 0 || input[i - 1] < '0' || input[i - 1] > '9'))
                digits.push_back(i);
        std::size_t first = Below(input.size() + 1), last = first;
        if (!digits.empty())
        {
            first = last = digits[Below(digits.size())];
            while (last < input.size() && ((input[last] >= '0' && input[last] <= '9') || input[last] == '.'))
                ++last;
        }
        input.erase(input.begin() + static_cast<std::ptrdiff_t>(first), input.begin() + static_cast<std::ptrdiff_t>(last));
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(first), number.begin(), number.end());
    }

    const std::vector<Input>& corpus;
    std::mt19937_64 random{0x70726f7661ULL};
};

struct SOptions
{
    double seconds = 0;
    double mostSeconds = -1;   // no bound
    double timeout = 5;
    std::string crashDir = ".";
    std::vector<std::string> corpus;
};

bool ParseOptions(int argc, char** argv, SOptions& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--seconds" && hasValue)
            options.seconds = std::atof(argv[++i]);
        else if (argument == "--most-seconds" && hasValue)
            options.mostSeconds = std::atof(argv[++i]);
        else if (argument == "--timeout" && hasValue)
            options.timeout = std::atof(argv[++i]);
        else if (argument == "--crash-dir" && hasValue)
            options.crashDir = argv[++i];
        else if (argument.rfind("--", 0) == 0)
            return false;
        else
            options.corpus.push_back(argument);
    }
    return !options.corpus.empty();
}

/// The seconds of mutations: TORVANE_FUZZ_SECONDS when set, else the
/// option's, bounded by --most-seconds.
double MutationSeconds(const SOptions& options)
{
    double seconds = options.seconds;
    const char* variable = std::getenv("TORVANE_FUZZ_SECONDS");
    if (variable != nullptr && *variable != '\0')
    {
        char* end = nullptr;
        const double value = std::strtod(variable, &end);
        if (end != variable && *end == '\0' && value >= 0)
            seconds = value;
        else
            std::fprintf(stderr, "FuzzReplay: TORVANE_FUZZ_SECONDS '%s' is not a number of seconds; %g kept\n",
                         variable, seconds);
    }
    if (options.mostSeconds >= 0 && seconds > options.mostSeconds)
    {
        std::fprintf(stderr, "FuzzReplay: %g seconds are more than the test's time limit allows; %g run\n", seconds,
                     options.mostSeconds);
        seconds = options.mostSeconds;
    }
    return seconds;
}

}

int main(int argc, char** argv)
{
    SOptions options;
    if (!ParseOptions(argc, argv, options))
    {
        std::fprintf(stderr,
                     "usage: %s [--seconds N] [--most-seconds M] [--timeout S] [--crash-dir DIR] "
                     "<corpus dir or file>...\n",
                     argv[0]);
        return 2;
    }
    const std::vector<Input> corpus = ReadCorpus(options.corpus);
    if (corpus.empty())
    {
        std::fprintf(stderr, "FuzzReplay: the corpus holds no input\n");
        return 2;
    }
    std::filesystem::create_directories(options.crashDir);
    gCrashPath = (std::filesystem::path(options.crashDir) /
                  ("crash-" + std::filesystem::path(argv[0]).filename().string()))
                     .string();
    InstallHandlers();
    StartWatchdog(options.timeout);

    // The corpus first and in full: the mutations' time starts after it.
    for (const Input& input : corpus)
        RunOne(input);
    CMutator mutator(corpus);
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(MutationSeconds(options)));
    std::size_t mutants = 0;
    while (Clock::now() < end)
    {
        const Input input = mutator.Next();
        RunOne(input);
        ++mutants;
    }
    std::printf("FuzzReplay: %zu corpus inputs and %zu mutants ran without a fault\n", corpus.size(), mutants);
    return 0;
}
