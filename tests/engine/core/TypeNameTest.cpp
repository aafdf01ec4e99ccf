/*
 * Checks that FullTypeName joins namespaces with dots and leaves out an anonymous one, so Local
 * stands alone, while ReadableTypeName keeps the C++ double colons.
 */
#include "engine/core/TypeName.h"

#include <gtest/gtest.h>

namespace Orvex::Core::Commands {
struct SequenceCommand {};
} // namespace Orvex::Core::Commands

namespace {
struct Local {};
} // namespace

TEST(TypeNameTest, FullNamesUseDotsAndDropTheAnonymousNamespace)
{
    EXPECT_EQ(engine::FullTypeName(typeid(Orvex::Core::Commands::SequenceCommand)), "Orvex.Core.Commands.SequenceCommand");
    EXPECT_EQ(engine::ReadableTypeName(typeid(Orvex::Core::Commands::SequenceCommand)), "Orvex::Core::Commands::SequenceCommand");
    EXPECT_EQ(engine::FullTypeName(typeid(Local)), "Local");
}
