#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Runtime;

// Progress of a scene load or unload; done from the frame after it was asked for.
struct SceneOperation {
  std::string scene;
  bool isDone = false;
  float progress = 0;
  std::vector<std::function<void()>> completed;
};

class Scene {
 public:
  int id = 0;
  std::string name;
  int buildIndex = -1;
  bool isLoaded = false;
  std::vector<GameObject*> rootObjects() const;
};

enum class LoadSceneMode { Single, Additive };

// Scenes are named builders; loading one runs its builder at the start of a later frame.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit SceneManager(Runtime& runtime);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;
  static SceneManager& current();
  static SceneManager* currentOrNull();

  // Build indexes follow the order of registration.
  void registerScene(const std::string& name, Builder builder);
  bool hasScene(const std::string& name) const;
  std::string sceneNameAt(int buildIndex) const;

  std::shared_ptr<SceneOperation> loadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
  std::shared_ptr<SceneOperation> loadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Additive);
  std::shared_ptr<SceneOperation> unloadSceneAsync(const std::string& name);

  Scene* getSceneByName(const std::string& name);
  Scene* activeScene();
  bool setActiveScene(Scene* scene);
  std::vector<Scene*> loadedScenes();

 private:
  struct Entry {
    std::string name;
    Builder builder;
  };
  struct Pending {
    std::shared_ptr<SceneOperation> op;
    std::string name;
    LoadSceneMode mode;
    bool unload;
  };
  void process();
  void load(const Pending& p);
  void unload(const Pending& p);
  void finishUnloads();

  Runtime& runtime_;
  std::vector<Entry> registry_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::vector<Pending> pending_;
  std::vector<std::shared_ptr<SceneOperation>> unloading_;
  int activeId_ = 0;
  int nextId_ = 1;
  int eventsHook_ = 0;
  int destroyHook_ = 0;
  SceneManager* previous_ = nullptr;
};

}  // namespace engine
