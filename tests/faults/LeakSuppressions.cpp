// SPDX-License-Identifier: MIT
// LeakSanitizer's options for the fault sweeps: the suppressions of faults/lsan.supp, which a
// test's environment cannot carry through the test discovery.

extern "C" const char* __lsan_default_options() { return "suppressions=" CALSTRIP_FAULTS_LEAKS; }
