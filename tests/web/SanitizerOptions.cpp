/// The browser engine deletes some of its objects by the wrong size, and leaves others to the end of the process.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0:detect_leaks=0";
}
