#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Placement.h"

namespace Engine {

class Component;
class Visual;

// An object of the scene: a place, a rectangle, components and children. A parent owns its children; keep a
// node across frames only through a `Ref`. Everything here works on inactive nodes too.
class Node final : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    std::string name;
    std::string tag;
    // 0 to 31, for the masks of world queries.
    int layer = 0;

    // Unique in a launch.
    int Id() const { return id; }
    // Like "/Main/Home/Title".
    std::string Path() const;

    // Activity. A change runs the creation, enable or disable steps at once.
    bool IsActive() const { return isActive; }
    bool IsActiveInTree() const { return isActiveInTree; }
    void SetActive(bool active);
    // The node goes, with all below it, at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return isDestroyed; }
    // Ends all that was scheduled or tweened for this node, its components and its descendants.
    void StartNewLife();

    // The tree.
    Node* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    // A snapshot, so the caller may move or add children while walking it.
    std::vector<Node*> Children() const;
    // Follows a path of names, "..", "#2" (a child by index) and "~Name" (the nearest descendant of that
    // name); a leading "/" starts above the scene's root. `At` throws where `Find` answers null.
    Node* Find(std::string_view path) const;
    Node& At(std::string_view path) const;
    // True of the node itself too.
    bool IsInside(const Node& ancestor) const;
    Node& AddChild(std::string childName);
    // Keeps rotation and scale as they are, and by default the position in the world.
    void SetParent(Node& newParent, bool keepWorldPosition = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }

    // Components. `Get` answers null where `Require` throws.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    const std::vector<Visual*>& Visuals() const { return visuals; }
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& Require() const {
        T* match = Get<T>();
        if (!match) ThrowMissing(typeid(T));
        return *match;
    }
    // The component of the node at a path: `At<Label>("Content/Title")`.
    template <class T>
    T& At(std::string_view path) const {
        return At(path).Require<T>();
    }
    // These three look at the node itself first.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (size_t i = 0; !match && i < children.size(); ++i) match = children[i]->GetInChildren<T>();
        return match;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> matches;
        for (Node* node : Subtree()) {
            if (T* match = node->Get<T>()) matches.push_back(match);
        }
        return matches;
    }
    // The node and its descendants in tree order.
    std::vector<Node*> Subtree();
    template <class T>
    T& Add() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }

    // Placement.
    const Placement& GetPlacement() const { return placement; }
    void SetPlacement(const Placement& value);
    Vec2 AnchoredPosition() const { return placement.position; }
    void SetAnchoredPosition(Vec2 position);
    // From the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + placement.position; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    // In the world; for an interface node that is a screen point.
    Vec2 Position() const { return Transform().origin; }
    void SetPosition(Vec2 position);
    Vec2 Scale() const { return placement.scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    float Rotation() const { return placement.rotation; }
    void SetRotation(float degrees);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    Rect LocalRect() const { return {Size() * -placement.pivot, Size() * (Vec2{1, 1} - placement.pivot)}; }
    Rect WorldRect() const { return Transform().Bounds(LocalRect()); }
    // From the node's own space to the world.
    const Affine& Transform() const {
        if (isStale) Measure();
        return transform;
    }
    Vec2 ToWorld(Vec2 localPoint) const { return Transform().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return Transform().Inverse().Point(worldPoint); }

private:
    friend class Scene;
    friend class Builder;

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    Component& AddComponent(std::unique_ptr<Component> component);
    Component& Attach(std::unique_ptr<Component> component);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    Node* FindStep(std::string_view step) const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    Rect ParentRect() const;
    Affine ParentTransform() const;
    Vec2 AnchorPoint() const;
    void MarkStale();
    void Measure() const;

    int id;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Visual*> visuals;
    Placement placement;
    bool isActive = true;
    bool isActiveInTree = false;
    bool isDestroyed = false;

    // What follows from the placements. A stale node has only stale descendants.
    mutable bool isStale = true;
    mutable Vec2 measuredSize;
    mutable Affine transform;
};

}  // namespace Engine
