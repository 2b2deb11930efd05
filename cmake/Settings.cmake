# What a publisher sets. Hosts under ".invalid" fail at once without a look-up, so by default nothing leaves
# the machine.
set(TAVO_BUILD_NUMBER 1 CACHE STRING "The build's version code")
set(TAVO_CONTENT_HOST "content-host/" CACHE STRING
    "The content host's address, ending in a slash; a relative one is a folder beside the package")
set(TAVO_ANALYTICS_HOST "https://analytics.tavopell.invalid" CACHE STRING "The analytics host's address")
set(TAVO_SHELF_HOST "" CACHE STRING "The address of the host of the shelf of other apps")
set(TAVO_WEB_HOST "https://www.tavopell.invalid" CACHE STRING "The address of the site with the policy pages")
set(TAVO_CONTACT_MAILBOX "feedback@example" CACHE STRING
    "The feedback address without its top-level domain: .com is added, or .net for the Amazon store")

# Where the bake finds the system's files.
set(TAVO_FONT_FOLDER /usr/share/fonts CACHE PATH "The system's fonts")
set(TAVO_FLAG_FOLDER /usr/share/iso-flags-svg/country-4x3 CACHE PATH "Flags as SVG, by country code")
set(TAVO_SOUND_FONT /usr/share/sounds/sf3/MuseScore_General_Lite.sf3 CACHE FILEPATH "A General MIDI sound font")

set(tavo_build_settings
    identifier=io.tavopell.numbers
    productName=numbers
    version=${PROJECT_VERSION}
    buildNumber=${TAVO_BUILD_NUMBER}
    contentHost=${TAVO_CONTENT_HOST}
    analyticsHost=${TAVO_ANALYTICS_HOST}
    shelfHost=${TAVO_SHELF_HOST}
    webHost=${TAVO_WEB_HOST}
    contactMailbox=${TAVO_CONTACT_MAILBOX}
    fonts=${TAVO_FONT_FOLDER}
    flags=${TAVO_FLAG_FOLDER}
    soundFont=${TAVO_SOUND_FONT})
