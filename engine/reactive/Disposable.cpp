/*
 * Supplies the subscriptions that sources hand out as shared handles: one runs an action, one
 * releases a connection, one does nothing. ActionDisposable has no destructor of its own, so
 * dropping its last handle discards the action without running it.
 */
#include "engine/reactive/Disposable.h"

#include <utility>

namespace engine::Disposable {
namespace {

class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> onDispose)
        : m_onDispose(std::move(onDispose))
    {
    }

    // The local copy also keeps the action's captures alive until it returns.
    void Dispose() override
    {
        // Taken out first so an action that disposes this again finds nothing to run.
        if (std::function<void()> onDispose = std::exchange(m_onDispose, nullptr)) onDispose();
    }

private:
    std::function<void()> m_onDispose;
};

class ConnectionDisposable final : public IDisposable {
public:
    explicit ConnectionDisposable(Connection connection)
        : m_connection(std::move(connection))
    {
    }

    void Dispose() override { m_connection.Release(); }

private:
    Connection m_connection;
};

class EmptyDisposable final : public IDisposable {
public:
    void Dispose() override {}
};

} // namespace

Subscription Create(std::function<void()> onDispose)
{
    return std::make_shared<ActionDisposable>(std::move(onDispose));
}

Subscription FromConnection(Connection connection)
{
    return std::make_shared<ConnectionDisposable>(std::move(connection));
}

Subscription Empty()
{
    // One instance serves every caller, which works because it holds no state.
    static const Subscription empty = std::make_shared<EmptyDisposable>();
    return empty;
}

} // namespace engine::Disposable
