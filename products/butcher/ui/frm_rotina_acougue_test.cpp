/*
 * Exercises the routine list and its edit tab against a test database, through the same commands
 * and buttons the user has. The tests cover which commands are enabled, processing and deletion,
 * the tab's calculations, recipe import and saving, and the lookups and execution moment. Routines
 * are prepared through the real repository. Replacements for the repository and the closing dialog
 * are static, so the fixture clears them after a test.
 */
#include "products/butcher/ui/frm_rotina_acougue.h"

#include "platform/ui/combo_colunas.h"
#include "platform/ui/editor_data_hora.h"
#include "products/butcher/store/repositorio_rotina_acougue.h"
#include "products/documents/testing/lista_documento_teste.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace products {
namespace {

using framework::TAcaoCadastroSimples;
using framework::TPermissoesCadastroSimples;
using platform::base::Currency;
using namespace mensagens_telas_rotina;

// The real repository whose commit goes through and whose answer is lost.
class TRepositorioRotinaSemResposta : public IRepositorioRotinaAcougue {
public:
    // Stores the routine for real and then throws, so the database has the change while the caller
    // sees an unknown outcome. The exception must be the type AbrirCadastro names for that case.
    int Gravar(const TRotinaAcougue& Original, const TRotinaAcougue& Rotina) override {
        FReal.Gravar(Original, Rotina);
        throw EGravacaoRotinaIndeterminada(mensagens_rotina::kIndeterminada +
                                           QString::fromUtf8("\nconexão perdida"));
    }

private:
    TRepositorioRotinaAcougue FReal;
};

// Adds the butcher's own data to the shared list fixture: pieces, members and stored routines.
class RotinaAcougueJanelasTest : public teste::ListaDocumentoTest<TfrmRotinaAcougueManutencao> {
protected:
    void TearDown() override {
        // The replacements outlive the window and may hold references to a finished test's
        // variables, so they go before the base cleans up.
        TfrmRotinaAcougueManutencao::DefinirRepositorio({});
        TfrmRotinaAcougueManutencao::DefinirFechamento({});
        ListaDocumentoTest::TearDown();
    }
    // Creates a product and marks it as a weighed piece that can be split, for use in the piece's
    // lookup.
    static int Peca(const QString& descricao) {
        const int p = Produto(descricao);
        banco->Exec(
            "update TBPRODUTO set PROD_DESMEMBRAVEL = 'S', PROD_PESADO = 'S' where "
            "PROD_IDPRODUTO = :P",
            {p});
        return p;
    }
    // Creates a weighed product marked as a member, for use in the lookup of a cut.
    static int Membro(const QString& descricao) {
        const int p = Produto(descricao);
        banco->Exec(
            "update TBPRODUTO set PROD_MEMBRO = 'S', PROD_PESADO = 'S' where PROD_IDPRODUTO = :P",
            {p});
        return p;
    }
    // Stores a routine of 100 kg costing 1000 with a single cut of 90, which leaves a loss of 10,
    // and returns its number. Without execucao the date stays empty, as NovaRotinaAcougue leaves
    // it.
    static int Rotina(int peca, int membro, bool execucao, bool fechada) {
        TRotinaAcougue r = NovaRotinaAcougue(QDateTime(QDate::currentDate(), QTime(0, 0)));
        r.Produto = peca;
        r.PesoTotal = Currency::FromInt(100);
        r.CustoTotal = Currency::FromInt(1000);
        if (execucao)
            r.Execucao = r.Cadastro;
        r.Cortes = {{membro, Currency::FromInt(90)}};
        // An empty original stands for a routine not stored before.
        const int codigo = TRepositorioRotinaAcougue().Gravar({}, r);
        if (fechada)
            ProcessarRotinaAcougue(codigo, false, "TESTE", "PC");
        return codigo;
    }
};

TEST_F(RotinaAcougueJanelasTest, CommandsFollowTheSituationTheRightsAndTheExecutionDate) {
    const int traseiro = Peca("TRASEIRO BOI");
    const int picanha = Membro("PICANHA");
    const int aberta = Rotina(traseiro, picanha, true, false);
    const int semData = Rotina(traseiro, picanha, false, false);
    const int fechada = Rotina(traseiro, picanha, true, true);
    using A = TAcaoCadastroSimples;
    // Rights, export permission and selected routine, then the expected state of the commands.
    // Printing follows the export permission alone; processing follows the edit right and an open
    // routine. A closed routine still allows a new one and printing.
    const struct {
        TPermissoesCadastroSimples direitos;
        bool exportar;
        int linha;
        bool novo, editar, excluir, processar, imprimir;
    } casos[] = {
        {TPermissoesCadastroSimples::Todas(), true, aberta, true, true, true, true, true},
        {TPermissoesCadastroSimples::Todas(), true, fechada, true, false, false, false, true},
        {TPermissoesCadastroSimples::Todas(), false, aberta, true, true, true, true, false},
        {{A::csEditar}, true, aberta, false, true, false, true, true},
        {{A::csExcluir}, false, fechada, false, false, false, false, false},
        {{A::csIncluir, A::csExcluir}, true, aberta, true, false, true, false, true},
    };
    for (const auto& c : casos) {
        auto& j = AbrirLista(c.direitos, c.exportar);
        Selecionar(c.linha);
        // Names the failing case in the output, since the cases share the same checks.
        const auto nome = QStringLiteral("%1 %2").arg(c.linha).arg(c.exportar).toStdString();
        EXPECT_EQ(j.cad_Novo->isEnabled(), c.novo) << nome;
        EXPECT_EQ(j.cad_Editar->isEnabled(), c.editar) << nome;
        EXPECT_EQ(j.cad_Excluir->isEnabled(), c.excluir) << nome;
        EXPECT_EQ(j.btnProcessar->isEnabled(), c.processar) << nome;
        EXPECT_EQ(j.btnImprimir->isEnabled(), c.imprimir) << nome;
    }

    // Processing needs the execution date; with it the closing dialog gets the row's data and
    // the list shows the routine's situation afterwards.
    QList<int> fechamentos;
    // Stands in for the dialog but really closes the routine, so the reload that follows has a
    // changed situation to show.
    TfrmRotinaAcougueManutencao::DefinirFechamento(
        [&](int numero, const QString& descricao, double peso) {
            fechamentos.append(numero);
            EXPECT_EQ(descricao, "TRASEIRO BOI");
            EXPECT_DOUBLE_EQ(peso, 100);
            ProcessarRotinaAcougue(numero, false, "TESTE", "PC");
            return true;
        });
    auto& j = AbrirLista();
    // The routine without a date comes first, while the list of closings is still empty, to show
    // that the warning stops the process before the dialog.
    Selecionar(semData);
    j.btnProcessar->trigger();
    EXPECT_TRUE(Avisou(kSemExecucao));
    EXPECT_TRUE(fechamentos.isEmpty());
    Selecionar(aberta);
    j.btnProcessar->trigger();
    EXPECT_EQ(fechamentos, QList<int>{aberta});
    // The reload after the closing keeps the same routine selected.
    EXPECT_EQ(j.CodigoSelecionado(), aberta);
    EXPECT_FALSE(j.RotinaAberta());
    EXPECT_EQ(j.Lista.Value("SITUACAO").toString(), "Fechada");

    // Deletion asks first.
    Selecionar(semData);
    // Queued before the command, because the question is asked and answered while trigger runs.
    exibidor->ResponderDialogo(framework::mrYes);
    j.cad_Excluir->trigger();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
              QString::fromUtf8("Excluir a rotina de açougue %1?").arg(semData));
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, QString::fromUtf8("Exclusão de rotina de açougue"));
    // The row is searched by its number, so the check does not depend on where the selection went.
    EXPECT_FALSE(j.Lista.Locate({"ID_PRODUTO_DESMEMBRAVEL"}, {semData}));
}

