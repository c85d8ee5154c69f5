// The travel query and the report pick lists on the embedded database: every period, the
// filters, each ordering, open legs and the refusals.
#include "serviceorders/reports/store/consulta_deslocamentos_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/banco_suite_teste.h"
#include "serviceorders/general/testing/banco_os_geral_teste.h"

#include <gtest/gtest.h>

namespace serviceorders {
namespace {

using platform::base::DateToTDateTime;
using O = TOrdenacaoDeslocamentos;
using P = TPeriodoDeslocamentos;
namespace m = mensagens_deslocamentos;

// Fills the suite's database once with two orders and four legs. The tests only read it, so they
// do not depend on the order they run in.
class DeslocamentosTest : public framework::teste::TesteComBanco<teste::BancoOSGeral> {
protected:
    static void SetUpTestSuite() {
        // The base set-up has to come first, as banco_ is dereferenced right after it.
        TesteComBanco::SetUpTestSuite();
        auto& b = *banco_;
        // User 3 becomes the one flagged technician that PickLists looks for.
        b.Exec("update TBUSUARIO set USU_TIPO = 'T' where USU_IDUSUARIO = 3");
        b.Exec("insert into TBTRANSPORTADORA (TRA_IDTRANSPORTADORA) values (1)");
        // BBB2222 goes in before AAA1111, so a list starting with AAA1111 shows the ordering of
        // the query and not that of insertion.
        b.Exec(
            "insert into TBTRANSPCARRO (TCAR_PLACA, TCAR_IDTRANSPORTADORA, TCAR_DESCRICAO) "
            "values ('BBB2222', 1, 'KOMBI')");
        b.Exec(
            "insert into TBTRANSPCARRO (TCAR_PLACA, TCAR_IDTRANSPORTADORA, TCAR_DESCRICAO) "
            "values ('AAA1111', 1, 'FIORINO')");
        // Matching on the key makes this work whether or not company 1 already exists.
        b.Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, "
            "'EMPRESA') matching (EMP_IDEMPRESA)");
        // Order 1: customer 6, technician 3, registered 05/04, closed 20/04, object delivered
        // 25/04. Order 2: customer 5, no technician, registered 10/04.
        b.Exec(
            "insert into TB_OSGERAL (ID_OSGERAL, ID_CLIENTE, ID_USUARIO, ID_TECNICO, "
            "SITUACAO, APRAZO, DT_CADASTRO, DT_ENTRADA, DT_FECHAMENTO) values (1, 6, 2, 3, "
            "'F', 'N', '2026-04-05 10:00', '2026-04-05 10:00', '2026-04-20 18:00')");
        b.Exec(
            "insert into TB_OSGERAL (ID_OSGERAL, ID_CLIENTE, ID_USUARIO, SITUACAO, APRAZO, "
            "DT_CADASTRO, DT_ENTRADA) values (2, 5, 2, 'A', 'N', '2026-04-10 23:59', "
            "'2026-04-10 23:59')");
        b.Exec(
            "insert into TB_OSGERAL_OBJETO (ID_OSGERAL, ID_CLIENTE_OBJETO, PROBLEMA, "
            "DT_ENTREGA) values (1, 1, 'X', '2026-04-25 17:00')");
        // The second object has no delivery date; the delivery filter must still find the order
        // through the first one.
        b.Exec(
            "insert into TB_OSGERAL_OBJETO (ID_OSGERAL, ID_CLIENTE_OBJETO, PROBLEMA) values "
            "(1, 2, 'Y')");
        const struct {
            int ordem;
            const char *inicio, *fim, *placa;
            int kmInicio, kmFim;
        } legs[] = {
            {1, "2026-04-06 08:00", "2026-04-06 11:30", "BBB2222", 100, 140},
            {1, "2026-04-07 08:00", nullptr, "AAA1111", 140, 0},  // open
            {2, "2026-04-11 09:00", "2026-04-11 10:00", "AAA1111", 10, 25},
            {2, "2026-04-12 09:00", "2026-04-12 10:00", "ZZZ9999", 1, 2},  // unregistered
        };
        // A null end is bound as an invalid QVariant, which gives the open leg a null DT_FIM while
        // its end reading is a stored 0.
        for (const auto& l : legs)
            b.Exec(
                "insert into TB_OSGERAL_DESLOCAMENTO (ID_OSGERAL, DT_INICIO, DT_FIM, "
                "KM_INICIO, KM_FIM, CAR_PLACA) values (?, ?, ?, ?, ?, ?)",
                {l.ordem, QString::fromLatin1(l.inicio),
                 l.fim ? QVariant(QString::fromLatin1(l.fim)) : QVariant(), l.kmInicio, l.kmFim,
                 QString::fromLatin1(l.placa)});
    }
    // Month first, then day: D(4, 10) is 10/04/2026.
    static TDateTime D(int mes, int dia) { return DateToTDateTime(QDate(2026, mes, dia)); }
    // Calls Consultar directly, without the checks of ExecutarConsulta, and turns each leg into
    // "plate dd/MM hh:mm hours" so that content and sequence are compared in one step.
    QStringList Legs(const TFiltroDeslocamentos& f) {
        TConsultaDeslocamentosFireDAC c(banco_->Definicao());
        TDadosDeslocamentos d;
        c.Consultar(f, d);
        QStringList r;
        for (const auto& i : d.Itens)
            r << QStringLiteral("%1 %2 %3")
                     .arg(i.Placa, i.Entrada.toDateTime().toString(QStringLiteral("dd/MM hh:mm")))
                     .arg(i.Horas);
        return r;
    }
};

TEST_F(DeslocamentosTest, FiltersPeriodsAndOrderings) {
    // Starts from a default filter and changes only what the case is about.
    const auto filtro = [](auto ajustar) {
        TFiltroDeslocamentos f;
        ajustar(f);
        return f;
    };
    // The hours are whole: 08:00 to 11:30 gives 3, and the open leg gives 0. The leg of the
    // unregistered plate has no text here because no case may return it.
    const QString l1 = "BBB2222 06/04 08:00 3", l2 = "AAA1111 07/04 08:00 0",
                  l3 = "AAA1111 11/04 09:00 1";
    // By customer, the leg of customer 5 (l3) precedes those of customer 6. By vehicle, both
    // AAA1111 legs come first, by start (07/04, then 11/04), and BBB2222 follows.
    const struct {
        const char* nome;
        TFiltroDeslocamentos filtro;
        QStringList esperado;
    } casos[] = {
        {"no dates: every period; by customer then start", {}, {l3, l1, l2}},
        {"by vehicle", filtro([](auto& f) { f.Ordenacao = O::odVeiculo; }), {l2, l3, l1}},
        {"by technician (none first)",
         filtro([](auto& f) { f.Ordenacao = O::odTecnico; }),
         {l3, l1, l2}},
        {"customer", filtro([](auto& f) { f.Cliente = 6; }), {l1, l2}},
        {"vehicle", filtro([](auto& f) { f.Placa = QStringLiteral("AAA1111"); }), {l3, l2}},
        {"technician leaves out the order without one",
         filtro([](auto& f) { f.Tecnico = 3; }),
         {l1, l2}},
        {"registration 10/04..10/04 (23:59 inside)",
         filtro([&](auto& f) { f.Inicio = f.Fim = D(4, 10); }),
         {l3}},
        {"closing 20/04",
         filtro([&](auto& f) {
             // Order 1 closed at 18:00 on 20/04, which the date cast brings inside a one-day
             // period. Order 2 has no closing date, and a null matches no range.
             f.Periodo = P::pdFechamento;
             f.Inicio = f.Fim = D(4, 20);
         }),
         {l1, l2}},
        {"delivery of any object 25/04",
         filtro([&](auto& f) {
             // The delivery at 17:00 on 25/04 falls on the first day of the range. The condition
             // is an EXISTS, so having two objects does not double the legs.
             f.Periodo = P::pdEntrega;
             f.Inicio = D(4, 25);
             f.Fim = D(4, 30);
         }),
         {l1, l2}},
        {"delivery outside",
         filtro([&](auto& f) {
             // Ends one day before the only delivery, so nothing is left.
             f.Periodo = P::pdEntrega;
             f.Inicio = f.Fim = D(4, 24);
         }),
         {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Legs(c.filtro), c.esperado) << c.nome;
}

// Goes through ExecutarConsulta, where a refused filter or an empty result surfaces as an
// exception.
TEST_F(DeslocamentosTest, LegValuesAndRefusals) {
    TConsultaDeslocamentosFireDAC c(banco_->Definicao());
    TDadosDeslocamentos d;
    TFiltroDeslocamentos f;
    f.Cliente = 6;
    ExecutarConsulta(c, f, d);
    EXPECT_EQ(d.Empresa, "EMPRESA");
    // Both legs belong to one customer, so the start decides: index 0 is the closed leg of 06/04
    // and index 1 the open one of 07/04. The assertion stops the test before a missing item is
    // indexed.
    ASSERT_EQ(d.Itens.size(), 2);
    // 140 - 100.
    EXPECT_EQ(d.Itens[0].Distancia, 40);
    EXPECT_EQ(d.Itens[0].Tecnico, "USUARIO 3");
    EXPECT_EQ(d.Itens[0].RazaoSocial, "CLIENTE BLOQUEADO");
    EXPECT_EQ(d.Itens[1].Horas, 0) << "an open leg";
    // Plain subtraction would give 0 - 140 = -140.
    EXPECT_EQ(d.Itens[1].Distancia, 0) << "an open leg, not minus its start reading";
    EXPECT_TRUE(d.Itens[1].Fim.isNull());
    EXPECT_EQ(d.Itens[1].KmFinal.toInt(), 0);
    f.Cliente = 5;
    ExecutarConsulta(c, f, d);
    // Order 2 has two legs, but the one with plate ZZZ9999 is dropped by the vehicle join.
    ASSERT_EQ(d.Itens.size(), 1);
    EXPECT_EQ(d.Itens[0].Tecnico, "") << "no technician";

    // A start without an end, an end without a start, and an end before the start. Leaving out
    // both dates is accepted, as the queries above show.
    const struct {
        TDateTime inicio, fim;
        QString mensagem;
    } recusas[] = {{D(4, 1), 0, m::kInformeDuasDatas},
                   {0, D(4, 1), m::kInformeDuasDatas},
                   {D(4, 2), D(4, 1), m::kDataFinalAnterior}};
    for (const auto& r : recusas) {
        TFiltroDeslocamentos g;
        g.Inicio = r.inicio;
        g.Fim = r.fim;
        // ADD_FAILURE is reached only when nothing was thrown; an exception of another type is not
        // caught here and fails the test as well.
        try {
            ExecutarConsulta(c, g, d);
            ADD_FAILURE();
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), r.mensagem);
        }
    }
    // The filter itself is valid, but no order has customer 999, so the refusal comes from the
    // empty result.
    TFiltroDeslocamentos nada;
    nada.Cliente = 999;
    try {
        ExecutarConsulta(c, nada, d);
        ADD_FAILURE();
    } catch (const framework::EInvalidOpException& e) {
        EXPECT_EQ(e.Mensagem(), m::kNenhumDeslocamento);
    }
}

TEST_F(DeslocamentosTest, PickLists) {
    TConsultaDeslocamentosFireDAC c(banco_->Definicao());
    const QList<TPessoaDeslocamento> clientes = c.ListarClientes();
    ASSERT_GE(clientes.size(), 2);
    EXPECT_EQ(clientes[0].Nome, "CLIENTE BLOQUEADO");
    EXPECT_FALSE(clientes[0].Tecnico);
    const QList<TPessoaDeslocamento> usuarios = c.ListarTecnicos();
    int tecnicos = 0;
    // Adds up the codes of the flagged users instead of counting them, so the result also tells
    // who is flagged: user 3 alone gives 3.
    for (const auto& u : usuarios)
        tecnicos += u.Tecnico ? u.Codigo : 0;
    EXPECT_EQ(tecnicos, 3) << "every user listed, only user 3 flagged";
    EXPECT_GE(usuarios.size(), 2);
    const QList<TVeiculoDeslocamento> veiculos = c.ListarVeiculos();
    // Only the two registered vehicles are listed; ZZZ9999 exists on a leg but not in
    // TBTRANSPCARRO.
    ASSERT_EQ(veiculos.size(), 2);
    EXPECT_EQ(veiculos[0].Placa, "AAA1111");
    EXPECT_EQ(veiculos[0].Descricao, "AAA1111 - FIORINO");
}

}  // namespace
}  // namespace serviceorders
