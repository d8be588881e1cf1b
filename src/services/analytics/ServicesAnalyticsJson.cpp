// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "services/analytics/AnalyticsEventsManager.h"
#include "services/analytics/KyAnalyticsServiceController.h"
#include "services/analytics/KyAttributionController.h"
#include "services/analytics/KyEventLogQueueController.h"
#include "services/analytics/LoadingTimerController.h"

RT_OBJECT_JSON(ProjectVantor::Messages::Analytics::AnalyticsEventsManager)
RT_OBJECT_JSON(Kyr::Mobile::Services::KyAnalyticsServiceController)
RT_OBJECT_JSON(Kyr::Mobile::Services::KyAttributionController)
RT_OBJECT_JSON(Kyr::Mobile::Services::KyEventLogQueueController)
RT_OBJECT_JSON(ProjectVantor::Services::LoadingTimerController)
