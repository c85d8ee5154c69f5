// The payment batch print from fixtures: the titles' current values (not the batch's
// snapshot), the total and the refusals of an unsaved or empty batch.
#include "finance/reports/ui/frm_previa_bordero.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

namespace finance {
namespace {

using platform::base::Currency;

// Reads batch 3 through the real query, prints it to a PDF and looks for the texts there, after
// checking that batches 0 and 4 are refused.
TEST(RelatorioBorderoTest, TheCurrentValuesOfTheBatchTitlesAndItsTotal) {
    if (!QApplication::instance())
        GTEST_SKIP() << "needs the QApplication of the window tests";
    teste::BancoFinanceiro banco;
    banco.Exec(
        "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_ENDERECO, "
        "EMP_NUMERO) values (1, 'MERCADO EXEMPLO LTDA', 'RUA A', '10') matching "
        "(EMP_IDEMPRESA)");
    banco.Exec(
        "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL) values (1, 'ATACADO')");
    // Both titles start at 100, the same value that the batch items keep, so only the later update
    // makes them differ.
    for (int t : {7, 8})
        banco.Exec(
            "insert into TBCONTAP (PAG_IDPAGAR, PAG_IDFORNECEDOR, PAG_SITUACAO, PAG_NUMDOCUMENTO, "
            "PAG_VALOR) values (?, 1, 'A', ?, ?)",
            {t, QStringLiteral("NF-%1").arg(t), QVariant::fromValue(Currency::FromInt(100))});
    banco.Exec("insert into TBCONTAP_BORDERO (ID_TBCONTAP_BORDERO, FECHADO) values (3, 'S')");
    // Batch 4 exists but gets no items; it is the empty batch of the refusals below.
    banco.Exec("insert into TBCONTAP_BORDERO (ID_TBCONTAP_BORDERO, FECHADO) values (4, 'S')");
    for (int t : {7, 8})
        banco.Exec(
            "insert into TBCONTAP_BORDERO_ITENS (ID_TBCONTAP_BORDERO, PAG_IDPAGAR, "
            "PAG_VALOR) values (3, ?, 100)",
            {t});
    // The value changed after the title was linked.
    banco.Exec("update TBCONTAP set PAG_VALOR = 1234.5 where PAG_IDPAGAR = 8");
    TConsultaRelatorioBorderoFireDAC consulta(banco.Definicao());
    // Code 0 stands for a batch not yet saved and 4 for one without titles; each must give its own
    // message.
    for (const auto& [codigo, mensagem] :
         {std::pair{0, kMsgSelecioneBorderoGravado}, std::pair{4, kMsgBorderoSemTitulos}}) {
        try {
            ConsultarRelatorioBordero(consulta, codigo);
            ADD_FAILURE() << codigo;
        } catch (const platform::base::EErro& e) {
            EXPECT_EQ(e.Mensagem(), mensagem);
        }
    }
    const TDadosRelatorioBordero d = ConsultarRelatorioBordero(consulta, 3);
    // Stops here if a title is missing, since the printed total would then be wrong for that
    // reason alone.
    ASSERT_EQ(d.Linhas.size(), 2);
    const framework::TRelatorioPtr r = TdmRelatorioBordero().Carregar(d, 3);
    const platform::report::PreparedReport preparado =
        platform::report::PrepareReport(r->Definicao, r->Dados);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("bordero.pdf");
    // The check goes through a real PDF, so it covers layout, number formats and total together
    // and not just the data.
    platform::report::ExportPdf(preparado, pdf);
    const QString texto = platform::report::testing::PdfText(pdf);
    // The total tells the two sources apart: current values give 100.00 + 1234.50 = 1334.50, while
    // the values kept in the batch items would give 200.00.
    for (const char* esperado :
         {"MERCADO EXEMPLO LTDA", "BORDERÔ DE PAGAMENTO - CONTAS A PAGAR", "Fornecedor/Favorecido",
          "Documentos", "NF-7", "NF-8", "100,00", "1.234,50", "Total do BORDERÔ:", "1.334,50",
          "Borderô de pagamento 3"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                 << qPrintable(texto);
}

}  // namespace
}  // namespace finance
