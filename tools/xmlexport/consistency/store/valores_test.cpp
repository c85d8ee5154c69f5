/*
 * Checks the value pass against a real test database and the money formatter on its own. Each case
 * describes coupons in a small struct, turns them into XML, inserts them as rows and runs the pass
 * with a screen that merely records log lines. The results are then read from three places: the
 * returned pendency count, the recorded log and the payments table left in the run state. That
 * state and the recorded log live as long as one test, so they carry over between the cases of its
 * loop.
 */
#include "tools/xmlexport/consistency/store/valores.h"

#include "platform/base/format_settings.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/base/core/tabela_pagamentos.h"
#include "tools/xmlexport/fiscalxml/testing/nfce_teste.h"
#include "tools/xmlexport/road/core/estado_execucao.h"
#include "tools/xmlexport/road/core/log_tela.h"
#include "tools/xmlexport/road/store/consulta_sefaz.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace tools::xmlexport;
namespace t = tools::xmlexport::teste;
using platform::base::Currency;
using platform::db::Connection;

// Keeps the log lines in order for the assertions and ignores the other screen calls.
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

// The defaults describe a coupon that passes: number 1 agrees with the example XML, it is not
// cancelled, it has a protocol and it is paid with 10.00 in cash. A case changes only what it is
// about.
struct Cupom {
    int numero = 1;
    const char* cancelado = "N";
    QList<t::PagamentoNFCe> pagamentos = {{"01", "10.00", ""}};
    QString vTroco;
    QString nProt = QStringLiteral("135250000000001");
};

// The example NFC-e (one item, 10.00) with the payments, the change and, with a number, its
// protocol.
QString XmlCupom(const Cupom& c) {
    QString pag = QStringLiteral("<pag>");
    for (const t::PagamentoNFCe& p : c.pagamentos) {
        pag += QStringLiteral("<detPag><tPag>%1</tPag>%2<vPag>%3</vPag></detPag>")
                   .arg(p.tPag,
                        p.xPag.isEmpty()
                            ? QString()
                            : QStringLiteral("<xPag>") + p.xPag + QStringLiteral("</xPag>"),
                        p.vPag);
    }
    // Without a change amount the element is left out altogether, rather than written as zero.
    if (!c.vTroco.isEmpty()) {
        pag += QStringLiteral("<vTroco>") + c.vTroco + QStringLiteral("</vTroco>");
    }
    pag += QStringLiteral("</pag>");
    QString nfe = t::NFCe(1);
    // The example's whole payment group is swapped for the one built above, and the rest of the
    // note stays as it is. Its total therefore remains 10.00 whatever the payments add up to.
    nfe.replace(QRegularExpression(QStringLiteral("<pag>.*</pag>")), pag);
    // An empty protocol number returns the bare note, which is how a case gets XML without a
    // protocol.
    return c.nProt.isEmpty()
               ? nfe
               : t::NFCeProc(t::SemDeclaracao(nfe), t::ProtNFe(t::ChaveNFCe(), 100, 2, c.nProt));
}

