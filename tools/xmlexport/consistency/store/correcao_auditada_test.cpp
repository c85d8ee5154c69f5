/*
 * Drives audited corrections against a real database and checks both the row and the log they
 * leave behind. Each test creates its own coupons, runs a correction or a transaction, and then
 * compares snapshots of the row and the lines found under each log marker. The database is shared
 * by the suite, while the connection and the log folder are new for each test. The failing paths
 * include a WHERE that does not match, a deleted row, a diverging read-back, a row locked
 * elsewhere and an exception right before the commit.
 */
#include "tools/xmlexport/consistency/store/correcao_auditada.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/checks/store/registro_cupom.h"
#include "tools/xmlexport/consistency/store/protecao_legada.h"
#include "tools/xmlexport/consistency/store/transacao_correcao.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

namespace {

using namespace tools::xmlexport;
using platform::db::Connection;

// The time carries milliseconds, since the read-back accepts a difference of 1 ms and refuses 2
// ms.
const QDateTime kProtocolo(QDate(2025, 3, 10), QTime(10, 0, 5, 120));
// The bytes include a two-byte UTF-8 letter, a CRLF and two spaces, so a change of encoding or
// line ends on the way through the database would show.
const QByteArray kXml = QByteArray("<nfeProc versao=\"4.00\">\xc3\xa7\r\n  <NFe/></nfeProc>");

class CorrecaoAuditada : public ::testing::Test {
protected:
    static void SetUpTestSuite() { banco_ = new testsupport::BancoTeste(); }
    static void TearDownTestSuite() { delete banco_; }
    void SetUp() override {
        // The variable must point to the folder of this test before NovaExecucaoLog starts the
        // log. Line counts therefore begin at zero in each test.
        qputenv("MRL_EXPORTADOR_LOG", pasta_.path().toUtf8());
        NovaExecucaoLog(QStringLiteral("teste"));
        conexao_ = std::make_unique<Connection>(banco_->Params());
        conexao_->Open();
    }
    void TearDown() override {
        conexao_.reset();
        // The log is closed while its folder still exists; pasta_ deletes the folder when the
        // fixture is destroyed.
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
    }
    // A coupon with one item and one payment; its id.
    qint64 Cupom(
        const QVariant& chave = QStringLiteral("35250311222333000181650010000000071123456785")) {
        const qint64 id = ++ultimo_;
        // The cancel flag 'X' and the discount 1.5 are values the corrections replace, with 'N'
        // and 0, so a correction that did nothing would be noticed.
        conexao_->ExecSQL(
            QStringLiteral(
                "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, "
                "CUF_VLRDESCONTO, DFE_MODELO, DFE_CHAVE, DFE_NUMERO, DFE_SERIE, "
                "DFE_PROTOCOLO, DFE_STATUS, DFE_DTHRPROTOCOLO, DFE_XML) values (?, ?, "
                "'X', 1.5, 65, ?, 7, 1, '135250000000001', 100, ?, ?)"),
            {id, QDateTime(QDate(2025, 3, 10), QTime(10, 0)), chave, kProtocolo, kXml});
        conexao_->ExecSQL(QStringLiteral("insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, "
                                         "CFI_IDITEM, CFI_IDPRODUTO) values (?, 1, 101)"),
                          {id});
        conexao_->ExecSQL(QStringLiteral("insert into TBCUPOMFISCALFINALIZADORA (CFF_IDCPFISCAL, "
                                         "CFF_ITEM, CFF_IDFINALIZADORA, CFF_VALOR) values (?, 1, "
                                         "1, 10)"),
                          {id});
        return id;
    }
    // Returns the text after "[marker] " of each matching line, in file order. The log is closed
    // first so that its content can be read from the file; later calls may write to it again.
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
    QString Instantaneo(qint64 id) {
        // InstantaneoCupom demands a transaction. Rolling it back afterwards leaves the connection
        // free for a correction that starts its own.
        conexao_->StartTransaction();
        const QString r = InstantaneoCupom(*conexao_, id);
        conexao_->Rollback();
        return r;
    }
    static QString Erro(const std::function<void()>& f) {
        try {
            f();
        } catch (const EExportadorXML& e) {
            return e.Mensagem();
        } catch (const std::exception& e) {
            // The prefix keeps an error of another type, such as one from the database, from being
            // taken for an expected message.
            return QStringLiteral("outra: ") + MensagemDe(e);
        }
        return QStringLiteral("(sem erro)");
    }

