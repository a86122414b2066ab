# The two fonts of speech bubbles. Each option takes any TrueType or OpenType file in place of Debian's.

# The regular weight of this family is too faint for lettering.
set(KORVEL_LETTERING_FONT /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
    CACHE FILEPATH "The default font of speech bubbles")
set(KORVEL_UNICODE_FONT /usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf
    CACHE FILEPATH "The font of speech bubbles whose text the default font cannot show")

# Embeds the fonts in a target, under the names that `Fonts` registers them by.
function(korvel_embed_fonts target)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/fonts)
    configure_file(${KORVEL_LETTERING_FONT} ${folder}/FONT004 COPYONLY)
    configure_file(${KORVEL_UNICODE_FONT} ${folder}/FONTUU1 COPYONLY)
    qt_add_resources(${target} fonts PREFIX /fonts BASE ${folder} FILES ${folder}/FONT004 ${folder}/FONTUU1)
endfunction()
