/*
 * Checks the rules for referenced documents in two layers. The first works in memory: it builds an
 * authorised XML and the matching database facts, breaks one fact at a time and expects a refusal.
 * The second fills a test database once with a few notes and coupons, each standing for one
 * situation, and runs the lookups and the search against them. Those rows are shared by the
 * database tests, so a test that changes one has to put it back.
 */
#include "invoicing/rules/store/referencias_nfsaida.h"

#include <gtest/gtest.h>

#include <functional>

#include "dfe/util/core/dfe_util.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "invoicing/rules/core/referencias.h"
#include "platform/db/connection.h"

namespace invoicing {
namespace {

// The digits of the company's document, which the fixture stores with punctuation as
// 11.222.333/0001-81.
const QString kCNPJ = QStringLiteral("11222333000181");

// Apart from the model, number and issuer the inputs are fixed, so the same arguments give the
// same key in the fixture rows, the XML and the expectations.
QString Chave(int modelo, int numero, const QString& cnpj = kCNPJ) {
    return dfe::util::GerarChaveAcesso(35, cnpj, 1, -1, modelo, 12345678, 1, numero,
                                       QDate(2026, 3, 1));
}

// The parts of an authorised document that the origin check compares.
struct TOrigem {
    QString chave, id, emitente, chaveProtocolo, protocolo = QStringLiteral("135260000000001");
    QString status = QStringLiteral("100"),
            recebimento = QStringLiteral("2026-03-01T10:00:00-03:00");
    // Environment and digest come in pairs, one value for the document and one for its protocol.
    // The defaults agree, and a test breaks a pair by changing one side.
    QString ambiente = QStringLiteral("1"), ambienteProtocolo = QStringLiteral("1");
    QString digest = QStringLiteral("QUJDRA=="), digestProtocolo = QStringLiteral("QUJDRA==");
    int modelo = 65;
    int tpImp = 4;
};

// Fills the fields that depend on the key, so that the result describes a consistent document. The
// Id is the key with the prefix NFe.
TOrigem Origem(const QString& chave, int modelo = 65) {
    TOrigem o;
    o.chave = o.chaveProtocolo = chave;
    o.id = QStringLiteral("NFe") + chave;
    o.emitente = kCNPJ;
    o.modelo = modelo;
    return o;
}

QString XML(const TOrigem& o) {
    // An empty time leaves the whole element out instead of writing an empty one.
    const QString recebimento = o.recebimento.isEmpty()
                                    ? QString()
                                    : QStringLiteral("<dhRecbto>%1</dhRecbto>").arg(o.recebimento);
    // The marker %1 appears twice, so the Id and the signature's reference always agree. The first
    // arg call fills the nine lowest markers, %1 to %9, and the second fills %10 to %12; the order
    // of the arguments must follow that numbering.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" "
               "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe Id=\"%1\" "
               "versao=\"4.00\"><ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA</natOp><mod>%2"
               "</mod><serie>1</serie><nNF>1</nNF><dhEmi>2026-03-01T09:00:00-03:00</dhEmi><tpNF>1"
               "</tpNF><idDest>1</idDest><cMunFG>3550308</cMunFG><tpImp>%3</tpImp><tpEmis>1"
               "</tpEmis><cDV>0</cDV><tpAmb>%4</tpAmb><finNFe>1</finNFe><indFinal>1</indFinal>"
               "<indPres>1</indPres><procEmi>0</procEmi><verProc>X</verProc></ide><emit><CNPJ>%5"
               "</CNPJ><xNome>EMPRESA</xNome><enderEmit><xLgr>RUA</xLgr><nro>1</nro><xBairro>B"
               "</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF></enderEmit><IE>1"
               "</IE><CRT>3</CRT></emit></infNFe><Signature "
               "xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference URI=\"#%1\">"
               "<DigestValue>%6</DigestValue></Reference></SignedInfo><SignatureValue>AA=="
               "</SignatureValue></Signature></NFe><protNFe versao=\"4.00\"><infProt><tpAmb>%7"
               "</tpAmb><verAplic>SP</verAplic><chNFe>%8</chNFe>%9<nProt>%10</nProt><digVal>%11"
               "</digVal><cStat>%12</cStat><xMotivo>Autorizado o uso</xMotivo></infProt>"
               "</protNFe></nfeProc>")
        .arg(o.id, QString::number(o.modelo), QString::number(o.tpImp), o.ambiente, o.emitente,
             o.digest, o.ambienteProtocolo, o.chaveProtocolo, recebimento)
        .arg(o.protocolo, o.digestProtocolo, o.status);
}

// The database side of the comparison. Issuer and protocol equal the defaults of TOrigem, so it
// matches XML(Origem(chave)) until a test changes one of the two.
TAutorizacaoOrigemDevolucao Autorizacao(const QString& chave, int status = 0) {
    TAutorizacaoOrigemDevolucao a;
    a.Chave = chave;
    a.Emitente = kCNPJ;
    a.Protocolo = QStringLiteral("135260000000001");
    a.Status = status;
    return a;
}

// Every fact of the stored XML the check compares, broken one at a time.
TEST(XMLOrigemCompativel, EachFactOfTheStoredDocumentMustAgree) {
    const QString chave = Chave(65, 1);
    // The XML says 100 in both lines. A stored status of 0 is accepted beside it, and so is an
    // equal 100.
    EXPECT_TRUE(XMLOrigemCompativel(Autorizacao(chave), XML(Origem(chave))));
    EXPECT_TRUE(XMLOrigemCompativel(Autorizacao(chave, 100), XML(Origem(chave))));

    struct Caso {
        const char* nome;
        std::function<void(TOrigem&, TAutorizacaoOrigemDevolucao&)> mudar;
    };
    // Issuer and company break the same comparison from opposite sides. In the 110 case the stored
    // status is 0, so the refusal comes from the XML's own status. The blank digests are equal to
    // each other, which shows that agreement alone is not enough.
    const Caso casos[] = {
        {"id", [](TOrigem& o, auto&) { o.id = QStringLiteral("NFe") + Chave(65, 2); }},
        {"protocol key", [](TOrigem& o, auto&) { o.chaveProtocolo = Chave(65, 2); }},
        {"issuer of the XML", [](TOrigem& o, auto&) { o.emitente = "11444777000161"; }},
        {"company", [](auto&, TAutorizacaoOrigemDevolucao& a) { a.Emitente = "11444777000161"; }},
        {"protocol number", [](auto&, TAutorizacaoOrigemDevolucao& a) { a.Protocolo = "1"; }},
        {"status 110", [](TOrigem& o, auto&) { o.status = "110"; }},
        {"status differs",
         [](TOrigem& o, auto& a) {
             // Both values are authorised statuses, so it is their difference that must be
             // refused.
             o.status = "150";
             a.Status = 100;
         }},
        {"no receipt time", [](TOrigem& o, auto&) { o.recebimento.clear(); }},
        {"environment", [](TOrigem& o, auto&) { o.ambienteProtocolo = "2"; }},
        {"digest", [](TOrigem& o, auto&) { o.digestProtocolo = "WFla"; }},
        {"blank digest", [](TOrigem& o, auto&) { o.digest = o.digestProtocolo = " "; }},
        {"bad check digit",
         [](auto&, TAutorizacaoOrigemDevolucao& a) {
             // Raises the last digit by one, with 9 wrapping to 0, so the check digit is wrong.
             // The XML keeps the right key, so the two keys differ as well.
             a.Chave = a.Chave.left(43) + QString::number((a.Chave.right(1).toInt() + 1) % 10);
         }},
    };
    for (const Caso& c : casos) {
        // Both sides are built anew for each case, so one change does not carry over to the next.
        TOrigem o = Origem(chave);
        TAutorizacaoOrigemDevolucao a = Autorizacao(chave);
        c.mudar(o, a);
        EXPECT_FALSE(XMLOrigemCompativel(a, XML(o))) << c.nome;
    }
    const QString xml = XML(Origem(chave));
    EXPECT_FALSE(XMLOrigemCompativel(Autorizacao(chave), QString())) << "blank";
    // The last 20 characters are the closing tags of protNFe and nfeProc, 10 each. The compared
    // values are still there, but the XML is no longer well formed.
    EXPECT_FALSE(XMLOrigemCompativel(Autorizacao(chave), xml.left(xml.size() - 20))) << "cut";
    QString dois = xml;
    // The added NFe is empty and the first stays as it was, so the refusal is due to there being a
    // second one.
    dois.replace("</NFe>", "</NFe><NFe></NFe>");
    EXPECT_FALSE(XMLOrigemCompativel(Autorizacao(chave), dois)) << "two documents";
}

// Loads the shared rows. Client 1 has notes 10 and 11 and the coupons other than 2; client 2 has
// note 12 and coupon 2, which the client filters rely on.
class ReferenciasNoBanco : public framework::teste::TesteComBanco<framework::teste::BancoSessao> {
protected:
    static void SetUpTestSuite() {
        TesteComBanco::SetUpTestSuite();
        // The punctuation is deliberate input: coupon 2 is authorised only if it is removed before
        // the comparison with the XML's digits.
        banco_->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_CNPJCPF) values (1, "
            "'11.222.333/0001-81') matching (EMP_IDEMPRESA)");
        banco_->Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDUF) "
            "values (1, 'MARIA DA SILVA', '123.456.789-09', 'SP')");
        banco_->Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDUF) "
            "values (2, 'COMERCIO JOAO LTDA', '11.444.777/0001-61', 'RJ')");
        // NF-e: 10 emitted on 31 March late at night (its XML prints DANFE type 1), 11 open,
        // 12 emitted on 1 April.
        Nota(10, "2026-03-31 23:59:30", "E", 1, Chave(55, 10), XML(Origem(Chave(55, 10), 55)));
        Nota(11, "2026-03-15 10:00", "A", 1, Chave(55, 11), QString());
        Nota(12, "2026-04-01 00:00", "E", 2, Chave(55, 12), QString());
        // Coupons (NFC-e): 1 authorised (100) without XML; 2 status 0 with a compatible XML;
        // 3 cancelled; 4 status 0 with a tampered XML; 5 status 100 with the XML of another
        // issuer; 6 status 100 whose XML digest differs; 7 and 8 on one ECF and COO.
        Cupom(1, 100, "P1", QString(), "N", 1);
        Cupom(2, 0, "135260000000001", XML(Origem(Chave(65, 2))), "N", 2);
        Cupom(3, 100, "P3", QString(), "S", 1);
        TOrigem adulterado = Origem(Chave(65, 4));
        // The protocol names the key of number 40 while the document and the row keep number 4.
        adulterado.chaveProtocolo = Chave(65, 40);
        Cupom(4, 0, "135260000000001", XML(adulterado), "N", 1);
        TOrigem outro = Origem(Chave(65, 5));
        outro.emitente = "11444777000161";
        Cupom(5, 100, "135260000000001", XML(outro), "N", 1);
        TOrigem digest = Origem(Chave(65, 6));
        digest.digestProtocolo = "WFla";
        Cupom(6, 100, "135260000000001", XML(digest), "N", 1);
        Cupom(7, 100, "P7", QString(), "N", 1);
        Cupom(8, 100, "P8", QString(), "N", 1);
        // Cupom gives each coupon a COO of its own, 1000 plus the id. These updates put 7 and 8 on
        // the same pair and give coupon 1 a pair that no other coupon has.
        banco_->Exec(
            "update TBCUPOMFISCAL set CUF_ECF = 9, CUF_COOCUPOM = 99 where "
            "CUF_IDCPFISCAL in (7, 8)");
        banco_->Exec(
            "update TBCUPOMFISCAL set CUF_ECF = 9, CUF_COOCUPOM = 100 where "
            "CUF_IDCPFISCAL = 1");
    }

    // The number doubles as the row's id. An empty XML is stored as null, any other as UTF-8
    // bytes.
    static void Nota(int numero, const char* emissao, const char* situacao, int cliente,
                     const QString& chave, const QString& xml) {
        banco_->Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_DTEMISSAO, NFS_SITUACAO, "
            "NFS_IDTIPODOCUMENTO, NFS_IDCLIENTE, NFS_VLRPRODUTO, NFS_VLRNOTAFISCAL, "
            "NFS_NFE_CHAVE, NFS_NFE_XML) values (:N, 1, :E, :S, '55', :C, 90, 100, :K, :X)",
            {numero, QString::fromLatin1(emissao), QString::fromLatin1(situacao), cliente, chave,
             xml.isEmpty() ? QVariant() : QVariant(xml.toUtf8())});
    }
    // The id is also the document number and the number inside the key, so "65:2" in a search
    // result means coupon 2. The coupons share one issue time, which leaves their order to the
    // number.
    static void Cupom(int id, int status, const char* protocolo, const QString& xml,
                      const char* cancelado, int cliente) {
        banco_->Exec(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, CUF_CANCELADO, "
            "CUF_DTEMISSAO, CUF_IDCLIENTE, CUF_VLRPRODUTOS, CUF_VLRTOTAL, DFE_MODELO, DFE_NUMERO, "
            "DFE_SERIE, DFE_CHAVE, DFE_STATUS, DFE_PROTOCOLO, DFE_XML) values (:I, 1, :COO, :C, "
            "'2026-03-20 12:00', :CLI, 10, 10, 65, :N, 1, :K, :S, :P, :X)",
            {id, 1000 + id, QString::fromLatin1(cancelado), cliente, id, Chave(65, id), status,
             QString::fromLatin1(protocolo), xml.isEmpty() ? QVariant() : QVariant(xml.toUtf8())});
    }

    static std::vector<TNotaReferenciada> Buscar(const TFiltroNotaReferenciada& f) {
        return TConsultaNotaReferenciadaFireDAC(framework::kDefinicaoConexao).Buscar(f);
    }
    // Gives each result as model and number, such as "55:10", in the order returned. The trim
    // removes any padding of the fixed-width model column.
    static QStringList Numeros(const std::vector<TNotaReferenciada>& notas) {
        QStringList s;
        for (const auto& n : notas)
            s << n.Modelo.trimmed() + QLatin1Char(':') + QString::number(n.Numero);
        return s;
    }
};

