// The rebuild of a coupon's items and payments from its signed XML on a fresh database: what
// is written, every refusal leaving the coupon, its items and payments as they were, and a
// failure after the writes undone with its history.
#include "tools/xmlexport/consistency/store/reconstrucao_cupom.h"

#include "platform/base/currency.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/checks/store/registro_cupom.h"
#include "tools/xmlexport/fiscalxml/testing/nfce_teste.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

namespace {

using namespace tools::xmlexport;
namespace t = tools::xmlexport::teste;
using platform::base::Currency;
using platform::db::Connection;

// Goes both into the XML's protocol and into DFE_PROTOCOLO, so the stored coupon agrees with its
// note.
const QString kProtocolo = QStringLiteral("135250000000001");
// CSOSN 400: the internal code "N"; CSOSN 102 without rate: no internal code.
const QString kSN400 = QStringLiteral("<ICMSSN102><orig>0</orig><CSOSN>400</CSOSN></ICMSSN102>");

// Both are the literal XML text, such as "01" and "10.00", so a case can give codes and amounts
// exactly as a note would carry them.
struct Pag {
    const char* tPag;
    const char* vPag;
};

// The signed NFC-e of `itens` items (products 1 to n, 10.00 each) in an nfeProc, with the
// payments, change and total given; `infCpl` tells two otherwise equal notes apart.
QString Xml(int itens, bool comCodigo, const QList<Pag>& pagamentos = {{"01", "10.00"}},
            const QString& troco = {}, const QString& vNF = {},
            const QString& infCpl = QStringLiteral("TESTE")) {
    QStringList icms;
    // With comCodigo false the list stays empty and the note keeps the builder's own tax group,
    // whose items come out with code 102.
    for (int i = 0; i < itens && comCodigo; ++i) {
        icms << kSN400;
    }
    QString nfe = t::NFCe(itens, icms);
    QString pag = QStringLiteral("<pag>");
    for (const Pag& p : pagamentos) {
        pag += QStringLiteral("<detPag><tPag>%1</tPag><vPag>%2</vPag></detPag>")
                   .arg(QLatin1String(p.tPag), QLatin1String(p.vPag));
    }
    if (!troco.isEmpty()) {
        pag += QStringLiteral("<vTroco>") + troco + QStringLiteral("</vTroco>");
    }
    pag += QStringLiteral("</pag>");
    // The dot does not match a line break, so the builder's payment block has to stand on one line
    // to be replaced.
    nfe.replace(QRegularExpression(QStringLiteral("<pag>.*</pag>")), pag);
    // Needed when the payments do not add up to the builder's total, as with 50.00 + 30.00 - 5.00,
    // where the note must say 75.00.
    if (!vNF.isEmpty()) {
        nfe.replace(QRegularExpression(QStringLiteral("<vNF>[^<]*</vNF>")),
                    QStringLiteral("<vNF>") + vNF + QStringLiteral("</vNF>"));
    }
    nfe.replace(QStringLiteral("<infCpl>TESTE</infCpl>"),
                QStringLiteral("<infCpl>") + infCpl + QStringLiteral("</infCpl>"));
    // Signing comes after all the replacements, because a change to the signed content breaks the
    // signature; one case below does just that on purpose.
    return t::NFCeProc(t::Assinar(nfe, "NFe", "infNFe"),
                       t::ProtNFe(t::ChaveNFCe(), 100, 2, kProtocolo));
}

// Only what the cases vary; Cupom fills the remaining columns with fixed values.
struct ItemGravado {
    int produto;
    const char* situacao;
};

// One database serves the whole suite and coupons pile up in it, so each test looks only at ids it
// created. Connection and log folder are new for each test, which lets the tests count history
// entries exactly.
class ReconstrucaoCupom : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        Connection c(banco_->Params());
        c.Open();
        // The notes use products 1 to 3 at most. The others exist for stored rows that the XML
        // does not confirm, such as product 6 at position 2.
        for (int id = 1; id <= 6; ++id) {
            c.ExecSQL(QStringLiteral("insert into TBPRODUTO (PROD_IDPRODUTO) values (?)"), {id});
        }
        // Cash and debit map to one method each; two credit methods share tPag 03.
        const struct {
            int id;
            const char* descricao;
            int tPag;
        } metodos[] = {
            {1, "DINHEIRO", 1}, {2, "DEBITO", 4}, {3, "CREDITO A", 3}, {4, "CREDITO B", 3}};
        for (const auto& m : metodos) {
            c.ExecSQL(QStringLiteral("insert into TBFINALIZADORA (FIN_IDFINALIZADORA, "
                                     "FIN_DESCRICAO, FIN_IDPGTO_NFCE) values (?, ?, ?)"),
                      {m.id, QString::fromLatin1(m.descricao), m.tPag});
        }
    }
    static void TearDownTestSuite() { delete banco_; }
    void SetUp() override {
        // Set before the new log execution begins, so that the entries land in this test's own
        // temporary folder.
        qputenv("MRL_EXPORTADOR_LOG", pasta_.path().toUtf8());
        NovaExecucaoLog(QStringLiteral("teste"));
        conexao_ = std::make_unique<Connection>(banco_->Params());
        conexao_->Open();
    }
    void TearDown() override {
        conexao_.reset();
        // Closed here because pasta_ deletes its folder when the fixture is destroyed, which
        // happens after TearDown.
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
    }
    // A coupon holding the XML, its items and payments (method, value, change); its id.
    qint64 Cupom(const QString& xml, const QList<ItemGravado>& itens,
                 const QList<std::tuple<int, const char*, const char*>>& pagamentos = {},
                 const char* cancelado = "N", int status = 100) {
        // The counter is static, so an id is not used twice in the shared database, even across
        // tests.
        const qint64 id = ++ultimo_;
        // Key, protocol and XML agree by construction. A refusal for the coupon's state can then
        // come only from what the case sets: the XML, the cancelled flag or the status.
        conexao_->ExecSQL(
            QStringLiteral("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, "
                           "CUF_CANCELADO, DFE_MODELO, DFE_CHAVE, DFE_NUMERO, DFE_SERIE, "
                           "DFE_PROTOCOLO, DFE_STATUS, DFE_XML) values (?, ?, ?, 65, ?, 1, 1, ?, "
                           "?, ?)"),
            {id, QDateTime(QDate(2025, 1, 15), QTime(10, 0)), QString::fromLatin1(cancelado),
             t::ChaveNFCe(), kProtocolo, status, xml.toUtf8()});
        int n = 0;
        for (const ItemGravado& i : itens) {
            // Quantity 2, price 7, total 14 and cancelled 'S' differ on purpose from the XML's 1,
            // 10, 10 and the rebuilt 'N', so a row that was not rewritten shows up in the
            // comparison.
            conexao_->ExecSQL(QStringLiteral("insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, "
                                             "CFI_IDITEM, CFI_IDPRODUTO, CFI_SITTRIBUTARIA, "
                                             "CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, "
                                             "CFI_CANCELADO) values (?, ?, ?, ?, 2, 7, 14, 'S')"),
                              {id, ++n, i.produto, QString::fromLatin1(i.situacao)});
        }
        n = 0;
        for (const auto& [metodo, valor, troco] : pagamentos) {
            // The amounts travel as text and are cast by the database, which keeps them exact
            // without a detour through double.
            conexao_->ExecSQL(
                QStringLiteral("insert into TBCUPOMFISCALFINALIZADORA (CFF_IDCPFISCAL, CFF_ITEM, "
                               "CFF_IDFINALIZADORA, CFF_VALOR, CFF_TROCO) values (?, ?, ?, "
                               "cast(? as numeric(18,4)), cast(? as numeric(18,4)))"),
                {id, ++n, metodo, QString::fromLatin1(valor), QString::fromLatin1(troco)});
        }
        return id;
    }
    // The coupon, its items and its payments as stored.
    QString Estado(qint64 id) {
        return AssinaturaRegistros(*conexao_,
                                   QStringLiteral("select * from TBCUPOMFISCAL where "
                                                  "CUF_IDCPFISCAL = :ID"),
                                   id) +
               AssinaturaRegistros(*conexao_,
                                   QStringLiteral("select * from TBCUPOMFISCALITEM where "
                                                  "CFI_IDCPFISCAL = :ID order by CFI_IDITEM"),
                                   id) +
               AssinaturaRegistros(*conexao_,
                                   QStringLiteral("select * from TBCUPOMFISCALFINALIZADORA where "
                                                  "CFF_IDCPFISCAL = :ID order by CFF_ITEM"),
                                   id);
    }
    // One text per row: "1|1|N|N|1|10|400" is position, product, internal code, cancelled,
    // quantity, total and ICMS_CST. Fields are trimmed so that column padding does not count.
    QStringList Itens(qint64 id) {
        QStringList r;
        platform::db::Query q(*conexao_);
        q.Open(QStringLiteral("select CFI_IDITEM, CFI_IDPRODUTO, CFI_SITTRIBUTARIA, "
                              "CFI_CANCELADO, CFI_QUANTIDADE, CFI_VLRTOTAL, ICMS_CST from "
                              "TBCUPOMFISCALITEM where CFI_IDCPFISCAL = ? order by CFI_IDITEM"),
               {id});
        for (; !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i) {
                campos << q.Fields(i).AsString().trimmed();
            }
            r << campos.join(QLatin1Char('|'));
        }
        return r;
    }
    // One text per row in the order position, method, value, change, so "1|1|50|5" is a first
    // payment of 50 by method 1 with 5 of change.
    QStringList Pagamentos(qint64 id) {
        QStringList r;
        platform::db::Query q(*conexao_);
        q.Open(QStringLiteral("select CFF_ITEM, CFF_IDFINALIZADORA, CFF_VALOR, CFF_TROCO from "
                              "TBCUPOMFISCALFINALIZADORA where CFF_IDCPFISCAL = ? order by "
                              "CFF_ITEM"),
               {id});
        for (; !q.Eof(); q.Next()) {
            r << QStringLiteral("%1|%2|%3|%4")
                     .arg(q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                          q.Fields(3).AsString());
        }
        return r;
    }
    // Returns the entries bearing the given marker, cut to the text after it. The log is closed
    // first so that what was written is in the file; a file that cannot be opened gives an empty
    // list.
    QStringList Linhas(const char* marcador) const {
        FecharLog();
        QFile f(ArquivoLog());
        QStringList r;
        if (f.open(QIODevice::ReadOnly)) {
            const QString m =
                QStringLiteral("[") + QString::fromLatin1(marcador) + QStringLiteral("] ");
            for (const QString& l : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"))) {
                const qsizetype p = l.indexOf(m);
                if (p >= 0) {
                    r << l.mid(p + m.size());
                }
            }
        }
        return r;
    }
    // Turns the outcome into text the cases can compare: empty when nothing was thrown, the
    // message alone for a refusal. Other exceptions get the prefix "outra: ", so a database error
    // cannot pass for an expected refusal.
    static QString Erro(const std::function<void()>& f) {
        try {
            f();
        } catch (const EExportadorXML& e) {
            return e.Mensagem();
        } catch (const std::exception& e) {
            return QStringLiteral("outra: ") + MensagemDe(e);
        }
        return QString();
    }

    // Shared by all tests of the suite, created in SetUpTestSuite and deleted in
    // TearDownTestSuite.
    static testsupport::BancoTeste* banco_;
    inline static qint64 ultimo_ = 0;
    QTemporaryDir pasta_;
    std::unique_ptr<Connection> conexao_;
};
testsupport::BancoTeste* ReconstrucaoCupom::banco_ = nullptr;

