/*
 * Exercises the recovery of authorised NFC-e XML from a terminal's database against two test
 * databases, one playing the back office and one the terminal, with a fake SEFAZ giving the
 * answers. A test registers the fake's answers where it needs them, inserts the back-office row
 * and the terminal's sale, then either recovers one row directly or runs the whole search. The
 * outcome is read in three places: the row itself, the screen lines kept by the log double, and
 * the marked lines of the log file. The databases and the fake live for the whole suite, while
 * connections, settings and log folder are renewed by SetUp, which some tests call again between
 * the cases of a table.
 */
#include "tools/xmlexport/recovery/store/recuperacao_pdv.h"

#include "dfe/config/core/ini_segredo.h"
#include "platform/base/format_settings.h"
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/config_exportador.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/consistency/store/protocolos.h"
#include "tools/xmlexport/recovery/store/busca_pdv.h"
#include "tools/xmlexport/recovery/store/conexao_pdv.h"
#include "tools/xmlexport/road/core/estado_execucao.h"
#include "tools/xmlexport/road/core/log_tela.h"
#include "tools/xmlexport/road/store/consulta_sefaz.h"
#include "tools/xmlexport/testing/banco_pdv_teste.h"
#include "tools/xmlexport/testing/sefaz_fake.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace tools::xmlexport;
namespace t = tools::xmlexport::teste;
using platform::db::Connection;

// Screen double: it keeps the log lines and ignores the rest. The whole search reports a row's
// failure as a line here and not as an exception, so tests of Buscar look in `memo`.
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

// The sale's time on both sides. It lies inside the January period that SetUp configures, and
// tests shift it by seconds to make a terminal sale a different one.
const QDateTime kVenda(QDate(2025, 1, 15), QTime(10, 0));

// Keys made here differ only in the random code and the check digit that follows from it; number
// and series stay the same, which is what lets a search by number and series find a note under
// another key.
QString Chave(int cNF) {
    return t::ChaveNFCe(1, 1, cNF);
}

// Builds a signed note for any key from one template. The key, cNF and cDV must agree with each
// other, and signing comes last because the signature covers infNFe: a field replaced afterwards
// would invalidate it.
QString Assinada(const QString& chave) {
    QString xml = t::NFCe(1);
    // Replaces the template's default key wherever it occurs, not just in the Id.
    xml.replace(t::ChaveNFCe(), chave);
    // Zero-based positions in the 44-digit key: cNF takes 35 to 42 and the check digit 43. For
    // Chave(40000001) the first piece is "40000001".
    xml = SubstituirCampoXML(xml, QStringLiteral("cNF"), chave.mid(35, 8));
    xml = SubstituirCampoXML(xml, QStringLiteral("cDV"), chave.mid(43, 1));
    return t::Assinar(xml, "NFe", "infNFe");
}

// The signed note joined to a protocol of status 100. The protocol number is fixed, so a test
// whose candidate must be confirmed registers the same number with the fake for that key.
QByteArray Autorizado(const QString& chave) {
    return t::NFCeProc(Assinada(chave),
                       t::ProtNFe(chave, 100, 2, QStringLiteral("135250000000088")))
        .toUtf8();
}

// A terminal sale whose defaults agree with the row written by Linha: COO 1234 at kVenda, model
// 65. Tests fill it by position, so the order of the fields matters. An empty `xml` is stored as
// null.
struct VendaPDV {
    int coo = 1234;
    QDateTime data = kVenda;
    QString chave;
    QByteArray xml;
    const char* situacao = "F";
    int modelo = 65;
};

