// Copy, delete and XML read of an RPS on Firebird: the copy's header and lines with its state
// empty, its IBS/CBS recalculated or refused, the guarded delete, the three outcomes of the
// operation wrapper (a lost commit through a cut TCP link) and the stored bytes of the XML.
#include "nfse/rps/store/operacoes_rps.h"

#include "nfse/rps/store/testing/banco_rps_teste.h"
#include "platform/base/currency.h"
#include "platform/base/recusa.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

namespace nfse {
namespace {

namespace msg = mensagens_operacoes_rps;
using platform::base::Currency;
using platform::base::ERecusa;
using platform::db::Connection;

// The operations run on conexao_ and close it, so the rows are prepared and checked through
// banco_, which stays usable afterwards.
class OperacoesRPS : public ::testing::Test {
protected:
    // A null result converts to 0, so this suits counts but cannot tell null from zero.
    int Contar(const char* sql, const QVariantList& v = {}) {
        return banco_.Scalar(QString::fromLatin1(sql), v).toInt();
    }
    // An authorised, cancelled RPS of 2025 with two lines, a document and a unit.
    int Fonte() {
        const int id = banco_.NovoRPS();
        // 'XYZ' is a marker: a copy that still holds it was not recalculated. The filled state
        // columns give the copy something to clear.
        banco_.Exec(
            "update TB_RPS set ID_NFSE = 77, ID_CLIENTE = 5, USUARIO_CADASTRO = 1, "
            "DTHR_CADASTRO = '2025-03-01 08:00', DTHR_EMISSAO = '2025-03-02 09:10:11', "
            "DTHR_COMPETENCIA = '2025-03-02', DTHR_CANCELAMENTO = '2025-03-05 10:00', "
            "NFSE_ENVIO_PENDENTE = '2025-03-02 09:00', NFSE_CANC_PENDENTE = '2025-03-05 09:00', "
            "XML_NFSE = '<NFSe/>', XML_PROTOCOLO = 'P1', XML_PROCOCOLO_DATAHORA = '2025-03-02', "
            "XML_CANC = '<evento/>', XML_CANC_DATAHORA = '2025-03-05', XML_CANC_PROTOCOLO = "
            "'C1', OBSERVACOES = 'OBS', NFSE_COD_TRIB_NACIONAL = '010101', NFSE_COD_NBS = "
            "'115022000', NFSE_CCLASSTRIB = '200001', NFSE_TOMADOR_NOME = 'CLIENTE A', "
            "VLR_ALIQUOTA = 2.5, VLR_ISS = 25, VLR_LIQUIDO = 975, NFSE_CST_IBSCBS = 'XYZ', "
            "NFSE_VL_CBS = 7.77 where ID_RPS = :ID",
            {id});
        banco_.Exec(
            "insert into TB_RPS_ITENS (ID_RPS, ID_RPS_ITENS, ID_PRODUTO, VALOR_SERVICO, "
            "NFSE_BEM_NCM) values (:ID, 1, 10, 600, '12345678')",
            {id});
        // The numbers 1 and 4 leave a gap and this line has neither value nor NCM, so a copy that
        // renumbers lines or fills in defaults would be noticed.
        banco_.Exec(
            "insert into TB_RPS_ITENS (ID_RPS, ID_RPS_ITENS, ID_PRODUTO, VALOR_SERVICO) values "
            "(:ID, 4, 11, null)",
            {id});
        // The document and the unit stay with the source; the copy is expected to have neither.
        banco_.Exec(
            "insert into TB_RPS_DOC_AJUSTE (ID_RPS, ID_DOCUMENTO, VALOR_APLICADO) values (:ID, "
            "1, 50)",
            {id});
        banco_.Exec("insert into TB_RPS_IMOVEL (ID_RPS, ID_UNIDADE) values (:ID, 1)", {id});
        return id;
    }

