/*
 * Runs the whole period export against two test databases, one for the store and one for a
 * terminal, and checks the ZIP, the folders, the message boxes and the screen log. A test inserts
 * rows through the fixture's helpers, may adjust estado_, ini_, ui_ or tela_, and calls Exportar,
 * which builds the export objects from that shared state. Tela and Interface take the place of the
 * window: they record what they are told, and a test can set the dialog's answer or act at a
 * status message. The databases last for the suite, so SetUp clears the tables for each test.
 */
#include "tools/xmlexport/export/store/exportacao_periodo.h"

#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/config_exportador.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/base/core/pasta_dados.h"
#include "tools/xmlexport/export/core/tabelas_relatorio.h"
#include "tools/xmlexport/export/store/empresa_relatorio.h"
#include "tools/xmlexport/export/ui/resumos_exportacao.h"
#include "tools/xmlexport/fiscalxml/testing/nfce_teste.h"
#include "tools/xmlexport/road/core/estado_execucao.h"
#include "tools/xmlexport/road/core/log_tela.h"
#include "tools/xmlexport/road/core/passos_roteiro.h"
#include "tools/xmlexport/road/store/consulta_sefaz.h"
#include "tools/xmlexport/testing/banco_pdv_teste.h"
#include "tools/xmlexport/testing/periodo_exportacao_teste.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace {

using namespace tools::xmlexport;
using platform::db::Connection;
namespace t = tools::xmlexport::teste;

const QDate kInicio = t::kInicioPeriodo;
const QDate kFim = t::kFimPeriodo;

// memo collects the log lines in order. Tests search it as one text through Memo().
struct Tela : ITelaRoteiro {
    QStringList memo;
    // Called with each status text, to act at a given moment of the run.
    std::function<void(int, const QString&)> AoExibirStatus;
    void LimparLog() override {}
    void AcrescentarLog(const QString& l) override { memo << l; }
    void ExibirStatus(int painel, const QString& texto) override {
        // Calling an empty std::function throws, so the tests that set no hook depend on this
        // check.
        if (AoExibirStatus) {
            AoExibirStatus(painel, texto);
        }
    }
    void ExibirBarraProgresso(int, int) override {}
    void ExibirChave(const QString&) override {}
    void ExibirArquivo(const QString&) override {}
    void HabilitarProcessar(bool) override {}
    void OcultarDivergencias() override {}
    void Repintar() override {}
};

// The window's side as the operator answers it: the dialog's path (empty: cancelled), the PDFs
// printed from their templates, the boxes recorded.
struct Interface : IInterfaceExportacao {
    QString Resposta;
    QStringList NomesOferecidos, PDFs, Erros, Informacoes;
    QList<bool> Botoes;
    QString EscolherArquivoBackup(const QString& nomePadrao) override {
        // Recorded before the answer is given, so the list shows that the dialog was offered even
        // when the answer is a cancellation.
        NomesOferecidos << nomePadrao;
        return Resposta;
    }
    void GerarResumosPDF(const TTabelasRelatorio& tabelas, const TEmpresaRelatorio& empresa,
                         const QString& pasta) override {
        // The qualified name is needed: a plain GerarResumosPDF would find this member first,
        // which returns nothing to append.
        PDFs << tools::xmlexport::GerarResumosPDF(tabelas, empresa, pasta);
    }
    void HabilitarBotoes(bool h) override { Botoes << h; }
    void MostrarErro(const QString& titulo, const QString& mensagem) override {
        // Title and text are joined with a bar, so one string comparison covers both, as in
        // "Erro|Ocorreu o seguinte erro".
        Erros << titulo + QLatin1Char('|') + mensagem;
    }
    void MostrarInformacao(const QString& titulo, const QString& mensagem) override {
        Informacoes << titulo + QLatin1Char('|') + mensagem;
    }
};

using t::EntradasZip;