// Holds both sides of a recovery and the helpers that fill, run and inspect them. The static
// members are shared by the suite's tests, so a test that alters a table's structure must use a
// database of its own.
class RecuperacaoPDV : public ::testing::Test {
protected:
    // Creates the terminal's tables once; SetUp afterwards just empties them.
    static void SetUpTestSuite() {
        retaguarda_ = new testsupport::BancoTeste();
        terminal_ = new testsupport::BancoTeste();
        fake_ = new t::SefazFake();
        Connection p(terminal_->Params());
        p.Open();
        t::CriarTabelasPDV(p);
        Connection c(retaguarda_->Params());
        c.Open();
        // Leaves a single configuration row, naming the fake's certificate by its serial number.
        // The password is stored enciphered with the tests' key, the form in which the
        // consultation has to read it.
        c.ExecSQL(QStringLiteral("delete from TB_NFELETRONICA_CFG"));
        c.ExecSQL(QStringLiteral("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, "
                                 "CERTIFICADO_NUMERO, CERTIFICADO_SENHA, WS_TIPO_AMBIENTE, "
                                 "WS_UF_DESTINO) values (1, ?, ?, 'H', 'SP')"),
                  {t::SefazFake::NumeroSerie(),
                   dfe::CifrarSegredoINI(t::kSenhaCertificadoTeste, t::kChaveSenhasTeste)});
    }
    static void TearDownTestSuite() {
        delete fake_;
        delete terminal_;
        delete retaguarda_;
    }
    // Also called from inside tests to start a new case: rows are deleted, connections replaced
    // and a new log run begun. In estado_ it assigns just the fields below, so anything else
    // gathered there survives a second call.
    void SetUp() override {
        // Both variables point into the test's temporary folder and are set before the log run
        // starts, so that its files go there.
        qputenv("MRL_EXPORTADOR_LOG", pasta_.filePath(QStringLiteral("log")).toUtf8());
        qputenv("MRL_EXPORTADOR_DADOS", pasta_.filePath(QStringLiteral("dados")).toUtf8());
        NovaExecucaoLog(QStringLiteral("teste"));
        c_ = std::make_unique<Connection>(retaguarda_->Params());
        c_->Open();
        pdv_ = std::make_unique<Connection>(terminal_->Params());
        pdv_->Open();
        c_->ExecSQL(QStringLiteral("delete from TBCUPOMFISCAL"));
        for (const char* tabela : {"TB_CUPOM", "TB_CUPOM_ITEM", "TB_CUPOM_FINALIZADORA"}) {
            pdv_->ExecSQL(QStringLiteral("delete from ") + QString::fromLatin1(tabela));
        }
        // The period includes kVenda, and the options for consulting SEFAZ and connecting to
        // terminals are on; tests of the whole search start from this.
        estado_.CNPJ = t::kCNPJ;
        estado_.Opcoes.DataInicial = QDate(2025, 1, 1);
        estado_.Opcoes.DataFinal = QDate(2025, 1, 31);
        estado_.Opcoes.ConsultarSemProtocolo = true;
        estado_.Opcoes.ConectarPDV = true;
        ini_ = std::make_unique<TConfigINI>(pasta_.filePath(QStringLiteral("xmlexport.ini")));
        // Section 01 leads to the shared terminal, matching the ECF 1 of the rows from Linha.
        // Tests needing another or an unreachable terminal overwrite or add keys after this.
        ini_->WriteString(QStringLiteral("CONEXAO_PDV01"), QStringLiteral("BancoServidor"),
                          QString());
        ini_->WriteString(QStringLiteral("CONEXAO_PDV01"), QStringLiteral("BancoCaminho"),
                          terminal_->Params().database);
    }
    // The log is closed while its folder still exists: pasta_ is removed when the fixture is
    // destroyed, after this method. The variables are cleared so that later tests do not inherit a
    // deleted path.
    void TearDown() override {
        pdv_.reset();
        c_.reset();
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
        qunsetenv("MRL_EXPORTADOR_DADOS");
    }
    // The back-office row: ECF 1, COO 1234, the sale's time, one item of 10.00 and its payment.
    void Linha(qint64 id, const QString& chave, const QByteArray& xml, const char* total = "10") {
        // ECF, COO, time, model, number and series are fixed; a test needing another ECF or COO
        // writes its own insert. DFE_PROTOCOLO is not filled, so a protocol found later was
        // written by the recovery.
        c_->ExecSQL(QStringLiteral("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, "
                                   "CUF_COOCUPOM, CUF_DTEMISSAO, CUF_CANCELADO, DFE_MODELO, "
                                   "DFE_CHAVE, DFE_NUMERO, DFE_SERIE, DFE_XML) values (?, 1, "
                                   "1234, ?, 'N', 65, ?, 1, 1, ?)"),
                    {id, kVenda, chave, xml});
        // With a quantity of 1, `total` serves as both unit value and item total: "10.04" puts the
        // items four centavos above the 10.00 of the XML.
        c_->ExecSQL(QStringLiteral("insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, "
                                   "CFI_IDPRODUTO, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, "
                                   "CFI_CANCELADO) values (?, 1, 1, 1, ?, ?, 'N')"),
                    {id, QString::fromLatin1(total), QString::fromLatin1(total)});
        // The payment stays at 10 whatever `total` is, so a changed total makes the items differ
        // and never the payments.
        c_->ExecSQL(QStringLiteral("insert into TBCUPOMFISCALFINALIZADORA (CFF_IDCPFISCAL, "
                                   "CFF_ITEM, CFF_IDFINALIZADORA, CFF_VALOR, CFF_TROCO) values (?, "
                                   "1, 1, 10, 0)"),
                    {id});
    }
    // Writes the sale's header, one item of 10 and a payment of 10. The ID is the highest plus
    // one, starting at 1 in an empty table, so several sales can be added in one test.
    void Venda(const VendaPDV& v) {
        const int id = pdv_->ExecScalar(QStringLiteral("select coalesce(max(ID), 0) + 1 from "
                                                       "TB_CUPOM"))
                           .toInt();
        pdv_->ExecSQL(QStringLiteral("insert into TB_CUPOM (ID, ECF, COO, DT_EMISSAO, SITUACAO, "
                                     "DFE_MODELO, DFE_CHAVE, DFE_NUMERO, DFE_SERIE, DFE_XML) "
                                     "values (?, 1, ?, ?, ?, ?, ?, 1, 1, ?)"),
                      {id, v.coo, v.data, QString::fromLatin1(v.situacao), v.modelo, v.chave,
                       v.xml.isEmpty() ? QVariant() : QVariant(v.xml)});
        // The item and the payment carry the sale's time but neither its COO nor its new ID. Sales
        // of one test that need items of their own must therefore have different times.
        pdv_->ExecSQL(QStringLiteral("insert into TB_CUPOM_ITEM values (1, ?, 1, 1, 10, 10, 'N')"),
                      {v.data});
        pdv_->ExecSQL(QStringLiteral("insert into TB_CUPOM_FINALIZADORA values (1, ?, 1, 10, 0)"),
                      {v.data});
    }
    // Separates a refusal from a failure: a refused candidate leaves `gravado` false with the
    // reason in `mensagem`, while an exception leaves its text in `erro`.
    struct Resultado {
        bool gravado = false;
        QString mensagem;
        QString erro;
    };
    // Recovers one row directly, without the search around it. An empty `confirmador` means that
    // the protocol is confirmed through the fake SEFAZ; a test passes its own to act at that exact
    // moment, between the reading of the row and its writing.
    Resultado Recuperar(qint64 id, bool validarTotal = true,
                        TConfirmadorProtocolo confirmador = {}) {
        TLogTela log(tela_);
        TConsultaSEFAZ sefaz(*c_, estado_, log, fake_->Acesso());
        // The two lambdas hold `sefaz` by reference, so it is declared before `r` and outlives the
        // call. Cache is left null, hence the terminal's structure is found anew on each call.
        TRecuperacaoPDV r{
            *c_,
            *pdv_,
            t::kCNPJ,
            estado_.Opcoes.DataInicial,
            estado_.Opcoes.DataFinal,
            validarTotal,
            confirmador ? confirmador
                        : [&](const QString& k,
                              const QString& p) { return sefaz.ConfirmarProtocoloSEFAZ(k, p); },
            [&](const QString& k) -> const TConfirmacaoFiscal& { return sefaz.ConsultarSEFAZ(k); },
            log};
        Resultado res;
        try {
            // If the call raises, the assignment does not happen and `gravado` keeps its false.
            res.gravado = RecuperarXMLDoPDV(r, id, res.mensagem);
        } catch (const std::exception& e) {
            res.erro = MensagemDe(e);
        }
        return res;
    }
    // Runs the whole search, choosing the rows and reaching the terminals through the settings
    // file. It uses estado_ itself, so the ids disregarded by the search can be read there
    // afterwards.
    int Buscar() {
        TLogTela log(tela_);
        TConsultaSEFAZ sefaz(*c_, estado_, log, fake_->Acesso());
        TContextoRoteiro contexto{*c_, estado_, log, sefaz};
        TConexaoPDV pdv(*ini_, terminal_->Params());
        BuscarXMLemPDVs(contexto, pdv);
        return int(tela_.memo.size());
    }
    // Joins the fiscal fields into one text, so that a single comparison shows a row unchanged.
    // The key and the protocol are coalesced because a null would turn the whole SQL concatenation
    // into null; a row fresh from Linha gives "65/1/1/N/", its key and a final "/" with no
    // protocol after it.
    QString Estado(qint64 id = 1) {
        return c_
            ->ExecScalar(QStringLiteral("select DFE_MODELO || '/' || DFE_NUMERO || '/' || "
                                        "DFE_SERIE || '/' || CUF_CANCELADO || '/' || "
                                        "coalesce(DFE_CHAVE, '') || '/' || "
                                        "coalesce(DFE_PROTOCOLO, '') from TBCUPOMFISCAL "
                                        "where CUF_IDCPFISCAL = ?"),
                         {id})
            .toString();
    }
    // The stored XML as raw bytes, since Estado does not cover that column.
    QByteArray Xml(qint64 id = 1) {
        return c_
            ->ExecScalar(QStringLiteral("select DFE_XML from TBCUPOMFISCAL where "
                                        "CUF_IDCPFISCAL = ?"),
                         {id})
            .toByteArray();
    }
    // The log lines holding a marker, each cut to begin at it, which drops whatever precedes it.
    // The log is closed first so that what was written is in the file; a file that cannot be
    // opened gives an empty list.
    QStringList Linhas(const char* marcador) const {
        FecharLog();
        QFile f(ArquivoLog());
        QStringList r;
        if (f.open(QIODevice::ReadOnly)) {
            // The closing bracket is left out, so the argument works as a prefix: "PDV_" finds all
            // markers that begin that way.
            const QString m = QStringLiteral("[") + QString::fromLatin1(marcador);
            for (const QString& l : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"))) {
                if (const qsizetype p = l.indexOf(m); p >= 0) {
                    r << l.mid(p);
                }
            }
        }
        return r;
    }

