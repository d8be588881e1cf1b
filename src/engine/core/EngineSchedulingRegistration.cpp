/*
 * Works in three stages: it enters the types in the registry, then registers how the singletons
 * and the two services are obtained, and last, in a running application, brings Threading to life.
 * The stages share one std::call_once, so a repeated or concurrent call cannot register anything
 * twice.
 */
#include "EngineSchedulingRegistration.h"

#include <mutex>

#include "Application.h"
#include "CoroutineManager.h"
#include "DelayedActionPool.h"
#include "Threading.h"
#include "TypeInfo.h"
#include "engine/events/GameplayEventManager.h"
#include "engine/events/NullGameplayEventManager.h"
#include "engine/pooling/IObjectPool.h"
#include "engine/pooling/IPooledObject.h"
#include "engine/pooling/ObjectPoolManager.h"
#include "engine/pooling/PoolSetting.h"
#include "engine/pooling/ScenePools.h"
#include "engine/utils/BooleanRule.h"
#include "engine/utils/LogicalRule.h"
#include "engine/utils/MathematicalRule.h"
#include "engine/utils/RuleArithmetic.h"
#include "engine/utils/RuleFixedAmount.h"
#include "engine/utils/RuleGlobalValue.h"
#include "engine/utils/RuleValueComparison.h"

namespace CobbalEngine::Core {

void RegisterEngineSchedulingTypes() {
    // Needed besides the flag in RegisterEngineCoreTypes because this function is public and can
    // be called directly.
    static std::once_flag once;
    std::call_once(once, [] {
        // Abstract rule bases and pool interfaces are listed beside the concrete classes. A new
        // rule or pool type needs its address here and its header above.
        for (const rt::TypeInfo* type : {
                 &CoroutineManager::StaticType(),
                 &DelayedActionPool::StaticType(),
                 &Threading::StaticType(),
                 &GameplayEventManager::StaticType(),
                 &NullGameplayEventManager::StaticType(),
                 &Pooling::ObjectPoolManager::StaticType(),
                 &Pooling::PoolSetting::StaticType(),
                 &Pooling::ScenePools::StaticType(),
                 &Pooling::IObjectPool::StaticType(),
                 &Pooling::IPooledObject::StaticType(),
                 &Rules::LogicalRule::StaticType(),
                 &Rules::MathematicalRule::StaticType(),
                 &Rules::AbstractLogicalRule::StaticType(),
                 &Rules::AbstractMathematicalRule::StaticType(),
                 &Rules::BooleanRule::StaticType(),
                 &Rules::RuleAnd::StaticType(),
                 &Rules::RuleOr::StaticType(),
                 &Rules::RuleXor::StaticType(),
                 &Rules::RuleValueComparison::StaticType(),
                 &Rules::RuleArithmetic::StaticType(),
                 &Rules::RuleAddition::StaticType(),
                 &Rules::RuleSubstraction::StaticType(),
                 &Rules::RuleMultiplication::StaticType(),
                 &Rules::RuleDivision::StaticType(),
                 &Rules::RuleFixedAmount::StaticType(),
                 &Rules::RuleGlobalValue::StaticType(),
             })
            rt::TypeRegistry::Register(*type);

        // Registers only the accessors; none of these three lines asks for an instance.
        CoroutineManager::RegisterResolveInstance();
        DelayedActionPool::RegisterResolveInstance();
        Threading::RegisterResolveInstance();

        // The event manager is registered through a create function, the pool manager through a
        // load function.
        GameplayEventManager::RegisterCreate();
        Pooling::ObjectPoolManager::RegisterLoad();

        // Called for its side effect, the result being discarded. It stands last so that the type
        // and the accessor of Threading are already registered when the instance is asked for.
        // When the application is not playing, this step is skipped and the registrations above
        // still hold.
        if (rt::Application::IsPlaying()) Threading::Instance();
    });
}

}  // namespace CobbalEngine::Core
