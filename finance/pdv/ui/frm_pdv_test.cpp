// The point-of-sale windows offscreen on a real database: "Vendas do PDV" with the whole end
// day, cancelled coupons in red, the model and document texts, the items and accumulated
// pages; the NFC-e list; "Caixa PDV" with its terminals, the summary of entries only, the
// print right and the reuse of the till-check tab.
#include "finance/pdv/ui/frm_caixa_pdv.h"
#include "finance/pdv/ui/frm_venda_pdv.h"

#include "finance/reports/ui/frm_rel_caixa.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/core/embaralhar_senha.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace finance {
namespace {

using framework::TPermissoesCadastroSimples;
using platform::base::Currency;

// Gives each test its own database, a logged-in user, two payment methods and a message displayer
// that records dialogs instead of showing them. The insert helpers derive most columns from the
// id, so expected texts can be worked out from the test data.
class PdvJanelaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp at once and leaves banco null, which TearDown uses to tell
        // that there is nothing to undo.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
        const int usuario = banco->InserirUsuario(QStringLiteral("CAIXA1"), QStringLiteral("x"),
                                                  QStringLiteral("M"));
        framework::CriarUsuarioSessao();
        // Keeps the layout file in the fixture's temporary folder, so a layout saved elsewhere
        // cannot change the columns the tests read by position.
        framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        framework::IniciarUsuarioSessao(usuario);
        // Methods 50 and 51 are the ones the payments and till movements of the tests refer to.
        banco->Exec(
            "insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO) values (50, "
            "'DINHEIRO')");
        banco->Exec(
            "insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO) values (51, 'PIX')");
    }
    void TearDown() override {
        if (!banco)
            return;
        // The main window and its tabs go first, while the session and the message displayer still
        // exist.
        principal.reset();
        // A failure to end the session is swallowed so that the displayer and the environment
        // variable are still reset for the next test.
        try {
            framework::EncerrarUsuarioSessao();
        } catch (...) {
        }
        framework::TMensagemControl::DefinirExibidor(nullptr);
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
    }
    // Each coupon belongs to terminal 2 and takes its numbers from the id: 11 gives coupon number
    // 110, document number 1100 and key CHAVE11. A null modelo stands for a coupon without a
    // document model.
    void Cupom(int id, const QDateTime& emissao, const char* total, const char* cancelado,
               QVariant modelo, const char* cnpj = "") {
        banco->Exec(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, CUF_CANCELADO, "
            "CUF_DTEMISSAO, CUF_VLRTOTAL, DFE_MODELO, DFE_SERIE, DFE_NUMERO, DFE_CHAVE) values "
            "(?, 2, ?, ?, ?, ?, ?, 1, ?, ?)",
            {id, id * 10, QString::fromLatin1(cancelado), emissao, QString::fromLatin1(total),
             modelo, id * 100, QStringLiteral("CHAVE%1").arg(id)});
        // The default is an empty string, not a null pointer, so reading its first character is
        // valid. Only a given document creates a client, with the same id as the coupon, and links
        // it.
        if (*cnpj) {
            banco->Exec(
                "update or insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF) "
                "values (?, ?, ?) matching (CLI_IDCLIENTE)",
                {id, QStringLiteral("CLIENTE %1").arg(id), QString::fromLatin1(cnpj)});
            banco->Exec("update TBCUPOMFISCAL set CUF_IDCLIENTE = ? where CUF_IDCPFISCAL = ?",
                        {id, id});
        }
    }
    // The quantity is fixed at 1, so the same amount serves as unit price and total.
    void Item(int cupom, int item, int produto, const char* total, const char* cancelado = "N") {
        banco->Exec(
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, CFI_CANCELADO) values (?, ?, ?, 1, ?, "
            "?, ?)",
            {cupom, item, produto, QString::fromLatin1(total), QString::fromLatin1(total),
             QString::fromLatin1(cancelado)});
    }
    // valor is what the customer handed over and troco the change; 15 with change 5 counts as 10
    // in the accumulations.
    void Pagamento(int cupom, int item, int finalizadora, const char* valor, const char* troco) {
        banco->Exec(
            "insert into TBCUPOMFISCALFINALIZADORA (CFF_IDCPFISCAL, CFF_ITEM, CFF_IDFINALIZADORA, "
            "CFF_VALOR, CFF_TROCO) values (?, ?, ?, ?, ?)",
            {cupom, item, finalizadora, QString::fromLatin1(valor), QString::fromLatin1(troco)});
    }
    void Produto(int codigo, const char* descricao) {
        banco->Exec("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (?, ?)",
                    {codigo, QString::fromLatin1(descricao)});
    }
    template <class J>
    std::unique_ptr<J> Abrir(bool exportar = true) {
        std::unique_ptr<J> j(
            J::template AbrirJanela<J>(nullptr, TPermissoesCadastroSimples::Todas(), exportar));
        // The unique_ptr owns the window, so Qt must not delete it on close as well.
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        return j;
    }
    // Collects the displayed texts from top to bottom, so the comparisons cover both formatting
    // and row order.
    static QStringList Coluna(platform::ui::TGradeDados& g, int coluna) {
        QStringList r;
        auto* m = g.Modelo();
        for (int i = 0; i < m->rowCount(); ++i)
            r << m->index(i, coluna).data().toString();
        return r;
    }
    QTemporaryDir pasta;
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    std::unique_ptr<framework::TfrmPrincipalAbas> principal;
};

