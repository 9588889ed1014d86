find_program(GZIP gzip REQUIRED)

# Compresses the built file INPUT into INPUT.gz as Debian wants documentation compressed: best
# compression and no name or time stamp inside, so that the same text gives the same bytes.
# The path of the result goes into the variable OUT.
function(faktorial_gzip input out)
    set(output ${input}.gz)
    get_filename_component(name ${input} NAME)
    add_custom_command(OUTPUT ${output}
        COMMAND ${GZIP} -9 --no-name --keep --force ${input}
        DEPENDS ${input}
        VERBATIM)
    add_custom_target(gzip_${name} ALL DEPENDS ${output})
    set(${out} ${output} PARENT_SCOPE)
endfunction()
