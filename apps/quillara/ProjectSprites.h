#pragma once
// The UI images' pictures, read from the project folder's files by their asset address
// ("Assets/Game/Art/panel.png") and kept, one texture per renderer and address, for the run.
#include <filesystem>
#include <map>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace Quillara {

class ProjectSprites {
  public:
    explicit ProjectSprites(std::filesystem::path folder);
    ~ProjectSprites();
    ProjectSprites(const ProjectSprites&) = delete;
    ProjectSprites& operator=(const ProjectSprites&) = delete;

  private:
    std::filesystem::path m_folder;
    std::map<std::pair<SDL_Renderer*, std::string>, SDL_Texture*> m_textures;
};

} // namespace Quillara
