// The consignment list offscreen over a real database: the default period and situation, the
// row colours, the commands of an open and of a closed row, cancel with two rows selected,
// closing several, an export to a note of two customers refused, and the delivery-order menu.
#include "sales/consignments/ui/frm_condicional_manutencao.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/query.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "sales/consignments/store/manutencao_condicional_firedac.h"
#include "sales/orders/store/pedido_firedac.h"
#include "sales/orders/testing/banco_pedidos_teste.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QRadioButton>

namespace sales {
namespace {

namespace msg = mensagens_condicional;

// One list form goes through the whole scenario, so the steps depend on their order: the
// situations stored in the database stay "AAAFAC" through the refused cancel and the refused
// export, and only the closing step at the end changes them.
TEST(CondicionalManutencaoTest, FiltersCommandsClosingAndRefusedExport) {
    teste::BancoPedidos banco;
    banco.Cliente(5, "CLIENTE CINCO");
    banco.Cliente(6, "CLIENTE SEIS");
    banco.Produto(10, "CAMISA", "30", "10");
    // Both entry times come from the same clock that gives the form its default period. An entry
    // 45 days back always falls outside the 30-day window, whatever day the test runs.
    const QString hoje = QDateTime::currentDateTime().toString(Qt::ISODate);
    const QString antigo = QDateTime::currentDateTime().addDays(-45).toString(Qt::ISODate);
    // Number, customer, situation, entry.
    const struct {
        // In the situation column, A is open, F closed and C cancelled. Row 5 is open but old, so
        // only the period can keep it out of the list; rows 4 and 6 are recent, so only their
        // situation can.
        int codigo, cliente;
        const char* situacao;
        bool antigo;
    } linhas[] = {{1, 5, "A", false}, {2, 5, "A", false}, {3, 6, "A", false},
                  {4, 5, "F", false}, {5, 5, "A", true},  {6, 5, "C", false}};
    for (const auto& l : linhas) {
        banco.Exec(
            "insert into TB_CONDICIONAL (ID_CONDICIONAL, ID_CLIENTE, SITUACAO, DT_CADASTRO) "
            "values (?, ?, ?, ?)",
            {l.codigo, l.cliente, l.situacao, l.antigo ? antigo : hoje});
        // Every consignment gets one item, a single unit of product 10 at 30 that has not been
        // returned, so none of them is empty when it is closed or exported.
        banco.Exec(
            "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, ID_PRODUTO, "
            "QUANTIDADE, VALOR_UNITARIO, DEVOLVIDO) values (?, 1, 10, 1, 30, 'N')",
            {l.codigo});
    }
    // This replaces a process-wide source of customers with one that reads the test database. The
    // lambda holds banco by reference, so it has to be taken out again at the end, before banco is
    // destroyed.
    DefinirListaClientesPedido([&](platform::db::MemoryTable& t) {
        platform::db::Connection c(banco.Params());
        platform::db::Query q(c);
        q.Open("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO from TBCLIENTE");
        t.CopyFrom(q);
    });
    // The test display records the dialogs in Dialogos and gives the answers queued with
    // ResponderDialogo, so no command waits for a user.
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(exibidor);
    const QString usuario = framework::UsuarioSessao().Nome();
    // Joins the situation letters in code order with no separator, so the letter at position n
    // belongs to consignment n: "AAAFAC" means 4 is closed and 6 is cancelled.
    const auto situacoes = [&] {
        return banco
            .Scalar(
                "select list(SITUACAO, '') from (select SITUACAO from TB_CONDICIONAL order "
                "by ID_CONDICIONAL)")
            .toString();
    };
    const auto codigos = [](TfrmCondicionalManutencao& l) {
        QStringList r;
        for (int n = 0; n < l.Lista.RecordCount(); ++n)
            r << l.Lista.ValueAt(n, l.Lista.FieldIndex("ID_CONDICIONAL")).toString();
        return r.join(',');
    };
    // Locate moves the current record of Lista, Recarregar brings the grid to it, and
    // AtualizarAcoes recomputes the enabled commands from that row. The ASSERT leaves only this
    // lambda when it fails, not the test.
    const auto focar = [](TfrmCondicionalManutencao& l, int codigo) {
        ASSERT_TRUE(l.Lista.Locate({"ID_CONDICIONAL"}, {codigo}));
        l.gridDados->Recarregar();
        l.AtualizarAcoes();
    };
    // Gives the zero-based position in Lista, which the grid's selection works with, or -1 when
    // the consignment is not listed. In the list "1,2,3,4,6", consignment 6 is at position 4.
    const auto posicao = [](TfrmCondicionalManutencao& l, int codigo) {
        for (int n = 0; n < l.Lista.RecordCount(); ++n)
            if (l.Lista.ValueAt(n, l.Lista.FieldIndex("ID_CONDICIONAL")).toInt() == codigo)
                return n;
        return -1;
    };

    {
        // The inner block destroys the form before the dialog display and the customer source are
        // reset below.
        TfrmCondicionalManutencao lista(nullptr, banco.Definicao());
        // The form lives on the stack, so Qt must not delete it when it closes.
        lista.setAttribute(Qt::WA_DeleteOnClose, false);
        // With every permission granted, a command found disabled later owes it to the row in
        // focus and not to the user's rights.
        lista.Abrir(framework::TPermissoesCadastroSimples::Todas(), true);
        lista.resize(1300, 700);
        lista.show();
        // Open ones of the last 30 days.
        EXPECT_EQ(codigos(lista), "1,2,3");
        // The 30 days include today, so the period starts 29 days back.
        EXPECT_EQ(lista.edInicio->Data(), QDate::currentDate().addDays(-29));
        EXPECT_TRUE(lista.rbAbertos->isChecked());

        // "Todos": the closed row is green, the cancelled one red.
        lista.rbTodos->setChecked(true);
        // The radio button alone is only an editor; the filters are read from it and the list
        // reloaded here. Consignment 5 stays out even with every situation shown, because the
        // period has not changed.
        lista.AplicarFiltros();
        EXPECT_EQ(codigos(lista), "1,2,3,4,6");
        auto* modelo = lista.gridDados->Modelo();
        // Rows of the model need not match positions in Lista, so the position is mapped to its
        // row before the text colour is read.
        const auto cor = [&](int codigo) {
            const int linha = modelo->LinhaDaPosicao(posicao(lista, codigo));
            return modelo->data(modelo->index(linha, 0), Qt::ForegroundRole).value<QColor>();
        };
        EXPECT_EQ(cor(4), QColor(Qt::darkGreen));
        EXPECT_EQ(cor(6), QColor(Qt::red));
        EXPECT_NE(cor(1), QColor(Qt::red));

        // A closed row offers no export, closing, edit or cancel; an open one does.
        focar(lista, 4);
        EXPECT_FALSE(lista.cad_Exportar_NF->isEnabled());
        EXPECT_FALSE(lista.btnFecharCondicional->isEnabled());
        EXPECT_FALSE(lista.cad_Excluir->isEnabled());
        EXPECT_FALSE(lista.cad_Exportar_PEDIDO->isEnabled());
        // A delivery order can still be created for a closed consignment, unlike the commands
        // checked above.
        EXPECT_TRUE(lista.Cad_OrdemEntrega_Inserir->isEnabled());
        // The printouts of a focused row are offered whatever its situation.
        EXPECT_TRUE(lista.btnImprimir->isEnabled());
        EXPECT_TRUE(lista.rpCondicional->isEnabled());
        EXPECT_TRUE(lista.rpCondicionalConferencia->isEnabled());
        focar(lista, 1);
        EXPECT_TRUE(lista.cad_Exportar_NF->isEnabled());
        EXPECT_TRUE(lista.cad_Exportar_PEDIDO->isEnabled());
        EXPECT_TRUE(lista.btnFecharCondicional->isEnabled());
        // The test creates no delivery order, so consignment 1 has none to change.
        EXPECT_FALSE(lista.Cad_OrdemEntrega_Alterar->isEnabled());

        // Cancel with two rows selected: told to select one, nothing cancelled.
        lista.gridDados->SelecionarPosicoes({posicao(lista, 1), posicao(lista, 2)});
        // Guards the premise of the step: with a single row selected, the cancel would take
        // another path and the checks below would prove nothing.
        ASSERT_EQ(lista.gridDados->QuantidadeSelecionada(), 2);
        exibidor->Dialogos.clear();
        lista.cad_ExcluirExecute();
        // Exactly one dialog means the refusal comes before any question to confirm the cancel.
        ASSERT_EQ(exibidor->Dialogos.size(), 1);
        EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
                  QStringLiteral("%1, selecione somente um Registro.").arg(usuario));
        EXPECT_EQ(situacoes(), "AAAFAC");

        // The export to a note of two customers' consignments is refused before any write.
        focar(lista, 1);
        // Drops the selection of 1 and 2 left by the cancel step, so the two selected rows are 1
        // and 3, which belong to customers 5 and 6.
        lista.gridDados->Visao()->clearSelection();
        lista.gridDados->SelecionarPosicoes({posicao(lista, 1), posicao(lista, 3)});
        ASSERT_EQ(lista.gridDados->QuantidadeSelecionada(), 2);
        exibidor->Dialogos.clear();
        // A yes is queued so that, if a question comes first, the export cannot stop merely
        // because it was declined.
        exibidor->ResponderDialogo(framework::mrYes);
        lista.cad_Exportar_NFClick();
        ASSERT_FALSE(exibidor->Dialogos.isEmpty());
        EXPECT_EQ(exibidor->Dialogos.last().Titulo,
                  QString::fromUtf8("Exportação para Nota de Saída"));
        EXPECT_EQ(exibidor->Dialogos.last().Mensagem, msg::kExportacaoMesmoCliente);
        // Besides the missing note, no consignment may keep a mark in UID_MARCACAO, so a refused
        // export leaves the rows as they were.
        EXPECT_EQ(banco.Scalar("select count(*) from TBNFSAIDA").toInt(), 0);
        EXPECT_EQ(banco.Scalar("select count(*) from TB_CONDICIONAL where UID_MARCACAO is not null")
                      .toInt(),
                  0);

        // Closing the two selected ones after the question.
        focar(lista, 1);
        lista.gridDados->Visao()->clearSelection();
        lista.gridDados->SelecionarPosicoes({posicao(lista, 1), posicao(lista, 2)});
        exibidor->Dialogos.clear();
        exibidor->ResponderDialogo(framework::mrYes);
        lista.btnFecharCondicionalClick();
        // The question must come first and the conclusion last; other dialogs may appear between
        // them.
        ASSERT_GE(exibidor->Dialogos.size(), 2);
        EXPECT_EQ(exibidor->Dialogos.first().Mensagem,
                  QStringLiteral(
                      "Confirma fechamento da Condicional selecionada ? \r\n\r\n2 registro(s)."));
        EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
                  QStringLiteral("Processo de Fechamento Concluido!"));
        // Only the first two letters change against "AAAFAC": consignments 1 and 2 are closed, and
        // 3, open but not selected, is untouched.
        EXPECT_EQ(situacoes(), "FFAFAC");
    }
    framework::TMensagemControl::DefinirExibidor(nullptr);
    DefinirListaClientesPedido({});
}

