/*
 * Carries out what scripts ask of scenes and takes components through their lives. Requests to
 * load or destroy are only noted in lists, and `EndFrame` works them off, so no tree changes hands
 * while components run. A component is listed by `Enlist`, gets its first frame from
 * `RunFirstFrames`, and from then on is reached by `ForEachRunning`. The lists hold `Ref`s, which
 * turn null when their target dies and are swept out afterwards.
 */
#include "engine/scene/Scenes.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/scene/TreeBuilder.h"

namespace tavo {
namespace {

std::string SceneFile(const std::string& name) { return "scenes/" + name + ".scene"; }

}  // namespace

// The nameless first scene gives `activeRoot` something to return before any load.
Scenes::Scenes(ComponentTable table) : _table(std::move(table)), _kept(MakeRoot("")) {
    _scenes.push_back(MakeRoot(""));
}

// Everything is expired and the routines swept while all objects still exist, since a routine's
// locals may point into any tree.
Scenes::~Scenes() {
    for (Object* root : roots()) {
        root->ExpireTree();
    }
    Routines::Get().Sweep();
    _scenes.clear();
    _kept.reset();
}

// The constructor is private, so `std::make_unique` could not reach it. A root starts out inactive
// in the hierarchy until `PropagateActivity` runs, and `Enlist` would pass over the components
// below it.
std::unique_ptr<Object> Scenes::MakeRoot(std::string name) {
    std::unique_ptr<Object> root(new Object(std::move(name)));
    root->PropagateActivity();
    return root;
}

bool Scenes::CanLoad(const std::string& name) { return Resources::Exists(SceneFile(name)); }

// Assigning the whole list also drops additive loads asked for earlier in the frame.
void Scenes::Load(std::string name) { Get()._loadRequests = {{std::move(name), false}}; }

// Waiting for the next frame is enough, because `EndFrame` performs the load in this one.
WaitUntil Scenes::LoadInBackground(std::string name) {
    Load(std::move(name));
    return NextFrame();
}

void Scenes::LoadAdditive(std::string name) {
    // It was meant to join the scenes that a plain load is about to replace.
    auto& requests = Get()._loadRequests;
    if (std::ranges::all_of(requests, &LoadRequest::additive)) {
        requests.push_back({std::move(name), true});
    }
}

// Clearing the flag keeps an arrival counted for the previous call from releasing the new holdings
// at the next draw.
void Scenes::HoldFor(const std::vector<std::string>& scenes, std::vector<std::shared_ptr<const void>> held) {
    Scenes& self = Get();
    self._prefetched = std::move(held);
    self._awaited = {scenes.begin(), scenes.end()};
    self._prefetchArrived = false;
}

void Scenes::AfterDraw() {
    // With A and B awaited, loading A sets the flag, but B is still in the set and all is held on;
    // the draw after B's load lets go of it.
    if (std::exchange(_prefetchArrived, false) && _awaited.empty()) {
        _prefetched.clear();
    }
}

void Scenes::Unload(const std::string& name) {
    for (const auto& scene : Get()._scenes) {
        // The active scene is passed over, so at least one scene always remains after an unload.
        if (scene->name == name && scene.get() != &activeRoot()) {
            scene->Destroy();
        }
    }
}

std::vector<Object*> Scenes::roots() {
    std::vector<Object*> roots{Get()._kept.get()};
    for (const auto& scene : Get()._scenes) {
        roots.push_back(scene.get());
    }
    return roots;
}

Object* Scenes::Find(std::string_view name) {
    Object* found = nullptr;
    for (Object* root : roots()) {
        root->ForEachActive([&](Object& object) {
            // Roots have no parent and are left out, as their names are those of scenes. The walk
            // can't be broken off, so `found` guards the first match.
            if (!found && object.parent() && object.name == name) {
                found = &object;
            }
        });
    }
    return found;
}

// `data` has to live until `SetFields` is done, because the builder keeps pointers into it.
// Activation comes last, so that `OnCreated` finds the fields set.
Object& Scenes::Instantiate(const std::string& path, Object& parent) const {
    const std::string file = path + ".template";
    const auto data = Resources::Cached<nlohmann::json>(file, [&] { return Resources::ReadJson(file); });
    if (!data) {
        Log::Fault("no template \"{}\"", path);
        return Object::Create(path, &parent);
    }
    TreeBuilder builder(_table);
    Object& object = builder.Build(*data, parent);
    builder.SetFields();
    object.Activate();
    return object;
}

void Scenes::Enlist(Component& component) {
    if (component._created || !component.object().activeInHierarchy()) {
        return;
    }
    // Marked and listed before the callback, so that a nested call for the same component returns
    // at once, and components made inside `OnCreated` come after this one.
    component._created = true;
    _components.emplace_back(component);
    _awaitingFirstFrame.emplace_back(component);
    Log::Guarded([&] { component.OnCreated(); });
}

void Scenes::RunFirstFrames() {
    // A first frame may make more components, which get theirs in the same pass.
    for (std::size_t i = 0; i < _awaitingFirstFrame.size(); ++i) {
        Component* component = _awaitingFirstFrame[i].get();
        if (component && component->isLive()) {
            component->_hadFirstFrame = true;
            Log::Guarded([&] { component->OnFirstFrame(); });
        }
    }
    // A component that was not live keeps its place here and gets its first frame in a later pass.
    std::erase_if(_awaitingFirstFrame, [](const Ref<Component>& c) { return !c || c->_hadFirstFrame; });
}

template <class Call>
void Scenes::ForEachRunning(Call call) {
    // Goes by index because a call may create components and so reallocate the list. Those
    // newcomers are reached too, but skipped for want of a first frame.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i].get();
        if (component && component->_hadFirstFrame && component->isLive()) {
            Log::Guarded([&] { call(*component); });
        }
    }
}

