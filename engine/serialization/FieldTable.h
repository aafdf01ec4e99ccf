/*
 * Binds member pointers to their JSON codecs, so that typed members can be read and written
 * through an untyped object address. Add and WriteOnly end in AddMember, which wraps the member
 * pointer in a MemberField; a table built from a base's table wraps the base fields in
 * InheritedField instead. On a read the codec runs first, then the optional range is applied to
 * its result. Fields are held by shared_ptr, so copying a table shares them.
 */
#pragma once

#include "engine/serialization/Field.h"
#include "engine/serialization/FieldList.h"
#include "engine/serialization/JsonCodec.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

// T is the type that owns the table and M the member's type. The untyped address must be that of a
// T, since it is cast straight back to it.
template <class T, class M>
class MemberField final : public Field {
public:
    MemberField(std::string name, FieldAccess access, bool readOnly, M T::*member, std::optional<IntRange> range)
        : Field(std::move(name), access, readOnly)
        , m_member(member)
        , m_range(range)
    {
    }

    void Write(const void* object, nlohmann::ordered_json& out) const override
    {
        JsonCodec<M>::Write(static_cast<const T*>(object)->*m_member, out);
    }

    bool Read(void* object, const nlohmann::ordered_json& in, JsonReadContext& context) const override
    {
        // The codec may leave its value half read on failure, so it works on a copy that replaces
        // the member only after success. Types that cannot be copied or move-assigned are read in
        // place.
        if constexpr (std::is_copy_constructible_v<M> && std::is_move_assignable_v<M>) {
            M& member = static_cast<T*>(object)->*m_member;
            // Copies the current value rather than starting from a default one, so a nested record
            // keeps the members that the JSON leaves out.
            M value = member;
            if (!ReadValue(value, in, context)) return false;
            member = std::move(value);
            return true;
        } else {
            return ReadInPlace(object, in, context);
        }
    }

    bool ReadInPlace(void* object, const nlohmann::ordered_json& in, JsonReadContext& context) const override
    {
        return ReadValue(static_cast<T*>(object)->*m_member, in, context);
    }

private:
    bool ReadValue(M& value, const nlohmann::ordered_json& in, JsonReadContext& context) const
    {
        if (!context.Read(in, value)) return false;
        KeepInRange(value, context);
        return true;
    }

    void KeepInRange(M& value, JsonReadContext& context) const
    {
        // For types without RangedNumber access this compiles to nothing; the Add overload that
        // takes a range refuses them.
        if constexpr (HasRangedNumber<M>) {
            if (!m_range) return;
            const std::int64_t number = RangedNumber<M>::Get(value);
            const std::int64_t kept = context.KeepInRange(number, *m_range);
            // With a range of 0..100, a stored 250 is set to 100, while 40 is left alone without a
            // second write to the value.
            if (kept != number) RangedNumber<M>::Set(value, kept);
        }
    }

    M T::*m_member;
    std::optional<IntRange> m_range;
};

// A base class's field seen from a derived table: the derived address is turned into the base one.
template <class Derived, class Base>
class InheritedField final : public Field {
public:
    explicit InheritedField(std::shared_ptr<const Field> base)
        : Field(base->Name(), base->Access(), base->IsReadOnly())
        , m_base(std::move(base))
    {
    }

    void Write(const void* object, nlohmann::ordered_json& out) const override
    {
        // The address must return to Derived before it becomes Base: with several bases, Base may
        // sit at an offset inside Derived, and only the typed cast applies it.
        m_base->Write(static_cast<const Base*>(static_cast<const Derived*>(object)), out);
    }

    bool Read(void* object, const nlohmann::ordered_json& in, JsonReadContext& context) const override
    {
        return m_base->Read(static_cast<Base*>(static_cast<Derived*>(object)), in, context);
    }

    bool ReadInPlace(void* object, const nlohmann::ordered_json& in, JsonReadContext& context) const override
    {
        // Forwarded explicitly, because the default ReadInPlace would go through Read and make the
        // copy this path avoids.
        return m_base->ReadInPlace(static_cast<Base*>(static_cast<Derived*>(object)), in, context);
    }

private:
    std::shared_ptr<const Field> m_base;
};

} // namespace detail

// The one declaration of a type's stored fields, in the order they are written:
//   static const engine::FieldTable<Item>& Fields()
//   {
//       static const auto table = engine::FieldTable<Item>{}
//           .Add("Id", &Item::m_id)
//           .WriteOnly("FailsCount", &Item::m_failsCount);
//       return table;
//   }
// A derived type starts from its base's table: engine::FieldTable<Coins>{Item::Fields()}.Add(...).
template <class T>
class FieldTable : public FieldList {
public:
    FieldTable() = default;

    template <class Base>
        requires(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>)
    explicit FieldTable(const FieldTable<Base>& base)
    {
        // Each level of inheritance adds one wrapper, so a grandparent's field is reached by two
        // address conversions in turn.
        for (const auto& field : base.All()) Append(std::make_shared<detail::InheritedField<T, Base>>(field));
    }

    template <class Owner, class M>
    FieldTable& Add(std::string name, M Owner::*member)
    {
        return AddMember(std::move(name), FieldAccess::ReadWrite, false, member);
    }

    template <class Owner, class M>
    FieldTable& Add(std::string name, M Owner::*member, ReadOnlyAttribute)
    {
        return AddMember(std::move(name), FieldAccess::ReadWrite, true, member);
    }

    // A counter kept within `range` when read: a stored value outside it is logged, brought
    // to the nearer bound and noted as a repair.
    template <class Owner, class M>
    FieldTable& Add(std::string name, M Owner::*member, IntRange range)
    {
        static_assert(HasRangedNumber<M>, "only integers (or wrappers that give RangedNumber access) take a range");
        return AddMember(std::move(name), FieldAccess::ReadWrite, false, member, range);
    }

    template <class Owner, class M>
    FieldTable& WriteOnly(std::string name, M Owner::*member)
    {
        return AddMember(std::move(name), FieldAccess::WriteOnly, false, member);
    }

private:
    template <class Owner, class M>
    FieldTable& AddMember(std::string name, FieldAccess access, bool readOnly, M Owner::*member, std::optional<IntRange> range = std::nullopt)
    {
        static_assert(std::is_base_of_v<Owner, T>, "the member must belong to the table's type or one of its bases");
        static_assert(!std::is_function_v<M>, "fields are data members");
        // Naming an inherited member through the derived type still gives a pointer to a member of
        // the base, which is why Owner is deduced apart from T and converted here.
        M T::*own = member;
        Append(std::make_shared<detail::MemberField<T, M>>(std::move(name), access, readOnly, own, range));
        return *this;
    }
};

} // namespace engine