TEST_F(RotinaAcougueJanelasTest, TheTabRecalculatesImportsTheRecipeAndSaves) {
    const int dianteiro = Peca("DIANTEIRO BOI");
    const int acem = Membro("ACEM");
    const int musculo = Membro("MUSCULO");
    // The recipe holds 12.5 and 4, together 16.5; the sums below rest on these two numbers.
    banco->Exec(
        "insert into TB_PRODUTO_DESMEMBRAVEL_RECEITA (ID_PRODUTO, "
        "ID_PRODUTO_DESMEMBRAVEL_RECEITA, QUANTIDADE) values (:M, :P, 12.5)",
        {acem, dianteiro});
    banco->Exec(
        "insert into TB_PRODUTO_DESMEMBRAVEL_RECEITA (ID_PRODUTO, "
        "ID_PRODUTO_DESMEMBRAVEL_RECEITA, QUANTIDADE) values (:M, :P, 4)",
        {musculo, dianteiro});
    auto& j = AbrirLista();
    j.cad_Novo->trigger();
    TfrmRotinaAcougueCadastro* aba = j.Cadastro();
    ASSERT_NE(aba, nullptr);
    // A new routine starts with weight 1, no cost and no execution moment.
    EXPECT_EQ(aba->edPesoTotal->text(), "1,000");
    EXPECT_EQ(aba->edCustoUnitario->text(), "0,000");
    EXPECT_TRUE(aba->edExecucao->Vazio());
    // 50 divided by the starting weight of 1 gives 50; after the weight becomes 20 it gives 2.5.
    // With no cuts yet, the whole 20 counts as loss.
    aba->edCustoTotal->setText("50,00");
    EXPECT_EQ(aba->edCustoUnitario->text(), "50,000");
    aba->edPesoTotal->setText("20");
    EXPECT_EQ(aba->edCustoUnitario->text(), "2,500");
    EXPECT_EQ(aba->edPerda->text(), "20,000");

    // Without weight or cost the recipe is not imported.
    aba->cbProduto->setCurrentIndex(aba->cbProduto->findData(dianteiro));
    aba->edCustoTotal->setText("0");
    aba->btImportarReceita->click();
    EXPECT_TRUE(Avisou(kInformePesoCusto));
    EXPECT_EQ(aba->grdCortes->rowCount(), 0);
    aba->edCustoTotal->setText("50,00");
    // The question about replacing the cuts is asked even though the grid is still empty.
    exibidor->ResponderDialogo(framework::mrYes);
    aba->btImportarReceita->click();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kSubstituir);
    ASSERT_EQ(aba->grdCortes->rowCount(), 2);
    // 12.5 plus 4 is 16.5, and 20 minus 16.5 leaves 3.5.
    EXPECT_EQ(aba->lbSomaCortes->text(), "16,500");
    EXPECT_EQ(aba->edPerda->text(), "3,500");
    // A cut's weight changed in the grid recalculates the loss.
    aba->grdCortes->item(1, 1)->setText("5");
    EXPECT_EQ(aba->edPerda->text(), "2,500");

    // Saving without the execution date is allowed; the routine is stored with its loss.
    aba->btConfirma->click();
    // A save that succeeds closes the tab; if it is still open, the messages shown explain why.
    ASSERT_EQ(j.Cadastro(), nullptr) << Mensagens().join(" | ").toStdString();
    const int codigo = j.CodigoSelecionado();
    ASSERT_GE(codigo, 1);
    // The stored loss is 20 minus 17.5. The unit cost checked next is 50 divided by 20, which
    // happens to be 2.5 as well.
    EXPECT_EQ(banco
                  ->Scalar("select QUANT_PERCA from TB_PRODUTO_DESMEMBRAVEL where "
                           "ID_PRODUTO_DESMEMBRAVEL = :C",
                           {codigo})
                  .value<Currency>(),
              *Currency::Parse("2,5"));
    EXPECT_EQ(banco
                  ->Scalar("select CUSTO_UNIT from TB_PRODUTO_DESMEMBRAVEL where "
                           "ID_PRODUTO_DESMEMBRAVEL = :C",
                           {codigo})
                  .value<Currency>(),
              *Currency::Parse("2,5"));

    // Editing reads it back; a lost answer leaves only Cancel.
    TfrmRotinaAcougueManutencao::DefinirRepositorio(
        [] { return std::make_unique<TRepositorioRotinaSemResposta>(); });
    j.cad_Editar->trigger();
    aba = j.Cadastro();
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->Ler().Cortes.size(), 2);
    EXPECT_EQ(aba->edPerda->text(), "2,500");
    // Weights and costs typed the Brazilian way: the dot groups thousands.
    const QString peso = aba->edPesoTotal->text(), corte = aba->grdCortes->item(0, 1)->text();
    aba->edPesoTotal->setText("1.000");
    aba->grdCortes->item(0, 1)->setText("1.000,5");
    // "1.000" is one thousand, not one, and "1.000,5" is one thousand and a half.
    EXPECT_EQ(aba->Ler().PesoTotal, Currency::FromInt(1000));
    EXPECT_EQ(aba->Ler().Cortes[0].Quantidade, *Currency::Parse("1000,5"));
    aba->edPesoTotal->setText(peso);
    aba->grdCortes->item(0, 1)->setText(corte);
    // Gives the routine an execution date, so what is saved differs from what was loaded.
    aba->btHoje->click();
    aba->btConfirma->click();
    // The list remembers that the outcome is unknown, and the tab stays open with its confirm
    // button disabled until it is cancelled.
    EXPECT_TRUE(j.GravacaoIndeterminada());
    EXPECT_FALSE(aba->btConfirma->isEnabled());
    EXPECT_TRUE(Avisou(mensagens_rotina::kIndeterminada));
    aba->btCancela->click();
    EXPECT_EQ(j.Cadastro(), nullptr);
}

