// The quote list offscreen over a real database: filters and their refusals, the actions of an
// open, exported or plate-less quote, cancel, export and the workshop-order dialog.
#include "sales/quotes/ui/frm_orcamento_manutencao.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"
#include "sales/orders/testing/banco_pedidos_teste.h"
#include "sales/quotes/store/operacoes_orcamento_firedac.h"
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

// A long list comes in batches: the first one at opening, the next ones as needed, the
// whole list where the user needs every row; the quote in focus stays in focus on a reload.
TEST(OrcamentoManutencaoTest, ALongListLoadsInBatchesAndKeepsTheQuoteInFocus) {
    teste::BancoPedidos banco;
    banco.Cliente(5, "CLIENTE CINCO");
    banco.Cliente(6, "CLIENTE SEIS");
    banco.Usuario(2, "VENDEDOR");
    const int total = kLoteListaOrcamentos + 20;
    // Customer 6 owns every third quote, so its batches skip keys.
    banco.Exec(QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do "
                              "begin insert into TBORCAMENTO (ORC_IDCLIENTE, ORC_IDUSUARIO, "
                              "ORC_DTCADASTRO, ORC_DTVALIDADE, ORC_TPDESCONTO, ORC_VLRDESCONTO) "
                              "values (iif(mod(:i, 3) = 0, 6, 5), 2, current_date, current_date, "
                              "'P', 0); i = i + 1; end end")
                   .arg(total));

    TFiltrosManutencaoOrcamento seis;
    seis.Cliente = 6;
    platform::db::MemoryTable lote;
    int marco = 0;
    QVector<int> chaves;
    const struct {
        int limite;
        int linhas;
        bool mais;
    } lotes[] = {{100, 100, true}, {100, 73, false}};
    for (const auto& l : lotes) {
        EXPECT_EQ(CarregarLoteOrcamentos(lote, seis, l.limite, marco, banco.Definicao()), l.mais);
        ASSERT_EQ(lote.RecordCount(), l.linhas);
        for (int i = 0; i < lote.RecordCount(); ++i)
            chaves << lote.ValueAt(i, lote.FieldIndex("ORC_IDORCAMENTO")).toInt();
    }
    EXPECT_EQ(marco, 519);
    ASSERT_EQ(chaves.size(), 173);
    for (int i = 0; i < chaves.size(); ++i)
        ASSERT_EQ(chaves[i], 3 * (i + 1)) << "every quote of the customer once, in key order";

    TfrmOrcamentoManutencao lista(nullptr, banco.Definicao());
    lista.setAttribute(Qt::WA_DeleteOnClose, false);
    lista.Abrir(framework::TPermissoesCadastroSimples::Todas(), true);
    lista.resize(1300, 700);
    lista.show();
    EXPECT_EQ(lista.Lista.RecordCount(), kLoteListaOrcamentos);
    EXPECT_TRUE(lista.TemMaisRegistros());

    // The whole list, then a quote of the last rows in focus: a reload keeps it.
    ASSERT_TRUE(lista.CarregarRecorteCompleto());
    EXPECT_EQ(lista.Lista.RecordCount(), total);
    ASSERT_TRUE(lista.Lista.Locate({"ORC_IDORCAMENTO"}, {total - 5}));
    lista.Recarregar();
    EXPECT_EQ(lista.Lista.Value("ORC_IDORCAMENTO").toInt(), total - 5);
    EXPECT_EQ(lista.Lista.RecordCount(), total);
    // In the first batch it stays without the rest.
    ASSERT_TRUE(lista.Lista.Locate({"ORC_IDORCAMENTO"}, {7}));
    lista.Recarregar();
    EXPECT_EQ(lista.Lista.Value("ORC_IDORCAMENTO").toInt(), 7);
    EXPECT_EQ(lista.Lista.RecordCount(), kLoteListaOrcamentos);
}

}  // namespace
}  // namespace sales
