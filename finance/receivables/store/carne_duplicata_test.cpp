// The carnê and duplicata selection: its checks, repeats dropped and ascending order, 501
// codes read in two queries on a real database, and a title gone meanwhile refused.
#include "finance/receivables/store/carne_duplicata.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

namespace finance {
namespace {

// Records each list of codes it is handed and leaves Dados untouched, so a test sees both what was
// asked for and whether anything was asked at all.
class ConsultaGravada : public IConsultaCarneDuplicata {
public:
    void Consultar(const QVector<qint64>& Codigos, TDadosCarneDuplicata&) override {
        Recebidos << Codigos;
    }
    QList<QVector<qint64>> Recebidos;
};

TEST(SelecaoCarneDuplicataTest, CheckedThenUniqueInAscendingOrder) {
    struct Caso {
        QVector<qint64> selecao;
        const char* erro;  // empty: accepted
        QVector<qint64> lidos;
    };
    // Zero and negative codes are refused even beside valid ones. In the fourth case 9, 3, 9, 5, 3
    // loses its repeats and is read as 3, 5, 9.
    const QVector<Caso> casos = {
        {{}, "Selecione os títulos para imprimir.", {}},
        {{5, 0, 7}, "A seleção contém um código de título inválido.", {}},
        {{5, -3}, "A seleção contém um código de título inválido.", {}},
        {{9, 3, 9, 5, 3}, "", {3, 5, 9}},
        {{42}, "", {42}},
    };
    for (const Caso& c : casos) {
        ConsultaGravada consulta;
        TDadosCarneDuplicata dados;
        // Both outcomes are checked for every case: a wrongly accepted selection fails on the
        // non-empty erro, and a wrongly refused one fails in the catch, where its text is compared
        // with an empty string.
        try {
            ConsultarCarneDuplicataTitulos(consulta, c.selecao, dados);
            EXPECT_STREQ(c.erro, "") << "accepted";
            ASSERT_EQ(consulta.Recebidos.size(), 1);
            EXPECT_EQ(consulta.Recebidos.first(), c.lidos);
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(platform::db::ErrorText(e), QString::fromUtf8(c.erro));
            EXPECT_TRUE(consulta.Recebidos.isEmpty()) << "nothing read after a refusal";
        }
    }
}

TEST(ConsultaCarneDuplicataTest, FiveHundredAndOneTitlesInTwoQueriesAndAMissingOneRefused) {
    teste::BancoFinanceiro banco(testsupport::BancoTeste::Modo::Embarcado,
                                 framework::kDefinicaoConexao);
    banco.Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDCIDADE) "
        "values (7, 'CLIENTE SETE', '11222333000181', 'JOINVILLE')");
    {
        platform::db::Connection c(banco.Params());
        // The recursive query creates titles 1 to 501, each value derived from its number I. Title
        // 1 is worth 10 + 1 = 11 and is instalment 1 + mod(1, 3) = 2 of 3; every third title gets
        // situation 'L' instead of 'A'.
        c.ExecSQL(
            "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, REC_NUMDOCUMENTO, "
            "REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR, REC_PARCNUMERO, REC_PARCQUANTIDADE) "
            "with recursive N (I) as (select 1 from RDB$DATABASE union all select I + 1 from N "
            "where I < 501) select I, 7, iif(mod(I, 3) = 0, 'L', 'A'), 'D-' || I, "
            "date '2026-03-01', date '2026-04-01', 10 + I, 1 + mod(I, 3), 3 from N");
    }
    QVector<qint64> codigos;
    // The codes go in from 501 down to 1, so finding title 1 first in the result proves the sort.
    for (qint64 i = 501; i >= 1; --i)
        codigos << i;
    TConsultaCarneDuplicataFireDAC consulta;
    TDadosCarneDuplicata dados;
    ConsultarCarneDuplicataTitulos(consulta, codigos, dados);
    EXPECT_EQ(consulta.ConsultasTitulos(), 2) << "500 and 1";
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(dados.Parcelas.size(), 501);
    EXPECT_EQ(dados.Parcelas.first().Titulo, 1);
    EXPECT_EQ(dados.Parcelas.last().Titulo, 501);
    EXPECT_EQ(dados.Parcelas.first().Parcela, "02/03");
    EXPECT_EQ(dados.Parcelas.first().Valor, *platform::base::Currency::Parse("11"));
    EXPECT_EQ(dados.Parcelas.first().Cidade, "JOINVILLE");
    EXPECT_EQ(dados.Parcelas[2].Titulo, 3) << "a settled title is printed too";

    // The selection still names all 501 codes, so the read now finds one title fewer than asked.
    // Code 250 falls inside the first chunk of 500, not at its edge.
    banco.Exec("delete from TBCONTAR where REC_IDRECEBER = 250");
    try {
        ConsultarCarneDuplicataTitulos(consulta, codigos, dados);
        ADD_FAILURE() << "a missing title passed";
    } catch (const framework::EInvalidOpException& e) {
        EXPECT_EQ(platform::db::ErrorText(e),
                  QString::fromUtf8("Um ou mais títulos selecionados não foram localizados."));
    }
}

}  // namespace
}  // namespace finance
