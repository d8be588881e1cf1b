// Card: a card (a gadget, or a hero's power) as a node graph asset. It holds one CardInfoNode, one
// TaggedValuesNode and one card interaction node, plus the nodes of what the card does, which the game
// server runs. The client reads its identity and presentation data, decides whether it can be paid for,
// and sets it to a level (CardExtension).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cardmodel/CardInfoNode.h"
#include "cardmodel/CardInteractionNode.h"
#include "cardmodel/TaggedValuesNode.h"
#include "cardmodel/graph/NodeCanvas.h"
#include "gamedata/IAssetUniqueID.h"

namespace ProjectVantor::CardModel {

class Card : public NodeCanvas, public IAssetUniqueID {
    CARDMODEL_CANVAS(Card, NodeCanvas, "ProjectVantor.CardModel.Card")
public:
    std::string _cardName;     // stored: the name key (also the localization key of the name)
    std::string _soundEvent;   // stored: audio event posted when the card is played
    std::string _soundSwitch;  // stored: audio switch set when the card is played

    // The card's nodes, found on first use and cached while they exist.
    CardInfoNode* CardInfo() const;
    TaggedValuesNode* TaggedValues() const;
    CardInteractionNode* CardInteraction() const;

    const std::string& NameKey() const { return _cardName; }
    std::string DescriptionKey() const { return _cardName + "_DESC"; }
    CardRarity Rarity() const;
    // The per-level values node's, 0 without one.
    int32_t MaxLevel() const;
    // 0 until the levels are initialized (the first levelling does it).
    int32_t CurrentLevel() const;

    // The card info node's id; the empty text without that node.
    const std::string& GetUniqueID() const override;
    // The content-identity hash of the unique id, computed on first use (again while it is 0).
    int32_t GetUniqueIdHashCode() const override;

    bool IsCardCopy() const { return _isCardCopy; }
    void SetIsCardCopy(bool value) { _isCardCopy = value; }
    bool ValueConnectionKnobsInitialized() const { return _valueConnectionKnobsInitialized; }
    bool ReadyToPlay() const { return _isCardCopy && _valueConnectionKnobsInitialized; }

    std::string m_canvasName() const override { return "Card Canvas"; }
    // A new card: installs its evaluator and creates its info and per-level values nodes.
    void OnCreate() override;
    // Keeps the name key equal to the asset's name (except for "LastSession") and installs the evaluator.
    void ValidateSelf() override;
    bool CanAddNodeFromMenu(std::string_view nodeID) override;

    // A card whose graph is read when first asked for (CardModelAssets): until then its identity is the one
    // its document's card info entry holds.
    void DeferGraph(bool hasInfo, std::string uniqueId, CardRarity rarity, NodeList::Reader read);
    // Whether the card has its info node (answered without reading a deferred graph).
    bool HasCardInfo() const;

    // Binds every node's output knobs to the value fields they carry.
    void InitValueConnectionKnobs();
    // Lets the kinds that need it put their data in order before the card is saved.
    void ValidatePriorToSaving();

    // The distinct object configurations the card may spawn: those of its spawn nodes, of its custom value
    // nodes and of the object-configuration choices of its index value choosers, in that order.
    std::vector<ObjectConfig*> GetObjectConfigs() const;
    // The configuration of the first spawn node on the interaction node's card-played flow, or none.
    ObjectConfig* GetFirstSpawnedObject() const;
    void PopulateCardDependencies(std::vector<rt::Object*>& cardDependencies, int32_t depth) const {}

    template <class V>
    void Reflect(V& v) {
        NodeCanvas::Reflect(v);
        v("_cardName", _cardName);
        v("_soundEvent", _soundEvent);
        v("_soundSwitch", _soundSwitch);
    }

private:
    template <class T>
    T* Cached(rt::Ref<Node>& cache) const;

    bool _isCardCopy = false;
    bool _valueConnectionKnobsInitialized = false;
    mutable rt::Ref<Node> _cardInfo;
    mutable rt::Ref<Node> _spreadsheetEditableNode;
    mutable rt::Ref<Node> _cardInteraction;
    mutable int32_t _uniqueIdHashCode = 0;
    bool _deferredHasInfo = false;  // while the graph is unread
    std::string _deferredUniqueId;
    CardRarity _deferredRarity = CardRarity::Common;
};

// Node kinds of the catalogue that Card reads by name: their classes are declared with the catalogue.
namespace CardNodeNames {
inline constexpr const char* SpawnObjectNode = "SpawnObjectNode";
inline constexpr const char* CustomValueNode = "CustomValueNode";
inline constexpr const char* IndexValueChooserNode = "IndexValueChooserNode";
inline constexpr const char* TriggerSporadicNode = "TriggerSporadicNode";
inline constexpr const char* LDPropertiesNode = "LDPropertiesNode";
// IndexValueChooserNode.ValueType.ObjectConfig
inline constexpr int64_t IndexValueChooserObjectConfig = 5;
}  // namespace CardNodeNames

}  // namespace ProjectVantor::CardModel
