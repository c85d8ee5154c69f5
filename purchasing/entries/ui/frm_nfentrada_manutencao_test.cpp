// The purchase entries list offscreen on a real database: the filter panel (a period with its
// end day, the situation written back to config.ini), the quick search refusals and its
// period rule, the commands by situation, delete of an entry closed elsewhere, close and
// return with their messages and the payables question, the rights refusals, the DANFE from
// the stored XML and from the received file (a malformed key naming none), the XML saved
// byte for byte, the importer started or reported, one editor at a time and its saves, the
// closing's error window and the reports opened from the window.
#include "purchasing/entries/ui/frm_nfentrada_manutencao.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "purchasing/entries/testing/banco_compras_teste.h"
#include "purchasing/entries/ui/frm_show_erros.h"
#include "purchasing/entries/ui/registrar_telas_compras.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

namespace purchasing {
namespace {

using framework::TAcaoCadastroSimples;
using framework::TPermissoesCadastroSimples;

// The key given to entry 7 alone. It comes back as the name of the received file and as the name
// suggested for the saved XML, both "<key>-nfe.xml".
const QString kChave = QStringLiteral("35270312345678000199550010000000701123456789");

// Gives each test its own folder, test database, recorded dialogs and three entries: 7 open with a
// key, 8 closed, 9 open on the last day of March 2027. The hooks of the window are static, so
// SetUp points them at this object and TearDown clears them. Tests steer the answers through
// "resposta" and "programaExiste" and read the results from "danfe" and "iniciados".
class NFEntradaManutencaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP leaves SetUp at once and the test body does not run, but TearDown still does;
        // it only clears hooks, so it works without the steps below.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        // Comes before a window exists, because the window reads its first situation from this
        // file and writes the applied one back to it. The temporary folder keeps those writes
        // apart from one test to the next.
        framework::UsarArquivoConfigINI(pasta.filePath("config.ini"));
        exibidor = std::make_shared<framework::TExibidorTeste>();
        // Only a confirmation gets "resposta"; other dialogs are answered OK. The value is read
        // when the dialog appears, so a test can switch from Yes to No between two commands
        // without a new displayer.
        exibidor->AoExibirDialogo = [this](const framework::TPedidoDialogo& p) {
            return p.Tipo == framework::TTipoMensagem::tmConfirmar ? resposta : framework::mrOk;
        };
        framework::TMensagemControl::DefinirExibidor(exibidor);
        b.Fornecedor(1, QStringLiteral("DISTRIBUIDORA ALFA"));
        b.Produto(10, QStringLiteral("ARROZ"));
        // Each entry has one item of product 10 whose figures agree, 10 × 10 = 100, so closing
        // passes until a test breaks the total. Entries 8 and 9 have a null key.
        for (int nota : {7, 8, 9}) {
            b.Nota(nota, "55", 1, "N", "100", nota == 7 ? QVariant(kChave) : QVariant());
            b.Item(nota, 1, 10, "10", "10", "100");
        }
        // Entry 8 closed, entry 9 entered on the last day of March at night.
        b.Exec("update TBNFENTRADA set NFE_SITUACAO = 'F' where NFE_IDNFENTRADA = 8");
        // The 31st is the end day of the period that Filtrar applies, so entry 9 tests that limit.
        // Its number 123 differs from its id 9, which shows that the quick search looks at the
        // number.
        b.Exec(
            "update TBNFENTRADA set NFE_DTENTRADA = '2027-03-31', NFE_NUMERO = 123 where "
            "NFE_IDNFENTRADA = 9");
        TfrmNFEntradaManutencao::DefinirPastaPrograma(pasta.path());
        TfrmNFEntradaManutencao::DefinirVisualizacaoDanfe(
            [this](QWidget*, const QByteArray& xml) { danfe = xml; });
        // Starts no program: it notes the name asked for and answers with the flag as it stands at
        // the call, so one test can see both the start and the failure.
        TfrmNFEntradaManutencao::DefinirInicioPrograma([this](const QString& arquivo) {
            iniciados << arquivo;
            return programaExiste;
        });
    }
    // The hooks outlive the test and their lambdas hold "this" or references to a test's locals;
    // left in place, the next window would call into destroyed objects. The repository hook is
    // cleared here too, for a test that an ASSERT ends before its own reset.
    void TearDown() override {
        TfrmNFEntradaManutencao::DefinirVisualizacaoDanfe({});
        TfrmNFEntradaManutencao::DefinirInicioPrograma({});
        TfrmNFEntradaManutencao::DefinirEscolhaArquivo({});
        TfrmNFEntradaManutencao::DefinirPastaPrograma({});
        TfrmNFEntradaManutencao::DefinirAberturaRelatorio({});
        TfrmNFEntradaCadastro::DefinirCriacaoRepositorio({});
    }
    // Opens the window in the order it needs: the connection definition goes in before Abrir,
    // otherwise the window would keep its default connection and not read the test's database.
    // Rights default to all, and a test passes fewer to see a refusal.
    std::unique_ptr<TfrmNFEntradaManutencao> Janela(
        TPermissoesCadastroSimples p = TPermissoesCadastroSimples::Todas()) {
        auto j = std::make_unique<TfrmNFEntradaManutencao>();
        j->DefinirDefinicao(b.Definicao());
        j->Abrir(p, false);
        j->resize(1366, 700);
        j->show();
        return j;
    }
    // Applies the panel with March 2027 and the situation.
    void Filtrar(TfrmNFEntradaManutencao& j, QRadioButton* situacao) {
        // Goes through the panel's own buttons instead of calling CarregarLista, so the check of
        // the dates, the mark of an applied period and the writing of the situation to config.ini
        // run as they do for a user.
        j.btFiltros->click();
        j.edInicio->DefinirData(QDate(2027, 3, 1));
        j.edFim->DefinirData(QDate(2027, 3, 31));
        situacao->setChecked(true);
        j.btAplicarFiltros->click();
    }
    // Reads by row index, so the focused entry does not move. The ids are sorted as text, which
    // makes the comparison independent of the list's order; with ids of different lengths "10"
    // would come before "7".
    QStringList Notas(const TfrmNFEntradaManutencao& j) {
        QStringList r;
        for (int i = 0; i < j.Lista.RecordCount(); ++i)
            r << j.Lista.ValueAt(i, j.Lista.FieldIndex("NFE_IDNFENTRADA")).toString();
        r.sort();
        return r;
    }
    // Locate moves the table's current row, and AtualizarAcoes then brings the commands and the
    // items in line with it. A failed ASSERT_TRUE leaves only this helper, so the test goes on
    // with the earlier row but is marked as failed.
    void Focar(TfrmNFEntradaManutencao& j, int nota) {
        ASSERT_TRUE(j.Lista.Locate({"NFE_IDNFENTRADA"}, {nota}));
        j.AtualizarAcoes();
    }
    QString UltimaMensagem() const {
        return exibidor->Dialogos.isEmpty() ? QString() : exibidor->Dialogos.last().Mensagem;
    }
    QTemporaryDir pasta;
    teste::BancoCompras b;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    framework::TModalResult resposta = framework::mrYes;
    QByteArray danfe;
    QStringList iniciados;
    bool programaExiste = true;
};

