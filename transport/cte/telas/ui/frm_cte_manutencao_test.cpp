// The CT-e list offscreen at 1366x768 on a fresh database: its columns, colours, filters and
// events page, the commands' state, new/edit/delete/clone through the editor, and the send and
// situation query of the emission module against the stateful fake of the authority.
#include "transport/cte/telas/ui/frm_cte_manutencao.h"

#include "platform/base/date_time.h"
#include "transport/cte/editor/ui/frm_cte_cadastro.h"
#include "transport/cte/emission/store/dados_emissao_cte.h"
#include "transport/cte/emission/store/testing/ambiente_autoridade_cte_teste.h"
#include "transport/cte/library/core/cte_consulta.h"
#include "transport/cte/library/core/cte_webservices.h"
#include "transport/cte/library/core/fx_cte.h"

#include "dfe/report/core/testing/saida_gravada.h"
#include "dfe/util/core/dfe_util.h"
#include "framework/dfevalidacao/ui/frm_nfeletronica_validacao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/config_ini.h"
#include "platform/net/testing/mime_reader.h"
#include "platform/net/testing/smtp_sink.h"
#include "platform/net/testing/test_pki.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "testsupport/janela_modal.h"
#include "transport/cte/emission/store/eventos_emissao_cte.h"
#include "transport/testing/erro_transporte_teste.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace transport {
namespace {

using framework::TPermissoesCadastroSimples;
using teste::AutoridadeCTeFake;
using teste::Erro;
using teste::TratamentoCTe;

// The base of the list's tests. The window's services are replaced by lambdas that answer from the
// fields below and note what they were asked, so a test sets the answer first, runs the command
// and then reads the noted title or proposed name.
class FrmCTeManutencaoTest : public teste::AmbienteAutoridadeCTe {
protected:
    // The application object comes first because widgets cannot be made without it, and the
    // services are set before a test calls Abrir.
    void SetUp() override {
        platform::report::testing::EnsureApplication();
        AmbienteAutoridadeCTe::SetUp();
        TfrmCTeManutencao::TServicos s;
        s.CriarModulo = [this] { return NovoModulo(); };
        s.Agora = [this] { return agora; };
        // Stands in for the folder dialog: it keeps the title for the test to compare and returns
        // the folder the test has set.
        s.EscolherPasta = [this](const QString& titulo, const QString&) {
            tituloPasta = titulo;
            return pastaEscolhida;
        };
        s.SalvarArquivoXML = [this](const QString& proposto) {
            propostoXML = proposto;
            return arquivoEscolhido;
        };
        TfrmCTeManutencao::DefinirServicos(s);
    }
    // The window goes first, while its services and the environment still exist. The services are
    // then emptied because their lambdas hold this object, which ends with the test.
    void TearDown() override {
        lista.reset();
        TfrmCTeManutencao::DefinirServicos({});
        AmbienteAutoridadeCTe::TearDown();
    }
    // Opens the list with all rights unless the test passes fewer. Rows inserted before this call
    // are in the list at once; rows written later need AtualizarClick.
    TfrmCTeManutencao& Abrir(TPermissoesCadastroSimples p = TPermissoesCadastroSimples::Todas()) {
        lista = std::make_unique<TfrmCTeManutencao>();
        // The unique_ptr owns the window, so Qt must not delete it when it closes.
        lista->setAttribute(Qt::WA_DeleteOnClose, false);
        lista->Abrir(p, true);
        lista->resize(1366, 768);
        lista->show();
        QCoreApplication::processEvents();
        return *lista;
    }
    // Makes a row current and the only one selected, in the dataset and in the grid, then updates
    // the commands directly so their state can be checked on the next line. The assertion ends
    // only this helper when the row is not in the list.
    void Focar(int numero, int serie = 1) {
        ASSERT_TRUE(lista->Lista.Locate({"ID_CTE", "ID_CTE_SERIE"}, {numero, serie}));
        lista->gridDados->Recarregar();
        lista->gridDados->SelecionarPosicoes({lista->Lista.RecNo()});
        lista->AtualizarAcoes();
    }
    // CT-e 1 sent from the list and authorised.
    void AutorizarPelaLista() {
        // The assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop the test as well.
        Focar(1);
        lista->EnviarClick();
        ASSERT_EQ(Col(1, "ID_STATUS"), "E") << qPrintable(Ultima());
    }
    // A new CT-e sent from the list whose request never reached the authority; its number.
    int EnviarSemResposta() {
        // The row is inserted behind the open list, so AtualizarClick has to load it before Focar
        // can find it. The fake's behaviour is set before the send. Afterwards the row is still
        // open, "A", but keeps the key and XML written for the send.
        const int n = InserirCTe();
        Fake().ProximoEnvio(TratamentoCTe::NaoReceber);
        lista->AtualizarClick();
        Focar(n);
        lista->EnviarClick();
        EXPECT_EQ(Col(n, "ID_STATUS"), "A");
        return n;
    }
    // A correction letter of CT-e 1's observation, sent and recorded on the list's module.
    void EnviarCartaObservacao(TfrmCTeManutencao& l, const QString& texto, int sequencia = 1) {
        // Looks up the catalogue entry of group "compl" and field "xObs". The entry is passed by
        // address, so the vector must stay alive and unchanged until the letter has been sent.
        const std::vector<TCampoCartaCorrecaoCTe> campos = CarregarCamposCartaCorrecao();
        const auto obs = std::find_if(campos.begin(), campos.end(), [](const auto& c) {
            return c.Grupo == "compl" && c.Campo == "xObs";
        });
        ASSERT_NE(obs, campos.end());
        TCorrecoesCTe itens;
        itens.Adicionar(&*obs, texto);
        TCartaCorrecaoCTe carta;
        carta.Numero = 1;
        carta.Serie = 1;
        // The key and the XML come from the stored row, so CT-e 1 has to be authorised before this
        // helper is called.
        carta.Chave = Col(1, "AUT_CHAVE");
        carta.XML = QString::fromUtf8(banco.XMLGravado(1, 1));
        carta.Sequencia = sequencia;
        carta.DataEvento = QDateTime::currentDateTime();
        carta.Itens = itens.Itens();
        // The letter goes straight through the emission session, not through the list's tab, so
        // the window is not told: callers refresh with AtualizarClick before they look at the
        // events.
        ASSERT_EQ(Erro([&] { EnviarCartaCorrecaoCTe(l.SessaoFiscal(), carta); }), "");
    }
    // Reads the dataset, not the grid, and sorts the "number/series" texts so a check does not
    // depend on the list's order. The sort is by text: "10/1" would come before "2/1".
    QString Numeros() const {
        QStringList r;
        for (int n = 0; n < lista->Lista.RecordCount(); ++n)
            r << lista->Lista.ValueAt(n, lista->Lista.FieldIndex("ID_CTE")).toString() + "/" +
                     lista->Lista.ValueAt(n, lista->Lista.FieldIndex("ID_CTE_SERIE")).toString();
        std::sort(r.begin(), r.end());
        return r.join(',');
    }
    // The grid's row of the number (the grid shows the highest first).
    int Coluna(const QString& titulo) const {
        // Finds a column by its caption, so the tests do not depend on where the model keeps a
        // field; -1 when no caption matches.
        auto* m = lista->gridDados->Modelo();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == titulo)
                return c;
        return -1;
    }
    // Compares the text shown under "Número" and ignores the series: with two series of one number
    // the upper row is returned, and -1 when there is none.
    int Linha(int numero) const {
        auto* m = lista->gridDados->Modelo();
        const int c = Coluna(QStringLiteral("Número"));
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->data(m->index(r, c)).toString().trimmed() == QString::number(numero))
                return r;
        return -1;
    }
    // Reads the text colour from the first column. A row without a colour of its own gives an
    // invalid QColor, which differs from each of the situation colours.
    QColor Cor(int numero) {
        auto* m = lista->gridDados->Modelo();
        return m->data(m->index(Linha(numero), 0), Qt::ForegroundRole).value<QColor>();
    }
    // The text of the last message box recorded, or empty before the first. Many checks also print
    // it on failure, since it usually says why a command stopped.
    QString Ultima() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Mensagem;
    }
    QString UltimoTitulo() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Titulo;
    }
    // Counts the situation queries stored for a number, in whatever series. A query that changes
    // nothing is expected to leave this count as it was.
    int Consultas(int n) {
        return banco
            .Valor("select count(*) from TB_CTE_EVENTO where ID_CTE = ? and TIPO = 'CONS'", {n})
            .toInt();
    }

    // Selects several rows at once. The positions are gathered first, since each Locate moves the
    // dataset's current record, and are then handed to the grid together. The rows are found by
    // number alone.
    void Selecionar(std::initializer_list<int> numeros) {
        QVector<int> posicoes;
        for (int n : numeros) {
            lista->Lista.Locate({"ID_CTE"}, {n});
            posicoes << lista->Lista.RecNo();
        }
        lista->gridDados->SelecionarPosicoes(posicoes);
        lista->AtualizarAcoes();
    }

    // Owned here and released at the start of TearDown.
    std::unique_ptr<TfrmCTeManutencao> lista;
    QString pastaEscolhida, tituloPasta, propostoXML, arquivoEscolhido;
    // The clock the window sees through the Agora service. It is read at each call, so a test can
    // move the time while the list is open.
    QDateTime agora = QDateTime::currentDateTime();
    // A well-formed key of 44 digits, used where a row needs a key that no send has produced.
    const QString kChave = "35270111222333000181570010000000011000000010";
};

