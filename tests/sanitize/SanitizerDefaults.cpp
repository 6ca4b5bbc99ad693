// Linked into every executable of the sanitizer build, so that a run outside CTest (the game in a
// window, a tool) judges leaks as the tests do, with no options or preloaded library to remember.

// Leaks that the system libraries keep for the process's life, matched by library; none of the game's
// own code belongs here. Only libraries the game never calls directly are listed: a pattern such as
// libSDL2 would also hide a texture or surface the game forgets to free, since SDL allocates those.
extern "C" const char* __lsan_default_suppressions() {
    // SDL's session bus connection, opened at start-up and never closed.
    return "leak:libdbus-1.so\n";
}

// The leak check's scan of the threads' dynamic TLS crashes its own tracer now and then (signal 11 in
// the scan, no report), more often with the painting threads alive at exit; the TLS blocks stay
// reachable through the threads' stacks and the heap without that scan.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

// A library unloaded at exit (the GL driver, SDL's X11 back end) takes the names of its frames with it,
// and LeakSanitizer then reports what its globals held as leaks of an unknown module that no
// suppression by library can match. Kept loaded, they stay reachable and named. This definition stands
// in for the C library's, and for the sanitizer's own wrapper of it.
extern "C" int dlclose(void* /*handle*/) {
    return 0;
}
