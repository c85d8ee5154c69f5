/*
 * Runs the structure checks, the product lookup, the foreign key check and the snapshot and
 * fingerprint functions against a real test database. The rows are inserted and committed once for
 * the suite, and each test then opens its own connection to them. Because the database is shared,
 * a test that changes the company option, creates a table or updates a coupon puts things back
 * before it ends. Failures are compared by their full message text through Erro.
 */
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/checks/store/estrutura_banco.h"
#include "tools/xmlexport/checks/store/produto_item.h"
#include "tools/xmlexport/checks/store/registro_cupom.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <functional>

namespace {

using namespace tools::xmlexport;
using platform::db::Connection;

// Turns the outcome of a call into text, so one comparison covers both the message and the absence
// of an error. Other exception types are not caught here and fail the test.
QString Erro(const std::function<void()>& f) {
    try {
        f();
    } catch (const EExportadorXML& e) {
        return e.Mensagem();
    }
    return QStringLiteral("(sem erro)");
}

// One database for the suite: products 101 to 103 with barcodes, coupons 1 and 2 (with items
// and payments) and a company row.
class VerificacoesBanco : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        Connection c(banco_->Params());
        c.Open();
        // The rows must be committed, as the tests read them through other connections.
        c.StartTransaction();
        for (int id : {101, 102, 103}) {
            c.ExecSQL(QStringLiteral("insert into TBPRODUTO (PROD_IDPRODUTO) values (?)"), {id});
        }
        c.ExecSQL(QStringLiteral("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values (?, ?)"),
                  {QStringLiteral("7891000100103"), 101});
        c.ExecSQL(QStringLiteral("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values (?, ?)"),
                  {QStringLiteral("7891000200202"), 102});
        // This barcode row is a trap. If "SEM GTIN" were looked up, code 101 with that barcode
        // would find 101 and 103 and become ambiguous.
        c.ExecSQL(QStringLiteral("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values (?, ?)"),
                  {QStringLiteral("SEM GTIN"), 103});
        c.ExecSQL(
            QStringLiteral("insert into TB_PRODUTO_REFERENCIA (ID_PRODUTO, REFERENCIA) "
                           "values (102, 'REF-A')"));
        // Referencia updates the company row, so one must exist; an existing one is kept.
        if (c.ExecScalar(QStringLiteral("select count(*) from TBEMPRESA")).toInt() == 0) {
            c.ExecSQL(QStringLiteral("insert into TBEMPRESA (EMP_IDEMPRESA) values (1)"));
        }
        // Both coupons get the same fiscal values and differ in the id alone, which lets the
        // fingerprint test expect equal results for them.
        for (int id : {1, 2}) {
            c.ExecSQL(QStringLiteral("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, "
                                     "CUF_CANCELADO, DFE_MODELO, DFE_CHAVE, DFE_NUMERO, DFE_SERIE, "
                                     "DFE_PROTOCOLO, DFE_STATUS, DFE_DTHRPROTOCOLO, DFE_XML) "
                                     "values (?, ?, 'N', 65, ?, 7, 1, '135250000000001', 100, ?, "
                                     "?)"),
                      {id, QDateTime(QDate(2025, 1, 15), QTime(10, 0)),
                       QStringLiteral("35250111222333000181650010000000071123456785"),
                       QDateTime(QDate(2025, 1, 15), QTime(10, 0, 5)), QByteArray("<xml/>")});
            c.ExecSQL(QStringLiteral("insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, "
                                     "CFI_IDPRODUTO) values (?, 1, 101)"),
                      {id});
            c.ExecSQL(
                QStringLiteral("insert into TBCUPOMFISCALFINALIZADORA (CFF_IDCPFISCAL, "
                               "CFF_ITEM, CFF_IDFINALIZADORA, CFF_VALOR) values (?, 1, 1, 10)"),
                {id});
        }
        c.Commit();
    }
    static void TearDownTestSuite() { delete banco_; }
    void SetUp() override {
        conexao_ = std::make_unique<Connection>(banco_->Params());
        conexao_->Open();
    }
    // Switches the meaning of cProd between product id and product reference. The update has no
    // WHERE, so it reaches all company rows and stays in the database until the next call.
    void Referencia(const char* valor) {
        conexao_->ExecSQL(QStringLiteral("update TBEMPRESA set EMP_NFE_UTILIZAREFERENCIA = ?"),
                          {QString::fromLatin1(valor)});
    }
    static testsupport::BancoTeste* banco_;
    std::unique_ptr<Connection> conexao_;
};
testsupport::BancoTeste* VerificacoesBanco::banco_ = nullptr;

