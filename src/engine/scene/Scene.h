#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

// The tree of nodes and the steps that run over it. Above the root of the loaded scene stands the stage, a
// node as large as the screen, which also holds what survives a scene change.
class Scene {
public:
    // How far a load gets while its activation is held back.
    static constexpr float kHeldProgress = 0.9f;

    Scene();
    static Scene& Current();

    Node& Stage() { return stage; }
    Node& Root() const { return *root; }
    // Empty before the first load.
    std::string Name() const { return root ? root->name : ""; }

    // Replaces the scene by content/scenes/<name>.xml at once; not for use during a frame.
    void Load(const std::string& name);
    // Loads a scene over the next frames, and holds it back until `AllowActivation`. When its content is
    // broken, the App's `Frame` throws the ContentError.
    void BeginLoad(const std::string& name);
    float LoadProgress() const { return loadProgress; }
    void AllowActivation() { isActivationAllowed = true; }
    void KeepAcrossLoads(Node& node) { node.SetParent(stage); }

    // The active nodes with a tag, in tree order.
    std::vector<Node*> FindWithTag(std::string_view tag);

    // For the App.
    void RunFirstFrameSteps();
    void RunUpdates();
    void RunLateUpdates();
    void EndFrame();
    void FitScreen() { stage.MarkStale(); }
    void Clear();

private:
    friend class Node;
    friend class Component;
    using List = std::vector<Ref<Component>>;

    void Enlist(Component& component);
    static void RunSteps(List& list, Component::Step Component::*step, void (Component::*run)());
    void DestroyDoomed();
    void BuildNext();
    void ActivateNext();

    Node stage{""};
    Ref<Node> root;
    List starting;
    List updating;
    List lateUpdating;
    std::vector<Ref<Node>> doomed;

    std::string nextName;
    // Holds the next scene, so that its absolute paths lead into itself.
    std::unique_ptr<Node> backstage;
    float loadProgress = 0;
    bool isActivationAllowed = false;
};

}  // namespace Engine
