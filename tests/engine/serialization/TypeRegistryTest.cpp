/*
 * Checks that the global registry ties one name to one type in both directions. Repeating a
 * registration succeeds, while a second type for a taken name or a second name for a known type is
 * refused and logged. The registry outlives the test, so what is registered here stays for the
 * rest of the process.
 */
#include "engine/log/LogCapture.h"
#include "engine/serialization/TypeRegistry.h"

#include <gtest/gtest.h>

using engine::Log::Level;
using engine::TypeRegistry;

namespace {

struct Pawn {
    virtual ~Pawn() = default;
};
struct Knight : Pawn {};
struct Rook : Pawn {};

TEST(TypeRegistryTest, NamesAndTypesAreRegisteredOnce)
{
    auto& registry = TypeRegistry::Global();
    ASSERT_TRUE((registry.Register<Knight, Pawn>("Tests.Chess.Knight", "Tests")));
    EXPECT_TRUE((registry.Register<Knight, Pawn>("Tests.Chess.Knight", "Tests")));

    const engine::TypeInfo* knight = registry.Find("Tests.Chess.Knight, Tests");
    ASSERT_TRUE(knight);
    EXPECT_EQ(knight, registry.Find(typeid(Knight)));
    EXPECT_EQ(knight->fullName, "Tests.Chess.Knight");
    EXPECT_EQ(knight->module, "Tests");
    EXPECT_EQ(knight->base, std::type_index(typeid(Pawn)));
    EXPECT_TRUE(knight->create);
    // The module is part of the key, so the bare type name finds nothing.
    EXPECT_EQ(registry.Find("Tests.Chess.Knight"), nullptr);

    engine::LogCapture log;
    EXPECT_FALSE((registry.Register<Rook, Pawn>("Tests.Chess.Knight", "Tests")));
    EXPECT_TRUE(log.Contains(Level::Error, "Type name 'Tests.Chess.Knight, Tests' is already registered for another type"));
    EXPECT_FALSE((registry.Register<Knight, Pawn>("Tests.Chess.Horse", "Tests")));
    EXPECT_TRUE(log.Contains(Level::Error, "already registered as 'Tests.Chess.Knight, Tests'"));
    EXPECT_EQ(registry.Find("Tests.Chess.Horse, Tests"), nullptr);
    // Rook was refused above, so its name here does not come from a registration.
    EXPECT_EQ(registry.NameOf(typeid(Rook)), "Rook");
}

} // namespace
