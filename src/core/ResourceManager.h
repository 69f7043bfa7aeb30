/*
 * Puts a folder in front of a bare name and looks the template up, with one method for each
 * folder. The methods are static and touch no instance, so they work before any ResourceManager
 * has been created.
 */
#pragma once

#include "core/Singleton.h"
#include "engine/scene/Template.h"

namespace Manager {

// The templates of each folder by name; null when there is no such template. The engine reads each only once.
class ResourceManager : public Singleton<ResourceManager> {
public:
    // The name "Card" is looked up as "Ui/Card". A null result may be handed on to
    // ObjectPool::Spawn, which throws only if it has to build from it.
    static const Engine::Template* GetUiItem(const std::string& name) {
        return Engine::Templates::Find("Ui/" + name);
    }
    static const Engine::Template* GetEffect(const std::string& name) {
        return Engine::Templates::Find("Effect/" + name);
    }
    static const Engine::Template* GetCharacterModel(const std::string& name) {
        return Engine::Templates::Find("Character/" + name);
    }
    static const Engine::Template* GetEnemyModel(const std::string& name) {
        return Engine::Templates::Find("Enemy/" + name);
    }
    static const Engine::Template* GetFactoryModel(const std::string& name) {
        return Engine::Templates::Find("Factory/" + name);
    }
    static const Engine::Template* GetZumbloLevel(const std::string& name) {
        return Engine::Templates::Find("ZumbloLevel/" + name);
    }
    static const Engine::Template* GetSoldierSkill(const std::string& name) {
        return Engine::Templates::Find("SoldierSkill/" + name);
    }
};

}  // namespace Manager
