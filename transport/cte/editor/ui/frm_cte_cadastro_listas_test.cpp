// The CT-e editor's lists offscreen on a fresh database: columns and labels, each grid's
// deletion question, the pending row of a grid and the tab's keys inside it, a row's required
// check, the driver's CPF/CNPJ, NF-e keys from a CSV file or a dropped file, and the save.
#include "transport/cte/editor/ui/frm_cte_cadastro.h"

#include "transport/cte/editor/core/importacao_nfe_csv.h"
#include "transport/cte/editor/store/rascunho_cte.h"

#include "platform/ui/combo_colunas.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "transport/cte/editor/ui/testing/janela_cte_teste.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace transport {
namespace {

using platform::base::Currency;
using platform::db::MemoryTable;
using G = TGrupoEdicaoCTe;

// Both keys are 44 digits long and differ only near the end, so comparing a key tells which line
// of a file became a row.
const QString kChaveA = QStringLiteral("35270112345678000195550010000000011000000011");
const QString kChaveB = QStringLiteral("35270112345678000195550010000000021000000022");

// Builds one line of 17 fields with the value third, the weight eleventh and the key last. The
// amounts come in as text so that a test can choose the decimal separator. The three-argument arg
// replaces all the markers in one pass, so an inserted text is never searched for markers. The
// closing line break lets calls be joined with +.
QString LinhaCSV(const char* valor, const char* peso, const QString& chave) {
    return QStringLiteral("1;10;%1;01/01/2027;1;X;SP;SANTOS;5102;2;%2;CX;M;P;0;O;%3\n")
        .arg(QString::fromLatin1(valor), QString::fromLatin1(peso), chave);
}

// Each test starts with the editor of CT-e 1 already open in j. A test that needs other rows in
// the database must close that window, insert them and open it again.
class CTeListasTest : public teste::JanelaCTeTeste {
protected:
    // The base fixture runs first because it provides the database. The rows go in before
    // AbrirJanela, so that the editor opens on them.
    void SetUp() override {
        JanelaCTeTeste::SetUp();
        // The customer search is a process-wide hook. This stub answers 0 at once, and TearDown
        // empties it so that it does not reach another test.
        registrations::TfraSeletorCliente::DefinirPesquisa([] { return 0; });
        // Customer 10 has an 11-digit CPF. It serves as the driver in one test and as the sender
        // in the tests that save with documents showing.
        banco.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_SITUACAO) "
            "values (10, 'JOSE MOTORISTA', '12345678909', 'L')");
        banco.InserirCTe(1, 1);
        // With a CFOP and party types that ask for no sender or recipient, the CT-e already passes
        // the save's required check. The list tests can then call Gravar without filling in the
        // header.
        banco.Exec(
            "update TB_CTE set ID_CFOP = 5353, ID_REMETENTE_TIPO = 1, "
            "ID_DESTINATARIO_TIPO = 1 where ID_CTE = 1");
        AbrirJanela();
        QApplication::processEvents();
    }
    // The window goes first, while the base fixture it was opened from still stands. The CSV hook
    // may hold a lambda that captured a finished test's locals by reference, so it has to be
    // emptied before anything could call it again.
    void TearDown() override {
        j.reset();
        TfrmCTeCadastro::DefinirEscolhaCSV({});
        registrations::TfraSeletorCliente::DefinirPesquisa({});
        JanelaCTeTeste::TearDown();
    }
    // Writes the text as Latin-1 and returns its path. The QFile closes as it leaves the function,
    // so the content is on disk before the caller reads it. Using a name again replaces the
    // earlier file.
    QString Arquivo(const QString& nome, const QString& conteudo) {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo.toLatin1());
        return caminho;
    }
    // The editor of CT-e 1 shown at 1366x768.
    void AbrirJanela() { j = AbrirEditor(1, 1); }
    // The documents' tab `aba` (the documents show with a sender).
    void MostrarDocumentos(QWidget* aba) {
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user.
        // The signal is therefore emitted by hand, so that the editor applies the rule of the new
        // sender type.
        auto* tipo = qobject_cast<QComboBox*>(j->Editor("ID_REMETENTE_TIPO"));
        tipo->setCurrentIndex(1);
        emit tipo->activated(1);
        // Index 2 is the sender's page. It has to be current, with the wanted tab on top, before a
        // grid inside it can take the focus or a click.
        j->pgPrincipal->setCurrentIndex(2);
        j->pgDocumentos->setCurrentWidget(aba);
        QApplication::processEvents();
    }
    // The reference points into the draft held by the open editor, so it must be taken again after
    // j is reset or reopened.
    MemoryTable& Grupo(G g) { return j->Rascunho().Grupo(g); }
    std::unique_ptr<TfrmCTeCadastro> j;
    // The temporary folder belongs to the fixture object, so the CSV files last for the whole test
    // and are removed with it.
    QTemporaryDir pasta;
    const QString kCabecalho = QStringLiteral("cabecalho\n");
};

