# camptrip_embed_looks(TARGET DIR): compiles the looks files of DIR into TARGET, as
# camp::SpriteLooksFiles() (game/Game.h).
#
# The embedding runs at every build and rewrites its source only when a looks file changed:
# a file added, edited or removed counts at the next build, with no new configure and no
# clean. A missing DIR fails the build.
set(CAMPTRIP_EMBED_LOOKS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed_looks.cmake)

function(camptrip_embed_looks target dir)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_looks.cpp)
  add_custom_target(${target}_looks
    COMMAND ${CMAKE_COMMAND} -DDIR=${dir} -DOUTPUT=${source} -P ${CAMPTRIP_EMBED_LOOKS_SCRIPT}
    BYPRODUCTS ${source}
    COMMENT "Embedding the sprite looks of ${dir}"
    VERBATIM)
  target_sources(${target} PRIVATE ${source})
  add_dependencies(${target} ${target}_looks)
endfunction()
