/*
 * Drives the product list window against a database and checks what its user sees: enabled
 * commands, loaded rows, formatted texts, dialogs and history tabs. Tests built on the fixture
 * follow one path: create products through a helper or SQL, open the window with Abrir, search or
 * select a row, trigger an action, then read the window, the database or the recorded dialogs.
 * Answers to questions are set before the action that asks them, because the question comes up
 * while the action runs. The last test needs no window or database and checks the colour by size
 * pivot on an in-memory table.
 */
#include "products/product/ui/frm_produto_manutencao.h"

#include "framework/forms/ui/frm_basico.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/ui/grade_dados.h"
#include "products/product/core/versao_cadastro_produtos.h"
#include "products/product/testing/janelas_produto_teste.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace products {
namespace {

using framework::TAcaoCadastroSimples;
using framework::TPermissoesCadastroSimples;
using P = TPermissoesCadastroSimples;
using A = TAcaoCadastroSimples;

// Adds nothing to its base; it gives these tests their suite name, while the helpers, the database
// handle and the dialog recorder are inherited.
class FrmProdutoManutencaoTest : public teste::JanelasProdutoTest {};

// Opens the window once per combination of rights and row, then compares eight actions with the
// table. Cloning needs the include right and a row; situation and stock need the edit right and a
// row; margin, GTIN list and synchronising need the edit right alone. Shortcuts and export stay
// enabled in all five cases.
TEST_F(FrmProdutoManutencaoTest, CommandsFollowRightsAndTheSelectedRow) {
    const int p = Produto("COMANDOS");
    const struct {
        const char* nome;
        P direitos;
        bool linha;
        // clone, situation, margin, stock, GTIN list, shortcuts, sync, export
        bool esperado[8];
    } casos[] = {
        {"todos com linha", P::Todas(), true, {true, true, true, true, true, true, true, true}},
        {"todos sem linha", P::Todas(), false, {false, false, true, false, true, true, true, true}},
        {"só inclusão",
         P{A::csIncluir},
         true,
         {true, false, false, false, false, true, false, true}},
        {"só alteração", P{A::csEditar}, true, {false, true, true, true, true, true, true, true}},
        {"nenhum", P{}, true, {false, false, false, false, false, true, false, true}},
    };
    for (const auto& c : casos) {
        auto& j = Abrir(c.direitos);
        if (c.linha) {
            Selecionar(p);
        } else {
            // Closing the list leaves no current row. The actions are then recomputed explicitly,
            // so the check does not depend on the close itself triggering a refresh.
            j.Lista.Close();
            j.AtualizarAcoes();
        }
        // The order must match the positions in esperado, since the loop below pairs the two
        // arrays by index.
        const QAction* acoes[8] = {j.menClonarProduto,          j.menSituacaoProduto,
                                   j.prod_AtualizaMargem,       j.prod_Estoque,
                                   j.menProdutosSemValidarGTIN, j.btnConfigurarAtalhos,
                                   j.btnSincronizarTudo,        j.btnMixEcel};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(acoes[i]->isEnabled(), c.esperado[i])
                << c.nome << " " << acoes[i]->objectName().toStdString();
        // The caption is the same in all the cases, even with no row or no rights.
        EXPECT_EQ(j.cad_Excluir->text(), "Desativar produto");
    }
}

// Checks the edge where the search result is exactly as long as one batch, and then a reload that
// must reach a row outside it.
TEST_F(FrmProdutoManutencaoTest, BatchesOf1500AndRelocationBeyondTheFirst) {
    banco->Exec(
        "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDDEPARTAMENTO, "
        "PROD_IDSECAO, PROD_IDMARCA, PROD_CODNCM) with recursive N as (select 0 as I from "
        "RDB$DATABASE union all select I + 1 from N where I < 49) select "
        "gen_id(GEN_PRODNORMAL_ID, 1), 'LOTEX ' || lpad(A.I * 30 + B.I, 5, '0'), 1, 1, 1, "
        "'10.06.30.2.1' from N A cross join N B where B.I < 30");
    // The recursive query yields 0 to 49, so 50 values crossed with 30 give 1500 rows, exactly one
    // batch. A.I * 30 + B.I runs from 0 to 1499 without repeats, so the descriptions are distinct.
    auto& j = Abrir();
    j.edBusca->setText("LOTEX");
    j.btBusca->click();
    EXPECT_EQ(j.Lista.RecordCount(), 1500);
    EXPECT_TRUE(j.TemMaisRegistros()) << "exactly a full batch may have more";
    // A full batch does not prove the end of the result, so the slice counts as complete only
    // after a later fetch. These checks come right after the click, before the test lets the event
    // loop run.
    EXPECT_FALSE(j.RecorteCompleto());
    EXPECT_FALSE(j.CarregarProximoLoteProdutos()) << "the next batch brings nothing more";
    EXPECT_EQ(j.Lista.RecordCount(), 1500);

    // A product beyond the first batch: the complete slice, positioned on it.
    const int ultimo = Produto("LOTEX ZZZ");
    // ZZZ sorts after the digits, so this product takes position 1501, just outside the first
    // batch. Reloading with its code therefore has to fetch the whole slice before it can be
    // positioned.
    j.Recarregar(ultimo);
    EXPECT_TRUE(j.RecorteCompleto());
    EXPECT_EQ(j.Lista.RecordCount(), 1501);
    EXPECT_EQ(j.CodigoSelecionado(), ultimo);
    banco->Exec("update TBPRODUTO set PROD_ATIVO = 'N' where PROD_DESCRICAO starting 'LOTEX'");
}

// Follows the loading that continues after the click, checks that the joined batches form one
// ordered list, and then checks what stops that loading.
TEST_F(FrmProdutoManutencaoTest, TheRestOfTheSliceLoadsInTheBackgroundAfterTheFirstBatch) {
    // 3,100 products: two full batches and a part, with equal descriptions across a batch's end.
    banco->Exec(
        "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDDEPARTAMENTO, "
        "PROD_IDSECAO, PROD_IDMARCA, PROD_CODNCM) with recursive N as (select 0 as I from "
        "RDB$DATABASE union all select I + 1 from N where I < 61) select "
        "gen_id(GEN_PRODNORMAL_ID, 1), 'LOTEY ' || lpad((A.I * 50 + B.I) / 3, 5, '0'), 1, 1, 1, "
        "'10.06.30.2.1' from N A cross join N B where B.I < 50");
    // 62 values times 50 give the 3100 rows. The integer division by 3 gives neighbouring rows the
    // same description: numbers 3, 4 and 5 all become 00001. The product code is then needed to
    // put equal descriptions in a definite order.
    auto& j = Abrir();
    j.edBusca->setText("LOTEY");
    j.btBusca->click();
    ASSERT_EQ(j.Lista.RecordCount(), 1500);
    // A row other than the first is chosen, so a list that jumped back to the top while loading
    // would be noticed.
    j.Lista.MoveTo(10);
    const int escolhido = j.CodigoSelecionado();
    // Waiting here runs the event loop, which lets the remaining 1600 rows arrive; the test gives
    // up after 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return j.RecorteCompleto(); }, 20000));
    EXPECT_FALSE(j.TemMaisRegistros());
    ASSERT_EQ(j.Lista.RecordCount(), 3100);
    EXPECT_EQ(j.CodigoSelecionado(), escolhido) << "the current row stays";
    const int fCodigo = j.Lista.FieldIndex("PROD_IDPRODUTO");
    const int fDescricao = j.Lista.FieldIndex("PROD_DESCRICAO");
    // A set drops repeated codes. With 3100 records in the list, a set of 3100 means that no
    // product came twice.
    QSet<int> codigos;
    for (int i = 0; i < j.Lista.RecordCount(); ++i) {
        codigos.insert(j.Lista.ValueAt(i, fCodigo).toInt());
        if (i > 0) {
            const QString antes = j.Lista.ValueAt(i - 1, fDescricao).toString();
            const QString agora = j.Lista.ValueAt(i, fDescricao).toString();
            // Neighbours must rise strictly by description and, where it is equal, by code. A
            // strict comparison also catches the same product repeated on adjacent rows.
            ASSERT_TRUE(antes < agora ||
                        (antes == agora && j.Lista.ValueAt(i - 1, fCodigo).toInt() <
                                               j.Lista.ValueAt(i, fCodigo).toInt()))
                << i;
        }
    }
    EXPECT_EQ(codigos.size(), 3100) << "nothing skipped or doubled";

    // A reload keeping a row (after a save or an activation) leaves the rest to the scroll,
    // and a new search ends the loading of the earlier one.
    j.edBusca->setText("LOTEY");
    j.btBusca->click();
    ASSERT_EQ(j.Lista.RecordCount(), 1500);
    // The chosen product is on row 10, inside the first batch, so this reload can find it without
    // completing the slice, unlike the earlier case of row 1501.
    j.Recarregar(escolhido);
    // The pause gives background loading a chance to run; had it gone on after the reload, the
    // count would pass 1500.
    QTest::qWait(300);
    EXPECT_EQ(j.Lista.RecordCount(), 1500);
    EXPECT_EQ(j.CodigoSelecionado(), escolhido);
    j.edBusca->setText("LOTEY");
    j.btBusca->click();
    // The second search starts while the first still has rows to load. Its text matches the three
    // products numbered 3, 4 and 5, so rows arriving late from the first search would raise the
    // count above 3.
    j.edBusca->setText("LOTEY 00001");
    j.btBusca->click();
    QTest::qWait(200);
    EXPECT_EQ(j.Lista.RecordCount(), 3);
    EXPECT_TRUE(j.RecorteCompleto());
    banco->Exec("update TBPRODUTO set PROD_ATIVO = 'N' where PROD_DESCRICAO starting 'LOTEY'");
}

// Two products hold the same purchase price but differ in PROD_UTILIZA3DECIMAIS, which shows that
// the number of decimals is chosen row by row and not for the column.
TEST_F(FrmProdutoManutencaoTest, MoneyColumnsTakeTheRowsDecimals) {
    const int tres = Produto("FORMATO TRES");
    const int dois = Produto("FORMATO DOIS");
    banco->Exec(
        "update TBPRODUTO set PROD_UTILIZA3DECIMAIS = 'S', PROD_VLRCOMPRA = 1234.5675, "
        "PROD_VLRUNITARIO = 2.1, PROD_ICMS = 18 where PROD_IDPRODUTO = :C",
        {tres});
    // The sale price is null and not zero, because a null must show as an empty cell and not as
    // 0,00.
    banco->Exec(
        "update TBPRODUTO set PROD_VLRCOMPRA = 1234.5675, PROD_VLRUNITARIO = null, "
        "PROD_VLRUNITARIO_MAIS_IMPOSTOS = 3.456 where PROD_IDPRODUTO = :C",
        {dois});
    auto& j = Abrir();
    j.edBusca->setText("FORMATO");
    j.btBusca->click();
    platform::ui::TModeloTabelaMemoria& m = *j.gridDados->Modelo();
    // Finds a grid column by its field name, so the checks do not depend on the column order; -1
    // means there is no such column.
    const auto coluna = [&m](const char* campo) {
        for (int c = 0; c < m.Colunas().size(); ++c)
            if (m.Colunas()[c].Campo == QLatin1String(campo))
                return c;
        return -1;
    };
    // Moves the list to the product, turns that position into the model's row and returns the text
    // as displayed. An unknown code asks for position -1.
    const auto texto = [&](int codigo, const char* campo) {
        return m.Texto(
            m.LinhaDaPosicao(j.Lista.Locate({"PROD_IDPRODUTO"}, {codigo}) ? j.Lista.RecNo() : -1),
            coluna(campo));
    };
    // 1234.5675 shows as 1.234,568 with three decimals and as 1.234,57 with two. The rate keeps
    // two decimals even on the three-decimal product, as 18,00 % shows.
    const struct {
        int produto;
        const char* campo;
        const char* texto;
    } casos[] = {
        {tres, "PROD_VLRCOMPRA", "1.234,568"}, {tres, "PROD_VLRUNITARIO", "2,100"},
        {tres, "PROD_VLRALIQUOTA", "18,00 %"}, {dois, "PROD_VLRCOMPRA", "1.234,57"},
        {dois, "PROD_VLRUNITARIO", ""},        {dois, "PROD_VLRUNITARIO_MAIS_IMPOSTOS", "3,46"},
        {dois, "PROD_IDPRODUTO", ""},
    };
    for (const auto& c : casos) {
        // The code is assigned when the product is created, so its expected text is built here,
        // padded to six digits: 42 would be 000042. The table's text is not used for that row.
        const QString esperado = QLatin1String(c.campo) == QLatin1String("PROD_IDPRODUTO")
                                     ? QStringLiteral("%1").arg(c.produto, 6, 10, QChar('0'))
                                     : QString::fromUtf8(c.texto);
        EXPECT_EQ(texto(c.produto, c.campo), esperado) << c.campo;
    }
    // The filter row matches the texts shown.
    m.DefinirFiltro(coluna("PROD_VLRCOMPRA"), "1.234,568");
    // Both products store 1234.5675, but the other one displays 1.234,57. A single match shows
    // that the filter compares displayed text and not the stored value.
    EXPECT_EQ(m.QuantidadeRegistros(), 1);
    m.LimparFiltros();
}

// Triggers the commands one after the other on the same selected product and identifies each
// dialog by its object name.
TEST_F(FrmProdutoManutencaoTest, UtilityCommandsOpenTheirDialogs) {
    const int p = Produto("UTILIDADES");
    auto& j = Abrir();
    Selecionar(p);
    const struct {
        QAction* acao;
        const char* janela;  // the dialog's object name, or null: the not-available message
    } casos[] = {
        {j.prod_AtualizaMargem, "frmProdutoAtualizaMargem"},
        {j.prod_AtualizaPreco, "frmProdutoAtualizaPreco"},
        {j.prod_Estoque, "frmProdutoLancamento"},
        {j.btnImagemProduto, "frmProdutoFoto"},
        {j.BtnConfigCBenef, "frmProdutoCBENEFConfig"},
        {j.menProdutosSemValidarGTIN, "frmProdutoGTIN"},
        {j.btnTecladoBalanca, "frmProdutoTecladoBalanca"},
    };
    for (const auto& c : casos) {
        QString aberta;
        // A modal dialog keeps trigger() from returning until it closes. The timer is therefore
        // armed first: it fires inside the dialog's own event loop, notes the object name and
        // presses cancel.
        QTimer::singleShot(0, [&aberta] {
            if (auto* d =
                    qobject_cast<framework::TfrmBasicaBranco*>(QApplication::activeModalWidget())) {
                aberta = d->objectName();
                d->btCancela->click();
            }
        });
        const int mensagens = int(exibidor->Dialogos.size());
        c.acao->trigger();
        if (c.janela) {
            EXPECT_EQ(aberta, QString::fromLatin1(c.janela)) << c.acao->objectName().toStdString();
        } else {
            EXPECT_TRUE(aberta.isEmpty());
            ASSERT_GT(int(exibidor->Dialogos.size()), mensagens);
            EXPECT_TRUE(
                Mensagens().last().contains(QString::fromUtf8("ainda não está disponível")));
        }
    }
}

// Products with grade get the grade entry; only scale products get the nutrition dialog.
TEST_F(FrmProdutoManutencaoTest, GradeAndScaleProductsOpenTheirOwnDialogs) {
    // One row in TB_PRODUTO_GRADE is enough for the stock command to open the grade entry in place
    // of the plain one.
    const int grade = Produto("COM GRADE UTIL");
    banco->Exec("insert into TB_PRODUTO_GRADE (ID_PRODUTO, COR, TAMANHO) values (:P, 'A', 'M')",
                {grade});
    const int balanca = Produto("BALANCA UTIL");
    // This flag is what sets the product apart from the common one, for which the nutrition
    // command opens nothing.
    banco->Exec("update TBPRODUTO set PROD_BALANCA = 'S' where PROD_IDPRODUTO = :P", {balanca});
    const int comum = Produto("COMUM UTIL");
    auto& j = Abrir();
    const struct {
        int produto;
        QAction* acao;
        const char* janela;  // null: nothing opens and nothing is said
    } casos[] = {
        {grade, j.prod_Estoque, "frmProdutoLancamentoGrade"},
        {comum, j.prod_Estoque, "frmProdutoLancamento"},
        {balanca, j.btnBalancaNutricional, "frmProdutoInfoNutricional"},
        {comum, j.btnBalancaNutricional, nullptr},
    };
    for (const auto& c : casos) {
        Selecionar(c.produto);
        QString aberta;
        QTimer::singleShot(0, [&aberta] {
            if (auto* d =
                    qobject_cast<framework::TfrmBasicaBranco*>(QApplication::activeModalWidget())) {
                aberta = d->objectName();
                d->btCancela->click();
            }
        });
        // The count is taken before the trigger, so messages left by earlier cases do not matter;
        // an equal count afterwards means that nothing was said.
        const int mensagens = int(exibidor->Dialogos.size());
        c.acao->trigger();
        EXPECT_EQ(aberta, c.janela ? QString::fromLatin1(c.janela) : QString())
            << c.produto << " " << c.acao->objectName().toStdString();
        if (!c.janela) {
            EXPECT_EQ(int(exibidor->Dialogos.size()), mensagens);
        }
        EXPECT_EQ(j.CodigoSelecionado(), c.produto) << "the row is kept";
    }
}

// Takes one product through a refused, a confirmed and an unanswered deactivation, following the
// stored flag and the catalogue version through the three.
TEST_F(FrmProdutoManutencaoTest, ActivationConfirmedRejectedAndUndetermined) {
    const int p = Produto("ATIVACAO");
    auto& j = Abrir();
    j.edBusca->setText("ATIVACAO");
    j.btBusca->click();
    Selecionar(p);
    // Later checks compare with this starting value and not with a fixed number, so version
    // changes made by earlier tests do not matter.
    const auto versao = VersaoCadastroProdutos();

    exibidor->ResponderDialogo(framework::mrNo);
    j.cad_Excluir->trigger();
    EXPECT_EQ(Coluna(p, "PROD_ATIVO").toString(), "S");
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, "Desativar o produto selecionado?");
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Produtos");

