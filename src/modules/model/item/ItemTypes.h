#pragma once

namespace Modules::Core::Modules::Scripts::Model::Item::ItemTypes {

// Registers the profile's own item classes under their stored "$type" names. Those names are
// part of the saved progress: they must never change. Item classes of other features register
// themselves with Item (or a class below it) as their base.
void Register();

} // namespace Modules::Core::Modules::Scripts::Model::Item::ItemTypes
