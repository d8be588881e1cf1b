/*
 * Keeps the process-wide table of connection types, keyed by identifier, and answers lookups by
 * name. Lookups and registrations first run FetchConnectionPortStyles, which registers the
 * built-in types once, so these are present before anything else is found or added. Value types
 * are also indexed separately, giving GetValueConnectionType a typed result without a cast.
 */
#include "cardmodel/graph/ConnectionPortManager.h"

#include <map>

#include "Log.h"
#include "cardmodel/graph/ConnectionTypes.h"

namespace ProjectVantor::CardModel {
namespace {

struct Registry {
    std::map<std::string, std::unique_ptr<ConnectionPortStyle>, std::less<>> styles;
    std::map<std::string, const ValueConnectionType*, std::less<>> valueTypes;
    bool fetched = false;
};

Registry& registry() {
    // Never deleted, so style pointers cached in ports stay valid even during static destruction
    // at exit.
    static Registry* r = new Registry();
    return *r;
}

}  // namespace

void ConnectionPortManager::FetchConnectionPortStyles() {
    Registry& r = registry();
    if (r.fetched) return;
    // Set before the calls below: Register calls back into this function, which would otherwise
    // recurse without end.
    r.fetched = true;
    Register(std::make_unique<IntConnectionType>());
    Register(std::make_unique<FloatConnectionType>());
    Register(std::make_unique<BooleanConnectionType>());
    Register(std::make_unique<Vector2ConnectionType>());
    Register(std::make_unique<AreaConnectionType>());
    Register(std::make_unique<TargetMaskConnectionType>());
    Register(std::make_unique<ObjectConfigConnectionType>());
    Register(std::make_unique<ForceConnectionType>());
    Register(std::make_unique<ObjectConnectionType>());
    Register(std::make_unique<PathConnectionType>());
    Register(std::make_unique<TrajectoryConnectionType>());
    Register(std::make_unique<FlowConnectionType>());
}

bool ConnectionPortManager::Register(std::unique_ptr<ConnectionPortStyle> style) {
    if (!style) return false;
    FetchConnectionPortStyles();
    Registry& r = registry();
    const std::string& id = style->m_identifier();
    // The first registration wins; since the built-in types are fetched above, a later type cannot
    // replace one of them.
    if (r.styles.count(id)) {
        rt::Log::Error("Duplicate ConnectionPortStyle declaration " + id + "!");
        return false;
    }
    if (!style->isValid()) {
        rt::Log::Error("Style " + id + " is invalid!");
        return false;
    }
    if (auto* valueType = dynamic_cast<const ValueConnectionType*>(style.get()))
        r.valueTypes.emplace(id, valueType);
    r.styles.emplace(id, std::move(style));
    return true;
}

const ConnectionPortStyle* ConnectionPortManager::GetPortStyle(std::string_view identifier) {
    FetchConnectionPortStyles();
    Registry& r = registry();
    auto it = r.styles.find(identifier);
    if (it == r.styles.end()) return nullptr;
    // Checked again on each lookup: a type that has turned invalid since registration reads as
    // none but stays in the table.
    if (!it->second->isValid()) {
        rt::Log::Error("Fetched style " + std::string(identifier) + " is invalid!");
        return nullptr;
    }
    return it->second.get();
}

const ValueConnectionType* ConnectionPortManager::GetValueConnectionType(std::string_view identifier) {
    FetchConnectionPortStyles();
    Registry& r = registry();
    if (auto it = r.valueTypes.find(identifier); it != r.valueTypes.end()) return it->second;
    // Reached only when no value type matched; this lookup just picks which error is logged, and
    // the result is none either way.
    if (GetPortStyle(identifier)) {
        rt::Log::Error("Cannot use Connection Style: '" + std::string(identifier) +
                       "' is not of type ValueConnectionType!");
        return nullptr;
    }
    rt::Log::Error("No ValueConnectionType could be found or created with name '" + std::string(identifier) +
                   "'!");
    return nullptr;
}

}  // namespace ProjectVantor::CardModel
