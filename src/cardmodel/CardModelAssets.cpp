#include "cardmodel/CardModelAssets.h"

#include "Log.h"
#include "Resources.h"
#include "ScriptableObject.h"
#include "cardmodel/AIConfig.h"
#include "cardmodel/Card.h"
#include "cardmodel/Hero.h"

namespace ProjectVantor::CardModel {
namespace {

CardModelAssets::Resolver& resolver() {
    static CardModelAssets::Resolver* r = new CardModelAssets::Resolver();
    return *r;
}

std::string NameOf(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

void CardModelAssets::SetResolver(Resolver r) {
    resolver() = std::move(r);
}

const CardModelAssets::Resolver& CardModelAssets::GetResolver() {
    return resolver();
}

std::unique_ptr<rt::Object> CardModelAssets::Read(std::string_view text, const rt::TypeInfo& type,
                                                  std::string_view name, std::string_view source) {
    std::string error;
    std::optional<rt::Json> document = rt::ParseJson(text, &error);
    if (!document) {
        rt::Log::Error("[CardModelAssets] " + std::string(source.empty() ? name : source) + ": " + error);
        return nullptr;
    }
    return Read(*document, type, name, source);
}

std::unique_ptr<rt::Object> CardModelAssets::Read(const rt::Json& document, const rt::TypeInfo& type,
                                                  std::string_view name, std::string_view source) {
    const std::string where(source.empty() ? name : source);
    if (!document.is_object()) {
        rt::Log::Error("[CardModelAssets] " + where + ": not a JSON object");
        return nullptr;
    }
    const rt::TypeInfo* actual = &type;
    if (auto t = document.find("$type"); t != document.end()) {
        actual = t->is_string() ? rt::TypeRegistry::Find(t->get<std::string>()) : nullptr;
        if (!actual || !actual->IsA(type) || !actual->create) {
            rt::Log::Error("[CardModelAssets] " + where + ": " + rt::DescribeJson(*t) + " is not a " +
                           type.fullName);
            return nullptr;
        }
    }
    if (!actual->create) {
        rt::Log::Error("[CardModelAssets] " + where + ": " + actual->fullName + " cannot be created");
        return nullptr;
    }
    std::unique_ptr<rt::Object> asset(actual->create());
    asset->SetName(std::string(name));
    rt::JsonReadContext context;
    context.source = where;
    context.resolveAsset = [](std::string_view id, const rt::TypeInfo& t) -> rt::Object* {
        const Resolver& r = resolver();
        return r ? r(id, t) : nullptr;
    };
    asset->ReadJson(document, context);
    context.ResolveReferences();
    for (const std::string& e : context.errors) rt::Log::Warning("[CardModelAssets] " + e);
    if (auto* so = dynamic_cast<rt::ScriptableObject*>(asset.get())) so->OnEnable();
    return asset;
}

std::unique_ptr<Card> CardModelAssets::ReadCard(std::string_view text, std::string_view name,
                                                std::string_view source) {
    return std::unique_ptr<Card>(static_cast<Card*>(Read(text, Card::StaticType(), name, source).release()));
}

std::unique_ptr<Hero> CardModelAssets::ReadHero(std::string_view text, std::string_view name,
                                                std::string_view source) {
    return std::unique_ptr<Hero>(static_cast<Hero*>(Read(text, Hero::StaticType(), name, source).release()));
}

void CardModelAssets::RegisterResourceLoaders() {
    for (const rt::TypeInfo* type :
         {&Card::StaticType(), &Hero::StaticType(), &DataModel::AI::AIConfig::StaticType()}) {
        rt::Resources::RegisterLoader(
            *type, [type](std::string_view path, const rt::Json& document) -> rt::Object* {
                std::unique_ptr<rt::Object> asset = Read(document, *type, NameOf(path), path);
                return asset ? rt::ObjectTable::Adopt(std::move(asset)) : nullptr;
            });
    }
}

}  // namespace ProjectVantor::CardModel
