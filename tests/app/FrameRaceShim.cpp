// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loaded with LD_PRELOAD into a Wayland client, holds back the answer to
// every callback that a thread other than the main one handles, which in Qt is
// its frame thread answering a window's frame, for TESSELO_FRAME_HOLD_MS
// milliseconds (60 unless set, under the 100 after which Qt takes a window
// whose frame is not answered for hidden) before the client's handler runs. So the
// moment in which Qt 6.4's plugin can destroy a frame callback twice (see
// docs/workarounds.md, "Wayland frame-callback race"), a few instructions
// wide, lasts that long: a window that hides while its frame is answered then
// does so inside it. tesselo_frame_answers_started() counts the answers held
// back so far, tesselo_frame_answers_finished() those of them handled.

#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>

struct wl_proxy;

namespace {

using Done = void (*)(void* data, wl_proxy* callback, std::uint32_t time);
using Implementation = void (**)(void);
using AddListener = int (*)(wl_proxy*, Implementation, void*);
using GetClass = const char* (*)(wl_proxy*);

std::mutex listenersMutex;
std::unordered_map<wl_proxy*, Done> listeners;  // the client's handler of each callback
std::atomic<int> started{0};  // answers held back
std::atomic<int> finished{0};  // of those, handled

std::chrono::milliseconds HoldTime()
{
    const char* set = std::getenv("TESSELO_FRAME_HOLD_MS");
    return std::chrono::milliseconds(set ? std::atoi(set) : 60);
}

void HeldDone(void* data, wl_proxy* callback, std::uint32_t time)
{
    Done done = nullptr;
    {
        const std::lock_guard lock(listenersMutex);
        if (const auto found = listeners.find(callback); found != listeners.end()) {
            done = found->second;
            listeners.erase(found);
        }
    }
    const bool hold = syscall(SYS_gettid) != getpid();
    if (hold) {
        ++started;
        std::this_thread::sleep_for(HoldTime());
    }
    if (done)
        done(data, callback, time);
    if (hold)
        ++finished;
}

// A wl_callback_listener: its one member, done.
Done heldListener[] = {&HeldDone};

}  // namespace

extern "C" {

int tesselo_frame_answers_started() { return started.load(); }
int tesselo_frame_answers_finished() { return finished.load(); }

// Every listener a client adds goes through here; a callback's is replaced by
// HeldDone, which calls it.
int wl_proxy_add_listener(wl_proxy* proxy, Implementation implementation, void* data)
{
    // Qt loads libwayland-client with its plugin, outside the global scope.
    static void* const wayland = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
    static const auto next = reinterpret_cast<AddListener>(dlsym(wayland, "wl_proxy_add_listener"));
    static const auto className = reinterpret_cast<GetClass>(dlsym(wayland, "wl_proxy_get_class"));
    if (std::strcmp(className(proxy), "wl_callback") != 0)
        return next(proxy, implementation, data);
    {
        const std::lock_guard lock(listenersMutex);
        listeners[proxy] = reinterpret_cast<Done>(implementation[0]);
    }
    return next(proxy, reinterpret_cast<Implementation>(heldListener), data);
}
}
