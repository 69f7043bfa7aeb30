#pragma once

namespace Engine {

namespace Detail {

template <class T>
inline T* service = nullptr;

void EndWithLaunch(void (*end)());

}  // namespace Detail

// The one `T` of this launch: made on first use and destroyed with the App. All that would otherwise be a
// static variable lives in one, so that a second launch in the same process starts afresh.
template <class T>
T& Service() {
    if (!Detail::service<T>) {
        Detail::service<T> = new T();
        Detail::EndWithLaunch([] {
            delete Detail::service<T>;
            Detail::service<T> = nullptr;
        });
    }
    return *Detail::service<T>;
}

// Destroys every service, the newest first.
void EndServices();

}  // namespace Engine
