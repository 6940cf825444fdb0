// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every sound of the game, by the file name it ships under (below Assets/Game/Sound).
#include <string>
#include <vector>

#include "Synth.h"

namespace SoundGen {

struct Piece {
    std::string file;
    Buffer sound;
};

std::vector<Piece> AllPieces();

} // namespace SoundGen
