/*
 * Runs the folder search against a test database, a fake SEFAZ and a temporary folder tree. A test
 * scripts the SEFAZ answer for a key, inserts the row, writes the candidate file and calls Erro(),
 * which runs the search and hands back the text of the exception that ended it. It then compares
 * the stored XML, the screen log kept by Tela and the marked lines of the execution log. The
 * database and the fake live for the whole suite, while rows, period, options and tree are set
 * again by SetUp, which some tests also call themselves to start over.
 */
#include "tools/xmlexport/recovery/store/busca_arquivos.h"

#include "dfe/config/core/ini_segredo.h"
#include "platform/base/format_settings.h"
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/consistency/store/protocolos.h"
#include "tools/xmlexport/road/core/estado_execucao.h"
#include "tools/xmlexport/road/core/log_tela.h"
#include "tools/xmlexport/road/store/consulta_sefaz.h"
#include "tools/xmlexport/testing/sefaz_fake.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace tools::xmlexport;
namespace t = tools::xmlexport::teste;
using platform::db::Connection;

// Keeps the log lines in memo, where the tests read them; the other screen calls do nothing.
struct Tela : ITelaRoteiro {
    QStringList memo;
    void LimparLog() override { memo.clear(); }
    void AcrescentarLog(const QString& l) override { memo << l; }
    void ExibirStatus(int, const QString&) override {}
    void ExibirBarraProgresso(int, int) override {}
    void ExibirChave(const QString&) override {}
    void ExibirArquivo(const QString&) override {}
    void HabilitarProcessar(bool) override {}
    void OcultarDivergencias() override {}
    void Repintar() override {}
};

// A key of note 1, series 1. Only cNF varies, so two rows can have different keys and still share
// number and series.
QString Chave(int cNF) {
    return t::ChaveNFCe(1, 1, cNF);
}

// The template note under another key. The key is replaced wherever it stands, then the fields
// that repeat parts of it are set: cNF from its digits 36 to 43 and cDV from digit 44. Signing
// comes last because the signature covers these values. nNF is left as in the template, so a key
// of another number needs that field changed as well.
QString Assinada(const QString& chave) {
    QString xml = t::NFCe(1);
    xml.replace(t::ChaveNFCe(), chave);
    xml = SubstituirCampoXML(xml, QStringLiteral("cNF"), chave.mid(35, 8));
    xml = SubstituirCampoXML(xml, QStringLiteral("cDV"), chave.mid(43, 1));
    return t::Assinar(xml, "NFe", "infNFe");
}

// The signed note together with its protocol, status 100 and number 135250000000099. A test that
// wants the file confirmed must give the fake this same protocol number.
QByteArray Autorizado(const QString& chave) {
    return t::NFCeProc(Assinada(chave),
                       t::ProtNFe(chave, 100, 2, QStringLiteral("135250000000099")))
        .toUtf8();
}

