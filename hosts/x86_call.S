// The one piece of assembly: a call whose arguments are known only as a run of 32-bit words, to a
// function that may or may not remove them. See x86_call.h.
//
// uint64 pelorin_x86_call(function, words, count, eax, int* removed_bytes), itself cdecl.

        .intel_syntax noprefix
        .text
        .globl  _pelorin_x86_call
_pelorin_x86_call:
        push    ebp
        mov     ebp, esp
        push    ebx                     // Saved here, so that only EBP has to survive the callee.
        push    esi
        push    edi
        sub     esp, 68                 // One local, and room for a callee that expects more.

        mov     esi, [ebp + 12]         // words
        mov     ecx, [ebp + 16]         // count
        jecxz   2f
1:      push    dword ptr [esi + ecx * 4 - 4]
        loop    1b
2:      mov     [ebp - 16], esp
        mov     eax, [ebp + 20]
        call    dword ptr [ebp + 8]     // The result stays in EDX:EAX.

        mov     ecx, esp
        sub     ecx, [ebp - 16]
        mov     esi, [ebp + 24]         // removed_bytes
        mov     [esi], ecx

        lea     esp, [ebp - 12]
        pop     edi
        pop     esi
        pop     ebx
        pop     ebp
        ret
