#pragma once

namespace Orvex::Storage {

// What a data model stores: a record type with a field table, registered in the type registry,
// so a load can make a new record of the same runtime type as the one it replaces.
class Record {
public:
    virtual ~Record() = default;
};

} // namespace Orvex::Storage
