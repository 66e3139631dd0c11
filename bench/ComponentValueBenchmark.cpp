// Scene files and editors set and read value components as text by name:
// 10,000 writes and reads of a Float component's "Object" and of a Vector3
// component's "X", beside reading each text with strtof into a plain float
// and printing it back with snprintf("%f"). The component adds the row's
// look-up by name and the text it hands back.
//
// To time another value row, add a side below and a line to kPairs.

#include "BenchmarkPairs.h"

#include "module/BuiltInFactories.h"

#include <TorvaneApi/Component.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

const int kTexts = 10000;

/// The texts every side writes, one after the other: numbers with a few
/// decimals across a few orders of magnitude, as scene files hold them.
const std::vector<std::string>& Texts()
{
    static std::vector<std::string> texts;
    if (texts.empty())
        for (int i = 0; i < kTexts; ++i)
        {
            char text[32];
            std::snprintf(text, sizeof(text), "%.3f", (i - kTexts / 2) * 0.731);
            texts.push_back(text);
        }
    return texts;
}

/// One component of a built-in kind, made by its factory and destroyed with it.
class CValueComponentHolder
{
public:
    explicit CValueComponentHolder(const std::string& typeName)
    {
        for (const Axilane::SBuiltInComponentKind& kind : Axilane::GetBuiltInComponentKinds())
            if (typeName == kind.typeName)
                factory = std::make_unique<Axilane::CBuiltInComponentFactory>(kind);
        component = factory->Create(nullptr, "Value");
    }
    ~CValueComponentHolder() { factory->Destroy(component); }
    CValueComponentHolder(const CValueComponentHolder&) = delete;
    CValueComponentHolder& operator=(const CValueComponentHolder&) = delete;

    TorvaneApi::IComponent& Get() const { return *component; }

private:
    std::unique_ptr<Axilane::CBuiltInComponentFactory> factory;
    TorvaneApi::IComponent* component = nullptr;
};

/// Writes every text to `row` of a new `typeName` component by name and reads it back.
void WriteAndReadRow(benchmark::State& state, const char* typeName, const char* rowName)
{
    const std::vector<std::string>& texts = Texts();
    CValueComponentHolder holder(typeName);
    TorvaneApi::IComponent& component = holder.Get();
    const std::string row = rowName;
    for (auto _ : state)
        for (const std::string& text : texts)
        {
            component.SetPropertyValue(row, text);
            std::string shown = component.GetPropertyValue(row);
            benchmark::DoNotOptimize(shown.data());
        }
}

void FloatObjectByName(benchmark::State& state) { WriteAndReadRow(state, "Float", "Object"); }

void Vector3XByName(benchmark::State& state) { WriteAndReadRow(state, "Vector3", "X"); }

/// The same texts read into a plain float and printed back.
void PlainFloatText(benchmark::State& state)
{
    const std::vector<std::string>& texts = Texts();
    float value = 0.0f;
    for (auto _ : state)
        for (const std::string& text : texts)
        {
            value = std::strtof(text.c_str(), nullptr);
            benchmark::DoNotOptimize(value);
            char shown[50];
            std::snprintf(shown, sizeof(shown), "%f", static_cast<double>(value));
            benchmark::DoNotOptimize(shown);
        }
}

/// The pairs; those sharing the plain side stand next to each other.
const std::vector<BenchSupport::Pair> kPairs = {
    {"Float \"Object\" by name, 10,000 writes and reads", "FloatObjectByName", FloatObjectByName, "PlainFloatText",
     PlainFloatText},
    {"Vector3 \"X\" by name, 10,000 writes and reads", "Vector3XByName", Vector3XByName, "PlainFloatText",
     PlainFloatText},
};

}

int main(int argc, char** argv) { return BenchSupport::RunPairs(argc, argv, kPairs, "engine/plain", 2.00); }
