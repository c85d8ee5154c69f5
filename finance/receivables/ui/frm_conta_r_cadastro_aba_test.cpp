// The receivable title's tab offscreen on a real database: the field rules, the duplicate
// question, the supervisor for a restricted customer, the read-only settled title and the
// refresh failures.
#include "finance/receivables/ui/frm_conta_r_cadastro_aba.h"

#include "finance/receivables/store/titulos_receber.h"
#include "finance/receivables/testing/conta_r_aba_teste.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection_definitions.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "registrations/registries/ui/editores_registro.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace finance {
namespace {

using platform::base::Currency;

using teste::M;

// A class of its own gives these tests their own suite name while they share the fixture's set-up.
class ContaRAbaTest : public teste::ContaRAbaTeste {};

// The steps build on each other: the issue date set halfway through fixes the limits for all the
// date checks after it.
TEST_F(ContaRAbaTest, FieldRulesOfTheTab) {
    TfrmContaRCadastroAba aba;
    aba.AbrirEdicao(Titulo(1, "D1"));
    EXPECT_EQ(aba.lbDescTela->text(), QString::fromUtf8("Lançamento de Conta a Receber"));
    EXPECT_EQ(aba.REC_IDNATLANCAMENTO->currentText(), "VENDAS");
    // Titulo creates the title with interest as a percentage and discount as an amount. Choosing
    // the other type must change the editor's format at once.
    EXPECT_EQ(aba.REC_VLRJURO->property("formato").toString(), ",#0.00%");
    EXPECT_EQ(aba.REC_VLRDESCONTO->property("formato").toString(), ",#0.00");
    aba.REC_TPJURO->Botao("V")->click();
    EXPECT_EQ(aba.REC_VLRJURO->property("formato").toString(), ",#0.00");
    aba.REC_TPDESCONTO->Botao("P")->click();
    EXPECT_EQ(aba.REC_VLRDESCONTO->property("formato").toString(), ",#0.00%");

    // 31/01 gives the last day of February.
    aba.REC_DTEMISSAO->DefinirData(QDate(2027, 1, 31));
    // Only the issue date was set; the due date follows one month later and is cut to 28/02, as
    // 2027 is not a leap year.
    EXPECT_EQ(aba.REC_DTVENCIMENTO->Data(), QDate(2027, 2, 28));
    // One day before the issue date of 31/01 is refused, while an empty date passes this check.
    EXPECT_EQ(aba.REC_DTVENCIMENTOPropertiesValidate(QDate(2027, 1, 30)),
              kMsgVencimentoMenorEmissao);
    EXPECT_EQ(aba.REC_DTVENCIMENTOPropertiesValidate(QDate()), QString());
    // The discount date must lie between issue (31/01) and due date (28/02): 01/03 is one day too
    // late and 30/01 one day too early.
    EXPECT_EQ(aba.REC_DTVENCDESCONTOPropertiesValidate(QDate(2027, 3, 1)),
              kMsgVencimentoDescontoForaJanela);
    EXPECT_EQ(aba.REC_DTVENCDESCONTOPropertiesValidate(QDate(2027, 1, 30)),
              kMsgVencimentoDescontoForaJanela);
    EXPECT_EQ(aba.REC_DTVENCDESCONTOPropertiesValidate(QDate(2027, 1, 31)), QString())
        << "the issue day itself is accepted";
    EXPECT_EQ(aba.REC_DTVENCDESCONTOPropertiesValidate(QDate()), QString());

    // A settled title: read-only, no save.
    TfrmContaRCadastroAba liquidado;
    liquidado.AbrirEdicao(Titulo(1, "D2", "L"));
    EXPECT_FALSE(liquidado.tbsDados->isEnabled());
    EXPECT_FALSE(liquidado.btConfirma->isEnabled());
    // No title has this code, so loading it throws instead of opening an empty tab.
    EXPECT_THROW(liquidado.AbrirEdicao(9999), platform::db::DbError);
}

// The editors write into the one-row draft; a refused date never reaches it, and Esc empties a
// pick list.
TEST_F(ContaRAbaTest, TheDraftHoldsWhatTheEditorsAccept) {
    TfrmContaRCadastroAba aba;
    aba.AbrirEdicao(Titulo(1, "D1"));
    ASSERT_EQ(aba.Rascunho.RecordCount(), 1);
    EXPECT_EQ(aba.LerRascunho().Documento, "D1");
    // With no interest or discount charged yet, the total equals the principal of 80.
    EXPECT_EQ(aba.Rascunho.Value("calc_VlrTotal").value<Currency>(), M("80"));

    aba.REC_NUMDOCUMENTO->setText("D9");
    aba.REC_VALOR->DefinirValor(M("120.5"));
    aba.REC_DTEMISSAO->DefinirData(QDate(2027, 1, 31));
    EXPECT_EQ(aba.Rascunho.Value("REC_NUMDOCUMENTO").toString(), "D9");
    EXPECT_EQ(aba.Rascunho.Value("REC_VALOR").value<Currency>(), M("120.5"));
    // The due date was not typed: it followed the issue date into the draft.
    EXPECT_EQ(aba.Rascunho.Value("REC_DTVENCIMENTO").toDate(), QDate(2027, 2, 28));
    EXPECT_EQ(aba.calc_VlrTotal->text(), M("120.5").ToString(2)) << "recalculated at once";

    // A due date before the issue: kept out of the draft, refused when the editor is left.
    aba.show();
    // The editor is shown and focused, as it would be while a user types in it.
    aba.REC_DTVENCIMENTO->setFocus();
    // Counting from here shows that the refusal below brings exactly one dialog.
    const int antes = exibidor->Dialogos.size();
    aba.REC_DTVENCIMENTO->DefinirData(QDate(2027, 1, 10));
    // The refusal has two steps: the date is kept out of the draft at once, but the message waits
    // until the editor is left.
    EXPECT_EQ(aba.Rascunho.Value("REC_DTVENCIMENTO").toDate(), QDate(2027, 2, 28));
    // Emitted by hand in place of the user leaving the field.
    emit aba.REC_DTVENCIMENTO->editingFinished();
    ASSERT_EQ(exibidor->Dialogos.size(), antes + 1);
    EXPECT_TRUE(UltimoDialogo().contains(kMsgVencimentoMenorEmissao))
        << UltimoDialogo().toStdString();
    EXPECT_EQ(aba.REC_DTVENCIMENTO->Data(), QDate(2027, 2, 28)) << "the draft's date again";
    EXPECT_EQ(aba.LerRascunho().Vencimento.date(), QDate(2027, 2, 28));
    // An accepted date, and an empty discount date, pass without a word.
    aba.REC_DTVENCIMENTO->DefinirData(QDate(2027, 3, 15));
    emit aba.REC_DTVENCIMENTO->editingFinished();
    aba.REC_DTVENCDESCONTO->Limpar();
    emit aba.REC_DTVENCDESCONTO->editingFinished();
    EXPECT_EQ(exibidor->Dialogos.size(), antes + 1);
    EXPECT_EQ(aba.LerRascunho().Vencimento.date(), QDate(2027, 3, 15));
    // The emptied editor comes back from the draft as an invalid date, which stands for no
    // discount date.
    EXPECT_FALSE(aba.LerRascunho().VencimentoDesconto.isValid());

    // Esc on a pick list empties it (and the draft's field).
    ASSERT_EQ(aba.LerRascunho().Natureza, 30);
    QTest::keyClick(aba.REC_IDNATLANCAMENTO, Qt::Key_Escape);
    // Index 0 is the empty choice. The draft then holds null, which LerRascunho reads back as 0.
    EXPECT_EQ(aba.REC_IDNATLANCAMENTO->currentIndex(), 0);
    EXPECT_TRUE(aba.Rascunho.Value("REC_IDNATLANCAMENTO").isNull());
    EXPECT_EQ(aba.LerRascunho().Natureza, 0);
    // A refresh of the lists keeps the draft's choices.
    aba.REC_IDNATLANCAMENTO->setCurrentIndex(aba.REC_IDNATLANCAMENTO->findText("VENDAS"));
    aba.AtualizarAoAtivarAba();
    EXPECT_EQ(aba.LerRascunho().Natureza, 30);
    EXPECT_EQ(aba.REC_IDNATLANCAMENTO->currentText(), "VENDAS");
}

// Breaks the database path after the title is open, so that only the refresh fails and the draft
// must survive it.
TEST_F(ContaRAbaTest, RefreshFailuresAreShownInTheTab) {
    TfrmContaRCadastroAba aba;
    aba.AbrirEdicao(Titulo(1, "D1"));
    // The working definition is saved first, because it is global and has to be put back.
    const auto definicao =
        platform::db::ConnectionDefinitions::Global().Params(framework::kDefinicaoConexao);
    // Points to a database file that does not exist in the temporary folder, so new connections
    // fail.
    platform::db::ConnectionDefinitions::Global().SetParams(
        framework::kDefinicaoConexao, {{"Database", pasta.filePath("nao-existe.fdb")}});
    aba.SeletorCliente->Lista.Close();
    aba.AtualizarAoAtivarAba();
    // Restored straight after the refresh and before the checks, as later tests share the
    // definition.
    platform::db::ConnectionDefinitions::Global().Add(framework::kDefinicaoConexao, definicao);
    // Only the fixed start is compared, since the text after it depends on the error.
    EXPECT_TRUE(aba.lblMensagem->text().startsWith(
        QString::fromUtf8("Não foi possível atualizar bancos e naturezas de lançamento. ")))
        << aba.lblMensagem->text().toStdString();
    EXPECT_EQ(aba.REC_IDNATLANCAMENTO->currentText(), "VENDAS") << "the choice stays";
}

}  // namespace
}  // namespace finance
