#pragma once
// E2E_ADDRESS_SANITIZER is defined where this build, and so the programs it tests, runs
// under AddressSanitizer (the sanitizers are the whole build's options).
#if defined(__SANITIZE_ADDRESS__)
#define E2E_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define E2E_ADDRESS_SANITIZER 1
#endif
#endif
