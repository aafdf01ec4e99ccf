#pragma once

namespace Orvex::TechArt::Tools {

// Registers the tech-art library's types that content names by "$type".
void RegisterToolTypes();

} // namespace Orvex::TechArt::Tools
