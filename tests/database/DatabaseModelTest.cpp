// The database object model: version choice, registries and their failures.

#include "database/module/DatabaseAPIInterface.h"
#include "database/model/DatabaseProvider.h"
#include "database/model/DatabaseSerializer.h"
#include "database/model/DatabaseSerializerInterface.h"

#include <Core/CoreException.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{

/// A format that records the versions it was called through.
class CRecordingFormat : public TorvaneApi::CDatabaseSerializerInterface
{
public:
    // Binds to the caller's vector instead of copying it. Several formats can share one list,
    // which then shows which of them was called and in what order; the list must outlive the
    // formats.
    CRecordingFormat(float theVersion, std::vector<float>& theCalls)
        : TorvaneApi::CDatabaseSerializerInterface(theVersion), calls(theCalls)
    {
    }
    bool Serialize(void*, bool, std::uint16_t, Core::ISerializableAdditionalData*) override
    {
        // The format's own version identifies it in the list, so a test can tell which registered
        // format the serializer picked.
        calls.push_back(GetVersion());
        return true;
    }
    void SerializeObject(Core::CBase*, bool, std::uint16_t, Core::ISerializableAdditionalData*) override
    {
        calls.push_back(GetVersion());
    }

private:
    std::vector<float>& calls;
};

/// Runs `call`, expecting a CCoreException; returns it.
Core::CCoreException Thrown(const std::function<void()>& call)
{
    // Catches by reference and returns a copy, so the caller can examine the error after the
    // handler has ended. An exception of another type is not caught and passes on to the test
    // framework.
    try
    {
        call();
    }
    catch (const Core::CCoreException& error)
    {
        return error;
    }
    // ADD_FAILURE marks the test failed without leaving the function. The fatal macros cannot be
    // used here, since they return without a value.
    ADD_FAILURE() << "no exception";
    return Core::CCoreException(-1, "", "", "", 0);
}

// One choice of version: the registered formats, in the order they are added, and the two versions
// the serializer is told about.
struct VersionCase
{
    const char* what;
    std::vector<float> registered;
    float sceneVersion;
    float defaultVersion;
    bool load;
    float expected;   ///< the version used; negative: the load throws code 5
};

TEST(DatabaseSerializerTest, ChoosesTheVersionExactly)
{
    // A load tries the scene version, then the default, and throws if neither is registered.
    // Versions are compared without tolerance: nextafter gives the floats directly above and below
    // 0.3, and neither finds the 0.3 format. In the save case 0.5 is added first and both other
    // versions are 0.3, so 0.5 can win only by being the highest.
    const std::vector<VersionCase> cases = {
        {"load falls back from unregistered scene 0.0 to default 0.3", {0.3f}, 0.0f, 0.3f, true, 0.3f},
        {"load uses the scene version when registered", {0.3f, 0.5f}, 0.5f, 0.3f, true, 0.5f},
        {"load with neither registered throws", {0.3f}, 0.7f, 0.5f, true, -1.0f},
        {"the next float is another version", {0.3f}, std::nextafter(0.3f, 1.0f), std::nextafter(0.3f, 0.0f), true, -1.0f},
        {"save uses the latest whatever the others", {0.5f, 0.3f}, 0.3f, 0.3f, false, 0.5f},
    };
    for (const VersionCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<float> calls;
        TorvaneApi::CDatabaseSerializer serializer("FileSystem");
        std::vector<std::unique_ptr<CRecordingFormat>> formats;
        for (float version : c.registered)
        {
            // The serializer gets the raw address. It stays valid while the vector grows, because
            // only the unique_ptr moves and not the format.
            formats.push_back(std::make_unique<CRecordingFormat>(version, calls));
            serializer.AddDatabaseSerializerInterface(formats.back().get());
        }
        serializer.SetSceneVersion(c.sceneVersion);
        serializer.SetDefaultVersion(c.defaultVersion);
        if (c.expected < 0)
        {
            const Core::CCoreException error = Thrown([&] { serializer.Serialize(nullptr, c.load, 0x42, nullptr); });
            EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, error.GetErrorCode());
            EXPECT_EQ("There is no serialization version compatible with the project supplied one",
                      error.GetDescription());
            // The failure comes before any format is called, so a refused load has done no work.
            EXPECT_TRUE(calls.empty());
        }
        else
        {
            serializer.Serialize(nullptr, c.load, 0x42, nullptr);
            // Comparing the whole list checks both the version and that exactly one call was made.
            EXPECT_EQ(std::vector<float>{c.expected}, calls);
        }
    }
}