    exibidor->ResponderDialogo(framework::mrYes);
    // The refusal went through cad_Excluir and the confirmation goes through the menu; both lead
    // to the same question and the same change.
    j.menSituacaoProduto->trigger();
    EXPECT_EQ(Coluna(p, "PROD_ATIVO").toString(), "N");
    // The version rises by one only for the confirmed change.
    EXPECT_EQ(VersaoCadastroProdutos(), versao + 1);

    // A lost commit confirmation: the list blocks its commands until "Atualizar".
    banco->Exec("update TBPRODUTO set PROD_ATIVO = 'S' where PROD_IDPRODUTO = :C", {p});
    // The product was reactivated directly in the database, so the list must be read again before
    // it can offer to deactivate it.
    j.AtualizarClick();
    j.edBusca->setText("ATIVACAO");
    j.btBusca->click();
    Selecionar(p);
    // The factory is static and so outlives this window. It has to be in place before the trigger,
    // which is when the session that loses its reply is needed.
    TfrmProdutoManutencao::DefinirFabricaSessao([] {
        return std::make_shared<teste::TSessaoProdutoSemResposta>(framework::kDefinicaoConexao);
    });
    exibidor->ResponderDialogo(framework::mrYes);
    j.cad_Excluir->trigger();
    EXPECT_TRUE(j.DesativacaoIndeterminada());
    // Still one above the start: an unknown result does not count as a change, and the SQL
    // reactivation did not move the version either.
    EXPECT_EQ(VersaoCadastroProdutos(), versao + 1);
    EXPECT_FALSE(j.cad_Novo->isEnabled());
    EXPECT_FALSE(j.cad_Editar->isEnabled());
    EXPECT_FALSE(j.menSituacaoProduto->isEnabled());
    // Calling the method directly gets round the disabled buttons, so this shows that the block is
    // also kept inside AbrirFicha.
    j.AbrirFicha(p, 0);
    EXPECT_EQ(j.Editor(), nullptr);
    // An empty factory replaces the special one before refreshing, so neither the refresh nor
    // later tests use the session without a reply.
    TfrmProdutoManutencao::DefinirFabricaSessao({});
    j.cad_Atualizar->trigger();
    EXPECT_FALSE(j.DesativacaoIndeterminada());
    EXPECT_TRUE(j.cad_Novo->isEnabled());
}

