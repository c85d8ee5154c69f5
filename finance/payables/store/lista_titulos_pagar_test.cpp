// The payables list's filter and its hand-over to the settlement: the condition as a table of
// cases, a quote in the document and the end day on a real database, and three selected titles
// settled with their summed amounts.
#include "finance/payables/store/lista_titulos_pagar.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "finance/payables/store/titulos_pagar.h"
#include "finance/settlement/store/baixa_titulos_firedac.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"

#include <gtest/gtest.h>

namespace finance {
namespace {

using platform::base::Currency;

Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

TEST(ListaPagarTest, FilterConditionAsATable) {
    const QDate hoje(2027, 3, 10);
    struct Caso {
        const char* nome;
        TFiltroTitulosPagar filtro;
        QString condicao;  // "!" : refused
    };
    TFiltroTitulosPagar so_inicio;
    so_inicio.Inicio = hoje;
    TFiltroTitulosPagar invertido;
    invertido.Inicio = hoje;
    invertido.Fim = hoje.addDays(-1);
    TFiltroTitulosPagar vencidas;
    vencidas.Situacao = 3;
    TFiltroTitulosPagar tudo;
    tudo.Situacao = 2;
    tudo.TipoData = 3;
    tudo.Inicio = hoje.addDays(-5);
    tudo.Fim = hoje;
    tudo.Fornecedor = 4;
    tudo.Natureza = 5;
    tudo.TipoDocumento = 6;
    tudo.Documento = "NF 'X'";
    for (const Caso& c : {
             Caso{"nenhum", {}, QString()},
             Caso{"só o início", so_inicio, "!"},
             Caso{"invertido", invertido, "!"},
             Caso{"vencidas", vencidas, "PAG_SITUACAO = 'A' and PAG_DTVENCIMENTO <= :Hoje"},
             Caso{"tudo", tudo,
                  "PAG_SITUACAO = 'L' and PAG_DTVENCIMENTO >= :Inicio and PAG_DTVENCIMENTO < "
                  ":FimMaisUm and PAG_IDFORNECEDOR = :Fornecedor and PAG_IDNATLANCAMENTO = "
                  ":Natureza and PAG_IDTIPODOCUMENTO = :TipoDocumento and PAG_NUMDOCUMENTO = "
                  ":Documento"},
         }) {
        SCOPED_TRACE(c.nome);
        QVariantMap p;
        if (c.condicao == "!") {
            try {
                MontarCondicaoTitulosPagar(c.filtro, hoje, p);
                ADD_FAILURE() << "accepted";
            } catch (const framework::EArgumentException& e) {
                EXPECT_EQ(e.Mensagem(), kMsgPeriodoInvalidoPagar);
            }
        } else {
            EXPECT_EQ(MontarCondicaoTitulosPagar(c.filtro, hoje, p), c.condicao);
        }
    }
    QVariantMap p;
    MontarCondicaoTitulosPagar(tudo, hoje, p);
    EXPECT_EQ(p.value("Documento").toString(), "NF 'X'") << "a value, never SQL text";
    EXPECT_EQ(p.value("FimMaisUm").toDate(), hoje.addDays(1));
    EXPECT_EQ(LegendaSituacaoPagar(1), QString::fromUtf8("Situação \"Abertas\", "));
    EXPECT_EQ(ParcelasTituloPagar(2, 10), "02/10");
}

TEST(ListaPagarTest, TheListOnTheDatabaseAndThreeTitlesSettledWithTheirSums) {
    teste::BancoFinanceiro banco(testsupport::BancoTeste::Modo::Embarcado,
                                 framework::kDefinicaoConexao);
    banco.Banco(237, "BRADESCO");
    banco.Conta(5, 237);
    struct Titulo {
        qint64 codigo;
        const char* documento;
        const char* vencimento;
        const char* valor;
    };
    for (const Titulo& t :
         {Titulo{1, "NF 'X'", "2027-03-10", "100"}, Titulo{2, "NF X", "2027-03-11", "50"},
          Titulo{3, "NF Y", "2027-03-09", "50"}})
        banco.Exec(
            "insert into TBCONTAP (PAG_IDPAGAR, PAG_IDNATLANCAMENTO, PAG_SITUACAO, "
            "PAG_NUMDOCUMENTO, PAG_DTEMISSAO, PAG_DTVENCIMENTO, PAG_DTCADASTRO, PAG_VALOR, "
            "PAG_TPJURO, PAG_TPTAXAJURO, PAG_VLRJURO, PAG_TPDESCONTO, PAG_VLRDESCONTO) values (?, "
            "1, 'A', ?, '2027-01-01', ?, '2027-01-01 10:00:00', ?, 'V', 'D', 0, 'V', 0)",
            {t.codigo, QString::fromLatin1(t.documento), QString::fromLatin1(t.vencimento),
             QVariant::fromValue(M(t.valor))});
    platform::db::MemoryTable lista;
    TFiltroTitulosPagar f;
    f.Documento = "NF 'X'";
    QVariantMap p;
    CarregarTitulosPagar(lista, MontarCondicaoTitulosPagar(f, QDate(2027, 3, 10), p), p);
    ASSERT_EQ(lista.RecordCount(), 1);
    EXPECT_EQ(lista.Value("PAG_IDPAGAR").toInt(), 1);
    f = {};
    f.TipoData = 3;
    f.Inicio = QDate(2027, 3, 9);
    f.Fim = QDate(2027, 3, 10);
    CarregarTitulosPagar(lista, MontarCondicaoTitulosPagar(f, QDate(2027, 3, 10), p), p);
    EXPECT_EQ(lista.RecordCount(), 2) << "the end day included";

    // All three selected, the second focused: the sums go to the settlement.
    CarregarTitulosPagar(lista, QStringLiteral("1 = 1 order by PAG_IDPAGAR"));
    CalcularListaTitulosPagar(lista);
    lista.MoveTo(0);
    EXPECT_EQ(lista.Value("calc_Parcelas").toString(), "00/00");
    const TSelecaoBaixaPagar s = ResumirSelecaoPagar(lista, {0, 1, 2}, 1);
    EXPECT_EQ(s.Registros, "1,2,3");
    EXPECT_EQ(s.Principal, M("200"));
    EXPECT_EQ(s.Total, M("200"));
    EXPECT_EQ(s.Vencimento.date(), QDate(2027, 3, 11));
    TBaixaTitulos b;
    b.Pagar = true;
    b.Titulos = LerSelecaoTitulos(s.Registros);
    b.Natureza = 1;
    b.ContaBanco = 5;
    b.NomeUsuario = "FULANO";
    b.Historico = "FORNECEDORES";
    b.DataPagamento = QDateTime(QDate(2027, 3, 12), QTime(0, 0));
    b.ValorTotal = s.Total;
    b.Valor = M("190");
    b.Diferenca = b.Valor - b.ValorTotal;
    TRepositorioBaixaTitulosFireDAC().Liquidar(b);
    EXPECT_EQ(banco.Scalar("select sum(PAG_VALOR + PAG_VLRJURO - PAG_VLRDESCONTO) from TBCONTAP")
                  .value<Currency>(),
              M("190"));
    EXPECT_EQ(banco.Scalar("select PAG_VLRDESCONTO from TBCONTAP where PAG_IDPAGAR = 1")
                  .value<Currency>(),
              M("5"));
    EXPECT_EQ(banco.Scalar("select VALOR from TB_BANCO_MOVIMENTO").value<Currency>(), M("190"))
        << "one movement of what was paid";
}

}  // namespace
}  // namespace finance