// The database is created once for the suite, while connection, run state, screen and log folder
// are new for each test.
class VerificacaoValores : public ::testing::Test {
protected:
    static void SetUpTestSuite() { banco_ = new testsupport::BancoTeste(); }
    static void TearDownTestSuite() { delete banco_; }
    void SetUp() override {
        // The expected texts use a decimal comma and a point for thousands, so the settings are
        // fixed here instead of depending on the machine.
        platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
        // Set before the execution starts logging, so that the log goes to the temporary folder.
        qputenv("MRL_EXPORTADOR_LOG", pasta_.path().toUtf8());
        NovaExecucaoLog(QStringLiteral("teste"));
        conexao_ = std::make_unique<Connection>(banco_->Params());
        conexao_->Open();
        estado_.Opcoes.DataInicial = QDate(2025, 1, 1);
        estado_.Opcoes.DataFinal = QDate(2025, 1, 31);
    }
    void TearDown() override {
        conexao_.reset();
        // The log is closed here because the temporary folder is deleted later, when the fixture
        // is destroyed.
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
    }
    int Executar(const std::vector<Cupom>& cupons) {
        // Rows of the previous case would otherwise enter the sums, and the ids start again at 1
        // on each call.
        conexao_->ExecSQL(QStringLiteral("delete from TBCUPOMFISCAL"));
        int id = 0;
        for (const Cupom& c : cupons) {
            conexao_->ExecSQL(
                QStringLiteral("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, "
                               "CUF_CANCELADO, DFE_MODELO, DFE_CHAVE, DFE_NUMERO, DFE_SERIE, "
                               "DFE_XML) values (?, ?, ?, 65, ?, ?, ?, ?)"),
                {++id, QDateTime(QDate(2025, 1, 15), QTime(10, 0)),
                 QString::fromLatin1(c.cancelado), t::ChaveNFCe(), c.numero, c.numero == 0 ? 0 : 1,
                 XmlCupom(c).toUtf8()});
        }
        TLogTela log(tela_);
        // The pass never asks SEFAZ.
        TConsultaSEFAZ sefaz(*conexao_, estado_, log, TAcessoSEFAZ{});
        TContextoRoteiro contexto{*conexao_, estado_, log, sefaz};
        return VerificarValores(contexto);
    }
    // Renders each payment as "position|description|amount|change", in table order, so a whole
    // case compares as one list.
    QStringList Pagamentos() {
        QStringList r;
        auto& p = *estado_.Pagamentos;
        for (bool ok = p.First(); ok && !p.Eof(); ok = p.Next()) {
            r << QStringLiteral("%1|%2|%3|%4")
                     .arg(p.Value("TPAG").toInt())
                     .arg(p.Value("XPAG").toString())
                     .arg(FormatarMoeda(p.Value("VPAG").value<Currency>()))
                     .arg(FormatarMoeda(p.Value("VTROCO").value<Currency>()));
        }
        return r;
    }
    // Reduces the collected payments with the summary routine, to show that the change placed on
    // the first payment is deducted from that payment's kind.
    QStringList Resumo() {
        platform::db::MemoryTable resumo;
        ResumirPagamentos(*estado_.Pagamentos, resumo, false);
        QStringList r;
        for (bool ok = resumo.First(); ok && !resumo.Eof(); ok = resumo.Next()) {
            r << resumo.Value("XPAG").toString() + QLatin1Char('=') +
                     FormatarMoeda(resumo.Value("VALOR_PAGAMENTO").value<Currency>());
        }
        return r;
    }

    static testsupport::BancoTeste* banco_;
    QTemporaryDir pasta_;
    std::unique_ptr<Connection> conexao_;
    TEstadoExecucao estado_;
    Tela tela_;
};
testsupport::BancoTeste* VerificacaoValores::banco_ = nullptr;