// Goes through the editor as a user would: open, fill in, confirm. The new product must then be
// stored, selected in the list and counted once in the version.
TEST_F(FrmProdutoManutencaoTest, SavingANewProductRaisesTheCatalogueVersion) {
    auto& j = Abrir();
    const auto versao = VersaoCadastroProdutos();
    j.cad_Novo->trigger();
    // The recorded messages are printed on failure, since they tell why the editor did not open.
    ASSERT_NE(j.Editor(), nullptr) << Mensagens().join(" | ").toStdString();
    auto& aba = *j.Editor();
    EXPECT_EQ(aba.Titulo(), "Novo produto");
    aba.Digitar("PROD_DESCRICAO", "SALVO PELA LISTA");
    aba.Digitar("PROD_IDDEPARTAMENTO", 1);
    aba.Digitar("PROD_IDSECAO", 1);
    aba.Digitar("PROD_IDMARCA", 1);
    aba.Digitar("PROD_CODNCM", "10.06.30.2.1");
    aba.Digitar("PROD_VLRCOMPRA", QVariant::fromValue(*Currency::Parse("10")));
    aba.Digitar("PROD_VLRUNITARIO", QVariant::fromValue(*Currency::Parse("20")));
    // After a successful save Editor() is null, so aba is not used beyond this click. If the
    // editor is still open, the next check prints the recorded messages.
    aba.btConfirma->click();
    ASSERT_EQ(j.Editor(), nullptr) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(VersaoCadastroProdutos(), versao + 1);
    // The code is given during the save, so it is looked up by description before being compared
    // with the selected row.
    const int novo = banco
                         ->Scalar(
                             "select PROD_IDPRODUTO from TBPRODUTO where PROD_DESCRICAO = "
                             "'SALVO PELA LISTA'")
                         .toInt();
    EXPECT_GT(novo, 0);
    EXPECT_EQ(j.CodigoSelecionado(), novo) << "the list keeps the saved product";
}

