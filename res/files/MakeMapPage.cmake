# cmake -DTEMPLATE=map_page.html -DLEAFLET_DIR=/usr/share/javascript/leaflet -DVARIANT=one|two
#       -DOUTPUT=218.html -P MakeMapPage.cmake
# Writes one variant of the map page with Leaflet's script and style sheet inlined, as a
# UTF-8 file with a byte-order mark and CR LF line ends.
file(READ ${TEMPLATE} page)
file(READ ${LEAFLET_DIR}/leaflet.css css)
file(READ ${LEAFLET_DIR}/leaflet.min.js js)
if(VARIANT STREQUAL "two")
  set(style_right 27)
  set(scroll_right 52)
else()
  set(style_right 2)
  set(scroll_right 27)
endif()
string(REPLACE "@PAGE_VARIANT@" "${VARIANT}" page "${page}")
string(REPLACE "@STYLE_RIGHT@" "${style_right}" page "${page}")
string(REPLACE "@SCROLL_RIGHT@" "${scroll_right}" page "${page}")
# Leaflet last, so that nothing in its text is taken for a placeholder.
string(REPLACE "@LEAFLET_CSS@" "${css}" page "${page}")
string(REPLACE "@LEAFLET_JS@" "${js}" page "${page}")
string(REPLACE "\r\n" "\n" page "${page}")
string(REPLACE "\n" "\r\n" page "${page}")
string(ASCII 239 187 191 bom)
file(WRITE ${OUTPUT}.tmp "${bom}${page}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