TEST(DatabaseSerializerTest, LatestVersionOnlyRises)
{
    std::vector<float> calls;
    // low is added after high and must not lower the latest version; again has the version of high
    // and must be refused, although it is another object.
    CRecordingFormat high(0.5f, calls), low(0.3f, calls), again(0.5f, calls);
    TorvaneApi::CDatabaseSerializer serializer("FileSystem");
    serializer.AddDatabaseSerializerInterface(&high);
    serializer.AddDatabaseSerializerInterface(&low);
    EXPECT_EQ(Core::CCoreException::E_ALREADY_EXISTS,
              Thrown([&] { serializer.AddDatabaseSerializerInterface(&again); }).GetErrorCode());
    EXPECT_EQ(0.5f, serializer.GetLatestVersion());
    // The refused format has not replaced the first one under the same version.
    EXPECT_EQ(&high, serializer.GetDatabaseSerializerInterface(0.5f));
    serializer.GetAllDatabaseSerializerInterfaces().Clear();   // the formats are the test's
}

TEST(DatabaseSerializerTest, FilteredAndObjectLoadsDoNothingEvenWithoutFormat)
{
    TorvaneApi::CDatabaseSerializer serializer("FileSystem");
    // No format is registered, so these loads must return before they look one up. The same object
    // call as a save, further down, does need a format and throws.
    EXPECT_NO_THROW(serializer.SerializeObject(nullptr, true, 0, nullptr));
    EXPECT_NO_THROW(serializer.SerializeFiltered(nullptr, true, 0, {}, {}));
    const Core::CCoreException error = Thrown([&] { serializer.SerializeObject(nullptr, false, 0, nullptr); });
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, error.GetErrorCode());
    EXPECT_EQ("TorvaneApi::CDatabaseSerializer::SerializeObject", error.GetSourceFunction());
}

