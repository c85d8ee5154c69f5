// The quote list offscreen over a real database: filters and their refusals, the actions of an
// open, exported or plate-less quote, cancel, export and the workshop-order dialog.
#include "sales/quotes/ui/frm_orcamento_manutencao.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"
#include "sales/orders/store/banco_pedidos_teste.h"
#include "sales/quotes/ui/frm_orcamento_cadastro.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>

namespace sales {
namespace {

TEST(OrcamentoManutencaoTest, FiltersActionsAndOperations) {
    teste::BancoPedidos banco;
    banco.Cliente(5, "CLIENTE CINCO");
    banco.Usuario(2, "VENDEDOR");
    banco.Produto(10, "CAMISA", "30", "10");
    banco.Exec("update TBEMPRESA set EMP_NFSERIE = '1', EMP_VENDESEMESTOQUE = 'N'");
    banco.Exec("insert into TB_MECANICO (ID_MECANICO, DESCRICAO) values (3, 'JOSE')");
    const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    for (const char* placa : {"ABC1234", ""}) {
        banco.Exec(
            "insert into TBORCAMENTO (ORC_IDCLIENTE, ORC_IDUSUARIO, ORC_DTCADASTRO, "
            "ORC_DTVALIDADE, ORC_PLACA, ORC_TPDESCONTO, ORC_VLRDESCONTO) values (5, 2, ?, "
            "?, ?, 'P', 0)",
            {hoje, hoje, *placa ? QVariant(QString::fromLatin1(placa)) : QVariant()});
    }
    for (int o : {1, 2})
        banco.Exec(
            "insert into TBORCAMENTOITEM (ORCI_IDORCAMENTO, ORCI_IDITEM, ORCI_IDPRODUTO, "
            "ORCI_QUANTIDADE, ORCI_VLRUNITARIO, ORCI_VLRDESCONTO) values (?, 1, 10, 1, 30, 0)",
            {o});
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(exibidor);
    int impresso = 0;
    TfrmOrcamentoManutencao::DefinirImpressao([&](int c) { impresso = c; });
    QString dialogoOS;
    TfrmOrcamentoManutencao::DefinirGeracaoOS([&](int c, const QString& placa) {
        dialogoOS = QStringLiteral("%1 %2").arg(c).arg(placa);
        return false;
    });

    TfrmOrcamentoManutencao lista(nullptr, banco.Definicao());
    lista.setAttribute(Qt::WA_DeleteOnClose, false);
    lista.Abrir(framework::TPermissoesCadastroSimples::Todas(), true);
    lista.resize(1300, 700);
    lista.show();
    // The last 30 days by date of entry: both quotes.
    EXPECT_EQ(lista.Lista.RecordCount(), 2);
    EXPECT_EQ(lista.edInicio->Data(), QDate::currentDate().addDays(-29));

    // An open quote with customer and plate: every action.
    lista.Lista.Locate({"ORC_IDORCAMENTO"}, {1});
    lista.AtualizarAcoes();
    EXPECT_TRUE(lista.cad_ExportarNota->isEnabled());
    EXPECT_TRUE(lista.cad_GerarOS->isEnabled());
    lista.GerarOSClick();
    EXPECT_EQ(dialogoOS, "1 ABC1234");
    lista.ImprimirClick();
    EXPECT_EQ(impresso, 1);
    // Without a plate: no workshop order.
    lista.Lista.Locate({"ORC_IDORCAMENTO"}, {2});
    lista.AtualizarAcoes();
    EXPECT_TRUE(lista.cad_ExportarPedido->isEnabled());
    EXPECT_FALSE(lista.cad_GerarOS->isEnabled());

    // Export to an order: asked, done, the row follows and nothing is offered any more.
    exibidor->ResponderDialogo(framework::mrYes);
    lista.gridDados->Visao()->selectRow(1);
    lista.Lista.Locate({"ORC_IDORCAMENTO"}, {2});
    lista.ExportarClick(false);
    EXPECT_EQ(
        banco.Scalar("select ORC_SITUACAO from TBORCAMENTO where ORC_IDORCAMENTO = 2").toString(),
        "P");
    lista.Lista.Locate({"ORC_IDORCAMENTO"}, {2});
    lista.AtualizarAcoes();
    EXPECT_EQ(lista.Lista.Value("SITUACAO").toString().trimmed(), "Pedido");
    EXPECT_FALSE(lista.cad_ExportarPedido->isEnabled());
    EXPECT_FALSE(lista.cad_Editar->isEnabled());

    // Cancel asks first; No changes nothing.
    lista.Lista.Locate({"ORC_IDORCAMENTO"}, {1});
    lista.AtualizarAcoes();
    exibidor->ResponderDialogo(framework::mrNo);
    lista.CancelarClick();
    EXPECT_EQ(
        banco.Scalar("select ORC_SITUACAO from TBORCAMENTO where ORC_IDORCAMENTO = 1").toString(),
        "A");
    exibidor->ResponderDialogo(framework::mrYes);
    lista.CancelarClick();
    EXPECT_EQ(
        banco.Scalar("select ORC_SITUACAO from TBORCAMENTO where ORC_IDORCAMENTO = 1").toString(),
        "C");

    // Filters: a start after the end, or only a start date, are refused.
    lista.edInicio->DefinirData(QDate::currentDate().addDays(1));
    EXPECT_THROW(lista.AplicarFiltros(), framework::EArgumentException);
    lista.LimparFiltrosClick();
    lista.edInicio->DefinirData(QDate::currentDate());
    EXPECT_THROW(lista.AplicarFiltros(), framework::EArgumentException);
    lista.cbCliente->Selecionar(5);
    lista.AplicarFiltros();
    EXPECT_EQ(lista.Lista.RecordCount(), 2);

    // The workshop-order dialog: the quote and plate shown, a mechanic required.
    TfrmOrcamentoGerarOS os(7, "ABC1234", nullptr, banco.Definicao());
    EXPECT_EQ(os.lbOrcamento->text(), "000007  - ABC1234");
    EXPECT_THROW(os.Confirmar(), platform::db::DbError);

    framework::TMensagemControl::DefinirExibidor(nullptr);
    TfrmOrcamentoManutencao::DefinirImpressao({});
    TfrmOrcamentoManutencao::DefinirGeracaoOS({});
}

}  // namespace
}  // namespace sales