void Scenes::Animate() {
    ForEachRunning([](Component& component) { component.OnAnimate(); });
}

void Scenes::Update() {
    ForEachRunning([](Component& component) { component.OnFrame(); });
}

void Scenes::NotifyPause(bool paused) {
    ForEachRunning([paused](Component& component) { component.OnApplicationPause(paused); });
}

bool Scenes::EndFrame() {
    RunFirstFrames();
    DestroyDoomed();
    // The list is taken out first, so a load asked for while these are performed waits for the
    // next frame.
    const auto requests = std::exchange(_loadRequests, {});
    for (const LoadRequest& request : requests) {
        Log::Guarded([&] { Perform(request); });
    }
    if (!requests.empty()) {
        // A new scene sets itself up before it is first drawn, and takes hold of what it shares with the old
        // one before that is freed.
        RunFirstFrames();
        DestroyDoomed();
        Resources::ReleaseUnused();
    }
    return !requests.empty();
}

void Scenes::Perform(const LoadRequest& request) {
    const auto data = Resources::ReadJson(SceneFile(request.name));
    // Returns before anything is replaced, so the old scenes stay when the file is missing.
    if (!data) {
        Log::Fault("no scene \"{}\"", request.name);
        return;
    }
    if (_awaited.erase(request.name) > 0) {
        _prefetchArrived = true;
    } else if (!request.additive) {
        _awaited.clear();
        _prefetched.clear();
    }
    // The new root is added before the old ones go, because `DestroyNow` needs a scene left to
    // name in the log. With A and B loaded and C new, the second to last goes each time: B, then
    // A, which leaves C at the front as the active root.
    Object& root = *_scenes.emplace_back(MakeRoot(request.name));
    while (!request.additive && _scenes.size() > 1) {
        DestroyNow(*_scenes[_scenes.size() - 2]);
    }
    Log::SetScene(request.name);
    TreeBuilder builder(_table);
    for (const auto& object : data->at("objects")) {
        builder.Build(object, root);
    }
    // Waits until all objects are built, since a field may refer to one that comes later in the
    // file.
    builder.SetFields();
    root.Activate();
    loaded.Raise(request.name);
}

void Scenes::DestroyDoomed() {
    if (_doomedComponents.empty() && _doomedObjects.empty()) {
        return;
    }
    // Taking the list out lets anything doomed during `Expire` go into a fresh one for the next
    // pass. A component doomed twice, or already gone, shows up here as null.
    for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
        if (Component* component = doomed.get()) {
            component->Expire();
            Routines::Get().Sweep();
            std::erase_if(component->object()._components, [&](const auto& held) { return held.get() == component; });
        }
    }
    for (const Ref<Object>& doomed : std::exchange(_doomedObjects, {})) {
        if (doomed) {
            DestroyNow(*doomed);
        }
    }
    std::erase(_components, nullptr);
}

void Scenes::DestroyNow(Object& object) {
    // Routines go first, while whatever their locals point at still exists.
    object.ExpireTree();
    Routines::Get().Sweep();
    if (object.parent()) {
        // The returned pointer is dropped, which frees the object and all below it on the spot.
        object.Detach();
    } else {
        std::erase_if(_scenes, [&](const auto& scene) { return scene.get() == &object; });
        Log::SetScene(_scenes.back()->name);
    }
    std::erase(_components, nullptr);
}

}  // namespace tavo
