// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A QOI encoder ("Quite OK Image" format, as SDL_image reads it): lossless like PNG, but several
// times faster to decode, which matters for the full-screen pictures shown at start-up.
#include <vector>

namespace ArtGen {

// `rgba` holds width * height pixels of 4 bytes, rows without padding. Fully opaque pictures are
// marked as 3-channel; the decoded pixels are the same either way.
std::vector<unsigned char> EncodeQoi(const std::vector<unsigned char>& rgba, int width, int height);

} // namespace ArtGen