// The default period runs from 29 days ago to today. Coupons 1 and 5 sit just outside it, one a
// minute before its first day and the other at midnight after its last; 2, 3 and 4 lie inside.
TEST_F(PdvJanelaTest, SalesOfThePeriodItemsAndAccumulations) {
    const QDate hoje = QDate::currentDate();
    Produto(900, "ARROZ");
    Produto(901, "FEIJAO");
    Cupom(1, QDateTime(hoje.addDays(-30), QTime(23, 59)), "1", "N", 65);  // before the period
    Cupom(2, QDateTime(hoje.addDays(-29), QTime(0, 0)), "10", "N", 65, "12345678909");
    Cupom(3, QDateTime(hoje, QTime(10, 0)), "20", "S", 59);
    Cupom(4, QDateTime(hoje, QTime(23, 59)), "30", "N", QVariant());
    Cupom(5, QDateTime(hoje.addDays(1), QTime(0, 0)), "99", "N", 65);  // the day after
    // Only 10 and 25 of ARROZ should be accumulated, making 35. Both FEIJAO items drop out, one
    // because its coupon is cancelled and the other because the item itself is.
    Item(2, 1, 900, "10");
    Item(3, 1, 901, "20");
    Item(4, 1, 900, "25");
    Item(4, 2, 901, "5", "S");
    // The net amounts that count are 15 - 5 = 10 in method 50 and 30 in method 51. The 20 of
    // cancelled coupon 3 must stay out, which leaves 40.
    Pagamento(2, 1, 50, "15", "5");
    Pagamento(3, 1, 51, "20", "0");
    Pagamento(4, 1, 51, "30", "0");

    auto j = Abrir<TfrmVendaPDVManutencao>();
    EXPECT_FALSE(j->cad_Novo->isVisible());
    EXPECT_EQ(j->edtDataVendaInicial->Data(), hoje.addDays(-29));
    ASSERT_EQ(j->ListaCupons.RecordCount(), 3) << "the whole end day, nothing after it";
    EXPECT_EQ(j->pgPrincipal->tabText(0), QStringLiteral("&Cupons Fiscais"));
    EXPECT_EQ(j->pgPrincipal->tabText(1), QStringLiteral("&Acumulado de Vendas"));
    EXPECT_EQ(j->pgPrincipal->tabText(2), QStringLiteral("&Itens vendidos"));
    auto* m = j->gridDados->Modelo();
    // Column 12 is the document model. The rows come by emission, so coupons 2, 3 and 4 give
    // models 65, 59 and none.
    EXPECT_EQ(Coluna(*j->gridDados, 12), (QStringList{"NFC-e", "CF-e", "Cupom"}));
    EXPECT_EQ(Coluna(*j->gridDados, 10).first(), QStringLiteral("123.456.789-09"));
    // Compares colour and state in both directions: a cancelled row must be red and a normal one
    // must not be.
    for (int r = 0; r < m->rowCount(); ++r) {
        const bool cancelado = m->index(r, 0).data().toString() == QLatin1String("S");
        EXPECT_EQ(m->index(r, 1).data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red),
                  cancelado);
    }
    // The footer adds 10 + 20 + 30, so the cancelled coupon is part of this sum, unlike in the
    // accumulations.
    EXPECT_EQ(j->gridDados->TextoRodape(7), QStringLiteral("60,00"));

    // Items: the dates are required; cancelled coupons and items are listed.
    j->edtItemDtIni->Limpar();
    // The method is called directly, so the exception reaches the test; a click on the button
    // would turn it into a message.
    try {
        j->btnItensFiltrarClick();
        ADD_FAILURE() << "no start date";
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(e.Mensagem(), mensagens_pdv::kDataInicial);
    }
    j->edtItemDtIni->DefinirData(hoje.addDays(-29));
    j->edtItemDtFim->Limpar();
    EXPECT_THROW(j->btnItensFiltrarClick(), platform::base::EErro);
    j->edtItemDtFim->DefinirData(hoje);
    j->btnItensFiltrarClick();
    // The four items include that of the cancelled coupon and the cancelled item of coupon 4.
    EXPECT_EQ(j->ItensVendidos.RecordCount(), 4);
    // Column 2 is the coupon number, and coupon 4, the latest in the period, has number 4 * 10.
    EXPECT_EQ(Coluna(*j->DBItensVendidos, 2).first(), QStringLiteral("40"))
        << "newest coupon first";
    // Starts beyond coupon 5, which is dated tomorrow, so that nothing is found.
    j->edtItemDtIni->DefinirData(hoje.addDays(5));
    j->edtItemDtFim->DefinirData(hoje.addDays(6));
    j->btnItensFiltrarClick();
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, mensagens_pdv::kNenhumItem);
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, QString::fromUtf8("Informação"));

    // Accumulated: entering the page shows the products; the other page the payment methods,
    // paid less change, of the non-cancelled coupons.
    j->pgPrincipal->setCurrentWidget(j->tbsAcumulados);
    EXPECT_EQ(j->pgAcumulados->currentIndex(), 0);
    // FEIJAO has no row at all, rather than one with a zero total.
    ASSERT_EQ(j->AcumuladoProduto.RecordCount(), 1);
    EXPECT_EQ(j->AcumuladoProduto.Value("CFI_PRODUTO").toString(), QStringLiteral("ARROZ"));
    EXPECT_EQ(j->AcumuladoProduto.Value("CFI_VLRTOTAL").value<Currency>(), *Currency::Parse("35"));
    j->pgAcumulados->setCurrentIndex(1);
    EXPECT_EQ(j->AcumuladoFinalizadora.RecordCount(), 2);
    EXPECT_EQ(j->DBAcumuladoFinalizadora->TextoRodape(2), QStringLiteral("40,00"));
}