// Creates the missing folders of the path first. A failed ASSERT_TRUE leaves only this helper: the
// test is marked failed but goes on. The file is closed on return, so its bytes are on disk before
// the search reads it.
void Gravar(const QString& caminho, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class BuscaArquivos : public ::testing::Test {
protected:
    // The settings row names the fake's certificate by serial number and holds its password
    // encrypted with the test key. The table is emptied first, so this is its only row.
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        fake_ = new t::SefazFake();
        Connection c(banco_->Params());
        c.Open();
        c.ExecSQL(QStringLiteral("delete from TB_NFELETRONICA_CFG"));
        c.ExecSQL(QStringLiteral("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, "
                                 "CERTIFICADO_NUMERO, CERTIFICADO_SENHA, WS_TIPO_AMBIENTE, "
                                 "WS_UF_DESTINO) values (1, ?, ?, 'H', 'SP')"),
                  {t::SefazFake::NumeroSerie(),
                   dfe::CifrarSegredoINI(t::kSenhaCertificadoTeste, t::kChaveSenhasTeste)});
    }
    static void TearDownTestSuite() {
        delete fake_;
        delete banco_;
    }
    // Must stay repeatable, as tests call it again in their middle: the connection is replaced,
    // the rows are deleted and the search gets a new tree. The memo of tela_ is not cleared here.
    void SetUp() override {
        platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
        // Log and data go below the temporary folder. Both variables are set before the new
        // execution log is started, and TearDown unsets them so that they do not reach later tests
        // of the process.
        qputenv("MRL_EXPORTADOR_LOG", pasta_.filePath(QStringLiteral("log")).toUtf8());
        qputenv("MRL_EXPORTADOR_DADOS", pasta_.filePath(QStringLiteral("dados")).toUtf8());
        NovaExecucaoLog(QStringLiteral("teste"));
        c_ = std::make_unique<Connection>(banco_->Params());
        c_->Open();
        c_->ExecSQL(QStringLiteral("delete from TBCUPOMFISCAL"));
        estado_.CNPJ = t::kCNPJ;
        // Linha dates its rows 15 January 2025, inside this period; a row dated outside it would
        // not belong to the search.
        estado_.Opcoes.DataInicial = QDate(2025, 1, 1);
        estado_.Opcoes.DataFinal = QDate(2025, 1, 31);
        estado_.Opcoes.ConsultarSemProtocolo = true;
        estado_.Opcoes.BuscaArquivos = true;
        // A tree of its own for every set-up (the tables' loops set up again).
        raiz_ = pasta_.filePath(QStringLiteral("xml%1").arg(++arvores_));
        QDir().mkpath(raiz_);
    }
    // The log is closed here, before the members are destroyed, since pasta_ removes its folder
    // with the log in it.
    void TearDown() override {
        c_.reset();
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
        qunsetenv("MRL_EXPORTADOR_DADOS");
    }
    // One active NFC-e row of series 1 with a single item of quantity 1. The item's total column
    // stays 10 whatever the unit price is, so the cases of the total check differ by unitario
    // alone; the default agrees with the 10.00 of the template note.
    void Linha(qint64 id, const QString& chave, const QByteArray& xml, int numero = 1,
               const char* unitario = "10") {
        c_->ExecSQL(QStringLiteral("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, "
                                   "CUF_CANCELADO, DFE_MODELO, DFE_CHAVE, DFE_NUMERO, DFE_SERIE, "
                                   "DFE_XML) values (?, ?, 'N', 65, ?, ?, 1, ?)"),
                    {id, QDateTime(QDate(2025, 1, 15), QTime(10, 0)), chave, numero, xml});
        c_->ExecSQL(QStringLiteral("insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, "
                                   "CFI_IDPRODUTO, CFI_QUANTIDADE, CFI_VLRUNITARIO, "
                                   "CFI_VLRDESCONTO, CFI_VLRTOTAL, CFI_CANCELADO) values (?, 1, "
                                   "1, 1, ?, 0, 10, 'N')"),
                    {id, QString::fromLatin1(unitario)});
    }
    // Builds the screen log and the SEFAZ query anew for each run, while estado_ and the memo
    // carry over within a test. An empty result means that the search came to its end; otherwise
    // it is the message of the exception that stopped it.
    QString Erro() {
        TLogTela log(tela_);
        TConsultaSEFAZ sefaz(*c_, estado_, log, fake_->Acesso());
        TContextoRoteiro contexto{*c_, estado_, log, sefaz};
        try {
            BuscarXMLemArquivos(contexto, raiz_);
        } catch (const std::exception& e) {
            return MensagemDe(e);
        }
        return {};
    }
    QByteArray Xml(qint64 id = 1) {
        return c_
            ->ExecScalar(QStringLiteral("select DFE_XML from TBCUPOMFISCAL where "
                                        "CUF_IDCPFISCAL = ?"),
                         {id})
            .toByteArray();
    }
    QString Memo() const { return tela_.memo.join(QLatin1Char('\n')); }
    // The texts that follow "[marcador] " in the execution log, in file order. The brackets are
    // part of the search, so a marker that is only the start of a longer one does not match. The
    // log is closed before it is read, so that what was written is in the file; a log that cannot
    // be opened gives an empty list.
    QStringList Linhas(const char* marcador) const {
        FecharLog();
        QFile f(ArquivoLog());
        QStringList r;
        if (f.open(QIODevice::ReadOnly)) {
            const QString m =
                QStringLiteral("[") + QString::fromLatin1(marcador) + QStringLiteral("] ");
            for (const QString& l : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"))) {
                if (const qsizetype p = l.indexOf(m); p >= 0) {
                    r << l.mid(p + m.size());
                }
            }
        }
        return r;
    }

    static testsupport::BancoTeste* banco_;
    static t::SefazFake* fake_;
    QTemporaryDir pasta_;
    QString raiz_;
    // Numbers the trees xml1, xml2 and so on, so that files of an earlier set-up are not found by
    // a later one.
    int arvores_ = 0;
    std::unique_ptr<Connection> c_;
    TEstadoExecucao estado_;
    Tela tela_;
};
testsupport::BancoTeste* BuscaArquivos::banco_ = nullptr;
t::SefazFake* BuscaArquivos::fake_ = nullptr;

