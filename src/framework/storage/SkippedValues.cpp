/*
 * Counts by difference against one running total that only grows, so counters may overlap without
 * disturbing each other.
 */
#include "framework/storage/SkippedValues.h"

namespace Orvex::Storage {
namespace {

std::uint64_t g_skippedTotal = 0;

} // namespace

SkippedValues::SkippedValues()
    : m_start(g_skippedTotal)
{
}

std::uint64_t SkippedValues::Count() const
{
    return g_skippedTotal - m_start;
}

void SkippedValues::Note()
{
    ++g_skippedTotal;
}

} // namespace Orvex::Storage
