# The installed libraries. Only the platform, the room server and the tests link them.

find_package(PkgConfig REQUIRED)
foreach(library sdl2 glesv2 egl bullet openal libenet sqlite3 pugixml freetype2 stb fmt)
  pkg_check_modules(${library} REQUIRED QUIET ${library})
  # Paths and libraries only: further flags would not match the precompiled header.
  add_library(lib::${library} INTERFACE IMPORTED)
  target_include_directories(lib::${library} INTERFACE ${${library}_INCLUDE_DIRS})
  target_link_libraries(lib::${library} INTERFACE ${${library}_LINK_LIBRARIES})
endforeach()