// Row 1 has a signed note without protocol and its authorised file in a subfolder; row 2 already
// holds its protocol. One file is counted and one correction confirmed, so row 2 adds nothing to
// either.
TEST_F(BuscaArquivos, AWrittenRowIsCountedAndAProtocolledRowIsSilent) {
    const QString k = Chave(50000001), com = Chave(50000002);
    fake_->Responder(
        k, t::RetConsSit(100, k, t::ProtNFe(k, 100, 2, QStringLiteral("135250000000099")), {}, 2));
    Linha(1, k, Assinada(k).toUtf8());
    Linha(2, com, Autorizado(com));
    const QByteArray arquivo = Autorizado(k);
    // Checks the test's own file against the schema, so that a later failure is not put down to a
    // malformed note.
    ASSERT_EQ(t::ErroSchema(QString::fromUtf8(arquivo), "NFe-PL010b/procNFe_v4.00.xsd"), QString());
    Gravar(raiz_ + QStringLiteral("/sub/") + k + QStringLiteral("-nfe.xml"), arquivo);
    EXPECT_EQ(Erro(), QString());
    // The row receives the file byte for byte, not a rewritten XML.
    EXPECT_EQ(Xml(1), arquivo);
    EXPECT_EQ(tela_.memo.mid(tela_.memo.size() - 4),
              (QStringList{QString(), QStringLiteral("Arquivos localizados: 1"), QString(),
                           QStringLiteral("Processo de busca finalizada.")}));
    // This line introduces the details of a row, so its absence shows that neither row had any.
    EXPECT_FALSE(Memo().contains(QStringLiteral("Processando - NFCE")));
    EXPECT_EQ(Linhas("BUSCA_ARQUIVO").size(), 2);
    ASSERT_EQ(Linhas("ALTERACAO_CONFIRMADA").size(), 1);
    EXPECT_TRUE(
        Linhas("ALTERACAO_CONFIRMADA").first().contains(QStringLiteral("IMPORTAR_XML_ARQUIVO")));
}

TEST_F(BuscaArquivos, TheTotalCheckComparesWholeReals) {
    struct Caso {
        const char* unitario;
        bool passa;
    };
    // The file's vNF is 10.00.
    const Caso casos[] = {
        {"10.00", true}, {"9.01", true}, {"10.99", true}, {"11.00", false}, {"8.00", false}};
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.unitario);
        SetUp();
        // A new key for each case, since the fake outlives the set-ups and may still hold the
        // answers given for earlier keys.
        const QString k = Chave(51000000 + ++n);
        fake_->Responder(
            k,
            t::RetConsSit(100, k, t::ProtNFe(k, 100, 2, QStringLiteral("135250000000099")), {}, 2));
        Linha(1, k, Assinada(k).toUtf8(), 1, c.unitario);
        Gravar(raiz_ + QStringLiteral("/") + k + QStringLiteral(".xml"), Autorizado(k));
        // SetUp leaves the memo as it is; without this, a passing case placed after a refused one
        // would still find the refusal text.
        tela_.memo.clear();
        EXPECT_EQ(Erro(), QString());
        EXPECT_EQ(Xml(1) == Autorizado(k), c.passa);
        EXPECT_EQ(Memo().contains(QStringLiteral("\" registro não será atualizado")), !c.passa);
    }
}