    static testsupport::BancoTeste* retaguarda_;
    static testsupport::BancoTeste* terminal_;
    static t::SefazFake* fake_;
    QTemporaryDir pasta_;
    std::unique_ptr<Connection> c_, pdv_;
    std::unique_ptr<TConfigINI> ini_;
    TEstadoExecucao estado_;
    Tela tela_;
};
testsupport::BancoTeste* RecuperacaoPDV::retaguarda_ = nullptr;
testsupport::BancoTeste* RecuperacaoPDV::terminal_ = nullptr;
t::SefazFake* RecuperacaoPDV::fake_ = nullptr;

// The back office holds a key that was never authorised, and the terminal holds the authorised
// note of the same sale under another key. The recovery must therefore find it without the key and
// replace key, protocol and XML together.
TEST_F(RecuperacaoPDV, TheAuthorisedXmlOfTheSaleIsWrittenByteForByte) {
    const QString local = Chave(40000001);
    const QString autorizada = Chave(40000002);
    fake_->Responder(
        autorizada,
        t::RetConsSit(100, autorizada,
                      t::ProtNFe(autorizada, 100, 2, QStringLiteral("135250000000088")), {}, 2));
    Linha(1, local, Assinada(local).toUtf8());
    const QByteArray candidato = Autorizado(autorizada);
    // Checks the prepared XML against the schema first, so that a badly built candidate stops the
    // test here and does not show up as a refusal by the recovery.
    ASSERT_EQ(t::ErroSchema(QString::fromUtf8(candidato), "NFe-PL010b/procNFe_v4.00.xsd"),
              QString());
    Venda({1234, kVenda, autorizada, candidato});
    const Resultado r = Recuperar(1);
    EXPECT_EQ(r.erro, QString());
    EXPECT_TRUE(r.gravado) << r.mensagem.toStdString();
    EXPECT_EQ(Xml(), candidato);
    EXPECT_EQ(Estado(),
              QStringLiteral("65/1/1/N/") + autorizada + QStringLiteral("/135250000000088"));
    // One confirmed change and one checked write: the correction is audited once, under the
    // operation's own name.
    EXPECT_EQ(Linhas("ALTERACAO_CONFIRMADA").size(), 1);
    EXPECT_TRUE(
        Linhas("ALTERACAO_CONFIRMADA").first().contains(QStringLiteral("IMPORTAR_XML_PDV")));
    EXPECT_EQ(Linhas("GRAVACAO_CONFERIDA").size(), 1);
}

