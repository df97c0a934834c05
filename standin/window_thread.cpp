#include "standin/window_thread.h"

#include <memory>

#include "support/event_object.h"

namespace standin {
namespace {

using Work = std::function<void()>;

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM first, LPARAM second) {
    if (message != WM_APP) return DefWindowProcA(window, message, first, second);
    (*std::unique_ptr<Work>(reinterpret_cast<Work*>(second)))();
    return 0;
}

}  // namespace

WindowThread::WindowThread() {
    pelorin::EventObject ready;
    ready.create();
    thread_ = std::jthread([this, ready] {
        window_ =
            CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(window_procedure));
        ready.set();
        for (MSG message; GetMessageA(&message, nullptr, 0, 0) || !closing_;)
            DispatchMessageA(&message);
        DestroyWindow(window_);
    });
    ready.wait();
}

WindowThread::~WindowThread() {
    closing_ = true;
    interrupt();
}

void WindowThread::post(Work work) {
    const auto address = reinterpret_cast<LPARAM>(new Work(std::move(work)));
    while (!PostMessageA(window_, WM_APP, 0, address) && IsWindow(window_))
        Sleep(10);  // A full queue.
}

void WindowThread::run(const Work& work) {
    pelorin::EventObject done;
    done.create();
    post([&work, done] {
        work();
        done.set();
    });
    done.wait();
}

void WindowThread::interrupt() {
    post([] { PostQuitMessage(0); });
}

}  // namespace standin
