// Loading card and hero documents. References to other assets inside them are unique ids, found through
// the installed resolver (the content asset managers install theirs; tests their own). A card or hero
// asset in the application resources loads through rt::Resources with the same rules.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "Object.h"
#include "Reflection.h"

namespace ProjectVantor::CardModel {

class Card;
class Hero;

class CardModelAssets {
public:
    // The asset of the type (or a derived one) named by a unique id, or none.
    using Resolver = std::function<rt::Object*(std::string_view uniqueId, const rt::TypeInfo& type)>;
    static void SetResolver(Resolver resolver);
    static const Resolver& GetResolver();

    // Reads a document into a new asset named name (its resource name); what could not be read is logged
    // as warnings naming source, and the asset keeps its defaults there. None, with an error logged, for text
    // that is not a JSON object or whose "$type" is not the type asked for.
    static std::unique_ptr<rt::Object> Read(std::string_view text, const rt::TypeInfo& type,
                                            std::string_view name, std::string_view source);
    static std::unique_ptr<rt::Object> Read(const rt::Json& document, const rt::TypeInfo& type,
                                            std::string_view name, std::string_view source);
    static std::unique_ptr<Card> ReadCard(std::string_view text, std::string_view name,
                                          std::string_view source = {});
    static std::unique_ptr<Hero> ReadHero(std::string_view text, std::string_view name,
                                          std::string_view source = {});

    // Makes rt::Resources load Card, Hero and AIConfig assets through Read. A card from the resources keeps
    // its document and reads its graph when the graph is first asked for.
    static void RegisterResourceLoaders();

    // Cards whose graph was read (at load, or on first use for a deferred one) since the last reset.
    static uint64_t CardGraphsRead();
    static void ResetCardGraphsRead();
};

}  // namespace ProjectVantor::CardModel
