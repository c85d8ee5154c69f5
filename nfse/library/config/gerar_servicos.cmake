# Writes the NFS-e services table: the provider sections of PROVEDORES, then one section per
# municipality of the IBGE table IBGE ("codigo_ibge;nome;uf", UTF-8) with its Nome and UF.
# Windows line ends, UTF-8.
# usage: cmake -DPROVEDORES=<ini> -DIBGE=<csv> -DSAIDA=<ini> -P gerar_servicos.cmake
file(READ ${PROVEDORES} provedores)
string(REPLACE "\r\n" "\n" provedores "${provedores}")
string(REPLACE "\n" "\r\n" texto "${provedores}")
# The fields are separated by "|" and the lines by ";" so that the lines form a CMake list.
file(READ ${IBGE} ibge)
string(REPLACE "\r" "" ibge "${ibge}")
string(REPLACE ";" "|" ibge "${ibge}")
string(STRIP "${ibge}" ibge)
string(REPLACE "\n" ";" linhas "${ibge}")
list(REMOVE_AT linhas 0)
foreach(linha IN LISTS linhas)
    if(NOT linha MATCHES "^([0-9]+)\\|([^|]+)\\|([A-Z][A-Z])$")
        message(FATAL_ERROR "gerar_servicos: malformed line in ${IBGE}: ${linha}")
    endif()
    string(APPEND texto "\r\n[${CMAKE_MATCH_1}]\r\nNome=${CMAKE_MATCH_2}\r\nUF=${CMAKE_MATCH_3}\r\n")
endforeach()
file(WRITE ${SAIDA}.tmp "${texto}")
file(COPY_FILE ${SAIDA}.tmp ${SAIDA} ONLY_IF_DIFFERENT)
file(REMOVE ${SAIDA}.tmp)