TEST_F(VerificacoesBanco, EstruturaExigida) {
    Connection& c = *conexao_;
    // Names in lower case are found too, for tables and for fields.
    EXPECT_TRUE(TabelaExiste(c, QStringLiteral("tbcupomfiscal")));
    EXPECT_FALSE(TabelaExiste(c, QStringLiteral("TB_NAO_EXISTE")));
    EXPECT_TRUE(CampoExiste(c, QStringLiteral("TBCUPOMFISCAL"), QStringLiteral("dfe_xml")));
    EXPECT_FALSE(CampoExiste(c, QStringLiteral("TBCUPOMFISCAL"), QStringLiteral("DFE_OUTRO")));
    EXPECT_EQ(Erro([&] { ExigirEstruturaCupom(c, true); }), QStringLiteral("(sem erro)"));
    EXPECT_EQ(Erro([&] { ExigirEstruturaNotas(c, true, true); }), QStringLiteral("(sem erro)"));
    EXPECT_EQ(
        Erro([&] { ExigirCampos(c, QStringLiteral("TB_NAO_EXISTE"), {QStringLiteral("ID")}); }),
        QStringLiteral("Estrutura existente nao possui tabela/view TB_NAO_EXISTE. Nenhuma "
                       "estrutura sera criada."));
    // The message names the missing fields alone, in the order and the spelling of the request.
    // The lower-case cuf_idcpfiscal exists and so does not appear.
    EXPECT_EQ(Erro([&] {
                  ExigirCampos(c, QStringLiteral("TBCUPOMFISCAL"),
                               {QStringLiteral("cuf_idcpfiscal"), QStringLiteral("Cuf_Inexistente"),
                                QStringLiteral("DFE_XML"), QStringLiteral("DFE_OUTRO")});
              }),
              QStringLiteral("Estrutura existente de TBCUPOMFISCAL nao possui: Cuf_Inexistente, "
                             "DFE_OUTRO. Operacao interrompida antes de executar o SQL; banco "
                             "preservado."));
}

TEST_F(VerificacoesBanco, ProdutoPorCodigoEBarras) {
    Referencia("N");
    struct Caso {
        const char* cProd;
        const char* cEAN;
        qint64 id;  // 0: absent or ambiguous
    };
    const Caso casos[] = {
        {"101", "7891000100103", 101},  // code and barcode: the same id
        {" 101 ", "SEM GTIN", 101},     // "SEM GTIN" never looked up
        {"101", "sem gtin", 101},
        {"101", "7891000200202", 0},  // two ids
        {"7891000200202", "", 102},   // the code as a barcode
        {"999", "", 0},               // none
        {"0", "", 0},
        {"REF-A", "SEM GTIN", 0},  // references only in reference mode
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHIJKLMNOPQRSTUVWX", "", 0},
    };
    for (const auto& c : casos) {
        // For an expected id of 0 the lookup throws before the inner comparison is made. If it
        // returned an id instead, both this comparison and the one on the message would fail.
        const QString erro = Erro([&] {
            EXPECT_EQ(LocalizarProduto(*conexao_, QString::fromLatin1(c.cProd),
                                       QString::fromLatin1(c.cEAN)),
                      c.id)
                << c.cProd;
        });
        if (c.id == 0) {
            // The message carries cProd trimmed but cEAN exactly as given.
            EXPECT_EQ(erro, QStringLiteral("Produto ausente ou ambiguo para cProd=") +
                                QString::fromLatin1(c.cProd).trimmed() +
                                QStringLiteral(" e cEAN=") + QString::fromLatin1(c.cEAN))
                << c.cProd;
        } else {
            EXPECT_EQ(erro, QStringLiteral("(sem erro)")) << c.cProd;
        }
    }
    // A lower-case "s" turns the reference mode on as well.
    Referencia("s");
    EXPECT_EQ(LocalizarProduto(*conexao_, QStringLiteral("REF-A"), QStringLiteral("SEM GTIN")),
              102);
    // In reference mode the code is no product id.
    EXPECT_NE(Erro([&] { LocalizarProduto(*conexao_, QStringLiteral("101"), QString()); }),
              QStringLiteral("(sem erro)"));
    // The reference and the barcode both lead to 102, and the same id found twice still counts as
    // one product.
    EXPECT_EQ(LocalizarProduto(*conexao_, QStringLiteral("REF-A"), QStringLiteral("7891000200202")),
              102);
    // The suite shares the company row, so the option goes back to "N" for the other tests.
    Referencia("N");
}