// The candidates carry the row's own key, so the key alone must not be enough for acceptance. No
// answer is registered with the fake, because the expected refusals come from the sale, the
// signature and the totals.
TEST_F(RecuperacaoPDV, CandidatesAreRefusedAsTheSaleAndTheirSignatureSay) {
    struct Caso {
        const char* nome;
        int coo;
        QDateTime data;
        bool alterado;
        const char* total;  // back-office item total
        const char* mensagem;
    };
    // One departure per case: another COO, a time 60 seconds later, a text changed after signing,
    // and items of 10.04 against 10.00, one centavo beyond the difference of three that
    // TotalsWithinThreeCentavosPass accepts.
    const Caso casos[] = {
        {"outro_coo", 999, kVenda, false, "10",
         "Candidato pertence a outro COO ou data de venda; preservado."},
        {"outra_hora", 1234, kVenda.addSecs(60), false, "10",
         "Candidato pertence a outro COO ou data de venda; preservado."},
        {"alterado_apos_assinar", 1234, kVenda, true, "10", "XML sem assinatura valida"},
        {"total_004", 1234, kVenda, false, "10.04",
         "Numero/serie encontrado no PDV, mas os valores divergem: itens retaguarda 10,04; XML "
         "local 10,00; XML PDV 10,00. Registro preservado."},
    };
    // The expected message shows values such as 10,04, so the global format must use the decimal
    // comma.
    platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Empties both sides, since every case reuses row 1; the counter below also gives each
        // case a new key.
        SetUp();
        const QString local = Chave(41000000 + ++i);
        Linha(1, local, Assinada(local).toUtf8(), c.total);
        QByteArray candidato = Autorizado(local);
        if (c.alterado) {
            // One more letter in the product name keeps the XML well formed but no longer matching
            // the signed digest.
            candidato.replace("<xProd>", "<xProd>X");
        }
        Venda({c.coo, c.data, local, candidato});
        const QString antes = Estado();
        const Resultado r = Recuperar(1);
        EXPECT_EQ(r.erro, QString());
        EXPECT_FALSE(r.gravado);
        EXPECT_EQ(r.mensagem.toStdString(), c.mensagem);
        EXPECT_EQ(Estado(), antes);
    }
}

