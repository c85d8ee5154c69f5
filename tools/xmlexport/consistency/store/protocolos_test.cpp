/*
 * Tests the protocol pass against a test database and a fake SEFAZ that the whole suite shares. A
 * test registers the fake's answers, inserts rows with Cupom and runs VerificarProtocolos through
 * Passar. It then checks four traces of the run: the keys queried, the columns and XML stored, the
 * text shown on the screen and the marked lines of the log file. Answers must be registered before
 * Passar, and the log is read only after it. The last test exercises SubstituirCampoXML alone,
 * without a database.
 */
#include "tools/xmlexport/consistency/store/protocolos.h"

#include "dfe/config/core/ini_segredo.h"
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/road/core/estado_execucao.h"
#include "tools/xmlexport/road/core/log_tela.h"
#include "tools/xmlexport/road/store/consulta_sefaz.h"
#include "tools/xmlexport/testing/sefaz_fake.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace tools::xmlexport;
namespace t = tools::xmlexport::teste;
using platform::db::Connection;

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

// A key of note 1 of series 1 with another emission type or numeric code.
QString Chave(int cNF, int tpEmis = 1) {
    // The argument order changes here: note number, emission type, numeric code. Keys built this
    // way differ only from position 34 on (emission type, code, check digit), so their first 34
    // characters agree and one may stand for another under ChaveAlternativaAceita.
    return t::ChaveNFCe(1, tpEmis, cNF);
}

// The example NFC-e under the key, signed.
QString NFCeAssinada(const QString& chave) {
    QString xml = t::NFCe(1);
    // The key is replaced wherever it occurs, but the fields that repeat parts of it have to
    // follow one by one. Counting from 0, tpEmis is character 34 of the key, cNF characters 35 to
    // 42 and cDV character 43.
    xml.replace(t::ChaveNFCe(), chave);
    xml = SubstituirCampoXML(xml, QStringLiteral("cNF"), chave.mid(35, 8));
    xml = SubstituirCampoXML(xml, QStringLiteral("cDV"), chave.mid(43, 1));
    xml = SubstituirCampoXML(xml, QStringLiteral("tpEmis"), chave.mid(34, 1));
    // Signing comes last because the signature covers infNFe; a field changed afterwards would
    // invalidate it.
    return t::Assinar(xml, "NFe", "infNFe");
}

// SEFAZ's answer to a key query. Only status 100 carries a protocol, under the given number; other
// statuses go out with none.
QString Resposta(int cStat, const QString& chave, const QString& motivo = {},
                 const QString& protocolo = QStringLiteral("135250000000077")) {
    QString r = t::RetConsSit(
        cStat, chave, cStat == 100 ? t::ProtNFe(chave, 100, 2, protocolo) : QString(), {}, 2);
    // The replacement looks for the exact default text, for example "Situacao 539", and leaves the
    // answer as it is when that text does not occur. The given reason matters because the pass
    // reads the alternative key or numeric code out of it.
    if (!motivo.isEmpty()) {
        r.replace(QStringLiteral("<xMotivo>Situacao %1</xMotivo>").arg(cStat),
                  QStringLiteral("<xMotivo>") + motivo + QStringLiteral("</xMotivo>"));
    }
    return r;
}