TEST_F(RotinaAcougueJanelasTest, TheExecutionMomentAndTheLookupsColumns) {
    const int costela = Peca("COSTELA BOI");
    const int ripa = Membro("COSTELA RIPA");
    const int osso = Membro("OSSO");
    // The letter decides the text in the lookup's last column: T is shown as "TERCEIROS" and P as
    // "PROPRIA".
    banco->Exec("update TBPRODUTO set PROD_IPPT = 'T' where PROD_IDPRODUTO = :P", {osso});
    banco->Exec("update TBPRODUTO set PROD_IPPT = 'P' where PROD_IDPRODUTO = :P", {ripa});
    // Two recipe rows for the piece, which its lookup later shows as "2".
    for (const int membro : {ripa, osso})
        banco->Exec(
            "insert into TB_PRODUTO_DESMEMBRAVEL_RECEITA (ID_PRODUTO, "
            "ID_PRODUTO_DESMEMBRAVEL_RECEITA, QUANTIDADE) values (:M, :P, 1)",
            {membro, costela});
    // A routine executed at a given moment is read and saved again with that moment.
    TRotinaAcougue r = NovaRotinaAcougue(QDateTime(QDate::currentDate(), QTime(0, 0)));
    // Yesterday with hours, minutes and seconds, so that losing the time or falling back to today
    // would be noticed.
    const QDateTime executada(QDate::currentDate().addDays(-1), QTime(14, 35, 20));
    r.Execucao = executada;
    r.Produto = costela;
    r.PesoTotal = Currency::FromInt(30);
    r.CustoTotal = Currency::FromInt(1600);
    r.Cortes = {{ripa, Currency::FromInt(20)}};
    const int codigo = TRepositorioRotinaAcougue().Gravar({}, r);
    auto& j = AbrirLista();
    Selecionar(codigo);
    j.cad_Editar->trigger();
    TfrmRotinaAcougueCadastro* aba = j.Cadastro();
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->edExecucao->DataHora(), executada);
    EXPECT_EQ(aba->edExecucao->text(), executada.toString("dd/MM/yyyy HH:mm:ss"));
    // Amounts show three decimals and their thousands.
    EXPECT_EQ(aba->edCustoTotal->text(), "1.600,000");
    // 1600 divided by 30 is 53.333...; the unit cost keeps two decimals and is shown with three,
    // hence the final zero.
    EXPECT_EQ(aba->edCustoUnitario->text(), "53,330");
    EXPECT_EQ(aba->Ler().CustoTotal, Currency::FromInt(1600));

    // The piece's lookup lists its recipe's size; the cut's lists unit, fraction and kind.
    EXPECT_EQ(aba->cbProduto->Titulos(), (QStringList{"Produto", "Itens Receita"}));
    const int peca = aba->cbProduto->findData(costela);
    // Stops here if the piece is not listed, since the row number is used to read its columns.
    ASSERT_GE(peca, 0);
    EXPECT_EQ(aba->cbProduto->Texto(peca, 0), "COSTELA BOI");
    EXPECT_EQ(aba->cbProduto->Texto(peca, 1), "2");
    EXPECT_EQ(aba->cbProduto->currentText(), "COSTELA BOI");
    platform::ui::TComboColunas* corte = aba->Membro(0);
    ASSERT_NE(corte, nullptr);
    EXPECT_EQ(corte->Titulos(),
              (QStringList{"Produto", "Unidade", QString::fromUtf8("Permite Fração"),
                           QString::fromUtf8("Produção")}));
    EXPECT_EQ(corte->currentText(), "COSTELA RIPA");
    const int linhaOsso = corte->findData(osso);
    ASSERT_GE(linhaOsso, 0);
    EXPECT_EQ(corte->Texto(linhaOsso, 0), "OSSO");
    EXPECT_EQ(corte->Texto(linhaOsso, 2), "SIM");
    EXPECT_EQ(corte->Texto(linhaOsso, 3), "TERCEIROS");
    EXPECT_EQ(corte->Texto(corte->findData(ripa), 3), "PROPRIA");

    // From the keyboard: the cut changes with the arrows, "Hoje" and "Agora" with the space bar.
    j.show();
    // The window must be on screen before focus and key presses are sent to its widgets.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
    corte->setFocus();
    const int linhaRipa = corte->findData(ripa);
    // The lookup is sorted by description, so "COSTELA RIPA" comes before "OSSO" and the Down key
    // leads from one to the other.
    ASSERT_GT(linhaOsso, linhaRipa);  // by description
    // One key press for each row between the two, so other members listed in between would not
    // disturb it.
    for (int i = linhaRipa; i < linhaOsso; ++i)
        QTest::keyClick(corte, Qt::Key_Down);
    EXPECT_EQ(aba->Ler().Cortes[0].Produto, osso);
    aba->btHoje->setFocus();
    QTest::keyClick(aba->btHoje, Qt::Key_Space);
    EXPECT_EQ(aba->edExecucao->DataHora(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    // One second of slack: the editor keeps whole seconds, so a click at 20.7 s is read back as
    // 20.0 s, earlier than the moment taken just before it.
    const QDateTime antes = QDateTime::currentDateTime().addMSecs(-1000);
    aba->btAgora->setFocus();
    QTest::keyClick(aba->btAgora, Qt::Key_Space);
    const QDateTime agora = aba->edExecucao->DataHora();
    EXPECT_GE(agora, antes);
    EXPECT_LE(agora, QDateTime::currentDateTime());
    EXPECT_EQ(agora.time().msec(), 0);

    aba->btConfirma->click();
    ASSERT_EQ(j.Cadastro(), nullptr) << Mensagens().join(" | ").toStdString();
    // The stored moment equals the one shown, seconds included, and replaces yesterday's.
    EXPECT_EQ(banco
                  ->Scalar("select DT_FABRICACAO from TB_PRODUTO_DESMEMBRAVEL where "
                           "ID_PRODUTO_DESMEMBRAVEL = :C",
                           {codigo})
                  .toDateTime(),
              agora);
    // The routine has a single cut, so this one value shows that the product chosen with the
    // arrows replaced the first one.
    EXPECT_EQ(banco
                  ->Scalar("select ID_PRODUTO from TB_PRODUTO_DESMEMBRAVEL_ITEM where "
                           "ID_PRODUTO_DESMEMBRAVEL = :C",
                           {codigo})
                  .toInt(),
              osso);
}

}  // namespace
}  // namespace products
