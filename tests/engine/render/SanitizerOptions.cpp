// The leak checker of this program leaves the GL driver's dynamic thread-local blocks alone: with
// HarfBuzz's libraries loaded too, the driver's module lands in a slot whose block the checker
// misreads (a bogus range it then faults on while scanning, after every test has passed). The
// leak check itself still runs; options given in the environment come after these.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
