// The commission of general orders on the embedded database: the procedures' rates by payment
// form, the incidence, the technician filter, both forms agreeing, and the object shown.
#include "serviceorders/reports/store/consulta_comissao_os_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/banco_suite_teste.h"
#include "serviceorders/general/testing/banco_os_geral_teste.h"

#include <gtest/gtest.h>

namespace serviceorders {
namespace {

using platform::base::Currency;
using platform::base::DateToTDateTime;
using teste::M;
using In = TIncidenciaComissaoOS;

// Brings an amount to Currency whatever type the field delivered: a Currency passes unchanged,
// anything else goes through double. A null QVariant converts to 0.
Currency C(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    return Currency::FromDoubleBankers(v.toDouble());
}

// Seeds one database for the whole suite with users on different rates and orders inside and
// outside April 2026, then offers a filter for that month and a compact text form of the rows.
// Neither test writes to it, so they can run in any order.
class ComissaoOSTest : public framework::teste::TesteComBanco<teste::BancoOSGeral> {
protected:
    static void SetUpTestSuite() {
        // Must come first, because banco_ is dereferenced right after it.
        TesteComBanco::SetUpTestSuite();
        auto& b = *banco_;
        // User 2 earns 10% on the spot and 5% on credit: 100.00 on order 1 gives 10.00 and 50.00
        // on order 2 gives 2.50.
        b.Exec(
            "update TBUSUARIO set USU_COMISSAOAV = 10, USU_COMISSAOAP = 5 where "
            "USU_IDUSUARIO = 2");
        // User 3 has the rates the other way round, low on the spot and high on credit, so swapped
        // rates would show: 33.33 at 3% is 0.9999, shown as 1.00, and 200.00 at 7.5% is 15.00.
        b.Exec(
            "update TBUSUARIO set USU_COMISSAOAV = 3, USU_COMISSAOAP = 7.5 where "
            "USU_IDUSUARIO = 3");
        // User 9 has no order line, and the expected lists hold no row for it.
        b.Exec(
            "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO) values "
            "(9, 'EXT', 'EXTERNO', 'O')");
        b.Exec("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (100, 'PECA')");
        b.Exec("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (101, 'VISITA')");
        // Orders 1 and 2 close within April. Order 3 is open with no closing date, and order 4
        // closes at midnight of 1 May, just past the last day. Both of these carry a line of 999
        // for user 2, which would visibly spoil the expected rows if either slipped in.
        const struct {
            int id;
            const char *situacao, *aprazo, *fechamento;
        } ordens[] = {{1, "F", "N", "2026-04-10 18:00"},
                      {2, "F", "S", "2026-04-20 09:00"},
                      {3, "A", "N", nullptr},
                      {4, "F", "N", "2026-05-01 00:00"}};
        // The nullptr of order 3 becomes an empty QVariant; passing it through QString would bind
        // a string value instead.
        for (const auto& o : ordens)
            b.Exec(
                "insert into TB_OSGERAL (ID_OSGERAL, ID_CLIENTE, ID_USUARIO, ID_TECNICO, "
                "SITUACAO, APRAZO, DT_ENTRADA, DT_CADASTRO, DT_FECHAMENTO) values (?, 5, 2, 3, "
                "?, ?, '2026-04-01', '2026-04-01', ?)",
                {o.id, QString::fromLatin1(o.situacao), QString::fromLatin1(o.aprazo),
                 o.fechamento ? QVariant(QString::fromLatin1(o.fechamento)) : QVariant()});
        // Order 1 (on the spot): a product of user 2 (100.00) and a service of user 3 (33.33).
        // Order 2 (on credit): a product of user 3 (200.00) and a service of user 2 (50.00).
        for (const auto& [ordem, tabela, produto, usuario, total] :
             {std::tuple{1, "TB_OSGERAL_ITEM", 100, 2, "100"},
              std::tuple{1, "TB_OSGERAL_SERVICO", 101, 3, "33.33"},
              std::tuple{2, "TB_OSGERAL_ITEM", 100, 3, "200"},
              std::tuple{2, "TB_OSGERAL_SERVICO", 101, 2, "50"},
              std::tuple{3, "TB_OSGERAL_ITEM", 100, 2, "999"},
              std::tuple{4, "TB_OSGERAL_ITEM", 100, 2, "999"}})
            b.Exec(
                QStringLiteral("insert into %1 (ID_OSGERAL, ID_PRODUTO, ID_USUARIO, "
                               "QUANTIDADE, VL_UNITARIO, VL_TOTAL) values (?, ?, ?, 1, ?, ?)")
                    .arg(QLatin1String(tabela)),
                {ordem, produto, usuario, QString::fromLatin1(total), QString::fromLatin1(total)});
        // Order 1 has two objects: the lower code is shown.
        b.Exec(
            "insert into TB_OSGERAL_OBJETO (ID_OSGERAL, ID_CLIENTE_OBJETO, PROBLEMA) values "
            "(1, 3, 'X')");
        // Inserted after object 3, so taking the first one stored would not be enough to get the
        // expected OBJETO 2.
        b.Exec(
            "insert into TB_OSGERAL_OBJETO (ID_OSGERAL, ID_CLIENTE_OBJETO, PROBLEMA) values "
            "(1, 2, 'Y')");
    }
    // Without arguments this asks for both kinds, one row per item and every technician; a test
    // names only what it changes.
    static TFiltroComissaoOS Abril(In i = In::icTudo, bool total = false, int tecnico = 0) {
        TFiltroComissaoOS f;
        f.Inicio = DateToTDateTime(QDate(2026, 4, 1));
        f.Fim = DateToTDateTime(QDate(2026, 4, 30));
        f.Incidencia = i;
        f.TotalPorTecnico = total;
        f.Tecnico = tecnico;
        return f;
    }
    // Calls Consultar directly, past the checks of ExecutarConsulta, and renders each row as name,
    // order, object, base and commission. A per-person row has no order or object, hence the run
    // of bars in "USUARIO 2|||150,00|12,50".
    QStringList Linhas(const TFiltroComissaoOS& f) {
        TConsultaComissaoOSFireDAC c(banco_->Definicao());
        TDadosComissaoOS d;
        c.Consultar(f, d);
        QStringList r;
        for (const auto& i : d.Itens)
            r << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(i.Nome, i.Ordem.toString(), i.Objeto, C(i.Base).ToString(2),
                          C(i.Comissao).ToString(2));
        return r;
    }
};

// The lists are compared in sequence, so the sort by name and order is tested too. Per person,
// user 2 adds 100.00 and 50.00 to 150.00, with 10.00 and 2.50 making 12.50; user 3 adds 33.33 and
// 200.00 to 233.33, with 1.00 and 15.00 making 16.00.
TEST_F(ComissaoOSTest, RatesFollowThePaymentAndBothFormsAgree) {
    const struct {
        const char* nome;
        TFiltroComissaoOS filtro;
        QStringList esperado;
    } casos[] = {
        {"per item, both kinds",
         Abril(),
         {"USUARIO 2|1|OBJETO 2|100,00|10,00", "USUARIO 2|2||50,00|2,50",
          "USUARIO 3|1|OBJETO 2|33,33|1,00", "USUARIO 3|2||200,00|15,00"}},
        {"products",
         Abril(In::icProdutos),
         {"USUARIO 2|1|OBJETO 2|100,00|10,00", "USUARIO 3|2||200,00|15,00"}},
        {"services",
         Abril(In::icServicos),
         {"USUARIO 2|2||50,00|2,50", "USUARIO 3|1|OBJETO 2|33,33|1,00"}},
        {"a technician",
         Abril(In::icTudo, false, 3),
         {"USUARIO 3|1|OBJETO 2|33,33|1,00", "USUARIO 3|2||200,00|15,00"}},
        {"per person",
         Abril(In::icTudo, true),
         {"USUARIO 2|||150,00|12,50", "USUARIO 3|||233,33|16,00"}},
        {"per person, a technician", Abril(In::icTudo, true, 2), {"USUARIO 2|||150,00|12,50"}},
        {"per person, services",
         Abril(In::icServicos, true),
         {"USUARIO 2|||50,00|2,50", "USUARIO 3|||33,33|1,00"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Linhas(c.filtro), c.esperado) << c.nome;
    // The per-person sums equal the per-item sums for the same filter.
    for (In i : {In::icTudo, In::icProdutos, In::icServicos}) {
        TConsultaComissaoOSFireDAC c(banco_->Definicao());
        TDadosComissaoOS itens, total;
        c.Consultar(Abril(i), itens);
        c.Consultar(Abril(i, true), total);
        // Summing in Currency rather than double lets the comparison demand exact equality. For
        // both kinds together, each side reaches a base of 383.33.
        Currency a, b, x, y;
        for (const auto& l : itens.Itens) {
            a += C(l.Base);
            b += C(l.Comissao);
        }
        for (const auto& l : total.Itens) {
            x += C(l.Base);
            y += C(l.Comissao);
        }
        EXPECT_EQ(a, x);
        EXPECT_EQ(b, y);
    }
}

TEST_F(ComissaoOSTest, OperatorsTitlesAndRefusals) {
    TConsultaComissaoOSFireDAC c(banco_->Definicao());
    EXPECT_EQ(TituloComissaoOS("01/04/2026", "30/04/2026", In::icProdutos),
              QString::fromUtf8("Período de 01/04/2026 a 30/04/2026. Sobre produtos."));
    EXPECT_EQ(TituloComissaoOS("01/04/2026", "30/04/2026", In::icServicos),
              QString::fromUtf8("Período de 01/04/2026 a 30/04/2026. Sobre serviços."));
    EXPECT_EQ(TituloComissaoOS("01/04/2026", "30/04/2026", In::icTudo),
              QString::fromUtf8("Período de 01/04/2026 a 30/04/2026."));
    TDadosComissaoOS d;
    TFiltroComissaoOS f = Abril();
    // A zero date stops ExecutarConsulta before it calls Consultar. ADD_FAILURE catches the case
    // where nothing is thrown, and an exception of another type passes the catch and fails the
    // test as well.
    f.Inicio = 0;
    try {
        ExecutarConsulta(c, f, d);
        ADD_FAILURE();
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), mensagens_comissao_os::kPeriodo);
    }
    f = Abril();
    // No seeded line belongs to code 999, so the query itself succeeds with no rows and the
    // refusal comes from ExecutarConsulta.
    f.Tecnico = 999;
    try {
        ExecutarConsulta(c, f, d);
        ADD_FAILURE();
    } catch (const framework::EInvalidOpException& e) {
        EXPECT_EQ(e.Mensagem(), mensagens_comissao_os::kNenhuma);
    }
}

}  // namespace
}  // namespace serviceorders
