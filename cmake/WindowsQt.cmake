# Qt for Windows, built once for the machine by scripts/windows-qt.sh, which alone knows where
# it puts it: the folder is asked of the script, not written again here.
if(NOT FAKTORIAL_WINDOWS_QT)
    execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/windows-qt.sh --prefix
        OUTPUT_VARIABLE prefix OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(FAKTORIAL_WINDOWS_QT ${prefix} CACHE PATH "Qt built for Windows (scripts/windows-qt.sh)")
endif()
if(NOT EXISTS ${FAKTORIAL_WINDOWS_QT}/.complete)
    message(FATAL_ERROR "Qt for Windows is not built in ${FAKTORIAL_WINDOWS_QT}: run "
        "scripts/windows-qt.sh first (once for the machine; it says how long it takes)")
endif()
list(APPEND CMAKE_PREFIX_PATH ${FAKTORIAL_WINDOWS_QT})
list(APPEND CMAKE_FIND_ROOT_PATH ${FAKTORIAL_WINDOWS_QT})
# Its tools (moc, rcc, uic) are those of Debian's own Qt of the same version: the Qt built
# remembers where they are, as scripts/windows-qt.sh configured it.
# The programs built here load Qt's DLLs from its folder when they run under wine. Qt's offscreen
# platform, which the widget tests use, finds no fonts of the system there but those of one
# folder: Debian's DejaVu Sans alone, which it then takes for every text, as Linux's Qt does.
# With all of Debian's DejaVu faces it took whichever came first, a mathematical one.
set(fonts ${PROJECT_BINARY_DIR}/fonts)
file(MAKE_DIRECTORY ${fonts})
foreach(face DejaVuSans DejaVuSans-Bold)
    file(CREATE_LINK /usr/share/fonts/truetype/dejavu/${face}.ttf ${fonts}/${face}.ttf SYMBOLIC)
endforeach()
list(INSERT CMAKE_CROSSCOMPILING_EMULATOR 1 ${FAKTORIAL_WINDOWS_QT}/bin)
list(PREPEND CMAKE_CROSSCOMPILING_EMULATOR env QT_QPA_FONTDIR=Z:${fonts})

# Qt's Slovak texts, in Debian's qt6-translations-l10n, the same for every system.
set(FAKTORIAL_QT_TRANSLATIONS /usr/share/qt6/translations)
# A qt.conf for the programs of a folder that load Qt's Slovak texts: Qt's own files from its
# folder, the texts from Debian's, which the zip ships too.
function(faktorial_qt_conf folder)
    file(WRITE ${folder}/qt.conf "[Paths]\nPrefix=Z:${FAKTORIAL_WINDOWS_QT}\n"
        "Translations=Z:${FAKTORIAL_QT_TRANSLATIONS}\n")
endfunction()