// Covers the default period, a valid query, an inverted period and a tab that has no dates.
TEST_F(FrmProdutoManutencaoTest, HistoryTabsAndThePeriodWarning) {
    const int p = Produto("HISTORICO");
    Estoque(p, "4");
    auto& j = Abrir();
    j.edBusca->setText("HISTORICO");
    j.btBusca->click();
    Selecionar(p);
    EXPECT_EQ(j.edFim[0]->date(), QDate::currentDate());
    // Both ends count, so 29 days back makes a period of 30 days: one ending on the 30th starts on
    // the 1st.
    EXPECT_EQ(j.edInicio[0]->date(), QDate::currentDate().addDays(-29));
    // Tabs are numbered from 1 and the arrays from 0, so tab 1 fills Historico[0] and tab 6 fills
    // Historico[5].
    j.ConsultarHistorico(1);
    EXPECT_TRUE(j.Historico[0].Active());
    EXPECT_EQ(j.Historico[0].RecordCount(), 1);
    j.Historico[0].First();
    EXPECT_EQ(j.Historico[0].Value("TPM_TIPO").toString(), "Entrada");
    EXPECT_EQ(j.lbEstoqueAtual->text(), "4,00");
    EXPECT_EQ(j.lbDescricaoHistorico[0]->text(), "HISTORICO");

    // A start after the end: the warning, the grid closed, the totals still refreshed.
    j.edInicio[0]->setDate(QDate::currentDate().addDays(1));
    // Adding stock after the first query changes the total from 4 to 5, so the 5,00 expected below
    // can only come from a fresh reading and not from text left on screen.
    Estoque(p, "1");
    j.btFiltrar[0]->click();
    EXPECT_FALSE(j.Historico[0].Active());
    EXPECT_EQ(Mensagens().last(), kPeriodoInvalidoHistorico);
    EXPECT_EQ(j.lbEstoqueAtual->text(), "5,00");
    // The undated tabs need no period.
    j.ConsultarHistorico(6);
    EXPECT_TRUE(j.Historico[5].Active());
}