    teste::BancoRPS banco_;
    Connection conexao_{banco_.Params()};
};

TEST_F(OperacoesRPS, ACopyTakesHeaderAndLinesWithItsStateEmpty) {
    const int origem = Fonte();
    // Two seconds of slack keep a small difference between this clock and the database's timestamp
    // from failing the check.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-2);
    // User 9 differs from the source's USUARIO_CADASTRO of 1, so a registration copied along with
    // the header would show.
    const TResultadoGravacaoRPS r = ClonarRPSNFSe(conexao_, origem, 9);
    ASSERT_EQ(r.Estado, TEstadoGravacaoRPS::rpsConfirmado) << r.Mensagem.toStdString();
    EXPECT_TRUE(r.Mensagem.isEmpty());
    EXPECT_GT(r.Codigo, origem);
    EXPECT_FALSE(conexao_.IsOpen());

    const QVariantList id{r.Codigo};
    // Adds up six state fields with null as 0. One that survived makes the sum non-zero, for
    // example 77 for a kept ID_NFSE or 2025 for a kept date.
    EXPECT_EQ(banco_
                  .Scalar("select coalesce(ID_NFSE, 0) + coalesce(extract(year from "
                          "DTHR_CANCELAMENTO), 0) + coalesce(extract(year from "
                          "NFSE_ENVIO_PENDENTE), 0) + coalesce(extract(year from "
                          "NFSE_CANC_PENDENTE), 0) + coalesce(extract(year from "
                          "XML_PROCOCOLO_DATAHORA), 0) + coalesce(extract(year from "
                          "XML_CANC_DATAHORA), 0) from TB_RPS where ID_RPS = :ID",
                          id)
                  .toInt(),
              0);
    // Demands null and not just an empty text, so a copy with '' in one of these columns would
    // fail.
    EXPECT_EQ(Contar("select count(*) from TB_RPS where ID_RPS = :ID and XML_NFSE is null and "
                     "XML_CANC is null and XML_PROTOCOLO is null and XML_CANC_PROTOCOLO is null",
                     id),
              1);
    EXPECT_EQ(banco_.Scalar("select USUARIO_CADASTRO from TB_RPS where ID_RPS = :ID", id).toInt(),
              9);
    EXPECT_GE(banco_.Scalar("select DTHR_CADASTRO from TB_RPS where ID_RPS = :ID", id).toDateTime(),
              antes);
    // Emission, competence and the rest of the header as the source's.
    EXPECT_EQ(Contar("select count(*) from TB_RPS c join TB_RPS o on o.ID_RPS = :O where "
                     "c.ID_RPS = :C and c.DTHR_EMISSAO = o.DTHR_EMISSAO and c.DTHR_COMPETENCIA = "
                     "o.DTHR_COMPETENCIA and c.ID_CLIENTE = o.ID_CLIENTE and c.OBSERVACOES = "
                     "o.OBSERVACOES and c.NFSE_COD_NBS = o.NFSE_COD_NBS and c.NFSE_TOMADOR_NOME "
                     "= o.NFSE_TOMADOR_NOME and c.VLR_ALIQUOTA = o.VLR_ALIQUOTA and c.VLR_LIQUIDO "
                     "= o.VLR_LIQUIDO",
                     {origem, r.Codigo}),
              1);
    // A copy of 2025 keeps the IBS/CBS columns as the procedure left them.
    EXPECT_EQ(banco_.Scalar("select NFSE_CST_IBSCBS from TB_RPS where ID_RPS = :ID", id).toString(),
              QStringLiteral("XYZ"));
    // Flattens each line to number:product:value:NCM, with -1 and '-' written for null. The
    // source's second line, which has neither value nor NCM, thus becomes "4:11:-1:-".
    EXPECT_EQ(banco_
                  .Scalar("select list(ID_RPS_ITENS || ':' || ID_PRODUTO || ':' || "
                          "coalesce(cast(VALOR_SERVICO as integer), -1) || ':' || "
                          "coalesce(NFSE_BEM_NCM, '-'), ' ') from (select * from TB_RPS_ITENS "
                          "where ID_RPS = :ID order by ID_RPS_ITENS)",
                          id)
                  .toString(),
              QStringLiteral("1:10:600:12345678 4:11:-1:-"));
    EXPECT_EQ(Contar("select count(*) from TB_RPS_DOC_AJUSTE where ID_RPS = :ID", id), 0);
    EXPECT_EQ(Contar("select count(*) from TB_RPS_IMOVEL where ID_RPS = :ID", id), 0);
    // The source is untouched.
    EXPECT_EQ(Contar("select count(*) from TB_RPS where ID_RPS = :ID and ID_NFSE = 77", {origem}),
              1);
}

TEST_F(OperacoesRPS, ACopyWhoseRuleIsMissingLeavesNothing) {
    const int origem = Fonte();
    // A competence in 2026 brings the copy under the recalculation that the 2025 one escapes, and
    // '999999' has no rule. The failure therefore comes after the procedure has made its copy.
    banco_.Exec(
        "update TB_RPS set DTHR_COMPETENCIA = '2026-02-01', NFSE_CCLASSTRIB = '999999' "
        "where ID_RPS = :ID",
        {origem});
    const int antes = Contar("select count(*) from TB_RPS");
    const TResultadoGravacaoRPS r = ClonarRPSNFSe(conexao_, origem, 1);
    EXPECT_EQ(r.Estado, TEstadoGravacaoRPS::rpsRejeitado);
    // The operation threw before it returned, so no code was ever assigned, even though a copy had
    // existed inside the transaction.
    EXPECT_EQ(r.Codigo, 0);
    EXPECT_EQ(r.Mensagem,
              QStringLiteral("Regra RTC vigente ou classificacao compativel ausente para 999999."));
    // An unchanged count shows that the copy was rolled back; the two lines counted next are the
    // source's own.
    EXPECT_EQ(Contar("select count(*) from TB_RPS"), antes);
    EXPECT_EQ(Contar("select count(*) from TB_RPS_ITENS"), 2);
    EXPECT_FALSE(conexao_.IsOpen());
}

TEST_F(OperacoesRPS, ACopyOfAnUnknownRPSIsRefused) {
    const TResultadoGravacaoRPS r = ClonarRPSNFSe(conexao_, 4242, 1);
    EXPECT_EQ(r.Estado, TEstadoGravacaoRPS::rpsRejeitado);
    // Looks for the sentence inside the message, so text placed around it does not matter.
    EXPECT_TRUE(r.Mensagem.contains(QStringLiteral("O RPS a copiar nao existe.")))
        << r.Mensagem.toStdString();
    // No RPS was created in this test, so zero means that the refused copy left no row behind.
    EXPECT_EQ(Contar("select count(*) from TB_RPS"), 0);
}

TEST_F(OperacoesRPS, OnlyAFreeDraftIsDeleted) {
    const int rascunho = banco_.NovoRPS();
    // Gives the draft a dependent row. The delete names only TB_RPS, so the removal of this line
    // is left to the database.
    banco_.Exec("insert into TB_RPS_ITENS (ID_RPS, ID_RPS_ITENS) values (:ID, 1)", {rascunho});
    const TResultadoGravacaoRPS ok = ExcluirRPSNFSe(conexao_, rascunho);
    EXPECT_EQ(ok, (TResultadoGravacaoRPS{TEstadoGravacaoRPS::rpsConfirmado, rascunho, {}}));
    EXPECT_EQ(Contar("select count(*) from TB_RPS where ID_RPS = :ID", {rascunho}), 0);
    EXPECT_EQ(Contar("select count(*) from TB_RPS_ITENS where ID_RPS = :ID", {rascunho}), 0);
    EXPECT_FALSE(conexao_.IsOpen());

    struct Caso {
        const char* estado;
        QString mensagem;
    };
    // Each case breaks one condition of the delete's where clause while the others hold. Only the
    // pending send has a text of its own; the other two share kRPSMudou.
    const Caso casos[] = {
        {"ID_NFSE = 15", msg::kRPSMudou},
        {"DTHR_CANCELAMENTO = CURRENT_TIMESTAMP", msg::kRPSMudou},
        {"NFSE_ENVIO_PENDENTE = CURRENT_TIMESTAMP", msg::kEnvioPendente},
    };
    for (const Caso& c : casos) {
        // The state is passed as an assignment for the new row, and the same text names the case
        // when a check fails.
        const int id = banco_.NovoRPS(QString::fromLatin1(c.estado));
        const TResultadoGravacaoRPS r = ExcluirRPSNFSe(conexao_, id);
        EXPECT_EQ(r, (TResultadoGravacaoRPS{TEstadoGravacaoRPS::rpsRejeitado, 0, c.mensagem}))
            << c.estado;
        // The refusal must also leave the row in place, whatever the message said.
        EXPECT_EQ(Contar("select count(*) from TB_RPS where ID_RPS = :ID", {id}), 1) << c.estado;
    }
    // This draft was already deleted at the start of the test, so the second attempt matches no
    // row and is reported as an RPS that changed.
    EXPECT_EQ(ExcluirRPSNFSe(conexao_, rascunho),
              (TResultadoGravacaoRPS{TEstadoGravacaoRPS::rpsRejeitado, 0, msg::kRPSMudou}));
}

TEST_F(OperacoesRPS, ADraftHeldByAnotherSessionIsRefusedInTheSystemsWords) {
    const int id = banco_.NovoRPS();
    Connection outra(banco_.Params());
    outra.StartTransaction();
    // The update is left uncommitted, which keeps the row locked by this session until the
    // rollback below.
    outra.ExecSQL(QStringLiteral("update TB_RPS set OBSERVACOES = 'OUTRA' where ID_RPS = ?"), {id});
    // The lock error arises before the operation returns, so the wrapper swaps the database's text
    // for kRPSEmUso and the state stays rejected.
    EXPECT_EQ(ExcluirRPSNFSe(conexao_, id),
              (TResultadoGravacaoRPS{TEstadoGravacaoRPS::rpsRejeitado, 0, msg::kRPSEmUso}));
    outra.Rollback();
    EXPECT_EQ(Contar("select count(*) from TB_RPS where ID_RPS = :ID", {id}), 1);
    // Once the lock is gone the same call succeeds, on a connection that the refused call had
    // closed.
    EXPECT_EQ(ExcluirRPSNFSe(conexao_, id).Estado, TEstadoGravacaoRPS::rpsConfirmado);
}

TEST_F(OperacoesRPS, TheWrapperRollsBackARefusalAndClosesTheConnection) {
    // The return type has to be spelled out: a body that only throws would be deduced as void,
    // which does not convert to std::function<int()>.
    const TResultadoGravacaoRPS r = ExecutarOperacaoRPS(conexao_, [this]() -> int {
        // Succeeds within the transaction, so the zero count at the end can only come from the
        // rollback.
        conexao_.ExecSQL(
            QStringLiteral("insert into TB_RPS (ID_RPS, NFSE_IND_DEST) values (900, '0')"));
        throw std::runtime_error("falhou");
    });
    EXPECT_EQ(
        r, (TResultadoGravacaoRPS{TEstadoGravacaoRPS::rpsRejeitado, 0, QStringLiteral("falhou")}));
    EXPECT_FALSE(conexao_.IsOpen());
    EXPECT_EQ(Contar("select count(*) from TB_RPS"), 0);
}

TEST_F(OperacoesRPS, TheStoredXMLIsWrittenAsItsBytes) {
    const int id = banco_.NovoRPS();
    // Mixes CR LF, a lone LF and characters of two and three bytes, each of which could change
    // under a text mode write or a conversion to another character set.
    const QByteArray xml = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<NFSe>") +
                           QString::fromUtf8("Serviço € 中文").toUtf8() + QByteArray("</NFSe>\n");
    // The cast declares the parameter as UTF8 text, in keeping with the bytes built above.
    banco_.Exec(
        "update TB_RPS set XML_NFSE = cast(:X as blob sub_type text character set "
        "UTF8) where ID_RPS = :ID",
        {xml, id});
    QTemporaryDir pasta;
    const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("nota.xml"));
    {
        // The old file has 5000 bytes, more than the XML, so overwriting it without truncation
        // would leave a tail of 'x'. The inner block closes it before the read replaces it.
        QFile antigo(arquivo);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write(QByteArray(5000, 'x'));
    }
    EXPECT_EQ(LerXMLNFSe(conexao_, id, arquivo), QString::fromUtf8(xml));
    EXPECT_FALSE(conexao_.IsOpen());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), xml);
    // A single entry shows that the temporary file was moved over the old one and not left beside
    // it.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{QStringLiteral("nota.xml")});
    // Without a file name only the text.
    EXPECT_EQ(LerXMLNFSe(conexao_, id, {}), QString::fromUtf8(xml));
}

