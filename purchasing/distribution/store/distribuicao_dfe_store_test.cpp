// The received documents and the distribution control on a real database: a page stored with
// its control (the NSU only forward, the moment only on a complete page), the merge rules (an
// archived row stays archived, a summary never erases a stored note, a full note marks a row
// not manifested here as manifested elsewhere), a failing page kept out whole, and the XML
// kept as the document's own bytes and read back by its encoding.
#include "purchasing/distribution/store/distribuicao_dfe_store.h"

#include "purchasing/entries/testing/banco_compras_teste.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QStringEncoder>

namespace purchasing {
namespace {

namespace m = mensagens_distribuicao;

const QString kA = QStringLiteral("35270312345678000195550010000001231123456781");
const QString kB = QStringLiteral(
    "3527031234567800019555001000000124112345678"
    "2");
const QString kC = QStringLiteral(
    "352703123456780001955500100000012511234567"
    "83");

TDocumentoDistribuidoDFe Documento(const QString& chave, int nsu, const char* situacao,
                                   const QString& xml = {}) {
    TDocumentoDistribuidoDFe d;
    d.Chave = chave;
    d.NSU = nsu;
    d.Situacao = QString::fromLatin1(situacao);
    d.Modelo = 55;
    d.Serie = 1;
    d.Numero = chave.mid(25, 9).toInt();
    d.CNPJCPF = QStringLiteral("12345678000195");
    d.InscricaoEstadual = QStringLiteral("111222333444");
    d.RazaoSocial = QString::fromUtf8("DISTRIBUIDORA SÃO JOÃO");
    d.Operacao = QStringLiteral("S");
    d.Emissao = QDateTime(QDate(2027, 3, 1), QTime(10, 30));
    d.Valor = 150.25;
    d.XML = xml;
    return d;
}

class DistribuicaoDFeStoreTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("TZ", "America/Sao_Paulo"); }
    QString Coluna(const char* coluna, const QString& chave) {
        return b.Texto(QStringLiteral("select %1 from TB_DOCDFE where DOCCHAVE = ?")
                           .arg(QLatin1String(coluna)),
                       {chave});
    }
    QByteArray Xml(const QString& chave) {
        return b.Scalar("select DOCXML from TB_DOCDFE where DOCCHAVE = ?", {chave}).toByteArray();
    }
    teste::BancoCompras b{QStringLiteral("DistribuicaoDFeTeste")};
};

TEST_F(DistribuicaoDFeStoreTest, PagesMergeTheDocumentsAndMoveTheControlOnlyForward) {
    // No settings row: the page is refused whole.
    EXPECT_EQ(LerControleDistribuicao(b.Definicao()).UltimoNSU, 0);
    try {
        GravarPaginaDistribuicao({Documento(kA, 5, "A")}, 5, false, b.Definicao());
        ADD_FAILURE() << "stored without its control";
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(e.Mensagem(), m::kControleUnico);
    }
    EXPECT_EQ(b.Inteiro("select count(*) from TB_DOCDFE"), 0);
    b.Exec("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG) values (1)");

    // A summary and a full note; the page is not the last.
    const QString nota = QString::fromUtf8("<nfeProc>ação € 𝄞</nfeProc>");
    GravarPaginaDistribuicao({Documento(kA, 5, "A"), Documento(kB, 6, "A", nota)}, 6, false,
                             b.Definicao());
    TControleDistribuicaoDFe controle = LerControleDistribuicao(b.Definicao());
    EXPECT_EQ(controle.UltimoNSU, 6);
    EXPECT_FALSE(controle.UltimaCompleta.isValid()) << "only a complete page stamps it";
    EXPECT_EQ(Coluna("MANIFESTADO", kA), "N");
    EXPECT_EQ(Coluna("IMPORTADO", kA), "N");
    EXPECT_TRUE(b.Scalar("select DOCXML from TB_DOCDFE where DOCCHAVE = ?", {kA}).isNull());
    EXPECT_EQ(Coluna("RAZAOSOCIAL", kA), QString::fromUtf8("DISTRIBUIDORA SÃO JOÃO"));
    EXPECT_EQ(Coluna("NUMERO", kA), "123");
    EXPECT_EQ(Xml(kB), nota.toUtf8()) << "the note's own bytes";
    EXPECT_EQ(Coluna("MANIFESTADO", kB), "S") << "released only after a manifestation";
    EXPECT_EQ(Coluna("MANIF_CSTAT", kB), "9999");
    EXPECT_EQ(Coluna("MANIF_XMOTIVO", kB),
              QString::fromUtf8("nota já manifestada por outro aplicativo"));

    // The user archives A; a later page brings it cancelled under a lower NSU, then its full
    // note; B again as a summary; C manifested here first.
    b.Exec("update TB_DOCDFE set SITUACAO = 'X' where DOCCHAVE = ?", {kA});
    GravarPaginaDistribuicao({Documento(kA, 3, "C")}, 4, false, b.Definicao());
    EXPECT_EQ(Coluna("SITUACAO", kA), "X") << "archived stays archived";
    EXPECT_EQ(Coluna("NSU", kA), "5") << "the NSU never goes down";
    EXPECT_EQ(LerControleDistribuicao(b.Definicao()).UltimoNSU, 6) << "nor the control's";
    b.Exec(
        "insert into TB_DOCDFE (DOCCHAVE, NSU, SITUACAO, MANIFESTADO, MANIF_CSTAT) values (?, 7, "
        "'A', 'S', 135)",
        {kC});
    TDocumentoDistribuidoDFe b2 = Documento(kB, 8, "C");
    // A name outside the connection's character set is kept with "?", not refused.
    b2.RazaoSocial = QString::fromUtf8("NOVA RAZÃO € 𝄞");
    GravarPaginaDistribuicao({Documento(kA, 9, "A", QStringLiteral("<nfeProc>A</nfeProc>")), b2,
                              Documento(kC, 9, "A", QStringLiteral("<nfeProc>C</nfeProc>"))},
                             9, true, b.Definicao());
    EXPECT_EQ(Xml(kA), QByteArray("<nfeProc>A</nfeProc>"));
    EXPECT_EQ(Coluna("NSU", kA), "9");
    EXPECT_EQ(Coluna("MANIFESTADO", kA), "S");
    EXPECT_EQ(Xml(kB), nota.toUtf8()) << "a summary never erases the note";
    EXPECT_EQ(Coluna("SITUACAO", kB), "C");
    EXPECT_EQ(Coluna("RAZAOSOCIAL", kB), QString::fromUtf8("NOVA RAZÃO ? ?"));
    EXPECT_EQ(Coluna("MANIF_CSTAT", kC), "135") << "manifested here: kept";
    controle = LerControleDistribuicao(b.Definicao());
    EXPECT_EQ(controle.UltimoNSU, 9);
    EXPECT_TRUE(controle.UltimaCompleta.isValid());
    EXPECT_LT(std::abs(controle.UltimaCompleta.secsTo(QDateTime::currentDateTime())), 120);

    // A failing document keeps its whole page out, control included.
    TDocumentoDistribuidoDFe longo = Documento(kC, 20, "C");
    longo.CNPJCPF = QString(30, QLatin1Char('9'));
    EXPECT_ANY_THROW(
        GravarPaginaDistribuicao({Documento(kA, 20, "C"), longo}, 20, false, b.Definicao()));
    EXPECT_EQ(Coluna("NSU", kA), "9");
    EXPECT_EQ(Coluna("SITUACAO", kC), "A");
    EXPECT_EQ(LerControleDistribuicao(b.Definicao()).UltimoNSU, 9);

    // One note merged alone.
    GravarDocumentoDistribuido(Documento(kC, 21, "A", QStringLiteral("<nfeProc>C2</nfeProc>")),
                               b.Definicao());
    EXPECT_EQ(Xml(kC), QByteArray("<nfeProc>C2</nfeProc>"));
    EXPECT_EQ(Coluna("NSU", kC), "21");
}

