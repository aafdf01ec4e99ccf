#include "engine/debug/DebugConsole.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"
#include "engine/serialization/FieldTable.h"
#include "engine/serialization/TypeRegistry.h"

#include <gtest/gtest.h>

using engine::Log::Level;
using nlohmann::ordered_json;

namespace {

class Silhouettes : public engine::Behaviour {
public:
    float extent = 2.5f;
    int count = 3;
    int saves = 0;

    static const engine::FieldTable<Silhouettes>& Fields()
    {
        static const auto table = engine::FieldTable<Silhouettes>{}
                                      .Add("m_commonExtent", &Silhouettes::extent, engine::ReadOnlyAttribute{})
                                      .Add("m_count", &Silhouettes::count)
                                      .WriteOnly("m_saves", &Silhouettes::saves);
        return table;
    }
};

class DebugConsoleInspectorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { engine::TypeRegistry::Global().Register<Silhouettes>("Tests.Silhouettes", "Tests"); }

    engine::LogCapture log;
    engine::Engine engine;
    engine::DebugConsole& console = engine.Extension<engine::DebugConsole>();
    Silhouettes* silhouettes = engine::SceneObject::Create("Silhouettes")->AddComponent<Silhouettes>();
};

TEST_F(DebugConsoleInspectorTest, ShowsReadOnlyFieldsWithoutLettingThemBeEdited)
{
    const auto fields = console.Inspect(static_cast<const engine::Behaviour&>(*silhouettes));
    ASSERT_EQ(fields.size(), 2u) << "write-only fields are not shown";
    EXPECT_EQ(fields[0].name, "m_commonExtent");
    EXPECT_EQ(fields[0].value, 2.5);
    EXPECT_FALSE(fields[0].editable);
    EXPECT_EQ(fields[1].name, "m_count");
    EXPECT_TRUE(fields[1].editable);

    EXPECT_FALSE(console.SetField(*silhouettes, "m_commonExtent", 9.0));
    EXPECT_EQ(silhouettes->extent, 2.5f);
    EXPECT_TRUE(log.Contains(Level::Error, "field 'm_commonExtent' is read-only"));
    EXPECT_TRUE(console.SetField(*silhouettes, "m_count", 7));
    EXPECT_EQ(silhouettes->count, 7);
    EXPECT_FALSE(console.SetField(*silhouettes, "m_missing", 1));
    EXPECT_TRUE(log.Contains(Level::Error, "has no field 'm_missing'"));
}

TEST_F(DebugConsoleInspectorTest, AReadOnlyFieldIsStillAuthoredAndStored)
{
    const engine::Field* extent = Silhouettes::Fields().Find("m_commonExtent");
    engine::JsonReadContext context;
    ASSERT_TRUE(Silhouettes::Fields().Read(silhouettes, ordered_json{{"m_commonExtent", 4.0}}, context)) << context.Error();
    EXPECT_EQ(silhouettes->extent, 4.0f);
    EXPECT_EQ(extent->Get(silhouettes), 4.0);
}

} // namespace
