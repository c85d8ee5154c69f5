#include "tools/xmlexport/export/store/exportacao_periodo.h"

#include "platform/db/connection.h"
#include "platform/os/zip_leitura.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/config_exportador.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/base/core/pasta_dados.h"
#include "tools/xmlexport/export/core/tabelas_relatorio.h"
#include "tools/xmlexport/export/store/empresa_relatorio.h"
#include "tools/xmlexport/export/ui/resumos_exportacao.h"
#include "tools/xmlexport/fiscalxml/core/nfce_teste.h"
#include "tools/xmlexport/road/core/estado_execucao.h"
#include "tools/xmlexport/road/core/log_tela.h"
#include "tools/xmlexport/road/core/passos_roteiro.h"
#include "tools/xmlexport/road/store/consulta_sefaz.h"
#include "tools/xmlexport/testing/banco_pdv_teste.h"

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

const QDate kInicio(2025, 3, 1);
const QDate kFim(2025, 3, 31);
const QDateTime kEmissao(QDate(2025, 3, 15), QTime(10, 0));

struct Tela : ITelaRoteiro {
    QStringList memo;
    // Called with each status text, to act at a given moment of the run.
    std::function<void(int, const QString&)> AoExibirStatus;
    void LimparLog() override {}
    void AcrescentarLog(const QString& l) override { memo << l; }
    void ExibirStatus(int painel, const QString& texto) override {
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
        NomesOferecidos << nomePadrao;
        return Resposta;
    }
    void GerarResumosPDF(const TTabelasRelatorio& tabelas, const TEmpresaRelatorio& empresa,
                         const QString& pasta) override {
        PDFs << tools::xmlexport::GerarResumosPDF(tabelas, empresa, pasta);
    }
    void HabilitarBotoes(bool h) override { Botoes << h; }
    void MostrarErro(const QString& titulo, const QString& mensagem) override {
        Erros << titulo + QLatin1Char('|') + mensagem;
    }
    void MostrarInformacao(const QString& titulo, const QString& mensagem) override {
        Informacoes << titulo + QLatin1Char('|') + mensagem;
    }
};

QMap<QString, QByteArray> EntradasZip(const QString& arquivo) {
    QMap<QString, QByteArray> r;
    platform::os::TZipLeitura zip;
    QString erro;
    if (!zip.Abrir(arquivo, erro)) {
        return r;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip.Zip(), 0); ++i) {
        zip_stat_t st;
        zip_stat_index(zip.Zip(), zip_uint64_t(i), 0, &st);
        QByteArray dados(qsizetype(st.size), Qt::Uninitialized);
        zip_file_t* f = zip_fopen_index(zip.Zip(), zip_uint64_t(i), 0);
        zip_fread(f, dados.data(), st.size);
        zip_fclose(f);
        if (dados.startsWith("\xEF\xBB\xBF")) {
            dados.remove(0, 3);
        }
        r.insert(QString::fromUtf8(st.name), dados);
    }
    return r;
}

QString Chave(int modelo, int numero, int serie) {
    return t::ChaveNota(modelo, numero, serie, kEmissao.date());
}
QString Nota(int modelo, int numero, int serie) {
    return t::NotaAutorizada(modelo, numero, serie, kEmissao.date());
}