TEST_F(DistribuicaoDFeStoreTest, TheStoredXmlIsReadBackByItsEncoding) {
    b.Exec("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG) values (1)");
    const QString nota =
        QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc>ação € 𝄞</nfeProc>");
    GravarPaginaDistribuicao({Documento(kA, 1, "A", nota)}, 1, true, b.Definicao());
    QBuffer arquivo;
    arquivo.open(QIODevice::WriteOnly);
    EXPECT_EQ(LerXMLDocumentoDistribuido(kA, &arquivo, b.Definicao()), nota);
    EXPECT_EQ(arquivo.data(), nota.toUtf8()) << "byte for byte";

    // A row kept as UTF-16 is handed on as UTF-8; an ISO-8859-1 row reads as it was written.
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    const QString texto16 = QString::fromUtf8("<nfeProc>ação</nfeProc>");
    const QByteArray bytes16 = utf16(texto16);
    const QByteArray latin1 = QByteArray("<nfeProc>a\xE7\xE3o</nfeProc>");
    b.Exec("insert into TB_DOCDFE (DOCCHAVE, DOCXML) values (?, ?)", {kB, bytes16});
    b.Exec("insert into TB_DOCDFE (DOCCHAVE, DOCXML) values (?, ?)", {kC, latin1});
    QBuffer b16, b1;
    b16.open(QIODevice::WriteOnly);
    b1.open(QIODevice::WriteOnly);
    EXPECT_EQ(LerXMLDocumentoDistribuido(kB, &b16, b.Definicao()), texto16);
    EXPECT_EQ(b16.data(), texto16.toUtf8());
    EXPECT_EQ(LerXMLDocumentoDistribuido(kC, &b1, b.Definicao()), texto16);
    EXPECT_EQ(b1.data(), latin1) << "as stored";

    // No row, or a blank XML stored as NULL: nothing written.
    QBuffer vazio;
    vazio.open(QIODevice::WriteOnly);
    EXPECT_TRUE(
        LerXMLDocumentoDistribuido(QString(44, QLatin1Char('9')), &vazio, b.Definicao()).isEmpty());
    EXPECT_TRUE(BytesXMLDistribuido(QStringLiteral("  \r\n")).isNull());
    EXPECT_TRUE(vazio.data().isEmpty());
}

TEST_F(DistribuicaoDFeStoreTest, TheCompanyOfTheQueryMustExist) {
    b.Exec("delete from TBEMPRESA");
    try {
        LerEmpresaDistribuicao(b.Definicao());
        ADD_FAILURE() << "no company";
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(e.Mensagem(), m::kEmpresaAusente);
    }
    b.Exec(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_UF, EMP_CNPJCPF) values (1, "
        "'LOJA', 'SP', '12.345.678/0001-95')");
    const TEmpresaDistribuicaoDFe e = LerEmpresaDistribuicao(b.Definicao());
    EXPECT_EQ(e.UF, "SP");
    EXPECT_EQ(e.CNPJ, "12.345.678/0001-95");
}

}  // namespace
}  // namespace purchasing