TEST_F(CTeListasTest, GridsShowTheirLabelsAndAskBeforeDeleting) {
    // Reads the titles through the model, as the view does, and takes in the untitled last column,
    // so an added or missing column also fails the comparison.
    const auto titulos = [](TGradeListaCTe* g) {
        QStringList t;
        for (int i = 0; i < g->Modelo()->columnCount(); ++i)
            t << g->Modelo()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        return t;
    };
    EXPECT_EQ(titulos(j->grdComponentes), (QStringList{"Nome", "Valor R$", ""}));
    EXPECT_EQ(
        titulos(j->grdMotoristas),
        (QStringList{"Nome do Motorista", QString::fromUtf8("*Placa do Veículo"), "*CPF", ""}));
    EXPECT_EQ(titulos(j->grdQuantidades), (QStringList{QString::fromUtf8("Código Unidade"),
                                                       "Tipo da Medida", "Quantidade", ""}));
    // The nine grids of the loop below and the passages' grid after it add up to this number. A
    // new list needs its own case here.
    EXPECT_EQ(j->Grades().size(), 10);

    // Ties each grid to its question and to its failure text. Both are compared to the letter, so
    // a change of wording in the editor must be repeated here.
    struct Caso {
        TGradeListaCTe* grade;
        const char* pergunta;
        const char* falha;
    };
    for (const Caso& c :
         {Caso{j->grdNFe, "Confirma exlusão da NFe selecionada ?",
               "Ocorreu erro ao excluir a NFe."},
          Caso{j->grdComponentes, "Confirma exclusão do Componente selecionado ?",
               "Ocorreu erro ao excluir o Componente."},
          Caso{j->grdQuantidades, "Confirma exclusão do Quantidade selecionada ?",
               "Ocorreu erro ao excluir a Quantidade."},
          Caso{j->grdSeguros, "Confirma exclusão do Seguro selecionado ?",
               "Ocorreu erro ao excluir o Seguro."},
          Caso{j->grdObsContribuinte,
               "Confirma exlusão da Observação do Contribuinte selecionada ?",
               "Ocorreu erro ao excluir a Observação."},
          Caso{j->grdObsFisco, "Confirma exlusão da Observação selecionada ?",
               "Ocorreu erro ao excluir a Observação do Fisco."},
          Caso{j->grdLacres, "Confirma exclusão do Lacre selecionado ?",
               "Ocorreu erro ao excluir o Lacre."},
          Caso{j->grdOrdensColeta, "Confirma exclusão da Ordem de Coleta selecionada ?",
               "Ocorreu erro ao excluir a Ordem de Coleta."},
          Caso{j->grdMotoristas, "Confirma exlusão do Motorista selecionado ?",
               "Ocorreu erro ao excluir o Motorista."}}) {
        // The row is posted straight to the table, behind the grid's back, so Recarregar has to
        // run before row 0 can be deleted through the grid.
        MemoryTable& t = c.grade->Tabela();
        t.Append({});
        t.Post();
        c.grade->Recarregar();
        // The answer is prepared before the call that asks, because the dialog is answered while
        // Excluir is still running. Cancel must leave the one row, and the second round with OK
        // must take it.
        janelas_->ResponderDialogo(framework::mrCancel);
        c.grade->Excluir(0);
        ASSERT_FALSE(janelas_->Dialogos.isEmpty());
        const auto& d = janelas_->Dialogos.last();
        EXPECT_EQ(d.Titulo, QString::fromUtf8("Exclusão")) << c.pergunta;
        EXPECT_EQ(Ultimo(), QString::fromUtf8(c.pergunta));
        EXPECT_TRUE(d.OkCancelar) << c.pergunta;
        EXPECT_EQ(t.RecordCount(), 1) << c.pergunta;
        janelas_->ResponderDialogo(framework::mrOk);
        c.grade->Excluir(0);
        EXPECT_EQ(t.RecordCount(), 0) << c.pergunta;
        // No deletion fails here, so the failure text is read from the grid's field instead of
        // from a dialog.
        EXPECT_EQ(c.grade->FalhaExclusao, QString::fromUtf8(c.falha));
    }
    // The passage is named in a Yes/No question, No by default.
    MemoryTable& p = Grupo(G::gePassagens);
    p.Append({1, 1, QStringLiteral("SANTOS")});
    p.Post();
    j->grdPassagens->Excluir(0);
    EXPECT_EQ(Ultimo(), QString::fromUtf8("Confirma exlusão desta Passagem ? \r\n\r\nSANTOS\r\n"));
    EXPECT_FALSE(janelas_->Dialogos.last().OkCancelar);
    EXPECT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(j->grdPassagens->FalhaExclusao, "Ocorreu erro ao excluir o Passagem.");
    // The loop left the NF-e table empty, so row 0 no longer exists. Asking for its tooltip must
    // give an empty value instead of reading beyond the last row.
    EXPECT_EQ(j->grdNFe->Modelo()->data(j->grdNFe->Modelo()->index(0, 2), Qt::ToolTipRole),
              QVariant());
}

