# Writes the NFS-e services table: the provider sections of PROVEDORES, then one section per
# municipality of the IBGE table IBGE ("codigo_ibge;nome;uf", UTF-8) with its Nome and UF.
# Windows line ends, UTF-8.
# usage: cmake -DPROVEDORES=<ini> -DIBGE=<csv> -DSAIDA=<ini> -P gerar_servicos.cmake
file(READ ${PROVEDORES} provedores)
string(REPLACE "\r\n" "\n" provedores "${provedores}")
string(REPLACE "\n" "\r\n" texto "${provedores}")
include(${CMAKE_CURRENT_LIST_DIR}/linhas_csv.cmake)
ler_linhas(${IBGE} linhas)
foreach(linha IN LISTS linhas)
    if(NOT linha MATCHES "^([0-9]+)\\|([^|]+)\\|([A-Z][A-Z])$")
        message(FATAL_ERROR "gerar_servicos: malformed line in ${IBGE}: ${linha}")
    endif()
    string(APPEND texto "\r\n[${CMAKE_MATCH_1}]\r\nNome=${CMAKE_MATCH_2}\r\nUF=${CMAKE_MATCH_3}\r\n")
endforeach()
file(WRITE ${SAIDA}.tmp "${texto}")
file(COPY_FILE ${SAIDA}.tmp ${SAIDA} ONLY_IF_DIFFERENT)
file(REMOVE ${SAIDA}.tmp)
