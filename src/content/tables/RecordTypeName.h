// The full type name of a record, as logs and documents name it. An engine object gives its registered full
// name; a plain record declares   static constexpr std::string_view FullName = "Outer+Inner";
#pragma once

#include <string>
#include <string_view>

template <class T>
concept HasStaticTypeInfo = requires {
    T::StaticType().fullName;
};

template <class T>
concept HasDeclaredFullName = requires {
    { T::FullName } -> std::convertible_to<std::string_view>;
};

template <class T>
std::string RecordFullName() {
    if constexpr (HasStaticTypeInfo<T>)
        return T::StaticType().fullName;
    else if constexpr (HasDeclaredFullName<T>)
        return std::string(T::FullName);
    else
        static_assert(sizeof(T) == 0, "declare static constexpr std::string_view FullName in the record");
}

// The name without namespace or enclosing class: the text after the last "." or "+".
template <class T>
std::string RecordShortName() {
    std::string full = RecordFullName<T>();
    size_t cut = full.find_last_of(".+");
    return cut == std::string::npos ? full : full.substr(cut + 1);
}
