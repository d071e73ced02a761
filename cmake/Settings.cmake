# What is fixed when the app is built. Set any of it with -D, for example -DPLINKADOO_STORE=apple.

set(stores apple google amazon samsung nook windows other)
set(PLINKADOO_STORE google CACHE STRING "The app store that plinkadoo is built for")
set_property(CACHE PLINKADOO_STORE PROPERTY STRINGS ${stores})
if(NOT PLINKADOO_STORE IN_LIST stores)
  message(FATAL_ERROR "PLINKADOO_STORE must be one of: ${stores}")
endif()

option(PLINKADOO_GOOGLEPLUS "Show the social-page button of the second parents' area in the Google build" OFF)

# Declares the cache variable PLINKADOO_<name>, and sets <name> to its value as a C++ string literal.
function(setting name default help)
  set(PLINKADOO_${name} "${default}" CACHE STRING "${help}")
  set(${name} "R\"setting(${PLINKADOO_${name}})setting\"" PARENT_SCOPE)
endfunction()

foreach(store IN ITEMS apple google amazon samsung windows)
  string(TOUPPER ${store} STORE)
  setting(${STORE}_RATE_URL "https://example.com/${store}/plinkadoo" "Where the app is rated")
  setting(${STORE}_MORE_APPS_URL "https://example.com/${store}/more-apps" "The maker's other apps")
  if(NOT store STREQUAL windows)
    setting(${STORE}_PUZZLE_URL "https://example.com/${store}/puzzle" "The maker's puzzle app")
  endif()
endforeach()

setting(WEBSITE_URL "https://example.com/plinkadoo" "The maker's web site")
setting(SOCIAL_URL "https://example.com/social" "The maker's page on a social network")
setting(NOOK_PRODUCT_ID "0000000000000" "The product that the Nook store's rating pop-up rates")

setting(CREDIT_CREATOR "The Plinkadoo team" "Credits: who made the app")
setting(CREDIT_VOICE "A computer voice" "Credits: who speaks the letters")
setting(CREDIT_DEDICATION "Little learners" "Credits: the dedication")
setting(CREDIT_WEB_ADDRESS "example.com/plinkadoo" "Credits: where the full credits are")

# For the desktop: the software centre's entry and the Debian package.
set(PLINKADOO_APP_ID "com.example.plinkadoo" CACHE STRING "The app's reverse-domain name, as software centres know it")
set(PLINKADOO_LICENSE "LicenseRef-proprietary" CACHE STRING "The app's licence, as an SPDX expression")
set(PLINKADOO_SCREENSHOT_URLS "https://example.com/plinkadoo/screenshots.png"
    CACHE STRING "Where software centres find the screenshots, the first the main one; a list")
set(PLINKADOO_SCREENSHOT_CAPTIONS "The title, a lesson, free play and fireworks"
    CACHE STRING "What each screenshot shows; a list in the same order")
set(PLINKADOO_MAINTAINER "The Plinkadoo team <plinkadoo@example.com>" CACHE STRING "Who answers for the Debian package")