TEST_F(PdvJanelaTest, TheNFCeListOfAPeriod) {
    // The statement also works when company 1 already exists, in which case it only changes the
    // name.
    banco->Exec(
        "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, 'MERCADO "
        "EXEMPLO LTDA') matching (EMP_IDEMPRESA)");
    // A fixed date lets the test compare the period text in the PDF literally.
    const QDate dia(2026, 3, 10);
    // Only 11 and 14 belong in the list: 12 is cancelled and 13 has another model. Coupon 14, at
    // 23:59, checks that the last day counts whole.
    Cupom(11, QDateTime(dia, QTime(8, 0)), "15", "N", 65);
    Cupom(12, QDateTime(dia, QTime(9, 0)), "7", "S", 65);
    Cupom(13, QDateTime(dia, QTime(10, 0)), "8", "N", 59);
    Cupom(14, QDateTime(dia, QTime(23, 59)), "5", "N", 65);
    Pagamento(11, 1, 50, "20", "5");
    Pagamento(14, 1, 51, "5", "0");
    TdmRelatorioRelacaoNFCe dm(framework::kDefinicaoConexao);
    try {
        // The day after has no coupons, so loading must throw before any report exists.
        dm.Carregar(dia.addDays(1), dia.addDays(1));
        ADD_FAILURE() << "an empty period printed";
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(e.Mensagem(), mensagens_pdv::kSemNFCe);
    }
    const framework::TRelatorioPtr r = dm.Carregar(dia, dia);
    const platform::report::PreparedReport p =
        platform::report::PrepareReport(r->Definicao, r->Dados);
    QTemporaryDir saida;
    platform::report::ExportPdf(p, saida.filePath("nfce.pdf"));
    const QString texto = platform::report::testing::PdfText(saida.filePath("nfce.pdf"));
    // Several texts follow from the data: 1100 padded to nine digits, terminal 2 to three, and the
    // report total 15 + 5 = 20,00.
    for (const char* e : {"NOTA FISCAL DE CONSUMIDOR MODELO 65",
                          "Período de emissão: de 10/03/2026 até 10/03/2026",
                          "Dt. Emiss.",
                          "Pdv",
                          "VL. Total R$",
                          "Ser.",
                          "Número",
                          "Chave",
                          "Cliente",
                          "CHAVE11",
                          "000001100",
                          "002",
                          "Espécie",
                          "Valor PG R$",
                          "DINHEIRO",
                          "Total Doc. R$",
                          "CHAVE14",
                          "PIX",
                          "Total Relatório. R$",
                          "20,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << qPrintable(texto);
    EXPECT_FALSE(texto.contains("CHAVE12")) << "cancelled";
    EXPECT_FALSE(texto.contains("CHAVE13")) << "another model";
}

TEST_F(PdvJanelaTest, TheTillOfOneTerminalAndItsPrint) {
    const QDate hoje = QDate::currentDate();
    // Terminal 2 gets two entries and one negative withdrawal, while terminal 7 gets an entry that
    // must not show up among those of terminal 2.
    for (const auto& [tipo, ecf, fin, valor, obs] :
         {std::tuple{"E", 2, 50, "100", "ABERTURA"}, std::tuple{"S", 2, 50, "-30", "SANGRIA"},
          std::tuple{"E", 2, 51, "45", "PIX"}, std::tuple{"E", 7, 50, "70", "OUTRO CAIXA"}})
        banco->Exec(
            "insert into TBCAIXAPDV (CXP_TIPO, CXP_ECF, CXP_IDFINALIZADORA, CXP_DATA, CXP_VALOR, "
            "CXP_OBSERVACAO) values (?, ?, ?, ?, ?, ?)",
            {QString::fromLatin1(tipo), ecf, fin, hoje, QString::fromLatin1(valor),
             QString::fromLatin1(obs)});
    // Printing opens tabs in this main window, so it has to exist before the till windows are
    // used.
    principal = std::make_unique<framework::TfrmPrincipalAbas>();
    principal->show();

    auto semDireito = Abrir<TfrmCaixaPDVManutencao>(false);
    EXPECT_FALSE(semDireito->men_Imprimir->isEnabled()) << "printing needs the export right";

    auto j = Abrir<TfrmCaixaPDVManutencao>();
    ASSERT_EQ(j->cbCaixa->count(), 2);
    EXPECT_EQ(j->cbCaixa->itemText(0), QStringLiteral("002"));
    EXPECT_EQ(j->cbCaixa->itemText(1), QStringLiteral("007"));
    EXPECT_EQ(j->Data(), hoje);
    EXPECT_EQ(j->Movimentos.RecordCount(), 3);
    EXPECT_EQ(Coluna(*j->gridDados, 0),
              (QStringList{"Entrada", QString::fromUtf8("Saída"), "Entrada"}));
    // Row 1 is the withdrawal of -30. The colour applies to the whole record, so the type column
    // is red too.
    EXPECT_EQ(j->gridDados->Modelo()->index(1, 0).data(Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::red));
    // The summary counts the entries only.
    ASSERT_EQ(j->Resumo.RecordCount(), 2);
    // DINHEIRO stays at 100,00 and is not reduced to 70,00 by the withdrawal.
    EXPECT_EQ(Coluna(*j->gridResumo, 1), (QStringList{"100,00", "45,00"}));
    EXPECT_TRUE(j->men_Imprimir->isEnabled());

    // The filter: no date refused; the other terminal.
    j->edDataReferencia->Limpar();
    // Goes through the real button, so the refusal must arrive as a dialog and not as an
    // exception.
    j->btAplicarFiltros->click();
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, mensagens_pdv::kDataMovimento);
    j->edDataReferencia->DefinirData(hoje);
    // Position 1 is terminal 7, which has a single movement.
    j->cbCaixa->setCurrentIndex(1);
    j->btAplicarFiltros->click();
    EXPECT_EQ(j->IndiceCaixa(), 1);
    EXPECT_EQ(j->Movimentos.RecordCount(), 1);

    // The print: a till-check tab of that day with its date fixed, reused the second time; a
    // tab opened from the reports menu is not the till window's.
    const int antes = int(principal->Abas().size());
    auto* menu = TfrmRelCaixaPDV::AbrirPeloMenu(nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->edDataReferencia->isEnabled());
    const qsizetype dialogos = exibidor->Dialogos.size();
    j->men_ImprimirClick();
    EXPECT_EQ(exibidor->Dialogos.size(), dialogos) << "the menu's tab is not offered";
    ASSERT_EQ(principal->Abas().size(), antes + 2);
    auto* doCaixa = qobject_cast<TfrmRelCaixaPDV*>(principal->Abas().last());
    ASSERT_NE(doCaixa, nullptr);
    EXPECT_FALSE(doCaixa->edDataReferencia->isEnabled());
    EXPECT_EQ(doCaixa->edDataReferencia->Data(), hoje);
    // The answer is set up before the second print, which must leave the number of tabs unchanged.
    exibidor->ResponderDialogo(framework::mrYes);
    j->men_ImprimirClick();
    EXPECT_EQ(principal->Abas().size(), antes + 2) << "the open tab of that day is used";
}

}  // namespace
}  // namespace finance