TEST_F(ReferenciasNoBanco, AuthorisedKeysOfTheSystem) {
    platform::db::Connection c(framework::kDefinicaoConexao);
    struct Caso {
        QString chave;
        bool autorizada;
        const char* nome;
    };
    // Number 99 has a well-formed key but no row. The model 59 key fails the NF-e pattern before
    // any query.
    const Caso casos[] = {
        {Chave(55, 10), true, "emitted NF-e"},
        {Chave(55, 11), false, "open NF-e"},
        {Chave(55, 99), false, "unknown NF-e"},
        {Chave(65, 1), true, "coupon 100 without XML"},
        {Chave(65, 2), true, "coupon 0 with a compatible XML"},
        {Chave(65, 3), false, "cancelled coupon"},
        {Chave(65, 4), false, "tampered XML"},
        {Chave(65, 5), false, "XML of another issuer"},
        {Chave(65, 6), false, "digest mismatch"},
        {Chave(59, 1), false, "CF-e"},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(ChaveAutorizadaNoSistema(c, k.chave), k.autorizada) << k.nome;

    // Status 0 without XML is not authorised; the same coupon twice is not the one document.
    banco_->Exec("update TBCUPOMFISCAL set DFE_XML = null where CUF_IDCPFISCAL = 2");
    EXPECT_FALSE(NFCeAutorizadaNoSistema(c, Chave(65, 2)));
    // Puts back the XML of coupon 2, which the search tests expect to find authorised.
    banco_->Exec("update TBCUPOMFISCAL set DFE_XML = :X where CUF_IDCPFISCAL = 2",
                 {XML(Origem(Chave(65, 2))).toUtf8()});
    // Row 50 would pass on its own, with status 100, a protocol and no XML. The refusal therefore
    // comes from two rows sharing the key, and deleting it makes coupon 1 valid again.
    banco_->Exec(
        "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_CANCELADO, DFE_MODELO, DFE_CHAVE, "
        "DFE_STATUS, DFE_PROTOCOLO) values (50, 'N', 65, :K, 100, 'P')",
        {Chave(65, 1)});
    EXPECT_FALSE(NFCeAutorizadaNoSistema(c, Chave(65, 1)));
    banco_->Exec("delete from TBCUPOMFISCAL where CUF_IDCPFISCAL = 50");
    EXPECT_TRUE(NFCeAutorizadaNoSistema(c, Chave(65, 1)));
}

TEST_F(ReferenciasNoBanco, PrintTypeCompanyAndCouponByECFAndCOO) {
    platform::db::Connection c(framework::kDefinicaoConexao);
    // The 4 is the default tpImp of TOrigem, written into the XML of note 10.
    EXPECT_EQ(TipoImpressaoReferenciada(c, Chave(55, 10)), 4);
    EXPECT_EQ(TipoImpressaoReferenciada(c, Chave(55, 12)), 0);  // no XML
    EXPECT_EQ(TipoImpressaoReferenciada(c, Chave(65, 2)), 0);   // another model
    // The document comes back as stored, punctuation included.
    EXPECT_EQ(CNPJEmpresa(c), "11.222.333/0001-81");

    EXPECT_EQ(ChaveCupomPorECFCOO(c, 9, 100), Chave(65, 1));
    EXPECT_EQ(ChaveCupomPorECFCOO(c, 9, 101), QString());
    try {
        ChaveCupomPorECFCOO(c, 9, 99);
        // Reached only if no exception was thrown; without it the test would pass silently.
        ADD_FAILURE() << "two coupons";
    } catch (const framework::EInvalidOpException& e) {
        EXPECT_EQ(e.Mensagem(),
                  "A referência do cupom identifica mais de um documento. Confira ECF e COO.");
    }
}

TEST_F(ReferenciasNoBanco, SearchForAReturn) {
    TFiltroNotaReferenciada f;
    f.ParaDevolucao = true;
    f.Inicio = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    // Midnight at the start of the end day. Note 10, issued that day at 23:59:30, is found only
    // because the search extends the limit to the next midnight.
    f.Fim = QDateTime(QDate(2026, 3, 31), QTime(0, 0));
    // The whole end day counts; only authorised NFC-e; newest first.
    EXPECT_EQ(Numeros(Buscar(f)), QStringList({"55:10", "65:1", "65:2", "65:7", "65:8"}));

    TFiltroNotaReferenciada chave = f;
    chave.Chave = Chave(55, 12);  // issued after the period
    const auto porChave = Buscar(chave);
    ASSERT_EQ(porChave.size(), 1u);
    EXPECT_EQ(porChave[0].Chave, Chave(55, 12));
    EXPECT_EQ(porChave[0].RazaoSocial, "COMERCIO JOAO LTDA");
    EXPECT_EQ(porChave[0].UnidadeFederativa.trimmed(), "RJ");
    EXPECT_EQ(porChave[0].Serie.toString(), "1");

    TFiltroNotaReferenciada nome = f;
    // Lower case finds COMERCIO JOAO LTDA. Note 12 has the same client but lies outside the
    // period, so coupon 2 is left alone.
    nome.NomeCliente = "joao";
    EXPECT_EQ(Numeros(Buscar(nome)), QStringList({"65:2"}));
    TFiltroNotaReferenciada cpf = f;
    cpf.DocumentoCliente = "12345678909";
    EXPECT_EQ(Numeros(Buscar(cpf)), QStringList({"55:10", "65:1", "65:7", "65:8"}));
    // The punctuated form must find the same four documents as the bare digits.
    cpf.DocumentoCliente = "123.456.789-09";
    EXPECT_EQ(Numeros(Buscar(cpf)).size(), 4);
    TFiltroNotaReferenciada modelo = f;
    modelo.Modelo = "55";
    modelo.Numero = 10;
    EXPECT_EQ(Numeros(Buscar(modelo)), QStringList({"55:10"}));
}

TEST_F(ReferenciasNoBanco, SearchOfAKindAndModel) {
    TFiltroNotaReferenciada f;
    f.TipoEmissao = "P";
    f.Modelo = "55";
    f.Inicio = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    // With 1 April as the end day, note 12 at exactly 00:00 is included and comes before note 10.
    // Note 11, still open, does not appear.
    f.Fim = QDateTime(QDate(2026, 4, 1), QTime(0, 0));
    EXPECT_EQ(Numeros(Buscar(f)), QStringList({"55:12", "55:10"}));
    // The kind is a required condition in this mode, so one that none of the rows has gives an
    // empty list, not an error.
    f.TipoEmissao = "T";
    EXPECT_TRUE(Buscar(f).empty());
}

}  // namespace
}  // namespace invoicing
