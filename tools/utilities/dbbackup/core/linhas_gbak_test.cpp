/*
 * Runs a table of service lines through TraduzirLinhaGbak and compares each result with the text
 * expected in the log. The rows cover fixed phrases, phrases with one or two captured values,
 * different indentations and lines that must come back unchanged. The translation is a plain
 * function of its argument, so the rows are independent of each other and can be added in any
 * order.
 */
#include "tools/utilities/dbbackup/core/linhas_gbak.h"

#include <gtest/gtest.h>

namespace tools::dbbackup {
namespace {

// Lines as the backup service prints them for a database of the suite (trailing blank
// included), and what the log box shows.
TEST(LinhasGbak, TheServicesPhrasesInPortugueseWithTheirNamesAndNumbers) {
    struct Caso {
        // UTF-8 text with the service's trailing blank, which a translated line loses.
        const char* servico;
        const char* log;
    };
    // Some rows guard the order of the phrase table: "writing table constraints" and "writing
    // trigger messages" would be read as a table and a trigger if the general pattern came first.
    // The generator row fills two markers, GEN_TBCLIENTE_ID and 0, and the parameter row takes its
    // name from the middle of the phrase. Lines returned as they came keep their trailing blank in
    // the expected text, because the blank is dropped only from the phrase being matched.
    const Caso casos[] = {
        {"gbak:readied database /dados/DADOS.FDB for backup ",
         "gbak:banco de dados /dados/DADOS.FDB preparado para o backup"},
        {"gbak:creating file /tmp/backup.fbk ", "gbak:criando o arquivo /tmp/backup.fbk"},
        {"gbak:starting transaction ", "gbak:iniciando a transação"},
        {"gbak:database /dados/DADOS.FDB has a page size of 16384 bytes. ",
         "gbak:o banco de dados /dados/DADOS.FDB tem páginas de 16384 bytes."},
        {"gbak:writing domains ", "gbak:gravando os domínios"},
        {"gbak:   writing domain RDB$1 ", "gbak:   gravando o domínio RDB$1"},
        {"gbak:writing tables ", "gbak:gravando as tabelas"},
        {"gbak:   writing table TBCLIENTE ", "gbak:   gravando a tabela TBCLIENTE"},
        {"gbak:      writing column CLI_NOME ", "gbak:      gravando a coluna CLI_NOME"},
        {"gbak:writing table constraints ", "gbak:gravando as restrições das tabelas"},
        {"gbak:   writing constraint INTEG_12 ", "gbak:   gravando a restrição INTEG_12"},
        {"gbak:    writing data for table TB_RPS ", "gbak:    gravando os dados da tabela TB_RPS"},
        {"gbak:266 records written ", "gbak:266 registros gravados"},
        {"gbak:   writing index PK_TB_RPS ", "gbak:   gravando o índice PK_TB_RPS"},
        {"gbak:   writing generator GEN_TBCLIENTE_ID value 0 ",
         "gbak:   gravando o gerador GEN_TBCLIENTE_ID com o valor 0"},
        {"gbak:   writing stored procedure SP_NFE_RTC_ITEM_PREVIA ",
         "gbak:   gravando o procedimento SP_NFE_RTC_ITEM_PREVIA"},
        {"gbak:writing parameter ALIQ_CBS for stored procedure ",
         "gbak:gravando o parâmetro ALIQ_CBS do procedimento"},
        {"gbak:    writing privilege for user SYSDBA ",
         "gbak:    gravando privilégio do usuário SYSDBA"},
        {"gbak:writing trigger messages ", "gbak:gravando as mensagens dos gatilhos"},
        {"gbak:   writing trigger TG_TBCLIENTE_BI ", "gbak:   gravando o gatilho TG_TBCLIENTE_BI"},
        {"gbak:   writing argument for function FN_NFE_DIGITOS ",
         "gbak:   gravando o argumento da função FN_NFE_DIGITOS"},
        {"gbak:writing id generators ", "gbak:gravando os geradores"},
        {"gbak:writing SQL roles ", "gbak:gravando os papéis SQL"},
        {"gbak:closing file, committing, and finishing. 9318400 bytes written ",
         "gbak:fechando o arquivo, confirmando e finalizando. 9318400 bytes gravados"},
        // A name that looks like a marker stays as it is.
        {"gbak:   writing table T%2 ", "gbak:   gravando a tabela T%2"},
        // Not the service's, or a phrase the table does not know: as it came.
        {"Iniciando backup - Excluindo arquivo : /tmp/a.zip",
         "Iniciando backup - Excluindo arquivo : /tmp/a.zip"},
        {"", ""},
        {"gbak:some new phrase ", "gbak:some new phrase "},
        {"gbak:writing tablesX ", "gbak:writing tablesX "},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every failing row, each
    // with the service line that caused it.
    for (const Caso& c : casos)
        EXPECT_EQ(TraduzirLinhaGbak(QString::fromUtf8(c.servico)), QString::fromUtf8(c.log))
            << c.servico;
}

}  // namespace
}  // namespace tools::dbbackup
