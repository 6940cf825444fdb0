// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small asset server for tests: serves the files of one folder on 127.0.0.1 at an ephemeral
// port, from a thread of its own. It stops when destroyed, and by itself after a time limit, so a
// hanging test cannot leave it running. A hook can answer a path differently (a corrupted or cut
// file) and every requested target is recorded.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Tests {

class LoopbackAssetServer {
  public:
    // Returns true when it answered the request itself.
    using Hook = std::function<bool(const std::string& path, httplib::Response& res)>;

    // port 0: an ephemeral one; another port brings a stopped server back where it was.
    explicit LoopbackAssetServer(std::filesystem::path root,
                                 std::chrono::seconds limit = std::chrono::seconds(120), int port = 0)
        : m_root(std::move(root)) {
        m_server.set_keep_alive_timeout(1); // an idle client connection must not hold up Stop
        m_server.Get(R"(/(.*))",
                     [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
        m_port = port == 0 ? m_server.bind_to_any_port("127.0.0.1")
                           : (m_server.bind_to_port("127.0.0.1", port) ? port : -1);
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        m_watchdog = std::thread([this, limit] {
            std::unique_lock lock(m_mutex);
            m_stopCv.wait_for(lock, limit, [this] { return m_stopping; });
            m_server.stop();
        });
        for (int i = 0; i < 5000 && !m_server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackAssetServer() { Stop(); }

    void Stop() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_stopCv.notify_all();
        if (m_watchdog.joinable()) m_watchdog.join();
        if (m_thread.joinable()) m_thread.join();
    }

    int Port() const { return m_port; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    void SetHook(Hook hook) {
        std::lock_guard lock(m_mutex);
        m_hook = std::move(hook);
    }
    std::vector<std::string> Requests() const {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

    static std::string ReadFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

  private:
    void Serve(const httplib::Request& req, httplib::Response& res) {
        const std::string path = req.matches[1];
        Hook hook;
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(req.target);
            hook = m_hook;
        }
        if (hook && hook(path, res)) return;
        std::filesystem::path file = m_root / path;
        if (path.find("..") != std::string::npos || !std::filesystem::is_regular_file(file)) {
            res.status = 404;
            return;
        }
        res.set_content(ReadFile(file), "application/octet-stream");
    }

    std::filesystem::path m_root;
    httplib::Server m_server;
    int m_port = -1;
    std::thread m_thread;
    std::thread m_watchdog;
    mutable std::mutex m_mutex;
    std::condition_variable m_stopCv;
    bool m_stopping = false;
    Hook m_hook;
    std::vector<std::string> m_requests;
};

} // namespace Tests