TEST_F(VerificacoesBanco, VinculosDoDuplicado) {
    Connection& c = *conexao_;
    // Items and payments go with the coupon.
    EXPECT_EQ(Erro([&] { ConferirVinculosDuplicado(c, 1); }), QStringLiteral("(sem erro)"));
    // The column is named CUPOM "X", with quotes inside, so the count works only if the name from
    // the catalogue is quoted with its inner quotes doubled.
    c.ExecSQL(
        QStringLiteral("create table TB_VINCULO_TESTE (ID integer not null primary key, "
                       "\"CUPOM \"\"X\"\"\" integer references TBCUPOMFISCAL "
                       "(CUF_IDCPFISCAL))"));
    c.ExecSQL(
        QStringLiteral("insert into TB_VINCULO_TESTE (ID, \"CUPOM \"\"X\"\"\") values (1, 2)"));
    EXPECT_EQ(Erro([&] { ConferirVinculosDuplicado(c, 2); }),
              QStringLiteral("Duplicado possui vinculos adicionais em TB_VINCULO_TESTE; nada "
                             "excluido."));
    // The foreign key now exists, but no row of the new table points to coupon 1. The rows decide,
    // not the constraint.
    EXPECT_EQ(Erro([&] { ConferirVinculosDuplicado(c, 1); }), QStringLiteral("(sem erro)"));
    // Left in place, the table would go on blocking coupon 2 in this shared database.
    c.ExecSQL(QStringLiteral("drop table TB_VINCULO_TESTE"));
}

TEST_F(VerificacoesBanco, InstantaneoEAssinatura) {
    Connection& c = *conexao_;
    // The connection is open here but has no transaction, which is enough to be refused.
    EXPECT_EQ(Erro([&] { InstantaneoCupom(c, 1); }),
              QStringLiteral("Historico requer a mesma transacao ativa da alteracao."));
    c.StartTransaction();
    // TAMANHO_XML is 6 because "<xml/>" has six characters. The expected protocol time is read
    // back from the table and formatted as day/month/year, so 15 January 2025 appears as
    // 15/01/2025.
    EXPECT_EQ(InstantaneoCupom(c, 1),
              QStringLiteral("CUF_CANCELADO=N; DFE_MODELO=65; DFE_CHAVE="
                             "35250111222333000181650010000000071123456785; DFE_NUMERO=7; "
                             "DFE_SERIE=1; DFE_PROTOCOLO=135250000000001; DFE_STATUS=100; "
                             "DFE_DTHRPROTOCOLO=") +
                  c.ExecScalar(QStringLiteral("select DFE_DTHRPROTOCOLO from TBCUPOMFISCAL "
                                              "where CUF_IDCPFISCAL = 1"))
                      .toDateTime()
                      .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
                  QStringLiteral("; TAMANHO_XML=6"));
    EXPECT_EQ(InstantaneoCupom(c, 99), QStringLiteral("Registro ausente"));

    const QString sql = QStringLiteral(
        "SELECT DFE_MODELO, DFE_CHAVE, DFE_PROTOCOLO FROM TBCUPOMFISCAL WHERE CUF_IDCPFISCAL=:ID");
    // Each length counts the characters of its value: 2 for the model, 44 for the key and 15 for
    // the protocol. The closing "|" ends the single row.
    EXPECT_EQ(AssinaturaRegistros(c, sql, 1),
              QStringLiteral("2:65;44:35250111222333000181650010000000071123456785;15:"
                             "135250000000001;|"));
    // The query does not select the id, so two coupons with equal values have equal fingerprints.
    EXPECT_EQ(AssinaturaRegistros(c, sql, 1), AssinaturaRegistros(c, sql, 2));
    // The new protocol has 14 digits instead of 15, so both the length and the text change.
    c.ExecSQL(
        QStringLiteral("update TBCUPOMFISCAL set DFE_PROTOCOLO = '13525000000000' where "
                       "CUF_IDCPFISCAL = 2"));
    EXPECT_NE(AssinaturaRegistros(c, sql, 1), AssinaturaRegistros(c, sql, 2));
    // Without rows nothing is appended, not even the "|" that a row of empty values would leave.
    EXPECT_EQ(AssinaturaRegistros(c, sql, 99), QString());
    // Undoes the protocol change, so coupon 2 matches coupon 1 again for the rest of the suite.
    c.Rollback();
}

}  // namespace