TEST_F(VerificacaoValores, NumberMismatchesCountAsTheOptionsAndProtocolSay) {
    struct Caso {
        const char* nome;
        int numero;
        const char* nProt;
        bool considerarZerados;
        int pendencias;
    };
    // The XML number is 1 throughout. Zero without a protocol counts only with the option off, 5
    // with a protocol counts either way, and 1 is no mismatch.
    const Caso casos[] = {{"zero_sem_protocolo_marcado", 0, "", true, 0},
                          {"zero_sem_protocolo_desmarcado", 0, "", false, 1},
                          {"diferente_com_protocolo_marcado", 5, "135250000000001", true, 1},
                          {"diferente_com_protocolo_desmarcado", 5, "135250000000001", false, 1},
                          {"igual", 1, "135250000000001", false, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The first two cases expect the same line, so without clearing, the second would pass on
        // the line left by the first.
        tela_.memo.clear();
        estado_.Opcoes.ConsiderarZerados = c.considerarZerados;
        Cupom cupom;
        cupom.numero = c.numero;
        cupom.nProt = QString::fromLatin1(c.nProt);
        EXPECT_EQ(Executar({cupom}), c.pendencias);
        const QString linha =
            QStringLiteral(
                "NFCE: %1, Série: %2, Foi encontrado inconsistência com o XML, "
                "diferenca de numero!")
                .arg(QString::number(c.numero).rightJustified(6, QLatin1Char('0')),
                     c.numero == 0 ? QStringLiteral("000") : QStringLiteral("001"));
        // The line must appear for every mismatch, even in the first case, where the pendency
        // count stays 0.
        EXPECT_EQ(tela_.memo.contains(linha), c.numero != 1) << tela_.memo.join('\n').toStdString();
    }
}

TEST_F(VerificacaoValores, PaymentsCarryTheChangeOnTheFirstAndAreSummarised) {
    struct Caso {
        const char* nome;
        QList<t::PagamentoNFCe> pagamentos;
        QStringList linhas;
        QStringList resumo;
    };
    // Each case has a change of 10.00. With cash first, 50.00 becomes 40,00 in the summary; with
    // debit first, the debit's 20.00 becomes 10,00 and cash keeps 50,00. The summary lists cash
    // before debit in both orders. Code 20 has no row of its own, so it lands on position 17 under
    // its own description.
    const Caso casos[] = {
        {"dinheiro_primeiro",
         {{"01", "50.00", ""}, {"04", "20.00", ""}},
         {"0|Dinheiro|50,00|10,00", "3|Cartao Debito|20,00|0,00"},
         {"Dinheiro=40,00", "Cartao Debito=20,00"}},
        {"debito_primeiro",
         {{"04", "20.00", ""}, {"01", "50.00", ""}},
         {"3|Cartao Debito|20,00|10,00", "0|Dinheiro|50,00|0,00"},
         {"Dinheiro=50,00", "Cartao Debito=10,00"}},
        {"outro_com_descricao",
         {{"99", "30.00", "VALE DA CASA"}},
         {"17|VALE DA CASA|30,00|10,00"},
         {"VALE DA CASA=20,00"}},
        {"outro_sem_descricao", {{"99", "30.00", ""}}, {"17|Outro|30,00|10,00"}, {"Outro=20,00"}},
        {"pix_estatico",
         {{"20", "30.00", "PIX ESTATICO"}},
         {"17|PIX ESTATICO|30,00|10,00"},
         {"PIX ESTATICO=20,00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Cupom cupom;
        cupom.pagamentos = c.pagamentos;
        cupom.vTroco = QStringLiteral("10.00");
        // A cancelled twin of the same coupon must leave no trace; if it were read, the payment
        // lines would appear twice.
        Cupom cancelado = cupom;
        cancelado.cancelado = "S";
        EXPECT_EQ(Executar({cupom, cancelado}), 0);
        EXPECT_EQ(Pagamentos(), c.linhas);
        EXPECT_EQ(Resumo(), c.resumo);
    }
    // The last entry is the summary of the final case: one note of 10,00, where the cancelled twin
    // would make it 20,00, and payments of 30,00, before the change is deducted.
    EXPECT_TRUE(
        tela_.memo.last().contains(QStringLiteral("NFC-e, XML´s, total notas......: 10,00")))
        << tela_.memo.last().toStdString();
    EXPECT_TRUE(
        tela_.memo.last().contains(QStringLiteral("NFC-e, XML´s, total pagamentos.: 30,00")));
}

TEST(FormatoMoeda, GroupsThousandsAndRoundsToCents) {
    platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
    // Raw values are ten-thousandths: 1234567.8905 rounds down to 89 cents, and the next value,
    // 1234567.8950, is an exact half and goes up to 90.
    EXPECT_EQ(FormatarMoeda(Currency::FromRaw(12345678905)), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(FormatarMoeda(Currency::FromRaw(12345678950)), QStringLiteral("1.234.567,90"));
    // The integer part is zero, so this fails if the minus sign is taken from it.
    EXPECT_EQ(FormatarMoeda(Currency::FromRaw(-5000)), QStringLiteral("-0,50"));
    EXPECT_EQ(FormatarMoeda(Currency()), QStringLiteral("0,00"));
}

}  // namespace
