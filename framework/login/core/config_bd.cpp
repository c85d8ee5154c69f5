/*
 * Builds the connection address: srv with /d.fdb gives srv:/d.fdb, or srv/3051:/d.fdb on port
 * 3051.
 */
#include "framework/login/core/config_bd.h"

namespace framework {

QString TConfigBD::GetStringConexao() const {
    if (FPorta == 3050) {
        return QStringLiteral("%1:%2").arg(FServidor, FCaminho);
    }
    return QStringLiteral("%1/%2:%3").arg(FServidor).arg(FPorta).arg(FCaminho);
}

}  // namespace framework
