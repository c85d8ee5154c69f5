/*
 * Exercises the customer search, the credit limit figures and the customer selector through real
 * windows over a test database. Customers and titles are inserted first, then buttons are clicked
 * and the tables, labels and recorded messages are compared. The fixture supplies the database
 * (banco), the message recorder (exibidor) and the customer list window. Changes that outlast a
 * window, such as a renamed column or a replaced search function, are put back within the test
 * that made them.
 */
#include "registrations/customers/ui/frm_cliente_busca.h"

#include "registrations/customers/store/consulta_clientes.h"
#include "registrations/customers/testing/janelas_clientes_teste.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace registrations {
namespace {

using platform::base::Currency;

// Adds two helpers to the shared fixture: one reads the codes found, the other inserts a title to
// be received.
class ClienteBuscaTest : public teste::JanelasClientesTest {
protected:
    // The codes are sorted, so a comparison ignores the query's order; expected lists must
    // therefore be in ascending order.
    QList<int> Codigos(const platform::db::MemoryTable& t) {
        QList<int> r;
        for (int i = 0; i < t.RecordCount(); ++i)
            r << t.ValueAt(i, t.FieldIndex("CLI_IDCLIENTE")).toInt();
        std::sort(r.begin(), r.end());
        return r;
    }
    // Amounts are whole units, and the issue date is a month before the due date. A 0 in the last
    // two arguments is stored as null, so this helper cannot insert a literal zero there.
    static void Titulo(int cliente, const char* situacao, const QDate& vencimento, int valor,
                       int amortizado = 0, int restante = 0) {
        banco->Exec(
            "insert into TBCONTAR (REC_IDCLIENTE, REC_SITUACAO, REC_DTEMISSAO, REC_DTVENCIMENTO, "
            "REC_VALOR, REC_VALOR_AMORTIZADO, REC_VALOR_RESTANTE) values (:C, :S, :E, :V, :VAL, "
            ":A, :R)",
            {cliente, QString(situacao), vencimento.addMonths(-1), vencimento,
             QVariant::fromValue(Currency::FromInt(valor)),
             amortizado ? QVariant::fromValue(Currency::FromInt(amortizado)) : QVariant(),
             restante ? QVariant::fromValue(Currency::FromInt(restante)) : QVariant()});
    }
};

TEST_F(ClienteBuscaTest, TermsFindByCodeNameDocumentAndRegistration) {
    const int ana = Cliente("ANA PAULA", "52998224725");
    const int paulo = Cliente("PAULO SOUZA", "11222333000181");
    // Gives PAULO SOUZA a trade name containing "ANA", so the term "ana" has to match him by that
    // column and ANA PAULA by her name.
    banco->Exec(
        "update TBCLIENTE set CLI_NOMEFANTASIA = 'MERCADO ANA', CLI_INSCESTRG = "
        "'0623079040081' where CLI_IDCLIENTE = :C",
        {paulo});
    // This name contains ana's code: if that is 42, the customer is "LOJA 42", and the term "42"
    // must find both.
    const int numerico = Cliente(QStringLiteral("LOJA %1").arg(ana));
    TfrmClienteBusca janela;
    EXPECT_EQ(janela.lbDescTela->text(), "Procurar por Cliente");
    EXPECT_EQ(janela.windowTitle(), "Caixa de Busca");
    EXPECT_EQ(janela.edBusca->placeholderText(), "Código, nome, CPF/CNPJ ou RG/IE...");
    // A lower bound, because the table may hold customers besides these three.
    EXPECT_GE(janela.Dados.RecordCount(), 3) << "every customer without a term";
    struct Caso {
        QString termo;
        QList<int> esperado;
        bool aviso;
    };
    // The documents are typed with their masks although they were inserted as bare digits, so the
    // search must match both forms. The last term finds nobody and is the one case that expects a
    // notice.
    const Caso casos[] = {
        {QString::number(ana), {ana, numerico}, false},
        {"ana", {ana, paulo}, false},
        {"souza", {paulo}, false},
        {"529.982.247-25", {ana}, false},
        {"11.222.333/0001-81", {paulo}, false},
        {"0623079040081", {paulo}, false},
        {"NINGUEM ASSIM", {}, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.termo.toStdString());
        // Clears the messages of the previous case, so the count below belongs to this term alone.
        exibidor->Dialogos.clear();
        janela.edBusca->setText(k.termo);
        janela.btBuscar->click();
        EXPECT_EQ(Codigos(janela.Dados), k.esperado);
        EXPECT_EQ(exibidor->Dialogos.size(), k.aviso ? 1 : 0);
        if (k.aviso) {
            EXPECT_EQ(exibidor->Dialogos[0].Titulo, "Procurar cliente");
            EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
                      "Nenhum cliente encontrado nestas condições.");
        }
    }
    // Shown with the masks; the code is what is returned.
    janela.edBusca->setText("souza");
    janela.btBuscar->click();
    EXPECT_EQ(janela.Dados.Value("CLI_CNPJCPF").toString(), "11.222.333/0001-81");
    // Confirming needs a current row. "souza" found one customer, so row 0 is his.
    janela.gridDados->Visao()->setCurrentIndex(janela.gridDados->Modelo()->index(0, 0));
    janela.btConfirma->click();
    EXPECT_EQ(janela.IDCliente(), paulo);
    EXPECT_EQ(janela.Retorno().toInt(), paulo);
    // The window was not run with exec, so it can still be used after the confirmation.
    janela.btLimparBusca->click();
    EXPECT_TRUE(janela.edBusca->text().isEmpty());
    EXPECT_GE(janela.Dados.RecordCount(), 3);
}

