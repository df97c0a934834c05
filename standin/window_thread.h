// A host's main thread: it runs a message loop, and does its work inside window messages. Work that
// is posted while a plug-in waits on this thread therefore runs nested inside that wait.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <thread>

namespace standin {

class WindowThread {
public:
    WindowThread();
    ~WindowThread();

    void post(std::function<void()> work);
    // Returns when the work is done.
    void run(const std::function<void()>& work);

    // Tells the thread to quit, as a host does when it closes, which ends every wait on it.
    // The loop itself goes on, so that the plug-in can still be unloaded.
    void interrupt();

private:
    HWND window_ = nullptr;
    std::atomic<bool> closing_ = false;
    std::jthread thread_;
};

}  // namespace standin
