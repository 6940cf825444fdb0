#include "Game/Procedure/ResourceLoadProcedure.h"

#include "Game/Base/GameEntry.h"
#include "Game/DataCenter/DataCenterManager.h"
#include "Game/Procedure/LoginProcedure.h"

namespace Game::Procedure {

void ResourceLoadProcedure::OnEnter(ProcedureOwner& owner) {
    BaseProcedure::OnEnter(owner);
    if (auto* data = Base::GameEntry::DataCenter) data->Init();
    ChangeState<LoginProcedure>(owner);
}

} // namespace Game::Procedure