TEST(DatabaseProviderTest, InactiveSerializerIsSkippedButFollowsVersions)
{
    std::vector<float> calls;
    CRecordingFormat format(0.3f, calls);
    // The provider goes on the heap because RemoveDatabaseProvider deletes it. The serializer
    // outlives its provider, and the test deletes it itself at the end.
    TorvaneApi::CDatabaseSerializer* serializer = new TorvaneApi::CDatabaseSerializer("FileSystem");
    serializer->AddDatabaseSerializerInterface(&format);
    TorvaneApi::CDatabaseAPIInterface api(nullptr);
    TorvaneApi::CDatabaseProvider* provider = new TorvaneApi::CDatabaseProvider("FileSystem");
    api.AddDatabaseProvider(provider);
    provider->AddDatabaseSerializer(serializer);

    // While inactive, neither the load nor the object save reaches the format, and the list stays
    // empty.
    serializer->SetActive(false);
    provider->Serialize(nullptr, true, 0x42, nullptr);
    provider->SerializeObject(nullptr, false, 0, nullptr);
    // Set on the top object, the version travels through the provider down to the serializer.
    // Inactivity stops the work but not this, so the serializer is up to date once it is switched
    // on again.
    api.SetSceneSerializationVersion(0.7f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(0.7f, serializer->GetSceneVersion());

    serializer->SetActive(true);
    provider->Serialize(nullptr, true, 0x42, nullptr);
    // The scene version 0.7 has no format, so the load falls back to the default version. The test
    // never sets that one, so it must already be 0.3.
    EXPECT_EQ(std::vector<float>{0.3f}, calls);

    // Removing the provider deletes it, not its serializers.
    EXPECT_FALSE(api.RemoveDatabaseProvider("Other"));
    // Removal answers with a bool: an unknown name gives false, where GetDatabaseProvider throws.
    EXPECT_TRUE(api.RemoveDatabaseProvider("FileSystem"));
    EXPECT_EQ(0.7f, serializer->GetSceneVersion());
    // format is a local of the test, so it is taken out of the list before the serializer is
    // deleted.
    serializer->GetAllDatabaseSerializerInterfaces().Clear();
    delete serializer;
}

struct RegistryCase
{
    const char* function;
    const char* description;
    std::function<void()> call;
};

TEST(DatabaseRegistryTest, TakenAndAbsentKeysThrowTheirOwnFailure)
{
    std::vector<float> calls;
    // Each registry gets a second object with the same key, so a refusal can only come from the
    // key and not from the object being the same.
    CRecordingFormat format(0.3f, calls), sameVersion(0.3f, calls);
    TorvaneApi::CDatabaseAPIInterface api(nullptr);
    TorvaneApi::CDatabaseProvider provider("P"), sameName("P");
    TorvaneApi::CDatabaseSerializer serializer("S"), sameSerializer("S");
    api.AddDatabaseProvider(&provider);
    provider.AddDatabaseSerializer(&serializer);
    serializer.AddDatabaseSerializerInterface(&format);
    const std::string taken = "Cannot register database provider (a provider with the same name may already be registered)";
    const std::string absent = "There is no registered serialized with the supplied name";
    // The lambdas hold references to the locals above, and the descriptions point into the two
    // strings, so the cases must not outlive this scope.
    const std::vector<RegistryCase> cases = {
        {"TorvaneApi::CDatabaseAPIInterface::AddDatabaseProvider", taken.c_str(),
         [&] { api.AddDatabaseProvider(&sameName); }},
        {"TorvaneApi::CDatabaseAPIInterface::GetDatabaseProvider",
         "There is no registered provider with the supplied name", [&] { api.GetDatabaseProvider("Q"); }},
        {"TorvaneApi::CDatabaseProvider::AddDatabaseSerializer", taken.c_str(),
         [&] { provider.AddDatabaseSerializer(&sameSerializer); }},
        {"TorvaneApi::CDatabaseProvider::GetDatabaseSerializer", absent.c_str(),
         [&] { provider.GetDatabaseSerializer("T"); }},
        {"TorvaneApi::CDatabaseSerializer::AddDatabaseSerializerInterface", taken.c_str(),
         [&] { serializer.AddDatabaseSerializerInterface(&sameVersion); }},
        {"TorvaneApi::CDatabaseSerializer::GetDatabaseSerializerInterface", absent.c_str(),
         [&] { serializer.GetDatabaseSerializerInterface(0.5f); }},
    };
    for (const RegistryCase& c : cases)
    {
        SCOPED_TRACE(c.function);
        const Core::CCoreException error = Thrown(c.call);
        // Taken and absent keys share this one error code. Only the description and the source
        // function tell them apart, so code that handles the error must not read the code alone.
        EXPECT_EQ(Core::CCoreException::E_ALREADY_EXISTS, error.GetErrorCode());
        EXPECT_EQ(c.description, error.GetDescription());
        EXPECT_EQ(c.function, error.GetSourceFunction());
    }
    // The first registrations stay.
    EXPECT_EQ(&provider, api.GetDatabaseProvider("P"));
    // Neither the refused object nor the failed lookup of 0.5 has changed what 0.3 leads to.
    EXPECT_EQ(&format, serializer.GetDatabaseSerializerInterface(0.3f));
}

TEST(DatabaseRegistryTest, MissingPropertyNamesTheAccessorOfEachClass)
{
    std::vector<float> calls;
    TorvaneApi::CDatabaseAPIInterface api(nullptr);
    TorvaneApi::CDatabaseProvider provider("P");
    TorvaneApi::CDatabaseSerializer serializer("S");
    CRecordingFormat format(0.3f, calls);
    // All four are reached as Core::CBase, so the accessor of the real class must be found by
    // virtual dispatch for its own name to appear in the error.
    const std::vector<std::pair<Core::CBase*, std::string>> objects = {
        {&api, "TorvaneApi::CDatabaseAPIInterface"},
        {&provider, "TorvaneApi::CDatabaseProvider"},
        {&serializer, "TorvaneApi::CDatabaseSerializer"},
        {&format, "TorvaneApi::CDatabaseSerializerInterface"},
    };
    for (const auto& entry : objects)
    {
        SCOPED_TRACE(entry.second);
        const Core::CCoreException set = Thrown([&] { entry.first->SetPropertyValue("Missing", "1"); });
        EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, set.GetErrorCode());
        EXPECT_EQ("Property not found", set.GetDescription());
        EXPECT_EQ(entry.second + "::SetPropertyValue", set.GetSourceFunction());
        // Reading names its own accessor as well, so a failed read and a failed write can be told
        // apart by the source function.
        EXPECT_EQ(entry.second + "::GetPropertyValue",
                  Thrown([&] { entry.first->GetPropertyValue("Missing"); }).GetSourceFunction());
    }
}

}
