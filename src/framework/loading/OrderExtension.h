#pragma once

#include "IOrder.h"

#include <algorithm>
#include <vector>

namespace Orvex::Core::OrderExtension {

// Order of an object, 0 for one that has none.
template <class T>
int OrderOf(const T& object)
{
    if constexpr (std::is_base_of_v<IOrder, T>) return object.Order();
    else {
        const auto* ordered = dynamic_cast<const IOrder*>(&object);
        return ordered ? ordered->Order() : 0;
    }
}

// Negative when x comes first, 0 when equal, positive when y comes first.
template <class T>
int Sorter(const T& x, const T& y)
{
    const int a = OrderOf(x);
    const int b = OrderOf(y);
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Ascending order of a list of pointers (raw or shared). Equal orders keep no defined relative order.
template <class Pointer>
void Sort(std::vector<Pointer>& items)
{
    std::sort(items.begin(), items.end(), [](const Pointer& x, const Pointer& y) { return Sorter(*x, *y) < 0; });
}

} // namespace Orvex::Core::OrderExtension
