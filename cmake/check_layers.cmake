# Fails the build when an include points the wrong way. Private links keep a library's own include
# folder out of reach, but say nothing of our folders or of headers in the system's.

set(libraries "<(SDL|GLES|EGL|AL/|b[t]|[Bb]ullet|LinearMath|enet|sqlite|nlohmann|pugi|ft2|freetype|stb|fmt|CLI/)")
set(game "data|hunt|vehicles|progression|online")

function(forbid pattern reason)
  list(TRANSFORM ARGN PREPEND ${SOURCE}/)
  file(GLOB_RECURSE files ${ARGN})
  foreach(file IN LISTS files)
    file(STRINGS ${file} breaches REGEX "^#include (${pattern})")
    if(breaches)
      message(SEND_ERROR "${file}: ${breaches}: ${reason}")
    endif()
  endforeach()
endfunction()

forbid("\"(${game}|content|apps)/" "the platform and the room server know nothing of the game"
       platform/* rooms/*)
forbid("${libraries}|\"(content|apps|rooms)/|\"platform/.*/detail/"
       "the game's rules use only each other and the platform"
       data/* hunt/* vehicles/* progression/* online/*)
forbid("${libraries}|\"(apps|rooms)/|\"platform/.*/detail/"
       "content uses only the game and the platform" content/*)