TEST_F(CTeListasTest, EnteringAGridOpensAPendingRowThatLeavingCancels) {
    // Index 4 is the page of services and taxes. The grid cannot take the focus while its page is
    // not the current one.
    j->pgPrincipal->setCurrentIndex(4);
    QApplication::processEvents();
    MemoryTable& c = Grupo(G::geComponentes);
    ASSERT_EQ(c.RecordCount(), 0);
    j->grdComponentes->Visao()->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(j->grdComponentes->Ativa());
    EXPECT_EQ(c.RecordCount(), 1);
    // The pending row already carries the number of its CT-e, so the user only has to type the
    // name and the value.
    EXPECT_EQ(c.Value("ID_CTE").toInt(), 1);
    EXPECT_FALSE(j->TeclasDaAba());
    // F12 inside the grid does not save the CT-e.
    QTest::keyClick(j->grdComponentes->Visao(), Qt::Key_F12);
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    // Enter without a name: the row's required check.
    QTest::keyClick(j->grdComponentes->Visao(), Qt::Key_Return);
    // The notice names the column by its title. The refused row stays pending, and the steps below
    // go on to fill it in.
    EXPECT_EQ(Ultimo(), QString::fromUtf8("Preencha os campos obrigatórios.\r\nNome"));
    // A negative value is refused, a typed row is taken and the next one opens.
    auto* m = j->grdComponentes->Modelo();
    // setData returns false for a refused value, and the same cell accepts another one right away.
    EXPECT_FALSE(m->setData(m->index(0, 1), "-5", Qt::EditRole));
    EXPECT_EQ(Ultimo(), QString::fromUtf8("Não é permitido valores negativos."));
    EXPECT_TRUE(m->setData(m->index(0, 0), "PEDAGIO", Qt::EditRole));
    EXPECT_TRUE(m->setData(m->index(0, 1), "35,50", Qt::EditRole));
    QTest::keyClick(j->grdComponentes->Visao(), Qt::Key_Return);
    // Of the two rows, one is the posted PEDAGIO and the other is the new pending row opened by
    // Enter.
    EXPECT_EQ(c.RecordCount(), 2);
    // Leaving the grid cancels the pending row and gives the keys back to the tab.
    j->Editor("VL_TOTAL_PRETACAO_SERVICO")->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(j->grdComponentes->Ativa());
    // Only the pending row was dropped. PEDAGIO stays because Enter had already posted it.
    EXPECT_EQ(c.RecordCount(), 1);
    EXPECT_TRUE(j->TeclasDaAba());
    // The list reaches the database only with the CT-e's save. The typed 35,50 is read back as
    // 35.5.
    j->Gravar();
    EXPECT_EQ(teste::Decimal(banco.Valor("select VALOR from TB_CTE_COMPONENTES where NOME = "
                                         "'PEDAGIO'")),
              35.5);
}