// One row for each situation: 1 open, 2 authorised, 3 cancelled, 4 denied, plus a second series of
// number 4 dated a year back. The rows are written before Abrir, so the opening query already has
// them.
TEST_F(FrmCTeManutencaoTest, ColumnsColoursFiltersAndTheEventsPage) {
    const QString hoje = QDateTime::currentDateTime().toString("yyyy-MM-dd 10:00:00");
    banco.InserirCTe(1, 1, hoje);
    banco.InserirCTe(2, 1, hoje);
    banco.InserirCTe(3, 1, hoje);
    banco.InserirCTe(4, 1, hoje);
    // This row lies outside the opening period, so it tells apart a search by date from a search
    // by number. The update for number 4 below names no series and changes this row too.
    banco.InserirCTe(4, 2, QDate::currentDate().addYears(-1).toString("yyyy-MM-dd 10:00:00"));
    banco.Exec("update TB_CTE set ID_STATUS = 'E', AUT_CHAVE = ? where ID_CTE = 2", {kChave});
    banco.Exec("update TB_CTE set ID_STATUS = 'C' where ID_CTE = 3");
    banco.Exec("update TB_CTE set ID_STATUS = 'D', ID_FINALIDADE_EMISSAO = '2' where ID_CTE = 4");
    TfrmCTeManutencao& l = Abrir();
    EXPECT_EQ(l.windowTitle(), "CT-e e CT-e OS");
    // Hidden columns are left out, because the model can hold fields that the grid does not show.
    QStringList cabecalhos;
    for (int c = 0; c < l.gridDados->Modelo()->columnCount(); ++c)
        if (l.gridDados->ColunaVisivel(c))
            cabecalhos << l.gridDados->Modelo()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(cabecalhos.join('|'),
              "Número|Série|Emissão|Finalidade|Remetente|Autorização|Chave de Acesso|Protocolo");
    EXPECT_EQ(l.pgCTe->tabText(0), "CT-e e CT-e OS");
    EXPECT_EQ(l.pgCTe->tabText(1), "Eventos do CT-e");
    // The last 30 days: the old series of number 4 stays out.
    EXPECT_EQ(Numeros(), "1/1,2/1,3/1,4/1");
    // Both ends count: today and the 29 days before it make 30.
    EXPECT_EQ(l.Inicio(), QDate::currentDate().addDays(-29));
    // Checked against all three colours, since an open row has no colour of its own to compare
    // with.
    for (const QColor& c : {QColor(0, 128, 0), QColor(200, 0, 0), QColor(128, 0, 128)})
        EXPECT_NE(Cor(1), c) << "an open CT-e keeps the default text";
    EXPECT_EQ(Cor(2), QColor(0, 128, 0));
    EXPECT_EQ(Cor(3), QColor(200, 0, 0));
    EXPECT_EQ(Cor(4), QColor(128, 0, 128));
    // The row was stored with '2' and the cell shows the description, which shows that the text
    // hook of the constructor is at work.
    EXPECT_EQ(l.gridDados->Modelo()
                  ->data(l.gridDados->Modelo()->index(Linha(4), Coluna("Finalidade")))
                  .toString(),
              "CT-e de Anulação de Valores");
    EXPECT_EQ(l.gridDados->Modelo()
                  ->data(l.gridDados->Modelo()->index(Linha(1), Coluna("Finalidade")))
                  .toString(),
              "CT-e Normal");

    // A number: every series at any date; bad text keeps the list.
    l.ConsultarNumero("4", {});
    EXPECT_EQ(Numeros(), "4/1,4/2");
    // The refusal comes as an exception, and the next check shows that the rows of the last valid
    // search are still there.
    EXPECT_EQ(Erro([&] { l.ConsultarNumero("-5", {}); }), "Informe um número de CT-e válido.");
    EXPECT_EQ(Numeros(), "4/1,4/2");
    // An empty number drops the number filter and returns to the period, so the old 4/2 is out
    // again.
    l.ConsultarNumero("", {});
    EXPECT_EQ(Numeros(), "1/1,2/1,3/1,4/1");
    EXPECT_EQ(
        Erro([&] { l.ConsultarPeriodo(QDate::currentDate(), QDate::currentDate().addDays(-1)); }),
        "Informe o período de emissão em ordem crescente.");
    // A period reaching two years back takes in the row that is one year old.
    l.ConsultarPeriodo(QDate::currentDate().addYears(-2), QDate::currentDate());
    EXPECT_EQ(Numeros(), "1/1,2/1,3/1,4/1,4/2");

    // The events page follows the current row; its buttons only with events.
    Focar(2);
    // The page shows the stored key in groups of four digits: 44 digits make 11 groups.
    EXPECT_EQ(l.edEventoChave->text(), "3527 0111 2223 3300 0181 5700 1000 0000 0110 0000 0010");
    // Row 2 is authorised but has no event yet, so the event buttons have nothing to work on.
    EXPECT_FALSE(l.btnEventoSalvar->isEnabled());
    banco.Exec(
        "insert into TB_CTE_EVENTO (ID_CTE, ID_CTE_SERIE, ID_EVENTO, TIPO, DESCRICAO, "
        "SEQUENCIA, STATUS, MOTIVO, OBSERVACAO) values (2, 1, 1, 'CCE', 'Carta de "
        "Correção', 1, 135, 'Evento registrado', 'CORRIGIDO O PESO')");
    // The event was written directly to the database. The refresh and the new focus make the page
    // read it.
    l.AtualizarClick();
    Focar(2);
    EXPECT_EQ(l.qryEventos.RecordCount(), 1);
    for (QPushButton* b : {l.btnEventoSalvar, l.btnEventoImprimir, l.btnEventoEnviarEmail,
                           l.btnEventoSalvarPDF, l.btnEventoVisualizar})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // An authorised CT-e can be cancelled but no longer sent or edited; row 1 below, still open,
    // shows the opposite.
    EXPECT_TRUE(l.btnCancelarCTe->isEnabled());
    EXPECT_FALSE(l.btnEnviarCTe->isEnabled());
    EXPECT_FALSE(l.cad_Editar->isEnabled());
    Focar(1);
    EXPECT_TRUE(l.btnEnviarCTe->isEnabled());
    EXPECT_TRUE(l.cad_Editar->isEnabled());
    EXPECT_FALSE(l.btnEventoSalvar->isEnabled());

    // With no number range to enter, the command only answers with an information box.
    l.InutilizarClick();
    EXPECT_EQ(UltimoTitulo(), "Informação");
    EXPECT_TRUE(Ultima().startsWith("Conforme AJUSTE SINIEF Nº 31"));
}

