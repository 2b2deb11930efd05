#pragma once

#include <set>

#include "engine/core/Event.h"
#include "engine/scene/ComponentTable.h"
#include "engine/scene/Object.h"

namespace tavo {

/// Owns the loaded scenes and the objects kept across them, and gives their components their frames.
/// Loads, unloads and destruction all take effect at the end of the frame.
class Scenes : public Ambient<Scenes> {
public:
    /// Raised with the scene's name once its components are created, before their first frame.
    Event<const std::string&> loaded;

    explicit Scenes(ComponentTable table);
    ~Scenes();

    static bool CanLoad(const std::string& name);
    /// Replaces all loaded scenes. Of two asked for in one frame, only the later is loaded.
    static void Load(std::string name);
    /// The same, as a wait that ends when the scene is there.
    static WaitUntil LoadInBackground(std::string name);
    static void LoadAdditive(std::string name);
    static void Unload(const std::string& name);

    /// Keeps what was readied for these scenes until each has loaded and been drawn, until a plain load of a scene
    /// not among them, or until the next call.
    static void HoldFor(const std::vector<std::string>& scenes, std::vector<std::shared_ptr<const void>> held);
    /// After a frame is drawn: lets go of what was prefetched for scenes that are now there.
    void AfterDraw();

    /// The scene of the last plain load. New objects go there.
    static Object& activeRoot() { return *Get()._scenes.front(); }
    static const std::string& activeName() { return activeRoot().name; }
    /// The roots of the kept objects and of the loaded scenes, in drawing order.
    static std::vector<Object*> roots();

    /// The first active object of that name anywhere, or none.
    static Object* Find(std::string_view name);

    /// Every T on an active object anywhere.
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> found;
        for (const Ref<Component>& component : Get()._components) {
            if (T* match = dynamic_cast<T*>(component.get()); match && component->object().activeInHierarchy()) {
                found.emplace_back(match);
            }
        }
        return found;
    }

    template <class T>
    static T* Find() {
        const auto found = FindAll<T>();
        return found.empty() ? nullptr : found.front().get();
    }

    // The steps of a frame, for the frame loop.
    void RunFirstFrames();
    void Animate();
    void Update();
    void NotifyPause(bool paused);
    /// True when it loaded a scene.
    bool EndFrame();

private:
    friend class Component;
    friend class Object;
    friend struct Template;

    struct LoadRequest {
        std::string name;
        bool additive;
    };

    static std::unique_ptr<Object> MakeRoot(std::string name);
    Object& Instantiate(const std::string& path, Object& parent) const;
    /// Creates the component, if its object is active and it was not created before.
    void Enlist(Component& component);
    template <class Call>
    void ForEachRunning(Call call);
    void Perform(const LoadRequest& request);
    void DestroyDoomed();
    void DestroyNow(Object& object);

    ComponentTable _table;
    std::unique_ptr<Object> _kept;
    std::vector<std::unique_ptr<Object>> _scenes;
    std::vector<Ref<Component>> _components;  ///< in order of creation
    std::vector<Ref<Component>> _awaitingFirstFrame;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<LoadRequest> _loadRequests;
    /// What `HoldFor` keeps, and the scenes that it waits for.
    std::vector<std::shared_ptr<const void>> _prefetched;
    std::set<std::string> _awaited;
    bool _prefetchArrived = false;
};

}  // namespace tavo