// Database and fake live for the whole suite, while connection, folder, state and screen are new
// for each test. Because the fake outlives a test, the tests use numeric codes of their own, so
// that an answer registered in one does not serve a key of another.
class Protocolos : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        fake_ = new t::SefazFake();
        Connection c(banco_->Params());
        c.Open();
        // Leaves exactly one configuration row, pointing at the fake's certificate, with its
        // password stored enciphered.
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
    void SetUp() override {
        // The folders are set before NovaExecucaoLog starts the log, so that log and data go to
        // this test's temporary folder.
        qputenv("MRL_EXPORTADOR_LOG", pasta_.filePath(QStringLiteral("log")).toUtf8());
        qputenv("MRL_EXPORTADOR_DADOS", pasta_.filePath(QStringLiteral("dados")).toUtf8());
        NovaExecucaoLog(QStringLiteral("teste"));
        conexao_ = std::make_unique<Connection>(banco_->Params());
        conexao_->Open();
        // Rows of an earlier test would otherwise enter the counts that Passar returns.
        conexao_->ExecSQL(QStringLiteral("delete from TBCUPOMFISCAL"));
        estado_.CNPJ = t::kCNPJ;
        // The period has to contain 15/01/2025, the emission date that Cupom gives to its rows.
        // Querying SEFAZ is switched on by default, and the listing test turns it off.
        estado_.Opcoes.DataInicial = QDate(2025, 1, 1);
        estado_.Opcoes.DataFinal = QDate(2025, 1, 31);
        estado_.Opcoes.ConsultarSemProtocolo = true;
    }
    void TearDown() override {
        conexao_.reset();
        // The log is closed before pasta_ is destroyed, since an open file can keep the temporary
        // folder from being removed on Windows.
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
        qunsetenv("MRL_EXPORTADOR_DADOS");
    }
    // Inserts note 1 of series 1 with one item and one payment of 10, so that deletions and
    // duplicate comparisons have dependents to work on. Key and XML are given separately: they may
    // disagree, and a null QVariant stores a null XML.
    void Cupom(qint64 id, const QString& chave, const QVariant& xml) {
        conexao_->ExecSQL(
            QStringLiteral("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, "
                           "CUF_CANCELADO, CUF_ECF, DFE_MODELO, DFE_CHAVE, DFE_NUMERO, DFE_SERIE, "
                           "DFE_XML) values (?, ?, 'N', 1, 65, ?, 1, 1, ?)"),
            {id, QDateTime(QDate(2025, 1, 15), QTime(10, 0)), chave, xml});
        conexao_->ExecSQL(QStringLiteral("insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, "
                                         "CFI_IDITEM, CFI_IDPRODUTO) values (?, 1, 101)"),
                          {id});
        conexao_->ExecSQL(QStringLiteral("insert into TBCUPOMFISCALFINALIZADORA (CFF_IDCPFISCAL, "
                                         "CFF_ITEM, CFF_IDFINALIZADORA, CFF_VALOR) values (?, 1, "
                                         "1, 10)"),
                          {id});
    }
    // Runs the pass once and returns its count of pendencies.
    int Passar() {
        TLogTela log(tela_);
        TConsultaSEFAZ sefaz(*conexao_, estado_, log, fake_->Acesso());
        TContextoRoteiro contexto{*conexao_, estado_, log, sefaz};
        // Remembers how many queries the shared fake had already received. If it had 5, Pedidos
        // returns the list from index 5 on, which is this pass alone.
        pedidos_ = int(fake_->Consultadas().size());
        return VerificarProtocolos(contexto);
    }
    QStringList Pedidos() const { return fake_->Consultadas().mid(pedidos_); }
    // Reads one column as text. Null and empty both compare equal to QString(), so this cannot
    // tell them apart. The column name is pasted into the SQL because identifiers cannot be bound
    // as parameters.
    QString Coluna(const char* coluna, qint64 id = 1) {
        return conexao_
            ->ExecScalar(QStringLiteral("select cast(%1 as varchar(60)) from TBCUPOMFISCAL where "
                                        "CUF_IDCPFISCAL = ?")
                             .arg(QString::fromLatin1(coluna)),
                         {id})
            .toString();
    }
    // The XML is read as bytes, without the cast of Coluna, so that comparisons are exact and a
    // null stays recognisable through isNull().
    QByteArray Xml(qint64 id = 1) {
        return conexao_
            ->ExecScalar(
                QStringLiteral("select DFE_XML from TBCUPOMFISCAL where CUF_IDCPFISCAL = ?"), {id})
            .toByteArray();
    }
    int Contagem(const char* tabela, const char* campo, qint64 id = 1) {
        return conexao_
            ->ExecScalar(QStringLiteral("select count(*) from %1 where %2 = ?")
                             .arg(QString::fromLatin1(tabela), QString::fromLatin1(campo)),
                         {id})
            .toInt();
    }
    // Returns what follows "[marker] " in each log line that has it; "[DECISAO] ID 1; XML" gives
    // "ID 1; XML". The log is closed first so that everything written is in the file. If the file
    // cannot be opened the list is empty.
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
    QString Memo() const { return tela_.memo.join(QStringLiteral("\n")); }

    static testsupport::BancoTeste* banco_;
    static t::SefazFake* fake_;
    QTemporaryDir pasta_;
    std::unique_ptr<Connection> conexao_;
    TEstadoExecucao estado_;
    Tela tela_;
    int pedidos_ = 0;
};
testsupport::BancoTeste* Protocolos::banco_ = nullptr;
t::SefazFake* Protocolos::fake_ = nullptr;