TEST_F(NFEntradaManutencaoTest, FiltersQuickSearchAndTheCommandsBySituation) {
    // Written before Janela, since the window takes its first situation from the file when it
    // opens.
    framework::ConfigINI().Entradas().SetExibirSituacao("A");
    auto j = Janela();
    EXPECT_EQ(j->windowTitle(), QString::fromUtf8("Manutenção da Digitação de Notas Fiscais"));
    EXPECT_TRUE(j->rbAbertas->isChecked()) << "ExibirSituacao chooses the first situation";
    EXPECT_EQ(j->edFim->Data(), QDate::currentDate());
    // Thirty days with both ends counted: with the 30th of March as today, 29 days back is the
    // 1st.
    EXPECT_EQ(j->edInicio->Data(), QDate::currentDate().addDays(-29));
    EXPECT_TRUE(Notas(*j).isEmpty()) << "nothing in the last 30 days";
    EXPECT_EQ(j->btFiltros->text(), "Filtros ativos");

    // A start after the end is refused in the panel.
    j->btFiltros->click();
    // The 1st of April against the 1st of March: both dates are valid by themselves and only their
    // order is refused.
    j->edInicio->DefinirData(QDate(2027, 4, 1));
    j->edFim->DefinirData(QDate(2027, 3, 1));
    j->btAplicarFiltros->click();
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Filtros da Nota de Entrada");
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("A data inicial deve ser menor ou igual à data final."));

    Filtrar(*j, j->rbTodas);
    EXPECT_EQ(Notas(*j), (QStringList{"7", "8", "9"})) << "the 31st at any hour is inside";
    EXPECT_EQ(framework::ConfigINI().Entradas().ExibirSituacao(), "T");
    EXPECT_TRUE(j->PeriodoAplicado());
    Filtrar(*j, j->rbFechadas);
    EXPECT_EQ(Notas(*j), (QStringList{"8"}));
    EXPECT_EQ(framework::ConfigINI().Entradas().ExibirSituacao(), "F");
    Filtrar(*j, j->rbTodas);

    // The quick search: "12a" and "0" warn; "123" keeps the applied period.
    for (const char* texto : {"12a", "0", "-5"}) {
        // The count taken before each search proves exactly one new warning per text; looking only
        // at the last message would let a silent second or third refusal pass, as the message is
        // the same.
        const qsizetype antes = exibidor->Dialogos.size();
        j->BuscaRapida(QString::fromLatin1(texto));
        ASSERT_EQ(exibidor->Dialogos.size(), antes + 1) << texto;
        EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Busca da Nota de Entrada");
        EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Informe um número de nota válido."));
    }
    // Filtrar has applied March 2027, so the search narrows within that period and the filter
    // still carries its start date. The next test shows the other case, where the period falls
    // away.
    j->BuscaRapida("123");
    EXPECT_EQ(Notas(*j), (QStringList{"9"}));
    EXPECT_TRUE(j->FiltroAtual().Inicio.isValid());

    // The commands follow the focused entry's situation, model and XML.
    j->BuscaRapida("");
    // The empty search has given up number 123 without a warning and brought the whole period
    // back; entry 7 could not be located otherwise.
    Focar(*j, 7);
    EXPECT_TRUE(j->btnFecharNota->isEnabled());
    EXPECT_FALSE(j->btnRetornarNota->isEnabled());
    EXPECT_TRUE(j->cad_Excluir->isEnabled());
    // The DANFE command needs no stored XML, as it can fall back on the received file found by the
    // key. Saving has only the stored XML to work with and stays disabled.
    EXPECT_TRUE(j->btnVisualizarDanfe->isEnabled());
    EXPECT_FALSE(j->btnSalvarXML->isEnabled()) << "no XML stored";
    EXPECT_EQ(j->qryBuscaItens.RecordCount(), 1) << "the items of the focused entry";
    Focar(*j, 8);
    EXPECT_FALSE(j->btnFecharNota->isEnabled());
    EXPECT_TRUE(j->btnRetornarNota->isEnabled());
    EXPECT_FALSE(j->cad_Excluir->isEnabled());

    // The items' prices with two decimals: 100,01 plus 20 % suggests 120,012, shown 120,01.
    b.Exec(
        "update TBNFENTRADAITEM set NFEI_VLRUNITARIO = 100.01, NFEI_VLRIPI = 0, "
        "NFEI_VLRICMSST = 0, NFEI_VLROUTRAS = 0, NFEI_VLRDESCONTO = 0 where "
        "NFEI_IDNFENTRADA = 7");
    // With the other cost parts at zero the suggestion rests on the unit price alone: 100.01 ×
    // 1.20 = 120.012. Product price 120 is set close to it so that the two columns can be told
    // apart.
    b.Exec(
        "update TBPRODUTO set PROD_VLRMARGEM = 20, PROD_VLRUNITARIO = 120 where "
        "PROD_IDPRODUTO in (select NFEI_IDPRODUTO from TBNFENTRADAITEM where "
        "NFEI_IDNFENTRADA = 7)");
    // Entry 8 was focused in between, so coming back to 7 reads its items again with the prices
    // just written.
    Focar(*j, 7);
    ASSERT_EQ(j->qryBuscaItens.RecordCount(), 1);
    EXPECT_EQ(j->qryBuscaItens.Value("CALC_VLSUGESTAO").value<platform::base::Currency>(),
              *platform::base::Currency::Parse("120.012"));
    // The table keeps the full 120.012 while the grid's model only shows it rounded; the checks
    // below go through the model's text because the rounding belongs to the display, not to the
    // value.
    const platform::ui::TModeloTabelaMemoria& m = *j->gridItens->Modelo();
    EXPECT_EQ(m.Texto(0, 5), "100,0100");
    EXPECT_EQ(m.Texto(0, 7), "120,01");
    EXPECT_EQ(m.Texto(0, 8), "120,00");
}

