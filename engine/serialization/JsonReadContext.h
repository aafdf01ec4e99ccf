#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class T>
struct JsonCodec;

// The bounds of a stored counter, so that no arithmetic on a value read from outside overflows.
struct IntRange {
    std::int64_t min;
    std::int64_t max;
};

// Where a read currently is in the document, so a failure names the offending value by its
// JSON pointer (e.g. "/Items/1/$type"). The path is only turned into text on failure.
class JsonReadContext {
public:
    class Scope {
    public:
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { m_context.m_path.pop_back(); }

    private:
        friend class JsonReadContext;
        explicit Scope(JsonReadContext& context)
            : m_context(context)
        {
        }
        JsonReadContext& m_context;
    };

    // The key must outlive the scope (a field name or a key of the document being read).
    [[nodiscard]] Scope Enter(std::string_view key);
    [[nodiscard]] Scope Enter(std::size_t index);

    template <class T>
    bool Read(const nlohmann::ordered_json& in, T& out)
    {
        return JsonCodec<T>::Read(in, out, *this);
    }

    // An absent or null member leaves `out` as it is.
    template <class T>
    bool ReadMember(const nlohmann::ordered_json& object, std::string_view key, T& out)
    {
        const auto member = object.find(key);
        if (member == object.end() || member->is_null()) return true;
        auto scope = Enter(key);
        return Read(*member, out);
    }

    // Runs a whole read: anything nlohmann throws becomes this context's failure, and a read
    // that fails without saying why still leaves an error.
    template <class ReadFunction>
    bool Run(ReadFunction&& read)
    {
        try {
            if (read()) return true;
        } catch (const nlohmann::ordered_json::exception& exception) {
            Fail(exception.what());
        }
        if (!Failed()) Fail("value not accepted");
        return false;
    }

    // Keeps the first failure (the innermost one, as reads stop there), prefixed with the
    // pointer of the value being read. Always returns false so codecs can `return Fail(...)`.
    bool Fail(std::string_view message);
    // "expected <expected>, found <a short description of the value>".
    bool FailExpected(std::string_view expected, const nlohmann::ordered_json& found);

    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }
    // Escaped for messages (PrintableText).
    std::string Pointer() const;

    // A value that was read only after a repair (left out, or brought into its range) rather
    // than failing the whole read; whoever keeps the text can then keep the original aside.
    // The repair itself is logged by whoever made it.
    void NoteRepair(std::size_t count = 1) { m_repairs += count; }
    std::size_t Repairs() const { return m_repairs; }
    // The number, or the nearer bound after logging it and noting a repair.
    std::int64_t KeepInRange(std::int64_t number, IntRange range);

private:
    struct Segment {
        std::string_view key;
        std::size_t index = 0;
        bool isIndex = false;
    };

    std::vector<Segment> m_path;
    std::string m_error;
    std::size_t m_repairs = 0;
};

} // namespace engine