// The upper edge of the tolerance: items of 10.03 against an XML of 10.00 are still written.
TEST_F(RecuperacaoPDV, TotalsWithinThreeCentavosPass) {
    const QString local = Chave(42000001);
    fake_->Responder(
        local, t::RetConsSit(100, local,
                             t::ProtNFe(local, 100, 2, QStringLiteral("135250000000088")), {}, 2));
    Linha(1, local, Assinada(local).toUtf8(), "10.03");
    // Puts item 1 back at 10.00, equal to the XML and the terminal, because the comparison of
    // items would refuse an item of 10.03. The three centavos come from the second item inserted
    // below.
    c_->ExecSQL(
        QStringLiteral("update TBCUPOMFISCALITEM set CFI_VLRUNITARIO = 10, CFI_VLRTOTAL = "
                       "10 where CFI_IDCPFISCAL = 1"));
    // Only the total differs: an item of the sale added later and cancelled.
    c_->ExecSQL(
        QStringLiteral("insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, "
                       "CFI_IDPRODUTO, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, "
                       "CFI_CANCELADO) values (1, 2, 2, 1, 0.03, 0.03, 'S')"));
    Venda({1234, kVenda, local, Autorizado(local)});
    const Resultado r = Recuperar(1);
    EXPECT_TRUE(r.gravado) << r.mensagem.toStdString() << r.erro.toStdString();
}

// "Validar Total" unticked skips the total check for the sale's own key only: a sale whose
// items total 10,04 against the XML's 10,00 then goes on to the items' comparison, while
// another key found for the sale still stops at the totals. Nothing is written either way.
TEST_F(RecuperacaoPDV, WithoutTheTotalCheckOnlyTheSalesOwnKeySkipsTheTotals) {
    platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
    const QString totais = QStringLiteral(
        "Numero/serie encontrado no PDV, mas os valores divergem: itens retaguarda 10,04; XML "
        "local 10,00; XML PDV 10,00. Registro preservado.");
    // The same 10.04 against 10.00 in all three cases, so the message tells which check stopped
    // the row. In the second, the payment of 10 agrees and the item of 10.04 is what differs.
    const struct {
        const char* nome;
        bool validar, propria;
        QString mensagem;
    } casos[] = {
        {"ticked", true, true, totais},
        {"unticked, own key", false, true,
         QStringLiteral("Itens ou finalizadoras do PDV diferem dos registros da venda no "
                        "retaguarda; preservado.")},
        {"unticked, another key", false, false, totais},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        const QString local = Chave(42100000 + ++n);
        // In the third case the row has Chave(42100003) and the terminal Chave(42100103): the same
        // number and series under another key.
        const QString candidata = c.propria ? local : Chave(42100100 + n);
        // SEFAZ would confirm the candidate, so a refusal can only come from the local
        // comparisons.
        fake_->Responder(
            candidata,
            t::RetConsSit(100, candidata,
                          t::ProtNFe(candidata, 100, 2, QStringLiteral("135250000000088")), {}, 2));
        Linha(1, local, Assinada(local).toUtf8(), "10.04");
        Venda({1234, kVenda, candidata, Autorizado(candidata)});
        const QString antes = Estado();
        const Resultado r = Recuperar(1, c.validar);
        EXPECT_FALSE(r.gravado);
        EXPECT_EQ(r.mensagem.toStdString(), c.mensagem.toStdString());
        EXPECT_EQ(Estado(), antes);
    }
}

