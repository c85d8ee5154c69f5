/*
 * Records the answer to a manifestation in the note's row of TB_DOCDFE. The public function
 * decides which columns the answer fills and composes one update from them; the helper runs it in
 * a transaction and turns any failure before the end of the commit into one error text. The
 * statement and its parameters are built from the same conditions, so a column added to one must
 * be added to the other.
 */
#include "purchasing/distribution/store/manifestacao_dfe_store.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "purchasing/distribution/store/distribuicao_dfe_store.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace purchasing {

using platform::db::Connection;
using platform::db::Query;
namespace m = mensagens_manifestacao;

namespace {

// Runs the update in a transaction of its own connection, requiring one row when asked; every
// failure is reported with the preface and nothing is written. Writing the same answer again
// is harmless, so a commit whose outcome is unknown only says so.
void ExecutarGravacaoManifestacao(const QString& Definicao, const QString& SQL,
                                  const std::function<void(Query&)>& Parametros,
                                  const QString& Preambulo, bool ExigirUmRegistro) {
    // Declared outside the try so that the handler can still roll back, and in this order so that
    // the transaction is destroyed before the connection it refers to.
    std::unique_ptr<Connection> conexao;
    std::unique_ptr<platform::db::WriteTransaction> transacao;
    try {
        conexao = framework::CriarConexaoTransacional(Definicao);
        transacao = std::make_unique<platform::db::WriteTransaction>(*conexao);
        transacao->Start();
        Query q(*conexao);
        q.SetSQL(SQL);
        Parametros(q);
        q.ExecSQL();
        // Checked before the commit, so a key without a row goes through the handler below and is
        // rolled back like any other failure.
        if (ExigirUmRegistro && q.RowsAffected() != 1)
            throw platform::db::DbError(m::kDocumentoAusente);
        transacao->Commit();
    } catch (const std::exception& e) {
        QString motivo = platform::db::ErrorText(e);
        // After an indeterminate commit the data may already be stored, so there is no rollback
        // and the text asks for the store to be repeated. With no transaction yet, as when the
        // connection fails, there is nothing to undo.
        if (transacao && transacao->OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate)
            motivo = m::kGravacaoIndeterminada.arg(motivo);
        else if (transacao)
            transacao->Rollback();
        throw platform::db::DbError(QStringLiteral("%1\r\n\r\n%2").arg(Preambulo, motivo));
    }
    conexao->Close();
}

}  // namespace

void GravarManifestacaoDocumento(const QString& Chave, const QString& Protocolo, int Codigo,
                                 const QString& XML, const QString& Motivo,
                                 const QDateTime& DataHora, const QString& Definicao) {
    QStringList sql{QStringLiteral("update TB_DOCDFE set")};
    // A moment at or before the 1970 epoch counts as not given, like an invalid one.
    const bool comData = DataHora.isValid() && DataHora.toMSecsSinceEpoch() > 0;
    const bool comProtocolo = !Protocolo.trimmed().isEmpty();
    const bool comMotivo = !Motivo.trimmed().isEmpty();
    // With 135 or 136 a blank XML still enters the update and replaces the old one with NULL; with
    // 9999 it leaves the old one in place.
    const bool comXML = Codigo == 135 || Codigo == 136 || !XML.trimmed().isEmpty();
    if (comData)
        sql << QStringLiteral("  MANIF_DHREGEVENTO = :DATAHORA,");
    if (comProtocolo)
        sql << QStringLiteral("  MANIF_NPROT = :PROTOCOLO,");
    if (Codigo > 0)
        sql << QStringLiteral("  MANIF_CSTAT = :CODIGO,");
    if (comMotivo)
        sql << QStringLiteral("  MANIF_XMOTIVO = :MOTIVO,");
    if (comXML)
        sql << QStringLiteral("  MANIF_XML = :XML,");
    // This column is set in every case and stands last, which ends the list without a trailing
    // comma even when no other column is given.
    sql << QStringLiteral("  MANIFESTADO = 'S'") << QStringLiteral("where DOCCHAVE = :CHAVE");
    ExecutarGravacaoManifestacao(
        Definicao, sql.join(QStringLiteral("\r\n")),
        [&](Query& q) {
            if (comData)
                q.ParamByName(QStringLiteral("DATAHORA")).SetValue(DataHora);
            if (comProtocolo)
                q.ParamByName(QStringLiteral("PROTOCOLO")).SetValue(Protocolo.trimmed());
            if (Codigo > 0)
                q.ParamByName(QStringLiteral("CODIGO")).SetValue(Codigo);
            if (comMotivo)
                q.ParamByName(QStringLiteral("MOTIVO")).SetValue(Motivo.left(255));
            if (comXML)
                q.ParamByName(QStringLiteral("XML")).SetValue(BytesXMLDistribuido(XML));
            q.ParamByName(QStringLiteral("CHAVE")).SetValue(Chave.trimmed());
        },
        m::kErroGravacao, true);
}

}  // namespace purchasing
