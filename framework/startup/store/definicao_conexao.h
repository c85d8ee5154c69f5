#pragma once

#include "framework/startup/store/dtm_conn.h"

#include <QString>

namespace framework {

// The connection definition a store class was given, or "DtmConn_Firebird" when it was given
// none.
inline QString DefinicaoOuPadrao(const QString& Definicao) {
    return Definicao.isEmpty() ? kDefinicaoConexao : Definicao;
}

}  // namespace framework
