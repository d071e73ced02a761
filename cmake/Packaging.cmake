# What `cmake --install` puts where, and the Debian package that `cpack -G DEB` makes of it.

install(TARGETS plinkadoo)
install(DIRECTORY resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/plinkadoo)
install(FILES assets/CREDITS.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/plinkadoo)
install(FILES packaging/plinkadoo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon at each size that desktops look for.
set(icon_sizes 48x48 64x64 128x128 256x256 512x512 scalable)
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

if(BUILD_TESTING)
  add_test(NAME Packaging.Metainfo COMMAND appstream-util validate --nonet ${metainfo})
  add_test(NAME Packaging.DesktopEntry COMMAND desktop-file-validate ${PROJECT_SOURCE_DIR}/packaging/plinkadoo.desktop)
endif()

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
