// The database's record of what came in for receivable titles (TBCONTAR_PAGAMENTO, written by
// the trigger of TBCONTAR): a settlement, the rises of the amortised amount, the settler's user
// and the key the title keeps, on a real database.
#include "finance/banks/testing/banco_financeiro_teste.h"

#include <gtest/gtest.h>
#include <QDateTime>

namespace finance {
namespace {

using platform::base::Currency;

Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

class PagamentosTituloReceberTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco.Exec(
            "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME) values (7, 'CAIXA', "
            "'MARIA DA SILVA')");
        banco.Exec(
            "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, REC_HISTORICO, "
            "REC_VALOR, REC_VALOR_AMORTIZADO, REC_VALOR_RESTANTE, REC_VLRJURO, REC_VLRDESCONTO) "
            "values (50, 3, 'A', 'VENDA 50', 100, 0, 0, 0, 0)");
    }
    int Linhas() { return banco.Scalar("select count(*) from TBCONTAR_PAGAMENTO").toInt(); }
    QVariant Ultima(const char* coluna) {
        return banco.Scalar(QStringLiteral("select first 1 %1 from TBCONTAR_PAGAMENTO order by "
                                           "ID_TBCONTAR_PAGAMENTO desc")
                                .arg(QLatin1String(coluna)));
    }
    teste::BancoFinanceiro banco;
};

TEST_F(PagamentosTituloReceberTest, ASettlementRecordsWhatCameInWithTheSettlerAndTheMoment) {
    // The settler as a user, or a name no user bears.
    for (const auto& [nome, usuario] :
         {std::pair{"MARIA DA SILVA", QVariant(7)}, std::pair{"NINGUEM", QVariant()}}) {
        SCOPED_TRACE(nome);
        banco.Exec(
            "update TBCONTAR set REC_SITUACAO = 'A', REC_VALOR_AMORTIZADO = 20, "
            "REC_VLRJURO = 0, REC_VLRDESCONTO = 0 where REC_IDRECEBER = 50");
        const int antes = Linhas();
        const QDateTime quitacao(QDate(2026, 3, 31), QTime(23, 10));
        banco.Exec(
            "update TBCONTAR set REC_SITUACAO = 'L', REC_DTQUITACAO = ?, REC_VALOR_RESTANTE = 10, "
            "REC_VLRJURO = 5, REC_VLRDESCONTO = 2, REC_USUARIO_LIQUIDACAO = ? where "
            "REC_IDRECEBER = 50",
            {quitacao, QString::fromLatin1(nome)});
        ASSERT_EQ(Linhas(), antes + 1);
        EXPECT_EQ(Ultima("ID_TIPO_PAGAMENTO").toString(), "L");
        // 100 - 20 amortised - 10 remaining + 5 interest - 2 discount.
        EXPECT_EQ(Ultima("VLR_PAGO").value<Currency>(), M("73"));
        EXPECT_EQ(Ultima("DTHORA_EMISSAO").toDateTime(), quitacao);
        EXPECT_EQ(Ultima("ID_CLIENTE").toInt(), 3);
        EXPECT_EQ(Ultima("HISTORICO").toString(), "VENDA 50");
        EXPECT_EQ(Ultima("ID_USUARIO"), usuario);
        EXPECT_EQ(banco.Scalar("select ID_TBCONTAR_PAGAMENTO from TBCONTAR where "
                               "REC_IDRECEBER = 50"),
                  Ultima("ID_TBCONTAR_PAGAMENTO"))
            << "the title keeps its last row";
        // Nothing came in: a settled title edited, settled again.
        banco.Exec("update TBCONTAR set REC_HISTORICO = 'OUTRO' where REC_IDRECEBER = 50");
        banco.Exec("update TBCONTAR set REC_SITUACAO = 'L' where REC_IDRECEBER = 50");
        EXPECT_EQ(Linhas(), antes + 1);
        banco.Exec("update TBCONTAR set REC_HISTORICO = 'VENDA 50' where REC_IDRECEBER = 50");
    }
}

TEST_F(PagamentosTituloReceberTest, EveryRiseOfTheAmortisedAmountIsOneRowOfTheRise) {
    struct Caso {
        const char* Amortizado;
        int Linhas;
        const char* Valor;  // of the last row
    };
    for (const Caso& c : {Caso{"30", 1, "30"}, Caso{"50", 2, "20"}, Caso{"40", 2, "20"},
                          Caso{"40", 2, "20"}, Caso{"45.5", 3, "5.5"}}) {
        SCOPED_TRACE(c.Amortizado);
        banco.Exec("update TBCONTAR set REC_VALOR_AMORTIZADO = ? where REC_IDRECEBER = 50",
                   {QVariant::fromValue(M(c.Amortizado))});
        EXPECT_EQ(Linhas(), c.Linhas);
        EXPECT_EQ(Ultima("ID_TIPO_PAGAMENTO").toString(), "A");
        EXPECT_EQ(Ultima("VLR_PAGO").value<Currency>(), M(c.Valor));
    }
    EXPECT_EQ(banco.Scalar("select ID_TBCONTAR_PAGAMENTO from TBCONTAR where REC_IDRECEBER = 50"),
              Ultima("ID_TBCONTAR_PAGAMENTO"));
    // A lowered amount (a correction) brings nothing in; the procedures of the fiscal check
    // exist and return no rows yet.
    for (const char* sql : {"select count(*) from PR_LANCAMENTOS_ENTRADAS('2026-01-01', "
                            "'2026-01-31', 'N')",
                            "select count(*) from PR_LANCAMENTOS_SAIDAS('2026-01-01', "
                            "'2026-01-31', 'S')",
                            "select count(*) from PR_LANCAMENTOS_ECF('2026-01-01', '2026-01-31')"})
        EXPECT_EQ(banco.Scalar(QString::fromLatin1(sql)).toInt(), 0) << sql;
}

}  // namespace
}  // namespace finance