TEST_F(FrmProdutoManutencaoTest, HistoryTabsShowNumbersAndValuesInTheirFormats) {
    // A purchase of 10 at 8,00 and its stock entry: the purchases tab numbers the note with
    // six digits and shows its values with two decimals, as the movement's values.
    const int p = Produto("FORMATOS");
    // Matching on the key updates an existing supplier, so this statement also works when 901 is
    // already there.
    banco->Exec(
        "update or insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_CNPJCPF) "
        "values (901, 'MOINHO', '60070884000182') matching (FOR_IDFORNECEDOR)");
    banco->Exec(
        "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_NUMERO, NFE_IDTIPODOCUMENTO, "
        "NFE_IDFORNECEDOR, NFE_DTEMISSAO, NFE_CANCELADO, NFE_VLRPRODUTO, NFE_VLRNOTAFISCAL) "
        "values (901, 4521, '55', 901, current_date, 'N', 80, 80)");
    banco->Exec(
        "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, "
        "NFEI_IDCFOP, NFEI_QUANTIDADE, NFEI_VLRUNITARIO) values (901, 1, :P, 1102, 10, 8)",
        {p});
    Estoque(p, "10");
    // The seconds are set to 59 to show that they are cut and not rounded: 14:05:59 must appear as
    // 14:05 and not as 14:06.
    banco->Exec(
        "update TBESTOQUE set EST_DTLANCAMENTO = '2027-03-02 14:05:59' where EST_IDPRODUTO = :P",
        {p});
    auto& j = Abrir();
    j.edBusca->setText("FORMATOS");
    j.btBusca->click();
    Selecionar(p);
    // Reads a cell as the grid displays it. A missing grid returns a text that matches no expected
    // value, so the check fails without following a null pointer.
    const auto texto = [&j](int aba, int linha, int coluna) {
        auto* g =
            j.findChild<platform::ui::TGradeDados*>(QStringLiteral("gridHistorico%1").arg(aba));
        return g ? g->Modelo()->Texto(linha, coluna) : QStringLiteral("(no grid)");
    };
    j.ConsultarHistorico(1);
    ASSERT_EQ(j.Historico[0].RecordCount(), 1);
    EXPECT_EQ(texto(1, 0, 2), "10");
    EXPECT_EQ(texto(1, 0, 4), "02/03/2027 14:05") << "the posting to the minute";
    j.ConsultarHistorico(2);
    ASSERT_EQ(j.Historico[1].RecordCount(), 1);
    EXPECT_EQ(texto(2, 0, 0), "004521");
    EXPECT_EQ(texto(2, 0, 2), "60.070.884/0001-82");
    EXPECT_EQ(texto(2, 0, 5), "80,00");
    EXPECT_EQ(texto(2, 0, 6), "80,00");
    j.ConsultarHistorico(4);
    // Row 0 carries the balance before the period, 0,00, and row 1 the entry: 10 units at 8,00
    // make 80,00, which is also the new balance.
    ASSERT_EQ(j.Historico[3].RecordCount(), 2) << "the balance before and the entry";
    EXPECT_EQ(texto(4, 1, 2), "Entrada");
    EXPECT_EQ(texto(4, 1, 6), "80,00");
    EXPECT_EQ(texto(4, 1, 7), "0,00");
    EXPECT_EQ(texto(4, 1, 8), "80,00");
    EXPECT_EQ(texto(4, 0, 8), "0,00");
    // The average is the balance value over the quantity, 80,00 / 10.
    EXPECT_EQ(j.edCustoMedio->text(), "8,00");
}

