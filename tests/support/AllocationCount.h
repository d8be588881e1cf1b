// The main thread's heap allocations, counted by the replacement of operator new that
// tests/support/AllocationCount.cpp makes for the whole program it is linked into (tests/CMakeLists.txt
// names those programs). Under the address sanitizer nothing is replaced: its allocator owns operator new, and
// a replacement would mix its allocations with free(); VANTOR_COUNTS_ALLOCATIONS is 0 there and the count
// stays 0.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define VANTOR_COUNTS_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTOR_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef VANTOR_COUNTS_ALLOCATIONS
#define VANTOR_COUNTS_ALLOCATIONS 1
#endif

namespace TestSupport {

// Allocations made on the calling thread since it started.
long ThreadAllocations();

}  // namespace TestSupport
