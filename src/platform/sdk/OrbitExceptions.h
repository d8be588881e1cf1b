// The exceptions the platform SDK binding raises: a native error the SDK library reported during a call
// (one class per kind the library knows), and NotSupportedException for an entry point the library lacks.
// They signal binding faults, not SDK failures: those arrive as OrbitError codes in callbacks.
#pragma once

#include <stdexcept>
#include <string>

namespace orbit {

class SdkException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArgumentException : public SdkException {
public:
    ArgumentException(const std::string& message, std::string paramName)
        : SdkException(message), _paramName(std::move(paramName)) {}
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class ArgumentNullException : public ArgumentException {
    using ArgumentException::ArgumentException;
};
class ArgumentOutOfRangeException : public ArgumentException {
    using ArgumentException::ArgumentException;
};

#define ORBIT_SDK_EXCEPTION(Name, Base) \
    class Name : public Base {          \
    public:                             \
        using Base::Base;               \
    };

ORBIT_SDK_EXCEPTION(ApplicationException, SdkException)
ORBIT_SDK_EXCEPTION(ArithmeticException, SdkException)
ORBIT_SDK_EXCEPTION(DivideByZeroException, ArithmeticException)
ORBIT_SDK_EXCEPTION(OverflowException, ArithmeticException)
ORBIT_SDK_EXCEPTION(IndexOutOfRangeException, SdkException)
ORBIT_SDK_EXCEPTION(InvalidCastException, SdkException)
ORBIT_SDK_EXCEPTION(InvalidOperationException, SdkException)
ORBIT_SDK_EXCEPTION(IOException, SdkException)
ORBIT_SDK_EXCEPTION(NullReferenceException, SdkException)
ORBIT_SDK_EXCEPTION(OutOfMemoryException, SdkException)
ORBIT_SDK_EXCEPTION(SystemException, SdkException)
ORBIT_SDK_EXCEPTION(NotSupportedException, SdkException)

#undef ORBIT_SDK_EXCEPTION

}  // namespace orbit