TEST_F(CTeListasTest, ADriverBringsItsCPF) {
    MemoryTable& m = Grupo(G::geMotoristas);
    // Insert leaves the row pending, and the cells are then written through the model, as the view
    // would do.
    m.Insert();
    j->grdMotoristas->Recarregar();
    auto* modelo = j->grdMotoristas->Modelo();
    // The driver cell takes the customer's id, not the name. From id 10 the row gets the CPF, and
    // the cell shows the name found for that id.
    ASSERT_TRUE(modelo->setData(modelo->index(0, 0), 10, Qt::EditRole));
    EXPECT_EQ(m.Value("CPF_CNPJ").toString(), "12345678909");
    // The table holds only digits and the mask is applied on display: 12345678909 is shown as
    // 123.456.789-09.
    EXPECT_EQ(modelo->data(modelo->index(0, 2), Qt::DisplayRole).toString(), "123.456.789-09");
    EXPECT_EQ(modelo->data(modelo->index(0, 0), Qt::DisplayRole).toString(), "JOSE MOTORISTA");

    // The cells' drop-downs: the customers in columns, the units by their text.
    auto* delegado = j->grdMotoristas->Visao()->itemDelegate();
    QStyleOptionViewItem opcao;
    // The delegate is called directly, without opening an editor in the view. The widget gets no
    // parent, so the unique_ptr has to own it.
    std::unique_ptr<QWidget> editor(delegado->createEditor(nullptr, opcao, modelo->index(0, 0)));
    auto* clientes = qobject_cast<platform::ui::TComboColunas*>(editor.get());
    ASSERT_NE(clientes, nullptr);
    EXPECT_EQ(clientes->Titulos(),
              (QStringList{QString::fromUtf8("Razão Social"), "CPF/CNPJ",
                           QString::fromUtf8("Endereço"), QString::fromUtf8("Número"), "Bairro"}));
    // The items carry the customer's id as their data, so the row is found by 10 whatever its
    // position. Column 1 is the document, masked as in the grid.
    const int i = clientes->findData(10);
    ASSERT_GE(i, 0);
    EXPECT_EQ(clientes->Texto(i, 1), "123.456.789-09");
    MemoryTable& q = Grupo(G::geQuantidades);
    q.Insert();
    j->grdQuantidades->Recarregar();
    auto* unidades = j->grdQuantidades->Modelo();
    std::unique_ptr<QWidget> cu(j->grdQuantidades->Visao()->itemDelegate()->createEditor(
        nullptr, opcao, unidades->index(0, 0)));
    auto* cb = qobject_cast<QComboBox*>(cu.get());
    ASSERT_NE(cb, nullptr);
    // Choosing an item does not touch the table by itself. setModelData then stores the unit's
    // code 2, and the cell turns it back into its text.
    cb->setCurrentIndex(cb->findText("2 - KG"));
    j->grdQuantidades->Visao()->itemDelegate()->setModelData(cb, unidades, unidades->index(0, 0));
    EXPECT_EQ(q.Value("ID_UNIDADE_MEDIDA").toInt(), 2);
    EXPECT_EQ(unidades->data(unidades->index(0, 0), Qt::DisplayRole).toString(), "2 - KG");
    // A pickup order keeps the digits of its CNPJ and phone and shows them masked.
    MemoryTable& o = Grupo(G::geOrdensColeta);
    o.Insert();
    j->grdOrdensColeta->Recarregar();
    auto* ordens = j->grdOrdensColeta->Modelo();
    ASSERT_TRUE(ordens->setData(ordens->index(0, 3), "11.222.333/0001-81", Qt::EditRole));
    // More than the punctuation goes: the digits of the typed text are 01133334444, and the 0 of
    // the "0xx" prefix is dropped too, which leaves 1133334444. The display adds the prefix again.
    ASSERT_TRUE(ordens->setData(ordens->index(0, 6), "(0xx11) 3333.4444", Qt::EditRole));
    ASSERT_TRUE(ordens->setData(ordens->index(0, 4), "isento", Qt::EditRole));
    EXPECT_EQ(o.Value("CNPJ").toString(), "11222333000181");
    EXPECT_EQ(o.Value("TELEFONE").toString(), "1133334444");
    EXPECT_EQ(o.Value("IE").toString(), "ISENTO");
    EXPECT_EQ(ordens->data(ordens->index(0, 6), Qt::DisplayRole).toString(), "(0xx11) 3333.4444");
    EXPECT_EQ(ordens->data(ordens->index(0, 3), Qt::DisplayRole).toString(), "11.222.333/0001-81");
    // The measure's type is kept in upper case.
    ASSERT_TRUE(unidades->setData(unidades->index(0, 1), "peso bruto", Qt::EditRole));
    EXPECT_EQ(q.Value("TIPO_MEDIDA").toString(), "PESO BRUTO");
}

