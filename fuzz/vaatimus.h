// A broken property stops the run with a message the fuzzer keeps beside the
// input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>

#define TK_VAADI(ehto)                                                                             \
    do {                                                                                           \
        if (!(ehto)) {                                                                             \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #ehto);       \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)
