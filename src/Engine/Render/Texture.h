#pragma once
// An SDL texture with its size; owns it.
#include <memory>
#include <string>

struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Surface;

namespace Engine::Render {

class Texture {
  public:
    Texture(SDL_Texture* texture, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // nullptr (and the reason in `error`) when SDL cannot make one.
    static std::unique_ptr<Texture> FromSurface(SDL_Renderer* renderer, SDL_Surface* surface,
                                                std::string* error = nullptr);
    // Decodes a PNG (or any format SDL2_image knows) held in memory.
    static std::unique_ptr<Texture> FromImageBytes(SDL_Renderer* renderer, const void* data, std::size_t size,
                                                   std::string* error = nullptr);

    SDL_Texture* Sdl() const { return m_texture; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

  private:
    SDL_Texture* m_texture;
    int m_width;
    int m_height;
};

} // namespace Engine::Render