// The number comes before the series: Chave(55, 100, 2) is NF-e 100 of series 2.
QString Chave(int modelo, int numero, int serie) {
    return t::ChavePeriodo(modelo, numero, serie);
}

class ExportacaoPeriodo : public ::testing::Test {
protected:
    // What is prepared here has to last for the whole suite. SetUp deletes rows only from the
    // tables it names, so the terminal's table itself stays in place.
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        terminal_ = new testsupport::BancoTeste();
        Connection p(terminal_->Params());
        p.Open();
        t::CriarTabelaInutilizacaoPDV(p);
        Connection c(banco_->Params());
        c.Open();
        t::PrepararEmpresaPeriodo(c);
    }
    static void TearDownTestSuite() {
        delete terminal_;
        delete banco_;
    }
    void SetUp() override {
        // Log and data both go under this test's own temporary directory, so files of one test do
        // not reach the next. The variables are set before the log run is opened.
        qputenv("MRL_EXPORTADOR_LOG", pasta_.filePath(QStringLiteral("log")).toUtf8());
        qputenv("MRL_EXPORTADOR_DADOS", pasta_.filePath(QStringLiteral("dados")).toUtf8());
        NovaExecucaoLog(QStringLiteral("teste"));
        c_ = std::make_unique<Connection>(banco_->Params());
        c_->Open();
        for (const char* tabela : {"TB_NFELETRONICA_EVENTO", "TBNFSAIDA", "TBCUPOMFISCAL",
                                   "TBNFENTRADA", "TB_NFELETRONICA_INUTILIZACAO"}) {
            c_->ExecSQL(QStringLiteral("delete from ") + QString::fromLatin1(tabela));
        }
        Connection p(terminal_->Params());
        p.Open();
        p.ExecSQL(QStringLiteral("delete from TB_NFE_INUTILIZACAO"));
        // Only the two base folders are made here; the run creates its own MRL_DIR_ folder inside
        // the first.
        QDir().mkpath(temporaria());
        QDir().mkpath(destino());
        // The starting point of the tests: one CNPJ, the common period, the three kinds of
        // document on and the terminals off. AmbienteConsulta 0 means production; the homologation
        // test sets it to 1.
        estado_.CNPJ = t::kCNPJ;
        estado_.Opcoes.DataInicial = kInicio;
        estado_.Opcoes.DataFinal = kFim;
        estado_.Opcoes.NFe = estado_.Opcoes.NFCe = estado_.Opcoes.Entradas = true;
        estado_.Opcoes.ConectarPDV = false;
        estado_.AmbienteConsulta = 0;
        ini_ = std::make_unique<TConfigINI>(pasta_.filePath(QStringLiteral("xmlexport.ini")));
        // The answer of an operator who accepts the dialog. The case of the cancelled dialog
        // clears it.
        ui_.Resposta = destino() + QStringLiteral("/backup.zip");
    }
    void TearDown() override {
        c_.reset();
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
        qunsetenv("MRL_EXPORTADOR_DADOS");
    }

    QString temporaria() const { return pasta_.filePath(QStringLiteral("tmp")); }
    QString destino() const { return pasta_.filePath(QStringLiteral("destino")); }

    void NFe(int numero, int serie, const char* situacao, int modelo = 55) {
        t::InserirNFe(*c_, numero, serie, situacao, modelo);
    }
    void Cancelamento(int numero, int serie) { t::InserirCancelamento(*c_, numero, serie); }
    void Cupom(int id, int ecf, int numero, const char* cancelado, int status,
               const QString& chave = {}) {
        t::InserirCupom(*c_, id, ecf, numero, cancelado, status, chave);
    }
    static t::Inutilizacao Inut(int ini, const char* dhRecbto, const char* protocolo) {
        return t::InutilizacaoPeriodo(ini, dhRecbto, protocolo);
    }
    // Opens a connection of its own, because c_ points at the store's database and this row
    // belongs to the terminal's.
    void InutPDV(int id, const t::Inutilizacao& i) {
        Connection p(terminal_->Params());
        p.Open();
        t::InserirInutilizacaoPDV(p, id, i);
    }
    // Sections 01 and 02 name the same terminal (02 in upper case).
    void TerminaisNoINI() {
        const QString caminho = terminal_->Params().database;
        for (const auto& [secao, valor] :
             {std::pair{"CONEXAO_PDV01", caminho}, std::pair{"CONEXAO_PDV02", caminho.toUpper()}}) {
            ini_->WriteString(QString::fromLatin1(secao), QStringLiteral("BancoServidor"),
                              QString());
            ini_->WriteString(QString::fromLatin1(secao), QStringLiteral("BancoCaminho"), valor);
        }
        // SetUp left the terminals off, so the sections and the option are switched on together
        // here.
        estado_.Opcoes.ConectarPDV = true;
    }

    // Builds the objects anew on each call, so a test can change the state and export again. sefaz
    // is declared before the context and the export that use it, and so outlives them. Exceptions
    // are not caught here: an error raised before the run proper reaches the test.
    TResultadoExportacao Exportar() {
        TConsultaSEFAZ sefaz(*c_, estado_, log_, TAcessoSEFAZ{});
        TContextoRoteiro contexto{*c_, estado_, log_, sefaz};
        TExportacaoPeriodo exportacao(contexto, ui_,
                                      LeitorPDVsConfigurados(*ini_, terminal_->Params(), log_));
        // The trailing slash is part of the value, and the base has to be set before
        // GerarArquivos, which makes the run's folder under it.
        exportacao.PastaTemporariaBase = temporaria() + QLatin1Char('/');
        return exportacao.GerarArquivos();
    }
    QString Memo() const { return tela_.memo.join(QLatin1Char('\n')); }

    static testsupport::BancoTeste* banco_;
    static testsupport::BancoTeste* terminal_;
    QTemporaryDir pasta_;
    std::unique_ptr<Connection> c_;
    std::unique_ptr<TConfigINI> ini_;
    TEstadoExecucao estado_;
    Tela tela_;
    TLogTela log_{tela_};
    Interface ui_;
};

