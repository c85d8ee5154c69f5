// The listing, items and objects report queries on the embedded database: every filter as a
// table over orders in each situation, and the refusals.
#include "serviceorders/reports/store/consulta_relatorios_os_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/banco_suite_teste.h"
#include "serviceorders/general/testing/banco_os_geral_teste.h"

#include <gtest/gtest.h>

namespace serviceorders {
namespace {

using platform::base::DateToTDateTime;
using S = TSituacaoListagemOS;
using Pg = TPagamentoListagemOS;
namespace m = mensagens_relatorios_os;

// Fills the database once for the whole suite; the tests only read it, so they can share the rows
// and run in any order.
class RelatoriosOSTest : public framework::teste::TesteComBanco<teste::BancoOSGeral> {
protected:
    // The base set-up must come first, since banco_ is dereferenced right after it. The rows below
    // lean on customers 5 and 6, users 2 and 3 and client objects 1 and 2, which are not inserted
    // here.
    static void SetUpTestSuite() {
        TesteComBanco::SetUpTestSuite();
        auto& b = *banco_;
        b.Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, "
            "'EMPRESA') matching (EMP_IDEMPRESA)");
        // BUCHA has the lower id but sorts after ARRUELA, so a result ordered by id instead of
        // description would show.
        b.Exec("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (100, 'BUCHA')");
        b.Exec("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (101, 'ARRUELA')");
        b.Exec("update TB_CLIENTE_OBJETO set IDENTIFICADOR = 'ID-2' where ID_CLIENTE_OBJETO = 2");
        // Orders 1 to 4 fall in April with a different situation each; order 5 belongs to May and
        // must stay out of the April results. Order 4 is delivered yet has a closing date, while
        // 1, 3 and 5 have none, which separates the closing period from the situation.
        const struct {
            int id, cliente, atendente, tecnico;
            const char *situacao, *aprazo, *entrada, *cadastro, *fechamento;
        } ordens[] = {
            {1, 5, 2, 3, "A", "N", "2026-04-02 10:00", "2026-04-01 10:00", nullptr},
            {2, 5, 3, 3, "F", "S", "2026-04-03 23:59", "2026-04-03 08:00", "2026-04-10 18:00"},
            {3, 6, 2, 2, "C", "N", "2026-04-04 09:00", "2026-04-04 09:00", nullptr},
            {4, 6, 3, 2, "E", "N", "2026-04-05 09:00", "2026-04-05 09:00", "2026-04-06 09:00"},
            {5, 5, 2, 3, "A", "N", "2026-05-02 10:00", "2026-05-02 10:00", nullptr},
        };
        // A nullptr closing date is bound as a null QVariant, so the column is NULL rather than
        // holding text.
        for (const auto& o : ordens)
            b.Exec(
                "insert into TB_OSGERAL (ID_OSGERAL, ID_CLIENTE, ID_USUARIO, ID_TECNICO, "
                "SITUACAO, APRAZO, DT_ENTRADA, DT_CADASTRO, DT_FECHAMENTO) values (?, ?, ?, "
                "?, ?, ?, ?, ?, ?)",
                {o.id, o.cliente, o.atendente, o.tecnico, QString::fromLatin1(o.situacao),
                 QString::fromLatin1(o.aprazo), QString::fromLatin1(o.entrada),
                 QString::fromLatin1(o.cadastro),
                 o.fechamento ? QVariant(QString::fromLatin1(o.fechamento)) : QVariant()});
        b.Exec(
            "insert into TB_OSGERAL_ITEM (ID_OSGERAL, ID_PRODUTO, ID_UNIDADE, QUANTIDADE, "
            "VL_UNITARIO, VL_TOTAL) values (1, 100, 'UN', 2, 5, 10)");
        // Product 101 is a service line here and a product line in order 2 below, so a filter on
        // the product alone must find both and the type must split them.
        b.Exec(
            "insert into TB_OSGERAL_SERVICO (ID_OSGERAL, ID_PRODUTO, ID_UNIDADE, QUANTIDADE, "
            "VL_UNITARIO, VL_TOTAL) values (1, 101, 'UN', 1, 7.5, 7.5)");
        b.Exec(
            "insert into TB_OSGERAL_ITEM (ID_OSGERAL, ID_PRODUTO, ID_UNIDADE, QUANTIDADE, "
            "VL_UNITARIO, VL_TOTAL) values (2, 101, 'UN', 3, 1, 3)");
        // Object 2 is delivered on 20 April; the row after it sets no delivery date, which the
        // delivery period has to leave out.
        b.Exec(
            "insert into TB_OSGERAL_OBJETO (ID_OSGERAL, ID_CLIENTE_OBJETO, PROBLEMA, "
            "DT_ENTREGA) values (1, 2, 'RISCO', '2026-04-20 10:00')");
        b.Exec(
            "insert into TB_OSGERAL_OBJETO (ID_OSGERAL, ID_CLIENTE_OBJETO, PROBLEMA) values "
            "(2, 1, 'TELA')");
    }
    // Sets just the dates. The other fields keep their defaults, which the first listing case
    // takes as the entry date and no restriction.
    static TFiltroListagemOS Abril() {
        TFiltroListagemOS f;
        f.Inicio = DateToTDateTime(QDate(2026, 4, 1));
        f.Fim = DateToTDateTime(QDate(2026, 4, 30));
        return f;
    }
    // Works on its own copy of f, so a case can adjust a filter inside the table. F has to be
    // given at the call, because it can't be deduced from a lambda passed as std::function.
    template <class F>
    static F Com(F f, const std::function<void(F&)>& ajustar) {
        ajustar(f);
        return f;
    }
    // Joins the order numbers in row order, so one comparison checks both filter and sorting. It
    // calls Consultar directly; ExecutarConsulta would throw on an empty result.
    QString Listagem(const TFiltroListagemOS& f) {
        TConsultaListagemOSFireDAC c(banco_->Definicao());
        TDadosListagemOS d;
        c.Consultar(f, d);
        QStringList r;
        for (const auto& i : d.Itens)
            r << QString::number(i.Ordem);
        return r.join(',');
    }
};

TEST_F(RelatoriosOSTest, ListingFilters) {
    using F = TFiltroListagemOS;
    // Customer 6 sorts before customer 5, hence 3,4 ahead of 1,2 in the first case; within a
    // customer the order number decides. For the same reason attendant 3, with orders 2 and 4,
    // gives 4,2.
    const struct {
        const char* nome;
        F filtro;
        const char* esperado;
    } casos[] = {
        {"entry in April, every situation (delivered too), by customer name", Abril(), "3,4,1,2"},
        {"open", Com<F>(Abril(), [](F& f) { f.Situacao = S::soAbertas; }), "1"},
        {"closed", Com<F>(Abril(), [](F& f) { f.Situacao = S::soFechadas; }), "2"},
        {"cancelled", Com<F>(Abril(), [](F& f) { f.Situacao = S::soCanceladas; }), "3"},
        {"on credit", Com<F>(Abril(), [](F& f) { f.Pagamento = Pg::pgAPrazo; }), "2"},
        {"on the spot", Com<F>(Abril(), [](F& f) { f.Pagamento = Pg::pgAVista; }), "3,4,1"},
        {"customer", Com<F>(Abril(), [](F& f) { f.Cliente = 6; }), "3,4"},
        {"attendant", Com<F>(Abril(), [](F& f) { f.Atendente = 3; }), "4,2"},
        {"technician", Com<F>(Abril(), [](F& f) { f.Tecnico = 3; }), "1,2"},
        {"closing date: only orders closed", Com<F>(Abril(), [](F& f) { f.Periodo = 2; }), "4,2"},
        {"registration on the 3rd only",
         Com<F>(Abril(),
                [](F& f) {
                    // Start and end are the same day. Order 2 was registered at 08:00 on the 3rd
                    // and still matches, because the SQL casts the column to a date.
                    f.Periodo = 1;
                    f.Inicio = f.Fim = DateToTDateTime(QDate(2026, 4, 3));
                }),
         "2"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Listagem(c.filtro), QString::fromLatin1(c.esperado)) << c.nome;
    TConsultaListagemOSFireDAC c(banco_->Definicao());
    TDadosListagemOS d;
    // Customer 5 also has order 5, but its May entry leaves orders 1 and 2, with order 1 first.
    ExecutarConsulta(c, Com<F>(Abril(), [](F& f) { f.Cliente = 5; }), d);
    EXPECT_EQ(d.Empresa.RazaoSocial, "EMPRESA");
    // Stops the test on a wrong size, so the indexes below stay within the list.
    ASSERT_EQ(d.Itens.size(), 2);
    EXPECT_EQ(d.Itens[0].ValorProdutos, teste::M("10"));
    EXPECT_EQ(d.Itens[0].ValorServicos, teste::M("7.5"));
    EXPECT_EQ(d.Itens[0].Situacao, "Aberto");
    EXPECT_EQ(d.Itens[0].Atendente, "USUARIO 2");
    EXPECT_TRUE(d.Itens[0].Fechamento.isNull());
}

TEST_F(RelatoriosOSTest, ItemsAndObjects) {
    TConsultaItensOSFireDAC itens(banco_->Definicao());
    const auto linhas = [&](const TFiltroItensOS& f) {
        TDadosItensOS d;
        itens.Consultar(f, d);
        QStringList r;
        for (const auto& i : d.Itens)
            r << QStringLiteral("%1:%2").arg(i.Ordem).arg(i.Produto);
        return r.join(',');
    };
    TFiltroItensOS f;
    // Assigns the base part alone; type and product keep the values they had in f.
    static_cast<TFiltroListagemOS&>(f) = Abril();
    EXPECT_EQ(linhas(f), "1:101,2:101,1:100") << "by product description";
    f.Produto = 101;
    EXPECT_EQ(linhas(f), "1:101,2:101") << "a product matched in both kinds";
    f.Tipo = TTipoItensOS::tiProdutos;
    EXPECT_EQ(linhas(f), "2:101");
    f.Tipo = TTipoItensOS::tiServicos;
    EXPECT_EQ(linhas(f), "1:101");
    // f is reused, so type and product are cleared before the closing period is tried; a type
    // still set to services would hide the product line of order 2.
    f.Tipo = TTipoItensOS::tiTodos;
    f.Produto = 0;
    f.Periodo = 2;
    f.Situacao = S::soFechadas;
    EXPECT_EQ(linhas(f), "2:101") << "the closing period with closed orders";
    TDadosItensOS d;
    // Starts afresh to drop the closing period and the situation set above.
    f = TFiltroItensOS();
    static_cast<TFiltroListagemOS&>(f) = Abril();
    f.Cliente = 5;
    ExecutarConsulta(itens, f, d);
    ASSERT_EQ(d.Itens.size(), 3);
    EXPECT_EQ(d.Itens[0].Situacao, "ABERTA");
    EXPECT_EQ(d.Itens[0].Pagamento, "A VISTA");
    EXPECT_EQ(d.Itens[1].Pagamento, "A PRAZO");
    // value(0) gives a default item when the list is empty, so the check fails instead of reading
    // past the end.
    EXPECT_EQ(itens.ListarProdutos().value(0).Descricao, "ARRUELA");

    TConsultaObjetosOSFireDAC objetos(banco_->Definicao());
    const auto obj = [&](const TFiltroObjetosOS& g) {
        TDadosObjetosOS o;
        objetos.Consultar(g, o);
        QStringList r;
        for (const auto& i : o.Itens)
            r << QStringLiteral("%1:%2").arg(i.Ordem).arg(i.Codigo);
        return r.join(',');
    };
    TFiltroObjetosOS g = Abril();
    g.Periodo = 0;  // registration
    EXPECT_EQ(obj(g), "2:1,1:2") << "by description";
    g.Periodo = 2;  // the object's own delivery
    EXPECT_EQ(obj(g), "1:2");
    // One day after the delivery on the 20th, so nothing may come back.
    g.Inicio = g.Fim = DateToTDateTime(QDate(2026, 4, 21));
    EXPECT_EQ(obj(g), "");
    g = Abril();
    g.Periodo = 1;  // closing
    // Order 1 has no closing date, so its object 2 drops out and object 1 of order 2 is left.
    EXPECT_EQ(obj(g), "2:1");
    TDadosObjetosOS o;
    g.Periodo = 0;
    ExecutarConsulta(objetos, g, o);
    // Index 1 is object 2 of order 1, the second by description.
    EXPECT_EQ(o.Itens[1].Identificador, "ID-2");
    EXPECT_EQ(o.Itens[1].Problema, "RISCO");
}

TEST_F(RelatoriosOSTest, RefusalsAndEmptyResults) {
    TConsultaListagemOSFireDAC l(banco_->Definicao());
    TConsultaItensOSFireDAC i(banco_->Definicao());
    TConsultaObjetosOSFireDAC o(banco_->Definicao());
    TDadosListagemOS dl;
    TDadosItensOS di;
    TDadosObjetosOS dobj;
    // Returns the message of an EErro, or an empty string when f throws nothing, so a refusal that
    // doesn't happen shows as a mismatch. Other exception types pass through.
    const auto erro = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const platform::base::EErro& e) {
            return e.Mensagem();
        }
        return QString();
    };
    TFiltroListagemOS sem = Abril();
    // A start of 0 counts as not filled in and is refused with the period message.
    sem.Inicio = 0;
    EXPECT_EQ(erro([&] { ExecutarConsulta(l, sem, dl); }), m::kPeriodo);
    TFiltroListagemOS inverso = Abril();
    std::swap(inverso.Inicio, inverso.Fim);
    EXPECT_EQ(erro([&] { ExecutarConsulta(l, inverso, dl); }), m::kDataFinalAnterior);
    TFiltroListagemOS nada = Abril();
    // No order belongs to customer 999, so one filter brings out the separate empty-result message
    // of each of the three reports.
    nada.Cliente = 999;
    EXPECT_EQ(erro([&] { ExecutarConsulta(l, nada, dl); }), m::kNenhumaOrdem);
    TFiltroItensOS ni;
    static_cast<TFiltroListagemOS&>(ni) = nada;
    EXPECT_EQ(erro([&] { ExecutarConsulta(i, ni, di); }), m::kNenhumItem);
    EXPECT_EQ(erro([&] { ExecutarConsulta(o, nada, dobj); }), m::kNenhumObjeto);
}

}  // namespace
}  // namespace serviceorders
