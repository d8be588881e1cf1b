// ExtensionMethods: ForEach over any sequence.
#pragma once

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Kyr {
namespace detail {

template <class A>
inline constexpr bool kIsFunction = false;
template <class R, class... Args>
inline constexpr bool kIsFunction<std::function<R(Args...)>> = true;

}  // namespace detail

struct ExtensionMethods {
    // Calls the action on every element in enumeration order. An empty std::function or a null function
    // pointer throws std::invalid_argument("action") before the sequence is touched.
    template <class Sequence, class Action>
    static void ForEach(Sequence&& sequence, Action&& action) {
        if constexpr (kNullable<std::remove_cvref_t<Action>>)
            if (!action) throw std::invalid_argument("action");
        for (auto&& element : sequence) action(element);
    }

private:
    template <class A>
    static constexpr bool kNullable = std::is_pointer_v<A> || detail::kIsFunction<A>;
};

}  // namespace Kyr
