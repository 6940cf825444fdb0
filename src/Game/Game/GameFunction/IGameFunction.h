#pragma once
// What GameFunctionManager drives: one object per area of play, saved, cleared and initialised
// in the manager's fixed order.
namespace Game::GameFunction {

class IGameFunction {
  public:
    virtual ~IGameFunction() = default;
    virtual void Save() = 0;
    virtual void Clear() = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void Init() = 0;
};

} // namespace Game::GameFunction
