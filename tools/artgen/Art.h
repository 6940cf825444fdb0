// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every picture the generator draws, one function per file it writes into `dir`.
#include <string>

namespace ArtGen {

bool DrawHouse(const std::string& dir);    // floor tile, shelf cell, computer, walls
bool DrawUi(const std::string& dir);       // panels, buttons, bars, dialog frame, progress bar, menu backdrop
bool DrawIcons(const std::string& dir);    // coins, calendar, trips and the bottom bar's icons
bool DrawColonies(const std::string& dir); // list rows, tabs, option cards, the box icon
bool DrawMarket(const std::string& dir);   // price badge, wild colony, the sweep board's cells

} // namespace ArtGen
