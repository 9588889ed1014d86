# Every target of ours links this too: empty in the shipped build; the asan and fuzz presets
# turn on the sanitizers, and the fuzz preset also the coverage that guides the fuzzer through
# all our code, the core included.
add_library(faktorial_sanitizers INTERFACE)
if(FAKTORIAL_SANITIZE)
    target_compile_options(faktorial_sanitizers INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(faktorial_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
if(FAKTORIAL_FUZZ)
    target_compile_options(faktorial_sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()
