/*
 * Checks the database diagnostics by running them against a real test database and reading back
 * the log they write. The suite fills the database once and commits, since the tests and the
 * diagnostics open connections of their own. Each test logs to its own temporary directory, and
 * LinhasDoLog extracts the messages under one marker for comparison. The one change a test makes
 * to the data is rolled back, so the tests do not depend on their order.
 */
#include "tools/xmlexport/fiscalxml/store/diagnostico_banco.h"

#include "platform/base/currency.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/fiscalxml/testing/nfce_teste.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace tools::xmlexport;
using platform::base::Currency;
namespace t = tools::xmlexport::teste;

// Closes the log before reading it, so what was written is in the file. Logging may go on
// afterwards: later messages join the same file, and a second call returns the old and the new
// ones.
QStringList LinhasDoLog(const QString& marcador) {
    FecharLog();
    QFile f(ArquivoLog());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList r;
    // The closing bracket of the field before and the brackets around the marker keep a marker
    // name quoted inside a message from matching.
    const QString chave = QStringLiteral("] [") + marcador + QStringLiteral("] ");
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"))) {
        const qsizetype p = linha.indexOf(chave);
        if (p >= 0) {
            r << linha.mid(p + chave.size());
        }
    }
    return r;
}

// One database for the suite: coupons 1 and 2 hold the same key, 3 another; coupon 1 has
// 45 payment lines.
class DiagnosticoBanco : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        platform::db::Connection c(banco_->Params());
        c.Open();
        chave_ = new QString(t::ChaveNFCe());
        // The two notes differ in payment and change alone, and both agree with the fixed total of
        // 25.90: 30.00 leaves 4.10, 26.00 leaves 0.10.
        t::NFCeDiagnostico nota;
        nota.chave = *chave_;
        t::NFCeDiagnostico outra = nota;
        outra.pagamentos[0].vPag = QStringLiteral("26.00");
        outra.vTroco = QStringLiteral("0.10");
        // Coupon 4 repeats the key but is dated February and its XML has no infNFe, so the period
        // chosen by a test decides whether it meets the comparable coupons or the broken one.
        const struct {
            qint64 id;
            QString chave;
            QString xml;
            QDateTime emissao;
        } cupons[] = {
            {1, *chave_, t::XmlDiagnostico(nota), QDateTime(QDate(2025, 1, 15), QTime(10, 0))},
            {2, *chave_, t::XmlDiagnostico(outra), QDateTime(QDate(2025, 1, 15), QTime(23, 59))},
            {3, t::ChaveNFCe(2), t::XmlDiagnostico(nota),
             QDateTime(QDate(2025, 1, 16), QTime(9, 0))},
            {4, *chave_, QStringLiteral("<NFe xmlns=\"%1\"/>").arg(t::kNS),
             QDateTime(QDate(2025, 2, 1), QTime(9, 0))},
        };
        c.StartTransaction();
        for (const auto& cupom : cupons) {
            c.ExecSQL(QStringLiteral("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, "
                                     "DFE_MODELO, DFE_NUMERO, DFE_SERIE, DFE_CHAVE, DFE_PROTOCOLO, "
                                     "DFE_XML) values (?, ?, 65, 1, 1, ?, ?, ?)"),
                      {cupom.id, cupom.emissao, cupom.chave, QStringLiteral("135250000000001"),
                       cupom.xml.toUtf8()});
        }
        // Five rows more than the detail limit, worth 1.50 to 45.50. Items 1 and 2 use code 1 and
        // the others code 3, so sorting by code and value keeps the item order.
        for (int i = 1; i <= 45; ++i) {
            c.ExecSQL(QStringLiteral("insert into TBCUPOMFISCALFINALIZADORA (CFF_IDCPFISCAL, "
                                     "CFF_ITEM, CFF_IDFINALIZADORA, CFF_VALOR, CFF_TROCO) values "
                                     "(1, ?, ?, ?, ?)"),
                      {i, i <= 2 ? 1 : 3,
                       QVariant::fromValue(*Currency::Parse(QStringLiteral("%1.50").arg(i))),
                       QVariant::fromValue(Currency())});
        }
        // Same 26.00 and 0.10 as in the XML of coupon 2.
        c.ExecSQL(
            QStringLiteral("insert into TBCUPOMFISCALFINALIZADORA (CFF_IDCPFISCAL, CFF_ITEM, "
                           "CFF_IDFINALIZADORA, CFF_VALOR, CFF_TROCO) values (2, 1, 1, 26, "
                           "0.1)"));
        c.Commit();
    }
    static void TearDownTestSuite() {
        delete banco_;
        delete chave_;
    }
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The variable has to be set before the new log run starts, so that the run writes in this
        // test's directory.
        qputenv("MRL_EXPORTADOR_LOG", dir_.path().toUtf8());
        NovaExecucaoLog(QStringLiteral("diagnostico do banco"));
    }
    void TearDown() override {
        // The log is closed while dir_ still exists; the directory goes away with the fixture
        // object.
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
    }
    static testsupport::BancoTeste* banco_;
    static QString* chave_;
    QTemporaryDir dir_;
};
testsupport::BancoTeste* DiagnosticoBanco::banco_ = nullptr;
QString* DiagnosticoBanco::chave_ = nullptr;