TEST_F(ClienteBuscaTest, AFailingQueryShowsTheErrorAndCancelReturnsZero) {
    Cliente("QUALQUER");
    // Built before the column is renamed, so the search in its constructor succeeds and the error
    // comes from the click.
    TfrmClienteBusca janela;
    banco->Exec("alter table TBCLIENTE add CLI_TEMPORARIO integer");
    // A column the search reads and no procedure or view uses, so it may be renamed.
    banco->Exec("alter table TBCLIENTE alter column CLI_NOMEFANTASIA to CLI_NOMEFANTASIA_X");
    janela.edBusca->setText("QUALQUER");
    janela.btBuscar->click();
    // The table is restored before the first check, because a failed ASSERT leaves the test at
    // once and the rename would remain for others.
    banco->Exec("alter table TBCLIENTE alter column CLI_NOMEFANTASIA_X to CLI_NOMEFANTASIA");
    banco->Exec("alter table TBCLIENTE drop CLI_TEMPORARIO");
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_TRUE(
        exibidor->Dialogos[0].Mensagem.startsWith("Não foi possível consultar os clientes: "))
        << exibidor->Dialogos[0].Mensagem.toStdString();
    // The customers listed when the window opened must be gone after the error.
    EXPECT_EQ(janela.Dados.RecordCount(), 0);

    // Pesquisar blocks in exec, so the click on cancel is queued beforehand and runs in the
    // dialog's own event loop.
    QTimer::singleShot(0, [] {
        if (auto* modal = qobject_cast<TfrmClienteBusca*>(QApplication::activeModalWidget()))
            modal->btCancela->click();
    });
    EXPECT_EQ(TfrmClienteBusca::Pesquisar(), 0);
}

TEST_F(ClienteBuscaTest, CreditLimitCountsTheOpenBalanceAndTheOverduePart) {
    const int c = Cliente("DEVEDOR");
    banco->Exec("update TBCLIENTE set CLI_VLRLIMITE = 1000 where CLI_IDCLIENTE = :C", {c});
    const QDate hoje = QDate::currentDate();
    Titulo(c, "A", hoje.addDays(-1), 100);           // overdue
    Titulo(c, "A", hoje, 200);                       // due today: not overdue
    Titulo(c, "A", hoje.addDays(1), 300);            // not due
    Titulo(c, "L", hoje.addDays(-10), 400);          // settled
    Titulo(c, "C", hoje.addDays(-10), 500);          // cancelled
    // 600 less 250 paid off and 50 carried over leaves 300, and five days late makes all of it
    // overdue.
    Titulo(c, "A", hoje.addDays(-5), 600, 250, 50);  // partly paid off and carried over: 300
    platform::db::Connection conexao(banco->Params());
    // Tests the calculation directly before the window, which runs the same function with today's
    // date.
    const auto l = CarregarLimiteCredito(conexao, c, hoje);
    ASSERT_TRUE(l.Encontrado);
    EXPECT_EQ(l.Limite, Currency::FromInt(1000));
    // The settled 400 and the cancelled 500 count nowhere. The four open titles use 900 of the
    // 1000, which leaves 100, and 400 of that use is overdue.
    EXPECT_EQ(l.Utilizado, Currency::FromInt(100 + 200 + 300 + 300));
    EXPECT_EQ(l.Vencido, Currency::FromInt(100 + 300));
    EXPECT_EQ(l.Saldo, Currency::FromInt(100));

    TfrmClienteLimiteCreditoShow janela;
    // The window is not shown, so isVisible would be false for any child; isVisibleTo tells
    // whether the button itself was hidden.
    EXPECT_FALSE(janela.btConfirma->isVisibleTo(&janela));
    EXPECT_EQ(janela.btCancela->text(), "Voltar");
    janela.CarregarLimiteCredito(c);
    EXPECT_EQ(janela.lbRazaoSocial->text(), "DEVEDOR");
    EXPECT_EQ(janela.lbLimite->text(), "1.000,00");
    EXPECT_EQ(janela.lbUtilizado->text(), "900,00");
    EXPECT_EQ(janela.lbVencido->text(), "400,00");
    EXPECT_EQ(janela.lbSaldo->text(), "100,00");
    EXPECT_TRUE(janela.lbSaldo->styleSheet().contains(kCorPositivaLimite));
    EXPECT_TRUE(janela.lbVencido->styleSheet().contains(kCorNegativaLimite));

    // Over the limit: the balance in red.
    Titulo(c, "A", hoje.addDays(30), 150);
    // The new 150 raises the use to 1050, and 1000 less 1050 is -50. Reloading the same window
    // also checks that the old row is replaced.
    janela.CarregarLimiteCredito(c);
    EXPECT_EQ(janela.lbSaldo->text(), "-50,00");
    EXPECT_TRUE(janela.lbSaldo->styleSheet().contains(kCorNegativaLimite));
    EXPECT_TRUE(janela.gbSaldo->styleSheet().contains(kCorNegativaLimite));

    // Without titles the balance is the limit (a new card's one cent) and nothing is red.
    const int novo = Cliente("SEM TITULOS");
    banco->Exec("update TBCLIENTE set CLI_VLRLIMITE = 0.01 where CLI_IDCLIENTE = :C", {novo});
    janela.CarregarLimiteCredito(novo);
    EXPECT_EQ(janela.lbUtilizado->text(), "0,00");
    EXPECT_EQ(janela.lbVencido->text(), "0,00");
    EXPECT_EQ(janela.lbSaldo->text(), "0,01");
    // An overdue amount of zero must turn back to blue after the red of the previous customer.
    EXPECT_TRUE(janela.lbVencido->styleSheet().contains(kCorPositivaLimite));
    // An unknown code shows empty values.
    janela.CarregarLimiteCredito(999999);
    // The label is empty, not "0,00", since no row was loaded.
    EXPECT_TRUE(janela.lbSaldo->text().isEmpty());
}