TEST_F(NFEntradaManutencaoTest, AQuickSearchWithoutAnAppliedPeriodLooksOverAllDates) {
    // No panel is applied here. The thirty days the window opens with do not count as an applied
    // period, so the search drops them and finds entry 9 in March 2027.
    auto j = Janela();
    j->BuscaRapida("123");
    EXPECT_EQ(Notas(*j), (QStringList{"9"}));
    EXPECT_FALSE(j->FiltroAtual().Inicio.isValid());
}

TEST_F(NFEntradaManutencaoTest, DeleteCloseAndReturnWithTheirMessagesAndRights) {
    auto j = Janela();
    Filtrar(*j, j->rbTodas);
    // Closed elsewhere after the list was read: the delete warns and reloads.
    Focar(*j, 9);
    // Changes the database behind the list, which still shows entry 9 as open. The delete
    // therefore has to check the stored situation again and not rely on the row it was started
    // from.
    b.Exec("update TBNFENTRADA set NFE_SITUACAO = 'F' where NFE_IDNFENTRADA = 9");
    j->ExcluirClick();
    EXPECT_EQ(UltimaMensagem(), "A nota deixou de estar aberta. A lista será atualizada.");
    EXPECT_EQ(b.Inteiro("select count(*) from TBNFENTRADA where NFE_IDNFENTRADA = 9"), 1);
    b.Exec("update TBNFENTRADA set NFE_SITUACAO = 'A' where NFE_IDNFENTRADA = 9");
    // Brings the list back in line with the reopened entry and focuses it, so that the next two
    // deletes differ only in the answer: No, then Yes.
    j->CarregarLista(j->FiltroAtual(), 9);
    resposta = framework::mrNo;
    j->ExcluirClick();
    EXPECT_EQ(b.Inteiro("select count(*) from TBNFENTRADA where NFE_IDNFENTRADA = 9"), 1)
        << "No keeps it";
    resposta = framework::mrYes;
    j->ExcluirClick();
    EXPECT_EQ(b.Inteiro("select count(*) from TBNFENTRADA where NFE_IDNFENTRADA = 9"), 0);
    EXPECT_EQ(b.Inteiro("select count(*) from TBNFENTRADAITEM where NFEI_IDNFENTRADA = 9"), 0);

    // Closing entry 7 (payables asked when the setting says so).
    framework::ConfigINI().WriteBool("ENTRADAS", "QuestionarLancamentoDuplicata", true);
    Focar(*j, 7);
    j->FecharNotaClick();
    EXPECT_EQ(UltimaMensagem(), "Nota fiscal fechada com sucesso.");
    // The payables question comes before the success message, so it is searched for among all
    // recorded dialogs, while the last one is the success.
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Fechamento");
    EXPECT_TRUE(std::any_of(exibidor->Dialogos.begin(), exibidor->Dialogos.end(),
                            [](const framework::TPedidoDialogo& d) {
                                return d.Mensagem ==
                                       QString::fromUtf8(
                                           "Deseja lançar as duplicatas no Contas a Pagar?");
                            }));
    EXPECT_EQ(b.Texto("select NFE_SITUACAO from TBNFENTRADA where NFE_IDNFENTRADA = 7"), "F");
    EXPECT_EQ(j->NotaFocada(), 7) << "reloaded on the entry";
    EXPECT_TRUE(j->btnRetornarNota->isEnabled());
    // Returned elsewhere meanwhile: the list's closed entry 8 reopened by another station.
    Focar(*j, 8);
    // The list still has entry 8 as closed, so the return can be started, and the refusal comes
    // from the stored situation.
    b.Exec("update TBNFENTRADA set NFE_SITUACAO = 'A' where NFE_IDNFENTRADA = 8");
    j->RetornarNotaClick();
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("Nota fiscal já foi retornada em outro terminal."));
    Focar(*j, 7);
    j->RetornarNotaClick();
    EXPECT_EQ(b.Texto("select NFE_SITUACAO from TBNFENTRADA where NFE_IDNFENTRADA = 7"), "A");

    // Without the edit right closing is refused; without the insert right the importer.
    auto k = Janela({TAcaoCadastroSimples::csExcluir});
    Filtrar(*k, k->rbTodas);
    Focar(*k, 7);
    const qsizetype antes = exibidor->Dialogos.size();
    k->FecharNotaClick();
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Você não tem permissão para esta operação."));
    EXPECT_EQ(exibidor->Dialogos.size(), antes + 1) << "refused before the question";
    EXPECT_EQ(b.Texto("select NFE_SITUACAO from TBNFENTRADA where NFE_IDNFENTRADA = 7"), "A");
    k->ImportarNFeClick();
    EXPECT_TRUE(iniciados.isEmpty());
}