TEST_F(DiagnosticoBanco, QuarentaLinhasDePagamentoETotalDeTodas) {
    platform::db::Connection c(banco_->Params());
    c.Open();
    RegistrarPagamentosBanco(c, 1, 2);
    const QStringList linhas = LinhasDoLog(QStringLiteral("PAGAMENTO_BANCO"));
    // Forty details and a total for coupon 1, then one detail and a total for coupon 2.
    ASSERT_EQ(linhas.size(), 40 + 1 + 1 + 1);
    // Values come as the database field formats them: decimal comma and no trailing zeros, so 1.50
    // reads 1,5.
    EXPECT_EQ(linhas[0],
              QStringLiteral("ID 1; comparacao IDs 1 -> 2; finalizadora=1; valor=1,5; troco=0"));
    EXPECT_EQ(linhas[2],
              QStringLiteral("ID 1; comparacao IDs 1 -> 2; finalizadora=3; valor=3,5; troco=0"));
    EXPECT_EQ(linhas[40],
              QStringLiteral("ID 1; comparacao IDs 1 -> 2; registros=45; finalizadora "
                             "e codigo interno, sem equivalencia automatica com tPag."));
    EXPECT_EQ(linhas[41],
              QStringLiteral("ID 2; comparacao IDs 1 -> 2; finalizadora=1; valor=26; troco=0,1"));
    EXPECT_TRUE(linhas[42].startsWith(QStringLiteral("ID 2; comparacao IDs 1 -> 2; registros=1;")));
}

TEST_F(DiagnosticoBanco, ChaveExistenteNoPeriodo) {
    platform::db::Connection c(banco_->Params());
    c.Open();
    // The caller's open transaction does not hide the committed rows.
    c.StartTransaction();
    // Deleted but not committed: the payment line of coupon 2 expected below can appear only if
    // the reading bypasses this transaction.
    c.ExecSQL(QStringLiteral("delete from TBCUPOMFISCALFINALIZADORA where CFF_IDCPFISCAL = 2"));
    t::NFCeDiagnostico pendente;
    pendente.chave = *chave_;
    // January leaves out coupon 4, and coupon 3 has another key. Id 9 has no row in the database,
    // as for a note still to be stored.
    DiagnosticarChaveExistente(c, *chave_, t::XmlDiagnostico(pendente), QDate(2025, 1, 1),
                               QDate(2025, 1, 31), 9);
    c.Rollback();
    const QStringList existentes = LinhasDoLog(QStringLiteral("CHAVE_JA_EXISTENTE"));
    ASSERT_EQ(existentes.size(), 2);
    EXPECT_EQ(existentes[0], QStringLiteral("ID pendente 9; ID existente 1; chave SEFAZ ") +
                                 *chave_ +
                                 QStringLiteral("; numero=1; serie=1; protocolo banco="
                                                "135250000000001; confrontando XML original "
                                                "antes da alteracao."));
    EXPECT_TRUE(existentes[1].startsWith(QStringLiteral("ID pendente 9; ID existente 2;")));
    const QStringList diferencas = LinhasDoLog(QStringLiteral("DIFERENCA_XML"));
    // Coupon 1 holds the same XML as the pending note, so the differences come from coupon 2
    // alone.
    EXPECT_EQ(diferencas, QStringList({QStringLiteral("IDs 9 -> 2; campo pagamento/vTroco; "
                                                      "origem=4.10; candidato=0.10"),
                                       QStringLiteral("IDs 9 -> 2; campo pagamento[1]/vPag; "
                                                      "origem=30.00; candidato=26.00")}));
    const QStringList pagamentos = LinhasDoLog(QStringLiteral("PAGAMENTO_BANCO"));
    EXPECT_TRUE(pagamentos.contains(
        QStringLiteral("ID 2; comparacao IDs 9 -> 2; finalizadora=1; valor=26; troco=0,1")));
    EXPECT_TRUE(LinhasDoLog(QStringLiteral("DIAGNOSTICO_FALHA")).isEmpty());
}

TEST_F(DiagnosticoBanco, CandidatoSemInfNFeNaoInterrompe) {
    platform::db::Connection c(banco_->Params());
    c.Open();
    t::NFCeDiagnostico pendente;
    pendente.chave = *chave_;
    // February finds just coupon 4, whose comparison fails. Coupon 1, passed as pending, still
    // gives its 40 details and total, and coupon 4 a total of zero rows.
    EXPECT_NO_THROW(DiagnosticarChaveExistente(c, *chave_, t::XmlDiagnostico(pendente),
                                               QDate(2025, 2, 1), QDate(2025, 2, 28), 1));
    EXPECT_EQ(LinhasDoLog(QStringLiteral("DIAGNOSTICO_FALHA")),
              QStringList({QStringLiteral("IDs 1 -> 4; XML sem infNFe para diagnostico.")}));
    // The payments are still logged after the failed comparison.
    EXPECT_EQ(LinhasDoLog(QStringLiteral("PAGAMENTO_BANCO")).size(), 40 + 1 + 1);

    // A failure of the database itself is logged too.
    platform::db::ConnectionParams ausente = banco_->Params();
    // The connection is never opened here and points to a file that does not exist, so the failure
    // comes from the reading itself.
    ausente.database = QDir(dir_.path()).filePath(QStringLiteral("nao_existe.fdb"));
    platform::db::Connection semBanco(ausente);
    EXPECT_NO_THROW(DiagnosticarChaveExistente(semBanco, *chave_, QString(), QDate(2025, 1, 1),
                                               QDate(2025, 1, 31), 7));
    const QStringList falhas = LinhasDoLog(QStringLiteral("DIAGNOSTICO_FALHA"));
    // The first entry is the failed comparison above, still in the same log file.
    ASSERT_EQ(falhas.size(), 2);
    EXPECT_TRUE(falhas[1].startsWith(QStringLiteral("ID 7; "))) << falhas[1].toStdString();
}

}  // namespace
