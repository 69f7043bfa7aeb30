#pragma once

#include "engine/scene/Component.h"

// The base of a manager of which there is one. The first to be created registers itself, and a later one
// destroys its own node. Nothing creates one on demand.
template <class T>
class Singleton : public Engine::Component {
public:
    // Empty while there is none.
    static Engine::Ref<T> Instance() { return instance; }
    static bool IsInitialized() { return instance != nullptr; }

protected:
    // A derived class that has steps of its own calls these first.
    void OnCreate() override {
        if (IsInitialized()) return GetNode().Destroy();
        instance = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    static inline Engine::Ref<T> instance;
};

// Registers the first such component, and leaves any later one be.
template <class T>
class SingletonNoCreate : public Engine::Component {
public:
    static Engine::Ref<T> GetInstance() { return instance; }

protected:
    void OnCreate() override {
        if (!instance) instance = static_cast<T*>(this);
    }

private:
    static inline Engine::Ref<T> instance;
};
