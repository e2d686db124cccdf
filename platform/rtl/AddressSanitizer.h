// SPDX-License-Identifier: MIT
#pragma once
// CALSTRIP_ADDRESS_SANITIZER is defined in a build under AddressSanitizer, which GCC and clang
// announce differently.

#if defined(__SANITIZE_ADDRESS__)
#define CALSTRIP_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CALSTRIP_ADDRESS_SANITIZER 1
#endif
#endif
