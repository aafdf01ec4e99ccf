#pragma once

#include "engine/core/Engine.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

// A web server on 127.0.0.1 with a free port, answering every GET of "/" with the answer set
// last (200 "{}" at first), or holding every request until it stops.
class LoopbackServer {
public:
    LoopbackServer()
    {
        // One request a connection, so stopping never waits for an idle keep-alive.
        m_server.set_keep_alive_max_count(1);
        m_server.Get("/", [this](const httplib::Request&, httplib::Response& response) { Serve(response); });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // A stop before the loop runs would be missed, and the loop would never end.
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServer()
    {
        m_stopping = true;
        m_server.stop();
        m_thread.join();
    }

    void Answer(std::string body, int status = 200)
    {
        std::lock_guard lock(m_mutex);
        m_body = std::move(body);
        m_status = status;
        m_hold = false;
    }

    // Never answers: the client's time-out ends each request.
    void Hold()
    {
        std::lock_guard lock(m_mutex);
        m_hold = true;
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }
    int Requests() const { return m_requests; }

private:
    void Serve(httplib::Response& response)
    {
        ++m_requests;
        std::unique_lock lock(m_mutex);
        if (m_hold) {
            lock.unlock();
            while (!m_stopping) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return;
        }
        response.status = m_status;
        response.set_content(m_body, "application/json");
    }

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::string m_body = "{}";
    int m_status = 200;
    bool m_hold = false;
    std::atomic<int> m_requests{0};
    std::atomic<bool> m_stopping{false};
};

// Steps frames until the condition holds, giving the network a moment each frame; false after
// maxFrames frames.
inline bool StepWithNetwork(engine::Engine& engine, const std::function<bool()>& condition, int maxFrames = 4000)
{
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) return true;
        engine.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return condition();
}

} // namespace testing_support