// Goes through the life of a row: created, edited, copied and deleted. It starts from an empty
// database, so the counts of TB_CTE can be compared as absolute numbers.
TEST_F(FrmCTeManutencaoTest, NewEditDeleteAndCloneThroughTheEditor) {
    TfrmCTeManutencao& l = Abrir();
    EXPECT_EQ(l.Lista.RecordCount(), 0);
    EXPECT_FALSE(l.cad_Clonar->isEnabled());
    // The service status concerns no row, so it is available on an empty list too.
    EXPECT_TRUE(l.btnStatusServico->isEnabled());
    // New: an open CT-e in the database, its editor embedded over the list.
    l.NovoClick();
    ASSERT_TRUE(l.Ficha());
    // The row is in the table as soon as the editor opens, before anything is typed or saved.
    EXPECT_EQ(banco.Valor("select count(*) from TB_CTE").toInt(), 1);
    EXPECT_FALSE(l.cad_Novo->isEnabled());
    // The handler is called directly, past the disabled button, to show that it checks for itself
    // whether an editor is already open.
    l.NovoClick();
    EXPECT_EQ(banco.Valor("select count(*) from TB_CTE").toInt(), 1) << "one tab at a time";
    // Escape closes the editor, and the events are processed so that the closing is complete
    // before the check. The new row stays in the database, so the list now has one.
    QTest::keyClick(l.Ficha(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(l.Ficha());
    EXPECT_EQ(l.Lista.RecordCount(), 1);
    Focar(1);
    l.EditarClick();
    ASSERT_TRUE(l.Ficha());
    QTest::keyClick(l.Ficha(), Qt::Key_Escape);
    QCoreApplication::processEvents();

    // Clone asks first; No keeps the list.
    janelas_->ResponderDialogo(framework::mrNo);
    // The answer was prepared before the call because the question is answered while ClonarClick
    // is still running.
    l.ClonarClick();
    EXPECT_EQ(UltimoTitulo(), "Criar Cópia");
    EXPECT_EQ(l.Lista.RecordCount(), 1);
    janelas_->ResponderDialogo(framework::mrYes);
    l.ClonarClick();
    EXPECT_EQ(l.Lista.RecordCount(), 2);

    // Delete asks; a CT-e with a key stays whatever the button says.
    Focar(2);
    // This removes the copy, number 2, and leaves number 1 for the next steps.
    janelas_->ResponderDialogo(framework::mrYes);
    l.ExcluirClick();
    EXPECT_TRUE(Ultima().endsWith(", deseja realmente excluir o registro selecionado?"));
    EXPECT_EQ(l.Lista.RecordCount(), 1);
    // A key in the row is enough to block the deletion, even though its situation is still open.
    banco.Exec("update TB_CTE set AUT_CHAVE = ? where ID_CTE = 1", {kChave});
    l.AtualizarClick();
    Focar(1);
    EXPECT_FALSE(l.cad_Excluir->isEnabled());
    // The number of boxes before the call: it must not grow, since the handler has to stop before
    // it asks anything.
    const int dialogos = janelas_->Dialogos.size();
    l.ExcluirClick();
    EXPECT_EQ(janelas_->Dialogos.size(), dialogos);
    EXPECT_EQ(banco.Valor("select count(*) from TB_CTE").toInt(), 1);
    // Sending a row with a stored key only warns.
    banco.Exec("update TB_CTE set AUT_CHAVE = null where ID_CTE = 1");
    l.AtualizarClick();
    Focar(1);
    // The key is written after the row was loaded, so the list still shows a row without one and
    // the send button is on. The warning therefore shows that EnviarClick looks at the database
    // again and does not rely on the loaded row.
    banco.Exec("update TB_CTE set AUT_CHAVE = ? where ID_CTE = 1", {kChave});
    l.EnviarClick();
    EXPECT_EQ(UltimoTitulo(), "CT-e");
    EXPECT_EQ(Ultima(), "Já existe uma chave gravada. Consulte a situação antes de enviar.");
}

// The three rows are 1 authorised, 2 cancelled and 3 open, each with a key and an XML. The open
// row has both as well, so only its situation can keep it out of the files.
TEST_F(FrmCTeManutencaoTest, TheXmlFilesOfTheSelectionAndOfAnEvent) {
    const QString hoje = QDateTime::currentDateTime().toString("yyyy-MM-dd 10:00:00");
    const QString chaves[] = {"35270111222333000181570010000000011000000010",
                              "35270111222333000181570010000000021000000025",
                              "35270111222333000181570010000000031000000030"};
    for (int n = 1; n <= 3; ++n) {
        banco.InserirCTe(n, 1, hoje);
        // The 'ç' in the XML takes two bytes in UTF-8, so a change of encoding on the way to the
        // file would show in the comparison.
        banco.Exec("update TB_CTE set ID_STATUS = ?, AUT_CHAVE = ?, AUT_XML = ? where ID_CTE = ?",
                   {n == 3 ? "A" : (n == 2 ? "C" : "E"), chaves[n - 1],
                    QString("<cteProc>ç%1</cteProc>").arg(n).toUtf8(), n});
    }
    TfrmCTeManutencao& l = Abrir();
    QTemporaryDir pasta;
    pastaEscolhida = pasta.filePath("xml/cte");
    // An authorised and a cancelled CT-e are written, the open one is not.
    Focar(1);
    // The selection is given in reverse to show that its order does not matter.
    Selecionar({3, 2, 1});
    ASSERT_TRUE(l.btnGerarXML->isEnabled());
    // A file of the same name with longer contents is put there first. If the save wrote over it
    // without emptying it, the end of the old text would remain and the comparison below would
    // fail.
    QFile antigo(pastaEscolhida + "/" + chaves[0] + "-procCTe.xml");
    QDir().mkpath(pastaEscolhida);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("outro conteudo mais longo que o documento");
    antigo.close();
    l.btnCTeSalvarClick();
    EXPECT_EQ(tituloPasta, "Salvar CT-e");
    EXPECT_EQ(UltimoTitulo(), "Informação");
    EXPECT_EQ(Ultima(), "Arquivo(s) XML salvo(s) no diretório \"" + pastaEscolhida + "\"");
    QStringList arquivos = QDir(pastaEscolhida).entryList(QDir::Files, QDir::Name);
    // The listing is sorted by name, and the key of CT-e 1 sorts before that of CT-e 2; the open
    // CT-e 3 has no file.
    EXPECT_EQ(arquivos.join(','), chaves[0] + "-procCTe.xml," + chaves[1] + "-procCTe.xml");
    QFile f(pastaEscolhida + "/" + chaves[0] + "-procCTe.xml");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QString("<cteProc>ç1</cteProc>").toUtf8()) << "replaced, no line break";
    // The chosen folder is kept in the configuration after a successful save.
    EXPECT_EQ(framework::ConfigINI().EnvioCTe().PathXML(), pastaEscolhida);
    // A key that is no key names no file.
    banco.Exec("update TB_CTE set AUT_CHAVE = '../../x' where ID_CTE = 2");
    l.AtualizarClick();
    // A cancelled CT-e was exported a moment ago, so the refusal here comes from the key and not
    // from the situation.
    Selecionar({2});
    l.btnCTeSalvarClick();
    EXPECT_EQ(UltimoTitulo(), "Erro");
    EXPECT_EQ(Ultima(),
              "Ocorreu o seguinte erro ao tentar salvar o CT-e:\r\nO CT-e 2 não possui "
              "uma chave de acesso válida.");

    // The DACTE's preview needs a readable stored CT-e.
    Focar(1);
    // There is XML in the row, but it is no CT-e that can be read. The next step clears it to tell
    // this message apart from the one for a missing XML.
    EXPECT_EQ(Erro([&] { l.BtnVisualizarCTeClick(); }), "Não foi possível ler o XML do CT-e.");
    banco.Exec("update TB_CTE set AUT_XML = null where ID_CTE = 1");
    EXPECT_EQ(Erro([&] { l.BtnVisualizarCTeClick(); }), "XML do CT-e não foi encontrado.");
    // The selection is checked before the document is loaded: CT-e 1 has no XML at this point, and
    // still the message is about the selection.
    Selecionar({2, 1});
    EXPECT_EQ(Erro([&] { l.BtnVisualizarCTeClick(); }), "Por Favor, selecione apenas 1 registro!");
    banco.Exec("update TB_CTE set AUT_XML = ? where ID_CTE = 1",
               {QString("<cteProc>ç1</cteProc>").toUtf8()});

    // The event's own XML, saved as it is stored; an event without one refuses.
    banco.Exec(
        "insert into TB_CTE_EVENTO (ID_CTE, ID_CTE_SERIE, ID_EVENTO, TIPO, DESCRICAO, "
        "SEQUENCIA, STATUS, XML) values (1, 1, 1, 'CONS', 'Consulta Situação', 1, 100, ?)",
        {QByteArray("<retConsSitCTe>ok</retConsSitCTe>")});
    // The second event has no XML, so the same button can be tried on an event that can be saved
    // and on one that cannot.
    banco.Exec(
        "insert into TB_CTE_EVENTO (ID_CTE, ID_CTE_SERIE, ID_EVENTO, TIPO, DESCRICAO, "
        "SEQUENCIA, STATUS) values (1, 1, 2, 'CONS', 'Consulta Situação', 1, 100)");
    l.AtualizarClick();
    Focar(1);
    ASSERT_EQ(l.qryEventos.RecordCount(), 2);
    // Moving the event query is enough to choose the event; the handler works on its current
    // record.
    l.qryEventos.Locate({"ID_EVENTO"}, {2});
    EXPECT_EQ(Erro([&] { l.btnEventoSalvarClick(); }), "Evento não possui XML para salvar!");
    l.qryEventos.Locate({"ID_EVENTO"}, {1});
    // The "eventos" folder does not exist yet, so the save has to create it for the file to be
    // found below.
    arquivoEscolhido = pasta.filePath("eventos/evento.xml");
    l.btnEventoSalvarClick();
    // The proposed name is built from the key of the CT-e and the suffix for events.
    EXPECT_TRUE(propostoXML.endsWith(chaves[0] + "-procEventoCTe.xml"))
        << propostoXML.toStdString();
    EXPECT_EQ(Ultima(), "Arquivo \"" + arquivoEscolhido + "\" salvo corretamente!");
    QFile e(arquivoEscolhido);
    ASSERT_TRUE(e.open(QIODevice::ReadOnly));
    EXPECT_EQ(e.readAll(), QByteArray("<retConsSitCTe>ok</retConsSitCTe>"));
    // Saving an event keeps the folder of the file in the same setting that the XML files of the
    // CT-e use.
    EXPECT_EQ(framework::ConfigINI().EnvioCTe().PathXML(), pasta.filePath("eventos"));
}

// The selection each command accepts, in the words each gives.
TEST_F(FrmCTeManutencaoTest, EachCommandRefusesTheSelectionItCannotTake) {
    // Rows 1 and 2 are made authorised and rows 3 and 4 stay open, so each command meets a pair of
    // rows it would accept one at a time.
    const QString hoje = QDateTime::currentDateTime().toString("yyyy-MM-dd 10:00:00");
    for (int n = 1; n <= 4; ++n)
        banco.InserirCTe(n, 1, hoje);
    // A fixed beginning of 25 digits and the number padded to 19 make keys of 44 digits that
    // differ from row to row.
    banco.Exec(
        "update TB_CTE set ID_STATUS = 'E', AUT_CHAVE = '3527011122233300018157001' || "
        "lpad(ID_CTE, 19, '0') where ID_CTE <= 2");
    TfrmCTeManutencao& l = Abrir();
    // Some commands throw their refusal and others show a box. This returns the text of the
    // exception if there is one, else the text of a box opened by the call, else an empty string,
    // so an older box is not taken for an answer.
    const auto texto = [&](const std::function<void()>& acao) {
        const int antes = janelas_->Dialogos.size();
        const QString erro = Erro(acao);
        if (!erro.isEmpty())
            return erro;
        return janelas_->Dialogos.size() > antes ? Ultima() : QString();
    };
    Focar(1);
    Selecionar({1, 2});
    EXPECT_EQ(texto([&] { l.CancelarClick(); }), "Selecione apenas um CT-e para cancelar.");
    EXPECT_EQ(texto([&] { l.CartaCorrecaoClick(); }),
              QString::fromUtf8("Selecione apenas um CT-e para emitir a Carta de Correção."));
    EXPECT_EQ(texto([&] { l.EnviarEmailClick(); }),
              "Selecione apenas um CT-e para enviar por e-mail.");
    EXPECT_EQ(texto([&] { l.ClonarClick(); }), "Favor selecionar apenas 1 CTE!");
    EXPECT_EQ(texto([&] { l.BtnVisualizarCTeClick(); }), "Por Favor, selecione apenas 1 registro!");
    // None of the refused commands opened its tab.
    EXPECT_FALSE(l.AbaEvento());
    // Open rows: send, edit and delete take one.
    Focar(3);
    // These three commands work on open rows, so the selection moves to 3 and 4 and the refusal
    // can only be about how many are selected.
    Selecionar({3, 4});
    EXPECT_EQ(texto([&] { l.EnviarClick(); }), "Selecione apenas um CT-e para enviar.");
    EXPECT_TRUE(texto([&] { l.EditarClick(); }).endsWith(", selecione somente um Registro."));
    EXPECT_EQ(UltimoTitulo(), "Editar");
    EXPECT_FALSE(l.Ficha());
    EXPECT_TRUE(texto([&] { l.ExcluirClick(); }).endsWith(", selecione somente um Registro."));
    EXPECT_EQ(UltimoTitulo(), "Excluir");
    // The deletion was refused before it reached the database: all four rows remain.
    EXPECT_EQ(banco.Valor("select count(*) from TB_CTE").toInt(), 4);
}

// Each output's failure in its own words: an unreadable CT-e in a PDF selection, a print
// without XML, folders and files that cannot be written.
TEST_F(FrmCTeManutencaoTest, TheOutputsFailuresInTheirErrorBoxes) {
    // Row 1 has a key and an XML that cannot be read, row 2 a key and no XML, and row 1 also has
    // an event with XML. Each failure below gets its cause from one of these.
    const QString hoje = QDateTime::currentDateTime().toString("yyyy-MM-dd 10:00:00");
    banco.InserirCTe(1, 1, hoje);
    banco.Exec("update TB_CTE set ID_STATUS = 'E', AUT_CHAVE = ?, AUT_XML = ? where ID_CTE = 1",
               {QString("35270111222333000181570010000000011000000010"),
                QByteArray("<cteProc>ilegivel</cteProc>")});
    banco.InserirCTe(2, 1, hoje);
    banco.Exec("update TB_CTE set ID_STATUS = 'E', AUT_CHAVE = ? where ID_CTE = 2",
               {QString("35270111222333000181570010000000021000000025")});
    banco.Exec(
        "insert into TB_CTE_EVENTO (ID_CTE, ID_CTE_SERIE, ID_EVENTO, TIPO, DESCRICAO, "
        "SEQUENCIA, STATUS, XML) values (1, 1, 1, 'CANC', 'Cancelamento', 1, 135, ?)",
        {QByteArray("<procEventoCTe>x</procEventoCTe>")});
    GravarConfiguracao();
    TfrmCTeManutencao& l = Abrir();
    QTemporaryDir pasta;
    // The PDF of a selection with a CT-e that cannot be read.
    pastaEscolhida = pasta.filePath("pdf");
    Focar(1);
    Selecionar({1});
    // The failure of a PDF save appears in a box and does not leave the handler as an exception,
    // so the text is read from the recorded boxes.
    l.BtnCteArquivoPDFClick();
    EXPECT_EQ(UltimoTitulo(), "Erro");
    EXPECT_EQ(Ultima(), QString::fromUtf8("Ocorreu o seguinte erro ao tentar salvar o CT-e:\r\nNão "
                                          "foi possível ler o CT-e número 000000001 "
                                          "selecionada."));
    // A print without the stored XML.
    Focar(2);
    // Printing refuses with an exception and in other words than the preview, which says "XML do
    // CT-e não foi encontrado."
    EXPECT_EQ(Erro([&] { l.BtnImprimirCTeClick(); }), "XML da nota CT-e não foi encontrado.");
    // XML files into a folder that cannot be made.
    QFile bloqueio(pasta.filePath("arquivo"));
    // An ordinary file takes the name of the parent folder. No folder can be made beneath a file,
    // so the save fails regardless of the rights of the user who runs the test.
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    pastaEscolhida = pasta.filePath("arquivo/xml");
    Selecionar({1});
    l.btnCTeSalvarClick();
    EXPECT_EQ(UltimoTitulo(), "Erro");
    EXPECT_TRUE(Ultima().startsWith("Ocorreu o seguinte erro ao tentar salvar o CT-e:\r\n"))
        << qPrintable(Ultima());
    // The folder is remembered only after a save that worked.
    EXPECT_NE(framework::ConfigINI().EnvioCTe().PathXML(), pastaEscolhida);
    // An event's XML into a file that cannot be written.
    Focar(1);
    ASSERT_TRUE(l.qryEventos.Locate({"ID_EVENTO"}, {1}));
    // The same ordinary file stands in the way here, so the event's file cannot be opened for
    // writing.
    arquivoEscolhido = pasta.filePath("arquivo/evento.xml");
    l.btnEventoSalvarClick();
    EXPECT_EQ(UltimoTitulo(), "Erro");
    EXPECT_TRUE(Ultima().startsWith("Ocorreu o seguinte erro ao tentar salvar o evento:\r\n"))
        << qPrintable(Ultima());
}

// Opens the list with the right to edit and nothing else. The handlers are then called directly,
// which shows that the rights hold in the handlers and not just in the state of the buttons.
TEST_F(FrmCTeManutencaoTest, RightsAreCheckedWhereTheCommandsRun) {
    banco.InserirCTe(1, 1, QDateTime::currentDateTime().toString("yyyy-MM-dd 10:00:00"));
    TfrmCTeManutencao& l = Abrir({framework::TAcaoCadastroSimples::csEditar});
    Focar(1);
    EXPECT_FALSE(l.cad_Novo->isEnabled());
    EXPECT_FALSE(l.cad_Excluir->isEnabled());
    l.NovoClick();
    EXPECT_FALSE(l.Ficha());
    EXPECT_EQ(banco.Valor("select count(*) from TB_CTE").toInt(), 1);
    // The button enabled by hand is still no right.
    l.cad_Excluir->setEnabled(true);
    // The row is open and has no key, so only the missing right can stop this deletion.
    l.ExcluirClick();
    EXPECT_EQ(banco.Valor("select count(*) from TB_CTE").toInt(), 1);
    // A Yes is ready, so if the copy got as far as its question it would go on and add a row. The
    // count shows that it stopped.
    janelas_->ResponderDialogo(framework::mrYes);
    l.ClonarClick();
    EXPECT_EQ(banco.Valor("select count(*) from TB_CTE").toInt(), 1);
}

// Adds what a send needs to the list's tests. CT-e 1, which these tests use without inserting it,
// is in place once SetUp has run.
class FrmCTeManutencaoAutoridadeTest : public FrmCTeManutencaoTest {
protected:
    void SetUp() override {
        FrmCTeManutencaoTest::SetUp();
        PrepararEnvio();
        // A skip raised inside PrepararEnvio does not leave this method, so it is tested here
        // before the fake is used.
        if (!IsSkipped())
            Fake();
    }
};

// Takes three CT-e through the query: 1 authorised at once, n whose request got lost, and r first
// refused and later cancelled. The steps build on one another, since the final PDF selection uses
// all three.
TEST_F(FrmCTeManutencaoAutoridadeTest, SendAndTheSituationQueryBranches) {
    TfrmCTeManutencao& l = Abrir();
    Focar(1);
    l.EnviarClick();
    EXPECT_EQ(Col(1, "ID_STATUS"), "E") << qPrintable(Ultima());
    EXPECT_EQ(Cor(1), QColor(0, 128, 0));
    const QString chave = Col(1, "AUT_CHAVE");
    // 100: the authorisation recorded again, a CONS event.
    Focar(1);
    // The row is authorised already, so the query changes nothing visible; the stored CONS event
    // is the trace it leaves.
    l.ConsultarSituacaoClick();
    EXPECT_EQ(UltimoTitulo(), "Autorizada");
    EXPECT_EQ(Ultima(), "CT-e autorizado para uso.\r\rChave de acesso: \r" +
                            dfe::util::FormatarChaveAcesso(chave));
    EXPECT_EQ(Consultas(1), 1);

    // A stored key that differs from the XML's: refused before any call.
    const int pedidos = Fake().Pedidos("sit");
    // Only the column changes; the XML still holds the key it was sent with, and so the two
    // disagree.
    banco.Exec("update TB_CTE set AUT_CHAVE = ? where ID_CTE = 1", {kChave});
    l.AtualizarClick();
    Focar(1);
    EXPECT_EQ(Erro([&] { l.ConsultarSituacaoClick(); }),
              "A chave do XML diverge da chave gravada no CT-e.");
    // The fake's count of queries is unchanged: the comparison was made before the network was
    // used.
    EXPECT_EQ(Fake().Pedidos("sit"), pedidos);
    // The true key is put back because CT-e 1 is used again for the PDF at the end.
    banco.Exec("update TB_CTE set AUT_CHAVE = ? where ID_CTE = 1", {chave});

    // 217 with the answer lost: re-send offered; No and No without a refusal: nothing.
    const int n = EnviarSemResposta();
    // The key was stored before the request went out, so it is known although no answer came.
    const QString pendente = Col(n, "AUT_CHAVE");
    ASSERT_EQ(pendente.size(), 44);
    Focar(n);
    janelas_->ResponderDialogo(framework::mrNo);
    const int antes = janelas_->Dialogos.size();
    l.ConsultarSituacaoClick();
    // Exactly one box, the re-send question. With no recorded refusal, declining it ends the
    // command without an offer to discard the key.
    EXPECT_EQ(janelas_->Dialogos.size(), antes + 1) << "no discard without a refusal";
    EXPECT_EQ(Ultima(), textos_lista_cte::PerguntaReenvio(pendente));
    EXPECT_EQ(Col(n, "AUT_CHAVE"), pendente);
    EXPECT_EQ(Consultas(n), 0);
    // Yes: the stored XML sent again and authorised.
    Focar(n);
    janelas_->ResponderDialogo(framework::mrYes);
    l.ConsultarSituacaoClick();
    EXPECT_EQ(Ultima(), "CT-e autorizado após o reenvio.");
    EXPECT_EQ(Col(n, "ID_STATUS"), "E");
    // The re-send uses the stored XML, so the CT-e is authorised under the same key.
    EXPECT_EQ(Col(n, "AUT_CHAVE"), pendente);

    // A refusal recorded: the re-send declined, then the key discarded; sent under a new key.
    const int r = InserirCTe();
    // The next request is processed and refused with code 539. Unlike the lost request above, this
    // one leaves a refusal in the row, which makes the second question possible.
    Fake().ProximoEnvio(TratamentoCTe::Processar, 539);
    l.AtualizarClick();
    Focar(r);
    l.EnviarClick();
    EXPECT_EQ(UltimoTitulo(), "Erro");
    const QString recusada = Col(r, "AUT_CHAVE");
    ASSERT_EQ(recusada.size(), 44);
    l.AtualizarClick();
    Focar(r);
    // Two answers for two questions in order: the re-send and then the discard. Both are No, so
    // the key has to stay.
    janelas_->ResponderDialogo(framework::mrNo);
    janelas_->ResponderDialogo(framework::mrNo);
    l.ConsultarSituacaoClick();
    EXPECT_EQ(Ultima(), textos_lista_cte::PerguntaDescarte(recusada));
    EXPECT_EQ(Col(r, "AUT_CHAVE"), recusada) << "both declined: nothing changes";
    Focar(r);
    // This time the re-send is declined and the discard accepted.
    janelas_->ResponderDialogo(framework::mrNo);
    janelas_->ResponderDialogo(framework::mrYes);
    l.ConsultarSituacaoClick();
    EXPECT_EQ(Ultima(), "Chave descartada. Corrija o CT-e e envie novamente.");
    // With the key gone the row can be edited again, and the next send builds a new key, as the
    // last check of this step confirms.
    EXPECT_TRUE(Col(r, "AUT_CHAVE").isEmpty());
    Focar(r);
    EXPECT_TRUE(l.cad_Editar->isEnabled());
    l.EnviarClick();
    EXPECT_EQ(Col(r, "ID_STATUS"), "E");
    EXPECT_NE(Col(r, "AUT_CHAVE"), recusada);

    // A cancellation the authority registered whose answer was lost: the query records it.
    {
        // The cancellation is sent through the component itself, past the list and its recording,
        // so the row in the database knows nothing of it.
        cte::TFxCTe& fx = l.SessaoFiscal().FxCTe();
        l.SessaoFiscal().Configurar(cte::TModeloCTe::moCTe);
        // The list of events is emptied first, so that the request carries this cancellation
        // alone.
        fx.EventoCTe().Evento.Clear();
        cte::TInfEvento& ev = fx.EventoCTe().Evento.New().InfEvento;
        ev.chCTe = Col(r, "AUT_CHAVE");
        ev.CNPJ = "11222333000181";
        ev.dhEvento = platform::base::DateTimeToTDateTime(QDateTime::currentDateTime());
        ev.tpEvento = dfe::TFxTipoEvento::teCancelamento;
        ev.detEvento.nProt = Col(r, "AUT_PROTOCOLO");
        ev.detEvento.xJust = "CANCELADO PELO TESTE DA LISTA";
        // The fake registers the event with 135 and then drops the answer. The send therefore
        // fails here although the authority holds the cancellation.
        Fake().ProximoEvento(135, 0, TratamentoCTe::PerderResposta);
        EXPECT_FALSE(Erro([&] { fx.EnviarEvento(7); }).isEmpty());
    }
    // The row may have queries from the steps before, so the check is for one more and not for a
    // fixed number.
    const int consultasAntes = Consultas(r);
    l.AtualizarClick();
    Focar(r);
    l.ConsultarSituacaoClick();
    EXPECT_EQ(UltimoTitulo(), "Cancelada") << qPrintable(Ultima());
    EXPECT_EQ(Col(r, "ID_STATUS"), "C");
    EXPECT_EQ(Consultas(r), consultasAntes + 1);
    // Besides the new situation, the query stores the cancellation as an event of its own, exactly
    // once.
    EXPECT_EQ(
        banco.Valor("select count(*) from TB_CTE_EVENTO where ID_CTE = ? and TIPO = 'CANC'", {r})
            .toInt(),
        1);

    // The PDF of the selection: one DACTE per authorised CT-e, the cancelled ones skipped.
    banco.Exec("update TB_CTE set ID_STATUS = 'C' where ID_CTE = ?", {n});
    l.AtualizarClick();
    QTemporaryDir pdf;
    pastaEscolhida = pdf.path();
    Focar(1);
    // CT-e 1 is authorised, n was marked cancelled by the update and r was cancelled by the query,
    // so a single PDF is expected.
    Selecionar({1, n, r});
    l.BtnCteArquivoPDFClick();
    EXPECT_EQ(Ultima(), "Arquivo(s) PDF salvo(s) no diretório \"" + pdf.path() + "\"");
    QStringList pdfs;
    // Subfolders are searched too, so the check holds wherever below the chosen folder the file is
    // written.
    QDirIterator it(pdf.path(), {"*.pdf"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pdfs << QFileInfo(it.next()).fileName();
    pdfs.sort();
    EXPECT_EQ(pdfs, QStringList{Col(1, "AUT_CHAVE") + "-cte.pdf"}) << "the cancelled are skipped";
}

// Open rows whose key was stored but whose answer never came: what the authority says of each.
TEST_F(FrmCTeManutencaoAutoridadeTest, TheSituationQueryOfDenialLateAuthorisationAndOtherCodes) {
    TfrmCTeManutencao& l = Abrir();
    // Each call adds one more open row with a stored key and no answer, so the cases below do not
    // affect one another.
    const auto pendente = [&] {
        const int n = EnviarSemResposta();
        EXPECT_EQ(Col(n, "AUT_CHAVE").size(), 44);
        return n;
    };
    // Cuts the digest out of the stored XML; 13 is the length of "<DigestValue>". The fake gets it
    // along with the key, so its answer carries the digest of this very document.
    const auto digest = [&](int n) {
        const QByteArray x = banco.XMLGravado(n, 1);
        const qsizetype i = x.indexOf("<DigestValue>") + 13;
        return x.mid(i, x.indexOf("</DigestValue>") - i).toStdString();
    };
    // The refresh comes first because the row was changed since the list last read it, by the send
    // or by an update of the test.
    const auto consultar = [&](int n) {
        l.AtualizarClick();
        Focar(n);
        l.ConsultarSituacaoClick();
        QCoreApplication::processEvents();
    };

    // 110: the denial recorded, the row purple, a query event.
    const int negado = pendente();
    const QString chaveNegada = Col(negado, "AUT_CHAVE");
    // From here on the fake knows this key, with a protocol and code 110, as if it had received
    // the CT-e after all.
    Fake().Conhecer(chaveNegada.toStdString(), digest(negado), "135270000000110", 110);
    consultar(negado);
    EXPECT_EQ(UltimoTitulo(), "Denegado") << qPrintable(Ultima());
    EXPECT_EQ(Ultima(), "CT-e denegado.\r\rChave de acesso: \r" +
                            dfe::util::FormatarChaveAcesso(chaveNegada));
    EXPECT_EQ(Col(negado, "ID_STATUS"), "D");
    EXPECT_EQ(Cor(negado), QColor(128, 0, 128));
    EXPECT_EQ(Consultas(negado), 1);
    // A denied CT-e is closed for good as far as the list goes: it cannot be sent again.
    EXPECT_FALSE(l.btnEnviarCTe->isEnabled());

    // 150: authorised out of time, recorded as an authorisation.
    const int tardio = pendente();
    // Code 150 has to end like 100: the same title, situation "E", the protocol stored and the
    // green row.
    Fake().Conhecer(Col(tardio, "AUT_CHAVE").toStdString(), digest(tardio), "135270000000150", 150);
    consultar(tardio);
    EXPECT_EQ(UltimoTitulo(), "Autorizada") << qPrintable(Ultima());
    EXPECT_EQ(Col(tardio, "ID_STATUS"), "E");
    EXPECT_EQ(Col(tardio, "AUT_PROTOCOLO"), "135270000000150");
    EXPECT_EQ(Cor(tardio), QColor(0, 128, 0));
    EXPECT_EQ(Consultas(tardio), 1);

    // Another code: its error box, the row left open, the query recorded.
    const int outro = pendente();
    const QString chaveOutro = Col(outro, "AUT_CHAVE");
    // A code the list has no branch of its own for, and no protocol with it.
    Fake().Conhecer(chaveOutro.toStdString(), digest(outro), "", 204);
    consultar(outro);
    EXPECT_EQ(UltimoTitulo(), "Erro");
    // The expected text takes the authority's message from the component. The check for
    // "Duplicidade" that follows makes sure that this message was not empty on both sides.
    EXPECT_EQ(Ultima(), "Ocorreu o seguinte erro ao consultar o CT-e\r\n\r\n" +
                            l.SessaoFiscal().FxCTe().WebServices().Consulta().Msg() +
                            "\r\n\r\nChave de acesso: \r\n" +
                            dfe::util::FormatarChaveAcesso(chaveOutro));
    EXPECT_TRUE(Ultima().contains("Duplicidade")) << qPrintable(Ultima());
    // The row keeps its situation and its key, so the query can be repeated; only the CONS event
    // is new.
    EXPECT_EQ(Col(outro, "ID_STATUS"), "A");
    EXPECT_EQ(Col(outro, "AUT_CHAVE"), chaveOutro);
    EXPECT_EQ(Consultas(outro), 1);

    // 217 on an open row that holds a protocol: only the warning, no event, nothing changed.
    const int protocolado = pendente();
    // A protocol is written by hand into a row that is still open and that the fake does not know.
    // The protocol is what makes this case differ from a plain lost answer, where a re-send is
    // offered.
    banco.Exec("update TB_CTE set AUT_PROTOCOLO = '135270000000217' where ID_CTE = ?",
               {protocolado});
    const int antes = janelas_->Dialogos.size();
    consultar(protocolado);
    EXPECT_EQ(janelas_->Dialogos.size(), antes + 1) << "no re-send question";
    EXPECT_EQ(UltimoTitulo(), "CT-e");
    EXPECT_EQ(Ultima(), QString::fromUtf8("A SEFAZ não localizou o CT-e. Confira a chave e a "
                                          "situação antes de enviar."));
    EXPECT_EQ(Consultas(protocolado), 0);
    EXPECT_EQ(Col(protocolado, "ID_STATUS"), "A");
    // Four rows were made by pendente and each was sent once, which makes 4. A re-send would have
    // made it 5.
    EXPECT_EQ(Fake().Pedidos("aut"), 4) << "nothing sent again";
}

// Three authorised CT-e, one then cancelled: the DACTE printed and previewed through the
// print output, two PDFs, three XML files holding the stored bytes, the folders kept.
TEST_F(FrmCTeManutencaoAutoridadeTest, TheOutputsOfASelectionWithACancelledCTe) {
    // CT-e 1 is there from the set-up and two more are added; all three are sent so that each has
    // a real authorised XML behind it.
    TfrmCTeManutencao& l = Abrir();
    const int segundo = InserirCTe();
    const int terceiro = InserirCTe();
    l.AtualizarClick();
    for (int n : {1, segundo, terceiro}) {
        // Each send works on the current row, so every number is focused in turn.
        Focar(n);
        l.EnviarClick();
        ASSERT_EQ(Col(n, "ID_STATUS"), "E") << qPrintable(Ultima());
    }
    // Only the situation changes; the stored XML is still the authorised one, which the XML export
    // below has to return as it is.
    banco.Exec("update TB_CTE set ID_STATUS = 'C' where ID_CTE = ?", {segundo});
    l.AtualizarClick();

    // Print and preview of one row through the print output; the cancelled one is marked.
    dfe::testing::SaidaGravada saida;
    // Takes the place of the paper dialog and accepts it with the values it opens with.
    TfrmCTeManutencao::Servicos().EscolherFormato = [](TfrmCTeTipoImpressaoDACTe&) {
        return int(QDialog::Accepted);
    };
    Focar(1);
    l.BtnImprimirCTeClick();
    ASSERT_EQ(saida.trabalhos.size(), 1u) << qPrintable(Ultima());
    // The recording output tells a print from a preview by this flag; the second job below has it
    // set.
    EXPECT_FALSE(saida.trabalhos[0].previa);
    EXPECT_FALSE(l.SessaoFiscal().FxCTeDACTeRL1().Cancelada);
    // The text of the first page is read back to show that the sheet belongs to this CT-e: it must
    // hold the formatted key.
    const QString pagina = saida.trabalhos[0].relatorios.at(0).PageText(0);
    EXPECT_TRUE(pagina.contains(dfe::util::FormatarChaveAcesso(Col(1, "AUT_CHAVE"))))
        << pagina.toStdString();
    EXPECT_TRUE(pagina.contains("FOLHA")) << pagina.toStdString();
    Focar(segundo);
    l.BtnVisualizarCTeClick();
    ASSERT_EQ(saida.trabalhos.size(), 2u) << qPrintable(Ultima());
    EXPECT_TRUE(saida.trabalhos[1].previa);
    // The mark follows the situation in the row, since the XML itself says nothing of the
    // cancellation. It was false for CT-e 1 just before, so it is set anew for each document.
    EXPECT_TRUE(l.SessaoFiscal().FxCTeDACTeRL1().Cancelada);
    // More than one selected: refused.
    Selecionar({1, terceiro});
    EXPECT_EQ(Erro([&] { l.BtnImprimirCTeClick(); }), "Por Favor, selecione apenas 1 registro!");
    // Still two jobs: the refusal came before anything was printed.
    EXPECT_EQ(saida.trabalhos.size(), 2u);

    // PDF: the authorised two; XML: all three, byte for byte.
    QTemporaryDir pasta;
    pastaEscolhida = pasta.filePath("pdf");
    Selecionar({1, segundo, terceiro});
    l.BtnCteArquivoPDFClick();
    EXPECT_EQ(Ultima(), "Arquivo(s) PDF salvo(s) no diretório \"" + pastaEscolhida + "\"");
    QStringList pdfs;
    QDirIterator it(pastaEscolhida, {"*.pdf"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pdfs << QFileInfo(it.next()).fileName();
    pdfs.sort();
    // The expected names are sorted like those found, since the order of the keys need not follow
    // the order of the numbers.
    QStringList esperados{Col(1, "AUT_CHAVE") + "-cte.pdf",
                          Col(terceiro, "AUT_CHAVE") + "-cte.pdf"};
    esperados.sort();
    EXPECT_EQ(pdfs, esperados);
    EXPECT_EQ(framework::ConfigINI().EnvioCTe().PathPDF(), pastaEscolhida);
    pastaEscolhida = pasta.filePath("xml");
    Selecionar({1, segundo, terceiro});
    l.btnCTeSalvarClick();
    EXPECT_EQ(Ultima(), "Arquivo(s) XML salvo(s) no diretório \"" + pastaEscolhida + "\"");
    // The cancelled CT-e is left out of the PDFs but not of the XML files.
    for (int n : {1, segundo, terceiro}) {
        QFile f(pastaEscolhida + "/" + Col(n, "AUT_CHAVE") + "-procCTe.xml");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << n;
        EXPECT_EQ(f.readAll(), banco.XMLGravado(n, 1)) << n;
    }
    EXPECT_EQ(framework::ConfigINI().EnvioCTe().PathXML(), pastaEscolhida);
}

// An event e-mailed from the events page reaches the SMTP server with its subject.
TEST_F(FrmCTeManutencaoAutoridadeTest, AnEventIsMailedFromTheEventsPage) {
    // The mail server of the test has a certificate from an authority made just for this test, so
    // the client has to be given that authority's file further down.
    platform::net::testing::TestPki pki{"Autoridade SMTP"};
    platform::net::testing::SmtpSink sink(
        OpcoesSink(pki, platform::net::testing::SmtpSinkOptions::Tls::Implicit));
    GravarConfiguracaoEmail(sink, "S");
    // The module's maker is wrapped, not replaced: the first one still builds the module and the
    // new one adds the certificate file to its SMTP settings. This is done before Abrir so that
    // the list gets the changed module.
    auto criar = TfrmCTeManutencao::Servicos().CriarModulo;
    TfrmCTeManutencao::Servicos().CriarModulo = [criar, ca = pki.CaFile()] {
        std::unique_ptr<TdCTe> m = criar();
        platform::net::SmtpSettings smtp = m->DIZeVaviCTe().settings();
        smtp.caBundle = ca;
        m->DIZeVaviCTe().setSettings(smtp);
        return m;
    };
    TfrmCTeManutencao& l = Abrir();
    // An assertion that fails in a helper leaves only the helper; this macro ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(AutorizarPelaLista());
    ASSERT_NO_FATAL_FAILURE(EnviarCartaObservacao(l, "OBSERVACAO CORRIGIDA"));
    // The letter was sent past the window, so the events are read again before the button is used.
    l.AtualizarClick();
    Focar(1);
    ASSERT_TRUE(l.qryEventos.Locate({"TIPO"}, {"CCE"}));
    // The blanks around the address are intended: the recipient that reaches the server, checked
    // below, has none.
    janelas_->DigitarEntrada("  cliente@destino.com.br ");
    // A real click, so the whole way from the button through its connection to the handler is
    // used.
    QTest::mouseClick(l.btnEventoEnviarEmail, Qt::LeftButton);
    EXPECT_EQ(UltimoTitulo(), QString::fromUtf8("Informação"));
    EXPECT_EQ(Ultima(), "Email enviado com sucesso!");
    ASSERT_EQ(sink.sessions().size(), 1u);
    EXPECT_EQ(sink.sessions()[0].recipients, (QList<QByteArray>{"cliente@destino.com.br"}));
    const platform::net::testing::MimePart msg =
        platform::net::testing::ReadMime(sink.sessions()[0].data);
    // The subject is compared after decoding, because a header may travel encoded.
    EXPECT_EQ(platform::net::testing::DecodeHeader(msg.Header("Subject")), "CT-e - Evento");
}

// The correction-letter and e-mail tabs over the list: cancelled, each closes; a letter sent
// closes its tab and the events page shows it.
TEST_F(FrmCTeManutencaoAutoridadeTest, TheLetterAndEmailTabsCloseAndTheEventsAreReread) {
    // Opens each tab from the list and closes it with Escape, then sends a letter for real. The
    // commands of the list have to go off while a tab is up and come back once it is closed.
    TfrmCTeManutencao& l = Abrir();
    ASSERT_NO_FATAL_FAILURE(AutorizarPelaLista());
    Focar(1);
    ASSERT_TRUE(l.btnEnviarEmail->isEnabled());
    l.EnviarEmailClick();
    // AbaEvento returns the tab that is shown, whatever its kind; the cast checks that it is the
    // one for e-mail.
    auto* email = qobject_cast<TfrmCTeEnviarEmail*>(l.AbaEvento());
    ASSERT_TRUE(email) << qPrintable(Ultima());
    EXPECT_FALSE(l.btnCartaCorrecao->isEnabled()) << "the list is off while a tab is shown";
    QTest::keyClick(email, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(l.AbaEvento());
    Focar(1);
    EXPECT_TRUE(l.btnCartaCorrecao->isEnabled());

    l.CartaCorrecaoClick();
    auto* carta = qobject_cast<TfrmCTeCartaCorrecao*>(l.AbaEvento());
    ASSERT_TRUE(carta) << qPrintable(Ultima());
    QTest::keyClick(carta, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(l.AbaEvento());
    Focar(1);
    // Closing the letter with Escape left no event behind.
    EXPECT_EQ(l.qryEventos.RecordCount(), 0);
    l.CartaCorrecaoClick();
    carta = qobject_cast<TfrmCTeCartaCorrecao*>(l.AbaEvento());
    ASSERT_TRUE(carta);
    int obs = -1;
    // An item of the combo box and the entry of CamposMOC at the same index are the same field, so
    // the index found in one selects in the other.
    for (int i = 0; i < carta->cbCampo->count(); ++i)
        if (carta->CamposMOC()[std::size_t(i)].Grupo == "compl" &&
            carta->CamposMOC()[std::size_t(i)].Campo == "xObs")
            obs = i;
    ASSERT_GE(obs, 0);
    carta->cbCampo->setCurrentIndex(obs);
    carta->mmConteudo->setPlainText("OBSERVACAO CORRIGIDA");
    // The text has to be added to the list of corrections first; F12 then sends that list.
    carta->btAdicionarClick();
    janelas_->ResponderDialogo(framework::mrYes);
    // F12 sends the letter and asks first; the Yes prepared above answers.
    QTest::keyClick(carta, Qt::Key_F12);
    QCoreApplication::processEvents();
    EXPECT_FALSE(l.AbaEvento()) << qPrintable(Ultima());
    EXPECT_EQ(Ultima(), QString::fromUtf8("Carta de correção enviada com sucesso!"));
    // No AtualizarClick here: the window reads the events again by itself once the tab has done
    // its work.
    ASSERT_EQ(l.qryEventos.RecordCount(), 1) << "the events of the row read again";
    EXPECT_EQ(l.qryEventos.Value("TIPO").toString().trimmed(), "CCE");
    EXPECT_TRUE(l.btnEventoImprimir->isEnabled());
}

// "Status webservice CT-e": the authority's answer in the box its code calls for.
TEST_F(FrmCTeManutencaoAutoridadeTest, TheServiceStatusTexts) {
    // Three answers, one after the other: in operation, stopped with a reason and a note, and an
    // unknown code. The action is triggered, so the connection made in ConstruirComandos is
    // covered too.
    TfrmCTeManutencao& l = Abrir();
    ASSERT_TRUE(l.btnStatusServico->isEnabled());
    l.btnStatusServico->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(UltimoTitulo(), "Status webservice CT-e");
    EXPECT_EQ(Ultima(), QString::fromUtf8("Código:107\rMensagem: Servico em Operacao\rTempo "
                                          "médio: 3 segundo(s)"));
    EXPECT_EQ(janelas_->Dialogos.last().Tipo, framework::TTipoMensagem::tmInformacao);
    // The answers of the fake are plain fields read at each request, so they can be changed
    // between two clicks.
    Fake().StatusServico = 109;
    Fake().MotivoStatus = "Servico Paralisado sem Previsao";
    Fake().ObservacaoStatus = "Manutencao programada";
    l.btnStatusServico->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Ultima(), QString::fromUtf8("Código:109\rMotivo: Servico Paralisado sem "
                                          "Previsao\rManutencao programada"));
    // A stopped service is an error box, while the service in operation was an information box.
    EXPECT_EQ(janelas_->Dialogos.last().Tipo, framework::TTipoMensagem::tmErro);
    Fake().StatusServico = 999;
    Fake().MotivoStatus = "Rejeicao: 999";
    // Without a note the text ends after the reason, with no empty line left over.
    Fake().ObservacaoStatus.clear();
    l.btnStatusServico->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Ultima(), QString::fromUtf8("Webservice indisponível:\rCódigo:999\rMotivo: "
                                          "Rejeicao: 999"));
    // One request for each of the three clicks: the state is asked anew and not remembered.
    EXPECT_EQ(Fake().Pedidos("stat"), 3);
}

// "Carregar XML de Arquivo": the file picked, a supervisor's confirmation, then the import.
TEST_F(FrmCTeManutencaoAutoridadeTest, AnAuthorisedFileIsImportedOnceASupervisorConfirms) {
    // Authorises CT-e 1 to get a true file, wipes the authorisation from the row and then brings
    // it back from the file. The fake still knows the CT-e, so it can confirm the file.
    TfrmCTeManutencao& l = Abrir();
    ASSERT_NO_FATAL_FAILURE(AutorizarPelaLista());
    // The bytes and the protocol are taken before the update below clears them from the row; they
    // are what the import has to restore.
    const QByteArray arquivo = banco.XMLGravado(1, 1);
    const QString protocolo = Col(1, "AUT_PROTOCOLO");
    // The row as another workstation left it: open, without key; its file at hand.
    banco.Exec(
        "update TB_CTE set ID_STATUS = 'A', AUT_CHAVE = null, AUT_XML = null, AUT_PROTOCOLO = "
        "null, AUT_DTHORA = null, AUT_STCODIGO = null, AUT_STDESCRICAO = null where ID_CTE = 1");
    QTemporaryDir dir;
    const QString caminho = dir.filePath("autorizado.xml");
    {
        // The inner block closes the file, so its bytes are on disk before the import reads them.
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(arquivo);
    }
    QString escolhido;
    int supervisores = 0;
    bool confirma = false;
    // Both services answer from local variables, so each step below changes only the file or the
    // supervisor's decision.
    TfrmCTeManutencao::Servicos().AbrirArquivoXML = [&] { return escolhido; };
    TfrmCTeManutencao::Servicos().ConfirmarSupervisor = [&] {
        ++supervisores;
        return confirma;
    };
    l.AtualizarClick();
    Focar(1);
    ASSERT_TRUE(l.btnCarregarXML->isEnabled());
    const int dialogos = janelas_->Dialogos.size();
    // No file: nothing asked. A file the supervisor does not confirm: nothing imported.
    l.CarregarXMLClick();
    // An empty path ends the command before the supervisor is asked.
    EXPECT_EQ(supervisores, 0);
    escolhido = caminho;
    l.CarregarXMLClick();
    EXPECT_EQ(supervisores, 1);
    // A supervisor who does not confirm ends the command silently: no box, and the row stays open.
    EXPECT_EQ(janelas_->Dialogos.size(), dialogos);
    EXPECT_EQ(Col(1, "ID_STATUS"), "A");
    // Confirmed: the authority's confirmation, the file's bytes recorded, the list reloaded.
    confirma = true;
    l.CarregarXMLClick();
    EXPECT_EQ(UltimoTitulo(), "Arquivo XML");
    EXPECT_EQ(Ultima(), "XML carregado com sucesso.");
    EXPECT_EQ(Col(1, "ID_STATUS"), "E");
    EXPECT_EQ(Col(1, "AUT_PROTOCOLO"), protocolo);
    // The file is stored byte for byte, not written anew from the data read.
    EXPECT_EQ(banco.XMLGravado(1, 1), arquivo);
    EXPECT_EQ(Cor(1), QColor(0, 128, 0));
    // A file of two CT-e: the import's own refusal as an error, nothing recorded.
    banco.Exec("update TB_CTE set ID_STATUS = 'A', AUT_CHAVE = null where ID_CTE = 1");
    // The row was opened again by the update above; without the refresh the list would still show
    // it as authorised.
    l.AtualizarClick();
    Focar(1);
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The same document twice in a row, which gives a file with two CT-e.
        f.write(arquivo + arquivo);
    }
    l.CarregarXMLClick();
    EXPECT_EQ(Col(1, "ID_STATUS"), "A");
    EXPECT_TRUE(
        Ultima().startsWith(QString::fromUtf8("Selecione um arquivo XML com um único CT-e.")))
        << qPrintable(Ultima());
}

// The clone's "operation aborted" in any letter case is dropped silently.
TEST_F(FrmCTeManutencaoTest, ACloneAbortedByTheDatabaseShowsNothing) {
    // The database refuses the copy twice with different messages, and the text alone decides
    // whether the user hears of it.
    TfrmCTeManutencao& l = Abrir();
    // Makes CT-e 1, the row to copy; the trigger is created after it and could not have stopped it
    // in any case, since it acts on numbers above 1.
    l.NovoClick();
    ASSERT_TRUE(l.Ficha());
    QTest::keyClick(l.Ficha(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    // A trigger that aborts the copy the way a user's exception of the database does.
    banco.Exec("create exception E_COPIA 'Operation Aborted by the copy rule'");
    // The copy would get number 2, so the trigger raises the exception on its insert.
    banco.Exec(
        "create trigger TG_COPIA for TB_CTE before insert position 0 as begin if (new.ID_CTE > "
        "1) then exception E_COPIA; end");
    Focar(1);
    const int dialogos = janelas_->Dialogos.size();
    janelas_->ResponderDialogo(framework::mrYes);
    EXPECT_EQ(Erro([&] { l.ClonarClick(); }), "");
    // One more box than before, and its title shows that it was the question itself.
    EXPECT_EQ(janelas_->Dialogos.size(), dialogos + 1) << "only the question";
    EXPECT_EQ(UltimoTitulo(), QString::fromUtf8("Criar Cópia"));
    EXPECT_EQ(banco.Valor("select count(*) from TB_CTE").toInt(), 1);
    // Any other failure reaches the user.
    banco.Exec("create or alter exception E_COPIA 'Copia recusada pela regra'");
    // Only the text of the exception has changed and the trigger is the same. The message no
    // longer speaks of an aborted operation, so the error has to come out.
    janelas_->ResponderDialogo(framework::mrYes);
    EXPECT_TRUE(Erro([&] { l.ClonarClick(); }).contains("Copia recusada pela regra"));
}

TEST_F(FrmCTeManutencaoAutoridadeTest, ASchemaInvalidCTeShowsTheValidationWindow) {
    // An empty predominant product breaks the schema, and so the CT-e fails in the check made
    // before the send.
    banco.Exec("update TB_CTE set PRODUTO_PREDOMINANTE = '' where ID_CTE = 1");
    TfrmCTeManutencao& l = Abrir();
    Focar(1);
    const int pedidos = Fake().TotalPedidos();
    QString titulo, curto, completo;
    // Set up before the send, because EnviarClick does not return while the validation window is
    // open. The lambda copies what it needs and then closes the window, after which its fields can
    // no longer be read.
    testsupport::QuandoModal<framework::TfrmNFEletronicaValidacao>(
        [&](framework::TfrmNFEletronicaValidacao& j) {
            titulo = j.windowTitle();
            curto = j.memErroNormal->toPlainText();
            completo = j.memErroCompleto->toPlainText();
            j.btCancela->click();
        });
    l.EnviarClick();
    EXPECT_EQ(titulo, QString::fromUtf8("Validação de CT-e"));
    // The short text names the element of the schema, proPred, and so leads to the field that is
    // wrong.
    EXPECT_TRUE(curto.contains("proPred")) << curto.toStdString();
    EXPECT_FALSE(completo.isEmpty());
    // Nothing written or sent, no error box: the CT-e is corrected and sent again.
    EXPECT_EQ(Col(1, "AUT_CHAVE"), "");
    EXPECT_EQ(Col(1, "ID_STATUS"), "A");
    // The fake received nothing at all: the validation comes before any request.
    EXPECT_EQ(Fake().TotalPedidos(), pedidos);
    EXPECT_FALSE(janelas_->Dialogos.size() > 0 && UltimoTitulo() == "Erro") << qPrintable(Ultima());
    EXPECT_TRUE(l.btnEnviarCTe->isEnabled());
}

TEST_F(FrmCTeManutencaoAutoridadeTest, AnOlderLetterPrintsItsOwnTextAndAMalformedAddressIsRefused) {
    // Sends two letters for the same CT-e and then works on the older one, so a sheet built from
    // the latest letter would be noticed.
    TfrmCTeManutencao& l = Abrir();
    ASSERT_NO_FATAL_FAILURE(AutorizarPelaLista());
    for (int sequencia : {1, 2})
        ASSERT_NO_FATAL_FAILURE(EnviarCartaObservacao(
            l, sequencia == 1 ? "PRIMEIRA CORRECAO" : "SEGUNDA CORRECAO", sequencia));
    // Both letters went out past the window, so the list is refreshed before the events are
    // counted.
    l.AtualizarClick();
    Focar(1);
    ASSERT_EQ(l.qryEventos.RecordCount(), 2);
    ASSERT_TRUE(l.qryEventos.Locate({"SEQUENCIA"}, {1}));
    ASSERT_TRUE(l.btnEventoImprimir->isEnabled());

    // The older letter's sheet, printed to the recording output on the dialog's printer.
    dfe::testing::SaidaGravada saida;
    // Takes the place of the print dialog. The two values are handed back by reference and must
    // reach the report, as checked below.
    TfrmCTeManutencao::Servicos().DialogoImpressao = [](int& copias, QString& impressora) {
        copias = 2;
        impressora = "LASER";
        return true;
    };
    QTest::mouseClick(l.btnEventoImprimir, Qt::LeftButton);
    ASSERT_EQ(saida.trabalhos.size(), 1u) << qPrintable(Ultima());
    EXPECT_FALSE(saida.trabalhos[0].previa);
    ASSERT_FALSE(saida.trabalhos[0].relatorios.empty());
    const QString folha = saida.trabalhos[0].relatorios[0].PageText(0);
    // Both checks are needed: the text of the chosen letter is there and that of the newer one is
    // not.
    EXPECT_TRUE(folha.contains("PRIMEIRA CORRECAO")) << folha.toStdString();
    EXPECT_FALSE(folha.contains("SEGUNDA CORRECAO"));
    EXPECT_EQ(l.SessaoFiscal().FxCTeDACTeRL1().NumCopias(), 2);
    EXPECT_EQ(l.SessaoFiscal().FxCTeDACTeRL1().Impressora, "LASER");
    // The newer one, previewed.
    ASSERT_TRUE(l.qryEventos.Locate({"SEQUENCIA"}, {2}));
    // The preview follows the event query to its new record, so it must show the second letter.
    QTest::mouseClick(l.btnEventoVisualizar, Qt::LeftButton);
    ASSERT_EQ(saida.trabalhos.size(), 2u) << qPrintable(Ultima());
    EXPECT_TRUE(saida.trabalhos[1].previa);
    EXPECT_TRUE(saida.trabalhos[1].relatorios[0].PageText(0).contains("SEGUNDA CORRECAO"));

    // A malformed address is refused in the system's words before anything is sent.
    const int pedidos = Fake().TotalPedidos();
    janelas_->DigitarEntrada("cliente@@destino");
    // The handler is called directly because a click goes through Tentar, which would show the
    // refusal in a box instead of letting Erro catch it.
    EXPECT_EQ(Erro([&] { l.btnEventoEnviarEmailClick(); }),
              QString::fromUtf8("E-mail do destinatário inválido: cliente@@destino."));
    EXPECT_EQ(Fake().TotalPedidos(), pedidos);

    // The DACTE's PDF folder is kept in config.ini.
    QTemporaryDir pdf;
    pastaEscolhida = pdf.path();
    Focar(1);
    l.BtnCteArquivoPDFClick();
    // The title is that of the PDF command; the XML command asks with "Salvar CT-e".
    EXPECT_EQ(tituloPasta, "Informe o diretorio onde deseja salvar o arquivo PDF:");
    EXPECT_EQ(Ultima(), "Arquivo(s) PDF salvo(s) no diretório \"" + pdf.path() + "\"");
    EXPECT_EQ(framework::ConfigINI().EnvioCTe().PathPDF(), pdf.path());
    EXPECT_TRUE(QFile::exists(pdf.filePath(Col(1, "AUT_CHAVE") + "-cte.pdf")));
}

TEST_F(FrmCTeManutencaoAutoridadeTest, TheCancellationTabOpensFromTheListAndReloadsIt) {
    // Opens the cancellation just inside and just past the deadline, cancels, and then uses the
    // cancelled CT-e for its outputs and events.
    TfrmCTeManutencao& l = Abrir();
    ASSERT_NO_FATAL_FAILURE(AutorizarPelaLista());
    Focar(1);
    // Authorised 24 hours ago: the deadline question; No stops.
    agora = banco.Coluna(1, 1, "AUT_DTHORA").toDateTime().addSecs(24 * 3600);
    // The time is now exactly 24 hours after the authorisation, which already counts as late: the
    // question comes, and No ends the command without a tab.
    janelas_->ResponderDialogo(framework::mrNo);
    l.CancelarClick();
    EXPECT_EQ(UltimoTitulo(), "Prazo de cancelamento");
    EXPECT_FALSE(l.AbaEvento());
    // One minute earlier, at 23 hours and 59 minutes, the tab opens without a question. Together
    // the two times fix the limit at 24 hours.
    agora = banco.Coluna(1, 1, "AUT_DTHORA").toDateTime().addSecs(23 * 3600 + 59 * 60);
    const int dialogos = janelas_->Dialogos.size();
    l.CancelarClick();
    EXPECT_EQ(janelas_->Dialogos.size(), dialogos);
    auto* aba = qobject_cast<TfrmCTeCancelamento*>(l.AbaEvento());
    ASSERT_TRUE(aba);
    EXPECT_FALSE(l.btnCancelarCTe->isEnabled()) << "the list is off while a tab is shown";
    EXPECT_EQ(aba->edChave->text(), Col(1, "AUT_CHAVE"));
    aba->mmJustificativa->setFocus();
    // The reason is typed key by key, as a user would do it, so the field has to have the focus
    // first.
    QTest::keyClicks(aba->mmJustificativa, "carga devolvida pelo remetente");
    janelas_->ResponderDialogo(framework::mrYes);
    QTest::keyClick(aba, Qt::Key_F12);
    QCoreApplication::processEvents();
    EXPECT_FALSE(l.AbaEvento()) << qPrintable(Ultima());
    EXPECT_EQ(Col(1, "ID_STATUS"), "C");
    // The red row shows that the list was read again after the tab closed.
    EXPECT_EQ(Cor(1), QColor(200, 0, 0));

    // The DACTE of a cancelled CT-e is marked cancelled; a paper dialog cancelled prints nothing.
    TfrmCTeManutencao::Servicos().EscolherFormato = [](TfrmCTeTipoImpressaoDACTe& d) {
        // Only reads the dialog to see that it was built with its captions; the Rejected that
        // follows stands for a user who gives up.
        EXPECT_EQ(d.rbA4->text().isEmpty(), false);
        return int(QDialog::Rejected);
    };
    Focar(1);
    ASSERT_TRUE(l.btnImprimirCTe->isEnabled());
    EXPECT_EQ(Erro([&] { l.BtnImprimirCTeClick(); }), "Cancelado pelo usuário!");
    // The cancelled mark is set before the paper is chosen, so it can be checked although nothing
    // was printed.
    EXPECT_TRUE(l.SessaoFiscal().FxCTeDACTeRL1().Cancelada);
    EXPECT_FALSE(l.SessaoFiscal().FxCTeDACTeRL1().MostraPreview);
    EXPECT_EQ(Erro([&] { l.BtnVisualizarCTeClick(); }), "Cancelado pelo usuário!");
    EXPECT_TRUE(l.SessaoFiscal().FxCTeDACTeRL1().Cancelada);
    // The CT-e was loaded twice, for the print and for the preview, yet there is one document:
    // each load replaces the one before.
    EXPECT_EQ(l.SessaoFiscal().FxCTe().Conhecimentos().Count(), 1);

    // The cancellation event's PDF from the events page; a query event has no printable XML.
    banco.Exec(
        "insert into TB_CTE_EVENTO (ID_CTE, ID_CTE_SERIE, ID_EVENTO, TIPO, DESCRICAO, "
        "SEQUENCIA, STATUS) values (1, 1, 99, 'CONS', 'Consulta Situação', 1, 100)");
    l.AtualizarClick();
    Focar(1);
    // The cancellation made above and the query event just inserted.
    ASSERT_EQ(l.qryEventos.RecordCount(), 2);
    ASSERT_TRUE(l.qryEventos.Locate({"ID_EVENTO"}, {99}));
    // Clicks go through Tentar, so each refusal ends in exactly one box; the count catches a
    // button that stays silent or answers twice.
    for (QPushButton* b : {l.btnEventoImprimir, l.btnEventoSalvarPDF, l.btnEventoVisualizar}) {
        const int antes = janelas_->Dialogos.size();
        QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_EQ(janelas_->Dialogos.size(), antes + 1) << b->objectName().toStdString();
        EXPECT_EQ(Ultima(), "Evento não possui arquivo XML");
    }
    // E-mail: the address asked first; a query event has no XML to mail.
    janelas_->DigitarEntrada("cliente@destino.com.br");
    // The address is prepared because it is asked for before the XML is looked at. Without it the
    // command would not get as far as this refusal.
    EXPECT_EQ(Erro([&] { l.btnEventoEnviarEmailClick(); }), "Evento não possui arquivo XML");
    ASSERT_TRUE(l.qryEventos.Locate({"TIPO"}, {"CANC"}));
    janelas_->DigitarEntrada("   ");
    const int dialogosEmail = janelas_->Dialogos.size();
    EXPECT_EQ(Erro([&] { l.btnEventoEnviarEmailClick(); }), "");
    // A blank address is turned down by the input itself, which notes it here; the command then
    // ends without a message and without sending.
    EXPECT_FALSE(janelas_->ErrosEntrada.isEmpty()) << "a blank address is no answer";
    EXPECT_EQ(janelas_->Dialogos.size(), dialogosEmail) << "nothing sent";
    QTemporaryDir pdf;
    pastaEscolhida = pdf.path();
    // The cancellation is still the current event, so this is the button that failed on the query
    // event, now with an XML to print.
    QTest::mouseClick(l.btnEventoSalvarPDF, Qt::LeftButton);
    EXPECT_EQ(Ultima(), "Arquivo PDF salvo no diretório \"" + pdf.path() + "\"");
    QDirIterator it(pdf.path(), {"*.pdf"}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(it.hasNext()) << "the event's PDF";
    QFile arquivo(it.next());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // The first five bytes of a PDF file, enough to show that a document was written and not an
    // empty file.
    EXPECT_TRUE(arquivo.read(5) == "%PDF-");
}

}  // namespace
}  // namespace transport
