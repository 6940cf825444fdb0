// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Creates the eight game functions when the player enters the game, initialises, saves and
// clears them in their fixed order, and lets functions find each other by class. It is also the
// host of routines that functions run over several frames (StartRoutine, from the scene's Component).
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Game/Base/GameComponent.h"
#include "Game/GameFunction/IGameFunction.h"

namespace Game::GameFunction {

// The concrete game functions in registration order (GameFunctionList.cpp).
std::vector<std::unique_ptr<IGameFunction>> CreateGameFunctions();

class GameFunctionManager : public Base::GameComponentT<GameFunctionManager> {
  public:
    GameFunctionManager() = default;
    // The functions go while the component (and the routines they may stop) still exists.
    ~GameFunctionManager() override { m_gameFunctions.clear(); }

    // Drops the previous functions, creates and registers all of them, then initialises each.
    void Init();
    void Register(std::unique_ptr<IGameFunction> function);
    // Saves every function's record into the save store, then writes the store to the device;
    // false when the store could not write (it has told the player).
    bool SaveFunction();
    void ClearFunction();
    void UpdateFunction(float deltaTime);

    // The registered function whose class is exactly T, or null with an error line.
    template <class T> T* GetFunction() const {
        // A class that is no game function at all (the market's base class) can only miss.
        if constexpr (std::is_base_of_v<IGameFunction, T>) {
            for (const auto& f : m_gameFunctions) {
                const IGameFunction& function = *f; // typeid of a plain reference: no call inside it
                if (typeid(function) == typeid(T)) return static_cast<T*>(f.get());
            }
        }
        ReportMissing(typeid(T));
        return nullptr;
    }

    // As GetFunction, but a miss is no error: for functions that only consult another one when
    // it is there (tests and tools run with a few functions).
    template <class T> T* FindFunction() const {
        for (const auto& f : m_gameFunctions) {
            const IGameFunction& function = *f;
            if (typeid(function) == typeid(T)) return static_cast<T*>(f.get());
        }
        return nullptr;
    }

    std::size_t Count() const { return m_gameFunctions.size(); }

    // Whether a game is running (from Init to ClearFunction) and any function's record differs from
    // what was loaded or last saved: leaving now would lose progress.
    bool HasUnsavedChanges() const;

  protected:
    // Settles the records a new entry starts from once its starting events are delivered.
    void Update(float deltaTime) override;

  private:
    void InitFunction();
    static void ReportMissing(const std::type_info& type);

    std::vector<std::optional<std::string>> Records() const;

    std::vector<std::unique_ptr<IGameFunction>> m_gameFunctions;
    // The records as of entering the game or the last successful save; empty while no game runs.
    std::vector<std::optional<std::string>> m_savedRecords;
    bool m_running = false;
    // Set by Init: a new game's starting colony and boxes arrive through events, so the records to
    // compare with are taken once the event queue has run dry.
    bool m_baselinePending = false;
};

} // namespace Game::GameFunction
