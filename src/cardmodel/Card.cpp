/*
 * Answers questions about a card by searching its node graph. The info, values and interaction
 * nodes are found by cast and cached, whereas the catalogue's kinds are matched by type name and
 * their fields looked up by field name. While the graph is pending, identity answers come from
 * what DeferGraph stored, afterwards from the info node. A missing node gives a default such as
 * Common, 0 or the empty text.
 */
#include "cardmodel/Card.h"

#include <algorithm>

#include "StringHash.h"
#include "cardmodel/graph/CanvasUpdater.h"
#include "cardmodel/graph/NodeFields.h"

namespace ProjectVantor::CardModel {
namespace {

// Compares the node's own type only, so a derived kind does not match; IsKindOf also walks up the
// base types.
bool IsExactly(const Node& node, std::string_view className) {
    return node.GetType().name == className;
}

bool IsKindOf(const Node& node, std::string_view className) {
    for (const rt::TypeInfo* t = &node.GetType(); t; t = t->base)
        if (t->name == className) return true;
    return false;
}

void AddDistinct(std::vector<ObjectConfig*>& list, ObjectConfig* config) {
    if (config && std::find(list.begin(), list.end(), config) == list.end()) list.push_back(config);
}

// Null both when the node has no such field and when its reference is empty.
ObjectConfig* SpawnedConfig(Node& node) {
    auto* ref = FindField<rt::Ref<ObjectConfig>>(node, "m_objectDescription");
    return ref ? ref->Get() : nullptr;
}

}  // namespace

template <class T>
T* Card::Cached(rt::Ref<Node>& cache) const {
    // The cache only ever holds a T (set below): no cast per question, which the collection's sorts ask per
    // comparison.
    if (Node* node = cache.Get()) return static_cast<T*>(node);
    for (const auto& node : nodes) {
        if (auto* found = dynamic_cast<T*>(node.get())) {
            cache.Reset(found);
            return found;
        }
    }
    // A failed search is not remembered, so a node added later is still found by the next call.
    cache.Reset();
    return nullptr;
}

CardInfoNode* Card::CardInfo() const {
    return Cached<CardInfoNode>(_cardInfo);
}
TaggedValuesNode* Card::TaggedValues() const {
    return Cached<TaggedValuesNode>(_spreadsheetEditableNode);
}
CardInteractionNode* Card::CardInteraction() const {
    return Cached<CardInteractionNode>(_cardInteraction);
}

bool Card::HasCardInfo() const {
    return nodes.Pending() ? _deferredHasInfo : CardInfo() != nullptr;
}

CardRarity Card::Rarity() const {
    // Keeps a query by rarity from having to read the graph.
    if (nodes.Pending()) return _deferredRarity;
    CardInfoNode* info = CardInfo();
    return info ? info->m_cardRarity : CardRarity::Common;
}

int32_t Card::MaxLevel() const {
    TaggedValuesNode* values = TaggedValues();
    return values ? values->MaxLevel() : 0;
}

int32_t Card::CurrentLevel() const {
    TaggedValuesNode* values = TaggedValues();
    return values ? values->GetCurrentLevel() : 0;
}

const std::string& Card::GetUniqueID() const {
    static const std::string none;
    if (nodes.Pending()) return _deferredUniqueId;
    CardInfoNode* info = CardInfo();
    return info ? info->m_uniqueID : none;
}

int32_t Card::GetUniqueIdHashCode() const {
    // Zero doubles as "not computed yet"; once the hash is nonzero, a later change of the id does
    // not alter it.
    if (_uniqueIdHashCode == 0) _uniqueIdHashCode = rt::StringHash(GetUniqueID());
    return _uniqueIdHashCode;
}

void Card::DeferGraph(bool hasInfo, std::string uniqueId, CardRarity rarity, NodeList::Reader read) {
    _deferredHasInfo = hasInfo;
    _deferredUniqueId = std::move(uniqueId);
    _deferredRarity = rarity;
    nodes.SetPending(std::move(read));
}

void Card::OnCreate() {
    Traversal = std::make_unique<CanvasUpdater>(*this);
    Node::Create(*this, CardInfoNode::ID, Vector2(-75, -75), nullptr, false, true);
    Node::Create(*this, TaggedValuesNode::ID, Vector2(150, -75), nullptr, false, true);
}

void Card::ValidateSelf() {
    if (_cardName != GetName() && GetName() != "LastSession") _cardName = GetName();
    if (!Traversal) Traversal = std::make_unique<CanvasUpdater>(*this);
}

bool Card::CanAddNodeFromMenu(std::string_view nodeID) {
    // OnCreate already makes these two, and Cached would only ever return the first of several.
    if (nodeID == CardInfoNode::ID || nodeID == TaggedValuesNode::ID) return false;
    if (nodeID == CardNodeNames::LDPropertiesNode)
        return std::none_of(nodes.begin(), nodes.end(), [](const auto& n) {
            // At most one such node per card: the menu refuses it once the graph holds one.
            return n && n->m_GetID() == CardNodeNames::LDPropertiesNode;
        });
    return true;
}

void Card::InitValueConnectionKnobs() {
    for (auto& node : nodes)
        if (node) node->InitValueConnectionKnobs();
    _valueConnectionKnobsInitialized = true;
}

void Card::ValidatePriorToSaving() {
    for (auto& node : nodes)
        if (node && IsExactly(*node, CardNodeNames::TriggerSporadicNode)) node->ValidatePriorToSaving();
}

// Three passes keep the result ordered by kind rather than by node position: a custom value node
// with A followed by a spawn node with B gives B, A.
std::vector<ObjectConfig*> Card::GetObjectConfigs() const {
    std::vector<ObjectConfig*> configs;
    for (const auto& node : nodes)
        if (node && IsExactly(*node, CardNodeNames::SpawnObjectNode))
            AddDistinct(configs, SpawnedConfig(*node));
    for (const auto& node : nodes) {
        if (!node || !IsExactly(*node, CardNodeNames::CustomValueNode)) continue;
        // The field may be absent or hold no value object; either way the node adds nothing.
        if (auto* value = FindField<ValueField<ObjectConfigValue>>(*node, "m_objectConfig"); value && *value)
            AddDistinct(configs, (*value)->GetValue().Get());
    }
    for (const auto& node : nodes) {
        if (!node || !IsExactly(*node, CardNodeNames::IndexValueChooserNode)) continue;
        // A chooser set to another value type may still carry configurations, which must not
        // count.
        if (FindIntegerField(*node, "m_valueType") != CardNodeNames::IndexValueChooserObjectConfig) continue;
        auto* values =
            FindField<std::vector<ValueField<ObjectConfigValue>>>(*node, "m_customObjectConfigValues");
        if (!values) continue;
        for (const auto& value : *values)
            if (value) AddDistinct(configs, value->GetValue().Get());
    }
    return configs;
}

ObjectConfig* Card::GetFirstSpawnedObject() const {
    CardInteractionNode* interaction = CardInteraction();
    if (!interaction || !interaction->m_cardPlayedKnob) return nullptr;
    // Looks only at nodes directly connected to the knob, in connection order. The first spawn
    // node decides: if it has no configuration the answer is null, and later connections are not
    // tried.
    for (const auto& connection : interaction->m_cardPlayedKnob->connections()) {
        ConnectionPort* other = connection.Get();
        Node* node = other ? other->body.Get() : nullptr;
        if (node && IsKindOf(*node, CardNodeNames::SpawnObjectNode)) return SpawnedConfig(*node);
    }
    return nullptr;
}

}  // namespace ProjectVantor::CardModel
