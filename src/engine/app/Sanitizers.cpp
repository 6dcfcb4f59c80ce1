#if __has_feature(address_sanitizer)

extern "C" {

/// The GL driver keeps its memory in libraries that it unloads at exit, where it would look leaked.
int dlclose(void* /*library*/) {
    return 0;
}

/// The runtime's record of a loaded library's thread storage guesses its extent from the bytes before it, and a block
/// that happens to start 16 bytes into a page gives it a range that crashes the leak check at exit. The blocks are
/// heap blocks that the thread's own storage points to, so the check still scans them without the record.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

}  // extern "C"

#endif
