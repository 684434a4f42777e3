# Reads the manual page with groff's warnings on; any warning fails.  Then
# checks that it quotes the program's texts exactly.
execute_process(COMMAND ${GROFF} -man -ww -z ${STRANA}
  RESULT_VARIABLE rc ERROR_VARIABLE upozorenja)
if(NOT rc EQUAL 0 OR NOT upozorenja STREQUAL "")
  message(FATAL_ERROR "groff on ${STRANA}: ${rc}\n${upozorenja}")
endif()
file(READ ${STRANA} strana)
foreach(tekst
    "Izaberite opciju (unesite slovo i pritisnite ENTER)" "(a) Unos" "(b) Pregled"
    "(c) Brisanje" "(d) Pregled po brzini procesora" "(e) Izlaz" "Unesite ime"
    "Unesite brzinu" "Unesite cenu (ceo ili decimalan broj)" "Unesite redni broj"
    "NO: 1 | Naziv procesora: Alfa | Brzina procesora: 2200 | Cena procesora: 99.5")
  string(FIND "${strana}" "${tekst}" mesto)
  if(mesto EQUAL -1)
    message(FATAL_ERROR "the manual page does not quote \"${tekst}\"")
  endif()
endforeach()