class ExportacaoPeriodo : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        terminal_ = new testsupport::BancoTeste();
        Connection p(terminal_->Params());
        p.Open();
        t::CriarTabelaInutilizacaoPDV(p);
        Connection c(banco_->Params());
        c.Open();
        if (c.ExecScalar(QStringLiteral("select count(*) from TBEMPRESA")).toInt() == 0) {
            c.ExecSQL(QStringLiteral("insert into TBEMPRESA (EMP_IDEMPRESA) values (1)"));
        }
        c.ExecSQL(QStringLiteral("update TBEMPRESA set EMP_RAZAOSOCIAL = 'LOJA TESTE LTDA'"));
    }
    static void TearDownTestSuite() {
        delete terminal_;
        delete banco_;
    }
    void SetUp() override {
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
        QDir().mkpath(temporaria());
        QDir().mkpath(destino());
        estado_.CNPJ = t::kCNPJ;
        estado_.Opcoes.DataInicial = kInicio;
        estado_.Opcoes.DataFinal = kFim;
        estado_.Opcoes.NFe = estado_.Opcoes.NFCe = estado_.Opcoes.Entradas = true;
        estado_.Opcoes.ConectarPDV = false;
        estado_.AmbienteConsulta = 0;
        ini_ = std::make_unique<TConfigINI>(pasta_.filePath(QStringLiteral("xmlexport.ini")));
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
        c_->ExecSQL(QStringLiteral("insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, "
                                   "NFS_DTEMISSAO, NFS_VLRNOTAFISCAL, NFS_NFE_CHAVE, NFS_NFE_XML) "
                                   "values (?, ?, ?, ?, 1000, ?, ?)"),
                    {numero, serie, QString::fromLatin1(situacao), kEmissao,
                     Chave(modelo, numero, serie), Nota(modelo, numero, serie).toUtf8()});
    }
    void Cancelamento(int numero, int serie) {
        c_->ExecSQL(
            QStringLiteral("insert into TB_NFELETRONICA_EVENTO (ID_NFSAIDA, SERIE, TIPO, "
                           "DTHR_PROTOCOLO, NUMERO_PROTOCOLO, XML) values (?, ?, 'CANC', ?, ?, ?)"),
            {numero, serie, kEmissao, QStringLiteral("135250000000099"),
             t::ProcEvento(t::Evento(Chave(55, numero, serie), 1)).toUtf8()});
    }
    void Cupom(int id, int ecf, int numero, const char* cancelado, int status,
               const QString& chave = {}) {
        c_->ExecSQL(
            QStringLiteral("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_CANCELADO, "
                           "CUF_DTEMISSAO, DFE_MODELO, DFE_NUMERO, DFE_SERIE, DFE_CHAVE, "
                           "DFE_STATUS, DFE_XML) values (?, ?, ?, ?, 65, ?, 1, ?, ?, ?)"),
            {id, ecf, QString::fromLatin1(cancelado), kEmissao, numero,
             chave.isEmpty() ? Chave(65, numero, 1) : chave, status, Nota(65, numero, 1).toUtf8()});
    }
    void Entrada(int id) {
        c_->ExecSQL(
            QStringLiteral("insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_SITUACAO, "
                           "NFE_DTENTRADA, NFE_NUMERO, NFE_SERIE, NFE_CHAVE, NFE_XML) "
                           "values (?, 'F', ?, ?, '1', ?, ?)"),
            {id, kEmissao, 500 + id, Chave(55, 500 + id, 3), Nota(55, 500 + id, 3).toUtf8()});
    }
    static t::Inutilizacao Inut(int ini, const char* dhRecbto, const char* protocolo) {
        t::Inutilizacao i;
        i.ano = QStringLiteral("25");
        i.ini = ini;
        i.fin = ini + 4;
        i.dhRecbto = QString::fromLatin1(dhRecbto);
        i.nProt = QString::fromLatin1(protocolo);
        return i;
    }
    void InutPDV(int id, const t::Inutilizacao& i) {
        Connection p(terminal_->Params());
        p.Open();
        p.ExecSQL(
            QStringLiteral("insert into TB_NFE_INUTILIZACAO (ID, DTHRRECBTO, XML) values "
                           "(?, ?, ?)"),
            {id, QDateTime::fromString(i.dhRecbto, Qt::ISODate).toLocalTime(), t::ProcInut(i)});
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
        estado_.Opcoes.ConectarPDV = true;
    }

    TResultadoExportacao Exportar() {
        TConsultaSEFAZ sefaz(*c_, estado_, log_, TAcessoSEFAZ{});
        TContextoRoteiro contexto{*c_, estado_, log_, sefaz};
        TExportacaoPeriodo exportacao(contexto, ui_,
                                      LeitorPDVsConfigurados(*ini_, terminal_->Params(), log_));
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
    NFe(100, 2, "E");  // authorised note 100 of series 2
    NFe(100, 1, "C");  // cancelled note 100 of series 1
    Cancelamento(100, 1);
    NFe(101, 1, "E", 65);        // an NFC-e stored among the NF-e: skipped
    Cupom(1, 7, 123, "N", 100);  // sold
    Cupom(2, 7, 124, "S", 101);  // cancelled, with its stored event
    Cupom(3, 7, 125, "S", 301);  // denied whatever CUF_CANCELADO
    Cupom(4, 7, 126, "N", 301);
    GravarEventoXML(Chave(65, 124, 1), t::ProcEvento(t::Evento(Chave(65, 124, 1), 1)), 0);
    Entrada(1);
    InutPDV(1, Inut(10, "2025-03-31T23:59:00-03:00", "135250000000701"));
    InutPDV(2, Inut(30, "2025-04-01T00:00:30-03:00", "135250000000702"));
    TerminaisNoINI();
    int leituras = 0;
    LeitorPDVsConfigurados(*ini_, terminal_->Params(),
                           log_)([&leituras](Connection&) { ++leituras; });
    EXPECT_EQ(leituras, 1) << "two sections naming one terminal read it once";

    bool denegadasNaPasta = false;
    tela_.AoExibirStatus = [&](int, const QString& texto) {
        if (texto == QStringLiteral("Copiando arquivo de backup para o local escolhido.")) {
            const QStringList raizes =
                QDir(temporaria()).entryList({QStringLiteral("MRL_DIR_*")}, QDir::Dirs);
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
    EXPECT_EQ(ui_.NomesOferecidos,
              QStringList{t::kCNPJ + QStringLiteral("_XML_20250301_20250331")});
    EXPECT_EQ(ui_.Botoes, (QList<bool>{false, true}));
    EXPECT_TRUE(r.Publicado);
    EXPECT_EQ(r.NFe, 1);
    EXPECT_EQ(r.NFCe, 4);
    EXPECT_EQ(r.Entradas, 1);
    EXPECT_EQ(estado_.BaseXMLGerados, 6);
    EXPECT_TRUE(denegadasNaPasta);

    const QString k55 = Chave(55, 100, 2), kc = Chave(55, 100, 1), ke = Chave(55, 501, 3);
    const QString v = Chave(65, 123, 1), c = Chave(65, 124, 1), d = Chave(65, 125, 1);
    const QStringList esperadas{
        QStringLiteral("NFCE/ECF007_NFCE000123_SERIE01_") + v + QStringLiteral("-procNFCe.xml"),
        QStringLiteral("NFCE_CANCELADAS/#CANCELADA#_ECF007_NFCE000124_SERIE01_") + c +
            QStringLiteral("-procNFCe.xml"),
        QStringLiteral("NFCE_CANCELADAS/") + c + QStringLiteral("-evento-1.xml"),
        QStringLiteral("NFCE_DENEGADAS/") + d + QStringLiteral("-procNFCe.xml"),
        QStringLiteral("NFCE_DENEGADAS/") + Chave(65, 126, 1) + QStringLiteral("-procNFCe.xml"),
        QStringLiteral("NFCE_INUTILIZACOES/") + t::kCNPJ +
            QStringLiteral("-2025-1-10-14-procInutNFe.xml"),
        QStringLiteral("NFE_CANCELADAS/") + kc + QStringLiteral("-procNFe-Cancelamento.xml"),
        QStringLiteral("NFE_CANCELADAS/") + kc + QStringLiteral("-procNFe.xml"),
        QStringLiteral("NFEntrada/") + ke + QStringLiteral("-procNFe.xml"),
        QStringLiteral("NFS/") + k55 + QStringLiteral("-procNFe.xml"),
    };
    const auto entradas = EntradasZip(ui_.Resposta);
    QStringList nomes = entradas.keys();
    nomes.sort();
    QStringList ordenadas = esperadas;
    ordenadas.sort();
    EXPECT_EQ(nomes, ordenadas);
    for (auto it = entradas.cbegin(); it != entradas.cend(); ++it) {
        const QString xml = QString::fromUtf8(it.value());
        QString msg;
        if (it.key().contains(QLatin1String("procInutNFe"))) {
            EXPECT_EQ(t::ErroSchema(xml, "NFe-PL010b/procInutNFe_v4.00.xsd"), QString());
            EXPECT_TRUE(xml.contains(QLatin1String("<ProcInutNFe")));
            EXPECT_TRUE(t::AssinaturaConfere(xml, "infInut", msg)) << msg.toStdString();
        } else if (it.key().contains(QLatin1String("evento")) ||
                   it.key().contains(QLatin1String("Cancelamento"))) {
            EXPECT_EQ(t::ErroSchema(xml, "NFe-PL010b/procEventoCancNFe_v1.00.xsd"), QString());
            EXPECT_TRUE(xml.contains(QLatin1String("<procEventoNFe")));
            EXPECT_TRUE(t::AssinaturaConfere(xml, "infEvento", msg)) << msg.toStdString();
        } else {
            EXPECT_EQ(t::ErroSchema(xml, "NFe-PL010b/procNFe_v4.00.xsd"), QString())
                << it.key().toStdString();
            EXPECT_TRUE(xml.contains(QLatin1String("<nfeProc")));
            EXPECT_TRUE(t::AssinaturaConfere(xml, "infNFe", msg)) << msg.toStdString();
        }
    }
    // The NF-e 100 of series 2 is no cancelled note.
    EXPECT_FALSE(nomes.join(QLatin1Char(' ')).contains(QStringLiteral("NFE_CANCELADAS/") + k55));

    // PDFs beside the ZIP, only for the tables with rows, upper-case extension.
    QStringList pdfs = QDir(destino()).entryList({QStringLiteral("*.PDF")}, QDir::Files);
    pdfs.sort();
    EXPECT_EQ(pdfs, (QStringList{QStringLiteral("Modelo 55 - Notas Canceladas.PDF"),
                                 QStringLiteral("Modelo 55 - Notas Emitidas.PDF"),
                                 QStringLiteral("Modelo 65 - Notas Canceladas.PDF"),
                                 QStringLiteral("Modelo 65 - Notas Emitidas.PDF"),
                                 QStringLiteral("Modelo 65 - Notas Inutilizadas.PDF"),
                                 QStringLiteral("Modelo 65 - Resumo Pagamentos Diario.PDF"),
                                 QStringLiteral("Modelo 65 - Resumo Pagamentos.PDF")}));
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
    std::function<void(ExportacaoPeriodo&)> preparar;
    const char* erroRoteiro;  // raised before the run proper (the road's box)
    const char* erroBox;      // the run's box (prefix)
    const char* linhaMemo;    // a line the screen log must hold
    bool dialogo;             // the file dialog was offered
};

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

const QString kPrefixoErro =
    QStringLiteral("Erro|Ocorreu o seguinte erro ao efetuar a geração dos arquivos:\n");

const CasoFim kCasosFim[] = {
    {"so inutilizacoes e eventos",
     [](ExportacaoPeriodo& f) {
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
         auto& x = static_cast<ExportacaoPeriodoFins&>(f);
         x.CupomP(1, 1, 1, "N", 100);
         x.UI().Resposta.clear();
     },
     nullptr, nullptr, nullptr, true},
    {"dois eventos CANC",
     [](ExportacaoPeriodo& f) {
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
    QString erroRoteiro;
    TResultadoExportacao r;
    try {
        r = Exportar();
    } catch (const EExportadorXML& e) {
        erroRoteiro = e.Mensagem();
    }
    EXPECT_EQ(erroRoteiro, caso.erroRoteiro ? QString::fromUtf8(caso.erroRoteiro) : QString());
    if (caso.erroBox) {
        ASSERT_EQ(ui_.Erros.size(), 1) << Memo().toStdString();
        EXPECT_TRUE(
            ui_.Erros.constFirst().startsWith(kPrefixoErro + QString::fromUtf8(caso.erroBox)))
            << ui_.Erros.constFirst().toStdString();
        EXPECT_TRUE(Memo().contains(QStringLiteral("Exportacao nao concluida: ") +
                                    QString::fromUtf8(caso.erroBox)));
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
    for (const QString& nome :
         QDir(temporaria()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        EXPECT_TRUE(nome.startsWith(QLatin1String("MRL_DIR_"))) << nome.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(pasta_.filePath(QStringLiteral("fora"))));
}

INSTANTIATE_TEST_SUITE_P(Casos, ExportacaoPeriodoFins,
                         ::testing::Range(0, int(std::size(kCasosFim))));

TEST_F(ExportacaoPeriodo, UmaInstalacaoEmHomologacaoExportaSeusEventos) {
    Cupom(1, 1, 1, "S", 101);
    const QString chave = Chave(65, 1, 1);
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
        QFile antigo(ui_.Resposta);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("arquivo anterior");
    }
    // A file of the tree changed after the ZIP was checked: the publishing's own check fails.
    tela_.AoExibirStatus = [&](int painel, const QString& texto) {
        if (painel == 1 &&
            texto == QStringLiteral("Copiando arquivo de backup para o local escolhido.")) {
            QDirIterator it(temporaria(), {QStringLiteral("*.xml")}, QDir::Files,
                            QDirIterator::Subdirectories);
            ASSERT_TRUE(it.hasNext());
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::Append));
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
    EXPECT_EQ(antigo.readAll(), QByteArray("arquivo anterior"));
    // The run's folder stays for the operator to look at; the PDFs written stay too.
    EXPECT_TRUE(QFileInfo::exists(r.PastaTemporaria));
    EXPECT_TRUE(QFileInfo::exists(destino() + QStringLiteral("/Modelo 65 - Notas Emitidas.PDF")));
    EXPECT_EQ(ui_.Informacoes, QStringList());
}

}  // namespace
