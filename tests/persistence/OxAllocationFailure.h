#pragma once
// OxAllocationFailure: makes one chosen allocation of the test program fail, as running out of memory
// does. Its source also replaces the program's global operator new and delete (every form, each
// forwarding to malloc and free, so that AddressSanitizer still watches every block); they count
// allocations, on every thread, only while a failure is armed. Linked into one test program only, so
// that no other test runs with these operators.

class OxAllocationFailure {
public:
    /// Arms: the n-th allocation from now on (1: the next one) fails, a throwing form with
    /// std::bad_alloc, a nothrow form with null. Every other allocation succeeds.
    static void FailAt(long n);
    /// Disarms; true when the armed allocation has failed.
    static bool Disarm();
};