// With the option off, both rows count as pendencies, the one with an XML lacking its protocol and
// the one with a null XML, and the fake receives no query.
TEST_F(Protocolos, WithoutTheOptionRowsAreListedAndNothingIsWritten) {
    estado_.Opcoes.ConsultarSemProtocolo = false;
    Cupom(1, Chave(10000001), NFCeAssinada(Chave(10000001)).toUtf8());
    Cupom(2, Chave(10000002), QVariant());
    const QByteArray antes = Xml(1);
    EXPECT_EQ(Passar(), 2);
    EXPECT_TRUE(Pedidos().isEmpty());
    EXPECT_EQ(Xml(1), antes);
    EXPECT_EQ(Coluna("DFE_PROTOCOLO"), QString());
    EXPECT_TRUE(Memo().contains(QStringLiteral(
        "Consulta SEFAZ desativada: somente verificacao, sem atualizar XML ou protocolo.")));
    EXPECT_TRUE(Memo().contains(QStringLiteral(
        "NFCE: 000001, Série: 001, Emissão: 15/01/2025 10:00, sem protocolo de autorizacao!")));
    EXPECT_TRUE(Memo().contains(QStringLiteral("Registros sem protocolo: 2")));
}

// A protocol inside the XML is enough: the row is not a pendency, and the log records the decision
// to keep it.
TEST_F(Protocolos, AnXmlWithItsProtocolIsNeverQueried) {
    const QString k = Chave(10000003);
    Cupom(1, k, t::NFCeProc(NFCeAssinada(k), t::ProtNFe(k, 100, 2)).toUtf8());
    EXPECT_EQ(Passar(), 0);
    EXPECT_TRUE(Pedidos().isEmpty());
    EXPECT_EQ(Linhas("DECISAO"),
              QStringList{QStringLiteral("ID 1; XML com protocolo 135250000000001; preservado sem "
                                         "nova consulta.")});
}

