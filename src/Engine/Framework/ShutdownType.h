// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the framework is asked to shut down. Quit ends the application at the end of the frame;
// the game asks for nothing else, and the other kinds end it the same way.
namespace Engine::Framework {

enum class ShutdownType { None, Restart, Quit };

} // namespace Engine::Framework
