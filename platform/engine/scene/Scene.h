#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;
namespace detail {
class World;
}

// A loaded scene: the root objects that belong to it. The engine has one
// active scene, where new objects go, and the persistent scene
// "DontDestroyOnLoad", where kept objects go. Hidden objects belong to none.
class Scene {
public:
    Scene(std::string name, int handle);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const noexcept { return name_; }
    // Distinct for every scene the engine has made.
    int handle() const noexcept { return handle_; }
    // False once another scene has replaced it.
    bool isLoaded() const noexcept { return loaded_; }

    // Its root objects in sibling order.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;

private:
    friend class detail::World;
    std::string name_;
    int handle_;
    bool loaded_ = true;
};

}  // namespace engine
