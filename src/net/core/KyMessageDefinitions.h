// The codec, printer, dispatch and pooling of KyMessageOf, for the one source file of each family that
// compiles them for its messages (src/net/messaging/<Family>.cpp):
//
//     namespace Family = Kyr::Mobile::Messaging::ClientGameServer;
//     #define KY_INSTANTIATE(Name, Id) KY_INSTANTIATE_MESSAGE(Family::Messages, Family::MessageType::Name)
//     KY_CLIENT_GAME_SERVER_MESSAGE_TYPE(KY_INSTANTIATE)
//
// Every other unit sees only their declarations, so naming, building or sending a message costs no template
// work there. A type id of the list without a message class stops the compile.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "net/core/KyMessage.h"
#include "net/core/KyMessageFactory.h"
#include "net/core/KyMessagePool.h"

namespace Kyr::Mobile::Core {

template <class Derived, class Family, auto Type, Direction Flow>
void KyMessageOf<Derived, Family, Type, Flow>::SerializeFields(KyBinaryWriter& writer) const {
    ::Kyr::Mobile::Core::Serialize(writer, Self());
}

template <class Derived, class Family, auto Type, Direction Flow>
ReadResult KyMessageOf<Derived, Family, Type, Flow>::DeserializeFields(KyBinaryReader& reader) {
    return ::Kyr::Mobile::Core::Deserialize(reader, Self());
}

template <class Derived, class Family, auto Type, Direction Flow>
void KyMessageOf<Derived, Family, Type, Flow>::CallHandler() const {
    if constexpr (Flow == Direction::ToPeer)
        KyMessage::CallHandler();
    else
        ReceivedEvent<Derived>().Raise(Self());
}

template <class Derived, class Family, auto Type, Direction Flow>
std::string KyMessageOf<Derived, Family, Type, Flow>::Describe() const {
    std::string out;
    FieldPrinter(out).PrintRecord(Name(), Self());
    return out;
}

template <class Derived, class Family, auto Type, Direction Flow>
void KyMessageOf<Derived, Family, Type, Flow>::GiveBack(std::unique_ptr<KyMessage>& self) {
    if (self.get() != this || typeid(*this) != typeid(Derived)) return;
    self.release();
    KyMessagePool<Derived>::Give(std::unique_ptr<Derived>(static_cast<Derived*>(this)));
}

// The class of a family's message list that has the type id `Type`.
template <auto Type, class... Messages>
struct FindMessageClass {
    using type = void;
};
template <auto Type, class M, class... Messages>
struct FindMessageClass<Type, M, Messages...> {
    using type =
        std::conditional_t<M::MsgType == Type, M, typename FindMessageClass<Type, Messages...>::type>;
};
template <auto Type, class List>
struct MessageClassOf;
template <auto Type, class... Messages>
struct MessageClassOf<Type, KyMessageList<Messages...>> {
    using type = typename FindMessageClass<Type, Messages...>::type;
    static_assert(!std::is_void_v<type>, "a type id of the family has no message class in its message list");
};
template <auto Type, class List>
using MessageClassOf_t = typename MessageClassOf<Type, List>::type;

}  // namespace Kyr::Mobile::Core

// Compiles the message of `List` with type id `Type` (both named in full: this stands at global scope).
#define KY_INSTANTIATE_MESSAGE(List, Type)                                   \
    template class ::Kyr::Mobile::Core::KyMessageOf<                         \
        ::Kyr::Mobile::Core::MessageClassOf_t<Type, List>,                   \
        ::Kyr::Mobile::Core::MessageClassOf_t<Type, List>::FamilyType, Type, \
        ::Kyr::Mobile::Core::MessageClassOf_t<Type, List>::MessageDirection>;
