/*
 * Lends out nodes by pool name and takes them back by deactivating them. Both forms of Spawn go
 * through Take, which drops dead members, then reuses an inactive one or builds another. The
 * members of each pool and the set of ids across all pools must change together, since UnSpawn
 * goes by the set alone.
 */
#include "core/ObjectPool.h"

#include "engine/base/ContentError.h"
#include "engine/base/Service.h"
#include "engine/scene/Builder.h"

using namespace Engine;

ObjectPool& ObjectPool::Instance() { return Service<ObjectPool>(); }

Node& ObjectPool::Spawn(std::string_view name, const Template* source, Vec2 localPosition, Node& parent) {
    return Take(name, source, localPosition, parent);
}

Node& ObjectPool::Spawn(std::string_view name, const Template* source, Node& parent) {
    return Take(name, source, std::nullopt, parent);
}

Node& ObjectPool::Take(std::string_view name, const Template* source, std::optional<Vec2> localPosition,
                       Node& parent) {
    std::vector<Member>& pool = poolsDict[std::string(name)];
    // An object goes when the node it was left under does.
    std::erase_if(pool, [&](const Member& member) {
        // The set's erase returns 1 for an id it held, so the condition comes out true and the id
        // leaves along with its member.
        return (!member.node || member.node->IsDestroyed()) && memberIds.erase(member.id);
    });

    const auto free = std::find_if(pool.rbegin(), pool.rend(),
                                   [](const Member& member) { return !member.node->IsActive(); });
    Node* object = free != pool.rend() ? free->node.Get() : nullptr;
    if (object) {
        object->StartNewLife();
        object->SetParent(parent);
    } else {
        // The template is needed only for building, so a null one goes unnoticed while the pool
        // has a free object.
        if (!source) throw ContentError(fmt::format("no template for the pool \"{}\"", name));
        object = &Builder::Build(*source, parent);
        pool.push_back({object->Id(), object});
        memberIds.insert(object->Id());
    }
    if (localPosition) object->SetLocalPosition(*localPosition);
    object->SetActive(true);
    return *object;
}

void ObjectPool::UnSpawn(Node& object, Node* parent) {
    if (!object.IsActive() || !memberIds.contains(object.Id())) return;
    if (parent) object.SetParent(*parent);
    object.SetActive(false);
}

void ObjectPool::ClearPool(std::string_view name) {
    const auto pool = poolsDict.find(name);
    if (pool == poolsDict.end()) return;
    // Destroys the objects still in use as well as the free ones.
    for (const Member& member : pool->second) {
        if (member.node) member.node->Destroy();
        memberIds.erase(member.id);
    }
    poolsDict.erase(pool);
}