// A terminal whose payments lack the change column has no identity search, so candidates of
// another COO are not set aside: two rows holding the same authorised XML are one candidate
// (written), two different authorised XMLs of the sale's number and series stop the row.
TEST_F(RecuperacaoPDV, TwoCandidatesOfOneNumberAreOneWhenIdenticalAndRefusedWhenDifferent) {
    // A separate database, because dropping the column in the shared terminal would change the
    // structure for the other tests.
    testsupport::BancoTeste outro;
    auto terminal = std::make_unique<Connection>(outro.Params());
    terminal->Open();
    t::CriarTabelasPDV(*terminal);
    terminal->ExecSQL(QStringLiteral("alter table TB_CUPOM_FINALIZADORA drop VL_TROCO"));
    // Recuperar works on pdv_, so replacing it is enough to send the recovery to this terminal.
    pdv_ = std::move(terminal);
    // Writes just the header. Venda cannot be used here: its payment insert has no column list and
    // gives five values, one more than the table has after the drop.
    const auto venda = [&](int coo, const QString& chave, const QByteArray& xml) {
        const int id =
            pdv_->ExecScalar(QStringLiteral("select coalesce(max(ID), 0) + 1 from TB_CUPOM"))
                .toInt();
        pdv_->ExecSQL(QStringLiteral("insert into TB_CUPOM (ID, ECF, COO, DT_EMISSAO, SITUACAO, "
                                     "DFE_MODELO, DFE_CHAVE, DFE_NUMERO, DFE_SERIE, DFE_XML) "
                                     "values (?, 1, ?, ?, 'F', 65, ?, 1, 1, ?)"),
                      {id, coo, kVenda, chave, xml});
    };
    const struct {
        const char* nome;
        bool iguais;
    } casos[] = {{"identical", true}, {"different", false}};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The rows are deleted by hand because SetUp would connect pdv_ to the shared terminal
        // again.
        c_->ExecSQL(QStringLiteral("delete from TBCUPOMFISCAL"));
        pdv_->ExecSQL(QStringLiteral("delete from TB_CUPOM"));
        const QString local = Chave(42200000 + ++n);
        const QString a = Chave(42200100 + n), b = Chave(42200200 + n);
        // Both keys are authorised at SEFAZ, so the refusal of the second case comes from there
        // being two notes and not from an unconfirmed one.
        for (const QString& k : {a, b})
            fake_->Responder(
                k, t::RetConsSit(100, k, t::ProtNFe(k, 100, 2, QStringLiteral("135250000000088")),
                                 {}, 2));
        Linha(1, local, Assinada(local).toUtf8());
        venda(1234, a, Autorizado(a));
        // The second row has COO 999. When `iguais` is set it repeats key and XML of the first;
        // the XML is built again, so the case counts on Autorizado giving the same bytes for the
        // same key.
        venda(999, c.iguais ? a : b, Autorizado(c.iguais ? a : b));
        const QString antes = Estado();
        const Resultado r = Recuperar(1);
        EXPECT_EQ(r.gravado, c.iguais) << r.mensagem.toStdString();
        if (c.iguais) {
            EXPECT_EQ(r.erro, QString());
            EXPECT_EQ(Xml(), Autorizado(a));
        } else {
            // The refusal stops the row (the search goes on with the next one).
            EXPECT_EQ(r.erro.toStdString(),
                      "Mais de um XML autorizado no PDV para numero/serie; nenhum registro "
                      "alterado.");
            EXPECT_EQ(Estado(), antes);
        }
    }
}

// The terminal is left empty, so both rows are unknown to it and SEFAZ's answer alone separates
// them: the first key has no answer registered, and the test counts on 217 for it, while the
// second is answered 100.
TEST_F(RecuperacaoPDV, AnUnknownSaleIsDisregardedOnlyAfterSefaz217) {
    const QString desconhecida = Chave(43000001);
    const QString autorizada = Chave(43000002);
    fake_->Responder(autorizada,
                     t::RetConsSit(100, autorizada, t::ProtNFe(autorizada, 100, 2), {}, 2));
    Linha(1, desconhecida, Assinada(desconhecida).toUtf8());
    Linha(2, autorizada, Assinada(autorizada).toUtf8());
    // The whole search is needed here, as the ids disregarded are kept in estado_, for which
    // TRecuperacaoPDV has no field.
    Buscar();
    // Model, number and series become 0, which takes the row out of the fiscal documents, while
    // its key stays.
    EXPECT_EQ(Estado(1), QStringLiteral("0/0/0/N/") + desconhecida + QStringLiteral("/"));
    EXPECT_TRUE(estado_.IdsNaoFiscais.contains(1));
    EXPECT_EQ(Estado(2), QStringLiteral("65/1/1/N/") + autorizada + QStringLiteral("/"));
    EXPECT_FALSE(estado_.IdsNaoFiscais.contains(2));
    EXPECT_TRUE(tela_.memo.contains(
        QStringLiteral("ID 2: XML autorizado nao localizado no PDV por chave ou numero/serie.")))
        << tela_.memo.join('\n').toStdString();
    // A row settled by being disregarded must not also be logged as pending in the terminal
    // search.
    for (const QString& l : Linhas("PDV_")) {
        EXPECT_FALSE(l.contains(QStringLiteral("ID 1;")) ||
                     l.contains(QStringLiteral("ID retaguarda 1;")))
            << l.toStdString();
    }
    const QStringList confirmadas = Linhas("ALTERACAO_CONFIRMADA");
    ASSERT_EQ(confirmadas.size(), 1);
    EXPECT_TRUE(confirmadas.first().contains(QStringLiteral("DESCONSIDERAR_AUSENCIA_PDV; ID 1;")));
}