TEST_F(Protocolos, TheAuthorisedXmlIsCompletedUnderTheValidXmlKey) {
    const QString xmlKey = Chave(10000004);
    QString linhaKey = xmlKey;
    // Spoils only the check digit: a 0 becomes 1 and other digits become 0. The row's key is thus
    // invalid while the XML's key stays valid, so the XML's key alone is queried.
    linhaKey[43] = QLatin1Char(xmlKey[43] == QLatin1Char('0') ? '1' : '0');
    fake_->Responder(xmlKey, Resposta(100, xmlKey));
    const QByteArray armazenado = NFCeAssinada(xmlKey).toUtf8();
    Cupom(1, linhaKey, armazenado);
    EXPECT_EQ(Passar(), 0) << Memo().toStdString();
    EXPECT_EQ(Pedidos(), QStringList{xmlKey});
    EXPECT_EQ(Coluna("DFE_CHAVE"), xmlKey);
    EXPECT_EQ(Coluna("DFE_PROTOCOLO"), QStringLiteral("135250000000077"));
    EXPECT_EQ(Coluna("DFE_STATUS"), QStringLiteral("100"));
    const QString proc = QString::fromUtf8(Xml());
    EXPECT_EQ(t::ErroSchema(proc, "NFe-PL010b/procNFe_v4.00.xsd"), QString());
    EXPECT_TRUE(proc.contains(QStringLiteral("<nfeProc")));
    QString msg;
    // The signature must still verify after the protocol is added, which shows that the signed
    // part was not altered.
    EXPECT_TRUE(t::AssinaturaConfere(proc, "infNFe", msg)) << msg.toStdString();
    // The screen message names the key the row had when read, although the column already holds
    // the corrected one.
    EXPECT_TRUE(Memo().contains(
        QStringLiteral("XML e protocolo gravados, relidos e confirmados no banco: ") + linhaKey));
    EXPECT_EQ(
        Linhas("ALTERACAO_CONFIRMADA"),
        QStringList{QStringLiteral("Acao RECONCILIAR_SEFAZ; ID 1; motivo Chave confirmada: ") +
                    xmlKey});
}

// The row was issued under emission type 9, and SEFAZ's reason quotes the key with type 1. The
// columns take the authorised key, but the stored XML was signed under the old one. Rewriting its
// key breaks that signature, so the XML stays byte for byte as it was and the row still counts as
// 1 pendency.
TEST_F(Protocolos, A539QuotingTheAuthorisedKeyCorrectsTheColumnsAndKeepsTheXmlPending) {
    const QString local = Chave(10000005, 9);
    const QString autorizada = Chave(10000006, 1);
    fake_->Responder(local, Resposta(539, local,
                                     QStringLiteral("Rejeicao: Duplicidade de NF-e com diferenca "
                                                    "na Chave de Acesso [chNFe: ") +
                                         autorizada + QStringLiteral("]")));
    fake_->Responder(autorizada, Resposta(100, autorizada));
    const QByteArray armazenado = NFCeAssinada(local).toUtf8();
    Cupom(1, local, armazenado);
    EXPECT_EQ(Passar(), 1);
    // The authorised key is expected twice in the sequence, after the single query of the local
    // key.
    EXPECT_EQ(Pedidos(), (QStringList{local, autorizada, autorizada}));
    EXPECT_EQ(Coluna("DFE_CHAVE"), autorizada);
    EXPECT_EQ(Coluna("DFE_NUMERO"), QStringLiteral("1"));
    EXPECT_EQ(Coluna("DFE_SERIE"), QStringLiteral("1"));
    EXPECT_EQ(Coluna("DFE_PROTOCOLO"), QStringLiteral("135250000000077"));
    EXPECT_EQ(Xml(), armazenado);
    EXPECT_TRUE(Memo().contains(QStringLiteral("Consultando chave alternativa: ") + local +
                                QStringLiteral(" -> ") + autorizada));
    EXPECT_TRUE(Memo().contains(QStringLiteral("Situacao fiscal confirmada, XML continua "
                                               "pendente: ") +
                                autorizada + QStringLiteral(" - XML sem assinatura valida")))
        << Memo().toStdString();
}

