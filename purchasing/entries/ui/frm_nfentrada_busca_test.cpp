// The entry search window offscreen on a real database: the first search of the month, the
// quick text, the filter panel with its refusals, and the chosen entry.
#include "purchasing/entries/ui/frm_nfentrada_busca.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "purchasing/entries/store/consultas_nfentrada.h"
#include "purchasing/entries/testing/banco_compras_teste.h"

#include <QApplication>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace purchasing {
namespace {

// Runs one long session against a real test database, with each step starting from the state the
// previous one left. Two entries of supplier 123 are inserted, one in March and one in April, so
// the record count shows which period is in force. A recording message displayer stands in for
// real dialogs, and its growing list proves both that a refusal was shown and that a quiet step
// stayed quiet. The session ends by confirming a row and reading the chosen code.
TEST(FrmNFEntradaBuscaTest, SearchesFiltersAndChoosesAnEntry) {
    teste::BancoCompras banco(QStringLiteral("BuscaJanelaTeste"));
    banco.Fornecedor(123, "ACME LTDA");
    banco.Exec(
        "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_NUMERO, NFE_IDFORNECEDOR, "
        "NFE_DTEMISSAO) values (1, 55, 123, '2027-03-31')");
    banco.Exec(
        "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_NUMERO, NFE_IDFORNECEDOR, "
        "NFE_DTEMISSAO) values (2, 56, 123, '2027-04-02')");
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(exibidor);

    // The fixed day, 15/03/2027, makes the starting period 01/03 to 31/03 whatever the machine's
    // date, so only entry 1 is found.
    TfrmNFEntradaBusca janela(nullptr,
                              std::make_unique<TConsultaBuscaNFEntradaFireDAC>(banco.Definicao()),
                              QDate(2027, 3, 15));
    janela.show();
    EXPECT_EQ(janela.lbPeriodo->text(), QStringLiteral("Período: 01/03/2027 a 31/03/2027"));
    EXPECT_EQ(janela.Dados.RecordCount(), 1) << "the first search runs on show";
    EXPECT_TRUE(exibidor->Dialogos.isEmpty()) << "without a message";
    // Offscreen there may be no focused widget at all, so that outcome is accepted too.
    EXPECT_TRUE(janela.edtTextoRapido->hasFocus() || !QApplication::focusWidget());

    janela.edtTextoRapido->setText("999");
    janela.btnBuscar->click();
    EXPECT_EQ(janela.Dados.RecordCount(), 0);
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Titulo, "Procurar documento");
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
              QString::fromUtf8("Nenhum documento encontrado nessas condições."));
    janela.btnLimparBusca->click();
    EXPECT_EQ(janela.Dados.RecordCount(), 1);
    EXPECT_EQ(exibidor->Dialogos.size(), 1) << "no message when clearing";

    janela.btnFiltros->click();
    ASSERT_TRUE(janela.pnFiltros->isVisible());
    EXPECT_EQ(janela.edtInicio->date(), QDate(2027, 3, 1));
    // A refused filter must leave the panel open for correction.
    janela.edtFornecedor->setText("0");
    janela.btnAplicar->click();
    ASSERT_EQ(exibidor->Dialogos.size(), 2);
    EXPECT_EQ(exibidor->Dialogos[1].Titulo, "Procurar nota fiscal");
    EXPECT_EQ(exibidor->Dialogos[1].Mensagem,
              QString::fromUtf8("Informe um código de fornecedor válido."));
    EXPECT_TRUE(janela.pnFiltros->isVisible());
    janela.edtFornecedor->setText("123");
    // Stretching the end to 30/04 brings in the entry of 02/04, hence two records.
    janela.edtFim->setDate(QDate(2027, 4, 30));
    janela.btnAplicar->click();
    EXPECT_FALSE(janela.pnFiltros->isVisible());
    EXPECT_EQ(janela.lbPeriodo->text(),
              QStringLiteral("Período: 01/03/2027 a 30/04/2027   |   Fornecedor 123"));
    EXPECT_EQ(janela.Dados.RecordCount(), 2);

    janela.Dados.MoveTo(1);
    janela.btConfirma->click();
    // Only a positive code is required, so the test does not depend on row order.
    EXPECT_GT(janela.Codigo(), 0);
    // The displayer is global; resetting it keeps this recorder out of later tests.
    framework::TMensagemControl::DefinirExibidor(nullptr);
}

}  // namespace
}  // namespace purchasing
