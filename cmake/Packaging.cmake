# What `cmake --install` puts where, and the Debian package that `cpack -G DEB` makes of it.

set(icon_sizes 48x48 64x64 128x128 256x256 512x512 scalable)
set(install_folders ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR}/plinkadoo ${CMAKE_INSTALL_DATADIR}/doc/plinkadoo
                    ${CMAKE_INSTALL_DATADIR}/applications ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS icon_sizes)
  list(APPEND install_folders ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
endforeach()

# The manifest lists the folders that the install made after its files, innermost first, so that removing all that
# it lists (`rm --dir`) leaves the machine as it was. A folder that an earlier install from this build made and
# listed stays listed while it is there; a folder that was there before is never listed.
install(CODE "set(plinkadoo_folders \"${install_folders}\")
              set(plinkadoo_manifest \"${PROJECT_BINARY_DIR}/install_manifest.txt\")")
install(CODE [[
  # The install script runs with CMake's oldest policies.
  cmake_policy(PUSH)
  cmake_policy(VERSION 3.25)
  set(listed_before "")
  if(EXISTS "${plinkadoo_manifest}")
    file(STRINGS "${plinkadoo_manifest}" listed_before)
  endif()
  set(plinkadoo_folders_made "")
  foreach(folder IN LISTS plinkadoo_folders)
    # Listed as the files are, without DESTDIR.
    set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
    while(NOT folder STREQUAL "/" AND (NOT EXISTS "$ENV{DESTDIR}${folder}" OR folder IN_LIST listed_before))
      list(APPEND plinkadoo_folders_made "${folder}")
      cmake_path(GET folder PARENT_PATH folder)
    endwhile()
  endforeach()
  cmake_policy(POP)
]])

install(TARGETS plinkadoo)
install(DIRECTORY resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/plinkadoo)
install(FILES assets/CREDITS.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/plinkadoo)
install(FILES packaging/plinkadoo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon at each size that desktops look for.
set(icon_files icon48.png icon64.png icon.png icon@2x.png icon@4x.png icon.svg)
foreach(size file IN ZIP_LISTS icon_sizes icon_files)
  get_filename_component(type ${file} LAST_EXT)
  install(FILES resources/${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps
          RENAME plinkadoo${type})
endforeach()

# The software centre's entry.
function(xml_escape out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

xml_escape(credit_creator "${PLINKADOO_CREDIT_CREATOR}")
xml_escape(website_url "${PLINKADOO_WEBSITE_URL}")
set(screenshots "")
set(main " type=\"default\"")
foreach(url caption IN ZIP_LISTS PLINKADOO_SCREENSHOT_URLS PLINKADOO_SCREENSHOT_CAPTIONS)
  xml_escape(url "${url}")
  xml_escape(caption "${caption}")
  string(APPEND screenshots "    <screenshot${main}>\n      <caption>${caption}</caption>\n")
  string(APPEND screenshots "      <image>${url}</image>\n    </screenshot>\n")
  set(main "")
endforeach()
# The puzzle notice and the parents' links name the maker's other apps; only the `other` build has neither.
set(advertising "    <content_attribute id=\"money-advertising\">moderate</content_attribute>\n")
if(PLINKADOO_STORE STREQUAL other)
  set(advertising "")
endif()

set(metainfo ${PROJECT_BINARY_DIR}/${PLINKADOO_APP_ID}.metainfo.xml)
configure_file(packaging/plinkadoo.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# After every file, as the manifest's last lines.
install(CODE [[
  list(REMOVE_DUPLICATES plinkadoo_folders_made)
  list(SORT plinkadoo_folders_made ORDER DESCENDING)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${plinkadoo_folders_made})
]])

if(BUILD_TESTING)
  add_test(NAME Packaging.Metainfo COMMAND appstream-util validate --nonet ${metainfo})
  add_test(NAME Packaging.DesktopEntry COMMAND desktop-file-validate ${PROJECT_SOURCE_DIR}/packaging/plinkadoo.desktop)
endif()

# cpack installs the default component by name, so that its manifest of what it staged has a name of its own and
# leaves that of `cmake --install` alone.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
set(CPACK_PACKAGE_NAME plinkadoo)
set(CPACK_PACKAGE_VENDOR ${PLINKADOO_CREDIT_CREATOR})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A toy phone that teaches toddlers colours, shapes, numbers and letters")
set(CPACK_PACKAGE_DESCRIPTION "A voice asks, the child pushes a key, and animals and fireworks are the reward.")
set(CPACK_PACKAGE_CONTACT ${PLINKADOO_MAINTAINER})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PLINKADOO_WEBSITE_URL})
# The libraries that the program links; dpkg-shlibdeps finds their packages.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font that it prefers, and what opens its links.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-roboto-unhinted, xdg-utils")
include(CPack)
