// A host's library gone wrong: Dr's log function takes an argument too many, MyQQ's works, and
// everything else is missing.

#include <cstdio>

extern "C" __declspec(dllexport) void __stdcall Api_OutPutLog(const char*, int) {}

extern "C" __declspec(dllexport) int __stdcall Api_OutPut(const char* text) {
    std::fprintf(stderr, "log: %s\n", text);
    return std::fflush(stderr);
}
