// LoadingTimerController: starts or stops one loading timer when it starts, when it is destroyed, or when a
// control calls PerformAction, so a scene can measure a wait without code.
#pragma once

#include <cstdint>

#include "MonoBehaviour.h"
#include "engine/core/LoadingTimesTools.h"

namespace ProjectVantor::Services {

class LoadingTimerController : public rt::MonoBehaviour {
    RT_OBJECT(LoadingTimerController, rt::MonoBehaviour, "ProjectVantor.Services.LoadingTimerController")
public:
    enum class TimerActionTiming : int32_t { OnStart = 0, OnDestroy = 1, Manual = 2 };
    enum class TimerAction : int32_t { Start = 0, Stop = 1 };

    TimerActionTiming timerActionTiming = TimerActionTiming::OnStart;
    TimerAction timerAction = TimerAction::Start;
    LoadingTimesTools::LoadingID loadingID = LoadingTimesTools::LoadingID::LAUNCH;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("timerActionTiming", timerActionTiming);
        v("timerAction", timerAction);
        v("loadingID", loadingID);
    }

    void PerformAction() {
        if (timerAction == TimerAction::Start) {
            LoadingTimesTools::StartTimer(loadingID);
        } else {
            LoadingTimesTools::StopTimer(loadingID);
        }
    }

protected:
    void Start() override {
        if (timerActionTiming == TimerActionTiming::OnStart) PerformAction();
    }
    void OnDestroy() override {
        if (timerActionTiming == TimerActionTiming::OnDestroy) PerformAction();
    }
};

}  // namespace ProjectVantor::Services
