// The workshop order listing on a real database: the query as a table (period types, each
// situation, customer and mechanic filters, item types alone and together, two mechanics of
// the same name kept apart, full totals), the checks of the filter, both layouts to PDF read
// back with pdftotext (groups, counts, sums taking each order once, the type names, the grand
// total), and the tab's defaults.
#include "serviceorders/reports/ui/frm_listagem_os_mecanica.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/banco_suite_teste.h"
#include "framework/testing/servico_teste.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/ui/editor_data.h"
#include "registrations/registries/ui/editores_registro.h"
#include "serviceorders/workshop/testing/banco_ficha_os_mecanica_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>

namespace serviceorders {
namespace {

namespace msg = mensagens_listagem_os_mecanica;
using T = TTipoItemOSMecanica;
using P = TPeriodoOSMecanica;
using S = TSituacaoOSMecanica;

// Eight orders, of which seven came in during May 2026 and number 8 in April. Five are open, and
// one each is closed, delivered and cancelled. Mechanics 1 and 2 are both called ANA, so a report
// that grouped by name would merge them.
class BancoListagem : public teste::BancoFichaOSMecanica {
public:
    BancoListagem() {
        Exec(
            "update TBEMPRESA set EMP_RAZAOSOCIAL = 'ZE MECANICA LTDA', EMP_ENDERECO = 'AV "
            "BRASIL', EMP_NUMERO = '500', EMP_COMPLEMENTO = 'GALPAO 2'");
        // Open: mechanic 1 (ANA) three orders, mechanic 2 (also ANA) two, five lines each.
        for (int n = 1; n <= 5; ++n) {
            // Entry days run from 3 May (n = 1) to 7 May (n = 5); the pattern with its fixed zero
            // works only while n + 2 has one digit. Order 5 alone has customer 6, and the tests
            // expect it ahead of order 4, which shows that the listing does not simply follow the
            // numbers or the entry dates.
            Ordem(n, "A", n == 5 ? 6 : 5, n <= 3 ? 1 : 2, QStringLiteral("2026-05-0%1").arg(n + 2),
                  {}, {});
            // Each open order totals 165: goods 10 + 20, a service of 30, third parties' goods of
            // 5 and third parties' service of 100. The expected sums below are multiples of these.
            Linha("TB_OSITEM", n, 10, "10");
            Linha("TB_OSITEM", n, 11, "20");
            Linha("TB_OSSERVICO", n, 12, "30");
            Linha("TB_OSITEMTERCEIRO", n, 13, "5");
            Linha("TB_OSSERVICOTERCEIRO", n, 14, "100");
        }
        // Closed, with a single service of 30. That lifts the services of the grand total from 150
        // to 180 and the whole from 825 to 855.
        Ordem(6, "F", 5, 3, "2026-05-02", "2026-05-10 16:45:00", {});
        Linha("TB_OSSERVICO", 6, 12, "30");
        // Has no lines at all, so it counts as an order but adds nothing to the sums, and it drops
        // out as soon as an item type is chosen.
        Ordem(7, "E", 6, 3, "2026-05-08", {}, "2026-05-12 09:00:00");
        Ordem(8, "C", 5, 3, "2026-04-20", {}, {});
    }
    // The entry date comes as a plain day and gets 10:00 added, while closing and delivery bring
    // their own time or are empty.
    void Ordem(int n, const char* situacao, int cliente, int mecanico, const QString& entrada,
               const QString& fechamento, const QString& entrega) {
        // An empty text becomes a null, so an order not yet closed or delivered has no date at all
        // and stays out of the periods that go by that date.
        const auto data = [](const QString& d) { return d.isEmpty() ? QVariant() : QVariant(d); };
        Exec(
            "insert into TB_ORDEMSERVICO (ID_ORDEMSERVICO, FL_SITUACAO, REQUISICAO, ID_CLIENTE, "
            "ID_MECANICO, DT_ENTRADA, DT_CADASTRO, DT_FECHAMENTO, DT_ENTREGA) values (?, ?, 'R', "
            "?, ?, ?, ?, ?, ?)",
            {n, QString::fromLatin1(situacao), cliente, mecanico, entrada + " 10:00:00",
             entrada + " 10:00:00", data(fechamento), data(entrega)});
    }
    // The table name is put into the statement because a table cannot be a bound parameter; the
    // values are bound. With a quantity of 1 the unit value is also the value of the line.
    void Linha(const char* tabela, int ordem, int produto, const char* valor) {
        Exec(QStringLiteral("insert into %1 (ID_ORDEMSERVICO, ID_PRODUTO, ID_UNIDADE, QUANTIDADE, "
                            "VL_UNITARIO) values (?, ?, 'UN', 1, ?)")
                 .arg(QLatin1String(tabela)),
             {ordem, produto, QVariant::fromValue(teste::M(valor))});
    }
};

platform::base::TDateTime Dia(int mes, int dia) {
    return platform::base::DateToTDateTime(QDate(2026, mes, dia));
}

// The starting filter of the tests: the whole of May 2026, everything else at its default. Each
// case changes a fresh copy.
TFiltroListagemOSMecanica Maio() {
    TFiltroListagemOSMecanica f;
    f.Inicio = Dia(5, 1);
    f.Fim = Dia(5, 31);
    return f;
}

// Offers two ways into the listing: Consultar for the bare data and Pdf for the whole path from
// filter to printed text.
class ListagemOSMecanicaTest
    : public framework::teste::TesteComBanco<BancoListagem, framework::ServicoMensagensTest> {
protected:
    static void SetUpTestSuite() {
        // The base has to run first, since it provides the banco_ whose parameters are registered
        // on the next line.
        TesteComBanco::SetUpTestSuite();
        testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco_->Params());
    }
    // Goes straight to the query, past the checks that ExecutarConsulta makes on the filter.
    TDadosListagemOSMecanica Consultar(const TFiltroListagemOSMecanica& f) {
        TConsultaListagemOSMecanicaFireDAC c(banco_->Definicao());
        return c.Consultar(f);
    }
    QString Pdf(const TFiltroListagemOSMecanica& f) {
        TConsultaListagemOSMecanicaFireDAC c(banco_->Definicao());
        TDadosListagemOSMecanica d;
        // Checked query, report built from its data, preparation, PDF and text follow each other
        // here, so an invalid or empty filter raises an error before a layout is touched.
        ExecutarConsulta(c, f, d);
        TdmRelatoriosListagemOSMecanica dm;
        const framework::TRelatorioPtr r = dm.Carregar(d, f.TiposItem);
        const QString arquivo = pasta_.path() + "/listagem.pdf";
        platform::report::ExportPdf(platform::report::PrepareReport(r->Definicao, r->Dados),
                                    arquivo);
        QProcess p;
        p.start("pdftotext", {"-layout", arquivo, "-"});
        p.waitForFinished(60000);
        // Collapsing the blanks also joins the lines, so an expected text can run across several
        // cells with single spaces: "30,00 5,00 30,00 100,00 165,00" is the value part of one
        // order.
        return QString::fromUtf8(p.readAllStandardOutput()).simplified();
    }
    QTemporaryDir pasta_;
};

// Without item types the expected text is just the order numbers. With them each number is
// followed by the types of its lines: "1:800,800" is order 1 with two goods lines. From the cases,
// 800 is goods, 801 services, and 900 and 901 belong to third parties. The situations come as A,
// E, F, which puts delivered order 7 ahead of closed order 6.
TEST_F(ListagemOSMecanicaTest, TheQueryAsATable) {
    struct Caso {
        const char* nome;
        std::function<void(TFiltroListagemOSMecanica&)> ajustar;
        const char* ordens;  // numbers in listing order, each with its item count in detail
    } casos[] = {
        {"entry", [](auto&) {}, "1 2 3 5 4 7 6"},
        {"closing leaves out orders without it", [](auto& f) { f.Periodo = P::pmFechamento; }, "6"},
        {"delivery", [](auto& f) { f.Periodo = P::pmEntrega; }, "7"},
        {"open", [](auto& f) { f.Situacao = S::smAberta; }, "1 2 3 5 4"},
        {"closed", [](auto& f) { f.Situacao = S::smFechada; }, "6"},
        {"delivered", [](auto& f) { f.Situacao = S::smEntregue; }, "7"},
        {"cancelled in April",
         [](auto& f) {
             // Order 8 came in on 20 April, so the period has to move along with the situation.
             f.Situacao = S::smCancelada;
             f.Inicio = Dia(4, 1);
             f.Fim = Dia(4, 30);
         },
         "8"},
        {"customer", [](auto& f) { f.Cliente = 6; }, "5 7"},
        {"mechanic", [](auto& f) { f.Mecanico = 2; }, "5 4"},
        {"services only", [](auto& f) { f.TiposItem = {T::imServico}; },
         "1:801 2:801 3:801 5:801 4:801 6:801"},
        {"goods only", [](auto& f) { f.TiposItem = {T::imMercadoria}; },
         "1:800,800 2:800,800 3:800,800 5:800,800 4:800,800"},
        {"third parties' goods and services",
         [](auto& f) {
             // Two types together add up: an order needs a line of one of them to be listed. Order
             // 6 has just an own service and is missing here.
             f.TiposItem = {T::imMercadoriaTerceiro, T::imServicoTerceiro};
         },
         "1:900,901 2:900,901 3:900,901 5:900,901 4:900,901"},
        {"every type",
         [](auto& f) {
             // Order 6 returns with its one service, while order 7, without lines, stays out even
             // with every type chosen.
             f.TiposItem = {T::imMercadoria, T::imMercadoriaTerceiro, T::imServico,
                            T::imServicoTerceiro};
         },
         "1:800,800,801,900,901 2:800,800,801,900,901 3:800,800,801,900,901 "
         "5:800,800,801,900,901 4:800,800,801,900,901 6:801"},
    };
    for (const Caso& c : casos) {
        TFiltroListagemOSMecanica f = Maio();
        c.ajustar(f);
        const TDadosListagemOSMecanica d = Consultar(f);
        QStringList ordens;
        for (const TOrdemListagemOSMecanica& o : d.Ordens) {
            QString t = QString::number(o.Codigo);
            // The type list is added only when the filter asks for items, in keeping with the two
            // forms of the expected text.
            if (!f.TiposItem.isEmpty()) {
                QStringList tipos;
                for (const TItemListagemOSMecanica& i : o.Itens)
                    tipos << i.Tipo;
                t += QLatin1Char(':') + tipos.join(QLatin1Char(','));
            }
            ordens << t;
            // The totals stay the order's whole totals.
            if (o.Codigo <= 5) {
                // Choosing services alone narrows the lines shown, not the order's value: it is
                // still 165 and not 30.
                EXPECT_EQ(o.TotalOrdem, teste::M("165")) << c.nome;
            }
        }
        EXPECT_EQ(ordens.join(QLatin1Char(' ')), QString::fromLatin1(c.ordens)) << c.nome;
        EXPECT_EQ(d.EmpresaNome, "ZE MECANICA LTDA") << c.nome;
    }
    const TDadosListagemOSMecanica d = Consultar(Maio());
    EXPECT_EQ(d.Ordens[0].MecanicoCodigo, 1);
    // Index 3 is order 5, the first of the second ANA, directly after the three orders of the
    // first.
    EXPECT_EQ(d.Ordens[3].MecanicoCodigo, 2);
    // A missing closing date arrives as zero, which the report later turns into an empty cell.
    EXPECT_EQ(d.Ordens[0].Fechamento, 0);
    EXPECT_EQ(d.Ordens[0].SituacaoDescricao, "Aberta");

    // The checks of the filter.
    TConsultaListagemOSMecanicaFireDAC consulta(banco_->Definicao());
    // Three filters with a wrong period, and one that is valid but finds nothing because mechanic
    // 99 has no orders. ExecutarConsulta raises an error for an empty result as well.
    struct Recusa {
        std::function<void(TFiltroListagemOSMecanica&)> ajustar;
        QString mensagem;
    } recusas[] = {{[](auto& f) { f.Inicio = 0; }, msg::kInformeDatas},
                   {[](auto& f) { f.Fim = 0; }, msg::kInformeDatas},
                   {[](auto& f) { f.Inicio = Dia(6, 1); }, msg::kDataFinal},
                   {[](auto& f) { f.Mecanico = 99; }, msg::kNenhuma}};
    for (const Recusa& r : recusas) {
        TFiltroListagemOSMecanica f = Maio();
        r.ajustar(f);
        TDadosListagemOSMecanica dados;
        try {
            ExecutarConsulta(consulta, f, dados);
            // Reached only when nothing was raised, so a missing refusal fails the test instead of
            // passing unseen.
            ADD_FAILURE() << r.mensagem.toStdString();
        } catch (const platform::base::EErro& e) {
            EXPECT_EQ(e.Mensagem(), r.mensagem);
        }
    }
}

// The sums follow from the 165 of each open order: three make 495 for mechanic 1, two make 330 for
// mechanic 2, together 825. Order 6 adds 30 and order 7 nothing, so the synthetic report ends at
// 855 for seven orders.
TEST_F(ListagemOSMecanicaTest, BothLayoutsToPdf) {
    const QString s = Pdf(Maio());
    for (const char* esperado :
         {"ZE MECANICA LTDA", "AV BRASIL 500 GALPAO 2", "Relatório de Ordens de Serviço Sintético",
          "Situação: Aberta", "Mecânico: 001 - ANA", "Mecânico: 002 - ANA", "Vl.Merc.Terc.",
          "03/05/2026", "000005 - CLIENTE LIVRE", "30,00 5,00 30,00 100,00 165,00",
          "3 ordens de serviço TOTAIS PARA: 001 ANA 90,00 15,00 90,00 300,00 495,00",
          "2 ordens de serviço TOTAIS PARA: 002 ANA 60,00 10,00 60,00 200,00 330,00",
          "5 ordens de serviço TOTAIS PARA: Aberta 150,00 25,00 150,00 500,00 825,00",
          "Situação: Fechada", "Situação: Entregue",
          "7 ordens de serviço TOTAL GERAL DO RELATÓRIO: 150,00 25,00 180,00 500,00 855,00",
          "Listagem de OS mecânicas", "Página 1 de"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(esperado))) << esperado << "\n" << s.toStdString();

    // The same totals must come out with the items printed. Each order has five lines here, so
    // sums taken by line would give five times the 495.
    TFiltroListagemOSMecanica f = Maio();
    f.TiposItem = {T::imMercadoria, T::imMercadoriaTerceiro, T::imServico, T::imServicoTerceiro};
    const QString a = Pdf(f);
    for (const char* esperado :
         {"Relatório de Ordens de Serviço Analítico", "MERCADORIAS", "SERVIÇOS",
          "MERCADORIAS DE TERCEIROS", "SERVIÇOS DE TERCEIROS", "PASTILHA DIANTEIRA 1,00 UN 10,00",
          "RETIFICA DE TERCEIRO 1,00 UN 100,00",
          "3 ordens de serviço TOTAIS PARA: 001 ANA 90,00 15,00 90,00 300,00 495,00",
          "5 ordens de serviço TOTAIS PARA: Aberta 150,00 25,00 150,00 500,00 825,00"})
        EXPECT_TRUE(a.contains(QString::fromUtf8(esperado))) << esperado << "\n" << a.toStdString();
    // The grand total belongs to the synthetic layout alone.
    EXPECT_FALSE(a.contains(QString::fromUtf8("TOTAL GERAL DO RELATÓRIO")));
}

// Checks the first state of the tab, how its editors become a filter, and the warning for a
// missing date.
TEST_F(ListagemOSMecanicaTest, TheTab) {
    TfrmListagemOSMecanica aba(nullptr, banco_->Definicao());
    aba.resize(1366, 768);
    aba.show();
    EXPECT_TRUE(aba.windowTitle().startsWith(QString::fromUtf8("Listagem de OS mecânicas")));
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(aba.edDataIni->Data(), QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(aba.edDataFim->Data(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    EXPECT_EQ(aba.edtPeriodo->checkedId(), 0);
    EXPECT_EQ(aba.edtSituacao->checkedId(), 0);
    for (QCheckBox* c :
         {aba.ckMercadoria, aba.ckMercadoriaTerceiro, aba.ckServico, aba.ckServicoTerceiro})
        EXPECT_FALSE(c->isChecked());
    // The first entry and three mechanics: the two called ANA keep an entry each, told apart by
    // the code in the item data.
    ASSERT_EQ(aba.cbMecanico->count(), 4);
    EXPECT_EQ(aba.cbMecanico->itemText(1), "ANA");
    EXPECT_EQ(aba.cbMecanico->itemData(2).toInt(), 2);
    aba.cbMecanico->setCurrentIndex(3);
    aba.cbMecanico->setFocus();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The event is handled before the call returns, so the next line already sees the effect:
    // Escape takes the choice back to the first entry.
    QApplication::sendEvent(aba.cbMecanico, &esc);
    EXPECT_EQ(aba.cbMecanico->currentIndex(), 0);
    aba.ckServico->setChecked(true);
    aba.cbCliente->Selecionar(6);
    const TFiltroListagemOSMecanica f = aba.Filtro();
    EXPECT_EQ(f.TiposItem, TTiposItemOSMecanica({T::imServico}));
    EXPECT_EQ(f.Cliente, 6);
    // The mechanic cleared by Escape reaches the filter as 0, which means no restriction.
    EXPECT_EQ(f.Mecanico, 0);
    // The dates' messages reach the user as the warning "Relatório".
    aba.edDataIni->Limpar();
    aba.GerarClick();
    // Stops the test here if no dialog came, since the lines below read the last one from the
    // list.
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, QString::fromUtf8("Relatório"));
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem, msg::kInformeDatas);
}

}  // namespace
}  // namespace serviceorders