// Runs each case on a coupon of its own. Three rebuild the items and the rest must be refused with
// the exact message and no change to the stored rows.
TEST_F(ReconstrucaoCupom, ItemsAreRewrittenFromTheXMLOrRefusedUntouched) {
    // The first note settles the internal code by itself through CSOSN 400; the second does not,
    // so its rebuild depends on the codes already stored.
    const QString tres = Xml(3, true);
    const QString tresSemCodigo = Xml(3, false);
    struct Caso {
        const char* nome;
        QString xmlGravado;  // DFE_XML
        QString xml;         // the grid's
        QList<ItemGravado> gravados;
        const char* cancelado;
        int status;
        const char* erro;  // empty: rebuilt
        QStringList itens;
    };
    // The expected rows are the same whether five rows or one were stored before: surplus
    // positions go, lacking ones are inserted.
    const QStringList reescritos{"1|1|N|N|1|10|400", "2|2|N|N|1|10|400", "3|3|N|N|1|10|400"};
    // The refusals follow the order of the checks. The broken signature is a text changed after
    // signing, so the note is refused before the stored XML is compared. The replaced XML is a
    // validly signed note that differs only in infCpl, which only the comparison of the full text
    // can notice. Of the two missing codes, one has product 6 stored where the XML has 2, the
    // other has no row at that position.
    const Caso casos[] = {
        {"tres_sobre_cinco",
         tres,
         tres,
         {{1, "0700"}, {2, "0700"}, {3, "0700"}, {4, "0700"}, {5, "0700"}},
         "N",
         100,
         "",
         reescritos},
        {"mais_itens_que_linhas", tres, tres, {{1, "F"}}, "N", 150, "", reescritos},
        {"codigo_mantido_mesmo_produto",
         tresSemCodigo,
         tresSemCodigo,
         {{1, "0700"}, {2, "F"}, {3, "I"}},
         "N",
         100,
         "",
         {"1|1|0700|N|1|10|102", "2|2|F|N|1|10|102", "3|3|I|N|1|10|102"}},
        {"codigo_com_produto_trocado",
         tresSemCodigo,
         tresSemCodigo,
         {{1, "0700"}, {6, "F"}, {3, "I"}},
         "N",
         100,
         "XML nao permite reconstruir classificacao interna do item 2 sem inventar aliquota.",
         {}},
        {"codigo_sem_linha",
         tresSemCodigo,
         tresSemCodigo,
         {{1, "0700"}},
         "N",
         100,
         "XML nao permite reconstruir classificacao interna do item 2 sem inventar aliquota.",
         {}},
        {"cancelado",
         tres,
         tres,
         {{1, "F"}},
         "S",
         100,
         "Somente nota autorizada e ativa permite reconstruir dados comerciais.",
         {}},
        {"denegado",
         tres,
         tres,
         {{1, "F"}},
         "N",
         110,
         "Somente nota autorizada e ativa permite reconstruir dados comerciais.",
         {}},
        {"xml_substituido",
         Xml(3, true, {{"01", "10.00"}}, {}, {}, QStringLiteral("OUTRO")),
         tres,
         {{1, "F"}},
         "N",
         100,
         "XML foi alterado; recarregue antes de corrigir.",
         {}},
        {"xml_sem_nota",
         tres,
         QStringLiteral("sem xml"),
         {{1, "F"}},
         "N",
         100,
         "XML sem uma nota valida.",
         {}},
        {"nota_sem_identidade",
         tres,
         QStringLiteral("<nfeProc/>"),
         {{1, "F"}},
         "N",
         100,
         "Chave invalida",
         {}},
        {"assinatura_quebrada",
         tres,
         QString(tres).replace("<xProd>", "<xProd>X"),
         {{1, "F"}},
         "N",
         100,
         "XML sem assinatura valida",
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The payment is there to show that rebuilding the items leaves payments alone.
        const qint64 id = Cupom(c.xmlGravado, c.gravados, {{1, "10", "0"}}, c.cancelado, c.status);
        const QString antes = Estado(id);
        const QString erro = Erro([&] { ReconstruirItens(*conexao_, c.xml, id, "exec"); });
        EXPECT_EQ(erro.toStdString(), c.erro);
        // Holds after a rebuild and after a refusal alike: neither may leave a transaction open on
        // the connection.
        EXPECT_FALSE(conexao_->InTransaction());
        // Tests the first character, so an empty text means that the case expects a rebuild.
        if (*c.erro != 0) {
            EXPECT_EQ(Estado(id), antes);
        } else {
            EXPECT_EQ(Itens(id), c.itens);
            EXPECT_EQ(Pagamentos(id), QStringList{"1|1|10|0"});
        }
    }
    // Every rebuild left its history: the coupon before and after, then confirmed.
    const QStringList preparadas = Linhas("ALTERACAO_PREPARADA");
    // Three of the eleven cases rebuild. The refused ones stop before the history is prepared and
    // add no entry.
    ASSERT_EQ(preparadas.size(), 3);
    for (const QString& l : preparadas) {
        EXPECT_TRUE(l.contains(QStringLiteral("Acao RECONSTRUIR_ITENS")));
        EXPECT_TRUE(
            l.contains(QStringLiteral("motivo Reconstrucao completa a partir do XML "
                                      "confirmado")));
        EXPECT_TRUE(l.contains(QStringLiteral("; ANTES: ")) &&
                    l.contains(QStringLiteral("; DEPOIS: ")));
    }
    EXPECT_EQ(Linhas("ALTERACAO_CONFIRMADA").size(), 3);
    EXPECT_TRUE(Linhas("ALTERACAO_DESFEITA").isEmpty());
}

// Each coupon stores the very XML that is passed in, so the identity checks succeed and only the
// payments decide the outcome.
TEST_F(ReconstrucaoCupom, PaymentsAreRewrittenWithTheChangeOnTheFirstOrRefusedUntouched) {
    struct Caso {
        const char* nome;
        QString xml;
        QList<std::tuple<int, const char*, const char*>> gravados;
        const char* erro;
        QStringList pagamentos;
    };
    // In the first case 50.00 + 30.00 - 5.00 matches the total of 75.00, with all the change on
    // payment 1. Change of 20.00 on 10.00 is refused although the total says -10.00, and 10.00 -
    // 0.05 = 9.95 is refused against 10.00. Code 03 has two methods: a stored 4 settles it, a
    // stored 1 does not. Code 17 has no method in the catalogue.
    const Caso casos[] = {
        {"troco_no_primeiro",
         Xml(1, true, {{"01", "50.00"}, {"04", "30.00"}}, "5.00", "75.00"),
         {{2, "80", "0"}},
         "",
         {"1|1|50|5", "2|2|30|0"}},
        {"troco_acima_dos_pagamentos",
         Xml(1, true, {{"01", "10.00"}}, "20.00", "-10.00"),
         {{1, "10", "0"}},
         "Pagamentos liquidos do XML diferem do total da nota.",
         {}},
        {"liquido_diferente_do_total",
         Xml(1, true, {{"01", "10.00"}}, "0.05", "10.00"),
         {{1, "10", "0"}},
         "Pagamentos liquidos do XML diferem do total da nota.",
         {}},
        {"credito_ambiguo_mantido",
         Xml(1, true, {{"03", "10.00"}}),
         {{4, "10", "0"}},
         "",
         {"1|4|10|0"}},
        {"credito_ambiguo_sem_gravado",
         Xml(1, true, {{"03", "10.00"}}),
         {{1, "10", "0"}},
         "Finalizadora ausente ou ambigua para tPag=3",
         {}},
        {"tipo_sem_finalizadora",
         Xml(1, true, {{"17", "10.00"}}),
         {{1, "10", "0"}},
         "Finalizadora ausente ou ambigua para tPag=17",
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const qint64 id = Cupom(c.xml, {{1, "N"}}, c.gravados);
        const QString antes = Estado(id);
        const QString erro = Erro([&] { ReconstruirPagamentos(*conexao_, c.xml, id, "exec"); });
        EXPECT_EQ(erro.toStdString(), c.erro);
        if (*c.erro != 0) {
            EXPECT_EQ(Estado(id), antes);
        } else {
            EXPECT_EQ(Pagamentos(id), c.pagamentos);
        }
    }
    const QStringList preparadas = Linhas("ALTERACAO_PREPARADA");
    // Only the two rebuilt cases prepare a history entry.
    ASSERT_EQ(preparadas.size(), 2);
    // The six cases used six consecutive ids, the last being ultimo_, so ultimo_ - 5 is the coupon
    // of the first case.
    EXPECT_TRUE(preparadas[0].contains(
        QStringLiteral("Acao RECONSTRUIR_PAGAMENTOS; ID ") + QString::number(ultimo_ - 5) +
        QStringLiteral("; motivo Reconstrucao completa de pagamentos a partir do XML")));
}

// Makes both rebuilds fail in the callback, which runs after the writes, the read-back and the
// history, so everything done by then has to be undone.
TEST_F(ReconstrucaoCupom, AFailureAfterTheWritesIsUndoneWithItsHistory) {
    const QString xml = Xml(3, true, {{"01", "50.00"}, {"04", "30.00"}}, "5.00", "75.00");
    // Four stored items against three in the XML make the item rebuild update and delete before it
    // fails; the single payment of 75 differs from the two that would replace it.
    const qint64 id = Cupom(xml, {{1, "F"}, {2, "F"}, {3, "F"}, {4, "F"}}, {{1, "75", "0"}});
    const QString antes = Estado(id);
    const auto falhar = [] { throw EExportadorXML(QStringLiteral("queda simulada")); };
    // The exact message shows that the rollback did not replace the original error with one of its
    // own.
    EXPECT_EQ(Erro([&] { ReconstruirItens(*conexao_, xml, id, "exec", falhar); }),
              QStringLiteral("queda simulada"));
    EXPECT_EQ(Estado(id), antes);
    // Running on the same connection also shows that the first failure left it able to start a new
    // transaction.
    EXPECT_EQ(Erro([&] { ReconstruirPagamentos(*conexao_, xml, id, "exec", falhar); }),
              QStringLiteral("queda simulada"));
    EXPECT_EQ(Estado(id), antes);
    EXPECT_FALSE(conexao_->InTransaction());
    const QStringList desfeitas = Linhas("ALTERACAO_DESFEITA");
    // One undone entry for each rebuild, in the order they ran, and below no confirmed one.
    ASSERT_EQ(desfeitas.size(), 2);
    EXPECT_TRUE(desfeitas[0].contains(QStringLiteral("RECONSTRUIR_ITENS")));
    EXPECT_TRUE(desfeitas[1].contains(QStringLiteral("RECONSTRUIR_PAGAMENTOS")));
    EXPECT_TRUE(Linhas("ALTERACAO_CONFIRMADA").isEmpty());
}

}  // namespace
