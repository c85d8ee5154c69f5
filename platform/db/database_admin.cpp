#include "platform/db/database_admin.h"

#include "platform/db/attachment.h"
#include "platform/db/connection.h"

namespace platform::db {

void CreateDatabase(const ConnectionParams& params, int pageSize, const QString& defaultCharset) {
    const QByteArray dpb = detail::BuildDpb(params, true, pageSize, defaultCharset);
    const QByteArray address = params.ConnectionText().toUtf8();
    detail::Status status;
    Firebird::IProvider* provider = detail::Master()->getDispatcher();
    try {
        Firebird::IAttachment* att =
            provider->createDatabase(status.get(), address.constData(), dpb.size(),
                                     reinterpret_cast<const unsigned char*>(dpb.data()));
        att->detach(status.get());
        provider->release();
    } catch (const Firebird::FbException& e) {
        provider->release();
        detail::RaiseStatus(e.getStatus(),
                            QString("Não foi possível criar o banco de dados \"%1\".")
                                .arg(params.ConnectionText()));
    }
}

void SetForcedWrites(const ConnectionParams& params, bool on) {
    // The write mode is a property of the database header: an attachment whose parameter
    // block carries it changes it and then detaches.
    detail::ClearPool();
    QByteArray dpb = detail::BuildDpb(params, false);
    dpb.append(static_cast<char>(isc_dpb_force_write));
    dpb.append(static_cast<char>(1));
    dpb.append(static_cast<char>(on ? 1 : 0));
    const QByteArray address = params.ConnectionText().toUtf8();
    detail::Status status;
    Firebird::IProvider* provider = detail::Master()->getDispatcher();
    try {
        Firebird::IAttachment* att =
            provider->attachDatabase(status.get(), address.constData(), dpb.size(),
                                     reinterpret_cast<const unsigned char*>(dpb.data()));
        att->detach(status.get());
        provider->release();
    } catch (const Firebird::FbException& e) {
        provider->release();
        detail::RaiseStatus(e.getStatus(),
                            QString("Não foi possível alterar o modo de gravação do banco de "
                                    "dados \"%1\".")
                                .arg(params.ConnectionText()));
    }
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