// No answer is registered, and the fake then replies 217. The row's key and the XML's key differ,
// and both are queried before the row is deleted. A deleted row is no pendency, hence 0.
TEST_F(Protocolos, A217ForBothKeysDeletesTheRowWithItsItemsAndPayments) {
    const QString linhaKey = Chave(10000007);
    const QString xmlKey = Chave(10000008);
    Cupom(1, linhaKey, NFCeAssinada(xmlKey).toUtf8());
    EXPECT_EQ(Passar(), 0) << Memo().toStdString();
    EXPECT_EQ(Pedidos(), (QStringList{linhaKey, xmlKey}));
    EXPECT_EQ(Contagem("TBCUPOMFISCAL", "CUF_IDCPFISCAL"), 0);
    EXPECT_EQ(Contagem("TBCUPOMFISCALITEM", "CFI_IDCPFISCAL"), 0);
    EXPECT_EQ(Contagem("TBCUPOMFISCALFINALIZADORA", "CFF_IDCPFISCAL"), 0);
    EXPECT_EQ(Linhas("ALTERACAO_CONFIRMADA"),
              QStringList{QStringLiteral("Acao EXCLUIR_SEFAZ_217; ID 1; motivo Situacao 217")});
    EXPECT_TRUE(Memo().contains(
        QStringLiteral("NFC-e, itens e pagamentos excluidos do banco (SEFAZ 217): ") + linhaKey));
}

// Row 1 is authorised: its protocol column is filled, but with no XML to complete it remains a
// pendency. Row 2 gets 217, yet its deletion is cancelled and the row stays. Together they give 2.
TEST_F(Protocolos, ANullXmlIsUpdatedAsNullAndIsNeverDeleted) {
    const QString autorizada = Chave(10000009);
    const QString desconhecida = Chave(10000010);
    fake_->Responder(autorizada, Resposta(100, autorizada));
    Cupom(1, autorizada, QVariant());
    Cupom(2, desconhecida, QVariant());
    EXPECT_EQ(Passar(), 2);
    EXPECT_EQ(Coluna("DFE_PROTOCOLO", 1), QStringLiteral("135250000000077"));
    // Checks for null rather than empty: the update must not turn a missing XML into an empty one.
    EXPECT_TRUE(Xml(1).isNull());
    EXPECT_EQ(Contagem("TBCUPOMFISCAL", "CUF_IDCPFISCAL", 2), 1);
    EXPECT_TRUE(Memo().contains(QStringLiteral("Falha na consulta/atualizacao: ") + desconhecida +
                                QStringLiteral(" - Registro alterado durante a consulta; exclusao "
                                               "cancelada.")))
        << Memo().toStdString();
}

TEST_F(Protocolos, TheNinthAlternativeKeyStops) {
    QStringList chaves;
    for (int i = 0; i < 10; ++i) {
        chaves << Chave(20000000 + i);
    }
    // Builds a chain in which each key's 539 points to the next: key 0 to key 1, up to key 8 to
    // key 9.
    for (int i = 0; i + 1 < chaves.size(); ++i) {
        fake_->Responder(chaves[i], Resposta(539, chaves[i],
                                             QStringLiteral("Rejeicao: Duplicidade [chNFe: ") +
                                                 chaves[i + 1] + QStringLiteral("]")));
    }
    Cupom(1, chaves[0], NFCeAssinada(chaves[0]).toUtf8());
    EXPECT_EQ(Passar(), 1);
    // Eight keys are queried, the row's own and seven alternatives. The eighth answer offers
    // chaves[8], which is refused by the limit, and the row keeps its original key.
    EXPECT_EQ(Pedidos(), chaves.mid(0, 8));
    EXPECT_EQ(Coluna("DFE_CHAVE"), chaves[0]);
    EXPECT_TRUE(Memo().contains(QStringLiteral("Falha na consulta/atualizacao: ") + chaves[0] +
                                QStringLiteral(" - Limite de chaves alternativas; registro "
                                               "mantido.")));
}

