# Writes the service-code table "TabServicos": one section per LC 116 subitem of LC116
# ("codigo;descricao", "01.01") named by its four digits, then one per national code of
# NACIONAL (the "desdobro" rows of the official national service list) named by its six digits,
# each with its Descricao. Windows line ends, UTF-8.
# usage: cmake -DLC116=<csv> -DNACIONAL=<csv> -DSAIDA=<ini> -P gerar_tabservicos.cmake
set(texto "; Tabela de servicos: itens da LC 116 (4 digitos) e codigos nacionais (6 digitos)\r\n")

include(${CMAKE_CURRENT_LIST_DIR}/../config/linhas_csv.cmake)

# A CSV field: its quotes removed, doubled quotes made single, "|" back to ";".
function(campo_csv valor saida)
    if(valor MATCHES "^\"(.*)\"$")
        set(valor "${CMAKE_MATCH_1}")
        string(REPLACE "\"\"" "\"" valor "${valor}")
    endif()
    string(REPLACE "|" ";" valor "${valor}")
    string(STRIP "${valor}" valor)
    set(${saida} "${valor}" PARENT_SCOPE)
endfunction()

ler_linhas(${LC116} linhas)
foreach(linha IN LISTS linhas)
    if(NOT linha MATCHES "^([0-9][0-9])\\.([0-9][0-9])\\|(.+)$")
        message(FATAL_ERROR "gerar_tabservicos: malformed line in ${LC116}: ${linha}")
    endif()
    set(codigo "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    campo_csv("${CMAKE_MATCH_3}" descricao)
    string(APPEND texto "\r\n[${codigo}]\r\nDescricao=${descricao}\r\n")
endforeach()

ler_linhas(${NACIONAL} linhas)
foreach(linha IN LISTS linhas)
    if(linha MATCHES "^([0-9][0-9][0-9][0-9][0-9][0-9])\\|[^|]*\\|[^|]*\\|[^|]*\\|[^|]*\\|desdobro\\|(.+)$")
        set(codigo "${CMAKE_MATCH_1}")
        campo_csv("${CMAKE_MATCH_2}" descricao)
        string(APPEND texto "\r\n[${codigo}]\r\nDescricao=${descricao}\r\n")
    elseif(NOT linha MATCHES "^\\|[0-9][0-9]\\|[0-9]*\\|\\|[0-9.]*\\|(item|subitem)\\|")
        message(FATAL_ERROR "gerar_tabservicos: malformed line in ${NACIONAL}: ${linha}")
    endif()
endforeach()
file(WRITE ${SAIDA}.tmp "${texto}")
file(COPY_FILE ${SAIDA}.tmp ${SAIDA} ONLY_IF_DIFFERENT)
file(REMOVE ${SAIDA}.tmp)