// A long list shows its first batch at once and the background completes it to the period's
// consignments; the consignment in focus stays in focus, and a reload restarts the chain.
TEST(CondicionalManutencaoTest, ALongListLoadsInTheBackground) {
    // The rows inside the period fill exactly two batches, so the end of the list falls on a batch
    // boundary and no shorter last batch marks it.
    teste::BancoPedidos banco;
    banco.Cliente(5, "CLIENTE CINCO");
    const int total = 2 * kLoteListaCondicionais + 7;
    // The last 7 are older than the default period.
    banco.Exec(QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do "
                              "begin insert into TB_CONDICIONAL (ID_CONDICIONAL, ID_CLIENTE, "
                              "SITUACAO, DT_CADASTRO) values (:i, 5, 'A', iif(:i > %2, "
                              "dateadd(-45 day to current_timestamp), current_timestamp)); "
                              "i = i + 1; end end")
                   .arg(total)
                   .arg(total - 7));
    DefinirListaClientesPedido([&](platform::db::MemoryTable& t) {
        platform::db::Connection c(banco.Params());
        platform::db::Query q(c);
        q.Open("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO from TBCLIENTE");
        t.CopyFrom(q);
    });
    // Runs the event loop until the background load reports the list complete. The limit of 1000
    // rounds turns a chain that never ends into a failed check instead of a hang.
    const auto completar = [](TfrmCondicionalManutencao& l) {
        for (int voltas = 0; !l.RecorteCompleto() && voltas < 1000; ++voltas)
            QCoreApplication::processEvents();
    };
    {
        TfrmCondicionalManutencao lista(nullptr, banco.Definicao());
        lista.setAttribute(Qt::WA_DeleteOnClose, false);
        lista.Abrir(framework::TPermissoesCadastroSimples::Todas(), true);
        lista.resize(1300, 700);
        lista.show();
        // The test has not run the event loop itself yet, so only the first batch is expected
        // here.
        EXPECT_EQ(lista.Lista.RecordCount(), kLoteListaCondicionais);
        EXPECT_TRUE(lista.TemMaisRegistros());
        // Consignment 15 is put in focus while only the first batch is loaded, so the later
        // batches are appended with a current record that has to survive them.
        ASSERT_TRUE(lista.Lista.Locate({"ID_CONDICIONAL"}, {15}));
        lista.gridDados->Recarregar();
        completar(lista);
        EXPECT_EQ(lista.Lista.RecordCount(), total - 7);
        EXPECT_EQ(lista.Lista.Value("ID_CONDICIONAL").toInt(), 15);
        // Codes run from 1 without gaps, so the last row's code equals the row count when the list
        // is complete and in order.
        EXPECT_EQ(
            lista.Lista
                .ValueAt(lista.Lista.RecordCount() - 1, lista.Lista.FieldIndex("ID_CONDICIONAL"))
                .toInt(),
            total - 7);

        // A reload mid-way: the list is the period's once more, each consignment once.
        lista.AtualizarLista();
        // One round of events lets the first reload's chain get under way before the second reload
        // replaces it.
        QCoreApplication::processEvents();
        lista.AtualizarLista();
        completar(lista);
        // Gives a batch left over from the abandoned chain time to arrive after the list is
        // complete; if it were still added, the count below would be too high.
        for (int n = 0; n < 20; ++n)
            QCoreApplication::processEvents();
        ASSERT_EQ(lista.Lista.RecordCount(), total - 7);
        // Position n must hold code n + 1, which rules out duplicates, gaps and wrong order at
        // once, where the count alone could hide one duplicate behind one missing row.
        for (int n = 0; n < lista.Lista.RecordCount(); ++n)
            ASSERT_EQ(lista.Lista.ValueAt(n, lista.Lista.FieldIndex("ID_CONDICIONAL")).toInt(),
                      n + 1);
        EXPECT_EQ(lista.Lista.Value("ID_CONDICIONAL").toInt(), 15);

        // With a filter in the grid's filter row a reload reads every row at once.
        lista.gridDados->Modelo()->DefinirFiltro(1, QStringLiteral("CLIENTE"));
        // No events are processed between this reload and the check, so the whole list must be
        // read within the call itself.
        lista.AtualizarLista();
        EXPECT_TRUE(lista.RecorteCompleto());
        EXPECT_EQ(lista.Lista.RecordCount(), total - 7);
    }
    DefinirListaClientesPedido({});
}

}  // namespace
}  // namespace sales
