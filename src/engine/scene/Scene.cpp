/*
 * Drives the component steps of each frame, replaces scenes and takes down doomed nodes. A
 * component that still wants its start step waits in the starting list alone and enters the update
 * lists when that step is due. The next scene is built under a separate holder and then moved onto
 * the stage, either at once by Load or spread over several EndFrame calls.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Service.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Template.h"

namespace Engine {
namespace {

constexpr Placement kWholeScreen{.anchorMin = {0, 0}, .anchorMax = {1, 1}};

}  // namespace

Scene::Scene() {
    stage.SetPlacement(kWholeScreen);
    stage.isActiveInTree = true;
}

Scene& Scene::Current() { return Service<Scene>(); }

void Scene::Load(const std::string& name) {
    BeginLoad(name);
    BuildNext();
    ActivateNext();
}

void Scene::BeginLoad(const std::string& name) {
    nextName = name;
    // Drops whatever an earlier, unfinished load had built, so the latest request wins.
    backstage.reset();
    loadProgress = 0;
    isActivationAllowed = false;
}

void Scene::BuildNext() {
    auto holder = std::make_unique<Node>("");
    // Placed like the stage, so that sizes measured during the build still hold after the move.
    holder->SetPlacement(kWholeScreen);
    Builder::Build(Templates::GetScene(nextName), *holder);
    backstage = std::move(holder);
    loadProgress = kHeldProgress;
}

void Scene::ActivateNext() {
    if (root) root->Destroy();
    // Doomed nodes go before the new root joins the stage, so their OnDestroy steps can't find it
    // there.
    DestroyDoomed();
    root = stage.Adopt(backstage->Child(0).Detach());
    backstage.reset();
    nextName.clear();
    loadProgress = 1;
    root->RefreshActivity();
    Log::Info("Entered the scene {}", root->name);
}

std::vector<Node*> Scene::FindWithTag(std::string_view tag) {
    std::vector<Node*> found;
    const auto visit = [&](const auto& self, Node& node) -> void {
        // An inactive node hides everything below it, whatever the flags of its children.
        if (!node.isActive) return;
        if (node.tag == tag) found.push_back(&node);
        for (const auto& child : node.children) self(self, *child);
    };
    visit(visit, stage);
    return found;
}

void Scene::Enlist(Component& component) {
    const auto enlist = [&](List& list, Component::Step& step) {
        // The isListed flag keeps a component from standing in the same list twice.
        if (step.isWanted && !std::exchange(step.isListed, true)) list.emplace_back(component);
    };
    if (component.start.isWanted) {
        enlist(starting, component.start);
    } else {
        enlist(updating, component.update);
        enlist(lateUpdating, component.lateUpdate);
    }
}

// What a first-frame step activates gets its own in the same frame.
void Scene::RunFirstFrameSteps() {
    for (size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i];
        if (!component) continue;
        component->start.isListed = false;
        if (!component->isLive) continue;
        // Has to be cleared before Enlist, which would otherwise put the component back into the
        // starting list instead of the update lists.
        component->start.isWanted = false;
        Enlist(*component);
        Guarded([&] { component->OnStart(); });
    }
    starting.clear();
}

void Scene::RunUpdates() { RunSteps(updating, &Component::update, &Component::OnUpdate); }

void Scene::RunLateUpdates() { RunSteps(lateUpdating, &Component::lateUpdate, &Component::OnLateUpdate); }

void Scene::RunSteps(List& list, Component::Step Component::*step, void (Component::*run)()) {
    // The count is taken once, so components enlisted by a step wait for the next run. Access is
    // by index because such an addition may reallocate the list.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component && component->isLive) Guarded([&] { (component->*run)(); });
    }
    std::erase_if(list, [&](const Ref<Component>& component) {
        if (!component) return true;
        Component::Step& state = (*component).*step;
        // Clearing the flag of a dropped component lets a later Enlist add it again.
        state.isListed = state.isWanted && component->isLive;
        return !state.isListed;
    });
}

void Scene::EndFrame() {
    DestroyDoomed();
    if (nextName.empty()) return;
    // Each call does one stage: the first reads the content (progress 0.45), the second builds the
    // nodes (0.9), and a later one activates them once that is allowed.
    if (loadProgress == 0) {
        Templates::GetScene(nextName);
        loadProgress = kHeldProgress / 2;
    } else if (!backstage) {
        BuildNext();
    } else if (isActivationAllowed) {
        ActivateNext();
    }
}

void Scene::DestroyDoomed() {
    for (size_t i = 0; i < doomed.size(); ++i) {
        Node* node = doomed[i];
        if (!node) continue;
        // The whole branch is marked before the first OnDestroy runs, so no callback meets a node
        // of it that still looks alive.
        for (Node* below : node->Subtree()) below->isDestroyed = true;
        node->SetActive(false);
        for (Node* below : node->Subtree()) {
            for (const auto& component : below->components) {
                if (component->isCreated) Guarded([&] { component->OnDestroy(); });
            }
        }
        node->Detach();
    }
    doomed.clear();
}

void Scene::Clear() {
    backstage.reset();
    for (Node* node : stage.Children()) node->Destroy();
    DestroyDoomed();
}

}  // namespace Engine