// Opens the window as a selector would, first for a user who may edit and then for one who gets no
// window at all.
TEST_F(FrmProdutoManutencaoTest, OpeningFromASelectorNeedsTheRights) {
    const int p = Produto("PELO SELETOR");
    Entrar("SOEDITA", "S", "N", "S", "N");
    QWidget dono;
    const int dialogos = int(exibidor->Dialogos.size());
    // Code 0 stands for no product: the result is null and no dialog is shown, which the count
    // taken above confirms.
    EXPECT_EQ(TfrmProdutoManutencao::AbrirPeloSeletor(&dono, 0), nullptr);
    EXPECT_EQ(exibidor->Dialogos.size(), dialogos) << "nothing shown";
    auto* aberta = TfrmProdutoManutencao::AbrirPeloSeletor(&dono, p);
    ASSERT_NE(aberta, nullptr);
    ASSERT_NE(aberta->Editor(), nullptr);
    EXPECT_EQ(aberta->Editor()->Titulo(), "Editar produto");
    // Cancelling closes the editor but leaves the window alive, and the test then deletes it
    // itself.
    aberta->Editor()->btCancela->click();
    EXPECT_EQ(aberta->Editor(), nullptr);
    delete aberta;
    // The first user's session ends before the second signs in. The product code is valid in the
    // last call, so the null comes from the user's rights.
    framework::EncerrarUsuarioSessao();
    Entrar("SEMACESSO", "N", "S", "S", "S");
    EXPECT_EQ(TfrmProdutoManutencao::AbrirPeloSeletor(&dono, p), nullptr);
}

