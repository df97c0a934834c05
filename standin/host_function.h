// Declares a function as a host's library exports it. The linker needs --kill-at for the plain
// name.
#pragma once

#define HOST_FUNCTION(Result) extern "C" __declspec(dllexport) Result __stdcall