TEST_F(CTeListasTest, NFeKeysFromACSVFile) {
    MemoryTable& q = Grupo(G::geQuantidades);
    // A quantity that does not come from a file, put here to show that an import with notes
    // replaces the list while an empty one leaves it alone.
    q.Append({1, 1, 1, QStringLiteral("VOLUME"), QVariant::fromValue(Currency::FromInt(3))});
    q.Post();
    // A header only changes nothing.
    j->ImportarCSV(Arquivo("vazio.csv", kCabecalho));
    EXPECT_EQ(Grupo(G::geNFe).RecordCount(), 0);
    EXPECT_EQ(q.RecordCount(), 1);
    // A null value also converts to a zero Currency, so this holds whether the cargo value is
    // unset or zero.
    EXPECT_EQ(j->Valor("VL_CARGA").value<Currency>(), Currency());

    // One line uses a point and the other a comma as decimal separator, and both are accepted. The
    // values add up to 1234,50 + 1000,00 = 2234,50 and the weights to 100 + 50,5 = 150,50.
    const QString notas = Arquivo("notas.csv", kCabecalho + LinhaCSV("1234.50", "100", kChaveA) +
                                                   LinhaCSV("1000,00", "50,5", kChaveB));
    j->ImportarCSV(notas);
    EXPECT_EQ(Grupo(G::geNFe).RecordCount(), 2);
    EXPECT_EQ(j->Valor("VL_CARGA").value<Currency>().ToString(2), "2234,50");
    // The VOLUME row is gone, and a single gross weight row in unit 2 holds the sum of the
    // weights.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.Value("ID_UNIDADE_MEDIDA").toInt(), 2);
    EXPECT_EQ(q.Value("TIPO_MEDIDA").toString(), "PESO BRUTO");
    EXPECT_EQ(q.Value("QUANTIDADE").value<Currency>().ToString(2), "150,50");
    // The same file again adds nothing.
    j->ImportarCSV(notas);
    EXPECT_EQ(Grupo(G::geNFe).RecordCount(), 2);

    // A line out of the pattern stops with its line; the keys before it stay.
    j->btLimparNotasClick();
    EXPECT_EQ(Grupo(G::geNFe).RecordCount(), 0);
    TfrmCTeCadastro::DefinirEscolhaCSV([&] {
        return Arquivo("ruim.csv", kCabecalho + LinhaCSV("1", "1", kChaveA) +
                                       LinhaCSV("1.234,50", "1", kChaveB));
    });
    j->btImportarCSV->click();
    EXPECT_EQ(Ultimo(), kFormatoCSVCTe + " (linha 3).");
    EXPECT_EQ(Grupo(G::geNFe).RecordCount(), 1);
    // A cancelled dialog names the missing file.
    TfrmCTeCadastro::DefinirEscolhaCSV([] { return QString(); });
    j->btImportarCSV->click();
    EXPECT_EQ(Ultimo(), "Erro arquivo nao foi localizado.");

    j->Gravar();
    // list() joins all the stored keys with commas, so being equal to one key also proves that no
    // second row was saved.
    EXPECT_EQ(banco.Valor("select list(NFE_CHAVE) from TB_CTE_NFE").toString(), kChaveA);
    EXPECT_EQ(banco.Valor("select TIPO_MEDIDA from TB_CTE_CARGA_QUANTIDADES").toString(),
              "PESO BRUTO");
}

