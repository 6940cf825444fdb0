// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Render/ImageBatch.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>

#include "Engine/Render/PictureSize.h"

namespace Engine::Render {

void ImageBatch::FreeSurface::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

ImageBatch::ImageBatch(std::vector<std::string> paths, Read read) {
    m_pictures.reserve(paths.size());
    for (std::string& path : paths) {
        Picture picture;
        picture.path = std::move(path);
        picture.result = picture.decoded.get_future();
        m_pictures.push_back(std::move(picture));
    }
    // The image library's start-up is not made for two threads at once: done here, before the
    // thread, the thread's loads find it done.
    IMG_Init(IMG_INIT_PNG);
    m_thread = std::thread([this, read = std::move(read)]() mutable { Decode(std::move(read)); });
}

ImageBatch::~ImageBatch() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
}

void ImageBatch::Decode(Read read) {
    for (Picture& picture : m_pictures) {
        Surface surface;
        try {
            const Bytes bytes = m_stop || !read ? nullptr : read(picture.path);
            // A QOI picture is decoded straight into its texture when first drawn (see Texture).
            // So is a picture too large to decode: the usual way refuses it and says why.
            const auto picture = bytes && bytes->size() <= static_cast<std::size_t>(INT_MAX)
                                     ? PictureSize::Check(bytes->data(), bytes->size())
                                     : std::nullopt;
            if (picture && picture->Kind != PictureSize::Format::Qoi)
                if (SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())))
                    surface.reset(IMG_LoadTyped_RW(rw, 1, picture->TypeName()));
        } catch (...) {
            surface.reset(); // read the usual way when first drawn
        }
        picture.decoded.set_value(std::move(surface));
    }
    // Not one of SDL's threads: what SDL keeps for this one (the error text of a picture that did
    // not decode) goes with it.
    SDL_TLSCleanup();
}

bool ImageBatch::Holds(const std::string& path) const {
    return std::any_of(m_pictures.begin(), m_pictures.end(),
                       [&path](const Picture& p) { return !p.taken && p.path == path; });
}

ImageBatch::Surface ImageBatch::Take(const std::string& path) {
    for (Picture& picture : m_pictures)
        if (!picture.taken && picture.path == path) {
            picture.taken = true;
            return picture.result.get();
        }
    return nullptr;
}

} // namespace Engine::Render