// Unlike the 539, this reason quotes only the numeric code, not a key. The pass has to put
// 12345678 into the row's key and work out the new check digit; the result must equal sefazKey,
// which shares the other fields.
TEST_F(Protocolos, A562IsFollowedByItsNumericCode) {
    const QString linhaKey = Chave(30000001);
    const QString sefazKey = Chave(12345678);
    fake_->Responder(linhaKey, Resposta(562, linhaKey,
                                        QStringLiteral("Rejeicao: Codigo Numerico informado na "
                                                       "Chave de Acesso difere do Codigo Numerico "
                                                       "da NF-e [Codigo Numerico na SEFAZ: "
                                                       "12345678]")));
    fake_->Responder(sefazKey, Resposta(100, sefazKey));
    Cupom(1, linhaKey, NFCeAssinada(linhaKey).toUtf8());
    Passar();
    EXPECT_EQ(Pedidos().mid(0, 2), (QStringList{linhaKey, sefazKey}));
    EXPECT_EQ(Coluna("DFE_CHAVE"), sefazKey);
}

TEST_F(Protocolos, AFailureBeforeTheCommitLeavesTheRowItsItemsPaymentsAndDuplicates) {
    const QString k = Chave(10000011);
    fake_->Responder(k, Resposta(100, k));
    const QByteArray armazenado = NFCeAssinada(k).toUtf8();
    Cupom(1, k, armazenado);
    // A copy of the key already completed, whose payment differs: the duplicate resolution
    // inside the reconciliation refuses after the row was updated.
    const QByteArray completo =
        t::NFCeProc(NFCeAssinada(k), t::ProtNFe(k, 100, 2, QStringLiteral("135250000000077")))
            .toUtf8();
    Cupom(2, k, completo);
    // Row 2 now has a payment of 20 against 10 in row 1, which makes the two copies
    // irreconcilable.
    conexao_->ExecSQL(
        QStringLiteral("update TBCUPOMFISCALFINALIZADORA set CFF_VALOR = 20 where "
                       "CFF_IDCPFISCAL = 2"));
    // Only row 1 counts; row 2 already carries its protocol.
    EXPECT_EQ(Passar(), 1);
    EXPECT_TRUE(Memo().contains(QStringLiteral("Falha na consulta/atualizacao: ") + k +
                                QStringLiteral(" - Pagamentos diferentes entre os registros; nada "
                                               "excluido.")))
        << Memo().toStdString();
    // Row 1 had been updated before the refusal, so finding the old XML and no protocol shows that
    // the whole reconciliation was undone.
    EXPECT_EQ(Xml(1), armazenado);
    EXPECT_EQ(Coluna("DFE_PROTOCOLO", 1), QString());
    EXPECT_EQ(Xml(2), completo);
    for (qint64 id : {1, 2}) {
        EXPECT_EQ(Contagem("TBCUPOMFISCALITEM", "CFI_IDCPFISCAL", id), 1);
        EXPECT_EQ(Contagem("TBCUPOMFISCALFINALIZADORA", "CFF_IDCPFISCAL", id), 1);
    }
    // A change that was undone must not appear in the log as confirmed.
    EXPECT_TRUE(Linhas("ALTERACAO_CONFIRMADA").isEmpty());
}

TEST(SubstituirCampo, OneElementWithAnyPrefixAndAttributes) {
    // The prefix, the attribute and the space inside the closing tag come through unchanged; only
    // the text goes from 1 to 2.
    EXPECT_EQ(SubstituirCampoXML(QStringLiteral("<a><n:cNF x=\"1\">1</n:cNF ></a>"),
                                 QStringLiteral("cNF"), QStringLiteral("2")),
              QStringLiteral("<a><n:cNF x=\"1\">2</n:cNF ></a>"));
    // Two occurrences are refused instead of changing the first or both.
    EXPECT_THROW(SubstituirCampoXML(QStringLiteral("<a><cNF>1</cNF><cNF>2</cNF></a>"),
                                    QStringLiteral("cNF"), QStringLiteral("3")),
                 EExportadorXML);
    // The name must match whole: cNFx does not count as cNF, so there are zero occurrences, which
    // is refused as well.
    EXPECT_THROW(SubstituirCampoXML(QStringLiteral("<a><cNFx>1</cNFx></a>"), QStringLiteral("cNF"),
                                    QStringLiteral("3")),
                 EExportadorXML);
}

}  // namespace