TEST_F(ClienteBuscaTest, ASelectorReloadsAfterASaveInAnotherTabAndSearchesWithTheWindow) {
    const int primeiro = Cliente("PRIMEIRO");
    // Stands for a document being edited: one row whose CLIENTE field the selector reads and
    // fills.
    platform::db::MemoryTable fonte;
    platform::db::MemoryField f;
    f.name = "CLIENTE";
    f.type = platform::db::FieldType::Integer;
    fonte.AddField(f);
    fonte.Open();
    fonte.Append({primeiro});
    int cargas = 0;
    TfraSeletorCliente seletor;
    seletor.Configurar(&fonte, "CLIENTE",
                       [this, &cargas](platform::db::MemoryTable& destino) {
                           // Counts the loads, so the test can tell a real reload from a list that
                           // was merely kept.
                           ++cargas;
                           platform::db::Connection c(banco->Params());
                           CarregarConsultaClientes(c, destino, 0, QString());
                       },
                       {});
    // Configuring may already have loaded the list, so later counts are measured from here.
    const int antes = cargas;
    EXPECT_EQ(seletor.btBuscar->toolTip(), "Buscar cliente");

    // A card saved in the customer list raises the version: the selector reloads.
    auto& j = Abrir();
    j.cad_Novo->trigger();
    ASSERT_NE(j.Editor(), nullptr);
    Digitar(j.Editor()->edRazaoSocial, "NOVO NA LISTA");
    j.Editor()->btConfirma->click();
    ASSERT_EQ(j.Editor(), nullptr);
    const int novo = j.CodigoSelecionado();
    // Saving just marks the selector's list as out of date; the reload comes with AtualizarLista,
    // once.
    EXPECT_TRUE(seletor.ListaDesatualizada());
    seletor.AtualizarLista();
    EXPECT_EQ(cargas, antes + 1);
    EXPECT_FALSE(seletor.ListaDesatualizada());

    // "Buscar": a chosen code fills the field, 0 (cancelled) keeps it.
    TfraSeletorCliente::DefinirPesquisa([] { return 0; });
    // The replaced search answers at once, so no modal window opens and the test does not block.
    seletor.BuscarClick();
    EXPECT_EQ(fonte.Value("CLIENTE").toInt(), primeiro);
    TfraSeletorCliente::DefinirPesquisa([novo] { return novo; });
    seletor.BuscarClick();
    EXPECT_EQ(fonte.Value("CLIENTE").toInt(), novo);
    // The search function is static and shared by all customer selectors, so it is emptied here to
    // bring back the real search window.
    TfraSeletorCliente::DefinirPesquisa({});
}

}  // namespace
}  // namespace registrations
