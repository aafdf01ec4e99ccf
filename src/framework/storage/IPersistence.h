#pragma once

#include "framework/storage/Record.h"

#include <memory>

namespace Orvex::Storage {

// The owner of one stored record.
class IPersistence {
public:
    virtual ~IPersistence() = default;

    // True when the last load found nothing stored and the defaults were stored first.
    virtual bool JustCreate() const = 0;
    virtual void SetJustCreate(bool value) = 0;

    // The record that is written, and whose runtime type a load creates again.
    virtual std::shared_ptr<Record> Persistence() const = 0;
    virtual void SetPersistence(std::shared_ptr<Record> record) = 0;
};

} // namespace Orvex::Storage
