# Every target of ours links this for one warning policy.
add_library(faktorial_warnings INTERFACE)
target_compile_options(faktorial_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
    $<$<BOOL:${FAKTORIAL_WERROR}>:-Werror>)