TEST_F(CTeListasTest, DroppedFilesOnlyOnTheNFePageAndOneAtATime) {
    const QString notas = Arquivo("notas.csv", kCabecalho + LinhaCSV("10", "0", kChaveA));
    // Elsewhere a drop is ignored.
    j->pgPrincipal->setCurrentIndex(0);
    QApplication::processEvents();
    // SoltarArquivos is called directly, without a drop event. The test of the refused file sends
    // real events to the window.
    j->SoltarArquivos({QUrl::fromLocalFile(notas)});
    EXPECT_EQ(Grupo(G::geNFe).RecordCount(), 0);
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    MostrarDocumentos(j->tbsNotaFiscalEletronica);
    j->SoltarArquivos({QUrl::fromLocalFile(notas), QUrl::fromLocalFile(notas)});
    EXPECT_EQ(Ultimo(), "Permitido apenas 1 arquivo por vez!");
    // The count is checked before reading: the same file given twice is still two files, and not
    // even the first is imported.
    EXPECT_EQ(Grupo(G::geNFe).RecordCount(), 0);
    j->SoltarArquivos({QUrl::fromLocalFile(notas)});
    EXPECT_EQ(Grupo(G::geNFe).RecordCount(), 1);
    EXPECT_EQ(Grupo(G::geNFe).Value("NFE_CHAVE").toString(), kChaveA);
}