// Files are created out of order on purpose. Folder a comes before b, and inside a the name
// curto1.xml comes before the subfolders y and z, which gives the expected list.
TEST_F(BuscaArquivos, TheIndexWalksDepthFirstInNameOrderAndSkipsLinks) {
    Gravar(raiz_ + QStringLiteral("/b/000000001-001.xml"), "x");
    Gravar(raiz_ + QStringLiteral("/a/z/nota-12345678901234567890123-001-proc.xml"), "x");
    Gravar(raiz_ + QStringLiteral("/a/y/35250111222333000181650010000000011123456780.xml"), "x");
    Gravar(raiz_ + QStringLiteral("/a/curto1.xml"), "x");
    // A link from the tree back to its own root: if it were followed, the walk would enter the
    // same folders again.
    QFile::link(raiz_, raiz_ + QStringLiteral("/a/laco"));
    const TIndiceArquivos indice(raiz_);
    QStringList nomes;
    for (const auto& a : indice.Arquivos()) {
        nomes << a.Nome;
    }
    EXPECT_EQ(nomes,
              (QStringList{"curto1.xml", "35250111222333000181650010000000011123456780.xml",
                           "nota-12345678901234567890123-001-proc.xml", "000000001-001.xml"}));
    // Number 1 of series 1: the key's file (its digits carry series 001), not the "-proc" one
    // nor the short names.
    EXPECT_TRUE(
        ProcurarArquivoPorNumero(indice, QStringLiteral("1"), 1)
            .endsWith(QStringLiteral("/a/y/35250111222333000181650010000000011123456780.xml")));
    // The search by key compares all the digits of the name, here the 23 of the first group
    // followed by 001, and does not pass over "-proc" names as the search by number does.
    EXPECT_TRUE(ProcurarArquivoPorChave(indice, QStringLiteral("12345678901234567890123001"))
                    .endsWith(QStringLiteral("-proc.xml")));
    EXPECT_EQ(ProcurarArquivoPorChave(indice, QStringLiteral("999")), QString());
    EXPECT_TRUE(TIndiceArquivos(QString()).Arquivos().empty());
}

// Two outcomes in one test: a file that cannot be loaded is reported in the memo and the search
// finishes normally, while a protocol that SEFAZ does not confirm ends it with an exception.
TEST_F(BuscaArquivos, UnreadableFilesAreDetailsAndSefazRefusalEndsTheSearch) {
    const QString grande = Chave(52000001), recusada = Chave(52000002);
    Linha(1, grande, Assinada(grande).toUtf8());
    // Ten bytes over the size limit, and only blanks, so there is no note in it to load.
    QByteArray enorme(kTamanhoMaximoXML + 10, ' ');
    Gravar(raiz_ + QStringLiteral("/") + grande + QStringLiteral(".xml"), enorme);
    EXPECT_EQ(Erro(), QString());
    EXPECT_TRUE(
        Memo().contains(QStringLiteral("arquivo XML assinado não pode ser carregado: ") + grande));
    EXPECT_TRUE(Memo().contains(QStringLiteral("Processando - NFCE: 000000001 Série: 001 Chave: ") +
                                grande));

    // Starts over with empty rows and a new tree, which lets id 1 be inserted again and keeps the
    // oversized file out of the second search.
    SetUp();
    // SEFAZ knows the key with status 100 but under protocol 1, whereas the file carries
    // 135250000000099. The disagreement alone is enough for the refusal.
    fake_->Responder(
        recusada,
        t::RetConsSit(100, recusada, t::ProtNFe(recusada, 100, 2, QStringLiteral("1")), {}, 2));
    Linha(1, recusada, Assinada(recusada).toUtf8());
    Gravar(raiz_ + QStringLiteral("/") + recusada + QStringLiteral(".xml"), Autorizado(recusada));
    EXPECT_EQ(Erro(), QStringLiteral(
                          "SEFAZ nao confirmou XML encontrado em arquivo; registro preservado."));
    EXPECT_EQ(Xml(1), Assinada(recusada).toUtf8());
}