TEST_F(NFEntradaManutencaoTest, DanfeXmlImporterAndOneEditorAtATime) {
    auto j = Janela();
    Filtrar(*j, j->rbTodas);
    Focar(*j, 7);
    // No stored XML: the received file of the entry month, the year in four digits.
    j->btnVisualizarDanfe->trigger();
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Arquivo XML não localizado."));
    // The two bytes are one "ç" in UTF-8, so a conversion on the way to the preview would show up
    // in the comparison.
    const QByteArray recebido = QByteArray("<nfeProc>recebida ") + "\xC3\xA7" + "</nfeProc>";
    ASSERT_TRUE(QDir(pasta.path()).mkpath("ARQUIVOS/NFe_RECEBIDA/202703"));
    {
        // The block closes the file at its end, so its bytes are on disk before the preview reads
        // them. Folder 202703 is the year and month of the entry.
        QFile f(pasta.filePath("ARQUIVOS/NFe_RECEBIDA/202703/" + kChave + "-nfe.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(recebido);
    }
    j->btnVisualizarDanfe->trigger();
    EXPECT_EQ(danfe, recebido);
    // A key that is no access key names no file.
    b.Exec("update TBNFENTRADA set NFE_CHAVE = '../x' where NFE_IDNFENTRADA = 7");
    // The window works with the key in its list, so the row must be read again after the update.
    // The message then differs from the one for a missing file: the key is checked before a file
    // is looked for.
    j->CarregarLista(j->FiltroAtual(), 7);
    j->btnVisualizarDanfe->trigger();
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Chave de acesso inválida."));
    // The stored XML wins, and is saved byte for byte.
    const QByteArray guardado = QByteArray("<nfeProc>guardada \xE2\x82\xAC\r\n</nfeProc>");
    // The received file is still there and has other text, so getting "guardado" shows which
    // source is asked first. The euro sign and the CR LF would reveal a re-encoding or a change of
    // line ends when saving.
    b.Exec("update TBNFENTRADA set NFE_XML = ?, NFE_CHAVE = ? where NFE_IDNFENTRADA = 7",
           {guardado, kChave});
    j->CarregarLista(j->FiltroAtual(), 7);
    EXPECT_TRUE(j->btnSalvarXML->isEnabled());
    j->btnVisualizarDanfe->trigger();
    EXPECT_EQ(danfe, guardado);
    QString sugerido;
    TfrmNFEntradaManutencao::DefinirEscolhaArquivo([&](QWidget*, const QString& s) {
        sugerido = s;
        return pasta.filePath("salvo.xml");
    });
    j->SalvarXMLClick();
    EXPECT_EQ(sugerido, kChave + "-nfe.xml");
    QFile salvo(pasta.filePath("salvo.xml"));
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
    EXPECT_EQ(salvo.readAll(), guardado);
    // Without the program's DANFE the command says it is not there yet.
    TfrmNFEntradaManutencao::DefinirVisualizacaoDanfe({});
    j->btnVisualizarDanfe->trigger();
    EXPECT_TRUE(UltimaMensagem().contains(QString::fromUtf8("ainda não está disponível")));

    // The importer: started, or reported when it does not start.
    j->ImportarNFeClick();
    EXPECT_EQ(iniciados, QStringList{"NFEIMPORT.EXE"});
    const qsizetype antes = exibidor->Dialogos.size();
    programaExiste = false;
    j->ImportarNFeClick();
    ASSERT_EQ(exibidor->Dialogos.size(), antes + 1);
    EXPECT_TRUE(UltimaMensagem().contains("NFEIMPORT.EXE"));

    // One editor at a time, embedded over the list; cancel closes it.
    j->NovoClick();
    ASSERT_TRUE(j->Editor());
    // Kept to compare the pointer: Editar with an editor already open must leave this one in
    // place, as replacing it would lose the typed entry.
    TfrmNFEntradaCadastro* primeiro = j->Editor();
    EXPECT_FALSE(j->btnFecharNota->isEnabled());
    j->EditarClick();
    EXPECT_EQ(j->Editor(), primeiro);
    EXPECT_FALSE(j->PodeFechar());
}

TEST_F(NFEntradaManutencaoTest, AClosingWithInconsistentItemsShowsTheErrorsAndDoesNotReload) {
    auto j = Janela();
    Filtrar(*j, j->rbTodas);
    Focar(*j, 7);
    // 10 × 10.00 typed as 150.00; another station renumbers the entry meanwhile.
    b.Exec("update TBNFENTRADAITEM set NFEI_VLRTOTAL = 150 where NFEI_IDNFENTRADA = 7");
    // The new number is a marker: the list keeps showing 70 as long as it is not read again, and
    // 999 would betray a reload.
    b.Exec("update TBNFENTRADA set NFE_NUMERO = 999 where NFE_IDNFENTRADA = 7");
    QString titulo, relatorio;
    // Queued before FecharNotaClick because that call blocks in the modal error window; the timer
    // fires inside that window's event loop, reads the text and closes it. With another window on
    // top, or none, the cast gives null and the texts stay empty, which fails the checks below.
    QTimer::singleShot(0, [&] {
        if (auto* erros = qobject_cast<TfrmShowErros*>(QApplication::activeModalWidget())) {
            titulo = erros->windowTitle();
            relatorio = erros->memRelatorio->toPlainText();
            erros->btCancela->click();
        }
    });
    const qsizetype antes = exibidor->Dialogos.size();
    j->FecharNotaClick();
    EXPECT_EQ(titulo, QString::fromUtf8("Relatório de Erros"));
    EXPECT_TRUE(relatorio.contains("Fechamento Nota Fiscal de Entrada")) << relatorio.toStdString();
    EXPECT_GT(relatorio.count('\n'), 2) << "the heading and the item's line";
    EXPECT_EQ(exibidor->Dialogos.size(), antes + 1) << "only the question, no success message";
    EXPECT_EQ(b.Texto("select NFE_SITUACAO from TBNFENTRADA where NFE_IDNFENTRADA = 7"), "A");
    EXPECT_EQ(j->Lista.Value("NFE_NUMERO").toInt(), 70) << "the list was not reloaded";

    // Closed by another station after the list was read: the error, then the list reloads.
    Focar(*j, 9);
    // Unlike inconsistent items, which the user corrects in the same entry, a situation changed
    // elsewhere makes the list out of date, so here the reload is expected, with the focus kept on
    // entry 9.
    b.Exec("update TBNFENTRADA set NFE_SITUACAO = 'F' where NFE_IDNFENTRADA = 9");
    j->FecharNotaClick();
    EXPECT_EQ(exibidor->Dialogos.last().Tipo, framework::TTipoMensagem::tmErro);
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Nota fiscal já foi fechada em outro terminal."));
    EXPECT_EQ(j->NotaFocada(), 9);
    EXPECT_EQ(j->Lista.Value("NFE_SITUACAO").toString(), "F");
    EXPECT_TRUE(j->btnRetornarNota->isEnabled());
}

// Plays a save whose outcome is unknown: it writes nothing and throws the indeterminate error,
// which the editor must treat differently from a success.
class RepositorioSemResposta : public IRepositorioGravacaoNFEntrada {
public:
    int Gravar() override {
        throw EGravacaoNFEntradaIndeterminada(
            QString::fromUtf8("Não foi possível confirmar a gravação da nota."));
    }
};

TEST_F(NFEntradaManutencaoTest, TheEmbeddedEditorSavesOrKeepsAnIndeterminateSaveOpen) {
    b.Exec("update TBFORNECEDOR set FOR_CNPJCPF = '12.345.678/0001-95', FOR_ENDUF = 'SP'");
    // Matching on the id updates company 1 if it exists and inserts it if not, so the test does
    // not depend on what the database was created with.
    b.Exec(
        "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_UF, "
        "EMP_REGIMETRIBUTARIO) values (1, 'LOJA', 'SP', 'N') matching (EMP_IDEMPRESA)");
    // Fills the draft directly instead of typing into the editor's fields. IncluirItem returns the
    // row of the new item, which the following values need. The entry date, 10 March 2027, lies
    // inside the applied period; outside it the reloaded list could not show the saved entry.
    const auto preencher = [](TfrmNFEntradaCadastro& e) {
        auto& r = e.Rascunho();
        auto& cab = r.Cabecalho();
        cab.SetValue(0, "NFE_IDFORNECEDOR", 1);
        cab.SetValue(0, "NFE_NUMERO", 4321);
        cab.SetValue(0, "NFE_DTEMISSAO", QDate(2027, 3, 10));
        cab.SetValue(0, "NFE_DTENTRADA", QDate(2027, 3, 10));
        cab.SetValue(0, "NFE_NATUREZAOPERACAO", "COMPRA");
        const int n = r.IncluirItem({}, {});
        r.Itens().SetValue(n, "NFEI_IDPRODUTO", 10);
        r.Itens().SetValue(n, "NFEI_IDCFOP", 1102);
        r.Itens().SetValue(n, "NFEI_IDUNIDADE", "UN");
        r.Itens().SetValue(n, "NFEI_VLRTOTAL", teste::M("10"));
    };
    auto j = Janela();
    Filtrar(*j, j->rbTodas);

    // The commit's answer lost: the warning, the editor stays open with "Salvar" disabled.
    TfrmNFEntradaCadastro::DefinirCriacaoRepositorio(
        [](const TRascunhoNFEntradaFireDAC&, const TRascunhoNFEntradaFireDAC&, const QString&) {
            return std::make_unique<RepositorioSemResposta>();
        });
    j->NovoClick();
    ASSERT_TRUE(j->Editor());
    preencher(*j->Editor());
    j->Editor()->btConfirma->click();
    // Put back right after the click, so that the second save below reaches the real repository.
    TfrmNFEntradaCadastro::DefinirCriacaoRepositorio({});
    ASSERT_TRUE(j->Editor()) << "kept open";
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, QString::fromUtf8("Gravação da nota"));
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("Não foi possível confirmar a gravação da nota."));
    // The entry may or may not have been recorded, so a second click could record it twice; cancel
    // remains as the way out.
    EXPECT_FALSE(j->Editor()->btConfirma->isEnabled());
    EXPECT_FALSE(j->PodeFechar());
    j->Editor()->btCancela->click();
    EXPECT_FALSE(j->Editor());
    EXPECT_EQ(b.Inteiro("select count(*) from TBNFENTRADA where NFE_NUMERO = 4321"), 0);

    // A save that works closes the editor and reloads the list on the new entry.
    j->NovoClick();
    ASSERT_TRUE(j->Editor());
    preencher(*j->Editor());
    j->Editor()->btConfirma->click();
    EXPECT_FALSE(j->Editor());
    // The id is created by the save, so it is looked up by the number typed into the draft and
    // then compared with the focused entry.
    const int nova = b.Inteiro("select NFE_IDNFENTRADA from TBNFENTRADA where NFE_NUMERO = 4321");
    ASSERT_GT(nova, 0);
    EXPECT_EQ(j->NotaFocada(), nova);
    EXPECT_EQ(j->qryBuscaItens.RecordCount(), 1);
    EXPECT_TRUE(j->btnFecharNota->isEnabled());
}