// The sale has the row's key but COO 999 and no XML. Being known by its key is enough to keep the
// row, although there is nothing to recover.
TEST_F(RecuperacaoPDV, AKeyTheTerminalKnowsIsNeverDisregarded) {
    const QString k = Chave(44000001);
    Linha(1, k, Assinada(k).toUtf8());
    Venda({999, kVenda, k, QByteArray()});
    const Resultado r = Recuperar(1);
    EXPECT_EQ(
        r.mensagem,
        QStringLiteral("Cupom encontrado no PDV sem XML; nao ha XML autorizado para recuperar."));
    EXPECT_EQ(Estado(), QStringLiteral("65/1/1/N/") + k + QStringLiteral("/"));
}

TEST_F(RecuperacaoPDV, TwoTerminalRowsOfOneCooStopTheRowAndTheNextGoesOn) {
    const QString a = Chave(45000001), b = Chave(45000002);
    Linha(1, a, Assinada(a).toUtf8());
    // Inserted directly because Linha fixes COO 1234, and this row needs a COO that does not clash
    // with the ambiguous one.
    c_->ExecSQL(QStringLiteral("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, "
                               "CUF_DTEMISSAO, CUF_CANCELADO, DFE_MODELO, DFE_CHAVE, DFE_NUMERO, "
                               "DFE_SERIE, DFE_XML) values (2, 1, 77, ?, 'N', 65, ?, 1, 1, ?)"),
                {kVenda, b, Assinada(b).toUtf8()});
    // Two sales of ECF 1 and COO 1234, five seconds apart and with the same authorised XML.
    // Identical XMLs do not settle it: the ambiguity lies in the sales themselves.
    Venda({1234, kVenda, a, Autorizado(a)});
    Venda({1234, kVenda.addSecs(5), a, Autorizado(a)});
    Venda({77, kVenda.addSecs(9), QStringLiteral("X"), QByteArray(), "X"});
    Buscar();
    EXPECT_TRUE(tela_.memo.contains(QStringLiteral(
        "Busca PDV pendente, ID 1: Mais de um cupom no PDV para o mesmo ECF/COO no periodo; "
        "situacao ambigua, registros preservados.")))
        << tela_.memo.join('\n').toStdString();
    // Row 2 reaching the disregarded ids proves that the search went on after the error of row 1.
    EXPECT_TRUE(estado_.IdsNaoFiscais.contains(2));
    EXPECT_EQ(Estado(1), QStringLiteral("65/1/1/N/") + a + QStringLiteral("/"));
}

// The write must still find the row as it was read. The confirmer is the moment used to change it,
// since it runs after the reading and before the update.
TEST_F(RecuperacaoPDV, ARowChangedBetweenReadAndWriteIsRefusedByItsWhere) {
    const QString local = Chave(46000001);
    Linha(1, local, Assinada(local).toUtf8());
    Venda({1234, kVenda, local, Autorizado(local)});
    // Changes the XML through a second connection, as another program would, and returns true so
    // that the recovery goes on to its update. That update then affects no row, which raises.
    const Resultado r = Recuperar(1, true, [&](const QString&, const QString&) {
        Connection outra(retaguarda_->Params());
        outra.Open();
        outra.ExecSQL(
            QStringLiteral("update TBCUPOMFISCAL set DFE_XML = ? where CUF_IDCPFISCAL = 1"),
            {QByteArray("<outro/>")});
        return true;
    });
    EXPECT_EQ(r.erro, QStringLiteral("Atualizacao fiscal deve afetar exatamente um registro."));
    EXPECT_EQ(Xml(), QByteArray("<outro/>"));
    // The failed update leaves no line of a prepared change, so the log does not announce a
    // correction that was not made.
    EXPECT_TRUE(Linhas("ALTERACAO_PREPARADA").isEmpty());
}