// A file refused by the import, chosen with the button or dropped on the page, is the tab's
// validation notice with its line; nothing of it is added.
TEST_F(CTeListasTest, ARefusedCSVIsTheTabsValidationNoticeByButtonAndByDrop) {
    MostrarDocumentos(j->tbsNotaFiscalEletronica);
    const QString ruim = Arquivo("ruim.csv", kCabecalho + LinhaCSV("1.234,50", "1", kChaveB));
    TfrmCTeCadastro::DefinirEscolhaCSV([&] { return ruim; });
    QTest::mouseClick(j->btImportarCSV, Qt::LeftButton);
    EXPECT_EQ(UltimoTitulo(), framework::kTituloValidacaoCadastro);
    EXPECT_EQ(Ultimo(), kFormatoCSVCTe + " (linha 2).");
    EXPECT_EQ(Grupo(G::geNFe).RecordCount(), 0);
    // Emptied so that the count of one below covers only what the drop shows.
    janelas_->Dialogos.clear();
    QMimeData dados;
    dados.setUrls({QUrl::fromLocalFile(ruim)});
    // The drop is preceded by its drag enter, as in a real drag. Both events keep only a pointer
    // to dados, so it must outlive them.
    QDragEnterEvent entrar(QPoint(10, 10), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(j.get(), &entrar);
    QDropEvent soltar(QPointF(10, 10), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(j.get(), &soltar);
    // The drop is accepted as an action even though the content of the file is refused. That
    // refusal shows only in the notice.
    EXPECT_TRUE(soltar.isAccepted());
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(UltimoTitulo(), framework::kTituloValidacaoCadastro);
    EXPECT_EQ(Ultimo(), kFormatoCSVCTe + " (linha 2).");
    EXPECT_EQ(Grupo(G::geNFe).RecordCount(), 0);
}

TEST_F(CTeListasTest, ThePaperNoteGridHoldsAPendingNFeRowWhileFocused) {
    MostrarDocumentos(j->tbsNotaFiscal);
    MemoryTable& nfe = Grupo(G::geNFe);
    // This grid lists the paper notes, yet its focus opens the pending row in the NF-e group, so
    // that is the table to watch.
    j->grdNotas->Visao()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(nfe.RecordCount(), 1);
    // The Insert state means that the row has not been posted, so leaving the grid can still
    // cancel it.
    EXPECT_EQ(nfe.State(), MemoryTable::RowState::Insert);
    j->btAdicionarNota->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(nfe.RecordCount(), 0);
    // A save drops what a list has not posted.
    j->SeletorRemetente->Combo->setCurrentIndex(j->SeletorRemetente->Combo->findData(10));
    // The row is inserted and deliberately not posted, so the save finds it still pending.
    nfe.Insert();
    j->Gravar();
    EXPECT_EQ(banco.Valor("select count(*) from TB_CTE_NFE").toInt(), 0);
}

// The paper-note grid's last column deletes the note of its row after the question, OK/Cancel
// with Cancel by default; the save removes it from the CT-e.
TEST_F(CTeListasTest, APaperNoteIsRemovedByItsDeleteButtonAfterTheQuestion) {
    // SetUp opened the editor before these notes existed. It is closed here and opened again after
    // the inserts, so that the draft loads them.
    j.reset();
    for (const char* numero : {"101", "102"})
        banco.Exec(
            "insert into TB_CTE_NF (ID_CTE, ID_CTE_SERIE, NUMERO, SERIE, DT_EMISSAO, ID_CFOP, "
            "ID_MODELO, VL_PRODUTOS, VL_NF) values (1, 1, ?, '1', '2027-01-01', 5102, 1, 10, 10)",
            {QString::fromLatin1(numero)});
    AbrirJanela();
    MostrarDocumentos(j->tbsNotaFiscal);
    QTableView* visao = j->grdNotas->Visao();
    ASSERT_EQ(visao->model()->columnCount(), 8);
    EXPECT_NE(qobject_cast<TDelegadoExcluirCTe*>(visao->itemDelegateForColumn(7)), nullptr);
    MemoryTable& notas = Grupo(G::geNotas);
    ASSERT_EQ(notas.RecordCount(), 2);
    // Clicks the centre of the delete cell. visualRect is given in viewport coordinates, so the
    // click goes to the viewport and not to the view. The ASSERT leaves only this lambda, not the
    // test.
    const auto clicar = [&](int linha) {
        const QRect r = visao->visualRect(visao->model()->index(linha, 7));
        ASSERT_TRUE(r.isValid());
        QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, r.center());
    };
    janelas_->ResponderDialogo(framework::mrCancel);
    clicar(1);
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, QString::fromUtf8("Exclusão"));
    EXPECT_TRUE(janelas_->Dialogos.last().OkCancelar);
    EXPECT_EQ(Ultimo(), QString::fromUtf8("Confirma exlusão da NF selecionada ?"));
    EXPECT_EQ(notas.RecordCount(), 2);
    janelas_->ResponderDialogo(framework::mrOk);
    clicar(1);
    ASSERT_EQ(notas.RecordCount(), 1);
    EXPECT_EQ(visao->model()->rowCount(), 1);
    // The number is read from the remaining row instead of being assumed, because the test does
    // not fix the order in which the two notes are listed.
    const QString restante = notas.Value(QStringLiteral("NUMERO")).toString();
    // MostrarDocumentos changed the sender's type to one that has a sender, so a customer is
    // chosen before saving.
    j->SeletorRemetente->Combo->setCurrentIndex(j->SeletorRemetente->Combo->findData(10));
    j->Gravar();
    EXPECT_EQ(banco.Valor("select count(*) from TB_CTE_NF").toInt(), 1);
    EXPECT_EQ(banco.Valor("select NUMERO from TB_CTE_NF").toString(), restante);
}

}  // namespace
}  // namespace transport