TEST_F(OperacoesRPS, AnRPSWithoutXMLIsRefusedAndNoFileWritten) {
    const int branco = banco_.NovoRPS("XML_NFSE = '  '");
    const int nulo = banco_.NovoRPS();
    QTemporaryDir pasta;
    const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("nota.xml"));
    // Covers the three ways to have no XML: blanks in the column, a null column and an RPS that
    // does not exist.
    for (const int id : {branco, nulo, 5555}) {
        try {
            LerXMLNFSe(conexao_, id, arquivo);
            // Reached only when the read returned instead of throwing; the id tells which of the
            // three it was.
            ADD_FAILURE() << id;
        } catch (const ERecusa& e) {
            EXPECT_EQ(e.Mensagem(), msg::kSemXML);
        }
        // Checked after the exception, so the closing has to happen while the function is being
        // left by a throw.
        EXPECT_FALSE(conexao_.IsOpen());
    }
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

// A commit whose answer never arrives: undetermined with the copy's code, never confirmed.
TEST(OperacoesRPSServidor, ALostCommitIsUndeterminedWithTheCode) {
    // The cut needs a TCP connection, so without a server the test is skipped and not failed.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoRPS banco(testsupport::BancoTeste::Modo::Servidor);
    const int origem = banco.NovoRPS();
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams via = banco.Params();
    // Only the connection under test goes through the relay; banco keeps the parameters with the
    // server's own port.
    via.port = relay.Porta();
    Connection conexao(via);
    int copia = 0;
    // Calls the wrapper itself and not ClonarRPSNFSe, because the relay has to be armed between
    // the copy and the commit, inside the operation.
    const TResultadoGravacaoRPS r = ExecutarOperacaoRPS(conexao, [&]() {
        copia =
            conexao
                .ExecScalar(QStringLiteral("select ID_COPIA from PR_NFSE_CRIAR_CLONE(:ORIGEM, 1)"),
                            {origem})
                .toInt();
        // Armed once the copy's code has arrived, so what is left to cross the link is the commit.
        relay.Armar();
        return copia;
    });
    EXPECT_TRUE(relay.Cortou());
    // The operation had already returned, so the wrapper reports undetermined whatever error the
    // broken link produced.
    EXPECT_EQ(r.Estado, TEstadoGravacaoRPS::rpsIndeterminado);
    EXPECT_GT(copia, origem);
    // The code is known despite the failure because the wrapper stores it before it commits, which
    // lets the user look the copy up.
    EXPECT_EQ(r.Codigo, copia);
    EXPECT_TRUE(r.Mensagem.startsWith(msg::kResultadoIncerto)) << r.Mensagem.toStdString();
}

}  // namespace
}  // namespace nfse
