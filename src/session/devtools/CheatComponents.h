// Development cheat panels whose features are not part of the client: each removes itself when it wakes, so
// a scene that still lists one loads unchanged.
#pragma once

#include "MonoBehaviour.h"
#include "TypeInfo.h"

namespace ProjectVantor::Session {

#define KY_SELF_REMOVING_COMPONENT(Name)                          \
    class Name : public rt::MonoBehaviour {                       \
        RT_OBJECT(Name, rt::MonoBehaviour, #Name)                 \
    protected:                                                    \
        void Awake() override { rt::Destroy(this); }              \
    };

// clang-format off
#define KY_CHEAT_COMPONENTS(X) \
    X(MenuCurrenciesAndResourcesCheats) X(MenuGadgetsAndHeroesUnlockCheats) X(MenuMissionsCheats) \
    X(MenuPlayerPrefsCheats) X(MenuPushNotificationsCheats) X(MenuPveChapterCheats) X(MenuPvpArenaCheats) \
    X(MenuShowPopupCheats) X(MenuThirdPartyCheats) X(MenuTrophiesAndChestsCheats) \
    X(GameGadgetsAndHeroesLevelsCheats) X(GamePlayerCheats)
// clang-format on

KY_CHEAT_COMPONENTS(KY_SELF_REMOVING_COMPONENT)
#undef KY_SELF_REMOVING_COMPONENT

inline void RegisterCheatComponents() {
#define KY_REGISTER_(Name) rt::TypeRegistry::Register(Name::StaticType());
    KY_CHEAT_COMPONENTS(KY_REGISTER_)
#undef KY_REGISTER_
}

}  // namespace ProjectVantor::Session
