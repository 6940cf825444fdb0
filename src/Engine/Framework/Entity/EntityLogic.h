// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of every entity's logic: the component that the entity service puts on an entity's object
// when it is first shown, and whose callbacks it calls:
//   OnInit(userData)          once per entity object, before its first OnShow
//   OnShow(userData)          every showing (a reused object too), the object already shown
//   OnUpdate(elapse, real)    every frame while shown
//   OnHide(isShutdown, data)  every hiding; the object is hidden right after
//   OnRecycle()               when the service finally releases the object
// Entity objects are reused, never copied, so the logic is not cloned with its object.
#include <memory>
#include <string>

#include "Engine/Framework/UserData.h"
#include "Engine/Scene/Component.h"

namespace Engine::Framework::Entity {

class Entity;

class EntityLogic : public ::Engine::Scene::Component {
  public:
    Entity* GetEntity() const { return m_entity; }
    const std::string& Name() const;
    bool Available() const { return m_available; }

    virtual void OnInit(const UserData& userData);
    virtual void OnRecycle();
    virtual void OnShow(const UserData& userData);
    virtual void OnHide(bool isShutdown, const UserData& userData);
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);

    std::unique_ptr<::Engine::Scene::Component> Clone() const override { return nullptr; }

  private:
    friend class EntityComponent;
    Entity* m_entity = nullptr;
    bool m_available = false;
};

} // namespace Engine::Framework::Entity