testsupport::BancoTeste* ExportacaoPeriodo::banco_ = nullptr;
testsupport::BancoTeste* ExportacaoPeriodo::terminal_ = nullptr;

TEST_F(ExportacaoPeriodo, OPeriodoVaiAoZipNoLayoutComOsPDFsAoLado) {
    {
        // p lives only in this block, so it is gone before the export opens the same terminal
        // database.
        Connection p(terminal_->Params());
        p.Open();
        t::InserirPeriodoCompleto(*c_, p);
    }
    TerminaisNoINI();
    int leituras = 0;
    // The reader is a function that takes a callback and calls it with a terminal's connection, so
    // it can be tried here without an export.
    LeitorPDVsConfigurados(*ini_, terminal_->Params(),
                           log_)([&leituras](Connection&) { ++leituras; });
    EXPECT_EQ(leituras, 1) << "two sections naming one terminal read it once";

    // The clean-up removes the denied notes' folder, so it can be seen only while the run is under
    // way. The status text shown before the copy marks a moment when it must still be there.
    bool denegadasNaPasta = false;
    tela_.AoExibirStatus = [&](int, const QString& texto) {
        if (texto == QStringLiteral("Copiando arquivo de backup para o local escolhido.")) {
            const QStringList raizes =
                QDir(temporaria()).entryList({QStringLiteral("MRL_DIR_*")}, QDir::Dirs);
            // The size is tested first: it demands a single run folder and keeps constFirst from
            // being called on an empty list.
            denegadasNaPasta =
                raizes.size() == 1 && QDir(temporaria() + QLatin1Char('/') + raizes.constFirst() +
                                           QStringLiteral("/NFCE_DENEGADAS"))
                                          .exists();
        }
    };
    const TResultadoExportacao r = Exportar();

    ASSERT_EQ(ui_.Erros, QStringList()) << Memo().toStdString();
    EXPECT_EQ(
        ui_.Informacoes,
        QStringList{QStringLiteral("Arquivos XML|Geração de arquivos efetuado com sucesso!")});
    // The suggested name is the CNPJ, _XML_ and the two ends of the period as year, month and day.
    EXPECT_EQ(ui_.NomesOferecidos,
              QStringList{t::kCNPJ + QStringLiteral("_XML_20250301_20250331")});
    // Off when the run starts and on again when it ends, once each.
    EXPECT_EQ(ui_.Botoes, (QList<bool>{false, true}));
    EXPECT_TRUE(r.Publicado);
    EXPECT_EQ(r.NFe, 1);
    EXPECT_EQ(r.NFCe, 4);
    EXPECT_EQ(r.Entradas, 1);
    // The total is the sum of the three counts above: 1 + 4 + 1 = 6.
    EXPECT_EQ(estado_.BaseXMLGerados, 6);
    EXPECT_TRUE(denegadasNaPasta);

    const QString k55 = Chave(55, 100, 2);
    const auto entradas = EntradasZip(ui_.Resposta);
    const QStringList nomes = entradas.keys();
    EXPECT_EQ(nomes, t::EntradasPeriodoCompleto());
    // The entry's name is passed along with its content, and a problem comes back as text, so a
    // failure says what is wrong.
    for (auto it = entradas.cbegin(); it != entradas.cend(); ++it) {
        EXPECT_EQ(t::ErroArquivoExportado(it.key(), it.value()), QString());
    }
    // The NF-e 100 of series 2 is no cancelled note.
    EXPECT_FALSE(nomes.join(QLatin1Char(' ')).contains(QStringLiteral("NFE_CANCELADAS/") + k55));

    // PDFs beside the ZIP, only for the tables with rows, upper-case extension.
    QStringList pdfs = QDir(destino()).entryList({QStringLiteral("*.PDF")}, QDir::Files);
    pdfs.sort();
    EXPECT_EQ(pdfs, t::PDFsPeriodoCompleto());
    // Counts files of every kind, so a stray leftover beside the ZIP and the PDFs would show.
    EXPECT_EQ(QDir(destino()).entryList(QDir::Files).size(), 8);
    // The clean-up removed the tree, the denied folder and the temporary ZIP.
    EXPECT_FALSE(QFileInfo::exists(r.PastaTemporaria));
    EXPECT_TRUE(QDir(temporaria()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    const QString memo = Memo();
    EXPECT_TRUE(memo.contains(QStringLiteral("Inutilizacoes exportadas de XMLs existentes: 1")));
    EXPECT_TRUE(memo.contains(QStringLiteral("Processo finalizado")));
    EXPECT_TRUE(memo.contains(QStringLiteral("Limpando arquivos temporários")));
}

// The runs that end before the archive, or stop on a failure, each on a fixture of its own.
struct CasoFim {
    const char* nome;
    // Takes the base fixture because the class with the public helpers is declared further down.
    // The casts in the cases hold because the tests that run them are built as
    // ExportacaoPeriodoFins.
    std::function<void(ExportacaoPeriodo&)> preparar;
    // Null here or in erroBox means that no such error may appear, and the test checks that. Null
    // in linhaMemo checks nothing.
    const char* erroRoteiro;  // raised before the run proper (the road's box)
    const char* erroBox;      // the run's box (prefix)
    const char* linhaMemo;    // a line the screen log must hold
    bool dialogo;             // the file dialog was offered
};

// The helpers of ExportacaoPeriodo are protected, out of reach for the lambdas in the table of
// cases, so this class passes them on publicly. The test parameter is an index into kCasosFim, not
// the case itself.
class ExportacaoPeriodoFins : public ExportacaoPeriodo, public ::testing::WithParamInterface<int> {
public:
    void NFeP(int n, int s, const char* sit, int m = 55) { NFe(n, s, sit, m); }
    void CancelamentoP(int n, int s) { Cancelamento(n, s); }
    void CupomP(int id, int ecf, int n, const char* c, int st, const QString& k = {}) {
        Cupom(id, ecf, n, c, st, k);
    }
    void InutPDVP(int id, const t::Inutilizacao& i) { InutPDV(id, i); }
    void TerminaisP() { TerminaisNoINI(); }
    Interface& UI() { return ui_; }
    Connection& C() { return *c_; }
    TEstadoExecucao& E() { return estado_; }
    static t::Inutilizacao InutP(int ini, const char* dh, const char* p) {
        return Inut(ini, dh, p);
    }
};

// The fixed opening of the error box. The test compares with startsWith, so a case needs to give
// only the beginning of its own message, without a path or key that follows.
const QString kPrefixoErro =
    QStringLiteral("Erro|Ocorreu o seguinte erro ao efetuar a geração dos arquivos:\n");

const CasoFim kCasosFim[] = {
    {"so inutilizacoes e eventos",
     [](ExportacaoPeriodo& f) {
         // The terminal has an inutilizacao and an event is on file, but the store's tables are
         // empty. Neither counts as a record of the period, so the run is refused before it
         // starts.
         auto& x = static_cast<ExportacaoPeriodoFins&>(f);
         x.InutPDVP(1, ExportacaoPeriodoFins::InutP(10, "2025-03-10T10:00:00-03:00", "1352501"));
         x.TerminaisP();
         GravarEventoXML(Chave(65, 9, 1), t::ProcEvento(t::Evento(Chave(65, 9, 1), 1)), 0);
     },
     "Não foram localizados registros para o periodo informado.", nullptr, nullptr, false},
    {"todas as linhas puladas",
     [](ExportacaoPeriodo& f) { static_cast<ExportacaoPeriodoFins&>(f).NFeP(1, 1, "E", 65); },
     nullptr, nullptr, "Nenhum documento fiscal dos modelos 55/65 para exportar.", false},
    {"dialogo cancelado",
     [](ExportacaoPeriodo& f) {
         // A valid coupon carries the run as far as the file dialog, and the cleared answer then
         // cancels it. That is no error: no box is expected.
         auto& x = static_cast<ExportacaoPeriodoFins&>(f);
         x.CupomP(1, 1, 1, "N", 100);
         x.UI().Resposta.clear();
     },
     nullptr, nullptr, nullptr, true},
    {"dois eventos CANC",
     [](ExportacaoPeriodo& f) {
         // NF-e 7 has two cancellation events, so the query yields it twice and its second write
         // is refused. NF-e 5 is an ordinary issued note.
         auto& x = static_cast<ExportacaoPeriodoFins&>(f);
         x.NFeP(5, 1, "E");
         x.NFeP(7, 1, "C");
         x.CancelamentoP(7, 1);
         x.CancelamentoP(7, 1);
     },
     nullptr, "Dois registros gerariam o mesmo arquivo XML: ", nullptr, false},
    {"chave com ../",
     [](ExportacaoPeriodo& f) {
         static_cast<ExportacaoPeriodoFins&>(f).CupomP(1, 1, 1, "N", 100,
                                                       QStringLiteral("../../fora"));
     },
     nullptr, "Chave invalida para nome de arquivo: ../../fora", nullptr, false},
    {"inutilizacao de homologacao em producao",
     [](ExportacaoPeriodo& f) {
         // The coupon gives the run something to export. The inutilizacao says tpAmb 2,
         // homologation, while SetUp chose production, and that mismatch has to stop the run.
         auto& x = static_cast<ExportacaoPeriodoFins&>(f);
         x.CupomP(1, 1, 1, "N", 100);
         auto i = ExportacaoPeriodoFins::InutP(10, "2025-03-10T10:00:00-03:00", "1352502");
         i.tpAmb = 2;
         x.InutPDVP(1, i);
         x.TerminaisP();
     },
     nullptr, "Identificacao, ambiente ou protocolo da inutilizacao divergentes.", nullptr, false},
    {"inutilizacao conhecida sem XML",
     [](ExportacaoPeriodo& f) {
         // The range 40 to 41 is known only as a database row with its protocol. TerminaisP is not
         // called, so the terminals stay off and the document cannot be fetched from there.
         auto& x = static_cast<ExportacaoPeriodoFins&>(f);
         x.CupomP(1, 1, 1, "N", 100);
         x.C().ExecSQL(QStringLiteral(
             "insert into TB_NFELETRONICA_INUTILIZACAO (MODELO, ANO, SERIE, NUMERO_INICIAL, "
             "NUMERO_FINAL, PROTOCOLO, DT_RECEBIMENTO) values (65, 2025, 1, 40, 41, "
             "'135250000000777', '2025-03-20 08:00:00')"));
     },
     nullptr,
     "Inutilizacao conhecida sem XML completo; marque a busca no PDV para ler o documento "
     "existente.",
     "Inutilizacoes: lendo documentos existentes e cache de arquivos; busca no PDV desmarcada.",
     false},
};

TEST_P(ExportacaoPeriodoFins, TerminaSemArquivo) {
    const CasoFim& caso = kCasosFim[GetParam()];
    SCOPED_TRACE(caso.nome);
    caso.preparar(*this);
    // Two kinds of failure are kept apart: an exception that leaves GerarArquivos, and an error
    // that the run itself shows in a box. When it throws, r keeps its default value, and the
    // Publicado check below reads that.
    QString erroRoteiro;
    TResultadoExportacao r;
    try {
        r = Exportar();
    } catch (const EExportadorXML& e) {
        erroRoteiro = e.Mensagem();
    }
    EXPECT_EQ(erroRoteiro, caso.erroRoteiro ? QString::fromUtf8(caso.erroRoteiro) : QString());
    if (caso.erroBox) {
        // ASSERT ends the test here if there is no box, so constFirst is not called on an empty
        // list.
        ASSERT_EQ(ui_.Erros.size(), 1) << Memo().toStdString();
        EXPECT_TRUE(
            ui_.Erros.constFirst().startsWith(kPrefixoErro + QString::fromUtf8(caso.erroBox)))
            << ui_.Erros.constFirst().toStdString();
        // The same message has to reach the screen log, behind a prefix of its own.
        EXPECT_TRUE(Memo().contains(QStringLiteral("Exportacao nao concluida: ") +
                                    QString::fromUtf8(caso.erroBox)));
        // A run that fails must still give the buttons back.
        EXPECT_EQ(ui_.Botoes, (QList<bool>{false, true}));
    } else {
        EXPECT_EQ(ui_.Erros, QStringList());
    }
    if (caso.linhaMemo) {
        EXPECT_TRUE(Memo().contains(QString::fromUtf8(caso.linhaMemo))) << Memo().toStdString();
    }
    EXPECT_EQ(ui_.NomesOferecidos.size(), caso.dialogo ? 1 : 0);
    EXPECT_EQ(ui_.Informacoes, QStringList());
    EXPECT_FALSE(r.Publicado);
    // Nothing published, no PDF, and nothing written outside the run's folder.
    EXPECT_TRUE(QDir(destino()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    // A failed run may leave its own folder, so only the prefix is required. A key such as
    // ../../fora, followed from a subfolder of that folder, would put a file right here beside it.
    for (const QString& nome :
         QDir(temporaria()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        EXPECT_TRUE(nome.startsWith(QLatin1String("MRL_DIR_"))) << nome.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(pasta_.filePath(QStringLiteral("fora"))));
}

// The range follows the size of the table, so a case added to kCasosFim runs without a change
// here.
INSTANTIATE_TEST_SUITE_P(Casos, ExportacaoPeriodoFins,
                         ::testing::Range(0, int(std::size(kCasosFim))));

// Exports the same coupon and event twice, with only AmbienteConsulta changed in between, to show
// that an event is looked up by environment.
TEST_F(ExportacaoPeriodo, UmaInstalacaoEmHomologacaoExportaSeusEventos) {
    Cupom(1, 1, 1, "S", 101);
    const QString chave = Chave(65, 1, 1);
    // Homologation is written in two ways here: 2 inside the event's XML, and 1 in the last
    // argument, the same value AmbienteConsulta takes below.
    GravarEventoXML(chave, t::ProcEvento(t::Evento(chave, 2)), 1);
    // Under production the homologation event is not found.
    Exportar();
    EXPECT_TRUE(Memo().contains(
        QStringLiteral("Sem evento adicional de cancelamento para exportar: ") + chave));
    ASSERT_EQ(ui_.Erros, QStringList());
    EXPECT_FALSE(EntradasZip(ui_.Resposta)
                     .contains(QStringLiteral("NFCE_CANCELADAS/") + chave +
                               QStringLiteral("-evento-1.xml")));
    // The road read 'H' from the configuration: the stored event goes into the archive.
    estado_.AmbienteConsulta = 1;
    // The first run's line about the absent event would otherwise still be in the memo and fail
    // the check after the second run.
    tela_.memo.clear();
    Exportar();
    ASSERT_EQ(ui_.Erros, QStringList());
    EXPECT_FALSE(Memo().contains(QStringLiteral("Sem evento adicional")));
    EXPECT_TRUE(EntradasZip(ui_.Resposta)
                    .contains(QStringLiteral("NFCE_CANCELADAS/") + chave +
                              QStringLiteral("-evento-1.xml")));
}

TEST_F(ExportacaoPeriodo, UmaPublicacaoQueFalhaGuardaOArquivoAnterior) {
    Cupom(1, 1, 1, "N", 100);
    {
        // Placed at the very path the dialog will answer, so a publication that went wrong
        // half-way would damage it.
        QFile antigo(ui_.Resposta);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("arquivo anterior");
    }
    // A file of the tree changed after the ZIP was checked: the publishing's own check fails.
    tela_.AoExibirStatus = [&](int painel, const QString& texto) {
        // Other status messages pass through the same hook; panel and text together pick the
        // moment of the copy.
        if (painel == 1 &&
            texto == QStringLiteral("Copiando arquivo de backup para o local escolhido.")) {
            QDirIterator it(temporaria(), {QStringLiteral("*.xml")}, QDir::Files,
                            QDirIterator::Subdirectories);
            // ASSERT_TRUE works here because the lambda returns void. A failure leaves only the
            // lambda, and the test itself goes on.
            ASSERT_TRUE(it.hasNext());
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::Append));
            // One blank at the end leaves the XML readable but changes the file's bytes, which is
            // enough for the check to fail.
            f.write(" ");
        }
    };
    const TResultadoExportacao r = Exportar();
    ASSERT_EQ(ui_.Erros.size(), 1);
    EXPECT_TRUE(ui_.Erros.constFirst().startsWith(kPrefixoErro))
        << ui_.Erros.constFirst().toStdString();
    EXPECT_FALSE(r.Publicado);
    QFile antigo(ui_.Resposta);
    ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
    // The whole content is compared, so a truncated or partly replaced file would fail as well as
    // a missing one.
    EXPECT_EQ(antigo.readAll(), QByteArray("arquivo anterior"));
    // The run's folder stays for the operator to look at; the PDFs written stay too.
    EXPECT_TRUE(QFileInfo::exists(r.PastaTemporaria));
    EXPECT_TRUE(QFileInfo::exists(destino() + QStringLiteral("/Modelo 65 - Notas Emitidas.PDF")));
    EXPECT_EQ(ui_.Informacoes, QStringList());
}

}  // namespace