TEST_F(RecuperacaoPDV, CompleteRowsAreNotSearchedAndAnUnreachableTerminalIsPendingPerRow) {
    const QString k = Chave(47000001);
    // Row 9 already holds its authorised XML. It is inserted directly to have ECF 3, which SetUp
    // gives no section, so its id would be expected on the screen if it were searched.
    c_->ExecSQL(QStringLiteral("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, "
                               "CUF_DTEMISSAO, CUF_CANCELADO, DFE_MODELO, DFE_CHAVE, DFE_NUMERO, "
                               "DFE_SERIE, DFE_XML) values (9, 3, 1, ?, 'N', 65, ?, 1, 1, ?)"),
                {kVenda, k, Autorizado(k)});
    Linha(1, Chave(47000002), Assinada(Chave(47000002)).toUtf8());
    Linha(2, Chave(47000003), Assinada(Chave(47000003)).toUtf8());
    // Points terminal 01 at a file that does not exist, making the connection fail for rows 1 and
    // 2.
    ini_->WriteString(QStringLiteral("CONEXAO_PDV01"), QStringLiteral("BancoCaminho"),
                      pasta_.filePath(QStringLiteral("nao-existe.fdb")));
    Buscar();
    int erros = 0, pendentes = 0;
    for (const QString& l : tela_.memo) {
        // A bool adds 0 or 1, so these are counts of the lines with each beginning.
        erros += l.startsWith(QStringLiteral("Erro ao conectar ao PDV:001 |"));
        pendentes += l.startsWith(QStringLiteral("Busca PDV pendente, ID "));
        EXPECT_FALSE(l.contains(QStringLiteral("ID 9"))) << l.toStdString();
    }
    // Each of the two rows must be reported pending. For connection errors just one is required,
    // leaving open whether the search tries again for the second row.
    EXPECT_EQ(pendentes, 2);
    EXPECT_GE(erros, 1);
}

TEST_F(RecuperacaoPDV, TerminalSectionsAsTheNumberSays) {
    TConexaoPDV pdv(*ini_, terminal_->Params());
    EXPECT_EQ(pdv.Parametros(0).database, terminal_->Params().database);
    EXPECT_EQ(pdv.Parametros(0).charset, QStringLiteral("WIN1252"));
    // The section is added after `pdv` was built and the next call already returns the new path:
    // the settings are read at the call and not kept from the construction.
    ini_->WriteString(QStringLiteral("CONEXAO_PDV00"), QStringLiteral("BancoCaminho"),
                      QStringLiteral("/outro.fdb"));
    EXPECT_EQ(pdv.Parametros(0).database, QStringLiteral("/outro.fdb"));
    try {
        // Number 5 has no section and must raise; reaching the line after it is the failure.
        pdv.Parametros(5);
        ADD_FAILURE();
    } catch (const EExportadorXML& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("PDV \"5\" não esperado!"));
    }
}

TEST_F(RecuperacaoPDV, ATerminalIsReachedThroughTheServerByTheSettingsAddress) {
    if (!testsupport::BancoTeste::ServidorDisponivel()) {
        GTEST_SKIP() << "no test Firebird server (BO_TEST_FB_*)";
    }
    // Reaches the terminal over the network and not by a local file, which is why the test is
    // skipped without a server.
    testsupport::BancoTeste servidor(testsupport::BancoTeste::Modo::Servidor);
    {
        // In a block of its own, so that this connection is closed before the terminal's is
        // opened.
        Connection c(servidor.Params());
        c.Open();
        t::CriarTabelasPDV(c);
        c.ExecSQL(QStringLiteral("insert into TB_CUPOM (ID, ECF, COO) values (1, 1, 5)"));
    }
    ini_->WriteString(QStringLiteral("CONEXAO_PDV02"), QStringLiteral("BancoServidor"),
                      servidor.Params().server);
    ini_->WriteString(QStringLiteral("CONEXAO_PDV02"), QStringLiteral("BancoPorta"),
                      QString::number(servidor.Params().port));
    ini_->WriteString(QStringLiteral("CONEXAO_PDV02"), QStringLiteral("BancoCaminho"),
                      servidor.Params().database);
    TLogTela log(tela_);
    TConexaoPDV pdv(*ini_, servidor.Params());
    pdv.ConectarPDV(2, log);
    EXPECT_EQ(pdv.Conexao().Params().server, servidor.Params().server);
    // The COO of 5 written above is read back, which shows that the connection reached this
    // database and not merely that its parameters were copied.
    EXPECT_EQ(pdv.Conexao().ExecScalar(QStringLiteral("select COO from TB_CUPOM")).toInt(), 5);
}

}  // namespace