// The search by number takes the first file whose name holds the number and the series:
// another note's key holding "1" comes first, so the row gets the mismatch detail and stays
// as it was even though its own file lies further on.
TEST_F(BuscaArquivos, TheNumberInsideAnotherNotesKeyStopsAtThatFile) {
    const QString k = Chave(53000001);
    // Note 2 of series 1: its key contains the digit 1 and carries 001 at positions 23 to 25, so
    // it satisfies the search for number 1.
    const QString outra = t::ChaveNFCe(2, 1, 53000002);
    fake_->Responder(
        k, t::RetConsSit(100, k, t::ProtNFe(k, 100, 2, QStringLiteral("135250000000099")), {}, 2));
    Linha(1, k, Assinada(k).toUtf8());
    QString segunda = Assinada(outra);
    // Assinada leaves the template's nNF, so the number is set to 2 to agree with the key. The
    // change alters signed content, hence the new signature.
    segunda = t::Assinar(SubstituirCampoXML(segunda, QStringLiteral("nNF"), QStringLiteral("2")),
                         "NFe", "infNFe");
    Gravar(raiz_ + QStringLiteral("/a/") + outra + QStringLiteral(".xml"),
           t::NFCeProc(segunda, t::ProtNFe(outra, 100, 2, QStringLiteral("135250000000098")))
               .toUtf8());
    Gravar(raiz_ + QStringLiteral("/b/") + k + QStringLiteral(".xml"), Autorizado(k));
    EXPECT_EQ(Erro(), QString());
    EXPECT_EQ(Xml(1), Assinada(k).toUtf8());
    EXPECT_TRUE(Memo().contains(
        QStringLiteral("XML carregado não possui mesmo numero, serie e cnpj da empresa: ") + k))
        << Memo().toStdString();
    EXPECT_TRUE(Memo().contains(QStringLiteral("Numero XML: 2, Numero BD: 1")));
    EXPECT_TRUE(Memo().contains(QStringLiteral("/a/") + outra + QStringLiteral(".xml")));
    // A file that was found but does not belong to the row is not counted as located.
    EXPECT_TRUE(Memo().contains(QStringLiteral("Arquivos localizados: 0")));
}

// A row changed by someone else between the read and the write is refused: the other
// change stays, nothing is written or confirmed, and the search ends with the reason.
TEST_F(BuscaArquivos, ARowChangedMeanwhileIsRefusedWithNothingWritten) {
    const QString k = Chave(54000001);
    fake_->Responder(
        k, t::RetConsSit(100, k, t::ProtNFe(k, 100, 2, QStringLiteral("135250000000099")), {}, 2));
    Linha(1, k, Assinada(k).toUtf8());
    Gravar(raiz_ + QStringLiteral("/") + k + QStringLiteral(".xml"), Autorizado(k));
    const QByteArray outro = "<NFe>alterada por outro terminal</NFe>";
    // The fake calls this when it is consulted, which is after the search has read the row and
    // before it writes. The change goes through a connection of its own, as another terminal's
    // would.
    fake_->AoConsultar([&](const QString&) {
        Connection c(banco_->Params());
        c.Open();
        c.ExecSQL(QStringLiteral("update TBCUPOMFISCAL set DFE_XML = ? where CUF_IDCPFISCAL = 1"),
                  {outro});
    });
    const QString erro = Erro();
    // The fake is shared by the suite and the callback refers to locals of this test, so it is
    // removed before anything else can consult the fake.
    fake_->AoConsultar({});
    EXPECT_TRUE(
        erro.contains(QStringLiteral("Atualizacao fiscal deve afetar exatamente um registro.")))
        << erro.toStdString();
    EXPECT_EQ(Xml(1), outro);
    EXPECT_TRUE(Linhas("ALTERACAO_CONFIRMADA").isEmpty());
    // The protocol column must stay null too, so that the row is not left with a protocol beside
    // someone else's XML.
    EXPECT_EQ(c_->ExecScalar(QStringLiteral("select count(*) from TBCUPOMFISCAL where "
                                            "DFE_PROTOCOLO is not null"))
                  .toInt(),
              0);
}

}  // namespace
