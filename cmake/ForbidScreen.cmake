# forbid_screen(target): the target is rules without a screen. Its sources are compiled with
# STANDUTL_NO_SCREEN, which makes every header of the screen and the dialogues stop the build
# (standutl/screen/screen_layer.h), however indirectly it is reached; and a source that names a
# curses header stops the configuration. It must link nothing but other such targets.
function(forbid_screen target)
    target_compile_definitions(${target} PRIVATE STANDUTL_NO_SCREEN)
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
        file(STRINGS ${source} curses_lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](n?curses|ncursesw/)")
        if(curses_lines)
            message(FATAL_ERROR "${source} is rules without a screen, but includes curses")
        endif()
    endforeach()
endfunction()
