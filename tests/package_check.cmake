# Makes the Debian package of the build with cpack and reads it back with dpkg-deb: its name, its
# section, the Debian packages it depends on (the font among them, which it does not carry) and the
# files it installs under /usr.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} -G DEB -B ${WORK} --config ${BUILD}/CPackConfig.cmake
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB debs ${WORK}/*.deb)
list(LENGTH debs count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack -G DEB made no package:\n${out}${err}")
endif()

function(field name out)
  execute_process(COMMAND dpkg-deb -f ${debs} ${name} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
field(Package package)
field(Section section)
field(Depends depends)
if(NOT package STREQUAL "wuxia" OR NOT section STREQUAL "games")
  message(FATAL_ERROR "package '${package}' in section '${section}', expected wuxia in games")
endif()
foreach(dependency libc6 libstdc\\+\\+6 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0
                   libpng16-16 libbox2d2 libsqlite3-0 fonts-wqy-microhei)
  if(NOT depends MATCHES "(^|, )${dependency}( |,|$)")
    message(FATAL_ERROR "the package does not depend on ${dependency}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb -c ${debs} OUTPUT_VARIABLE listing)
foreach(file usr/bin/wuxia usr/bin/wuxia-sim usr/share/wuxia/data/gk.csv usr/share/wuxia/data/enemy12.csv
             usr/share/applications/wuxia.desktop usr/share/icons/hicolor/256x256/apps/wuxia.png)
  if(NOT listing MATCHES " \\./${file}\n")
    message(FATAL_ERROR "the package lacks /${file}:\n${listing}")
  endif()
endforeach()
if(listing MATCHES "\\.tt[cf]\n")
  message(FATAL_ERROR "the package carries a font of its own:\n${listing}")
endif()

execute_process(COMMAND dpkg-deb --fsys-tarfile ${debs} COMMAND tar -xO ./usr/share/applications/wuxia.desktop
                OUTPUT_VARIABLE entry)
foreach(line "Type=Application" "Exec=wuxia" "Icon=wuxia" "Categories=Game;")
  if(NOT entry MATCHES "\n${line}")
    message(FATAL_ERROR "the desktop entry lacks ${line}:\n${entry}")
  endif()
endforeach()