    static testsupport::BancoTeste* banco_;
    // Shared by all tests and never reset, since the coupons of earlier tests stay in the common
    // database and an id may not repeat. The first coupon gets 1001.
    inline static qint64 ultimo_ = 1000;
    QTemporaryDir pasta_;
    std::unique_ptr<Connection> conexao_;
};
testsupport::BancoTeste* CorrecaoAuditada::banco_ = nullptr;

// The old key in the WHERE makes the update match no row when the key has changed since the caller
// read it. The time is written from :GRAVAR, while the read-back compares with DATA, so a test can
// make the two differ.
const QString kImportarPDV = QStringLiteral(
    "UPDATE TBCUPOMFISCAL SET DFE_CHAVE = :CORRETA, DFE_NUMERO = :NUMERO, DFE_SERIE = :SERIE, "
    "DFE_PROTOCOLO = :PROTOCOLO, DFE_DTHRPROTOCOLO = :GRAVAR, DFE_STATUS = :STATUS, "
    "DFE_STATUS_MSG = :MOTIVO, DFE_XML = :XML WHERE CUF_IDCPFISCAL = :ID AND "
    "DFE_CHAVE = :ANTERIOR");
// Here the parameters carry the column names, apart from :GRAVAR. DFE_DTHRPROTOCOLO stays out of
// the SQL and serves the read-back alone.
const QString kImportarArquivo = QStringLiteral(
    "UPDATE TBCUPOMFISCAL SET DFE_CHAVE = :DFE_CHAVE, DFE_NUMERO = :DFE_NUMERO, DFE_SERIE = "
    ":DFE_SERIE, DFE_PROTOCOLO = :DFE_PROTOCOLO, DFE_DTHRPROTOCOLO = :GRAVAR, DFE_STATUS = "
    ":DFE_STATUS, DFE_STATUS_MSG = :DFE_STATUS_MSG, DFE_XML = :DFE_XML WHERE CUF_IDCPFISCAL = :ID");
// IS NOT DISTINCT FROM treats two nulls as equal. With "=" a coupon without a key would match no
// row.
const QString kDesconsiderar = QStringLiteral(
    "UPDATE TBCUPOMFISCAL SET DFE_MODELO = 0, DFE_NUMERO = 0, DFE_SERIE = 0, CUF_CANCELADO = 'N' "
    "WHERE CUF_IDCPFISCAL = :ID AND DFE_CHAVE IS NOT DISTINCT FROM :CHAVE");
// The discount is not among the snapshot columns, so ANTES and DEPOIS are the same text for this
// correction.
const QString kDesconto =
    QStringLiteral("UPDATE TBCUPOMFISCAL SET CUF_VLRDESCONTO = 0 WHERE CUF_IDCPFISCAL = :ID");

// Each case runs one correction on a fresh coupon and states the expected message or a commit, and
// whether the read-back line appears. The checks after the call follow from those two answers.
TEST_F(CorrecaoAuditada, CorrectionsAsTheRowAndTheReadBackDecide) {
    const QString chave = QStringLiteral("35250311222333000181650010000000071123456785");
    const QString nova = QStringLiteral("35250311222333000181650010000000081123456781");
    struct Caso {
        const char* nome;
        QString sql;
        const char* acao;
        std::function<QVariantMap(qint64)> parametros;
        bool apagar;          // the row is deleted before the correction
        QVariant chaveLinha;  // the row's key before
        const char* erro;     // nullptr: committed
        bool conferida;       // GRAVACAO_CONFERIDA written
    };
    // The row always receives kProtocolo; the shift applies to the expected value alone. A shift
    // of 1 must commit and one of -2 must fail.
    auto pdv = [&](qint64 id, int deslocamentoMs, const QString& anterior) {
        return QVariantMap{{"ID", id},
                           {"CORRETA", nova},
                           {"NUMERO", 8},
                           {"SERIE", 1},
                           {"PROTOCOLO", "135250000000008"},
                           {"GRAVAR", kProtocolo},
                           {"DATA", kProtocolo.addMSecs(deslocamentoMs)},
                           {"STATUS", 100},
                           {"MOTIVO", "Autorizado o uso da NF-e"},
                           {"XML", kXml},
                           {"ANTERIOR", anterior}};
    };
    // The same idea for the file import, with the shift in DFE_DTHRPROTOCOLO.
    auto arquivo = [&](qint64 id, int deslocamentoMs) {
        return QVariantMap{{"ID", id},
                           {"DFE_CHAVE", nova},
                           {"DFE_NUMERO", 8},
                           {"DFE_SERIE", 1},
                           {"DFE_PROTOCOLO", "135250000000008"},
                           {"GRAVAR", kProtocolo},
                           {"DFE_DTHRPROTOCOLO", kProtocolo.addMSecs(deslocamentoMs)},
                           {"DFE_STATUS", 150},
                           {"DFE_STATUS_MSG", "Autorizado fora de prazo"},
                           {"DFE_XML", kXml}};
    };
    const Caso casos[] = {
        {"where_nao_confere", kImportarPDV, "IMPORTAR_XML_PDV",
         [&](qint64 id) { return pdv(id, 0, QStringLiteral("outra chave")); }, false, chave,
         "Atualizacao fiscal deve afetar exatamente um registro.", false},
        {"registro_apagado", kImportarPDV, "IMPORTAR_XML_PDV",
         [&](qint64 id) { return pdv(id, 0, chave); }, true, chave,
         "Registro nao existe mais para atualizacao.", false},
        {"pdv_1ms", kImportarPDV, "IMPORTAR_XML_PDV", [&](qint64 id) { return pdv(id, 1, chave); },
         false, chave, nullptr, true},
        {"pdv_2ms", kImportarPDV, "IMPORTAR_XML_PDV", [&](qint64 id) { return pdv(id, -2, chave); },
         false, chave, "Data do protocolo gravada divergente.", false},
        {"arquivo_1ms", kImportarArquivo, "IMPORTAR_XML_ARQUIVO",
         [&](qint64 id) { return arquivo(id, -1); }, false, chave, nullptr, true},
        {"arquivo_2ms", kImportarArquivo, "IMPORTAR_XML_ARQUIVO",
         [&](qint64 id) { return arquivo(id, 2); }, false, chave,
         "Data do protocolo importado divergente.", false},
        {"arquivo_xml_diverge", kImportarArquivo, "IMPORTAR_XML_ARQUIVO",
         [&](qint64 id) {
             QVariantMap p = arquivo(id, 0);
             p[QStringLiteral("GRAVAR")] = kProtocolo;
             return p;
         },
         false, chave, nullptr, true},
        {"desconsiderar_chave_nula", kDesconsiderar, "DESCONSIDERAR_AUSENCIA_PDV",
         [&](qint64 id) {
             // The null key must match the null column twice, in the WHERE of the update and in
             // the read-back. The XML equals the stored one, so this case commits.
             return QVariantMap{{"ID", id}, {"CHAVE", QVariant()}, {"XML", kXml}};
         },
         false, QVariant(), nullptr, true},
        {"desconsiderar_xml_diverge", kDesconsiderar, "DESCONSIDERAR_AUSENCIA_PDV",
         [&](qint64 id) {
             // The update has no :XML, so the row keeps kXml. The parameter is used by the
             // read-back alone, which finds the difference and undoes an update that had already
             // affected its one row.
             return QVariantMap{{"ID", id}, {"CHAVE", chave}, {"XML", QByteArray("<outro/>")}};
         },
         false, chave, "Campo gravado diverge da correcao: DFE_XML", false},
        {"desconto", kDesconto, "CORRIGIR_DESCONTO",
         [&](qint64 id) {
             // No read-back exists for this action, so the correction commits without a
             // GRAVACAO_CONFERIDA line.
             return QVariantMap{{"ID", id}};
         },
         false, chave, nullptr, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const qint64 id = Cupom(c.chaveLinha);
        const QString antes = Instantaneo(id);
        if (c.apagar) {
            conexao_->ExecSQL(QStringLiteral("delete from TBCUPOMFISCAL where CUF_IDCPFISCAL = ?"),
                              {id});
        }
        // The cases share one log, so the counts before the call separate the lines of this case
        // from those of earlier ones.
        const int preparadas = int(Linhas("ALTERACAO_PREPARADA").size());
        const int conferidas = int(Linhas("GRAVACAO_CONFERIDA").size());
        TComandoCorrecao comando{c.sql, c.parametros(id), {}};
        const QString acao = QString::fromLatin1(c.acao);
        const QString erro = Erro([&] {
            ExecutarCorrecaoAuditada(*conexao_, comando, acao, QStringLiteral("teste"), id);
        });
        const QString cabecalho = QStringLiteral("ID %1; acao %2").arg(id).arg(acao);
        // Expected for the failing cases too, because the start is logged before the transaction
        // opens.
        EXPECT_TRUE(
            Linhas("CORRECAO_INICIO").contains(cabecalho + QStringLiteral("; motivo teste")));
        EXPECT_EQ(int(Linhas("GRAVACAO_CONFERIDA").size()) - conferidas, c.conferida ? 1 : 0);
        const QString entrada = QStringLiteral("Acao %1; ID %2; motivo teste").arg(acao).arg(id);
        if (c.erro) {
            EXPECT_EQ(erro.toStdString(), c.erro);
            // A deleted coupon has no earlier state to return to, so its snapshot is not compared.
            if (!c.apagar) {
                EXPECT_EQ(Instantaneo(id), antes);
            }
            EXPECT_FALSE(Linhas("ALTERACAO_CONFIRMADA").contains(entrada));
            // These two messages come from the lock and from the row count, both ahead of
            // RegistrarHistorico, so no prepared line may have been added.
            if (QString::fromUtf8(c.erro).startsWith(QStringLiteral("Atualizacao")) ||
                QString::fromUtf8(c.erro).startsWith(QStringLiteral("Registro"))) {
                EXPECT_EQ(int(Linhas("ALTERACAO_PREPARADA").size()), preparadas);
            }
        } else {
            EXPECT_EQ(erro.toStdString(), "(sem erro)");
            // The snapshot cannot show the discount, so the column is read directly. The cast
            // gives it with four decimals, 0.0000.
            if (acao == QLatin1String("CORRIGIR_DESCONTO")) {
                EXPECT_EQ(conexao_
                              ->ExecScalar(QStringLiteral("select cast(CUF_VLRDESCONTO as "
                                                          "varchar(20)) from TBCUPOMFISCAL where "
                                                          "CUF_IDCPFISCAL = ?"),
                                           {id})
                              .toString(),
                          QStringLiteral("0.0000"));
            } else {
                EXPECT_NE(Instantaneo(id), antes);
            }
            const QStringList preparada = Linhas("ALTERACAO_PREPARADA").mid(preparadas);
            ASSERT_EQ(preparada.size(), 1);
            // The line was written before the commit, yet its DEPOIS must equal a snapshot taken
            // now. This proves that the prepared state is the one that was stored.
            EXPECT_EQ(preparada.first(), entrada + QStringLiteral("; aguardando commit; ANTES: ") +
                                             antes + QStringLiteral("; DEPOIS: ") +
                                             Instantaneo(id));
            EXPECT_TRUE(Linhas("ALTERACAO_CONFIRMADA").contains(entrada));
        }
    }
}

// Two changes in one transaction share one history, and a rollback must report both.
TEST_F(CorrecaoAuditada, TwoChangesRolledBackAreUndoneInOrder) {
    const qint64 a = Cupom(), b = Cupom();
    {
        TTransacaoCorrecao t(*conexao_);
        int anterior = 0;
        // Adds 1 when the callback receives this transaction and 100 for another one, so a total
        // of 1 means one call with the right argument.
        t.AfterRollback = [&](TTransacaoCorrecao* s) { anterior += s == &t ? 1 : 100; };
        t.StartTransaction();
        for (qint64 id : {a, b}) {
            conexao_->ExecSQL(kDesconto, {id});
            RegistrarHistorico(*conexao_, &t, id, QStringLiteral("CORRIGIR_DESCONTO"),
                               QStringLiteral("lote"), QStringLiteral("antes"));
        }
        // The second call must add to the list of the first, not replace it.
        EXPECT_EQ(t.Auditoria()->Operacoes.size(), 2);
        t.Rollback();
        EXPECT_EQ(anterior, 1);
    }
    const QStringList desfeitas = Linhas("ALTERACAO_DESFEITA");
    // Stops here if fewer than two lines exist, as the position computed below would otherwise be
    // negative.
    ASSERT_GE(desfeitas.size(), 2);
    // The entries are undone in the order they were made, first a and then b.
    EXPECT_EQ(desfeitas.mid(desfeitas.size() - 2),
              (QStringList{QStringLiteral("Acao CORRIGIR_DESCONTO; ID %1; motivo lote; transacao "
                                          "desfeita.")
                               .arg(a),
                           QStringLiteral("Acao CORRIGIR_DESCONTO; ID %1; motivo lote; transacao "
                                          "desfeita.")
                               .arg(b)}));
    EXPECT_TRUE(Linhas("ALTERACAO_CONFIRMADA").isEmpty());
    EXPECT_TRUE(Instantaneo(a).contains(QStringLiteral("DFE_MODELO=65")));
    // Read from the table because the snapshot would look the same with the discount still
    // changed.
    EXPECT_EQ(conexao_
                  ->ExecScalar(QStringLiteral("select cast(CUF_VLRDESCONTO as varchar(20)) from "
                                              "TBCUPOMFISCAL where CUF_IDCPFISCAL = ?"),
                               {a})
                  .toString(),
              QStringLiteral("1.5000"));
    // The object exists but StartTransaction was not called, so it is not active and the history
    // is refused.
    EXPECT_EQ(Erro([&] {
                  TTransacaoCorrecao t(*conexao_);
                  RegistrarHistorico(*conexao_, &t, a, QStringLiteral("X"), QStringLiteral("y"),
                                     QString());
              }),
              QStringLiteral("Historico exige transacao ativa."));
}

TEST_F(CorrecaoAuditada, ARowLockedByAnotherWriterFailsAtOnceAndWritesNothing) {
    const qint64 id = Cupom();
    const QString antes = Instantaneo(id);
    Connection outra(banco_->Params());
    outra.Open();
    outra.StartTransaction();
    // The update stays uncommitted, so the other connection holds the row while the correction
    // tries to lock it.
    outra.ExecSQL(
        QStringLiteral("update TBCUPOMFISCAL set DFE_STATUS = 999 where CUF_IDCPFISCAL = ?"), {id});
    const QString erro = Erro([&] {
        ExecutarCorrecaoAuditada(*conexao_, {kDesconto, {{"ID", id}}, {}},
                                 QStringLiteral("CORRIGIR_DESCONTO"), QStringLiteral("trava"), id);
    });
    // The text comes from outside this code, so the test asks just for some failure.
    EXPECT_NE(erro, QStringLiteral("(sem erro)"));
    // The lock fails before the update and the history, so nothing was prepared.
    EXPECT_TRUE(Linhas("ALTERACAO_PREPARADA").isEmpty());
    outra.Rollback();
    EXPECT_EQ(Instantaneo(id), antes);
    // The failed correction must not leave its own transaction open on the connection.
    EXPECT_FALSE(conexao_->InTransaction());
}

// The hook throws at the latest point before the commit, when the update is made and the history
// prepared.
TEST_F(CorrecaoAuditada, AFailureBeforeTheCommitLeavesTheRowAndUndoesTheHistory) {
    const qint64 id = Cupom();
    const QString antes = Instantaneo(id);
    TComandoCorrecao comando{
        kDesconto, {{"ID", id}}, [] { throw EExportadorXML(QStringLiteral("queda")); }};
    EXPECT_EQ(Erro([&] {
                  ExecutarCorrecaoAuditada(*conexao_, comando, QStringLiteral("CORRIGIR_DESCONTO"),
                                           QStringLiteral("falha"), id);
              }),
              QStringLiteral("queda"));
    EXPECT_EQ(Instantaneo(id), antes);
    const QString entrada = QStringLiteral("Acao CORRIGIR_DESCONTO; ID %1; motivo falha").arg(id);
    // The prepared line stays in the log, since a rollback does not reach the file. The line of
    // the undone change that follows it tells the reader that the change did not last.
    EXPECT_EQ(Linhas("ALTERACAO_PREPARADA").size(), 1);
    EXPECT_EQ(Linhas("ALTERACAO_DESFEITA"),
              QStringList{entrada + QStringLiteral("; transacao desfeita.")});
    EXPECT_TRUE(Linhas("ALTERACAO_CONFIRMADA").isEmpty());
}

// Dependents are looked for before any exist, then for an item with a referencing row, then for
// one without.
TEST_F(CorrecaoAuditada, ForeignKeysToTheItemsBlockARewriteWithTheChildTable) {
    const qint64 id = Cupom();
    conexao_->StartTransaction();
    {
        TTransacaoCorrecao t(*conexao_);
        conexao_->Rollback();
        t.StartTransaction();
        EXPECT_EQ(Erro([&] {
                      VerificarDependentes(*conexao_, &t, QStringLiteral("TBCUPOMFISCALITEM"),
                                           QStringLiteral("CFI_IDCPFISCAL"), id);
                  }),
                  QStringLiteral("(sem erro)"));
    }
    // The foreign key spans two columns and the table name holds a quote, so both the grouping of
    // the columns and the quoting of the name are needed for the query to work. The replace turns
    // the name into its quoted form with the inner quote doubled.
    conexao_->ExecSQL(
        QStringLiteral("create table TB_TESTE \"VINCULO\" (ID integer not null primary key, CUPOM "
                       "integer, ITEM "
                       "integer, constraint FK_TESTE_VINCULO foreign key (CUPOM, ITEM) references "
                       "TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM))")
            .replace(QStringLiteral("TB_TESTE \"VINCULO\""),
                     QStringLiteral("\"TB_TESTE\"\"VINCULO\"")));
    conexao_->ExecSQL(QStringLiteral("insert into \"TB_TESTE\"\"VINCULO\" values (1, ?, 1)"), {id});
    // This coupon also has an item, but no row of the new table refers to it.
    const qint64 livre = Cupom();
    TTransacaoCorrecao t(*conexao_);
    t.StartTransaction();
    // The message shows the name as the catalogue holds it, with one quote, not the doubled form
    // used in the SQL.
    EXPECT_EQ(Erro([&] {
                  VerificarDependentes(*conexao_, &t, QStringLiteral("TBCUPOMFISCALITEM"),
                                       QStringLiteral("CFI_IDCPFISCAL"), id);
              }),
              QStringLiteral("Correcao bloqueada: registros dependentes em TB_TESTE\"VINCULO "
                             "precisam de tratamento especifico."));
    // The same transaction goes on after the refusal, and the existing foreign key alone does not
    // block this coupon.
    EXPECT_EQ(Erro([&] {
                  VerificarDependentes(*conexao_, &t, QStringLiteral("TBCUPOMFISCALITEM"),
                                       QStringLiteral("CFI_IDCPFISCAL"), livre);
              }),
              QStringLiteral("(sem erro)"));
}

TEST_F(CorrecaoAuditada, LegacyTriggersAreDroppedOnlyWhenPresent) {
    // With no legacy trigger present the call must simply return without an error.
    RemoverProtecaoLegada(*conexao_);
    conexao_->ExecSQL(QStringLiteral(
        "create trigger MRL_NFCE_LIBERAR for TBCUPOMFISCAL before update as begin end"));
    RemoverProtecaoLegada(*conexao_);
    // Counts by the start of the name, so a leftover trigger with this prefix would also be found.
    EXPECT_EQ(conexao_
                  ->ExecScalar(QStringLiteral("select count(*) from RDB$TRIGGERS where "
                                              "RDB$TRIGGER_NAME starting with 'MRL_NFCE'"))
                  .toInt(),
              0);
}

// Reads the XML through the view instead of the table and compares raw bytes, without a conversion
// to text that could hide a difference.
TEST_F(CorrecaoAuditada, TheCouponViewGivesTheXmlByteForByte) {
    const qint64 id = Cupom();
    platform::db::Query q(*conexao_);
    q.Open(QStringLiteral("select DFE_XML from VW_CUPOMFISCAL where CUF_IDCPFISCAL = ?"), {id});
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.Fields(0).AsBytes(), kXml);
}

}  // namespace