TEST_F(NFEntradaManutencaoTest, TheReportsOpenThroughTheProgramsScreensUnderTheirMenuKeys) {
    QStringList abertos;
    TfrmNFEntradaManutencao::DefinirAberturaRelatorio(
        [&](QWidget*, const QString& classe, const QString& menu) {
            abertos << classe + "/" + menu;
        });
    auto j = Janela();
    // A disabled QAction ignores trigger, so the enabled check tells a blocked command from a
    // missing call. No filter was applied and no entry focused: the reports do not depend on one.
    for (QAction* a : {j->btnRelConferencia, j->btnConferenciaLancamentos, j->btnApuracaoICMS}) {
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        a->trigger();
    }
    EXPECT_EQ(abertos, (QStringList{"TfrmRelNFConferencia/btnMovNFEntrada",
                                    "TfrmRelConferenciaLancamento/btnMovNFEntrada",
                                    "TfrmRelApuracaoICMS/btnRelApuracaoICMS"}));

    // The program's opening: a screen it does not have says so.
    framework::TRegistroComandos comandos;
    // Replaces the recording hook with the program's own opening of screens, which finds no screen
    // under this class name and answers with a message.
    RegistrarTelasCompras(comandos);
    j->btnApuracaoICMS->trigger();
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("A tela “TfrmRelApuracaoICMS” ainda não está disponível nesta "
                                "versão."));
    // Cleared while "abertos" and "comandos" still exist; both are locals that are gone by the
    // time TearDown runs.
    TfrmNFEntradaManutencao::DefinirAberturaRelatorio({});
}

}  // namespace
}  // namespace purchasing