// The rows mix colours and sizes on purpose. The sizes must come out as P, M, which is the order
// of first appearance and not alphabetical order.
TEST(PivoGradeProdutoTest, ColoursBySizesWithThreeValues) {
    platform::db::MemoryTable t;
    for (const char* f : {"COR", "TAMANHO", "QT_ENTRADAS", "QT_SAIDAS", "QT_ESTOQUE"}) {
        platform::db::MemoryField campo;
        campo.name = QString::fromLatin1(f);
        t.AddField(campo);
    }
    t.Open();
    t.Append({"AZUL", "P", 3, 1, 2});
    t.Append({"VERDE", "M", 5, 0, 5});
    t.Append({"AZUL", "M", 1, 1, 0});
    const TPivoGradeProduto p = MontarPivoGradeProduto(t);
    EXPECT_EQ(p.Cores, QStringList({"AZUL", "VERDE"}));
    EXPECT_EQ(p.Tamanhos, QStringList({"P", "M"}));
    // The three values keep the order of the quantity fields: 0 for entries, 1 for exits and 2 for
    // stock, so AZUL in P has a stock of 2.
    EXPECT_EQ(p.Valores["AZUL"]["P"][2], 2.0);
    EXPECT_EQ(p.Valores["VERDE"]["M"][0], 5.0);
    // VERDE has no row in size P, and the pivot leaves that combination out instead of storing
    // zeros for it.
    EXPECT_FALSE(p.Valores["VERDE"].contains("P"));
}

}  // namespace
}  // namespace products
