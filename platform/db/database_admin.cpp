#include "platform/db/database_admin.h"

#include "platform/db/attachment.h"
#include "platform/db/connection.h"

namespace platform::db {

namespace {

// Creates or attaches with the given parameter block and detaches at once: what the block
// asks for (a new database, a new write mode) is done by the engine on the way in.
void AbrirEFechar(const ConnectionParams& params, const QByteArray& dpb, bool criar,
                  const QString& falha) {
    const QByteArray address = params.ConnectionText().toUtf8();
    detail::Status status;
    Firebird::IProvider* provider = detail::Master()->getDispatcher();
    try {
        const auto* bytes = reinterpret_cast<const unsigned char*>(dpb.data());
        Firebird::IAttachment* att =
            criar ? provider->createDatabase(status.get(), address.constData(), dpb.size(), bytes)
                  : provider->attachDatabase(status.get(), address.constData(), dpb.size(), bytes);
        att->detach(status.get());
        provider->release();
    } catch (const Firebird::FbException& e) {
        provider->release();
        detail::RaiseStatus(e.getStatus(), falha.arg(params.ConnectionText()));
    }
}

}  // namespace

void CreateDatabase(const ConnectionParams& params, int pageSize, const QString& defaultCharset) {
    AbrirEFechar(params, detail::BuildDpb(params, true, pageSize, defaultCharset), true,
                 QStringLiteral("Não foi possível criar o banco de dados \"%1\"."));
}

void SetForcedWrites(const ConnectionParams& params, bool on) {
    // The write mode is a property of the database header: an attachment whose parameter
    // block carries it changes it.
    detail::ClearPool();
    QByteArray dpb = detail::BuildDpb(params, false);
    dpb.append(static_cast<char>(isc_dpb_force_write));
    dpb.append(static_cast<char>(1));
    dpb.append(static_cast<char>(on ? 1 : 0));
    AbrirEFechar(params, dpb, false,
                 QStringLiteral("Não foi possível alterar o modo de gravação do banco de dados "
                                "\"%1\"."));
}

bool ForcedWrites(const ConnectionParams& params) {
    Connection c(params);
    c.Open();
    return c.ExecScalar("select MON$FORCED_WRITES from MON$DATABASE").toInt() == 1;
}

void DropDatabase(const ConnectionParams& params) {
    // Idle pooled attachments of the database would keep it in use.
    detail::ClearPool();
    Attachment attachment(params);
    detail::Status status;
    try {
        attachment.Handle()->dropDatabase(status.get());
        attachment.ForgetHandle();  // dropping released the handle
    } catch (const Firebird::FbException& e) {
        attachment.Raise(e, QString("Não foi possível excluir o banco de dados \"%1\".")
                                .arg(params.ConnectionText()));
    }
}

void ClearConnectionPool() {
    detail::ClearPool();
}

}  // namespace platform::db
